// The drag-scrolling viewport: where its bars go, the clamped view position, the wheel with its preference and
// modifiers, and Ctrl-drag scrolling with momentum.
#include "gui_modules/MyViewport.h"

#include "MouseGestures.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"

#include <gtest/gtest.h>

namespace
{
using namespace zarn::test;

constexpr int thickness = 12;

/** Hears the wheel turns its children pass on, and the viewport's visible-area reports. */
struct WheelParent : juce::Component
{
    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override { ++wheels; }
    int wheels = 0;
};

struct ReportingViewport : juce::MyViewport
{
    void visibleAreaChanged(const juce::Rectangle<int>& area) override { reported.push_back(area); }
    std::vector<juce::Rectangle<int>> reported;
};

/** Presses, drags and releases delivered through the window, so that every mouse listener hears them. */
class WindowPointer
{
public:
    explicit WindowPointer(juce::Component& windowIn) : window(windowIn) {}

    void press(juce::Point<float> at, int keys) { send(at, keys | juce::ModifierKeys::leftButtonModifier); }
    void moveTo(juce::Point<float> at, int keys) { send(at, keys | juce::ModifierKeys::leftButtonModifier); }
    void release(juce::Point<float> at) { send(at, 0); }

    /** A wheel turn at a point of the window while the keys are held. */
    void turnWheel(juce::Point<float> at, int keys, float deltaX, float deltaY)
    {
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys(keys);
        juce::MouseWheelDetails wheel{};
        wheel.deltaX = deltaX;
        wheel.deltaY = deltaY;
        // Each turn a new time, so the toolkit takes it as a turn of its own.
        window.getPeer()->handleMouseWheel(juce::MouseInputSource::InputSourceType::mouse, at,
                                           juce::Time::currentTimeMillis() + ++turns, wheel);
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys();
    }

private:
    juce::int64 turns = 0;

    void send(juce::Point<float> at, int mods)
    {
        // The toolkit reads the keyboard's modifiers from its global state, the buttons from the event.
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys(mods).withoutMouseButtons();
        window.getPeer()->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at, juce::ModifierKeys(mods),
                                           juce::MouseInputSource::defaultPressure,
                                           juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    }

    juce::Component& window;
};

/** A viewport of 200 x 150 with thin bars, showing a content of the given size. */
std::unique_ptr<ReportingViewport> makeViewport(int contentWidth, int contentHeight)
{
    auto viewport = std::make_unique<ReportingViewport>();
    viewport->setScrollBarThickness(thickness);
    viewport->setSize(200, 150);
    auto* content = new juce::Component();
    content->setSize(contentWidth, contentHeight);
    viewport->setViewedComponent(content);
    return viewport;
}
} // namespace

TEST(MyViewport, TheHorizontalBarLiesOverTheContentAndTheVerticalBarBesideIt)
{
    auto viewport = makeViewport(500, 400);
    auto& v = *viewport;
    EXPECT_TRUE(v.getVerticalScrollBar().isVisible());
    EXPECT_TRUE(v.getHorizontalScrollBar().isVisible());
    EXPECT_EQ(v.getVerticalScrollBar().getBounds(), juce::Rectangle<int>(188, 0, thickness, 150));
    EXPECT_EQ(v.getHorizontalScrollBar().getBounds(), juce::Rectangle<int>(0, 138, 188, thickness));
    EXPECT_EQ(v.getContentArea(), juce::Rectangle<int>(0, 0, 188, 150));
    EXPECT_EQ(v.getViewArea(), juce::Rectangle<int>(0, 0, 188, 150));
    EXPECT_FALSE(v.getWantsKeyboardFocus());
    EXPECT_FALSE(v.keyPressed(juce::KeyPress(juce::KeyPress::downKey)));

    // Bars appear only where the content needs them.
    auto fits = makeViewport(100, 100);
    EXPECT_FALSE(fits->getVerticalScrollBar().isVisible());
    EXPECT_FALSE(fits->getHorizontalScrollBar().isVisible());
    auto tall = makeViewport(150, 400);
    EXPECT_TRUE(tall->getVerticalScrollBar().isVisible());
    EXPECT_FALSE(tall->getHorizontalScrollBar().isVisible());

    // Too small for a bar: none at all.
    for (const auto size : {juce::Point<int>(thickness, 150), juce::Point<int>(200, thickness)})
    {
        v.setSize(size.x, size.y);
        EXPECT_FALSE(v.getVerticalScrollBar().isVisible());
        EXPECT_FALSE(v.getHorizontalScrollBar().isVisible());
    }
}

TEST(MyViewport, TheViewPositionStaysWithinTheContent)
{
    auto viewport = makeViewport(188, 250);
    auto& v = *viewport;
    v.setViewPosition(-50, 10000);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>(0, 100));
    EXPECT_EQ(v.getViewedComponent()->getPosition(), juce::Point<int>(0, -100));
    EXPECT_EQ(v.reported.back(), juce::Rectangle<int>(0, 100, 188, 150));

    v.setViewPosition(0, 40);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>(0, 40));
    EXPECT_EQ(v.getVerticalScrollBar().getCurrentRangeStart(), 40.0);

    // Moving the bar scrolls the content.
    v.getVerticalScrollBar().setCurrentRangeStart(70.4, juce::sendNotificationSync);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>(0, 70));

    // A smaller content sits at the origin.
    juce::MyViewport small;
    small.setSize(200, 150);
    auto* content = new juce::Component();
    content->setSize(50, 50);
    small.setViewedComponent(content);
    small.setViewPosition(30, 30);
    EXPECT_EQ(small.getViewPosition(), juce::Point<int>(0, 0));
}

