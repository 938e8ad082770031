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
// Names and tags: the longest string parameter the pages show is 80 characters.
constexpr int maxCopiedText = 81;

bool hasText(const char* text)
{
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

juce::String shownValue(const ncl::Cpar& par)
{
    Cstr<valueCapacity> text;
    par.formatValue(text, withUnit, withItemTexts, unquoted);
    return juce::String::fromUTF8(text.getText(), text.getLength());
}

juce::String copiedText(const ncl::Cpar* par)
{
    if (par == nullptr)
        return {};
    char text[maxCopiedText] = {};
    const int length = par->copyString(text, (int) sizeof text);
    return juce::String::fromUTF8(text, length);
}
} // namespace gui_modules
