// What the scope dots, the sub-selection pop-up and the scope editor decide without a display: a dot's state from
// its scope and compare strings, the pop-up's size, place, items and captions, and the editor's table of dots.
#pragma once

#include <cstdint>
#include <string>

namespace ncl
{
class Cpar;
class CparStr;
} // namespace ncl
namespace ce
{
class Cscopes;
}

namespace scopes
{
// ---- dot states ---------------------------------------------------------------------------------------------------

/** What a dot shows. A group dot stands for a whole string, a single dot for one of its characters. */
enum DotState : int
{
    /** Out, or no scope string bound. */
    out = 0,
    /** Group dot partly in, none of it in the compare string. */
    partlyIn = 1,
    /** In, and not in the compare string. */
    in = 2,
    /** Group dot in and only partly covered by the compare string. */
    partlyCovered = 3,
    /** In and covered: everything in scope is also in the compare string (a safe item: red). */
    covered = 4,
    /** Group dot partly in, its scope string being its own compare string (a partly safe group). */
    partlySafe = 5,
    dotStateCount = 6
};

/** The fills by state, and the amber set of the strip-contents dots. */
inline constexpr uint32_t dotFill[dotStateCount] = {0xff2b2b2b, 0xfe6c8fb8, 0xff4a90e2,
                                                    0xfea477a0, 0xffff5f5f, 0xfec67676};
inline constexpr uint32_t alternateDotFill[dotStateCount] = {0xff2b2b2b, 0xfebfac75, 0xfff0cb5c,
                                                             0xfea477a0, 0xffff5f5f, 0xfec67676};

/** The fill of a state (0 outside the states). */
constexpr uint32_t dotFillOf(int state, bool alternate)
{
    if (state < 0 || state >= dotStateCount)
        state = out;
    return alternate ? alternateDotFill[state] : dotFill[state];
}

/**
    A scope string as one read of it: its text (copied under the string lock, because the link's thread writes the
    console's safes) and its defined number of characters. A position at or past the text counts as out.
*/
struct FlagText
{
    std::string text;
    int maxLen = 0;

