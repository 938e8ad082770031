// What the source selector decides without a display: what each of its seven modes builds and posts, the page
// numbering and the source a page shows, where the grid's tiles go and how tall it grows, and the colour of a tag.
#pragma once

#include <cstdint>

namespace selector
{
/** The owners of the selector, by mode. */
enum Mode : int
{
    inputSourceOverlay = 0,
    inputRouting = 1,
    externalEffects = 2,
    sourceEditorOverlay = 3,
    sourceEditor = 4,
    outputRouting = 5,
    muteGroup = 6
};
constexpr int modeCount = 7;

/** How a mode shows the source mode switch. */
enum class SwitchUse : int
{
    /** Never added (the source editor's overlay). */
    never,
    /** Added but always hidden. */
    hidden,
    /** Shown over an input source (in the input routing mode only while the routing edit switch is on). */
    shown
};

/** What differs between the modes: one row per mode. */
struct ModeRule
{
    /** Pages of the group page parameter ("dev" 1..pageCount). */
    int pageCount;
    /** The group target's step index of page 0: 1 where step 0 means "OFF", 0 in the source editor. */
    int offset;
    /** The group chooser's type. */
    int chooserType;
    SwitchUse modeSwitch;
    bool tagBox;
    bool sourceSolo;
    bool none;
    bool rename;
    bool copyButtons;
    bool unassign;
    /** CLOSE is made in every mode; these modes add it. */
    bool close;
    bool sourceMeter;
    /** A pick (and NONE) posts code 6 value 1 to the parent. */
    bool postsPick;
    /** A page change posts code 6 value 3. */
    bool postsPageChange;
    /** NONE shows only while the routing edit switch is on. */
    bool noneNeedsEditSwitch;
    /** Assigns sources to a mute group instead of writing targets. */
    bool muteGroupTarget;
};

inline constexpr ModeRule modeRules[modeCount] = {
    // pages offset chooser switch            tags   solo   none   rename copy   unasgn close  meter  pick   page noneEd
    // mute
    {16, 1, 0, SwitchUse::shown, false, false, true, false, false, false, true, false, false, false, false, false},
    {16, 1, 1, SwitchUse::shown, false, false, true, false, true, false, false, false, true, false, true, false},
    {11, 1, 2, SwitchUse::shown, false, false, true, false, false, false, true, false, false, false, false, false},
    {11, 1, 3, SwitchUse::never, false, false, true, false, false, false, true, false, false, false, false, false},
    {18, 0, 4, SwitchUse::hidden, true, true, false, true, false, false, false, false, true, true, false, false},
    {18, 1, 5, SwitchUse::hidden, false, false, true, false, false, false, false, true, true, false, true, false},
    {18, 1, 6, SwitchUse::hidden, false, false, false, false, false, true, true, false, false, false, false, true},
};
static_assert(sizeof(modeRules) / sizeof(modeRules[0]) == modeCount);

/** The rule of mode 0..6; any other mode is taken as the input source overlay's. */
constexpr const ModeRule& ruleOf(int mode)
{
    return modeRules[mode >= 0 && mode < modeCount ? mode : 0];
}

/** Pages of the shared mute-group page parameter: every group, so it keeps whatever page was shown last. */
constexpr int sharedPageCount = 18;
constexpr int maxTiles = 64;
constexpr int tileColumns = 8;
constexpr int tileStepX = 84;
constexpr int tileStepY = 76;
constexpr int tileMargin = 8;
constexpr int gridWidth = 680;
/** The selector's height in every mode but the mute group's with a large group; its widths. */
constexpr int selectorHeight = 444;
constexpr int widthWithTarget = 684;
constexpr int widthWithoutTarget = 700;

/** Pages with their own look: the AES50 ports (device chain under the grid), TELLIX, USB AUDIO, MODULE, USER SIGNAL. */
constexpr int firstAes50Page = 2;
constexpr int lastAes50Page = 4;
constexpr int tellixPage = 5;
constexpr int usbPage = 6;
constexpr int modulePage = 8;
constexpr int userSignalPage = 11;
/** On the USER SIGNAL page tiles from this one on sit lower, under the "USER PATCHES" band. */
constexpr int firstUserPatchTile = 24;
constexpr int userPatchShift = 32;
/** The band's top edge and height in the grid. */
constexpr int userPatchBandY = 236;
constexpr int userPatchBandHeight = 24;

/** Sources in group 1..18 and the list entry of its first; 0 outside. */
int groupCount(int group);
int groupFirst(int group);
/** The sources of page 0..17 (group page + 1); 0 outside. */
int pageCount(int page);
/** Rows of tiles on a page. */
constexpr int rowsOf(int count)
{
    return (count + tileColumns - 1) / tileColumns;
}

/** Where tile 0..63 sits in the grid on a page. */
struct TileSpot
{
    int x;
    int y;
};
constexpr TileSpot tileSpot(int tile, int page)
{
    const int shift = page == userSignalPage && tile >= firstUserPatchTile ? userPatchShift : 0;
    return {(tile % tileColumns) * tileStepX + tileMargin, (tile / tileColumns) * tileStepY + tileMargin + shift};
}

/** The grid's height on a page: room for the "USER PATCHES" band, for the AES50 device chain, or the rows alone. */
int gridHeight(int page);
/** A mute-group selector's height: 444, or the rows plus the header for groups of 41 sources and more. */
int muteGroupSelectorHeight(int page);

/** The page a group target's step index names in a mode, or -1 when it names none ("OFF" with offset 1). */
int pageOfTarget(const ModeRule& rule, int groupStep);

/**
    The list entry shown: defined when the group target names page (step offset + page) and the index target's step
    lies within that page's group; -1 otherwise. An unset target is a step of -1.
*/
int shownEntry(const ModeRule& rule, int page, int groupStep, int indexStep);

/**
    The source the output routing mode's meter follows: the group target's step is the group number (offset 1) and
    the index must lie within that group, or the first entry plus the index would name another group's source or
    none; -1 then.
*/
int meterEntry(int groupStep, int indexStep);

/** The tiles framed for a shown source at tile i: i alone, or the pair i belongs to in modes 0 to 2 when stereo. */
struct FramedTiles
{
    int first;
    int last;
};
constexpr FramedTiles framedTiles(int mode, int tile, bool stereo)
{
    if (stereo && mode >= inputSourceOverlay && mode <= externalEffects)
        return {tile & ~1, tile | 1};
    return {tile, tile};
}

/** The mute-group unassign visits every list entry, the last MONITOR source included. */
constexpr int unassignFirstEntry = 0;
constexpr int unassignLastEntry = 540;

// ---- tag colours ------------------------------------------------------------------------------------------------

inline constexpr uint32_t plainTagColour = 0xffbd631a;
inline constexpr uint32_t dcaTagColour = 0xff4a90e2;
inline constexpr uint32_t muteGroupTagColour = 0xfff25056;
/** A tag that is both a DCA's and a mute group's: cannot happen with the group texts, kept as the rule says. */
inline constexpr uint32_t dcaAndMuteGroupTagColour = 0xff9e00ff;
inline constexpr uint32_t talkbackTagColour = 0xfffac536;

constexpr int dcaCount = 16;
constexpr int muteGroupCount = 8;
constexpr int talkbackTagCount = 4;
/** The tags that feed talkback and are coloured as such. */
inline constexpr const char* talkbackTags[talkbackTagCount] = {"TALKA.ON", "TALKB.ON", "TALK.ON", "TALK.S"};

/** The hashes a tag is compared with: the groups' own tags and the talkback tags. */
struct KnownTags
{
    uint32_t dca[dcaCount] = {};
    uint32_t muteGroup[muteGroupCount] = {};
    uint32_t talkback[talkbackTagCount] = {};
};

/** A tag's colour and the DCA and mute group it names (-1: none); noDca looks up neither DCAs nor talkback. */
struct TagLook
{
    uint32_t colour = plainTagColour;
    int dca = -1;
    int muteGroup = -1;
};
TagLook tagLookOf(uint32_t tagHash, bool noDca, const KnownTags& known);
} // namespace selector
