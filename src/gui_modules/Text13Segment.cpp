// A line of text drawn from one glyph image per character, in the 13-segment look of the effects displays.
#include "gui_modules/Text13Segment.h"

namespace gui_modules
{
// Turns each character into an index into a caller's image table and draws that image in its cell.
// Both the table and the text are kept as pointers, so text edited in place appears only at the
// next repaint, while setText swaps the pointer and asks for one.
Text13Segment::Text13Segment(int width, int height, const juce::Image* glyphsIn, const char* textIn, int glyphSetIn)
    : glyphs(glyphsIn), text(textIn), glyphSet(glyphSetIn)
{
    setSize(width, height);
}

void Text13Segment::setText(const char* newText)
{
    text = newText;
    repaint();
}

int Text13Segment::glyphIndex(char c, int set)
{
    // Going through unsigned char keeps bytes above 127 from turning negative and passing for low
    // codes.
    const int code = (unsigned char) c;
    if (set != fullGlyphSet)
    {
        const int index = code - 'A';
        return index >= 0 && index < letterGlyphCount ? index : -1;
    }

    // Upper and lower case share glyphs: 'A' (65 - 53) and 'a' (97 - 85) both give 12. '0' gives
    // 1.
    int index = -1;
    if (c == '.')
        index = 0;
    else if (c == ' ')
        index = 11;
    else if (c == '%')
        index = 41;
    else if (code <= '9')
        index = code - 47;
    else if (code <= 'Z')
        index = code - 53;
    else if (code <= 'z')
        index = code - 85;
    return index >= 0 && index < fullGlyphCount ? index : -1;
}

void Text13Segment::paint(juce::Graphics& g)
{
    // Only whole cells count: a width of 100 gives 7.
    const int cells = getWidth() / characterPitch;
    if (glyphs == nullptr || text == nullptr)
        return;

    for (int i = 0; i < cells && text[i] != 0; ++i)
    {
        const int glyph = glyphIndex(text[i], glyphSet);
        if (glyph >= 0)
            g.drawImageAt(glyphs[glyph], leftOffset + characterPitch * i, getHeight() / 2);
    }
}
} // namespace gui_modules
