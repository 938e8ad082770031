// A show list: its rows over the library's entries, its scroll position and its selection by the scene cursor.
#include "library/pages/ShowFileList.h"

#include "link/Link.h"
#include "ncl/Console.h"
#include "views/CallbackEvent.h"

namespace
{
// Lets a fixed set of row components scroll over the entries of a library. The position parameter
// holds the index of the first entry shown; the scroll bar, the wheel and the cursor move it, and
// updateRows() hands each row the entry at position plus its own number. A click comes in as a
// message, selects the entry and moves the scene cursor, whose listener cursorMoved() scrolls it
// into view and tells the parent. A mirror list also listens for changed scenes and for the
// library's updated flag.
constexpr juce::uint32 pageColour = 0xff2b2b2b;
constexpr int scrollBarWidth = 32;
constexpr int scrollBarOverhang = 4;
constexpr int rowInset = 46;

enum Tag : int
{
    scrollTag = 1,
    activeTag = 2,
    cursorTag = 3,
    scenesTag = 4,
    updatedTag = 5
};
} // namespace

ShowFile::ShowFile(int width, int height, ce::Clibrary* listIn, bool mirrorIn) : list(listIn), mirror(mirrorIn)
{
    const int rowCount = FileBrowser::rowCountFor(height);
    for (int r = 0; r < rowCount; ++r)
    {
        rows.push_back(std::make_unique<ShowFileEntry>(width - rowInset, mirror));
        addAndMakeVisible(*rows.back());
    }
    // The scroll bar takes a pointer to position, so the parameter is defined first, with the
    // widest range; refresh() below narrows it to the entries there are.
    position.defineInt("", nullptr, 0, 0, ce::Clibrary::capacity);
    scrollBar = std::make_unique<ZarnScrollBar>(scrollBarWidth, height + 2 * scrollBarOverhang, &position,
                                                ce::Clibrary::capacity, 1, rowCount);
    addAndMakeVisible(*scrollBar);

    bindings.bindQuietly(scrollTag, &position,
                         [this]
                         {
                             // A position past the bar's last one is pulled back before the rows
                             // are filled from it.
                             const int highest = scrollBar->getMaxPosition();
                             if (position.getIndex() > highest)
                                 position.setIndex(highest, ncl::noForce, ncl::editorSource);
                             updateRows();
                             updateScrollBar();
                         });
    if (list != nullptr)
    {
        bindings.bindQuietly(activeTag, list->activeIndex,
                             [this]
                             {
                                 updateRows();
                                 updateScrollBar();
                             });
        bindings.bindQuietly(cursorTag, list->listPosition, [this] { cursorMoved(); });
        if (mirror)
        {
            bindings.bindQuietly(scenesTag, list->scenes,
                                 [this]
                                 {
                                     linkDescribeNode(list->scenes);
                                     if (consoleStream != nullptr)
                                         consoleStream->printf("requestNode: CCE->lib->scenes \n");
                                 });
            bindings.bindQuietly(updatedTag, list->updated,
                                 [this]
                                 {
                                     // The flag is switched off again below, so this test also
                                     // ends a call that the reset itself might cause.
                                     if (!ncl::isOn(list->updated))
                                         return;
                                     list->updated->setIndex(0, ncl::noForce, ncl::editorSource);
                                     scrollBar->setItemCount(list->getCount());
                                     refresh();
                                 });
        }
    }
    refresh();
    // The size is set last because it leads to resized(), which places the rows and the scroll bar
    // built above.
    setSize(width, height);
}

int ShowFile::selectionState() const
{
    return list != nullptr ? showlist::selectionState(*list) : 0;
}

ce::LibraryEntry* ShowFile::recordAt(int index, std::string* pathOut)
{
    // Cleared before the index is checked, so a caller gets an empty path with a null entry, not
    // one left from an earlier call.
    if (pathOut != nullptr)
        pathOut->clear();
    if (list == nullptr || index < 0 || index >= list->getCount())
        return nullptr;
    if (pathOut != nullptr)
        *pathOut = showlist::entryPath(*list, index);
    return &list->getEntry(index);
}

