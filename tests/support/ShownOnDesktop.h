// Puts a component on the desktop for as long as a test needs it to show, as the editor's window shows its pages.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zarn::test
{
/**
    While it lives, the component stands on the desktop as a window of its own and is visible, so that it and its
    visible children show; when it goes, the component is taken off the desktop again. The component outlives it.
*/
class ShownOnDesktop
{
public:
    explicit ShownOnDesktop(juce::Component& componentIn) : component(componentIn)
    {
        component.addToDesktop(juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowIgnoresKeyPresses);
        component.setVisible(true);
    }

    ~ShownOnDesktop() { component.removeFromDesktop(); }

    ShownOnDesktop(const ShownOnDesktop&) = delete;
    ShownOnDesktop& operator=(const ShownOnDesktop&) = delete;

private:
    juce::Component& component;
};
} // namespace zarn::test
