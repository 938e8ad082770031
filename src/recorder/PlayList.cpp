// The USB playlist: rows, scroll bar, the active song and the song cursor, and the request for a new list.
#include "recorder/PlayList.h"

#include "gui_modules/Placement.h"
#include "link/Link.h"
#include "ncl/Console.h"
#include "resources/ImageCatalogue.h"
#include "shell/UsbRecorderRules.h"

namespace
{
using gui_modules::Placement;

enum EntryChild : int
{
    nameChild,
    typeChild
};

// The sizes repeat those the constructor gives the labels: width - 52 by 32 for the name and 48 by
// 18 for the badge. Change both places together.
constexpr Placement entryPlacements[] = {
    {nameChild, 12, 7, -52, 32, 1, 0, 0, Placement::stretchWidth},
    {typeChild, 58, 5, 48, 18, 1, 0, 0, Placement::fromRight},
};

enum ListChild : int
{
    rowChild,
    scrollBarChild
};

// A row is 46 high, so a pitch of 48 leaves a gap of 2 between rows.
constexpr int rowPitch = 48;
constexpr int scrollBarWidth = 32;
/** The most rows a list holds; a shorter list places only the rows it has. */
constexpr int mostRows = 16;

// The -46 goes with the width - 46 that the PlayList constructor passes to each row.
constexpr Placement listPlacements[] = {
    {rowChild, 4, 4, -46, 46, mostRows, 0, rowPitch, Placement::stretchWidth},
    {scrollBarChild, 38, 0, scrollBarWidth, 0, 1, 0, 0, Placement::fromRight | Placement::stretchHeight},
};

enum Tag : int
{
    scrollTag = 1,
    activeTag = 2,
    cursorTag = 3,
    songsTag = 4,
    updatedTag = 5
};

constexpr juce::uint32 nameColour = 0xffcbcbcb;
constexpr juce::uint32 badgeColour = 0xff98bb71;
constexpr juce::uint32 skipColour = 0xffe7d600;
constexpr juce::uint32 stopColour = 0xfffac536;
constexpr juce::uint32 listBackground = 0xff2b2b2b;
constexpr float markAlpha = 0.25f;
constexpr float corner = 3.0f;
constexpr float frameLine = 2.0f;
/** Every song shows this badge: the console plays WAV files only. */
constexpr const char* typeBadge = "WAV";
} // namespace

// Both labels start hidden; setSong shows them once the row has a song. The cursor node is held by
// reference and must outlive the row.
PlayListEntry::PlayListEntry(int width, ncl::Cpar& cursorIn)
    : cursor(cursorIn),
      nameLabel(width - 52, 32, 24.0f, juce::Colour(nameColour), {}, juce::Justification::centredLeft, 0),
      typeLabel(48, 18, 16.0f, juce::Colours::black, {}, juce::Justification::centred, 0)
{
    setSize(width, height);
    gui_modules::place(entryPlacements, width, height,
                       [this](int child, int) -> juce::Component*
                       { return child == nameChild ? &nameLabel : &typeLabel; });
    addChildComponent(nameLabel);
    addChildComponent(typeLabel);
}

// Copies what the row needs out of the list, so the row keeps no pointer into it and a later list
// can replace it freely. A null list, a negative index or one at or past the count or songCapacity
// leaves the row unoccupied, with its flags and highlight cleared.
void PlayListEntry::setSong(const ae::Caudioplayer::SongList* list, int index, juce::uint32 highlightIn,
                            bool cursorMark)
{
    // Stored even for an empty row, because mouseDown sends it whatever the row shows.
    songIndex = index;
    occupied =
        list != nullptr && index >= 0 && index < (int) list->count && index < (int) ae::Caudioplayer::songCapacity;
    if (occupied)
    {
        const auto& song = list->songs[index];
        cursorFlag = cursorMark;
        skipFlag = song.sFlag == 1;
        stopFlag = song.hFlag == 1;
        highlight = highlightIn;
        nameLabel.setText(juce::String::fromUTF8(song.name), juce::dontSendNotification);
        typeLabel.setText(typeBadge, juce::dontSendNotification);
    }
    else
    {
        cursorFlag = skipFlag = stopFlag = false;
        highlight = 0;
    }
    nameLabel.setVisible(occupied);
    typeLabel.setVisible(occupied);
    repaint();
}

