// Mouse gestures delivered straight to a component, as the toolkit would deliver them, for the widget tests.
#pragma once

#include "support/TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zarn::test
{
/** Modifier sets the widget tests press with. */
namespace mods
{
constexpr int none = 0;
constexpr int ctrl = juce::ModifierKeys::ctrlModifier;
constexpr int shift = juce::ModifierKeys::shiftModifier;
constexpr int alt = juce::ModifierKeys::altModifier;
} // namespace mods

/**
    One press, its drags and its release on a component, in the component's own coordinates. Each event carries the
    press position as its drag start, so distances and drags work as with a real pointer.
*/
class Gesture
{
public:
    Gesture(juce::Component& targetIn, juce::Point<float> at, int keys = mods::none, bool rightButton = false)
        : target(targetIn), downAt(at), keys(keys),
          button(rightButton ? juce::ModifierKeys::rightButtonModifier : juce::ModifierKeys::leftButtonModifier)
    {
        target.mouseDown(event(at, true));
    }

    void dragTo(juce::Point<float> at) { target.mouseDrag(event(at, true)); }
    void dragBy(float dx, float dy) { dragTo(downAt + juce::Point<float>(dx, dy)); }
    void release() { target.mouseUp(event(last, false)); }

private:
    juce::MouseEvent event(juce::Point<float> at, bool down)
    {
        last = at;
        const auto modifiers = juce::ModifierKeys(keys | (down ? button : 0));
        return {juce::Desktop::getInstance().getMainMouseSource(),
                at,
                modifiers,
                0.0f,
                0.0f,
                0.0f,
                0.0f,
                0.0f,
                &target,
                &target,
                juce::Time::getCurrentTime(),
                downAt,
                downTime,
                1,
                at != downAt};
    }

    juce::Component& target;
    juce::Point<float> downAt;
    juce::Point<float> last = downAt;
    juce::Time downTime = juce::Time::getCurrentTime();
    int keys;
    int button;
};

/** A press and release at one point. */
inline void click(juce::Component& target, juce::Point<float> at, int keys = mods::none, bool rightButton = false)
{
    Gesture(target, at, keys, rightButton).release();
}

/** A pointer entering or leaving the component. */
inline juce::MouseEvent hoverEvent(juce::Component& target)
{
    const juce::Point<float> at(1.0f, 1.0f);
    const auto now = juce::Time::getCurrentTime();
    return {juce::Desktop::getInstance().getMainMouseSource(),
            at,
            juce::ModifierKeys(),
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            &target,
            &target,
            now,
            at,
            now,
            0,
            false};
}

/** One wheel notch up (deltaY > 0) or down; each call is a new event to the toolkit. */
inline void turnWheel(juce::Component& target, float deltaY)
{
    static juce::int64 tick = 0;
    const juce::Point<float> at(2.0f, 2.0f);
    const auto when = juce::Time(juce::Time::currentTimeMillis() + ++tick);
    const juce::MouseEvent e(juce::Desktop::getInstance().getMainMouseSource(), at, juce::ModifierKeys(), 0.0f, 0.0f,
                             0.0f, 0.0f, 0.0f, &target, &target, when, at, when, 0, false);
    juce::MouseWheelDetails wheel{};
    wheel.deltaY = deltaY;
    target.mouseWheelMove(e, wheel);
}

/** The value editors open on the desktop: every call-out box there, closed and gone once the loop ran. */
inline int openCallOutBoxes()
{
    int count = 0;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (dynamic_cast<juce::CallOutBox*>(desktop.getComponent(i)) != nullptr)
            ++count;
    return count;
}

/** The first open call-out box's content, or null. */
inline juce::Component* openCallOutContent()
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* box = dynamic_cast<juce::CallOutBox*>(desktop.getComponent(i)))
            for (auto* child : box->getChildren())
                return child;
    return nullptr;
}

/** Dismisses every open call-out box and waits until they are gone; false when one stayed. */
inline bool closeCallOutBoxes()
{
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    return pumpMessagesUntil([] { return openCallOutBoxes() == 0; });
}
} // namespace zarn::test
