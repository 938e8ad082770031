// Tells the owner of a hidden component when it may show again, so that a widget with nothing to show while hidden
// can stop hearing a tick instead of asking on every one whether it shows.
#pragma once

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

namespace gui_modules
{
/**
    Watches a component while armed: the first time it or one of its ancestors is shown or hidden, or its chain of
    parents changes (a parent added or removed, a window put on or taken off the desktop), the watch disarms itself
    and calls onMayShow. The component need not be showing then: the owner looks again, and arms the watch again if
    it still has nothing to show. Disarmed, it listens to nothing. Message thread only.
*/
class ShowingWatch : private juce::ComponentListener
{
public:
    /** component must outlive the watch; onMayShow may arm the watch again. */
    ShowingWatch(juce::Component& component, std::function<void()> onMayShow);
    ~ShowingWatch() override;

    /** Watches another component from now on (disarmed, as after a call back); onMayShow may call it. */
    void watch(juce::Component& other);

    /** Starts listening to the component and each of its ancestors; nothing happens when already armed. */
    void arm();
    /** Stops listening. */
    void disarm();
    bool isArmed() const { return armed; }

    /**
        Whether component is kept from showing by a hidden component in its chain, or by a chain that does not reach
        the desktop: cases whose end the watch sees. A window that is minimised is not: nothing tells its components
        when it is restored, so a widget in it must keep listening.
    */
    static bool isHiddenByItsHierarchy(const juce::Component& component);

private:
    void componentVisibilityChanged(juce::Component&) override;
    void componentParentHierarchyChanged(juce::Component&) override;
    void componentBeingDeleted(juce::Component& gone) override;
    void fire();

    juce::Component* component;
    std::function<void()> onMayShow;
    bool armed = false;
    // The component first, then its ancestors up to the top of the chain when the watch was armed.
    std::vector<juce::Component*> watched;

    JUCE_DECLARE_NON_COPYABLE(ShowingWatch)
};
} // namespace gui_modules
