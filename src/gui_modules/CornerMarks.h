// The corner marks that the effects-page controls draw while highlighted.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace gui_modules
{
/** Vertical legs of the knobs' marks, and of the keys' and displays' shorter ones. */
constexpr int longCornerLeg = 24;
constexpr int shortCornerLeg = 12;

/**
    Four corner brackets in the current colour, rounded with radius 2: at each corner a bar 24 wide and 3 high
    along the edge and one 3 wide and verticalLeg high down the side.
*/
void paintCornerMarks(juce::Graphics& g, int width, int height, int verticalLeg);
} // namespace gui_modules
