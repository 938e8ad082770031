// A button that draws nothing: pages lay it over their own drawing to catch presses there.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/** Fires on the press; only the click listeners its owner adds hear it. */
class jButton : public juce::Button
{
public:
    jButton();

protected:
    void paintButton(juce::Graphics&, bool, bool) override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(jButton)
};
} // namespace gui_modules
