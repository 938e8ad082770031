// The vintage reverbs: VINTAGE ROOM (program 37), VINTAGE REVERB (program 38) and VINTAGE PLATE (program 45).
#pragma once

#include "models/fx/FxModelCallbacks.h"
#include "models/fx/FxParamSpec.h"

namespace ae::fxmodels
{
namespace vintageRoom
{
constexpr char presetText[] =
    "pdel=20,dcy=1.14,size=15,dens=30,erlvl=30,lmult=1.1,hmult=0.7,lc=80,hc=10k,frz=0,erl=28,err=34,add=0,lvl=0";
extern const fxParams::ModelDefinition definition;
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace vintageRoom

namespace vintageReverb
{
// OUTPUT is a list of names, which the text language sets by name: its first item stands for the 0 of the console's
// own preset.
constexpr char presetText[] = "pdel=20,dcy=1.5,lmult=1,hmult=0.7,mod=100,lc=75,hc=12k,out=front,trans=0";

/** The treble damping of a decay d (s) and HI MULT h: damping c0, corner c1 (Hz) and treble gain g. */
struct TrebleCurve
{
    float c0;
    float c1;
    double g;
};

TrebleCurve trebleCurve(double decay, double highMult);

extern const fxParams::ModelDefinition definition;
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace vintageReverb

namespace vintagePlate
{
constexpr char presetText[] = "pdel=20,dcy=2,lc=80,col=8";
extern const fxParams::ModelDefinition definition;
FxDspInit dspInit;
FxDspUpdate dspUpdate;
constexpr FxModelCallbacks model = fxParams::modelCallbacks<definition>(dspInit, dspUpdate);
} // namespace vintagePlate
} // namespace ae::fxmodels
