// The caption and read-out label that nearly every page uses, and the helper that fills it from a counted text.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/**
    A label configured in one call: "Arial" of fontHeight points (the toolkit keeps it within 0.1 to 10000) with
    the style flags in the low 8 bits of fontStyleFlags (0 plain, 1 bold, 2 italic, 4 underlined), the justification,
    the text colour, the text (without notification), a border of 1 pixel and the size. It ignores mouse clicks, for
    itself and its children, so they reach the component below. Everything else is the toolkit's default.
*/
class TextLabel : public juce::Label
{
public:
    TextLabel(int width, int height, float fontHeight, juce::Colour textColour, const juce::String& text,
              juce::Justification justification, int fontStyleFlags);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TextLabel)
};

/**
    Sets the label's text, without notification, to the first length characters of text, which need not be
    terminated within them. A length of 0 or less, or a null text, leaves the label's text as it was.
*/
void setLabelText(juce::Label* label, const char* text, int length);
} // namespace gui_modules
