// The channel icons beside strip, source and group names: 125 one-colour pictures in 7 categories.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace strips
{
/** Icons per category 0..6. */
constexpr int iconCategoryCount = 7;
/** The number of icons of category 0..6; 0 for any other category. */
int iconCategorySize(int category);

/**
    Where icon number n (category n / 100, picture n mod 100) lies, after normalisation: the low 16 bits as a signed
    value; outside -99..699 icon 0; a picture beyond its category's size the category's first picture.
*/
struct IconCell
{
    int category = 0;
    int index = 0;
};
IconCell normaliseIcon(int iconNumber);

/** Draws icon iconNumber as a 32 x 32 picture at (x, y), its shape filled with colour. Icon 0 is empty. */
void drawChannelIcon(juce::Graphics& g, int x, int y, int iconNumber, juce::Colour colour);
} // namespace strips
