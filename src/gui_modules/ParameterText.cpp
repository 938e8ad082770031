// The texts the knobs and encoders show of their parameter: its name and its formatted value.
#include "gui_modules/ParameterText.h"

#include "ncl/Cpar.h"
#include "ncl/Cstr.h"

namespace gui_modules
{
namespace
{
constexpr bool withUnit = true;
constexpr bool withItemTexts = true;
constexpr bool unquoted = false;
/** The value labels' 16-byte buffer: 15 characters. */
constexpr int valueCapacity = 16;

bool hasText(const char* text)
{
    // Null and an empty string both count as no text, which is what lets parameterName fall
    // through from label to name.
    return text != nullptr && *text != 0;
}
} // namespace

juce::String parameterName(const ncl::Cpar& par)
{
    if (hasText(par.getLabel()))
        return juce::String::fromUTF8(par.getLabel());
    if (hasText(par.getName()))
        return juce::String::fromUTF8(par.getName());
    return {};
}

namespace
{
juce::String formatted(const ncl::Cpar& par, bool unit, bool itemTexts, int maxChars)
{
    Cstr<valueCapacity> text;
    par.formatValue(text, unit, itemTexts, unquoted);
    // The limit counts bytes, so a character outside ASCII uses up more than one. Clamping also
    // matters below zero, since fromUTF8 takes a negative length as the whole text: maxChars -1
    // gives an empty string, 40 gives all that was formatted.
    return juce::String::fromUTF8(text.getText(), juce::jlimit(0, text.getLength(), maxChars));
}
} // namespace

juce::String shownValue(const ncl::Cpar& par)
{
    // One byte of the buffer is kept for the terminator, hence 15.
    return formatted(par, withUnit, withItemTexts, valueCapacity - 1);
}

juce::String plainValue(const ncl::Cpar& par, bool unit, int maxChars)
{
    return formatted(par, unit, !withItemTexts, maxChars);
}

juce::String copiedText(const ncl::Cpar* par)
{
    // The juce::String makes its own copy of the characters, so the result does not depend on the
    // returned text staying alive.
    return juce::String::fromUTF8(ncl::copiedText(par).c_str());
}

juce::String copiedItemText(const ncl::Cpar& par, int i, bool shortName)
{
    return juce::String::fromUTF8(par.copyItemText(i, shortName).c_str());
}

juce::String copiedCurrentText(const ncl::Cpar& par, bool longName)
{
    return juce::String::fromUTF8(par.copyText(longName).c_str());
}
} // namespace gui_modules
