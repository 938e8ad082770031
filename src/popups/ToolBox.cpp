// The channel copy and initialise tool box's stand-in.
#include "popups/ToolBox.h"

#include "gui_modules/PlaceholderPaint.h"

ToolBox::ToolBox()
{
    setOpaque(true);
    // Opened, it takes the keyboard focus from the view it covers.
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
