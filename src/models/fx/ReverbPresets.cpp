// The algorithmic reverbs' control tables, in builder order.
#include "models/fx/ReverbPresets.h"

#include "models/fx/FxParamDefs.h"

namespace
{
constexpr uint32_t coef = reverbCodeCoefficients;
constexpr uint32_t structure = reverbCodeStructure;

constexpr FxParamDef preDelay = intPar("pdel", "PRE DLY", structure | ncl::unitMs, 0, 200);
constexpr FxParamDef damping = logPar("damp", "DAMPING", coef | ncl::unitHz, 1000, 20000, 51, "%kf");
constexpr FxParamDef lowCut = logPar("lc", "LO CUT", coef | ncl::unitHz, 20, 400, 51, "%.0f");
constexpr FxParamDef highCut = logPar("hc", "HI CUT", coef | ncl::unitHz, 200, 20000, 51, "%kf");
constexpr FxParamDef shape250 = linPar("shp", "SHAPE", coef, 0, 250, 5, "%.0f");
constexpr FxParamDef spread50 = intPar("sprd", "SPREAD", structure, 0, 50);
constexpr FxParamDef spread100 = intPar("sprd", "SPREAD", structure, 0, 100);
constexpr FxParamDef diffusion30 = intPar("diff", "DIFFUSION", coef, 1, 30);
constexpr FxParamDef diffusion100 = intPar("diff", "DIFFUSION", coef, 0, 100);
constexpr FxParamDef spin = intPar("spin", "SPIN", coef, 0, 100);
constexpr FxParamDef hallDecay = logPar("dcy", "DECAY", coef | ncl::unitSecond, 0.2f, 5, 101, "%.2f");
constexpr FxParamDef hallBassMult = logPar("mult", "BASS MULT", coef, 0.5f, 2, 51, "%.2f");
constexpr FxParamDef roomSize = linPar("size", "SIZE", structure | ncl::unitMeter, 4, 76, 0.5f, "%.1f");
constexpr FxParamDef roomDecay = logPar("dcy", "DECAY", coef | ncl::unitSecond, 0.3f, 25, 101, "%.2f");
constexpr FxParamDef wideBassMult = logPar("mult", "BASS MULT", coef, 0.25f, 4, 101, "%.2f");
constexpr FxParamDef echoLeft = linPar("ecl", "ECHO L", structure | ncl::unitMs, 0, 1200, 1, "%.0f");
constexpr FxParamDef echoRight = linPar("ecr", "ECHO R", structure | ncl::unitMs, 0, 1200, 1, "%.0f");
constexpr FxParamDef feedLeft = linPar("efl", "FEED L", coef | ncl::unitPercent, -100, 100, 1, "%.0f");
constexpr FxParamDef feedRight = linPar("efr", "FEED R", coef | ncl::unitPercent, -100, 100, 1, "%.0f");
constexpr FxParamDef gateDecay = logPar("dcy", "DECAY", structure | ncl::unitSecond, 0.14f, 1, 101, "%.2f");
constexpr FxParamDef highFreq = logPar("hsf", "HI FREQ", coef | ncl::unitHz, 200, 20000, 51, "%kf");
constexpr FxParamDef highGain = linPar("hsg", "HI GAIN", coef | ncl::unitDb, -30, 0, 0.5f, "%.1f");

constexpr FxParamDef hallDefs[] = {
    preDelay,
    intPar("size", "SIZE", structure, 2, 100),
    hallDecay,
    hallBassMult,
    damping,
    lowCut,
    highCut,
    shape250,
    spread50,
    diffusion30,
    intPar("mspd", "MOD SPD", coef, 0, 100),
};

constexpr FxParamDef roomDefs[] = {
    preDelay, roomSize,     roomDecay, wideBassMult, damping,   lowCut,   highCut,   shape250,
    spread50, diffusion100, spin,      echoLeft,     echoRight, feedLeft, feedRight,
};

constexpr FxParamDef chamberDefs[] = {
    preDelay,
    roomSize,
    roomDecay,
    wideBassMult,
    damping,
    lowCut,
    highCut,
    shape250,
    spread50,
    diffusion100,
    spin,
    linPar("ecl", "ECHO L", structure | ncl::unitMs, 0, 300, 1, "%.0f"),
    linPar("ecr", "ECHO R", structure | ncl::unitMs, 0, 300, 1, "%.0f"),
    levelPar("ell", "ECHO L", coef),
    levelPar("elr", "ECHO R", coef),
};

constexpr FxParamDef plateDefs[] = {
    preDelay,  roomSize,     roomDecay, wideBassMult,
    damping,   lowCut,       highCut,   linPar("att", "ATTACK", coef, 0, 100, 1, "%.0f"),
    spread50,  diffusion100, spin,      echoLeft,
    echoRight, feedLeft,     feedRight,
};

constexpr FxParamDef concertDefs[] = {
    preDelay,
    linPar("size", "SIZE", structure | ncl::unitMeter, 20, 76, 0.5f, "%.1f"),
    logPar("dcy", "DECAY", coef | ncl::unitSecond, 0.3f, 29, 51, "%.2f"),
    wideBassMult,
    damping,
    lowCut,
    highCut,
    linPar("shp", "SHAPE", coef, 0, 50, 1, "%.0f"),
    spread50,
    diffusion100,
    intPar("depth", "DEPTH", coef, 1, 16),
    linPar("rfl", "REFL L", structure | ncl::unitMs, 0, 1200, 1, "%.0f"),
    linPar("rfr", "REFL R", structure | ncl::unitMs, 0, 1200, 1, "%.0f"),
    levelPar("rfll", "REFL L", coef),
    levelPar("rflr", "REFL R", coef),
    spin,
    intPar("crs", "CHORUS", coef, 0, 100),
};

constexpr FxParamDef ambienceDefs[] = {
    preDelay,
    linPar("size", "SIZE", structure, 2, 100, 1, "%.0f"),
    logPar("dcy", "DECAY", coef | ncl::unitSecond, 0.2f, 7.3f, 101, "%.2f"),
    intPar("tail", "TAIL GAIN", coef, 0, 100),
    damping,
    diffusion30,
    intPar("mod", "MOD SPD", coef, 0, 100),
    lowCut,
    highCut,
};

constexpr FxParamDef gatedDefs[] = {
    preDelay,    intPar("att", "ATTACK", coef, 0, 30),
    gateDecay,   intPar("dens", "DENSITY", coef, 1, 50),
    diffusion30, spread100,
    lowCut,      highFreq,
    highGain,
};

constexpr FxParamDef reverseDefs[] = {
    preDelay, intPar("rise", "RISE", coef, 0, 50), gateDecay, diffusion30, spread100, lowCut, highFreq, highGain,
};

constexpr FxParamDef bluePlateDefs[] = {
    preDelay,
    intPar("size", "SIZE", structure, 2, 100),
    hallDecay,
    hallBassMult,
    damping,
    lowCut,
    highCut,
    logPar("xover", "XOVER", coef | ncl::unitHz, 20, 500, 51, "%.0f"),
    linPar("mdep", "MOD DEPTH", coef, 1, 50, 1, "%.0f"),
    intPar("mspd", "MOD SPD", coef, 0, 100),
    diffusion30,
};

static_assert(sizeof hallDefs / sizeof hallDefs[0] == hallReverb::paramCount);
static_assert(sizeof roomDefs / sizeof roomDefs[0] == roomReverb::paramCount);
static_assert(sizeof chamberDefs / sizeof chamberDefs[0] == chamberReverb::paramCount);
static_assert(sizeof plateDefs / sizeof plateDefs[0] == plateReverb::paramCount);
static_assert(sizeof concertDefs / sizeof concertDefs[0] == concertReverb::paramCount);
static_assert(sizeof ambienceDefs / sizeof ambienceDefs[0] == ambience::paramCount);
static_assert(sizeof gatedDefs / sizeof gatedDefs[0] == gatedReverb::paramCount);
static_assert(sizeof reverseDefs / sizeof reverseDefs[0] == reverseReverb::paramCount);
static_assert(sizeof bluePlateDefs / sizeof bluePlateDefs[0] == bluePlate::paramCount);
} // namespace

void hallReverb::defineParams(ncl::Cpar** params, int* next)
{
    defineFxParams(params, next, hallDefs);
}

void roomReverb::defineParams(ncl::Cpar** params, int* next)
{
    defineFxParams(params, next, roomDefs);
}

void chamberReverb::defineParams(ncl::Cpar** params, int* next)
{
    defineFxParams(params, next, chamberDefs);
}

void plateReverb::defineParams(ncl::Cpar** params, int* next)
{
    defineFxParams(params, next, plateDefs);
}

void concertReverb::defineParams(ncl::Cpar** params, int* next)
{
    defineFxParams(params, next, concertDefs);
}

void ambience::defineParams(ncl::Cpar** params, int* next)
{
    defineFxParams(params, next, ambienceDefs);
}

void gatedReverb::defineParams(ncl::Cpar** params, int* next)
{
    defineFxParams(params, next, gatedDefs);
}

void reverseReverb::defineParams(ncl::Cpar** params, int* next)
{
    defineFxParams(params, next, reverseDefs);
}

void bluePlate::defineParams(ncl::Cpar** params, int* next)
{
    defineFxParams(params, next, bluePlateDefs);
}
