// The caption and read-out label that nearly every page uses, and the helper that fills it from a counted text.
#include "gui_modules/TextLabel.h"

#include "gui_modules/Fonts.h"

namespace gui_modules
{
TextLabel::TextLabel(int width, int height, float fontHeight, juce::Colour textColour, const juce::String& text,
                     juce::Justification justification, int fontStyleFlags)
    : juce::Label({}, {})
{
    setFont(arialFont(fontHeight, fontStyleFlags & 0xff));
    setJustificationType(justification);
    setColour(juce::Label::textColourId, textColour);
    setText(text, juce::dontSendNotification);
    setBorderSize(juce::BorderSize<int>(1));
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
}

void setLabelText(juce::Label* label, const char* text, int length)
{
    if (label == nullptr || text == nullptr || length <= 0)
        return;

    label->setText(juce::String(juce::CharPointer_UTF8(text), (size_t) length), juce::dontSendNotification);
}
} // namespace gui_modules
