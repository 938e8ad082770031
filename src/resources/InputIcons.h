// The input page's icons: polarity, mono, the filter keys, the favourite mark, delay, delta-t and the small arrows of
// the copy area, each drawn from its resource name.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace resources
{
/** Draws the icon a stem ("inputinvert", "inputlowcut", ...) names into cell in the current colour; false for others.
 */
bool drawInputIcon(juce::Graphics& g, juce::Rectangle<float> cell, const juce::String& stem);
} // namespace resources
