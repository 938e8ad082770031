// The attack-hold-release display of the modulation pages.
#include "pages/fx/FxEnvelopeDisplay.h"

#include "gui_modules/Palette.h"

namespace fxpages
{
namespace
{
// Draws an envelope as a translucent green shape with a solid outline and two vertical lines at
// the boundaries of its parts. The layout supplies the horizontal positions, while the heights are
// fixed here in page coordinates.
constexpr juce::uint32 envelopeGreen = 0xff1ed760;
constexpr float fillAlpha = 0.25f;
constexpr float top = 91.0f;
constexpr float bottom = 177.0f;
} // namespace

void paintEnvelope(juce::Graphics& g, const graphs::fxmeters::EnvelopeLayout& layout)
{
    const auto x = [](int v) { return (float) v; };
    g.setColour(gui_modules::paletteColour(5));
    g.drawLine(x(layout.x1), top, x(layout.x1), bottom, 2.0f);
    g.drawLine(x(layout.x2), top, x(layout.x2), bottom, 2.0f);

    // The fill comes before the outline, so that the solid lines stay on top of it.
    g.setColour(juce::Colour(envelopeGreen).withAlpha(fillAlpha));
    // The fill's tops count from the window's upper edge, so a top of 10 lands at y 101.
    for (const auto& f : graphs::fxmeters::envelopeFill(layout))
        g.fillRect(f.x, envelopeWindow.getY() + f.top, f.width, f.height);

    g.setColour(juce::Colour(envelopeGreen));
    g.drawLine(x(layout.x0), bottom, x(layout.x1), 108.0f, 3.0f);
    g.drawLine(x(layout.x1), 109.0f, x(layout.x2), 109.0f, 3.0f);
    g.drawLine(x(layout.x2), 108.0f, x(layout.x3), bottom, 3.0f);
}
} // namespace fxpages
