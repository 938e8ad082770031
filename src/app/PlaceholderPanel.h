// A quiet panel that holds the place, size and z-order of a page, section or pop-up that a later change brings.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Paints a dark panel with its title in the middle and nothing else; it takes no clicks, so whatever lies below
    it (or the page column beside it) keeps working.
*/
class PlaceholderPanel : public juce::Component
{
public:
    explicit PlaceholderPanel(const juce::String& title);

    void paint(juce::Graphics& g) override;

    /** Where the title is centred; empty: the whole panel (a wide panel seen through a window sets its view). */
    juce::Rectangle<int> titleArea;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PlaceholderPanel)
};
