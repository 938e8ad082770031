// A two-part picture switch: one picture per half, the active half filled; a three-state mode lights both.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    Halves side by side when the switch is wider than high, else stacked. In modes 0 to 2 the parameter's on state
    chooses the half (a press on the left half writes 0, on the right half 1); mode 3 shows step 0 as the first
    half, 1 as the second and 2 as both, and a press on a half toggles that half's share. A press on an unbound
    switch is passed to the owner's click listeners instead, asynchronously.
*/
class IconSwitch : public ZarnButton
{
public:
    /** The mode codes. */
    enum Mode : int
    {
        plainMode = 0,
        /** While off, the first half fills with offColour instead of onColour. */
        dimFirstHalfMode = 1,
        /** The dark half is outlined. */
        outlinedMode = 2,
        /** Step 2 lights both halves. */
        threeStateMode = 3
    };
    /** The activeColour that stands for onColour. */
    static constexpr juce::uint32 useOnColour = 1;

    IconSwitch(int width, int height, juce::Image firstIcon, juce::Image secondIcon, int mode);

    /** The fill of the active second half in modes 0 to 2; useOnColour restores onColour. Repaints. */
    void setOnColour(juce::Colour colour);

    /** The step index a press at x (whole pixels) writes while the parameter stands at current. */
    static int indexForPress(int mode, int x, int width, int current);

    void mouseDown(const juce::MouseEvent& event) override;

    juce::Rectangle<float> firstHalf;
    juce::Rectangle<float> secondHalf;
    juce::Image firstIcon;
    juce::Image secondIcon;
    int mode;
    juce::uint32 activeColour = useOnColour;

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(IconSwitch)
};
} // namespace gui_modules
