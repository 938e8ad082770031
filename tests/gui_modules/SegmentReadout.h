// What a 7-segment display shows, as text: for the tests of the displays and of the pages that hold them.
#pragma once

#include "gui_modules/Fx7Segment.h"

#include <string>

namespace zarn::test
{
/** The cells of a 7-segment reading as text: glyph 0 blank, 1 to 10 the digits, 11 minus; the point as '.'. */
inline std::string shown(const gui_modules::Fx7Segment::Reading& reading, int digitCount)
{
    using gui_modules::Fx7Segment;
    const auto glyphs = Fx7Segment::glyphsFor(reading, digitCount);
    std::string text;
    for (int k = 0; k < digitCount; ++k)
    {
        if (k == reading.pointPosition && k > 0)
            text += '.';
        const int glyph = glyphs[(size_t) k];
        text += glyph == Fx7Segment::blankGlyph ? ' ' : glyph == Fx7Segment::minusGlyph ? '-' : char('0' + glyph - 1);
    }
    return text;
}

/** What a display shows now. */
inline std::string shown(const gui_modules::Fx7Segment& display)
{
    return shown({display.number, display.pointPosition, display.shownValue}, display.digitCount);
}
} // namespace zarn::test
