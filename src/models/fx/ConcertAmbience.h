// CONCERT REVERB (DSP program 41) and AMBIENCE (DSP program 35): their own delay layouts, templates and words.
#pragma once

#include "models/fx/ReverbProgram36.h"

namespace ae::fxmodels
{
namespace concertReverb
{
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace concertReverb

namespace ambience
{
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace ambience
} // namespace ae::fxmodels
