// The key that switches talkback channel A or B of the console on and off, by the channel's switch mode.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Follows "$on" of /cfg.talk.A or .B. By the channel's "mode" at the press: AUTO toggles and, released within
    750 ms without moving more than 5 pixels, stays (latching), else goes off on release (momentary); PUSH is on
    while held; LATCH toggles. The mode is read again on release. The owner sets the two colours after construction.
    Message thread only.
*/
class TalkButton : public juce::Component, public ncl::ClistenCallbackHandler, private juce::Timer
{
public:
    static constexpr int autoLatchMs = 750;
    static constexpr int dragTolerance = 5;

    /** talkIndex 0 (A) or 1 (B); an empty caption draws the icon untinted at (0, 0). */
    TalkButton(int width, int height, int talkIndex, juce::Image icon, juce::String caption);
    ~TalkButton() override;

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;

    /** Fill while on; icon and caption colour while off. */
    juce::Colour onColour{0xfffac536};
    /** Fill while off; icon and caption colour while on. */
    juce::Colour offColour{0xff3e310d};

    int getTalkIndex() const { return talkIndex; }

private:
    void timerCallback() override;

    const juce::Image icon;
    const juce::String caption;
    const int talkIndex;
    gui_modules::ParameterBinding binding{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TalkButton)
};