void ShowFile::refresh()
{
    const int count = list != nullptr ? list->getCount() : 0;
    // A position beyond the end, such as 7 after the list has shrunk to 5 entries, goes back to
    // the top instead of to the last entry.
    if (position.getIndex() > count)
        position.setIndex(0, ncl::noForce, ncl::editorSource);
    // The position is read before defineInt() and set again after it, so that defining the new
    // range does not lose it. The range ends at the count plus the rows: 20 entries and 8 rows
    // give 28.
    const int kept = position.getIndex();
    position.defineInt("", nullptr, 0, 0, count + (int) rows.size());
    position.setIndex(kept, ncl::noForce, ncl::editorSource);
    updateRows();
    updateScrollBar();
}

void ShowFile::updateRows()
{
    const int first = position.getIndex();
    // activeIndex counts from 1, and 0 stands for no active scene. That becomes -1 here, which
    // matches no row because positions start at 0.
    const int active = list != nullptr ? list->activeIndex->getIndex() - 1 : -1;
    // Every row from one listing: a listing arriving meanwhile shows in all of them at the next refresh.
    const auto listing = list != nullptr ? list->listing() : nullptr;
    const char* folder = list != nullptr ? list->getShowFolder() : nullptr;
    for (int r = 0; r < (int) rows.size(); ++r)
    {
        const int index = first + r;
        rows[(size_t) r]->setEntry(listing.get(), folder, index, index == active ? showlist::activeColour : 0);
    }
}

void ShowFile::updateScrollBar()
{
    const int count = list != nullptr ? list->getCount() : 0;
    // The second value is the number of entries below the last row: 20 entries, 8 rows and
    // position 5 give 7. It is negative when the entries do not fill the rows, as 3 entries in 8
    // rows at position 0 give -5.
    scrollBar->setContent(count, count - (int) rows.size() - position.getIndex());
}

void ShowFile::cursorMoved()
{
    if (list == nullptr)
        return;
    const int cursor = showlist::cursorOf(*list);
    const int first = position.getIndex();
    const int shown = (int) rows.size();
    // Scrolls just far enough to show the cursor. With 8 rows from position 5, entries 5 to 12 are
    // visible: cursor 3 moves the position to 3, cursor 13 moves it to 6, and cursor 9 leaves it
    // alone.
    if (cursor < first)
        position.setIndex(cursor, ncl::noForce, ncl::editorSource);
    else if (cursor >= first + shown)
        position.setIndex(cursor - shown + 1, ncl::noForce, ncl::editorSource);
    showlist::selectOnly(*list, cursor);
    // Needed although position has its own listener: a cursor that stays within the visible rows
    // changes the selection without changing the position.
    updateRows();
    updateScrollBar();
    notifyOwner();
}

void ShowFile::rowClicked(int code)
{
    if (list == nullptr || code < 1)
        return;
    const int index = code - 1;
    showlist::selectOnly(*list, index);
    // Read before setCursor(), since the test below needs the place the cursor had before the
    // click.
    const int previous = showlist::cursorOf(*list);
    showlist::setCursor(*list, index);
    updateRows();
    updateScrollBar();
    // The cursor did not move, so its listener stays silent: the owner hears of the click here.
    if (index == previous)
        notifyOwner();
}

void ShowFile::notifyOwner()
{
    if (auto* owner = dynamic_cast<juce::MessageListener*>(getParentComponent()))
        postCallbackEvent(owner, CallbackEvent::libraryRefresh, FileBrowser::selectionChanged, this);
}

juce::Component* ShowFile::childAt(int child, int n)
{
    if (child == Layout::row && n >= 0 && n < (int) rows.size())
        return rows[(size_t) n].get();
    if (child == Layout::scroll && n == 0)
        return scrollBar.get();
    return nullptr;
}

void ShowFile::resized()
{
    // Places the rows that exist; their number was fixed by the height given to the constructor
    // and does not follow a later resize.
    gui_modules::place(Layout::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

void ShowFile::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(pageColour));
}

void ShowFile::mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // The wheel over the rows is handed to the scroll bar, with the event converted to the bar's
    // coordinates, so both ways of scrolling go through the same position.
    scrollBar->mouseWheelMove(event.getEventRelativeTo(scrollBar.get()), wheel);
}

void ShowFile::handleMessage(const juce::Message& message)
{
    const auto* event = CallbackEvent::from(message);
    if (event != nullptr && event->code == CallbackEvent::listRowClicked)
        rowClicked(event->value);
}
