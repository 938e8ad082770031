// A numbered tile of the fader-layer page's mini-map: one per fader position of a layer.
#pragma once

#include "gui_modules/TextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** An 18 x 14 rounded tile in palette grey5 showing index + 1 in grey0; the page shows it for the faders the layer
    has. Message thread only. */
class SmallSlot : public juce::Component
{
public:
    static constexpr int width = 18;
    static constexpr int height = 14;

    explicit SmallSlot(int index);

    void paint(juce::Graphics& g) override;

    gui_modules::TextLabel numberLabel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SmallSlot)
};
