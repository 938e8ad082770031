// The mini-map tiles of the fader-layer page.
#include "surface/pages/SmallSlot.h"

#include "gui_modules/Palette.h"

SmallSlot::SmallSlot(int index)
    : numberLabel(width, height, 14.0f, gui_modules::paletteColour(gui_modules::grey0), juce::String(index + 1),
                  juce::Justification::centred, juce::Font::plain)
{
    // The digits need every pixel of the small tile.
    numberLabel.setBorderSize({});
    addAndMakeVisible(numberLabel);
    setSize(width, height);
}

void SmallSlot::paint(juce::Graphics& g)
{
    g.setColour(gui_modules::paletteColour(gui_modules::grey5));
    g.fillRoundedRectangle(getLocalBounds().toFloat(), 1.0f);
}
