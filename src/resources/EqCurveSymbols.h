// The equaliser pages' icons: small response curves (cuts, shelves, a bell, tilt, maxer, all-pass), the model and
// filter keys and the pick-list mark, each drawn from its resource name.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace resources
{
/** Draws the icon a stem ("eqlowcut", "eqtilt", ...) names into cell in the current colour; false for other stems. */
bool drawEqCurveSymbol(juce::Graphics& g, juce::Rectangle<float> cell, const juce::String& stem);
} // namespace resources
