// The algorithmic reverbs' controls and default presets: HALL, ROOM, CHAMBER, PLATE, CONCERT, AMBIENCE, GATED,
// REVERSE and BLUE PLATE. Their DSP callbacks live in ReverbProgram36.h (program 36) and ConcertAmbience.h.
#pragma once

#include "models/fx/FxParamSpec.h"

#include <cstdint>

namespace ae::fxmodels
{
/** Change codes of the reverbs: a structure change rebuilds the delay-address pair words. */
constexpr uint32_t reverbCodeCoefficients = 0x1;
constexpr uint32_t reverbCodeStructure = 0x10;

namespace hallReverb
{
enum Param
{
    pPreDelay,
    pSize,
    pDecay,
    pBassMult,
    pDamping,
    pLowCut,
    pHighCut,
    pShape,
    pSpread,
    pDiffusion,
    pModSpeed,
    paramCount
};
constexpr char presetText[] =
    "pdel=50,dcy=1.57,size=50,damp=5k7,diff=25,lc=83,hc=7200,mult=0.95,sprd=25,shp=50,mspd=30";
extern const fxParams::ModelDefinition definition;
} // namespace hallReverb

/** ROOM, CHAMBER and PLATE share their first eleven controls (PLATE has ATTACK in place of SHAPE). */
namespace roomReverb
{
enum Param
{
    pPreDelay,
    pSize,
    pDecay,
    pBassMult,
    pDamping,
    pLowCut,
    pHighCut,
    pShape,
    pSpread,
    pDiffusion,
    pSpin,
    pEchoLeft,
    pEchoRight,
    pFeedLeft,
    pFeedRight,
    paramCount
};
constexpr char presetText[] = "pdel=40,dcy=2.5,size=50,damp=5k7,diff=40,lc=83,hc=7200,mult=1.2,sprd=25,shp=0,"
                              "spin=30,ecl=250,ecr=350,efl=20,efr=20";
extern const fxParams::ModelDefinition definition;
} // namespace roomReverb

namespace chamberReverb
{
/** Controls 0 to 12 are ROOM REVERB's; the echo levels follow the echo times. */
enum Param
{
    pEchoLevelLeft = roomReverb::pFeedLeft,
    pEchoLevelRight,
    paramCount
};
constexpr char presetText[] = "pdel=30,dcy=1.35,size=25,damp=5k,diff=50,lc=122,hc=5k,mult=1.15,sprd=10,shp=100,"
                              "spin=30,ecl=91,ecr=115,ell=-25,elr=-25";
extern const fxParams::ModelDefinition definition;
} // namespace chamberReverb

namespace plateReverb
{
enum Param
{
    pAttack = roomReverb::pShape,
    paramCount = roomReverb::paramCount
};
constexpr char presetText[] = "pdel=30,dcy=1.61,size=20,damp=9k7,diff=60,lc=105,hc=9k5,mult=1.2,sprd=40,att=60,"
                              "spin=30,ecl=230,ecr=200,efl=15,efr=15";
extern const fxParams::ModelDefinition definition;
} // namespace plateReverb

namespace concertReverb
{
enum Param
{
    pPreDelay,
    pSize,
    pDecay,
    pBassMult,
    pDamping,
    pLowCut,
    pHighCut,
    pShape,
    pSpread,
    pDiffusion,
    pDepth,
    pReflLeft,
    pReflRight,
    pReflLevelLeft,
    pReflLevelRight,
    pSpin,
    pChorus,
    paramCount
};
constexpr char presetText[] = "pdel=40,dcy=2.0,size=50,damp=5k7,diff=25,lc=83,hc=7200,mult=1.2,sprd=25,shp=15,"
                              "spin=30,rfl=270,rfr=330,rfll=-20,rflr=-20,depth=12,crs=10";
extern const fxParams::ModelDefinition definition;
} // namespace concertReverb

namespace ambience
{
enum Param
{
    pPreDelay,
    pSize,
    pDecay,
    pTailGain,
    pDamping,
    pDiffusion,
    pModSpeed,
    pLowCut,
    pHighCut,
    paramCount
};
constexpr char presetText[] = "pdel=4,size=60,dcy=0.84,tail=70,damp=5k,diff=30,mod=20,lc=70,hc=8k";
extern const fxParams::ModelDefinition definition;
} // namespace ambience

namespace gatedReverb
{
enum Param
{
    pPreDelay,
    pAttack,
    pDecay,
    pDensity,
    pDiffusion,
    pSpread,
    pLowCut,
    pHighFreq,
    pHighGain,
    paramCount
};
constexpr char presetText[] = "pdel=8,att=6,dcy=0.3,dens=22,diff=30,sprd=60,lc=80,hsf=5k,hsg=-12";
extern const fxParams::ModelDefinition definition;
} // namespace gatedReverb

namespace reverseReverb
{
enum Param
{
    pPreDelay,
    pRise,
    pDecay,
    pDiffusion,
    pSpread,
    pLowCut,
    pHighFreq,
    pHighGain,
    paramCount
};
constexpr char presetText[] = "pdel=30,rise=40,dcy=0.6,diff=24,sprd=78,lc=100,hsf=8k,hsg=-12";
extern const fxParams::ModelDefinition definition;
} // namespace reverseReverb

namespace bluePlate
{
enum Param
{
    pPreDelay,
    pSize,
    pDecay,
    pBassMult,
    pDamping,
    pLowCut,
    pHighCut,
    pCrossover,
    pModDepth,
    pModSpeed,
    pDiffusion,
    paramCount
};
constexpr char presetText[] =
    "pdel=32,dcy=1.62,size=40,damp=6k5,diff=25,lc=60,hc=7200,mult=1.1,xover=217,mdep=20,mspd=20";
extern const fxParams::ModelDefinition definition;
} // namespace bluePlate
} // namespace ae::fxmodels
