// What the scope dots, the sub-selection pop-up and the scope editor decide without a display.
#include "shell/ScopeEditRules.h"

#include "ae/Cio.h"
#include "ce/CfaderArea.h"
#include "ce/Cscopes.h"
#include "ncl/Cpar.h"

#include <iterator>
#include <vector>

namespace scopes
{
// ---- dot states ---------------------------------------------------------------------------------------------------

bool FlagText::allSet() const
{
    // The count runs to maxLen rather than to the length of the text, so one unset place anywhere
    // in the parameter's range makes the answer false. With maxLen 0 the loop never runs and the
    // answer is true.
    for (int p = 0; p < maxLen; ++p)
        if (!isSet(p))
            return false;
    return true;
}

// A null parameter or one that is not a string gives a default FlagText instead of a failure, so
// callers can pass on whatever parameter they hold.
FlagText readFlags(const ncl::Cpar* par)
{
    FlagText flags;
    if (par == nullptr || par->getKind() != ncl::kindString)
        return flags;
    flags.maxLen = par->getSteps();
    // The step count serves as the string's capacity. The buffer is zeroed and two characters
    // larger, so it has storage even when the count is 0; the text then keeps just the length that
    // copyString reports.
    std::vector<char> copy((size_t) flags.maxLen + 2, '\0');
    const int length = par->copyString(copy.data(), (int) copy.size());
    flags.text.assign(copy.data(), (size_t) length);
    return flags;
}

// A position of 0 or more asks about one flag; a negative one asks for the summary of the whole
// string, as the group dots need. The summary tests run from the plain cases to the mixed ones,
// and each relies on those before it having failed.
int dotState(const FlagText* scope, const FlagText* compare, int position, bool sameParameter)
{
    if (scope == nullptr)
        return out;
    if (position >= 0)
    {
        if (!scope->isSet(position))
            return out;
        return compare != nullptr && compare->isSet(position) ? covered : in;
    }
    if (scope->noneSet())
        return out;
    // From here the scope has at least one flag set. Without anything to compare against, what
    // matters is only whether the scope is full or partial.
    if (compare == nullptr || compare->noneSet())
        return scope->allSet() ? in : partlyIn;
    if (compare->allSet())
        return covered;
    // The compare string is known not to be full here, so a full scope must have flags that it
    // leaves uncovered.
    if (scope->allSet())
        return partlyCovered;
    // This has to come before the loop: a string compared with itself has no flag set on one side
    // only, so the loop would find nothing and report covered.
    if (sameParameter)
        return partlySafe;
    // One flag set in the scope but not in the compare string is enough for partlyCovered. With
    // scope flags 0 and 1 set and compare flag 0 alone, the loop stops at p = 1.
    for (int p = 0; p < (int) scope->text.size(); ++p)
        if (scope->isSet(p) && !compare->isSet(p))
            return partlyCovered;
    return covered;
}

// ---- sub-selection pop-up ------------------------------------------------------------------------------------------

namespace
{
// Distance from one item to the next, across and down; the widths and heights below are built on
// it.
constexpr int itemPitch = 56;
constexpr int rowsPerGap = 2;
constexpr int itemsPerRow = 8;
/** The custom controls' first row leaves two places free, so the numbered layers start a row. */
constexpr int customFirstRow = 6;
// Room for a full row: 8 items * 56 + 16 = 464, the same sum popupWidth uses for a single-row area
// pop-up.
constexpr int wideWidth = 464;
// One row: 56 + 38 = 94.
constexpr int areaHeight = 94;
// Two rows: 2 * 56 + 38 = 150, since the edit area's items wrap after eight like those of the
// ordinary groups.
constexpr int editAreaHeight = 150;
/** The button strip and title bar above the items. */
constexpr int itemsTop = 96;
constexpr int itemsLeft = 10;
/** The aux outputs the console has are the last of the eight. */
constexpr int auxOutputGroup = 1;
constexpr int auxOutputCount = 8;

int popupWidth(int group, int n)
{
    return isAreaGroup(group) && group != editAreaGroup ? n * itemPitch + 16 : wideWidth;
}

// The row and gap counts must agree with popupItemAt, or the last items leave the frame. The
// custom group adds 9 instead of 7 to round up because its first row leaves two places free: 31
// items take 40 / 8 = 5 rows and 40 / 16 = 2 gaps, so 280 + 8 + 38 = 326.
int popupHeight(int group, int n)
{
    if (group == customGroup)
        return ((n + 9) / 8) * itemPitch + ((n + 9) / 16) * 4 + 38;
    if (group == editAreaGroup)
        return editAreaHeight;
    if (isAreaGroup(group))
        return areaHeight;
    // Rounds up to whole rows and adds 4 for each further block of 16 items. For n = 40 that is 5
    // rows and 39 / 16 = 2 gaps, again 326.
    return ((n + 7) / 8) * itemPitch + ((n - 1) / 16) * 4 + 38;
}

std::string numberText(int n)
{
    return std::to_string(n);
}

// A blank at the index marks the item as unavailable. A missing string, a negative index or an
// index past the string's end counts as not marked.
bool markedUnavailable(const char* availability, int index)
{
    if (availability == nullptr || index < 0)
        return false;
    // Looks for the terminator first, so that an index beyond a short string is never read.
    for (int k = 0; k < index; ++k)
        if (availability[k] == '\0')
            return false;
    return availability[index] == ' ';
}

std::string nameAt(const PopupFacts& facts, int k)
{
    return facts.names != nullptr && k >= 0 && k < facts.nameCount ? facts.names[k] : std::string();
}
} // namespace

PopupFrame popupFrame(int x, int y, int group, int n)
{
    PopupFrame frame;
    frame.w = popupWidth(group, n);
    frame.h = popupHeight(group, n);
    // Moved left or up to stay inside the holder; never past its top or left edge on purpose, as the editor's
    // pop-ups are all smaller than it.
    frame.x = x + frame.w <= popupRightEdge ? x : popupRightEdge - frame.w;
    frame.y = y + frame.h <= popupBottomEdge ? y : popupBottomEdge - frame.h;
    return frame;
}

Cell popupItemAt(const PopupFrame& frame, int group, int i)
{
    if (group == customGroup)
    {
        // Items from 6 on are shifted by the two free places: item 6 becomes 8, which is column 0
        // of row 1, and item 22 becomes 24, column 0 of row 3.
        const int column = i < customFirstRow ? i : (i + itemsPerRow - customFirstRow) % itemsPerRow;
        const int row = (i + itemsPerRow - customFirstRow) / itemsPerRow;
        // The extra 4 comes before rows 1 and 3, which keeps rows 1 and 2 together as one block of
        // 16; the other groups have it before rows 2 and 4.
        return {frame.x + itemsLeft + itemPitch * column,
                frame.y + itemsTop + itemPitch * row + 4 * ((row + 1) / rowsPerGap)};
    }
    // These pop-ups are a single row that never wraps, matching the width that popupWidth grows
    // with n.
    if (isAreaGroup(group) && group != editAreaGroup)
        return {frame.x + itemsLeft + itemPitch * i, frame.y + itemsTop};
    return {frame.x + itemsLeft + itemPitch * (i % itemsPerRow),
            frame.y + itemsTop + itemPitch * (i / itemsPerRow) + 4 * (i / (itemsPerRow * rowsPerGap))};
}

Cell popupNoneAt(const PopupFrame& frame)
{
    return {frame.x + 8, frame.y + 4};
}

Cell popupAllAt(const PopupFrame& frame)
{
    return {frame.x + 64, frame.y + 4};
}

Cell popupCloseAt(const PopupFrame& frame)
{
    return {frame.x + frame.w - 132, frame.y + 14};
}

bool isOutsidePopup(const PopupFrame& frame, int x, int y)
{
    // Taking off the 8 and 4 that popupNoneAt added gives the frame's own left and top edge. The
    // lower limit adds 64 because the frame's height does not span the strip above the items: one
    // row has a height of 94, yet its items begin at 96.
    const Cell none = popupNoneAt(frame);
    return x < none.x - 8 || y < none.y - 4 || x >= none.x + frame.w || y >= none.y + frame.h + 64;
}

ItemCaption popupItemCaption(int group, int i, const PopupFacts& facts)
{
    // The default is the group's key with a 1-based number. The branches below replace it or
    // change just the caption, so an item that no branch covers, such as custom item 31, keeps it.
    ItemCaption item{facts.key, numberText(i + 1), false};
    if (group == customGroup)
    {
        if (i == 0)
            item = {"GPIO", "A-D", false};
        else if (i == 1)
            item = {"USER", "-", false};
        else if (i < customFirstRow)
            item = {"DAW", numberText(i - 1), false};
        else if (i < customFirstRow + 16)
            item = {"CC", numberText(i - customFirstRow + 1), false};
        else if (i < 31)
            item = {"CMPCT", nameAt(facts, i - customFirstRow - 16), false};
    }
    else if (group == mainSendGroup)
        item = {markedUnavailable(facts.availability, i) ? "N/A" : "MAIN", numberText(i + 1), true};
    else if (group == busSendGroup)
    {
        // Buses and matrices share one string: items 0 to 15 are BUS 1 to 16, and item 16 starts
        // again as MATRIX 1.
        const bool bus = i < 16;
        item = {bus ? "BUS" : "MATRIX", numberText(bus ? i + 1 : i - 15), true};
        if (markedUnavailable(facts.availability, i))
            item.caption = "N/A";
    }
    else if (group == stripGroup)
    {
        static constexpr struct
        {
            const char* caption;
            int first;
        } kinds[] = {{"CH", 0}, {"AUX", 40}, {"BUS", 48}, {"MAIN", 64}};
        // Finds the last kind that starts at or before the item. Item 45 passes 40 but not 48, so
        // it is AUX 45 - 40 + 1 = 6.
        int k = 0;
        while (k + 1 < (int) std::size(kinds) && i >= kinds[k + 1].first)
            ++k;
        item = {kinds[k].caption, numberText(i - kinds[k].first + 1), true};
        // The availability string begins at the first bus, hence the offset of 48; channels and
        // auxes are not looked up in it.
        if (i >= 48 && markedUnavailable(facts.availability, i - 48))
            item.caption = "N/A";
    }
    else if (isAreaGroup(group))
        item.caption = i < facts.nameCount ? nameAt(facts, i) : "N/A";
    else if (group >= firstOutputGroup && facts.available >= 0)
    {
        // With 6 aux outputs available, items 2 to 7 count as available and 0 and 1 become N/A; in
        // the other output groups the first 6 would be the available ones. A negative count skips
        // the marking.
        const bool available =
            group - firstOutputGroup == auxOutputGroup ? i >= auxOutputCount - facts.available : i < facts.available;
        if (!available)
            item.caption = "N/A";
    }
    else if (group >= firstSourceGroup && facts.available >= 0 && i >= facts.available)
        item.caption = "N/A";
    return item;
}

// The fixed limits match the captions: all 31 custom items, the 16 buses of the bus sends, and the
// strips up to the last bus. Matrices and mains behind them are bound only when the string is long
// enough.
bool popupBindsItem(int group, int i, int n)
{
    if (i < n)
        return true;
    // These groups bind their fixed items whatever the string's length.
    return (group == customGroup && i < 31) || (group == busSendGroup && i < 16) || (group == stripGroup && i < 64);
}

// Area groups take the long name of their shape and ignore the label and key. The others use the
// first text that is neither null nor empty, and a question mark if there is none.
std::string popupTitle(int group, const char* label, const char* key)
{
    if (isAreaGroup(group))
        return ce::getAreaShape(group - firstAreaGroup).longName;
    if (label != nullptr && *label != '\0')
        return label;
    if (key != nullptr && *key != '\0')
        return key;
    return "?";
}

int availableSources(int g)
{
    // The I/O node's group 0 is the no-source source; the scope's groups start at its group 1.
    return g >= 0 && g + 1 < ae::sourceGroupCount ? ae::Cio::sourceExists[g + 1] : 0;
}

// The output table is indexed by g directly, without the shift by one that availableSources needs;
// outside the table the count is 0.
int availableOutputs(int g)
{
    return g >= 0 && g < ae::outputGroupCount ? ae::Cio::outputExists[g] : 0;
}

// ---- the scope editor ----------------------------------------------------------------------------------------------

namespace
{
/** A run of dots: count dots from position on, or (position -1) count group dots over strings stringIndex + k. */
struct DotRun
{
    /** Null: the fader area's key. */
    const char* caption;
    const char* image;
    ScopeString string;
    int count;
    // Negative marks group dots, which stand for whole strings instead of single flags.
    int position;
    bool alternate;
    /** The first dot's pop-up group; group dots of a run count up from it. */
    int popupGroup;
};

using S = ScopeString;
// The order here is the editor's dot numbering, so moving or resizing a run renumbers every dot
// behind it. Positions need not rise with the order: INS1 and INS2 use flags 7 and 8 and come
// before EQ with flag 6.
constexpr DotRun runs[] = {
    {"CH", nullptr, S::channels, 40, 0, false, noPopup},
    {"AUX", nullptr, S::aux, 8, 0, false, noPopup},
    {"BUS", nullptr, S::buses, 16, 0, false, noPopup},
    {"MAIN", nullptr, S::mains, 4, 0, false, noPopup},
    {"MTX", nullptr, S::matrices, 8, 0, false, noPopup},
    {"SRC", nullptr, S::source, 13, -1, false, firstSourceGroup},
    {"OUT", nullptr, S::output, 11, -1, false, firstOutputGroup},
    {"DCA", nullptr, S::dcas, 16, 0, false, noPopup},
    {"MUTE", nullptr, S::muteGroups, 8, 0, false, noPopup},
    {"FX", nullptr, S::fx, 16, 0, false, noPopup},
    {"CONFIG", "audioeng_SX16Y16LA_png", S::setup, 1, 1, false, noPopup},
    {"SFC", "console_SX16Y16_png", S::setup, 1, 0, false, noPopup},
    {"PREFS", "configuration_SX16Y16LA_png", S::setup, 1, 2, false, noPopup},
    {"SAFES", "lockMX16Y16_png", S::setup, 1, 3, false, noPopup},
    {"CC", "pan_SX16Y16LA_png", S::custom, 1, -1, false, customGroup},
    {nullptr, "layers_SX16Y16_png", S::area, ce::areaCount, -1, false, firstAreaGroup},
    {"CONN", "connection_SX16Y16LA_png", S::contents, 1, 0, true, noPopup},
    {"IN", "settings_SX16Y16LA_png", S::contents, 1, 1, true, noPopup},
    {"FILTER", "filter_SX16Y16LA_png", S::contents, 1, 2, true, noPopup},
    {"DELAY", "delay_SX16Y16LA_png", S::contents, 1, 3, true, noPopup},
    {"GATE", "gate_SX16Y16LA_png", S::contents, 1, 4, true, noPopup},
    {"DYN", "comp_SX16Y16LA_png", S::contents, 1, 5, true, noPopup},
    {"INS1", "insert_SX16Y16LA_png", S::contents, 1, 7, true, noPopup},
    {"INS2", "insert_SX16Y16LA_png", S::contents, 1, 8, true, noPopup},
    {"EQ", "eq_SX16Y16LA_png", S::contents, 1, 6, true, noPopup},
    {"CUST", "customization_SX16Y16LA_png", S::contents, 1, 10, true, noPopup},
    {"TAGS", "tags_SX16Y16LA_png", S::contents, 1, 11, true, noPopup},
    {"MAIN", "faders_SX16Y16LA_png", S::mainSends, 1, -1, true, mainSendGroup},
    {"SEND", "sends_SX16Y16LA_png", S::busSends, 1, -1, true, busSendGroup},
    {"CONFIG", "configuration_SX16Y16LA_png", S::contents, 1, 9, true, noPopup},
    {"FDR", "fader_SX16Y16LA_png", S::contents, 1, 13, true, noPopup},
    {"MUTE", "mute_SX16Y16LA_png", S::contents, 1, 14, true, noPopup},
    {"PAN", "pan_SX16Y16LA_png", S::contents, 1, 12, true, noPopup},
};

constexpr int dotsInRuns()
{
    int n = 0;
    for (const auto& run : runs)
        n += run.count;
    return n;
}
// This checks the total only. Swapped runs still compile, although showsDot tests dots by fixed
// index.
static_assert(dotsInRuns() == editorDotCount, "the runs make the editor's 170 dots");
} // namespace

// Walks the runs, adding up their counts until the index falls inside one. Index 45 is past the 40
// channels, so it is AUX position 5; index 80 is the fifth SRC dot, with string index 4 and the
// pop-up group firstSourceGroup + 4.
DotEntry editorDot(int index)
{
    int first = 0;
    for (const auto& run : runs)
    {
        if (index >= first && index < first + run.count)
        {
            const int k = index - first;
            const bool group = run.position < 0;
            DotEntry dot{run.caption,   run.image,     run.string, 0, group ? -1 : run.position + k,
                         run.alternate, run.popupGroup};
            // A group run of one dot, such as CC or SEND, keeps string index 0 and its pop-up
            // group as listed.
            if (group && run.count > 1)
            {
                dot.stringIndex = k;
                dot.popupGroup = run.popupGroup + k;
            }
            // Only the area run has no caption, so k is the area's number here.
            if (dot.caption == nullptr)
                dot.caption = ce::getAreaShape(k).key;
            return dot;
        }
        first += run.count;
    }
    // An index outside the runs gets an entry with an empty caption and no pop-up rather than an
    // error.
    return {"", nullptr, S::channels, 0, 0, false, noPopup};
}

// The string index matters just for sources, outputs and areas, where one out of range gives null.
// The single strings ignore it.
ncl::CparStr* stringOf(ce::Cscopes& scopes, ScopeString string, int stringIndex)
{
    switch (string)
    {
        case S::channels:
            return scopes.channels;
        case S::aux:
            return scopes.aux;
        case S::buses:
            return scopes.buses;
        case S::mains:
            return scopes.mains;
        case S::matrices:
            return scopes.matrices;
        case S::dcas:
            return scopes.dcas;
        case S::muteGroups:
            return scopes.muteGroups;
        case S::fx:
            return scopes.fx;
        case S::source:
            return stringIndex >= 0 && stringIndex < (int) std::size(scopes.sources) ? scopes.sources[stringIndex]
                                                                                     : nullptr;
        case S::output:
            return stringIndex >= 0 && stringIndex < (int) std::size(scopes.outputs) ? scopes.outputs[stringIndex]
                                                                                     : nullptr;
        case S::area:
            return stringIndex >= 0 && stringIndex < (int) std::size(scopes.areas) ? scopes.areas[stringIndex]
                                                                                   : nullptr;
        case S::custom:
            return scopes.custom;
        case S::setup:
            return scopes.setup;
        case S::contents:
            return scopes.contents;
        case S::mainSends:
            return scopes.mainSends;
        case S::busSends:
            return scopes.busSends;
    }
    return nullptr;
}

// The two special dots are tested first because each has its own mode rule; left to the later
// tests they would follow the general ones.
bool showsDot(int index, int mode)
{
    if (index == safesDot)
        return mode == consoleInit;
    if (index == editAreaDot)
        return mode != consoleInit;
    if (index >= firstContentsDot)
        return showsContents(mode);
    return index >= 0 && index < editorDotCount;
}
} // namespace scopes
