// The channel copy and initialise tool box's stand-in.
#include "popups/ToolBox.h"

#include "gui_modules/PlaceholderPaint.h"

ToolBox::ToolBox()
{
    setOpaque(true);
    // It covers the view under it while open, so it takes the clicks meant for that view.
    setWantsKeyboardFocus(true);
}

void ToolBox::setup(int pageIn, bool copy)
{
    page = pageIn;
    copyMode = copy;
    repaint();
}

void ToolBox::paint(juce::Graphics& g)
{
    gui_modules::paintPlaceholder(g, getLocalBounds(), getTitle());
}
