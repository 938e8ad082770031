// One row of an SD card's marker list: "M" and the marker's number, its time, and the selection.
#pragma once

#include "gui_modules/TextLabel.h"

/** Shows what its list hands it and ignores mouse clicks (the list handles them). Message thread only. */
class MarkerField : public juce::Component
{
public:
    MarkerField(int width, int height, int card, int row);
    ~MarkerField() override;

    /** Marker index (0-based) and its time text; a text of 10 characters or fewer reads "???". */
    void setEntry(unsigned index, const char* timeText);
    void setSelected(bool on);

    void paint(juce::Graphics& g) override;

    bool isSelected() const { return selected; }
    int getCard() const { return card; }
    int getRow() const { return row; }
    const gui_modules::TextLabel& getNumberLabel() const { return number; }
    const gui_modules::TextLabel& getTimeLabel() const { return time; }

private:
    bool selected = false;
    gui_modules::TextLabel number;
    gui_modules::TextLabel time;
    const int card;
    const int row;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MarkerField)
};
