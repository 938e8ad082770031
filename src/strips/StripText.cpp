// Narrowed one-line texts of the strip plates.
#include "strips/StripText.h"

namespace strips
{
void drawSqueezedText(juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                      juce::Justification justification)
{
    auto font = g.getCurrentFont();
    const float natural = font.getStringWidthFloat(text);
    if (natural > (float) area.getWidth() && natural > 0.0f)
    {
        // A text 100 wide in a 64-pixel area is scaled by 0.64; one 128 wide would need 0.5, gets
        // 0.6 and still overflows.
        const float scale = juce::jmax(narrowestTextScale, (float) area.getWidth() / natural);
        g.setFont(font.withHorizontalScale(font.getHorizontalScale() * scale));
    }
    g.drawText(text, area, justification, false);
    // The caller's font comes back, so the narrowing does not carry over into later drawing.
    g.setFont(font);
}
} // namespace strips
