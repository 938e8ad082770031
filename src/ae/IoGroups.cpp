// The source and output group tables and the name lists that select from them.
#include "ae/IoGroups.h"

namespace ae
{
namespace
{
using K = SourceKind;

// clang-format off
constexpr SourceGroupInfo sourceGroups[sourceGroupCount] = {
//   key      label           count start first  kind             headamp
    {"",      "",             1,    0,    15,    K::none,         0},
    {"LCL",   "LOCAL IN",     24,   1,    496,   K::localPreamp,  3},
    {"AUX",   "AUX IN",       8,    25,   504,   K::line,         0},
    {"A",     "AES50 A",      48,   33,   16,    K::remotePreamp, 1},
    {"B",     "AES50 B",      48,   81,   64,    K::remotePreamp, 1},
    {"C",     "AES50 C",      48,   129,  112,   K::remotePreamp, 1},
    {"TX",    "TELLIX",       32,   177,  336,   K::tellix,       1},
    {"USB",   "USB AUDIO",    48,   209,  224,   K::line,         0},
    {"CRD",   "EXP CARD",     64,   257,  272,   K::line,         0},
    {"MOD",   "MODULE",       64,   321,  160,   K::line,         0},
    {"PLAY",  "USB PLAYER",   4,    385,  8,     K::line,         0},
    {"AES",   "AES/EBU IN",   2,    389,  424,   K::line,         0},
    {"USR",   "USER SIGNAL",  56,   391,  432,   K::userSignal,   0},
    {"OSC",   "OSCILLATOR",   2,    447,  430,   K::oscillator,   0},
    {"$BUS",  "BUS",          32,   449,  368,   K::internal,     0},
    {"$MAIN", "MAIN",         8,    481,  400,   K::internal,     0},
    {"$MTX",  "MATRIX",       16,   489,  408,   K::internal,     0},
    {"$SEND", "FX SEND",      32,   505,  464,   K::effectsSend,  0},
    {"$MON",  "MONITOR",      4,    537,  426,   K::monitor,      0},
};

// firstOutput runs on from the row above: AUX starts at 8 because LCL holds 8, and A at 8 + 8 =
// 16. firstSignal follows a numbering of its own, so a changed count shifts every later
// firstOutput but not the signals.
constexpr OutputGroupInfo outputGroups[outputGroupCount] = {
    {"LCL", "LOCAL OUT",   8,  0,   480},
    {"AUX", "AUX OUT",     8,  8,   488},
    {"A",   "AES50 A",     48, 16,  0},
    {"B",   "AES50 B",     48, 64,  48},
    {"C",   "AES50 C",     48, 112, 96},
    {"TX",  "TELLIX",      32, 160, 320},
    {"USB", "USB AUDIO",   48, 192, 208},
    {"CRD", "EXP CARD",    64, 240, 256},
    {"MOD", "MODULE",      64, 304, 144},
    {"REC", "RECORDER",    4,  368, 503},
    {"AES", "AES/EBU OUT", 2,  372, 507},
};
// clang-format on

// The tables must number every source and output exactly once, in group order.
constexpr bool numberingIsContiguous()
{
    // Each start has to equal the previous start plus its count, as in AUX at 1 + 24 = 25. A gap
    // or overlap would make groupOfSource() and sourceNumberOf() disagree.
    for (int g = 1; g < sourceGroupCount; ++g)
        if (sourceGroups[g].start != sourceGroups[g - 1].start + sourceGroups[g - 1].count)
            return false;
    for (int g = 1; g < outputGroupCount; ++g)
        if (outputGroups[g].firstOutput != outputGroups[g - 1].firstOutput + outputGroups[g - 1].count)
            return false;
    // The loops compare neighbours only, so the ends are checked against the header's totals: 537
    // + 4 = 541 sources and 372 + 2 = 374 outputs. Group 14, the first internal one, must start at
    // 448 + 1 = 449, right after the last routable source.
    const auto& lastSource = sourceGroups[sourceGroupCount - 1];
    const auto& lastOutput = outputGroups[outputGroupCount - 1];
    return lastSource.start + lastSource.count == globalSourceCount &&
           lastOutput.firstOutput + lastOutput.count == ioOutputCount &&
           sourceGroups[14].start == lastRoutableSource + 1;
}
// Evaluated while compiling, so a miscounted row stops the build instead of misrouting signals at
// run time.
static_assert(numberingIsContiguous(), "source and output numbering must be contiguous");

// Row of "CRD" in sourceGroups, also used as the offset of the card's entry within each half of
// the selection lists below.
constexpr int cardGroup = 8;
} // namespace

// Entry g is the short name of source group g and entry 17 + g its long name, so the order must
// follow sourceGroups. The pointers are not const because setCardInputGroupName() replaces the
// card's entry.
const char* channelSourceGroupNames[34] = {
    "OFF",        "LCL",        "AUX",         "A",          "B",       "C",      "TX",        "USB",      "CRD",
    "MOD",        "PLAY",       "AES",         "USR",        "OSC",     "BUS",    "MAIN",      "MTX",      "OFF",
    "LOCAL IN",   "AUX IN",     "AES50 A",     "AES50 B",    "AES50 C", "TELLIX", "USB AUDIO", "EXP CARD", "MODULE",
    "USB PLAYER", "AES/EBU IN", "USER SIGNAL", "OSCILLATOR", "BUS",     "MAIN",   "MATRIX"};

// Built the same way, but with halves of 19, as outputs can also select groups 17 and 18. The
// card's long name is therefore at 19 + 8 = 27, not at 25.
const char* outputSourceGroupNames[38] = {
    "OFF",        "LCL",    "AUX",       "A",        "B",        "C",          "TX",         "USB",
    "CRD",        "MOD",    "PLAY",      "AES",      "USR",      "OSC",        "BUS",        "MAIN",
    "MTX",        "SEND",   "MON",       "OFF",      "LOCAL IN", "AUX IN",     "AES50 A",    "AES50 B",
    "AES50 C",    "TELLIX", "USB AUDIO", "EXP CARD", "MODULE",   "USB PLAYER", "AES/EBU IN", "USER SIGNAL",
    "OSCILLATOR", "BUS",    "MAIN",      "MATRIX",   "FX SEND",  "MONITOR"};

const char* const userPatchGroupNames[24] = {"OFF",    "LCL",       "AUX",      "A",       "B",          "C",
                                             "TX",     "USB",       "CRD",      "MOD",     "PLAY",       "AES",
                                             "OFF",    "LOCAL IN",  "AUX IN",   "AES50 A", "AES50 B",    "AES50 C",
                                             "TELLIX", "USB AUDIO", "EXP CARD", "MODULE",  "USB PLAYER", "AES/EBU IN"};

// These positions count strip kinds, not source groups, so they can't index sourceGroups.
const char* const userTapGroupNames[12] = {"OFF", "CH",      "AUX",    "BUS", "MAIN", "MTX",
                                           "OFF", "CHANNEL", "AUX CH", "BUS", "MAIN", "MATRIX"};

const SourceGroupInfo& sourceGroup(int group)
{
    return sourceGroups[group >= 0 && group < sourceGroupCount ? group : 0];
}

// An invalid group yields group 0, which here is the real "LOCAL OUT" group, so a caller can't
// tell the fallback from a valid answer.
const OutputGroupInfo& outputGroup(int group)
{
    return outputGroups[group >= 0 && group < outputGroupCount ? group : 0];
}

// Group 3, position 5 gives 33 + 5 = 38, while position 48 is past the group's end and gives 0,
// the number of the no-source source.
int sourceNumberOf(int group, int position)
{
    if (group < 0 || group >= sourceGroupCount)
        return 0;
    const auto& g = sourceGroups[group];
    return position >= 0 && position < g.count ? g.start + position : 0;
}

int groupOfSource(int w)
{
    // Starts ascend, so going down from the last group, the first start not above w is the owner:
    // 40 passes B (81) and stops at A (33). Numbers from 541 up match the last group's start and
    // are turned into 0 here.
    for (int g = sourceGroupCount - 1; g > 0; --g)
        if (w >= sourceGroups[g].start)
            return w < globalSourceCount ? g : 0;
    return 0;
}

int partnerOf(int w)
{
    // Pairs begin at odd numbers, so the low bit is flipped on a zero-based value: 33 becomes 32,
    // then 33, then 34, and 34 goes back to 33. Groups from 1 on start at odd numbers and have
    // even counts, so a partner stays in the same group. Passing 0 would give -1.
    return ((w - 1) ^ 1) + 1;
}

const char* streamSelectorGroupNames[4] = {"USB AUDIO", "EXP CARD", "MODULE", "RECORDER"};

void setCardSelectorGroupName(const char* name)
{
    streamSelectorGroupNames[1] = name;
}

const char* cardGroupName(bool outputs)
{
    constexpr int shortNames = 17;
    constexpr int cardStreamGroup = 1;
    // The two directions are named separately: outputs take the name set by
    // setCardSelectorGroupName(), inputs the one at 17 + 8 = 25 set by setCardInputGroupName().
    return outputs ? streamSelectorGroupNames[cardStreamGroup] : channelSourceGroupNames[shortNames + cardGroup];
}

void setCardInputGroupName(const char* name)
{
    // Both lists must change together, or channel and output selection would show different names
    // for the same card.
    channelSourceGroupNames[17 + cardGroup] = name;
    outputSourceGroupNames[19 + cardGroup] = name;
}
} // namespace ae
