// What the assignment page's scrolling lists share: seven rows over a longer list of items, a scroll position, the
// parameter a click writes and the frame on the row of its value.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/ZarnScrollBar.h"
#include "ncl/Cpar.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    The base of the four lists. The scroll position (a parentless integer, never sent or saved) is the first visible
    item; the bound parameter is the element parameter the list edits. Both are heard under one tag, so a change of
    either refreshes the whole list: a value changed elsewhere moves the frame without scrolling. A click writes the
    step index first + row, where row = (y - 8) / 48; the parameter clamps an index past its last step. Message
    thread only.
*/
class AssignList : public juce::Component
{
public:
    static constexpr juce::uint32 fieldColour = 0xff2b2b2b;
    static constexpr juce::uint32 frameColour = 0xfff0cb5c;
    static constexpr int scrollBarWidth = 32;

    AssignList(int width, int height, int scrollMax, int itemCountIn);
    ~AssignList() override;

    /** Refills the rows from the scroll position and the bound value, and repaints. */
    virtual void refresh() = 0;

    void mouseDown(const juce::MouseEvent& event) override;

    ncl::Cpar* getBound() const { return bound; }
    ncl::Cpar& getScrollPosition() { return scrollPosition; }
    ZarnScrollBar& getScrollBar() { return *scrollBar; }
    int getItemCount() const { return itemCount; }
    int firstItem() const { return scrollPosition.getIndex(); }
    /** The row the frame is on; outside 0..6 no frame is drawn. */
    int getHighlightedRow() const { return highlighted; }

protected:
    /** Moves the bound listener to par with the scroll range 0..scrollMax, then scrolls to its value when asked and
        refreshes. */
    void bindTo(ncl::Cpar* par, int scrollMax, bool scrollToValue);
    /** The bound step index minus the first visible item. */
    int rowOfValue() const;
    /** The frame on row h when it lies in 0..rows - 1, width wide. */
    void paintFrame(juce::Graphics& g, int rows, int width) const;

    int itemCount;
    int highlighted = -1;
    ncl::Cpar* bound = nullptr;
    ncl::CparInt scrollPosition{nullptr};
    std::unique_ptr<ZarnScrollBar> scrollBar;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AssignList)
};
