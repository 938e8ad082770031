// The RVX3 REVERB (DSP program 44): early reflections from a library of patterns, a modulated reverb of fourteen
// lines, and 109 room presets that its LOAD control copies into its own parameters.
//
// The update runs on the thread of the unit's update hook (Cfxunit.h). It is the one model update that writes
// parameters: a LOAD made in the editor is consumed there and its values go out as the editor's own changes. A LOAD
// that arrives from the console is the console's own load: the editor leaves it to the console and echoes nothing.
#pragma once

#include "models/fx/FxModelCallbacks.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/FxParamSpec.h"

namespace ae::fxmodels
{
namespace rvx3
{
/** Indices of the model's parameters. */
enum Param
{
    pPreset,
    pLoad,
    pErPreDelay,
    pErType,
    pErSize,
    pErPosition,
    pErBalance,
    pErLowCut,
    pErColour,
    pErLevel,
    pRevType,
    pRevWidth,
    pRevPreDelay,
    pDecay,
    pDiffuse,
    pRevBalance,
    pRevLevel,
    pLowDecay,
    pLowMidDecay,
    pHighMidDecay,
    pHighDecay,
    pHighSoft,
    pLowCrossover,
    pMidCrossover,
    pHighCrossover,
    pLowShelf,
    pLowDamp,
    pHighCut,
    pModType,
    pModRate,
    pModWidth,
    pView,
    paramCount
};

/** The reverb section's settings, as rvx3ComputeDelayTaps takes them. */
struct ReverbSettings
{
    int type;
    int width;
    float preDelayMs;
    float decay;
    float diffuse;
    /** REV BAL / 100. */
    float balance;
    float levelDb;
    float lowDecay;
    float lowMidDecay;
    float highMidDecay;
    float highDecay;
    float highSoft;
    float lowCrossover;
    float midCrossover;
    float highCrossover;
    float lowShelf;
    float lowDampDb;
    float highCut;
    int modType;
    float modRate;
    float modWidth;
};

/** The early-reflection pattern of an ER TYPE, ER SIZE and ER POS (indices limited to their lists). */
int patternIndex(int type, int size, int position);
/** The factor on the pattern's base frequency that ER COL gives the colour low-pass. */
double colourFactor(double colour);
/** The diffusion coefficient of a DECAY (s) and DIFFUSE (-50..50). */
double diffusionCoefficient(double decay, double diffuse);

/** The reverb section's words into the three shadows; sends nothing. */
void rvx3ComputeDelayTaps(fxModelWords::Shadows& w, const ReverbSettings& settings);

/** The default preset: four texts run in turn, which select room preset 29 without loading it. */
constexpr char presetText[] =
    "preset=#29\n"
    "erpdly=11,ertype=church,ersize=lrg,erpos=near,erbal=0,erlc=20,ercol=40,erlvl=-6\n"
    "rvtype=smooth,rvwid=x-wide,rvpdly=0,dcy=2.88,diff=6,rvbal=0,rvlvl=-6\n"
    "ldcy=1,lmdcy=1,hmdcy=1,hdcy=1,hsoft=-50,lxo=92,mxo=774,hxo=3k8,lshv=178,lsdmp=0,hcut=6k5,mtype=c,mrate=-30,"
    "mwid=156";

extern const fxParams::ModelDefinition definition;
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace rvx3
} // namespace ae::fxmodels
