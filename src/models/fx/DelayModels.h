// The delay models: STEREO DELAY, MANYTAP DELAY, and the tape, tin-pot and bucket-brigade delays of program 40, whose
// DSP init they share with DIMENSION CRS. Each namespace holds the parameters, preset and DSP callbacks of its row of
// the full effects table.
#pragma once

#include "models/fx/FxModelCallbacks.h"
#include "models/fx/FxParamSpec.h"
#include "models/fx/ModulationModels.h"

namespace ae::fxmodels
{
namespace stereoDelay
{
constexpr char presetText[] = "time=333,mode=st,fact=1,pat=1:1,offs=0,feed=35,lc=100,hc=10k,flc=100,fhc=8k";
extern const fxParams::ModelDefinition definition;
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace stereoDelay

namespace manytapDelay
{
constexpr char presetText[] = "time=300,rep=4,fact=1,pdel=0,lc=20,hc=20k,wid=70,mode=move,slp=-3,diff=0";
/** The tap count of a spacing of t ms after a pre-delay of p ms: REPEATS (at most 15), limited to what the line
    holds at the driver's rate. */
int tapCount(int repeats, float spacingMs, float preDelayMs);
extern const fxParams::ModelDefinition definition;
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace manytapDelay

namespace tapeDelay
{
constexpr char presetText[] = "time=300,sust=20,drv=0,wf=0";
extern const fxParams::ModelDefinition definition;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(modulationModels::program40Init, dspUpdate);
} // namespace tapeDelay

namespace tinpotDelay
{
constexpr char presetText[] = "time=6.5,sust=4,wb=0,tone=5";
extern const fxParams::ModelDefinition definition;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(modulationModels::program40Init, dspUpdate);
} // namespace tinpotDelay

namespace bbdDelay
{
constexpr char presetText[] = "dly=65,fb=30";
/** The delay in ms of a DELAY setting 0..100: 17.9 ms at 0, 296.1 ms at 100. */
float delayMs(float delay);
extern const fxParams::ModelDefinition definition;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(modulationModels::program40Init, dspUpdate);
} // namespace bbdDelay
} // namespace ae::fxmodels
