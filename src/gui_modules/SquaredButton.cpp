// A flat rounded key with a caption: the sixteen DCA assignment keys of the fader strip.
#include "gui_modules/SquaredButton.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"

namespace gui_modules
{
namespace
{
// Two caption keys paint themselves from the toolkit's text-button colour slots, choosing the on
// or off pair from the toggle state at each paint. The square key fills its slots at construction;
// the round one sets none, so the look and feel supplies the colours until an owner sets them.
constexpr float cornerSize = 2.0f;
constexpr float largestCaption = 14.0f;

juce::Colour fillOf(const juce::Button& b)
{
    return b.findColour(b.getToggleState() ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId);
}

juce::Colour textOf(const juce::Button& b)
{
    return b.findColour(b.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId);
}
} // namespace

SquaredButton::SquaredButton(const juce::String& name, juce::Colour onColour) : juce::Button(name)
{
    setButtonText(name);
    setColour(juce::TextButton::buttonOnColourId, onColour);
    setColour(juce::TextButton::textColourOnId, onColour);
    setColour(juce::TextButton::buttonColourId, paletteColour(grey4));
    setColour(juce::TextButton::textColourOffId, paletteColour(grey6));
}

void SquaredButton::paintButton(juce::Graphics& g, bool, bool)
{
    g.setColour(fillOf(*this));
    g.fillRoundedRectangle(getLocalBounds().toFloat(), cornerSize);
    g.setColour(textOf(*this));
    // The caption follows the height up to 14: a key 10 pixels high gets 10, one of 30 gets 14.
    g.setFont(arialFont(juce::jmin((float) getHeight(), largestCaption)));
    g.drawText(getButtonText(), getLocalBounds(), juce::Justification::centred, false);
}

RoundButton::RoundButton() : juce::Button("RoundButton")
{
    // The click fires on the press, not on the release.
    setTriggeredOnMouseDown(true);
}

void RoundButton::paintButton(juce::Graphics& g, bool, bool)
{
    // Only the height sets the diameter: 30 pixels give a circle of 28 with a margin of 1.
    const float d = (float) (getHeight() - 2);
    const juce::Rectangle<float> circle(1.0f, 1.0f, d, d);
    g.setColour(fillOf(*this));
    g.fillEllipse(circle);
    g.setColour(textOf(*this));
    // A stroke lies half on each side of its path, so the half-pixel inset keeps the line within
    // the filled circle.
    g.drawEllipse(circle.reduced(0.5f), 1.0f);
    g.setFont(arialFont(juce::jmin(d - 2.0f, largestCaption)));
    g.drawText(getButtonText(), circle, juce::Justification::centred, false);
}
} // namespace gui_modules
