// The corner marks that highlighted controls draw, and the rounded bars they and the slider tracks are made of.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace gui_modules
{
/** A filled bar in the current colour with corners of radius 2; nothing when it has no area. */
void fillRoundedBar(juce::Graphics& g, float x, float y, float width, float height);

/** The bars of one corner: length along the top or bottom edge, leg down the side, both thickness across. */
struct CornerMarkSize
{
    int length;
    int thickness;
    int leg;
};

/** The knobs' and large faders' marks. */
constexpr CornerMarkSize longCornerMarks{24, 3, 24};
/** The effects keys' and displays' marks, with shorter legs. */
constexpr CornerMarkSize shortCornerMarks{24, 3, 12};
/** The small faders' marks. */
constexpr CornerMarkSize smallCornerMarks{16, 2, 16};

/** Four corner brackets of rounded bars in the current colour; topInset moves the two top ones down. */
void paintCornerMarks(juce::Graphics& g, int width, int height, CornerMarkSize size, int topInset = 0);
} // namespace gui_modules
