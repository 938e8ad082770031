// The process-wide engine driver pointer.
#include "driver/CaudioEngineDriver.h"

CaudioEngineDriver* audioEngineDriver = nullptr;
