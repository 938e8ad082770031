// The scrolling marker list of an SD card: "M" rows with their times, the current marker marked, a click locates to
// a marker or sets a range end.
#pragma once

#include "recorder/MarkerField.h"
#include "recorder/SdListView.h"

/**
    Shows the card's "markerlist" from the first entry in its scroll parameter and marks the row of "markerpos"; an
    opened session ("sessionpos") returns it to the top. A press on a row, unless the card records, selects that
    marker, shows its time, and locates there ("PLAY" mode, or not stopped) or sets one end of the play range
    ("A->B" and "LOOP" while stopped). Message thread only.
*/
class SdMarkerList : public SdListView<MarkerField>
{
public:
    SdMarkerList(int width, int height, int card, int rows, const SdRecorderNodes& nodes);
    ~SdMarkerList() override;

    void pressAt(int y) override;

private:
    void bindCard() override;
    void listChanged();
    void sessionOpened();
    void scrolled();
    void refreshRows();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SdMarkerList)
};
