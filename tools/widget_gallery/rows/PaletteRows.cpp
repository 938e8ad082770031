// Gallery rows of the palette: the greys at three gamma values, the fixed colours and the strip colours.
#include "../Gallery.h"
#include "gui_modules/Palette.h"

namespace
{
/** A colour chip with its hex value. */
class Swatch : public juce::Component
{
public:
    explicit Swatch(juce::Colour colourIn) : colour(colourIn) { setSize(64, 40); }

    void paint(juce::Graphics& g) override
    {
        g.setColour(colour);
        g.fillRoundedRectangle(getLocalBounds().toFloat(), 4.0f);
        g.setColour(colour.getPerceivedBrightness() > 0.55f ? juce::Colours::black : juce::Colours::white);
        g.setFont(juce::Font(11.0f));
        g.drawText(colour.toDisplayString(false), getLocalBounds(), juce::Justification::centred);
    }

private:
    juce::Colour colour;
};

void addPaletteRows(gallery::Sheet& sheet)
{
    for (float gamma : {0.5f, 1.0f, 1.5f})
    {
        gui_modules::setPaletteGamma(gamma);
        std::vector<gallery::Cell> greys;
        for (int k = gui_modules::grey0; k <= gui_modules::grey8; ++k)
            greys.emplace_back("grey" + juce::String(k), std::make_unique<Swatch>(gui_modules::paletteColour(k)));
        sheet.addRow("palette greys, gamma " + juce::String(gamma, 1), std::move(greys));
    }
    // Everything after this sheet is built at the start-up gamma.
    gui_modules::setPaletteGamma(1.0f);

    std::vector<gallery::Cell> fixed;
    for (int k = gui_modules::firstFixedColour; k < gui_modules::paletteSize; ++k)
        fixed.emplace_back("entry " + juce::String(k), std::make_unique<Swatch>(gui_modules::paletteColour(k)));
    sheet.addRow("palette fixed colours", std::move(fixed));

    std::vector<gallery::Cell> strips;
    for (int k = 0; k < gui_modules::channelColourCount; ++k)
        strips.emplace_back("colour " + juce::String(k + 1), std::make_unique<Swatch>(gui_modules::channelColour(k)));
    sheet.addRow("channelColours", std::move(strips));
}
} // namespace

ZARN_GALLERY_SECTION("palette", 20, addPaletteRows);
