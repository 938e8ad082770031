// The SD card's transport strip: stop, play or pause, previous and next marker, and record or add marker.
#pragma once

#include "gui_modules/BindingSet.h"
#include "recorder/SdRecorderNodes.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Draws five touch zones for one slot and turns a press into a write of the slot's "control" or a marker
    operation, by step index as the editor; a play press on a session of another sample rate sends nothing and
    raises the window's "SAMPLE RATE MISMATCH" (recorderStatus 5). Recording shows "STARTING SESSION" (3) and
    stopping it "FINALIZING SESSION" (4) until the console next reports the slot's "state", "sessionpos",
    "markerpos" or "markers". Message thread only.
*/
class BandControl : public juce::Component
{
public:
    BandControl(int width, int height, int card, int xOffset, const SdRecorderNodes& nodes);
    ~BandControl() override;

    void setCard(int card);

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;

    /** The press at x from the strip's left edge, as a click there does. */
    void press(int x);

    int getCard() const { return card; }

private:
    void bindCard();
    void consoleReported();

    const SdRecorderNodes nodes;
    int card;
    const int xOffset;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(BandControl)
};
