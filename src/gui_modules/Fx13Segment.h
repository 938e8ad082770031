// A line of up to 15 characters drawn from a thirteen-segment character image.
#pragma once

#include "gui_modules/ControlElement.h"
#include "ncl/Cstr.h"

namespace gui_modules
{
/**
    The image holds 42 glyphs side by side ('.', the digits, blank, the letters, '-', '>', '%'); upper- and
    lower-case letters share a glyph, other characters leave their cell empty. With source 4 it shows the bound
    parameter's label, with 5 its formatted value, with 6 its unit (pages rebind it to the selected control); with
   source 7 only what the page sets. Alignment 0 trims spaces at both ends. It draws no highlight.
*/
class Fx13Segment : public ControlElement
{
public:
    static constexpr int glyphCount = 42;
    static constexpr int blankGlyph = 11;
    static constexpr int maxCharacters = 15;
    static constexpr int labelSource = 4;
    static constexpr int valueSource = 5;
    static constexpr int unitSource = 6;
    static constexpr int pageSource = 7;
    /** The alignment that trims spaces at both ends; any other keeps them. */
    static constexpr int trimmedAlignment = 0;

    Fx13Segment(int width, int height, juce::Image chars, int source, int alignment);

    /** Binds par (null unbinds) and, with par, shows it at once. */
    void setParameter(ncl::Cpar* par);
    /** The first 15 characters of text. */
    void setText(const char* text);

    /** The glyph of a character, or -1 for one without. */
    static int glyphFor(char c);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    juce::Image image;
    Cstr<maxCharacters + 1> text;
    int source;
    int alignment;
    int firstCharX = 1;
    int charPitch = 14;
    int cellCount;
    juce::Colour colour;

private:
    void trimForAlignment();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Fx13Segment)
};
} // namespace gui_modules
