// A quiet panel that holds the place, size and z-order of a page, section or pop-up that a later change brings.
#include "app/PlaceholderPanel.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"

PlaceholderPanel::PlaceholderPanel(const juce::String& title)
{
    setName(title);
    setOpaque(true);
    setInterceptsMouseClicks(false, false);
}

void PlaceholderPanel::paint(juce::Graphics& g)
{
    using gui_modules::paletteColour;
    g.fillAll(paletteColour(gui_modules::grey1));
    const auto panel = getLocalBounds().toFloat().reduced(6.0f);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRoundedRectangle(panel, 4.0f);
    g.setColour(paletteColour(gui_modules::grey5));
    g.setFont(gui_modules::arialFont(22.0f, juce::Font::bold));
    const auto area = titleArea.isEmpty() ? panel : titleArea.toFloat();
    g.drawFittedText(getName(), area.toNearestInt(), juce::Justification::centred, 2);
}
