// The scrolling list of a show's scenes in the library window: the editor's own show or the console's.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/ZarnScrollBar.h"
#include "library/pages/ShowFileEntry.h"
#include "popups/FileBrowser.h"

#include <memory>
#include <string>
#include <vector>

/*
    Who calls whom: the library window owns two lists, one over the editor-local library node and one (mirror) over
    the console mirror's. A list follows its library's active scene ("$actidx"), its scene cursor and its own scroll
    position; the console list also asks the console to describe "$scenes" when it changes and refreshes when a
    listing has arrived ("updated"). Rows post their clicks to the list; the list moves the cursor and posts
    CallbackEvent libraryRefresh (0) to its parent when the selection changed or the selected row was clicked again.
    The library pages call refresh after they change the entries. Message thread only.
*/
class ShowFile : public juce::Component, public juce::MessageListener
{
public:
    /** Rows and scroll bar stand as in the file browser. */
    using Layout = FileBrowser::Layout;

    ShowFile(int width, int height, ce::Clibrary* list, bool mirror);

    /** Re-ranges the scroll position to the entries and redraws every row. */
    void refresh();

    /**
        The entry at index, or null beyond the list; pathOut (when given) receives its full path (showlist::
        entryPath), cleared beyond the list.
    */
    ce::LibraryEntry* recordAt(int index, std::string* pathOut);
    /** 0 for none, -k for the single selected k-th entry, n for n selected. */
    int selectionState() const;

    ce::Clibrary* getLibrary() const { return list; }
    bool isMirror() const { return mirror; }
    int getRowCount() const { return (int) rows.size(); }
    ShowFileEntry& getRow(int r) { return *rows[(size_t) r]; }
    ncl::CparInt& getPositionParameter() { return position; }
    ZarnScrollBar& getScrollBar() { return *scrollBar; }
    juce::Component* childAt(int child, int n = 0);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void handleMessage(const juce::Message& message) override;

private:
    void updateRows();
    void updateScrollBar();
    void cursorMoved();
    void rowClicked(int code);
    void notifyOwner();

    ce::Clibrary* const list;
    const bool mirror;
    ncl::CparInt position{nullptr};
    std::vector<std::unique_ptr<ShowFileEntry>> rows;
    std::unique_ptr<ZarnScrollBar> scrollBar;
    // Last: its callbacks use everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ShowFile)
};
