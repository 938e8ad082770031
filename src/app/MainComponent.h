// The main window's content: starts the state engine and will hold the mixer sections.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
class PaletteGammaFollower;
}

/** Starts the state engine when it is built, before any section exists; it then sizes itself 1400 x 1000. */
class MainComponent : public juce::Component
{
public:
    static constexpr int defaultWidth = 1400;
    static constexpr int defaultHeight = 1000;

    /** The owner is the main window that holds this component. */
    explicit MainComponent(juce::DocumentWindow& owner);
    ~MainComponent() override;

    void paint(juce::Graphics& g) override;

private:
    std::unique_ptr<gui_modules::PaletteGammaFollower> gammaFollower;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainComponent)
};
