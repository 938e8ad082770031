// The shapes of the mask icons: each resource name maps to a drawn symbol or, failing that, to a short label.
#pragma once

#include "resources/ImageManifest.h"

#include <juce_graphics/juce_graphics.h>

namespace resources
{
/** Draws frame `frame` of a mask row into cell in white on transparent (widgets use only its alpha). */
void drawMaskSymbol(juce::Graphics& g, juce::Rectangle<float> cell, const ImageManifestEntry& row, int frame);

/** Draws the symbol a picture's name stands for in the current colour; false when the name has none. */
bool drawPictureSymbol(juce::Graphics& g, juce::Rectangle<float> cell, const ImageManifestEntry& row);
} // namespace resources
