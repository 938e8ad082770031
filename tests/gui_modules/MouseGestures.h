// Mouse gestures delivered straight to a component, as the toolkit would deliver them, for the widget tests: in the
// component's own coordinates, or on the screen for handles that move under the pointer.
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

/** The left button held, with any extra modifier flags. */
inline juce::ModifierKeys leftButton(int extra = mods::none)
{
    return juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | extra);
}

/** A vertical wheel turn of deltaY. */
inline juce::MouseWheelDetails wheelBy(float deltaY)
{
    juce::MouseWheelDetails wheel{};
    wheel.deltaY = deltaY;
    return wheel;
}

/** The middle of a component, in its own coordinates: where the tests press a key or a knob. */
inline juce::Point<float> localCentre(const juce::Component& c)
{
    return c.getLocalBounds().getCentre().toFloat();
}

/** A mouse event on target at the point at, for a press that began at downAt at downTime. */
inline juce::MouseEvent mouseEvent(juce::Component& target, juce::Point<float> at, juce::ModifierKeys modifiers,
                                   juce::Point<float> downAt, juce::Time downTime, juce::Time eventTime, int clicks)
{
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
            eventTime,
            downAt,
            downTime,
            clicks,
            at != downAt};
}

/**
    A mouse event on c with the pointer at screen point (in the coordinates the component's own getScreenPosition
    uses) and the press at pressScreen, so that a drag's screen movement is exactly what the test asks for, even
    when the component moves under the pointer.
*/
inline juce::MouseEvent mouseAtScreen(juce::Component& c, juce::Point<int> screen, juce::Point<int> pressScreen,
                                      juce::ModifierKeys modifiers = leftButton())
{
    const auto origin = c.getScreenPosition();
    const auto now = juce::Time::getCurrentTime();
    return mouseEvent(c, (screen - origin).toFloat(), modifiers, (pressScreen - origin).toFloat(), now, now, 1);
}

/** A press at the centre, a drag by (dx, dy) screen pixels in steps, and a release, all with modifiers. */
inline void dragBy(juce::Component& c, int dx, int dy, juce::ModifierKeys modifiers, int steps = 1)
{
    const auto start = c.getScreenBounds().getCentre();
    c.mouseDown(mouseAtScreen(c, start, start, modifiers));
    for (int k = 1; k <= steps; ++k)
    {
        const juce::Point<int> to(start.x + dx * k / steps, start.y + dy * k / steps);
        c.mouseDrag(mouseAtScreen(c, to, start, modifiers));
    }
    const juce::Point<int> end(start.x + dx, start.y + dy);
    c.mouseUp(mouseAtScreen(c, end, start, modifiers.withoutMouseButtons()));
}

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
        return mouseEvent(target, at, juce::ModifierKeys(keys | (down ? button : 0)), downAt, downTime,
                          juce::Time::getCurrentTime(), 1);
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
    return mouseEvent(target, at, juce::ModifierKeys(), at, now, now, 0);
}

/** One wheel notch up (deltaY > 0) or down; each call is a new event to the toolkit. */
inline void turnWheel(juce::Component& target, float deltaY)
{
    static juce::int64 tick = 0;
    const juce::Point<float> at(2.0f, 2.0f);
    const auto when = juce::Time(juce::Time::currentTimeMillis() + ++tick);
    target.mouseWheelMove(mouseEvent(target, at, juce::ModifierKeys(), at, when, when, 0), wheelBy(deltaY));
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

/** The content of the one call-out box that opens, as T, once it is on the desktop; null when none opened. */
template <typename T> T* openedCallOut()
{
    if (!pumpMessagesUntil([] { return openCallOutBoxes() == 1; }))
        return nullptr;
    return dynamic_cast<T*>(openCallOutContent());
}

/** Dismisses every open call-out box and waits until they are gone; false when one stayed. */
inline bool closeCallOutBoxes()
{
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    return pumpMessagesUntil([] { return openCallOutBoxes() == 0; });
}
} // namespace zarn::test
