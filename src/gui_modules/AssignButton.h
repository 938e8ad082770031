// The assignment dot of the custom-control and surface panels: a grey rounded square around a coloured one.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    Both squares are sized from the width alone. The inner square shows customColour while useCustomColour is
    set (owners set both and repaint), else grey4; the toggle state is not drawn. Owners use it unbound.
*/
class AssignButton : public ZarnButton
{
public:
    AssignButton(int width, int height);

    bool useCustomColour = false;
    juce::Colour customColour;
    juce::Rectangle<float> outerRect;
    juce::Rectangle<float> innerRect;

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AssignButton)
};
} // namespace gui_modules
