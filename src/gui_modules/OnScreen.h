// Whether a component stands in a window on screen, asked without a round trip to the display.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui_modules
{
/**
    True when the component and all its parents are visible and the outermost one has a window. Unlike
    juce::Component::isShowing it does not ask the display whether that window is minimised, a round trip that a
    widget following a tick many times a second would pay on every tick; a minimised window counts as on screen.
*/
inline bool isOnScreen(const juce::Component& component)
{
    const juce::Component* c = &component;
    for (; c->getParentComponent() != nullptr; c = c->getParentComponent())
        if (!c->isVisible())
            return false;
    return c->isVisible() && c->isOnDesktop();
}
} // namespace gui_modules