    bool isSet(int position) const
    {
        return position >= 0 && position < (int) text.size() && text[(size_t) position] == '+';
    }
    /** True when maxLen is 0 or every position up to maxLen holds '+'. */
    bool allSet() const;
    bool noneSet() const { return text.find('+') == std::string::npos; }
};

/** The text and length of a string parameter; empty for none or another kind. */
FlagText readFlags(const ncl::Cpar* par);

/**
    The state of a dot at position (negative: a group dot over the whole string). compare is null when the dot has
    none; sameParameter says that scope and compare are one parameter (the console's safes edited themselves).
*/
int dotState(const FlagText* scope, const FlagText* compare, int position, bool sameParameter);

// ---- sub-selection pop-up ------------------------------------------------------------------------------------------

/** The pop-up's groups: which string it edits and how it names its items. */
enum PopupGroup : int
{
    noPopup = 0,
    customGroup = 1,
    mainSendGroup = 2,
    busSendGroup = 3,
    stripGroup = 4,
    /** Fader area a is group firstAreaGroup + a (8 .. 15). */
    firstAreaGroup = 8,
    editAreaGroup = 15,
    /** Source group g (0..12) is group firstSourceGroup + g. */
    firstSourceGroup = 100,
    /** Output group g (0..10) is group firstOutputGroup + g. */
    firstOutputGroup = 200
};

/** Dots a pop-up holds: enough for the 68 strips. */
inline constexpr int popupDotCount = 68;
/** The pop-up's frame stays left of and above these edges of its holder. */
inline constexpr int popupRightEdge = 1244;
inline constexpr int popupBottomEdge = 632;

constexpr bool isAreaGroup(int group)
{
    return group >= firstAreaGroup && group <= editAreaGroup;
}

/** The pop-up's frame for n items: x, y its NONE button's corner less (8, 4); w wide; h the dot panel's height. */
struct PopupFrame
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/** Width and dot-panel height for group with n items; the origin asked for at (x, y), moved to stay in the holder. */
PopupFrame popupFrame(int x, int y, int group, int n);

/** A point in the pop-up's holder. */
struct Cell
{
    int x = 0;
    int y = 0;
};

/** Where item i (0..67) of group goes in a pop-up framed so. */
Cell popupItemAt(const PopupFrame& frame, int group, int i);

/** NONE, ALL and CLOSE of a pop-up framed so. */
Cell popupNoneAt(const PopupFrame& frame);
Cell popupAllAt(const PopupFrame& frame);
Cell popupCloseAt(const PopupFrame& frame);

/** True when a press at (x, y) of the holder lies outside the frame's button strip and dot panel. */
bool isOutsidePopup(const PopupFrame& frame, int x, int y);

/** What names a pop-up's items besides the group, as the holder found them when it opened the pop-up. */
struct PopupFacts
{
    /** The scope string's key ("ch", "LCL", ...). */
    std::string key;
    /** Group 1: the nine compact custom-control layers' names; area groups: the area's layer names. */
    const std::string* names = nullptr;
    int nameCount = 0;
    /** Source and output groups: how many items the console model has (-1: all). */
    int available = -1;
    /** Groups 2, 3 and 4: a ' ' at an item's send (strips: bus and main items from 48 on) marks it "N/A". */
    const char* availability = nullptr;
};

/** The captions of one item. */
struct ItemCaption
{
    std::string caption;
    std::string number;
    bool alternate = false;
};

/** The caption, number text and colours of item i of group. */
ItemCaption popupItemCaption(int group, int i, const PopupFacts& facts);

/** Whether item i of a group with n items is bound (every visible one, and a group's fixed items beyond). */
bool popupBindsItem(int group, int i, int n);

/** The pop-up's title: the area groups' area names, else the string's label, else its key, else "?". */
std::string popupTitle(int group, const char* label, const char* key);

/** The available count of source group g (0..12) and output group g (0..10) for the console model now. */
int availableSources(int g);
int availableOutputs(int g);

// ---- the scope editor ----------------------------------------------------------------------------------------------

/** The editor's uses. */
enum EditMode : int
{
    /** A library scope: update, save, add, remove, view. */
    libraryScope = 0,
    /** The console's safes, compared with themselves. */
    consoleSafes = 1,
    /** A load that honours the console's safes (unless NO GLOB). */
    safeLoad = 2,
    /** Console initialisation. */
    consoleInit = 3
};

/** The strings of a scope node a dot can stand for. */
enum class ScopeString : uint8_t
{
    channels,
    aux,
    buses,
    mains,
    matrices,
    dcas,
    muteGroups,
    fx,
    source,
    output,
    area,
    custom,
    setup,
    contents,
    mainSends,
    busSends
};

/** One of the editor's dots. */
struct DotEntry
{
    const char* caption;
    /** The icon's resource name; null for a dot with a number label. */
    const char* image;
    ScopeString string;
    /** Source, output or area group of the dot's string; 0 for the others. */
    int stringIndex;
    /** The character the dot stands for; -1 for a group dot. */
    int position;
    /** The amber fills (the strip-contents dots). */
    bool alternate;
    int popupGroup;
};

inline constexpr int editorDotCount = 170;
/** Dots the editor finds by index. */
inline constexpr int firstSourceDot = 76;
inline constexpr int firstOutputDot = 89;
inline constexpr int safesDot = 143;
inline constexpr int customDot = 144;
inline constexpr int firstAreaDot = 145;
inline constexpr int editAreaDot = 152;
inline constexpr int firstContentsDot = 153;
inline constexpr int mainSendDot = 164;
inline constexpr int busSendDot = 165;

/** Dot 0..169 of the editor. */
DotEntry editorDot(int index);

/** The string of scopes a dot entry stands for; null when it has none. */
ncl::CparStr* stringOf(ce::Cscopes& scopes, ScopeString string, int stringIndex);

/** Whether the editor shows dot index in mode. */
bool showsDot(int index, int mode);
/** Whether the CONTENTS section (dots 153 on, small NONE and ALL, its frame) shows in mode. */
constexpr bool showsContents(int mode)
{
    return mode != consoleSafes;
}
/** Whether the editor compares with the console's safes in mode, given the scope's ignore-safes flag. */
constexpr bool comparesWithSafes(int mode, bool ignoreSafes)
{
    return mode == consoleSafes || (mode == safeLoad && !ignoreSafes);
}
constexpr bool showsNoGlob(int mode)
{
    return mode == safeLoad;
}
/** The action button's distance from the editor's right edge. */
constexpr int actionButtonFromRight(int mode)
{
    return mode == safeLoad ? 252 : 212;
}
/** Where a group dot at x asks for its pop-up: a little left of itself. */
inline constexpr int popupOffsetX = -36;
} // namespace scopes
