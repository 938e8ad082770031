// CONCERT REVERB (DSP program 41) and AMBIENCE (DSP program 35): their own delay layouts, templates and words.
#pragma once

#include "models/fx/ReverbProgram36.h"

namespace concertReverb
{
FxDspInit dspInit;
FxDspUpdate dspUpdate;
} // namespace concertReverb

namespace ambience
{
FxDspInit dspInit;
FxDspUpdate dspUpdate;
} // namespace ambience
