// The small chooser that the master section's RESIZE key opens: four fixed GUI scales and two fits to the window.
#pragma once

#include "gui_modules/TxtButton.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    80 x 248, shown in a call-out box. A fixed size writes "guiscale" (or, when it is already in force, announces it
    again so the scale is applied anew) and puts the main window back to 1400 x 1000, out of full screen; a fit
    computes the scale that makes the main component's current width or height fill the window. Either way the box
    closes. The master section's listener of "guiscale" applies the scale. Message thread only.
*/
class GuiScaleSelect : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int buttonCount = 6;
    static constexpr int fitWidthButton = 4;
    static constexpr int fitHeightButton = 5;

    /** owner: the main component, which a fixed size resets to 1400 x 1000 and a fit measures. */
    explicit GuiScaleSelect(juce::Component& owner);
    ~GuiScaleSelect() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

    gui_modules::TxtButton& getButton(int i) { return *buttons[(size_t) i]; }

private:
    juce::Component& owner;
    std::array<std::unique_ptr<gui_modules::TxtButton>, buttonCount> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(GuiScaleSelect)
};
