// A number of one to four digits drawn from a seven-segment digit image, with a decimal point.
#pragma once

#include "gui_modules/ControlElement.h"

#include <array>

namespace gui_modules
{
/**
    The image holds twelve glyphs side by side: blank, the digits 0 to 9, minus. Formats: 0 kilo (the value / 1000
    with one decimal from 10 on, else two), 1 two decimals, 2 one decimal, 3 integer. Leading zeros are blank unless
    the point stands at or before them; the first cell shows the minus sign of a negative value. Pages rebind it to
    the selected control's parameter; a click selects it like any control.
*/
class Fx7Segment : public ControlElement
{
public:
    static constexpr int maxDigits = 4;
    static constexpr int blankGlyph = 0;
    static constexpr int minusGlyph = 11;
    static constexpr int glyphCount = 12;

    enum Format : int
    {
        kilo = 0,
        twoDecimals = 1,
        oneDecimal = 2,
        integer = 3
    };

    /** What the display shows of a value. */
    struct Reading
    {
        /** The digits, never negative. */
        int number = 0;
        /** The point stands left of the digit at this position; 0: none. */
        int pointPosition = 0;
        float shownValue = 0.0f;
    };

    /** Shows 0 until the first listenCallback; par, when given, is bound without being read. */
    Fx7Segment(int width, int height, juce::Image digits, int format, ncl::Cpar* par);

    /** Binds par (not null) with a format and shows it at once. */
    void setParameter(ncl::Cpar* par, int format);

    /** The reading of value; an unknown format keeps previousNumber. */
    static Reading read(float value, int format, int digitCount, int previousNumber);
    /** The glyph of each of the digitCount cells, from the left. */
    static std::array<int, maxDigits> glyphsFor(const Reading& reading, int digitCount);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    juce::Image image;
    int format;
    int number = 0;
    int pointPosition = 0;
    int firstDigitX = 26;
    int digitPitch = 24;
    int digitCount = maxDigits;
    juce::Colour colour;
    float shownValue = 0.0f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Fx7Segment)
};
} // namespace gui_modules
