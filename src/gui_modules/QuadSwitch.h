// The library's sort switch: two halves with two pictures each; one half lit, each half remembers its sub-state.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    The parameter's step index holds the whole switch: 0 and 1 are half A lit with sub-state 0 or 1, 2 and 3 half
    B lit with sub-state 0 or 1. A press on the lit half flips its sub-state; a press on the dark half lights it
    with the sub-state it had when last lit. Unbound, it ignores presses and paints nothing. The picture places
    assume halves side by side.
*/
class QuadSwitch : public ZarnButton
{
public:
    QuadSwitch(int width, int height, juce::Image a0, juce::Image a1, juce::Image b0, juce::Image b1);

    /** The base display rule, and the lit half's sub-state taken from the step index. */
    void listenCallback(int tag, ncl::Cnode* node) override;

    void mouseDown(const juce::MouseEvent& event) override;

    /** The step index a press on half B (else half A) writes with the sub-states stateA and stateB. */
    static int indexForPress(bool onHalfB, int current, bool& stateA, bool& stateB);

    juce::Rectangle<float> halfA;
    juce::Rectangle<float> halfB;
    /** a0, a1, b0, b1. */
    juce::Image images[4];
    bool stateA = false;
    bool stateB = false;

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(QuadSwitch)
};
} // namespace gui_modules
