// The meter bridge's colour fields and mute boxes.
#include "routing/MeterMuteBox.h"

#include "gui_modules/Palette.h"

namespace
{
// Draws the small parts above and below the meters, each following a single parameter. The
// constructors build the labels and bind last; listenCallback copies the parameter's index into
// fill or state and asks for a repaint, and paint works from that stored value alone. A mute index
// of 2 selects the outlined look.
constexpr int throughGroup = 2;
}

MeterField::MeterField(int width, int height, int number, ncl::Cpar* colour)
    : label(width, height, 16.0f, juce::Colours::black, juce::String(number), juce::Justification::centred,
            juce::Font::plain)
{
    label.setBorderSize({});
    label.setTopLeftPosition(0, 0);
    addAndMakeVisible(label);
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
    binding.bind(colour);
}

void MeterField::listenCallback(int, ncl::Cnode*)
{
    // Without a parameter the field keeps unsetColour.
    if (auto* par = binding.getParameter())
        fill = gui_modules::channelColour(par->getIndex());
    repaint();
}

void MeterField::paint(juce::Graphics& g)
{
    g.setColour(fill);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), 4.0f);
}

MeterMuteBox::MeterMuteBox(int width, int height, ncl::Cpar* mute)
    : blackMark(width, height, 12.0f, juce::Colours::black, "M", juce::Justification::centred, juce::Font::plain),
      redMark(width, height, 11.0f, juce::Colour(red), "M", juce::Justification::centred, juce::Font::plain)
{
    // Both marks lie on the same spot at full box size, and exactly one of them is visible at a
    // time.
    for (auto* mark : {&blackMark, &redMark})
    {
        mark->setBorderSize({});
        mark->setTopLeftPosition(0, 0);
        addChildComponent(*mark);
    }
    setInterceptsMouseClicks(false, false);
    setSize(width, height);
    blackMark.setVisible(true);
    binding.bind(mute);
}

void MeterMuteBox::listenCallback(int, ncl::Cnode*)
{
    state = ncl::indexOf(binding.getParameter());
    // The black mark also stays on in state 0, where it lies on the dark fill.
    blackMark.setVisible(state != throughGroup);
    redMark.setVisible(state == throughGroup);
    repaint();
}

void MeterMuteBox::paint(juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    if (state == 0)
    {
        g.setColour(juce::Colour(unmuted));
        g.fillRoundedRectangle(bounds, 3.0f);
    }
    else if (state == throughGroup)
    {
        g.setColour(juce::Colour(red).withAlpha(0.25f));
        g.fillRoundedRectangle(bounds, 3.0f);
        g.setColour(juce::Colour(red));
        // The 2 pixel stroke is centred on its path, so insetting by 1 keeps the whole outline
        // inside the box.
        g.drawRoundedRectangle(bounds.reduced(1.0f), 3.0f, 2.0f);
    }
    else
    {
        // Any index other than 0 and 2 is drawn as muted.
        g.setColour(juce::Colour(red));
        g.fillRoundedRectangle(bounds, 3.0f);
    }
}