TEST(MyViewport, ReplacingTheContentDeletesOrKeepsTheOldOneAsAsked)
{
    juce::MyViewport viewport;
    viewport.setSize(200, 150);
    juce::Component kept;
    kept.setSize(300, 300);
    viewport.setViewedComponent(&kept, false);
    EXPECT_NE(kept.getParentComponent(), nullptr);

    auto* owned = new juce::Component();
    juce::Component::SafePointer<juce::Component> watch(owned);
    viewport.setViewedComponent(owned);
    EXPECT_EQ(kept.getParentComponent(), nullptr);
    viewport.setViewedComponent(nullptr);
    EXPECT_EQ(watch.getComponent(), nullptr);
    EXPECT_FALSE(viewport.getVerticalScrollBar().isVisible());
}

TEST(MyViewport, TheWheelScrollsOnlyWithCtrlOrAltAndWhileTheUserAllowsIt)
{
    CcontrolEngine local(nullptr);
    auto& wheelOn = *local.localPrefs->mouseWheelOn;
    WheelParent parent;
    parent.setSize(200, 150);
    auto viewport = makeViewport(500, 400);
    auto& v = *viewport;
    v.setGesturePreferences(gui_modules::GesturePreferences::of(&local));
    parent.addAndMakeVisible(v);
    parent.addToDesktop(0);
    parent.setVisible(true);
    WindowPointer pointer(parent);
    const juce::Point<float> over(50.0f, 50.0f);
    const int ctrl = juce::ModifierKeys::ctrlModifier;
    const int alt = juce::ModifierKeys::altModifier;

    wheelOn.setIndex(0);
    pointer.turnWheel(over, ctrl, 0.0f, -1.0f);
    pointer.turnWheel(over, 0, 0.0f, -1.0f);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>());
    EXPECT_EQ(parent.wheels, 0);

    wheelOn.setIndex(1);
    pointer.turnWheel(over, 0, 0.0f, -1.0f);
    EXPECT_EQ(parent.wheels, 1);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>());

    // One small turn still moves a pixel; a quarter turn moves 14 x 16 / 4 pixels; the content stops the rest.
    pointer.turnWheel(over, alt, 0.0f, -0.001f);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>(0, 1));
    pointer.turnWheel(over, ctrl, 0.0f, -0.25f);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>(0, 57));
    pointer.turnWheel(over, ctrl, 0.0f, -1.0f);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>(0, 250));
    pointer.turnWheel(over, ctrl | juce::ModifierKeys::shiftModifier, 0.0f, -0.25f);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>(56, 250));
    EXPECT_EQ(parent.wheels, 1);
    parent.removeFromDesktop();

    EXPECT_EQ(juce::MyViewport::wheelPixels(0.0f, 16), 0);
    EXPECT_EQ(juce::MyViewport::wheelPixels(0.001f, 16), 1);
    EXPECT_EQ(juce::MyViewport::wheelPixels(-0.001f, 16), -1);
    EXPECT_EQ(juce::MyViewport::wheelPixels(1.0f, 16), 224);
}

TEST(MyViewport, AVerticalTurnScrollsSidewaysWhereOnlyTheHorizontalBarIsAllowed)
{
    auto viewport = makeViewport(600, 150);
    auto& v = *viewport;
    v.setScrollBarsShown(false, true);
    v.setScrollBarThickness(15);
    EXPECT_TRUE(v.getHorizontalScrollBar().isVisible());
    EXPECT_FALSE(v.getVerticalScrollBar().isVisible());
    v.addToDesktop(0);
    v.setVisible(true);
    WindowPointer(v).turnWheel({50.0f, 50.0f}, juce::ModifierKeys::ctrlModifier, 0.0f, -0.25f);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>(56, 0));
    v.removeFromDesktop();
}

TEST(MyViewport, ACtrlDragBeyondEightPixelsMovesTheContentAndGlidesOn)
{
    auto viewport = makeViewport(2000, 2000);
    auto& v = *viewport;
    v.setScrollOnDragEnabled(true);
    v.addToDesktop(0);
    v.setVisible(true);
    WindowPointer pointer(v);
    const int ctrl = juce::ModifierKeys::ctrlModifier;
    const juce::Point<float> start(150.0f, 100.0f);

    // A plain drag never scrolls, and a Ctrl-drag of 8 pixels does not either.
    pointer.press(start, 0);
    pointer.moveTo(start - juce::Point<float>(60.0f, 0.0f), 0);
    pointer.release(start - juce::Point<float>(60.0f, 0.0f));
    pointer.press(start, ctrl);
    pointer.moveTo(start - juce::Point<float>(8.0f, 0.0f), ctrl);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>());

    // Beyond 8 pixels the content follows the pointer, measured from the press.
    pointer.moveTo(start - juce::Point<float>(20.0f, 0.0f), ctrl);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>(20, 0));
    for (int k = 1; k <= 6; ++k)
    {
        pumpMessages(16);
        pointer.moveTo(start - juce::Point<float>(20.0f + 10.0f * (float) k, 0.0f), ctrl);
    }
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>(80, 0));

    // Without the modifier the content stays put until the release; then it glides on, slower and slower.
    pointer.moveTo(start - juce::Point<float>(120.0f, 0.0f), 0);
    EXPECT_EQ(v.getViewPosition(), juce::Point<int>(80, 0));
    pointer.release(start - juce::Point<float>(120.0f, 0.0f));
    EXPECT_TRUE(pumpMessagesUntil([&] { return v.getViewPosition().x > 100; }));
    int last = v.getViewPosition().x;
    EXPECT_TRUE(pumpMessagesUntil(
        [&]
        {
            const int now = v.getViewPosition().x;
            const bool settled = now == last;
            last = now;
            return settled && now > 100;
        }));
    v.setScrollOnDragEnabled(false);
    v.removeFromDesktop();
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys();
}
