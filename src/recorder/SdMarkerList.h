// The scrolling marker list of an SD card: "M" rows with their times, the current marker marked, a click locates to
// a marker or sets a range end.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/ZarnScrollBar.h"
#include "recorder/MarkerField.h"
#include "recorder/SdRecorderNodes.h"

#include <memory>
#include <vector>

/**
    Shows the card's "markerlist" from the first entry in its scroll parameter and marks the row of "markerpos"; an
    opened session ("sessionpos") returns it to the top. A press on a row, unless the card records, selects that
    marker, shows its time, and locates there ("PLAY" mode, or not stopped) or sets one end of the play range
    ("A->B" and "LOOP" while stopped). Message thread only.
*/
class SdMarkerList : public juce::Component
{
public:
    SdMarkerList(int width, int height, int card, int rows, const SdRecorderNodes& nodes);
    ~SdMarkerList() override;

    void setCard(int card);

    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    int getCard() const { return card; }
    int getFirst() const { return first; }
    int getCount() const { return count; }
    int getRowCount() const { return (int) rows.size(); }
    MarkerField& row(int r) { return *rows[(size_t) r]; }
    ncl::Cpar& getScrollParameter() { return scroll; }
    /** Acts on the marker under a press at y, as a click there does. */
    void pressAt(int y);

private:
    void bindCard();
    void listChanged();
    void sessionOpened();
    void scrolled();
    void refreshRows();

    const SdRecorderNodes nodes;
    ncl::CparInt scroll{nullptr};
    std::vector<std::unique_ptr<MarkerField>> rows;
    std::unique_ptr<ZarnScrollBar> scrollBar;
    int count = 0;
    int first = 0;
    int selected = 0;
    int card;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SdMarkerList)
};
