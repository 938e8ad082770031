// The rounded text key of the editor: one caption, or one for each state; filled, or outlined while off.
#include "gui_modules/TxtButton.h"

#include "gui_modules/Fonts.h"

namespace gui_modules
{
namespace
{
constexpr juce::uint32 outlineOffColour = 0xff8e8e8e;
constexpr juce::uint32 filledOffColour = 0xff373737;
constexpr float corner = 2.0f;
constexpr float disabledAlpha = 0.4f;
constexpr float largestCaption = 24.0f;
constexpr int captionLines = 2;
/** Keys wider than this draw a 3-pixel outline, narrower ones 2 pixels. */
constexpr int thickOutlineAbove = 64;
} // namespace

TxtButton::TxtButton(int width, int height, ncl::Cpar* par, const juce::String& onTextIn, const juce::String& offTextIn,
                     bool outlinedIn)
    : ZarnButton(width, height, par), onText(onTextIn), offText(offTextIn), outlined(outlinedIn),
      hasOffText(offTextIn.isNotEmpty()), outlineThickness(width > thickOutlineAbove ? 3 : 2)
{
    offColour = juce::Colour(outlined ? outlineOffColour : filledOffColour);
}

TxtButton::TxtButton(int width, int height, const juce::String& text, bool outlinedIn)
    : TxtButton(width, height, nullptr, text, {}, outlinedIn)
{
}

void TxtButton::refresh()
{
    listenCallback(ParameterBinding::mainTag, nullptr);
}

void TxtButton::setTextColours(juce::Colour onColourIn, juce::Colour offColourIn)
{
    onTextColour = onColourIn;
    offTextColour = offColourIn;
    refresh();
}

void TxtButton::setText(const juce::String& text, int inset)
{
    onText = text;
    textInset = inset;
    refresh();
}

const juce::String& TxtButton::shownText() const
{
    return getToggleState() || !hasOffText ? onText : offText;
}

void TxtButton::paintButton(juce::Graphics& g, bool, bool)
{
    const bool on = getToggleState();
    const float alpha = isEnabled() ? 1.0f : disabledAlpha;
    const auto bounds = getLocalBounds().toFloat();

    g.setColour((on ? onColour : offColour).withAlpha(alpha));
    if (outlined && !on)
        // Stroked inside the key, so that the whole thickness shows rather than half of it.
        g.drawRoundedRectangle(bounds.reduced((float) outlineThickness * 0.5f), corner, (float) outlineThickness);
    else
        g.fillRoundedRectangle(bounds, corner);

    g.setFont(arialFont(juce::jmin((float) getHeight() * 0.55f, largestCaption)));
    g.setColour((on ? onTextColour : offTextColour).withAlpha(alpha));
    const auto area = getLocalBounds().reduced(textInset);
    g.drawFittedText(shownText(), area.getX(), area.getY(), juce::jmax(area.getWidth(), 0),
                     juce::jmax(area.getHeight(), 0), juce::Justification::centred, captionLines);
}
} // namespace gui_modules
