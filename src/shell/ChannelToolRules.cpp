// The channel tool box's tables: dots, the pairs of kinds each dot is offered for, page presets, sub-selections and
// the kind conversions of "DYN" and "EQ".
#include "shell/ChannelToolRules.h"

#include "console/ConsoleLayout.h"

namespace channeltool
{
namespace
{
/** A set of strip kinds, one bit per kind. */
constexpr uint32_t kinds(std::initializer_list<int> list)
{
    // Kind k sets bit k, so channel and aux (0 and 1) give 3.
    uint32_t set = 0;
    for (int k : list)
        set |= 1u << k;
    return set;
}

constexpr uint32_t anyKind = kinds({channel, aux, bus, mainKind, matrix});
constexpr uint32_t channelLike = kinds({channel, aux});
constexpr uint32_t busLike = kinds({bus, mainKind, matrix});

/** The pairs (source, dest) with the source in one set and the destination in the other, one bit per pair. */
constexpr uint32_t pairs(uint32_t sources, uint32_t dests)
{
    // Source s and destination d take bit s * 5 + d: channel to bus is bit 2, aux to channel bit 5
    // and matrix to matrix bit 24. The 25 pairs fit in 32 bits; a seventh kind would not.
    uint32_t set = 0;
    for (int s = 0; s < kindCount; ++s)
        for (int d = 0; d < kindCount; ++d)
            if ((sources >> s & 1u) != 0 && (dests >> d & 1u) != 0)
                set |= 1u << (s * kindCount + d);
    return set;
}

constexpr uint32_t always = pairs(anyKind, anyKind);

/** By dot: the pairs of kinds it is offered for. */
constexpr uint32_t dotPairs[dotCount] = {
    pairs(channelLike, channelLike),                                                                 // CONN
    always,                                                                                          // IN
    pairs(kinds({channel}), kinds({channel})),                                                       // FILTER
    always,                                                                                          // DELAY
    pairs(kinds({channel}), kinds({channel})),                                                       // GATE
    pairs(anyKind, kinds({channel, bus, mainKind, matrix})) | pairs(kinds({aux}), kinds({aux})),     // DYN
    pairs(anyKind, busLike) | pairs(channelLike, channelLike),                                       // EQ
    always,                                                                                          // PRE
    pairs(kinds({channel, bus, mainKind, matrix}), kinds({channel, bus, mainKind, matrix})),         // POST
    always,                                                                                          // CONFIG
    always,                                                                                          // CUST
    always,                                                                                          // TAGS
    always,                                                                                          // PAN
    always,                                                                                          // FDR
    always,                                                                                          // MUTE
    pairs(kinds({channel, aux, bus}), kinds({channel, aux, bus})),                                   // MAIN
    pairs(kinds({bus, mainKind}), kinds({bus, mainKind})) | pairs(channelLike, channelLike),         // SEND
    pairs(kinds({bus, matrix}), kinds({bus, matrix})) | pairs(kinds({mainKind}), kinds({mainKind})), // FEED
};

struct PresetRow
{
    // Rows are found by this value, not by their position, so pages may be missing or stand in any
    // order.
    int page;
    PagePreset preset;
};

// Each string has one character per section, in the order of the Section enum. Page 1 marks places
// 1 and 2, "IN" and "FILTER", and its delayFor of 1 lets presetSections add "DELAY".
constexpr PresetRow presetRows[] = {
    {0, {" ++++++++++++++", 0, true, true}},   {1, {" ++            ", 1, false, false}},
    {2, {"    +          ", 0, false, false}}, {3, {"     +         ", 0, false, false}},
    {4, {"      +        ", 0, false, false}}, {5, {"       +       ", 0, false, false}},
    {6, {"        +      ", 0, false, false}}, {7, {"            +++", 2, true, false}},
    {8, {"               ", 0, false, true}},  {13, {"  +            ", 0, false, false}},
};

// Rows are sources, columns destinations. The none entries are the pairs for which the "DYN" dot
// is not offered; the two tables must change together, since copyChannel drops a section whose dot
// is not offered before this one is asked.
constexpr DynCopy dynRows[kindCount][kindCount] = {
    // to: channel, aux, bus, main, matrix
    {DynCopy::whole, DynCopy::none, DynCopy::keyOff, DynCopy::keyOff, DynCopy::keyOff},
    {DynCopy::fromAux, DynCopy::dynamicsOnly, DynCopy::fromAux, DynCopy::fromAux, DynCopy::fromAux},
    {DynCopy::keyOff, DynCopy::none, DynCopy::whole, DynCopy::whole, DynCopy::whole},
    {DynCopy::keyOff, DynCopy::none, DynCopy::whole, DynCopy::whole, DynCopy::whole},
    {DynCopy::keyOff, DynCopy::none, DynCopy::whole, DynCopy::whole, DynCopy::whole},
};

// Same layout as above, and its none entries likewise match the pairs the "EQ" dot leaves out:
// bus, main or matrix onto channel or aux.
constexpr EqCopy eqRows[kindCount][kindCount] = {
    {EqCopy::withPreEq, EqCopy::channelToAux, EqCopy::toBusSide, EqCopy::toBusSide, EqCopy::toBusSide},
    {EqCopy::auxToChannel, EqCopy::same, EqCopy::toBusSide, EqCopy::toBusSide, EqCopy::toBusSide},
    {EqCopy::none, EqCopy::none, EqCopy::same, EqCopy::same, EqCopy::same},
    {EqCopy::none, EqCopy::none, EqCopy::same, EqCopy::same, EqCopy::same},
    {EqCopy::none, EqCopy::none, EqCopy::same, EqCopy::same, EqCopy::same},
};

constexpr bool isKind(int kind)
{
    return kind >= 0 && kind < kindCount;
}
} // namespace

// Indexed by Dot, so a new dot needs its row at the same place here and in dotPairs.
const DotRow dotRows[dotCount] = {
    {"CONN", "connection_SX16Y16LA_png"},
    {"IN", "settings_SX16Y16LA_png"},
    {"FILTER", "filter_SX16Y16LA_png"},
    {"DELAY", "delay_SX16Y16LA_png"},
    {"GATE", "gate_SX16Y16LA_png"},
    {"DYN", "comp_SX16Y16LA_png"},
    {"EQ", "eq_SX16Y16LA_png"},
    {"PRE", "insert_SX16Y16LA_png"},
    {"POST", "insert_SX16Y16LA_png"},
    {"CONFIG", "configuration_SX16Y16LA_png"},
    {"CUST", "customization_SX16Y16LA_png"},
    {"TAGS", "tags_SX16Y16LA_png"},
    {"PAN", "pan_SX16Y16LA_png"},
    {"FDR", "fader_SX16Y16LA_png"},
    {"MUTE", "mute_SX16Y16LA_png"},
    {"MAIN", "faders_SX16Y16LA_png"},
    {"SEND", "sends_SX16Y16LA_png"},
    {"FEED", "sendTapArrowRightX16Y16_png"},
};

int countOfKind(int kind)
{
    namespace s = console::strips;
    // In the order of the Kind enum, which indexes it.
    constexpr int counts[kindCount] = {s::channels.count, s::aux.count, s::buses.count, s::mains.count,
                                       s::matrices.count};
    return isKind(kind) ? counts[kind] : 0;
}

bool dotShown(int dot, int source, int dest)
{
    // Checked before the shift: an index outside the tables is answered with false instead of
    // being read.
    if (dot < 0 || dot >= dotCount || !isKind(source) || !isKind(dest))
        return false;
    // Bus onto matrix tests bit 2 * 5 + 4 = 14, which "FEED" has set; bus onto main tests bit 13,
    // which it has not.
    return (dotPairs[dot] >> (source * kindCount + dest) & 1u) != 0;
}

const PagePreset* pagePreset(int page)
{
    for (const auto& row : presetRows)
        if (row.page == page)
            return &row.preset;
    // A page without a row is a normal answer, telling the caller to leave the scopes alone. The
    // pointers returned above refer to the constant table and stay valid.
    return nullptr;
}

std::string presetSections(const PagePreset& preset, int source)
{
    // Works on a copy, so the shared preset keeps its own marks.
    std::string sections = preset.sections;
    // source <= bus relies on channel, aux and bus being the first three kinds. Page 7 has
    // delayFor 2: a main source gets "DELAY" besides "PAN", "FDR" and "MUTE", a channel does not.
    const bool delayToo = (preset.delayFor == 1 && isKind(source) && source <= bus) ||
                          (preset.delayFor == 2 && (source == mainKind || source == matrix));
    if (delayToo)
        sections[(size_t) delay] = '+';
    return sections;
}

SubSelect subSelectOf(int dot, int dest)
{
    switch (dot)
    {
        case mainDot:
            return {2, 166, {}};
        case sendDot:
            // Onto a main, the first 16 items (the buses) are "N/A" and the last 8 (the matrices)
            // available. Onto a matrix all 24 are "N/A", onto other kinds none.
            if (dest == mainKind)
                return {3, 282, std::string(16, ' ') + std::string(8, '+')};
            return {3, 282, std::string((size_t) sendCount, dest == matrix ? ' ' : '+')};
        case feedDot:
            // A matrix is offered all 20 items; for other destinations the last four are "N/A".
            if (dest == matrix)
                return {4, 630, std::string(20, '+')};
            return {4, 630, std::string(16, '+') + std::string(4, ' ')};
        default:
            return {};
    }
}

DynCopy dynCopyOf(int source, int dest)
{
    // Kinds outside the table give none, which copyDyn takes as nothing to do.
    return isKind(source) && isKind(dest) ? dynRows[source][dest] : DynCopy::none;
}

EqCopy eqCopyOf(int source, int dest)
{
    return isKind(source) && isKind(dest) ? eqRows[source][dest] : EqCopy::none;
}
} // namespace channeltool
