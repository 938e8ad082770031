// The library window's show lists without a display: what one row shows of a scene, the selection, the editing of
// the editor's own show, the tables between scene kinds, file kinds and tabs, and the one way into show navigation.
#pragma once

#include "ce/Clibrary.h"
#include "library/ChannelPreset.h"
#include "library/FileTypes.h"

#include <cstdint>
#include <string>

/*
    Who calls whom: the library window and its two show lists (message thread) call these functions on the library
    node of the editor-local control engine or of the console mirror. The row functions only read, each from one
    whole listing, so a listing the console sends meanwhile never shows in a row half written; the editing
    functions change the entries, rebuild the scene list and move the scene cursor, and leave the redraw, the
    unsaved-changes mark and the mode to the window. The keyboard's show commands and the window's navigation keys
    both go through ShowNavigator.
*/

namespace showlist
{
constexpr int rowHeight = 40;
/** The row's width left for the labels right of the name and path. */
constexpr int rightLabelsWidth = 140;

constexpr uint32_t activeColour = 0xff1eacff;
constexpr uint32_t textColour = 0xffcbcbcb;
constexpr uint32_t dimTextColour = 0xff8e8e8e;
constexpr uint32_t failedColour = 0xfff25056;
constexpr uint32_t numberBoxColour = 0xff2b2b2b;
constexpr uint32_t black = 0xff000000;

/** "%d" of (index mod 128) + 1 up to 128 entries, else "%d.%d" of the bank and the number within it. */
std::string indexText(int index, int count);

/** The entry before index has its link set. */
bool isLinkedFromPrevious(const ce::Clibrary::Listing& listing, int index);

/** The entry, or an earlier one of the linked chain that leads to it, is skipped. */
bool isSkipped(const ce::Clibrary::Listing& listing, int index);

/** "#number" (1..16384) or "#bank.number" (both 1..128): the reading of a recall, which stops before it overflows. */
bool isTagReference(const char* tag, size_t size);

/** The target number of a row: an effects unit or a strip within its kind, never written back. */
struct TargetBox
{
    bool shown = false;
    int number = 0;
    uint32_t boxColour = numberBoxColour;
    uint32_t textColour = dimTextColour;
};

/** FX: the unit (1 when outside 1..16); channel kinds: the strip within its kind (strip 1 when outside 1..76), on
    red when the strip's kind is not the preset's; the other types show none. */
TargetBox targetBoxOf(int type, int target);

/** Where a row places one of its labels. */
struct LabelBox
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const LabelBox& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

/** Everything one row shows of entry index, for a row of the given width; hasEntry false beyond the list. */
struct RowContent
{
    bool hasEntry = false;
    bool selected = false;
    bool link = false;
    bool linkedFromPrevious = false;
    bool skipped = false;
    bool failed = false;
    bool hasMidiText = false;
    int type = 0;

    std::string index;
    uint32_t indexColour = dimTextColour;

    std::string name;
    uint32_t nameColour = textColour;
    LabelBox nameBounds;

    std::string path;
    bool pathVisible = false;
    LabelBox pathBounds;

    std::string tag;
    bool tagVisible = false;
    uint32_t tagColour = dimTextColour;
    LabelBox tagBounds;

    std::string typeLabel;
    uint32_t typeColour = 0;
    std::string info;
    TargetBox target;
};

/** A row of one whole listing, whose paths are resolved in showFolder. */
RowContent rowContentOf(const ce::Clibrary::Listing& listing, const char* showFolder, int index, int rowWidth,
                        bool mirror);
/** A row of the library's newest listing. */
RowContent rowContentOf(ce::Clibrary& library, int index, int rowWidth, bool mirror);

/** 0 when no entry is selected, the count when several are, minus the 1-based position when exactly one is. */
int selectionState(ce::Clibrary& library);

/** The single selected entry's index, or -1. */
int selectedIndex(ce::Clibrary& library);

/** Marks entry index selected and every other one not. */
void selectOnly(ce::Clibrary& library, int index);

/** The scene cursor's entry, 0-based. */
int cursorOf(ce::Clibrary& library);
void setCursor(ce::Clibrary& library, int index);

/**
    The entry's full path: the file path as it is when absolute, else resolved in the open show's folder (refused,
    so empty, when it would lead out of it). Empty beyond the list.
*/
std::string entryPath(ce::Clibrary& library, int index);

/** Flips the entry's skip (link) mark and rebuilds the scene list; the new mark, false beyond the list. */
bool toggleSkip(ce::Clibrary& library, int index);
bool toggleLink(ce::Clibrary& library, int index);

/** Exchanges the entry with the one before (after) it, the cursor following; false at the list's end. */
bool moveUp(ce::Clibrary& library, int index);
bool moveDown(ce::Clibrary& library, int index);

/** Removes the entry; the cursor stays within the shorter list and its listeners hear of it either way. */
bool removeEntry(ce::Clibrary& library, int index);

/** The entry's name becomes name, at most 63 characters. */
bool renameEntry(ce::Clibrary& library, int index, const char* name);

/** What a new scene takes from the library pages besides its file. */
struct AddSources
{
    /** The FX page's unit selector, step 0..15; read from the preset unless the FX tab is shown. */
    ncl::Cpar* fxSlot = nullptr;
    bool fxTabShown = false;
    /** The CHAN page's parameters; read from the preset unless the CHAN tab is shown. */
    ChannelPresetInfo channel;
    bool channelTabShown = false;
};

/** The file to add: the browser's display name, full path and file kind (FileTypeCode). */
struct AddedFile
{
    const char* displayName = "";
    std::string path;
    uint32_t fileKind = 0;
};

/** A browser file kind a scene can name: the snapshot kinds and everything after them. */
bool canBeScene(uint32_t fileKind);

/**
    Inserts the file as a scene after the cursor (first in an empty list), filled by its kind, rebuilds the scene
    list and puts the cursor on it. -1 (and nothing changed) when the kind names no scene, no show is open, the list
    is full or the path does not fit an entry; else the new entry's index.
*/
int addScene(ce::Clibrary& library, const AddedFile& file, const AddSources& sources);

/** The tab that shows a scene of the type (0 for none). */
LibraryTab tabOfSceneType(int type);
/** The tab that shows a browser file of the kind (0 for none). */
LibraryTab tabOfFileKind(uint32_t fileKind);
/** The browser's type filter while tab is shown; the SHOW tab filters shows only while none is open. */
uint32_t fileKindOfTab(int tab, bool showOpen);

/** The two show navigations; the window's keys and the keyboard's commands go through one, tests through a fake. */
class ShowNavigator
{
public:
    virtual ~ShowNavigator() = default;
    /** The console's show (MIXER mode). */
    virtual void console(int action);
    /** The show open in the editor (EDIT and SHOW mode). */
    virtual void local(int action);
    /** By mode: MIXER the console's show, the others the editor's. */
    void navigate(int mode, int action);
};
} // namespace showlist
