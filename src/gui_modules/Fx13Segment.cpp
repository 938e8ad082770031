// A line of up to 15 characters drawn from a thirteen-segment character image.
#include "gui_modules/Fx13Segment.h"

#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
// Only divides the width into cellCount, once, at construction: 100 pixels give 7 cells. Drawing
// advances by charPitch instead, so whoever changes the pitch has to keep it in step with this
// width.
constexpr int cellWidth = 14;
} // namespace

Fx13Segment::Fx13Segment(int width, int height, juce::Image chars, int sourceIn, int alignmentIn)
    : ControlElement(width, height, nullptr, effectsDisplay, withValuePopup), image(std::move(chars)), source(sourceIn),
      alignment(alignmentIn), cellCount(width / cellWidth), colour(paletteColour(paletteCyan))
{
}

void Fx13Segment::setParameter(ncl::Cpar* par)
{
    bindParameter(par);
}

// Overwrites what the bound parameter last showed; the next listenCallback() replaces it in turn.
void Fx13Segment::setText(const char* newText)
{
    text.assign(newText, maxCharacters);
    trimForAlignment();
    repaint();
}

void Fx13Segment::trimForAlignment()
{
    if (alignment == trimmedAlignment && text.getLength() > 0)
        text.trim(' ');
}

// The order follows the image: digits from 1, blank at 11, letters from 12 to 37. Both 'C' and 'c'
// give 12 + 2 = 14. Index 40 is never returned.
int Fx13Segment::glyphFor(char c)
{
    if (c == '.')
        return 0;
    if (c >= '0' && c <= '9')
        return 1 + (c - '0');
    if (c == ' ')
        return blankGlyph;
    if (c >= 'A' && c <= 'Z')
        return 12 + (c - 'A');
    if (c >= 'a' && c <= 'z')
        return 12 + (c - 'a');
    if (c == '-')
        return 38;
    if (c == '>')
        return 39;
    if (c == '%')
        return 41;
    return -1;
}

void Fx13Segment::listenCallback(int, ncl::Cnode* node)
{
    // Cleared first, so that a null node or one that is no parameter leaves a blank line and not
    // the previous parameter's text.
    text.clear();
    if (const auto* par = node != nullptr ? node->asPar() : nullptr; par != nullptr)
    {
        if (source == labelSource)
            par->writeLabel(text);
        else if (source == valueSource)
            par->formatValue(text, false, true, false);
        else if (source == unitSource)
            par->writeUnit(text);
    }
    trimForAlignment();
    repaint();
}

void Fx13Segment::paint(juce::Graphics& g)
{
    if (!image.isValid())
        return;

    const int gw = image.getWidth() / glyphCount;
    const int gh = image.getHeight();
    const int y = (getHeight() - gh) / 2;
    const int length = text.getLength();
    const char* characters = text.getText();
    // The last argument of drawImage() below makes the glyphs a mask filled with this colour, so
    // the image's own colours do not show.
    g.setColour(colour);
    for (int p = 0; p < juce::jmin(cellCount, maxCharacters); ++p)
    {
        // Cells past the end of the text are drawn with the blank glyph and not skipped, whereas a
        // character without a glyph (-1) draws nothing at all.
        const int glyph = p < length ? glyphFor(characters[p]) : blankGlyph;
        if (glyph >= 0)
            g.drawImage(image, firstCharX + charPitch * p, y, gw, gh, glyph * gw, 0, gw, gh, true);
    }
}
} // namespace gui_modules
