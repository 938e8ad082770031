// Texts in the strips' narrow plates: names and short labels that must stay whole in a 64-pixel column.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace strips
{
/** Narrowest the text may be squeezed to, as a share of its natural width. */
constexpr float narrowestTextScale = 0.6f;

/**
    Draws text on one line in area with the current colour and font: as it is when it fits, else narrowed just
    enough to fit (down to narrowestTextScale, beyond which it is clipped at the area's edges). Never cuts the text
    short with an ellipsis: a channel name keeps every letter the console has.
*/
void drawSqueezedText(juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                      juce::Justification justification);
} // namespace strips