// The row does not mark itself. It writes the cursor node, and the list's followCursor then sets
// the marks and refills the rows.
void PlayListEntry::mouseDown(const juce::MouseEvent&)
{
    cursor.setIndex(songIndex, ncl::noForce, ncl::editorSource);
}

// Paints from back to front: black ground, badge, active mark, cursor frame, icons. The labels are
// children and come after all of it, so the badge's black text lands on its green box.
void PlayListEntry::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const juce::Rectangle<int> inner{2, 2, w - 4, h - 4};
    g.setColour(juce::Colours::black);
    g.fillRect(inner);
    if (!occupied)
        return;

    g.setColour(juce::Colour(badgeColour));
    g.fillRoundedRectangle(typeLabel.getBounds().toFloat(), corner);
    // Moving in by half the line width keeps the whole 2 pixel line inside the row; on the bare
    // bounds its outer half would be cut off.
    const auto outline = getLocalBounds().toFloat().reduced(frameLine / 2.0f);
    if (highlight != 0)
    {
        // The tint first, so that the mark keeps its own colour rather than a blend.
        g.setColour(juce::Colour(activeColour).withAlpha(markAlpha));
        g.fillRect(inner);
        g.setColour(juce::Colour(highlight));
        g.fillRect(2, 2, 4, h - 4);
        g.setColour(juce::Colour(activeColour));
        g.drawRoundedRectangle(outline, corner, frameLine);
    }
    if (cursorFlag)
    {
        // An active row already has its blue tint, so the cursor adds only its frame there, which
        // covers the blue one but leaves the strip at the left.
        if (highlight == 0)
        {
            g.setColour(juce::Colour(cursorColour).withAlpha(markAlpha));
            g.fillRect(inner);
        }
        g.setColour(juce::Colour(cursorColour));
        g.drawRoundedRectangle(outline, corner, frameLine);
    }
    if (skipFlag)
    {
        g.setColour(juce::Colour(skipColour));
        // The last argument fills the picture's alpha channel with the colour just set. The two
        // icons sit 24 pixels apart, so a song with both flags shows both.
        g.drawImageAt(resources::getImage("skipSX9Y9_png"), w - 60, 23, true);
    }
    if (stopFlag)
    {
        g.setColour(juce::Colour(stopColour));
        g.drawImageAt(resources::getImage("stopSX9Y9_png"), w - 36, 23, true);
    }
}

// Takes the player's stored list at once, then builds rows, scroll position and scroll bar before
// binding, because the callbacks use all three. The number of rows follows from the height and
// stays fixed; scrolling only changes which songs they show.
PlayList::PlayList(int width, int height, ae::Caudioplayer& playerIn) : player(playerIn), shown(playerIn.songList())
{
    const int rowCount = usbrec::playListRows(height);
    for (int i = 0; i < rowCount; ++i)
    {
        rows.push_back(std::make_unique<PlayListEntry>(width - 46, player.browseIndex));
        addAndMakeVisible(*rows.back());
    }
    scrollPosition.defineInt("", nullptr, 0, 0, (int) player.getSongCapacity());
    scrollBar = std::make_unique<ZarnScrollBar>(scrollBarWidth, height, &scrollPosition, (int) player.getSongCapacity(),
                                                1, rowCount);
    addAndMakeVisible(*scrollBar);
    gui_modules::place(listPlacements, width, height,
                       [this](int child, int n) -> juce::Component*
                       {
                           if (child == scrollBarChild)
                               return scrollBar.get();
                           // The table asks for up to mostRows rows; null answers for those this
                           // list did not build.
                           return n < (int) rows.size() ? rows[(size_t) n].get() : nullptr;
                       });

    bindings.bindQuietly(scrollTag, &scrollPosition, [this] { followScroll(); });
    bindings.bindQuietly(activeTag, &player.actidx, [this] { followActive(); });
    bindings.bindQuietly(cursorTag, &player.browseIndex, [this] { followCursor(); });
    bindings.bindQuietly(songsTag, &player.songs, [this] { requestSongs(); });
    bindings.bindQuietly(updatedTag, &player.updated, [this] { takeNewList(); });
    // A list stored before the page was built left "updated" on: take it now, or the next store would write the
    // same on-state again and never be announced.
    if (player.updated.isOn())
        takeNewList();
    else
        refresh();
    // The children were placed from the width and height parameters, so nothing above depends on
    // the component's own size.
    setSize(width, height);
}

