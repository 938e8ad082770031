// The process-wide engine driver pointer.
#include "ae/CaudioEngineDriver.h"

CaudioEngineDriver* audioEngineDriver = nullptr;
