// A line of text drawn from one glyph image per character, in the 13-segment look of the effects displays.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/**
    Draws each character of a caller-owned text from a table of glyph images, 14 pixels apart from x = 8, centred
    vertically on the half height. Glyph set 1 holds 42 glyphs ('.' 0, '0'..'9' 1..10, ' ' 11, letters 12..37,
    '%' 41); glyph set 0 holds the 28 letter glyphs from 'A'. Characters without a glyph leave their cell empty.
*/
class Text13Segment : public juce::Component
{
public:
    static constexpr int fullGlyphSet = 1;
    static constexpr int letterGlyphSet = 0;
    static constexpr int fullGlyphCount = 42;
    static constexpr int letterGlyphCount = 28;
    static constexpr int characterPitch = 14;
    static constexpr int leftOffset = 8;

    /** glyphs points to the set's images (42 or 28); glyphs and text must outlive the component. */
    Text13Segment(int width, int height, const juce::Image* glyphs, const char* text, int glyphSet);

    /** Replaces the text pointer and repaints. */
    void setText(const char* text);

    /** The glyph of c in a glyph set, or -1 for a character the set cannot show. */
    static int glyphIndex(char c, int glyphSet);

    void paint(juce::Graphics& g) override;

private:
    const juce::Image* glyphs;
    const char* text;
    int glyphSet;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Text13Segment)
};
} // namespace gui_modules
