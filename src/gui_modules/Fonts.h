// The editor's one text face, "Arial", with a metric-compatible substitute where the system lacks it.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace gui_modules
{
/**
    "Arial" of height points in the toolkit's style flags (0 plain, 1 bold, 2 italic, 4 underlined). Where Arial is
    not installed (a bare Linux desktop) the face is the first installed family of the same widths, so that bold
    stays bold and texts keep their lengths; the toolkit's own fallback would drop the style.
*/
juce::Font arialFont(float height, int styleFlags = juce::Font::plain);

/** The family arialFont() draws with on this system. */
const juce::String& arialFamily();
} // namespace gui_modules
