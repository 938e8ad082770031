// A quiet panel that holds the place, size and z-order of a page, section or pop-up that a later change brings.
#include "app/PlaceholderPanel.h"

#include "gui_modules/PlaceholderPaint.h"

PlaceholderPanel::PlaceholderPanel(const juce::String& title)
{
    setName(title);
    setOpaque(true);
    setInterceptsMouseClicks(false, false);
}

void PlaceholderPanel::paint(juce::Graphics& g)
{
    gui_modules::paintPlaceholder(g, getLocalBounds(), getName(), titleArea);
}
