// The rounded text key of the editor: one caption, or one for each state; filled, or outlined while off.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    A ZarnButton drawn as a rounded key with a caption. Bound, it shows its parameter as on or off (the base display
    rule) and presses write it by the base click modes; unbound it is a plain key whose presses the page hears.

    While on it fills in onColour with onTextColour; while off it fills in offColour (0xff373737) or, outlined, only
    draws its border in offColour (0xff8e8e8e), with offTextColour. A disabled key draws at alpha 0.4.
*/
class TxtButton : public ZarnButton
{
public:
    /** outlined: the key draws only its border while off, or fills. */
    static constexpr bool outlinedKey = true;
    static constexpr bool filledKey = false;

    /** Bound form (par may be null); offText empty means onText in both states. */
    TxtButton(int width, int height, ncl::Cpar* par, const juce::String& onText, const juce::String& offText,
              bool outlined);
    /** Unbound form: one caption. */
    TxtButton(int width, int height, const juce::String& text, bool outlined);

    /** Stores both caption colours and refreshes. */
    void setTextColours(juce::Colour onTextColour, juce::Colour offTextColour);
    /** Sets the caption (onText) and the pixels kept free inside each edge, and refreshes. */
    void setText(const juce::String& text, int inset);

    /** The caption the current state shows. */
    const juce::String& shownText() const;

    juce::String onText;
    juce::String offText;
    bool outlined;
    bool hasOffText;
    int outlineThickness;
    int textInset = 4;
    juce::Colour onTextColour{0xff000000};
    juce::Colour offTextColour{0xff8e8e8e};

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    void refresh();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TxtButton)
};
} // namespace gui_modules
