// The algorithmic reverbs' control tables, in builder order.
#include "models/fx/ReverbPresets.h"

namespace ae::fxmodels
{
namespace
{
using namespace fxParams;

// Every DSP update of program 36 recomputes its coefficient words, but moves its delay taps only
// when the structure bit is set. A control that moves a tap must therefore carry structure, even
// if it also changes a gain.
constexpr uint32_t coef = reverbCodeCoefficients;
constexpr uint32_t structure = reverbCodeStructure;

// This row opens all nine tables, which is why pPreDelay is 0 in every enum.
constexpr Spec preDelay = integer("pdel", "PRE DLY", structure | ncl::unitMs, 0, 200);
constexpr Spec damping = logarithmic("damp", "DAMPING", coef | ncl::unitHz, 1000, 20000, 51, "%kf");
constexpr Spec lowCut = loCutSpec("lc", "LO CUT", coef);
constexpr Spec highCut = hiCutSpec("hc", "HI CUT", coef);
// CHAMBER shares this range although its update maps SHAPE over 0 to 100 only.
constexpr Spec shape250 = linear("shp", "SHAPE", coef, 0, 250, 5, "%.0f");
constexpr Spec spread50 = integer("sprd", "SPREAD", structure, 0, 50);
constexpr Spec spread100 = integer("sprd", "SPREAD", structure, 0, 100);
// The limits 1 and 30 are repeated in the HALL and BLUE PLATE mappings, and 30 squared is the 900
// in gateTone, so change them together.
constexpr Spec diffusion30 = integer("diff", "DIFFUSION", coef, 1, 30);
constexpr Spec diffusion100 = integer("diff", "DIFFUSION", coef, 0, 100);
constexpr Spec spin = integer("spin", "SPIN", coef, 0, 100);
constexpr Spec hallDecay = logarithmic("dcy", "DECAY", coef | ncl::unitSecond, 0.2f, 5, 101, "%.2f");
constexpr Spec hallBassMult = logarithmic("mult", "BASS MULT", coef, 0.5f, 2, 51, "%.2f");
// A size change also alters the loop gains; it needs no coef bit for that, because the updates
// recompute the gains on every call.
constexpr Spec roomSize = linear("size", "SIZE", structure | ncl::unitMeter, 4, 76, 0.5f, "%.1f");
constexpr Spec roomDecay = logarithmic("dcy", "DECAY", coef | ncl::unitSecond, 0.3f, 25, 101, "%.2f");
constexpr Spec wideBassMult = logarithmic("mult", "BASS MULT", coef, 0.25f, 4, 101, "%.2f");
constexpr Spec echoLeft = linear("ecl", "ECHO L", structure | ncl::unitMs, 0, 1200, 1, "%.0f");
constexpr Spec echoRight = linear("ecr", "ECHO R", structure | ncl::unitMs, 0, 1200, 1, "%.0f");
// The sign has no effect on the word sent: writeFeedWords squares the value, so -20 and 20 both
// give 0.04.
constexpr Spec feedLeft = linear("efl", "FEED L", coef | ncl::unitPercent, -100, 100, 1, "%.0f");
constexpr Spec feedRight = linear("efr", "FEED R", coef | ncl::unitPercent, -100, 100, 1, "%.0f");
// DECAY is a structure control here, unlike in the other tables: GATED and REVERSE scale their tap
// distances with it.
constexpr Spec gateDecay = logarithmic("dcy", "DECAY", structure | ncl::unitSecond, 0.14f, 1, 101, "%.2f");
constexpr Spec highFreq = logarithmic("hsf", "HI FREQ", coef | ncl::unitHz, 200, 20000, 51, "%kf");
constexpr Spec highGain = linear("hsg", "HI GAIN", coef | ncl::unitDb, -30, 0, 0.5f, "%.1f");

// Rows must stand in the order of hallReverb::Param, because the update reads its controls by
// index. The same holds for each table below and its own enum.
constexpr Spec hallSpecs[] = {
    preDelay,
    integer("size", "SIZE", structure, 2, 100),
    hallDecay,
    hallBassMult,
    damping,
    lowCut,
    highCut,
    shape250,
    spread50,
    diffusion30,
    integer("mspd", "MOD SPD", coef, 0, 100),
};

constexpr Spec roomSpecs[] = {
    preDelay, roomSize,     roomDecay, wideBassMult, damping,   lowCut,   highCut,   shape250,
    spread50, diffusion100, spin,      echoLeft,     echoRight, feedLeft, feedRight,
};

// Rows 0 to 10 match ROOM, so the shared update can read them with ROOM's indices. Rows 11 and 12
// keep the echo times with a shorter range, and 13 and 14 hold levels where ROOM has feeds. Time
// and level share a label, so their keys differ: ecl and ell.
constexpr Spec chamberSpecs[] = {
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
    linear("ecl", "ECHO L", structure | ncl::unitMs, 0, 300, 1, "%.0f"),
    linear("ecr", "ECHO R", structure | ncl::unitMs, 0, 300, 1, "%.0f"),
    level("ell", "ECHO L", coef),
    level("elr", "ECHO R", coef),
};

// ATTACK takes index 7, where ROOM has SHAPE; the other rows are ROOM's, so the shared indices
// stay valid.
constexpr Spec plateSpecs[] = {
    preDelay,  roomSize,     roomDecay, wideBassMult,
    damping,   lowCut,       highCut,   linear("att", "ATTACK", coef, 0, 100, 1, "%.0f"),
    spread50,  diffusion100, spin,      echoLeft,
    echoRight, feedLeft,     feedRight,
};

// The first ten rows follow ROOM's order, but index 10 is DEPTH and SPIN moves to 15, so ROOM's
// later indices do not fit this table.
constexpr Spec concertSpecs[] = {
    preDelay,
    linear("size", "SIZE", structure | ncl::unitMeter, 20, 76, 0.5f, "%.1f"),
    logarithmic("dcy", "DECAY", coef | ncl::unitSecond, 0.3f, 29, 51, "%.2f"),
    wideBassMult,
    damping,
    lowCut,
    highCut,
    linear("shp", "SHAPE", coef, 0, 50, 1, "%.0f"),
    spread50,
    diffusion100,
    integer("depth", "DEPTH", coef, 1, 16),
    linear("rfl", "REFL L", structure | ncl::unitMs, 0, 1200, 1, "%.0f"),
    linear("rfr", "REFL R", structure | ncl::unitMs, 0, 1200, 1, "%.0f"),
    level("rfll", "REFL L", coef),
    level("rflr", "REFL R", coef),
    spin,
    integer("crs", "CHORUS", coef, 0, 100),
};

constexpr Spec ambienceSpecs[] = {
    preDelay,
    linear("size", "SIZE", structure, 2, 100, 1, "%.0f"),
    logarithmic("dcy", "DECAY", coef | ncl::unitSecond, 0.2f, 7.3f, 101, "%.2f"),
    integer("tail", "TAIL GAIN", coef, 0, 100),
    damping,
    diffusion30,
    integer("mod", "MOD SPD", coef, 0, 100),
    lowCut,
    highCut,
};

constexpr Spec gatedSpecs[] = {
    preDelay,    integer("att", "ATTACK", coef, 0, 30),
    gateDecay,   integer("dens", "DENSITY", coef, 1, 50),
    diffusion30, spread100,
    lowCut,      highFreq,
    highGain,
};

// This is GATED's order with RISE for ATTACK and no DENSITY, so the indices from DIFFUSION on are
// one lower. PRE DLY and DECAY stay at 0 and 2, which gateStructure relies on for both models.
constexpr Spec reverseSpecs[] = {
    preDelay, integer("rise", "RISE", coef, 0, 50), gateDecay, diffusion30, spread100, lowCut, highFreq, highGain,
};

constexpr Spec bluePlateSpecs[] = {
    preDelay,
    integer("size", "SIZE", structure, 2, 100),
    hallDecay,
    hallBassMult,
    damping,
    lowCut,
    highCut,
    logarithmic("xover", "XOVER", coef | ncl::unitHz, 20, 500, 51, "%.0f"),
    linear("mdep", "MOD DEPTH", coef, 1, 50, 1, "%.0f"),
    integer("mspd", "MOD SPD", coef, 0, 100),
    diffusion30,
};

// These checks catch a row added or dropped without its enum entry. Two swapped rows still
// compile, so the order has to be checked by eye.
static_assert(sizeof hallSpecs / sizeof hallSpecs[0] == hallReverb::paramCount);
static_assert(sizeof roomSpecs / sizeof roomSpecs[0] == roomReverb::paramCount);
static_assert(sizeof chamberSpecs / sizeof chamberSpecs[0] == chamberReverb::paramCount);
static_assert(sizeof plateSpecs / sizeof plateSpecs[0] == plateReverb::paramCount);
static_assert(sizeof concertSpecs / sizeof concertSpecs[0] == concertReverb::paramCount);
static_assert(sizeof ambienceSpecs / sizeof ambienceSpecs[0] == ambience::paramCount);
static_assert(sizeof gatedSpecs / sizeof gatedSpecs[0] == gatedReverb::paramCount);
static_assert(sizeof reverseSpecs / sizeof reverseSpecs[0] == reverseReverb::paramCount);
static_assert(sizeof bluePlateSpecs / sizeof bluePlateSpecs[0] == bluePlate::paramCount);
} // namespace

// The preset texts name controls by key and need not follow the row order: HALL's text puts dcy
// before size, its table after.
const fxParams::ModelDefinition hallReverb::definition = fxParams::modelDefinition(hallSpecs, hallReverb::presetText);
const fxParams::ModelDefinition roomReverb::definition = fxParams::modelDefinition(roomSpecs, roomReverb::presetText);
const fxParams::ModelDefinition chamberReverb::definition =
    fxParams::modelDefinition(chamberSpecs, chamberReverb::presetText);
const fxParams::ModelDefinition plateReverb::definition =
    fxParams::modelDefinition(plateSpecs, plateReverb::presetText);
const fxParams::ModelDefinition concertReverb::definition =
    fxParams::modelDefinition(concertSpecs, concertReverb::presetText);
const fxParams::ModelDefinition ambience::definition = fxParams::modelDefinition(ambienceSpecs, ambience::presetText);
const fxParams::ModelDefinition gatedReverb::definition =
    fxParams::modelDefinition(gatedSpecs, gatedReverb::presetText);
const fxParams::ModelDefinition reverseReverb::definition =
    fxParams::modelDefinition(reverseSpecs, reverseReverb::presetText);
const fxParams::ModelDefinition bluePlate::definition =
    fxParams::modelDefinition(bluePlateSpecs, bluePlate::presetText);
} // namespace ae::fxmodels