PlayList::~PlayList()
{
    // The callbacks capture this, so they are cut off before the rows and the scroll bar go.
    bindings.unbindAll();
}

void PlayList::refresh()
{
    if (shownCount() < scrollPosition.getIndex())
        scrollPosition.setIndex(0, ncl::noForce, ncl::editorSource);
    // Needed even when the scroll position stays put, since a new list changes the rows' songs
    // without moving it.
    fillRows();
}

void PlayList::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(listBackground));
}

// Row i shows song p + i: at position 5 the first three rows show songs 5, 6 and 7. Rows past the
// list's end are still passed on, and setSong blanks them.
void PlayList::fillRows()
{
    const int p = scrollPosition.getIndex();
    const int active = player.actidx.getIndex();
    for (int i = 0; i < (int) rows.size(); ++i)
    {
        const int song = p + i;
        const bool marked = song >= 0 && song < (int) cursorMarks.size() && cursorMarks[(size_t) song];
        rows[(size_t) i]->setSong(shown.get(), song,
                                  usbrec::isActiveSong(song, active) ? PlayListEntry::activeColour : 0u, marked);
    }
    // The second value is the number of songs below the last row: 30 songs, 10 rows and position 5
    // give 15. It turns negative when the rows outnumber the songs left, as with 4 songs and 10
    // rows at position 0, which give -6.
    scrollBar->setContent(shownCount(), shownCount() - ((int) rows.size() + p));
}

void PlayList::followScroll()
{
    const int highest = scrollBar->getMaxPosition();
    // The node's own range reaches up to the song capacity, so a position past the last useful one
    // is pulled back here. Writing the highest position cannot start a loop, as it no longer
    // exceeds the limit.
    if (scrollPosition.getIndex() > highest)
        scrollPosition.setIndex(highest, ncl::noForce, ncl::editorSource);
    fillRows();
}

// When the cursor has to move, the write to browseIndex leads to followCursor, which refills the
// rows. When it is already there, no change would be announced, so the rows are refilled here to
// move the blue mark.
void PlayList::followActive()
{
    const int cursor = usbrec::cursorForActive(player.actidx.getIndex());
    if (player.browseIndex.getIndex() != cursor)
        player.browseIndex.setIndex(cursor, ncl::noForce, ncl::editorSource);
    else
        fillRows();
}

void PlayList::followCursor()
{
    const int cursor = player.browseIndex.getIndex();
    const int p = scrollPosition.getIndex();
    const int wanted = usbrec::scrollToShowCursor(cursor, p, (int) rows.size());
    if (wanted != p)
        scrollPosition.setIndex(wanted, ncl::noForce, ncl::editorSource);
    // Rewrites the mark of every listed song, so the old one goes as the new one is set; a cursor
    // beyond the list leaves none marked.
    for (int j = 0; j < shownCount(); ++j)
        cursorMarks[(size_t) j] = j == cursor;
    // Comes last because a refill set off by the scroll write above would still have used the old
    // marks.
    fillRows();
}

// Only asks; the rows keep the present list until "updated" leads to takeNewList.
void PlayList::requestSongs()
{
    linkDescribeNode(&player.songs);
    if (consoleStream != nullptr)
        consoleStream->printf("requestNode: AE->player->songs \n");
}

void PlayList::takeNewList()
{
    // The write below changes "updated" too, so this callback can come round again with the node
    // off; that pass has nothing to take.
    if (!player.updated.isOn())
        return;
    // Switched off so that the next store is a real change from off to on and gets announced.
    player.updated.setIndex(0, ncl::noForce, ncl::editorSource);
    shown = player.songList();
    // The bar learns the new count before refresh may move the scroll position, because
    // followScroll takes its limit from the bar.
    scrollBar->setItemCount(shownCount());
    refresh();
}
