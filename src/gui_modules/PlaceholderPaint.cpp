// The look of a stand-in panel.
#include "gui_modules/PlaceholderPaint.h"

#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"

namespace gui_modules
{
// Fills bounds, lays a rounded panel 6 pixels inside it and fits the title on up to two lines;
// titleArea uses the same coordinates as bounds, so it is not relative to the panel.
void paintPlaceholder(juce::Graphics& g, juce::Rectangle<int> bounds, const juce::String& title,
                      juce::Rectangle<int> titleArea)
{
    g.setColour(paletteColour(grey1));
    g.fillRect(bounds);
    const auto panel = bounds.toFloat().reduced(6.0f);
    g.setColour(paletteColour(grey2));
    g.fillRoundedRectangle(panel, 4.0f);
    g.setColour(paletteColour(grey5));
    g.setFont(arialFont(22.0f, juce::Font::bold));
    const auto area = titleArea.isEmpty() ? panel : titleArea.toFloat();
    g.drawFittedText(title, area.toNearestInt(), juce::Justification::centred, 2);
}
} // namespace gui_modules
