// The scroll thumb of the fader-layer page: a translucent box the user drags along the scroll track.
#pragma once

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

/**
    Follows the pointer sideways while dragged (no limit: the page decides where it lands) and hands its x to the
    page on release; the page then sizes it and snaps it to the row it chose. Message thread only.
*/
class FrameSlots : public juce::Component
{
public:
    /** Called with the thumb's x on release. */
    using Released = std::function<void(int x)>;

    explicit FrameSlots(Released onRelease);

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

private:
    Released onRelease;
    int downX = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FrameSlots)
};
