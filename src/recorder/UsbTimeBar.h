// The time bar under the USB player: elapsed and remaining time, the progress, and scrubbing while not playing.
#pragma once

#include "ae/Caudioplayer.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Shows the player's "$pos" against "$total": the elapsed time at the left, the time left at the right, and a
    bar with a play head across the inner width while a file is active. A horizontal drag moves "$pos" by about
    total / inner width seconds a pixel while the player is stopped or paused, never past the whole-second total.
    Message thread only.
*/
class UsbTimeBar : public juce::Component
{
public:
    static constexpr juce::uint32 background = 0xff1b1b1b;
    static constexpr juce::uint32 progressColour = 0xfff0cb5c;

    UsbTimeBar(int width, int height, ae::Caudioplayer& player);
    ~UsbTimeBar() override;

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    /** Width of the bar inside its frame: the pixels that span 0 to "$total". */
    int innerWidth() const { return getWidth() - 4; }
    const gui_modules::TextLabel& getElapsedLabel() const { return elapsed; }
    const gui_modules::TextLabel& getRemainingLabel() const { return remaining; }

private:
    void showTimes();

    ae::Caudioplayer& player;
    gui_modules::TextLabel elapsed;
    gui_modules::TextLabel remaining;
    int lastDragDistance = 0;
    // Last, so that it goes first: its callbacks reach the labels above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(UsbTimeBar)
};
