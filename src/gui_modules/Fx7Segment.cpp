// A number of one to four digits drawn from a seven-segment digit image, with a decimal point.
#include "gui_modules/Fx7Segment.h"

#include "gui_modules/CornerMarks.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"

#include <cmath>

namespace gui_modules
{
namespace
{
/** With this pitch the large digits take the image point instead of a drawn square. */
constexpr int largeDigitPitch = 40;
constexpr const char* largePoint = "Reverb_7SegmentsLargeDot_1X4Y4_png";

/** Rounds half away from zero. */
int nearest(float x)
{
    // The cast cuts toward zero, so the half has to be added on the side of the sign: 2.4 becomes
    // 2.9 and gives 2, -2.5 becomes -3.0 and gives -3.
    return (int) (x > 0.0f ? x + 0.5f : x - 0.5f);
}
} // namespace

Fx7Segment::Fx7Segment(int width, int height, juce::Image digits, int formatIn, ncl::Cpar* par)
    : ControlElement(width, height, par, effectsDisplay, withValuePopup), image(std::move(digits)), format(formatIn),
      colour(paletteColour(paletteRed))
{
}

// A null par changes nothing: the old binding and its format stay together. The format is stored
// before binding because the refresh that follows already reads the value with it.
void Fx7Segment::setParameter(ncl::Cpar* par, int formatIn)
{
    if (par == nullptr)
        return;
    format = formatIn;
    bindParameter(par);
}

// Turns a value into digits without a point, plus the place of the point. With four digits in kilo
// format, 12345 becomes 12.345, number 123 and point 3, shown as 12.3; 2500 becomes 2.5, number
// 250 and point 2, shown as 2.50.
Fx7Segment::Reading Fx7Segment::read(float value, int format, int digitCount, int previousNumber)
{
    Reading r;
    r.shownValue = value;
    r.number = previousNumber;
    float v = value;
    if (format == kilo)
    {
        v = value / 1000.0f;
        // Keeps the scaled value, since glyphsFor() takes the sign and the test for zero from it.
        r.shownValue = v;
        if (v >= 10.0f)
        {
            r.number = (int) (v * 10.0f + 0.5f);
            r.pointPosition = digitCount - 1;
        }
    }

    // The kilo choice is made before rounding: 9999 is 9.999, still below 10, so it rounds to 1000
    // with two decimals and reads 10.00.
    if (format == twoDecimals || (format == kilo && v < 10.0f))
    {
        r.number = nearest(v * 100.0f);
        r.pointPosition = digitCount - 2;
    }
    else if (format == oneDecimal)
    {
        r.number = nearest(v * 10.0f);
        r.pointPosition = digitCount - 1;
    }
    else if (format == integer)
    {
        // Cuts the fraction off and does not round: 3.9 shows 3.
        r.number = (int) v;
    }
    // The digit arithmetic in glyphsFor() needs a non-negative number; the sign survives in
    // shownValue.
    r.number = std::abs(r.number);
    return r;
}

// Works from the highest place down and keeps only the lowest digitCount digits: 12345 in four
// cells gives 2345. Cells beyond digitCount stay 0, the blank glyph.
std::array<int, Fx7Segment::maxDigits> Fx7Segment::glyphsFor(const Reading& reading, int digitCount)
{
    std::array<int, maxDigits> glyphs{};
    const int n = juce::jlimit(1, maxDigits, digitCount);
    const int p = reading.pointPosition;
    // Ends as the place value of the leftmost cell, 1000 for four cells.
    int place = 1;
    for (int k = 1; k < n; ++k)
        place *= 10;

    for (int k = 0; k < n; ++k, place /= 10)
    {
        const int digit = (reading.number / place) % 10;
        int glyph = digit + 1;
        // A zero in the first three cells only shows after the point, after a digit, or as the lone zero.
        if (digit == 0 && k < 3)
        {
            // Keeps the zero just left of the point and those after it. For 0.05 with two decimals
            // the number is 5 and the point 2: cell 0 goes blank, cells 1 and 2 keep their zeros,
            // and the display reads 0.05.
            const bool pointAtOrBefore = p >= 1 && p <= k + 1;
            // True when a higher digit exists: in 105 the zero stands at place 10, and 105 >= 100
            // keeps it.
            const bool digitBefore = reading.number >= 10 * place;
            const bool loneZero = k == n - 1 && reading.shownValue == 0.0f;
            if (!pointAtOrBefore && !digitBefore && !loneZero)
                glyph = blankGlyph;
        }
        glyphs[(size_t) k] = glyph;
    }
    // Comes last because it replaces the glyph already chosen for the first cell: -12.5 with one
    // decimal has the digits 0125 and shows -12.5. A number that fills all cells loses its first
    // digit to the sign.
    if (reading.shownValue < 0.0f)
        glyphs[0] = minusGlyph;
    return glyphs;
}

void Fx7Segment::listenCallback(int, ncl::Cnode*)
{
    // Without a parameter the last reading stays on display. The current number is passed in so
    // that read() can hand it back for an unknown format.
    if (const auto* par = binding.getParameter())
    {
        const auto r = read(par->getValue(), format, digitCount, number);
        number = r.number;
        pointPosition = r.pointPosition;
        shownValue = r.shownValue;
    }
    repaint();
}

void Fx7Segment::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const int n = juce::jlimit(1, maxDigits, digitCount);
    g.setColour(colour);

    // Position 0 means no point, and a position at or beyond the cell count has no digit to its
    // right.
    if (pointPosition >= 1 && pointPosition < n)
    {
        // The left edge of the digit after the point; the point is drawn a little to the left of
        // it. With the default layout, position 3 gives 26 + 3 * 24 = 98 and the square starts at
        // 93.
        const int x = firstDigitX + digitPitch * pointPosition;
        if (digitPitch == largeDigitPitch)
            g.drawImageAt(resources::getImage(largePoint), x - 8, h - 15, true);
        else
            g.fillRect(x - 5, h / 2 + 11, 3, 3);
    }

    if (image.isValid())
    {
        const int gw = image.getWidth() / glyphCount;
        const int gh = image.getHeight();
        const auto glyphs = glyphsFor({number, pointPosition, shownValue}, n);
        for (int k = 0; k < n; ++k)
            g.drawImage(image, firstDigitX + digitPitch * k, (h - gh) / 2, gw, gh, glyphs[(size_t) k] * gw, 0, gw, gh,
                        true);
    }

    // Drawn last, since it changes the colour that the point and the digit mask rely on.
    if (highlighted)
    {
        g.setColour(paletteColour(grey8));
        paintCornerMarks(g, w, h, shortCornerMarks);
    }
}
} // namespace gui_modules
