// The console's active USB playlist on the USB player and recorder page: a fixed pool of rows refilled as it scrolls.
#pragma once

#include "ae/Caudioplayer.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"
#include "gui_modules/ZarnScrollBar.h"
#include "ncl/Cpar.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

class PlayList;

/**
    One row: the song's name, a "WAV" badge, the skip and stop icons, a blue mark on the active song and an amber
    frame on the song cursor. A press moves the song cursor to the row's song, occupied or not (the cursor clamps).
*/
class PlayListEntry : public juce::Component
{
public:
    static constexpr int height = 46;
    static constexpr juce::uint32 activeColour = 0xff4a90e2;
    static constexpr juce::uint32 cursorColour = 0xfff0cb5c;

    PlayListEntry(int width, ncl::Cpar& cursor);

    /** Shows song index of list with the highlight (0 none) and the cursor mark, or nothing past the list's end. */
    void setSong(const ae::Caudioplayer::SongList* list, int index, juce::uint32 highlight, bool cursorMark);

    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    int getSongIndex() const { return songIndex; }
    bool isOccupied() const { return occupied; }
    bool hasCursorMark() const { return cursorFlag; }
    juce::uint32 getHighlight() const { return highlight; }
    bool hasSkipIcon() const { return skipFlag; }
    bool hasStopIcon() const { return stopFlag; }
    const gui_modules::TextLabel& getNameLabel() const { return nameLabel; }
    const gui_modules::TextLabel& getTypeLabel() const { return typeLabel; }

private:
    ncl::Cpar& cursor;
    gui_modules::TextLabel nameLabel;
    gui_modules::TextLabel typeLabel;
    int songIndex = 0;
    juce::uint32 highlight = 0;
    bool cursorFlag = false;
    bool occupied = false;
    bool skipFlag = false;
    bool stopFlag = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PlayListEntry)
};

/**
    The songs of the player node's list, shown from the scroll position on, with a scroll bar. When the console
    announces a new list ("$songs") the list asks the console to describe it; when the player says it stored one
    ("updated") the list takes that list whole and refills. The active song ("$actidx") is marked blue and pulls the
    song cursor along; the cursor row scrolls into view. The cursor marks are the list's own: the player node's
    records do not carry them. Message thread only; built once with its page.
*/
class PlayList : public juce::Component
{
public:
    PlayList(int width, int height, ae::Caudioplayer& player);
    ~PlayList() override;

    /** Back to the top when the list is shorter than the scroll position, then refills the rows. */
    void refresh();

    void paint(juce::Graphics& g) override;

    int getRowCount() const { return (int) rows.size(); }
    PlayListEntry& getRow(int i) { return *rows[(size_t) i]; }
    ncl::Cpar& getScrollPosition() { return scrollPosition; }
    ZarnScrollBar& getScrollBar() { return *scrollBar; }
    /** The list the rows show: the one the player had stored at the last "updated". */
    const ae::Caudioplayer::SongList& getShownList() const { return *shown; }

private:
    void fillRows();
    void followScroll();
    void followActive();
    void followCursor();
    void requestSongs();
    void takeNewList();
    int shownCount() const { return (int) shown->count; }

    ae::Caudioplayer& player;
    ncl::CparInt scrollPosition{nullptr};
    std::unique_ptr<ZarnScrollBar> scrollBar;
    std::shared_ptr<const ae::Caudioplayer::SongList> shown;
    std::vector<std::unique_ptr<PlayListEntry>> rows;
    /** The cursor mark of each song, set for the cursor's song when the cursor moves. */
    std::array<bool, ae::Caudioplayer::songCapacity> cursorMarks{};
    // Last, so that it goes first: its callbacks reach the rows above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PlayList)
};
