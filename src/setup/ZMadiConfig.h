// "MADI CONFIGURATION": the port the console's MADI expansion card uses and whether it clocks from what it receives.
#pragma once

#include "gui_modules/Placement.h"
#include "setup/SetupPageStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
class IconButton;
class MultiButton;
class OnOffSwitch;
} // namespace gui_modules

/**
    Made for each opening by the top bar and owned by its call-out box. Its two controls are bound to "/cards.zmadi"
    "mode" and "rxclock" of the audio-engine tree, so each choice goes to the console and the console's changes show
    at once. It works whatever card is fitted; the opener decides when it may appear. MODE opens the list of the five
    modes; CLOSE ends the box.
*/
class ZMadiConfig : public juce::Component, public juce::Button::Listener
{
public:
    struct Layout
    {
        enum Child : int
        {
            title,
            closeButton,
            modeButton,
            modeLabel,
            rxClockLabel,
            rxClockSwitch,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    static constexpr int width = 400;
    static constexpr int height = 176;

    ZMadiConfig();
    ~ZMadiConfig() override;

    void resized() override;
    void paint(juce::Graphics&) override;
    void buttonClicked(juce::Button*) override;

    juce::Component* childAt(int child, int n = 0) const { return children.at(child, n); }
    gui_modules::IconButton& getCloseButton() { return *closeButton; }
    gui_modules::MultiButton& getModeButton() { return *modeButton; }
    gui_modules::OnOffSwitch& getRxClockSwitch() { return *rxClockSwitch; }

private:
    setup::PageChildren children{*this, Layout::childCount};
    gui_modules::IconButton* closeButton = nullptr;
    gui_modules::MultiButton* modeButton = nullptr;
    gui_modules::OnOffSwitch* rxClockSwitch = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZMadiConfig)
};
