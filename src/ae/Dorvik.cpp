// The process-wide pointer to the Dorvik surface bridge.
#include "ae/Dorvik.h"

std::atomic<Dorvik*> dorvikBridge{nullptr};
