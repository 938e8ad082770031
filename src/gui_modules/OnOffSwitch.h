// The small "ON" key of processing blocks: equaliser, dynamics, inserts and the like.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    A ZarnButton bound to a block's on switch, on whenever the parameter's step index differs from offIndex (0 at
    every use). A press cycles the parameter by the base click modes. Keys 64 or more wide are large: an 18-point
    caption and a 3-pixel border, else 14 points and 2 pixels. A dimmed key (its block bypassed by something else)
    fills at half alpha and greys its caption.
*/
class OnOffSwitch : public ZarnButton
{
public:
    OnOffSwitch(int width, int height, ncl::Cpar* par, uint8_t offIndex, juce::Colour onFill);

    void setDimmed(bool dimmed);
    bool isDimmed() const { return dimmed; }

    /** On = the step index differs from offIndex; repaints. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    juce::Colour onFill;
    const bool large;
    uint8_t offIndex;
    juce::String caption{"ON"};

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    bool dimmed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OnOffSwitch)
};
} // namespace gui_modules
