// Helpers of the graph and control tests: mouse events placed in screen coordinates, wheel turns, painting a
// component into an image, and an audio-engine root installed as the program's own.
#pragma once

#include "ae/AeTestSupport.h"
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zarn::test
{
/**
    A mouse event on c with the pointer at screen point (in the coordinates the component's own getScreenPosition
    uses) and the press at pressScreen, so that a drag's screen movement is exactly what the test asks for.
*/
inline juce::MouseEvent
mouseAtScreen(juce::Component& c, juce::Point<int> screen, juce::Point<int> pressScreen,
              juce::ModifierKeys mods = juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier))
{
    const auto origin = c.getScreenPosition();
    const auto at = (screen - origin).toFloat();
    const auto pressAt = (pressScreen - origin).toFloat();
    return {juce::Desktop::getInstance().getMainMouseSource(),
            at,
            mods,
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            &c,
            &c,
            juce::Time::getCurrentTime(),
            pressAt,
            juce::Time::getCurrentTime(),
            1,
            false};
}

/** A press, a drag by (dx, dy) in screen pixels in steps, and a release, all with mods; returns nothing. */
inline void dragBy(juce::Component& c, int dx, int dy, juce::ModifierKeys mods, int steps = 1)
{
    const auto start = c.getScreenBounds().getCentre();
    c.mouseDown(mouseAtScreen(c, start, start, mods));
    for (int k = 1; k <= steps; ++k)
    {
        const juce::Point<int> to(start.x + dx * k / steps, start.y + dy * k / steps);
        c.mouseDrag(mouseAtScreen(c, to, start, mods));
    }
    const juce::Point<int> end(start.x + dx, start.y + dy);
    c.mouseUp(mouseAtScreen(c, end, start, mods.withoutMouseButtons()));
}

inline juce::ModifierKeys leftButton(int extra = 0)
{
    return juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | extra);
}

inline juce::MouseWheelDetails wheelBy(float deltaY)
{
    juce::MouseWheelDetails wheel{};
    wheel.deltaY = deltaY;
    return wheel;
}

/** The component and its children painted alone into a transparent image of its size. */
inline juce::Image render(juce::Component& c)
{
    juce::Image image(juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g(image);
    c.paintEntireComponent(g, true);
    return image;
}

/** Whether any pixel of the rectangle is painted. */
inline bool anyPainted(const juce::Image& image, juce::Rectangle<int> area)
{
    area = area.getIntersection(image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt(x, y).getAlpha() != 0)
                return true;
    return false;
}

/** A started and reset audio-engine root, installed as the program's root for the test, as the start-up does. */
class GraphEngineTest : public AudioEngineTest
{
protected:
    void SetUp() override
    {
        AudioEngineTest::SetUp();
        audioEngine = engine.get();
    }

    void TearDown() override
    {
        audioEngine = nullptr;
        AudioEngineTest::TearDown();
    }

    CcontrolEngine& local() { return *engine->localControlEngine; }
};
} // namespace zarn::test
