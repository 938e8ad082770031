// The editor strip's "HOME" header and the amber frame that marks the field of the open view.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The header of the home view's strip: "HOME" on palette grey2. Draws only; the strip takes the clicks. */
class HomeField : public juce::Component
{
public:
    HomeField(int width, int height);

    void paint(juce::Graphics& g) override;

    juce::Label label;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(HomeField)
};

/** The marker frame over the field of the open view: amber at a quarter, outlined. Ignores the mouse. */
class ActiveField : public juce::Component
{
public:
    ActiveField(int width, int height);

    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Label label;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ActiveField)
};
