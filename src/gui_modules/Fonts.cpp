// The editor's one text face, "Arial", with a metric-compatible substitute where the system lacks it.
#include "gui_modules/Fonts.h"

namespace gui_modules
{
const juce::String& arialFamily()
{
    static const juce::String family = []
    {
        const auto installed = juce::Font::findAllTypefaceNames();
        for (const char* candidate : {"Arial", "Liberation Sans", "Arimo"})
            if (installed.contains(candidate))
                return juce::String(candidate);
        return juce::Font::getDefaultSansSerifFontName();
    }();
    return family;
}

juce::Font arialFont(float height, int styleFlags)
{
    return juce::Font(arialFamily(), height, styleFlags);
}
} // namespace gui_modules
