// The external effects loop: its five parameters, default preset and DSP update.
#include "models/fx/ExternalLoop.h"

#include "models/dspblocks/FxDspBlock.h"
#include "models/filters/FilterMath.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxParamSpec.h"

namespace ae::fxmodels
{
namespace externalLoop
{
namespace
{
// A run of consecutive entries in the console's source table: input 1 of the group is entry
// firstSource, and the others follow it without gaps.
struct SourceGroup
{
    int inputs;
    int firstSource;
};

// Indexed by EXT GRP, so the order must match groupNames. From the second entry on, each
// firstSource is the previous one plus its inputs (25 + 8 = 33), so resizing a group shifts every
// later one.
constexpr SourceGroup groups[groupCount] = {
    {1, 0},    {24, 1},   {8, 25},   {48, 33},  {48, 81}, {48, 129},
    {32, 177}, {48, 209}, {64, 257}, {64, 321}, {4, 385}, {2, 389},
};

// The first half holds the short names and the second half the long names, in the same group
// order.
const char* const groupNames[2 * groupCount] = {
    "OFF",     "LCL",     "AUX",    "A",         "B",        "C",        "TX",         "USB",
    "CRD",     "MOD",     "PLAY",   "AES",       "OFF",      "LOCAL IN", "AUX IN",     "AES50 A",
    "AES50 B", "AES50 C", "TELLIX", "USB AUDIO", "EXP CARD", "MODULE",   "USB PLAYER", "AES/EBU IN",
};

const char* const modeNames[] = {"M", "ST", "M/S", "MONO", "STEREO", "MID/SIDE"};

// Group and input share one code because either of them changes the resulting source number.
constexpr uint32_t codeSource = 0x10;
constexpr uint32_t codeMode = 0x20;
constexpr uint32_t codeLatency = 0x40;
constexpr uint32_t codeTrim = 0x80;

// These index params and must follow the order of specs.
enum Param
{
    paramGroup = 0,
    paramInput,
    paramMode,
    paramLatency,
    paramTrim
};

// EXT IN runs to 64, the size of the largest groups; in a smaller group the surplus numbers
// resolve to source 0.
constexpr fxParams::Spec specs[] = {
    fxParams::listWithLongNames("egrp", "EXT GRP", codeSource, groupNames),
    fxParams::integer("ein", "EXT IN", codeSource, 1, 64),
    fxParams::listWithLongNames("emode", "EXT MODE", codeMode, modeNames),
    fxParams::integer("lat", "LATENCY", codeLatency, 0, 800),
    fxParams::linear("trim", "TRIM", codeTrim | ncl::unitDb, -18.0f, 18.0f, -0.1f, "%+.1f", 0.0f),
};
} // namespace

// Group 2 with ein 3 gives k = 2 and source 25 + 2 = 27; ein 9 exceeds its 8 inputs and gives 0.
int sourceNumber(int group, int ein)
{
    if (group <= 0 || group >= groupCount)
        return 0;
    const int k = ein - 1;
    return k >= 0 && k < groups[group].inputs ? groups[group].firstSource + k : 0;
}

void dspInit(ae::Cfxunit&, uint32_t*, uint32_t*, uint32_t*) {}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t*, uint32_t*, uint32_t*)
{
    if ((codes & codeSource) != 0)
    {
        // EXT IN starts at 1 but its index at 0, hence the + 1 for the one-based sourceNumber.
        const int source = sourceNumber(params[paramGroup]->getIndex(), params[paramInput]->getIndex() + 1);
        unit.extSource().setIndex(source, ncl::force, ncl::editorSource);
    }
    // The index is passed on unchanged, so modeNames must keep the item order of the unit's mode
    // parameter.
    if ((codes & codeMode) != 0)
        unit.extMode().setIndex(params[paramMode]->getIndex(), ncl::force, ncl::editorSource);
    // Source and mode are set even when the unit has no DSP block; latency and trim need one.
    if (auto* block = unit.dspBlock())
    {
        if ((codes & codeLatency) != 0)
            block->writeLatency((unsigned) params[paramLatency]->getValue());
        if ((codes & codeTrim) != 0)
            block->writeOutputGain(lin(params[paramTrim]->getValue()));
    }
}

const fxParams::ModelDefinition definition = fxParams::modelDefinition(specs, "egrp=OFF,ein=1,emode=ST,lat=45,trim=0");
} // namespace externalLoop
} // namespace ae::fxmodels
