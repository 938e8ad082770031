// The texts the knobs and encoders show of their parameter: its name and its formatted value.
#pragma once

#include <juce_core/juce_core.h>

namespace ncl
{
class Cpar;
}

namespace gui_modules
{
/** The parameter's label, else its key, else "". */
juce::String parameterName(const ncl::Cpar& par);

/** A string parameter's text, copied under the string lock (another thread may be writing it); "" for null. */
juce::String copiedText(const ncl::Cpar* par);

/** The value with its unit and item texts, at most 15 characters, as a control's value label shows it. */
juce::String shownValue(const ncl::Cpar& par);

/** The value without item texts, with or without its unit, cut to maxChars characters (at most 15). */
juce::String plainValue(const ncl::Cpar& par, bool withUnit, int maxChars);
} // namespace gui_modules
