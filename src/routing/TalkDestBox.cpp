// The talkback destination boxes.
#include "routing/TalkDestBox.h"

namespace
{
// Shows a destination switch as a small box with two labels. setOn writes the parameter and
// nothing else; listenCallback then derives the fill and the text colours from it, and paint uses
// the stored fill.
constexpr juce::uint32 offTypeColour = 0xff545454;
constexpr juce::uint32 offNumberColour = 0xff8e8e8e;
constexpr float typeFont = 12.0f;
constexpr float numberFont = 18.0f;
constexpr int numberTop = 14;
constexpr int dividerY = 13;
} // namespace

TalkDestBox::TalkDestBox(const juce::String& type, const juce::String& number, ncl::Cpar* par)
    : typeLabel(width, 12, typeFont, juce::Colour(offTypeColour), type, juce::Justification::centred,
                juce::Font::plain),
      numberLabel(width, 20, numberFont, juce::Colour(offNumberColour), number, juce::Justification::centred,
                  juce::Font::plain)
{
    typeLabel.setTopLeftPosition(0, 2);
    numberLabel.setTopLeftPosition(0, numberTop);
    addAndMakeVisible(typeLabel);
    addAndMakeVisible(numberLabel);
    // The second false covers the two labels as well, so presses on the text also reach the page
    // behind.
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
    // Binding refreshes at once through listenCallback, which gives the labels and the fill their
    // first state.
    setParameter(par);
}

void TalkDestBox::setParameter(ncl::Cpar* par)
{
    binding.bind(par);
}

bool TalkDestBox::isOn() const
{
    return ncl::isOn(binding.getParameter());
}

void TalkDestBox::setOn(bool on)
{
    binding.setIndex(on ? 1 : 0);
}

void TalkDestBox::listenCallback(int, ncl::Cnode*)
{
    const bool on = isOn();
    fill = juce::Colour(on ? onFill : offFill);
    typeLabel.setColour(juce::Label::textColourId, on ? juce::Colours::black : juce::Colour(offTypeColour));
    numberLabel.setColour(juce::Label::textColourId, on ? juce::Colours::black : juce::Colour(offNumberColour));
    repaint();
}

void TalkDestBox::paint(juce::Graphics& g)
{
    g.setColour(fill);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), 2.0f);
    // The line at y 13 lies just above the number label, whose top is 14.
    g.setColour(juce::Colours::black);
    g.drawHorizontalLine(dividerY, 2.0f, (float) (getWidth() - 3));
}
