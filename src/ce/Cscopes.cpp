// A scope: which channels, groups, units, signals, fader layers, custom controls and setup sections an operation
// covers, one '+' or ' ' per item.
#include "ce/Cscopes.h"

#include "ce/CfaderArea.h"
#include "console/ConsoleLayout.h"

namespace ce
{
namespace
{
// Builds the strings of a scope, one character for each item, and tests whether all of a scope's
// item strings are fully marked. Two tables of Group records give key, label and length for the
// signal groups; buildGroups turns each into parameters under its own node, and the Cscopes
// constructor adds the strips, units, areas and setup strings around them. coversAll then reads
// the same pointers back, so a string added to the constructor takes part in that answer only if
// it is also reached there.
struct Group
{
    const char* key;
    const char* label;
    int length;
};

// The position in the table is the index in sources: sources[5] is TX with 32 characters. Keys
// recur in outputGroups with other lengths, LCL being 24 here and 8 there, so the two tables
// cannot be merged.
constexpr Group sourceGroups[] = {{"LCL", "LOCAL IN", 24},   {"AUX", "AUX IN", 8},     {"A", "AES50 A", 48},
                                  {"B", "AES50 B", 48},      {"C", "AES50 C", 48},     {"TX", "TELLIX", 32},
                                  {"USB", "USB AUDIO", 48},  {"CRD", "EXP CARD", 64},  {"MOD", "MODULE", 64},
                                  {"PLAY", "USB PLAYER", 4}, {"AES", "AES/EBU IN", 2}, {"USR", "USER SIGNAL", 56},
                                  {"OSC", "OSCILLATOR", 2}};

constexpr Group outputGroups[] = {{"LCL", "LOCAL OUT", 8},  {"AUX", "AUX OUT", 8},    {"A", "AES50 A", 48},
                                  {"B", "AES50 B", 48},     {"C", "AES50 C", 48},     {"TX", "TELLIX", 32},
                                  {"USB", "USB AUDIO", 48}, {"CRD", "EXP CARD", 64},  {"MOD", "MODULE", 64},
                                  {"REC", "RECORDER", 4},   {"AES", "AES/EBU OUT", 2}};

static_assert(std::size(sourceGroups) == 13 && std::size(outputGroups) == 11);

// N is deduced from both the table and the pointer array, so a table that differs in length from
// its member array does not compile.
template <size_t N> void buildGroups(ncl::NodeBuilder build, const Group (&groups)[N], ncl::CparStr* (&out)[N])
{
    for (size_t g = 0; g < N; ++g)
        out[g] = build.string(groups[g].key, groups[g].label, 0, groups[g].length);
}
} // namespace

Cscopes::Cscopes(ncl::Cnode* parent, bool engineOwned, unsigned setupExtra) : ncl::Cnode(parent, "safes", nullptr, 0)
{
    ncl::NodeBuilder build(this, owned);
    // One position per strip, group or unit.
    channels = build.string("ch", nullptr, 0, console::strips::channels.count);
    aux = build.string("aux", nullptr, 0, console::strips::aux.count);
    buses = build.string("bus", nullptr, 0, console::strips::buses.count);
    mains = build.string("main", nullptr, 0, console::strips::mains.count);
    matrices = build.string("mtx", nullptr, 0, console::strips::matrices.count);
    dcas = build.string("dca", nullptr, 0, console::dcaCount);
    muteGroups = build.string("mute", nullptr, 0, console::muteGroupCount);
    fx = build.string("fx", nullptr, 0, console::fxUnitCount);

    sourceNode = build.node("source");
    buildGroups(build.under(sourceNode), sourceGroups, sources);
    outputNode = build.node("output");
    buildGroups(build.under(outputNode), outputGroups, outputs);

    areaNode = build.node("area");
    auto inArea = build.under(areaNode);
    // Layer counts are read once, at this moment; a string does not grow if an area gains layers
    // later.
    for (int a = 0; a < areaCount; ++a)
        areas[a] = inArea.string(getAreaShape(a).longName, nullptr, 0, getAreaLayerCount(a));
    editLayers = inArea.string("ZEDIT", nullptr, 0, 11);

    custom = build.string("custom", "CUSTOM CONTROLS", 0, 31);
    // Three positions are always there and the caller adds its own: a setupExtra of 2 gives a
    // string of 5.
    setup = build.string("setup", nullptr, 0, 3 + (int) setupExtra);
    // Only the parent differs between the two cases. The three pointers are filled either way,
    // which lets coversAll read them without asking who owns the scope.
    auto hidden = engineOwned ? build.under(nullptr) : build;
    contents = hidden.string("contents", nullptr, 0, 15);
    mainSends = hidden.string("mainsend", "MAIN SEND", 0, console::strips::mains.count);
    busSends = hidden.string("bussend", "BUS/MATRIX SEND", 0, console::sends::count);
    flag = build.under(nullptr).boolean("");
}

Cscopes::~Cscopes() = default;

bool Cscopes::coversAll() const
{
    // Includes contents and both send strings even when they are outside the tree, so one unmarked
    // send is enough to make the answer false.
    const ncl::CparStr* const items[] = {channels, aux,    buses, mains,    matrices,  dcas,    muteGroups,
                                         fx,       custom, setup, contents, mainSends, busSends};
    for (const auto* item : items)
        if (item == nullptr || !item->allFlagsSet())
            return false;
    for (const auto* group : sources)
        if (group == nullptr || !group->allFlagsSet())
            return false;
    for (const auto* group : outputs)
        if (group == nullptr || !group->allFlagsSet())
            return false;
    for (const auto* area : areas)
        if (area == nullptr || !area->allFlagsSet())
            return false;
    return true;
}
} // namespace ce
