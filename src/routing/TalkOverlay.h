// The veil over the monitor page's talkback group while no strip carries talkback.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Dims what lies under it and reads "TALKBACK" "DISABLED". It takes no clicks, so the talkback controls under it
    stay usable; the page shows it exactly while talkback is assigned to no strip. Message thread only.
*/
class TalkOverlay : public juce::Component
{
public:
    static constexpr juce::uint32 textColour = 0xfff0cb5c;

    TalkOverlay();

    void paint(juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TalkOverlay)
};
