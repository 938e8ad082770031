// The look of a stand-in: a quiet dark panel with its title, for pages, views and pop-ups that a later change brings.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/** Paints the panel over bounds and the title centred in titleArea (empty: the whole panel). */
void paintPlaceholder(juce::Graphics& g, juce::Rectangle<int> bounds, const juce::String& title,
                      juce::Rectangle<int> titleArea = {});
} // namespace gui_modules
