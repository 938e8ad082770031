// The preset tabs' rules, written once for the pages and their tests.
#include "shell/PresetTabRules.h"

#include "console/ConsoleLayout.h"
#include "shell/ChannelToolRules.h"

#include <algorithm>

namespace presettabs
{
namespace
{
// Decides which scope dots a preset kind shows, whether a page still matches its saved record, and
// how the LOAD questions read. The functions keep no state of their own, so no call depends on an
// earlier one. A strip is turned into a kind and a 1-based number; the kind steers dot visibility,
// sub-selections and the comparison, while kind and number together open the question texts. The
// pane slides by feeding each returned top back in.
constexpr const char* kindNames[presetKindCount] = {"CH", "AUX", "BUS", "MAIN", "MATRIX"};

// Indexed directly by Dot, so the rows must stay in that enum's order. A position is the dot's
// character in the content scope, not its place here: EQ is row 8 but edits character 6. The
// fifteen content rows cover positions 0 to 14 once each.
constexpr ScopeDotRow dots[dotCount] = {
    {"CONN", "connection_SX16Y16LA_png", ScopeText::content, 0},
    {"IN", "settings_SX16Y16LA_png", ScopeText::content, 1},
    {"FILTER", "filter_SX16Y16LA_png", ScopeText::content, 2},
    {"DELAY", "delay_SX16Y16LA_png", ScopeText::content, 3},
    {"GATE", "gate_SX16Y16LA_png", ScopeText::content, 4},
    {"DYN", "comp_SX16Y16LA_png", ScopeText::content, 5},
    {"PRE", "insert_SX16Y16LA_png", ScopeText::content, prePosition},
    {"POST", "insert_SX16Y16LA_png", ScopeText::content, postPosition},
    {"EQ", "eq_SX16Y16LA_png", ScopeText::content, 6},
    {"CUST", "customization_SX16Y16LA_png", ScopeText::content, 10},
    {"TAGS", "tags_SX16Y16LA_png", ScopeText::content, 11},
    {"MAIN", "faders_SX16Y16LA_png", ScopeText::main, -1},
    {"SEND", "sends_SX16Y16LA_png", ScopeText::send, -1},
    {"CONFIG", "configuration_SX16Y16LA_png", ScopeText::content, 9},
    {"FDR", "fader_SX16Y16LA_png", ScopeText::content, 13},
    {"MUTE", "mute_SX16Y16LA_png", ScopeText::content, 14},
    {"PAN", "pan_SX16Y16LA_png", ScopeText::content, 12},
    {"FEED", "sends_SX16Y16LA_png", ScopeText::feed, -1},
};

constexpr int mainGroup = 2;
constexpr int sendGroup = 3;
constexpr int feedGroup = 4;
constexpr int mainHeight = 166;
constexpr int sendHeight = 282;
constexpr int feedHeight = 454;

/** The texts are built in fixed-capacity strings: what does not fit is cut. */
std::string cut(std::string text, size_t capacity)
{
    // The capacity counts a closing null as C strings do, so 64 leaves 63 characters.
    if (text.size() >= capacity)
        text.resize(capacity - 1);
    return text;
}

std::string numbered(int kind, int number)
{
    return std::string(kindName(kind)) + " " + std::to_string(number) + " ";
}
} // namespace

const char* kindName(int kind)
{
    return kind >= 0 && kind < presetKindCount ? kindNames[kind] : "";
}

int kindOfStrip(int strip)
{
    for (int k = 0; k < presetKindCount; ++k)
        if (console::strips::byKind[k].contains(strip))
            return k;
    // No range holds the strip, so it is treated as a channel; numberOfStrip then measures it
    // against the channel range too.
    return 0;
}

int numberOfStrip(int strip)
{
    return console::strips::byKind[kindOfStrip(strip)].offsetOf(strip) + 1;
}

const ScopeDotRow* scopeDot(int dot)
{
    return dot >= 0 && dot < dotCount ? &dots[dot] : nullptr;
}

bool dotVisible(int dot, bool presetSelected, int kind)
{
    if (!presetSelected || dot < 0 || dot >= dotCount)
        return false;
    switch (dot)
    {
        case postDot:
            return kind != auxPreset;
        case feedDot:
            return kind == busPreset;
        case mainDot:
            // Relies on the kind numbering: channel 0, aux 1 and bus 2 lie below main 3.
            return kind < mainPreset;
        case sendDot:
            return kind != matrixPreset;
        default:
            return true;
    }
}

SubSelect subSelectOf(int dot, int kind)
{
    switch (dot)
    {
        case mainDot:
            return {mainGroup, mainHeight, {}};
        case sendDot:
            // The copy tool offers a destination's sends the same way.
            return {sendGroup, sendHeight, channeltool::subSelectOf(channeltool::sendDot, kind).availability};
        case feedDot:
            return {feedGroup, feedHeight, {}};
        default:
            return {};
    }
}

bool presetDiffers(const PresetRecord& saved, const PresetRecord& page, bool sceneSelected, int kind)
{
    if (sceneSelected &&
        (page.channel != saved.channel || page.models[0] != saved.models[0] || page.models[1] != saved.models[1]))
        return true;
    // Main and send are compared whatever the kind, even where dotVisible hides their dots; feed
    // counts for a bus alone.
    if (page.content != saved.content || page.main != saved.main || page.send != saved.send)
        return true;
    if (kind == busPreset && page.feed != saved.feed)
        return true;
    return page.slots[0] != saved.slots[0] || page.slots[1] != saved.slots[1];
}

std::string fxEngineInUseText(const std::vector<InsertConflict>& conflicts)
{
    constexpr size_t capacity = 80;
    std::string text;
    for (const auto& conflict : conflicts)
    {
        if (!text.empty())
            text += " AND  ";
        text += numbered(conflict.kind, conflict.number) + " " + (conflict.post ? "POST FX " : "PRE FX ");
    }
    if (text.empty())
        return text;
    // Four conflicts such as "CH 5  PRE FX " take 4 * 13 + 3 * 6 = 70 characters; the 16 of the
    // closing words make 86, so the cut drops the last 7.
    return cut(text + " WILL BE REMOVED", capacity);
}

std::string loadChannelText(int kind, int number, const std::string& name)
{
    constexpr size_t capacity = 64;
    std::string text = numbered(kind, number);
    // Channel 5 named Kick reads "CH 5  'Kick'  WILL BE UPDATED"; without a name the quotes go
    // too.
    if (!name.empty())
        text += " '" + name + "' ";
    return cut(text + " WILL BE UPDATED", capacity);
}

std::string loadFxPresetText(int kind, int number, const std::string& name, bool post)
{
    constexpr size_t capacity = 64;
    std::string text = numbered(kind, number);
    if (!name.empty())
        text += " '" + name + "' ";
    return cut(text + " INSERT " + (post ? "POST" : "PRE") + " WILL BE UPDATED", capacity);
}

int previewOf(const std::vector<ModelRow>& rows, const std::string& text)
{
    int preview = -1;
    for (const auto& row : rows)
        if (row.longName == text)
            preview = row.id;
    return preview;
}

int slideStep(int y, int target)
{
    // From the closed 306 to the open 120 is 186, six steps of 31. The limit catches a shorter
    // last step: 130 towards 120 gives max(99, 120) = 120, and a pane already there stays.
    if (y < target)
        return std::min(y + paneStep, target);
    return std::max(y - paneStep, target);
}
} // namespace presettabs
