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

/** The text of step i of a list (as getItemText gives it), copied under the string lock: a list's names may be
    live texts that another thread renames. */
juce::String copiedItemText(const ncl::Cpar& par, int i, bool shortName);

/** The current item's text or a string's text (as getText gives it), copied under the string lock. */
juce::String copiedCurrentText(const ncl::Cpar& par, bool longName);

/** The value with its unit and item texts, at most 15 characters, as a control's value label shows it. */
juce::String shownValue(const ncl::Cpar& par);

/** The value without item texts, with or without its unit, cut to maxChars characters (at most 15). */
juce::String plainValue(const ncl::Cpar& par, bool withUnit, int maxChars);
} // namespace gui_modules
