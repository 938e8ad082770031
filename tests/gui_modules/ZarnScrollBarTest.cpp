// The list scroll bar: the bar's geometry from the owner's reports, the arrows, the wheel and dragging the bar.
#include "gui_modules/ZarnScrollBar.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>

namespace
{
using namespace zarn::test;

// Made up of two arrow zones of 36, a margin of 5 at either end and a track of 200: 72 + 10 + 200
// = 282.
constexpr int barHeight = 282;

class ZarnScrollBarTest : public ::testing::Test
{
protected:
    // The range up to 100 is wider than any list used here, so a position held to the list's end
    // is held by the scroll bar and not by the parameter.
    ZarnScrollBarTest() { position.defineInt("pos", nullptr, 0, 0, 100); }

    ncl::Cpar position{nullptr};
};
} // namespace

TEST_F(ZarnScrollBarTest, TheBarFollowsTheOwnersReports)
{
    struct Case
    {
        const char* name;
        int items, perStep, visible;
        int position, below;
        int maxPosition, barLength, barTop;
        float travel;
        bool placed;
    };
    // With 20 items and 5 visible the highest position is 15, the bar is 200 * 5 / 20 = 50 long
    // and 150 remains as travel, so position 5 puts its top at 5 + 150 * 5 / 15 = 55. With 21
    // items at four per step there are six steps, the last one partly filled, and the highest
    // position is 6 - 3 = 3. The bar is then 200 * 12 / 21, cut to 114, while the travel keeps its
    // fraction.
    const Case cases[] = {
        {"all fit", 10, 1, 10, 0, 0, 0, 200, 5, 0.0f, false},
        {"top of twenty", 20, 1, 5, 0, 15, 15, 50, 5, 150.0f, true},
        {"bottom of twenty", 20, 1, 5, 15, 0, 15, 50, 155, 150.0f, true},
        {"middle of twenty", 20, 1, 5, 5, 10, 15, 50, 55, 150.0f, true},
        {"four per step", 21, 4, 3, 0, 9, 3, 114, 5, 200.0f * 9.0f / 21.0f, true},
        {"fewer than visible", 3, 1, 5, 0, 0, 0, 200, 5, 0.0f, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        position.setIndex(c.position);
        ZarnScrollBar bar(28, barHeight, &position, c.items, c.perStep, c.visible);
        const auto& drag = *bar.dragBar;
        EXPECT_EQ(drag.trackLength, 200);
        EXPECT_EQ(drag.getBounds(), juce::Rectangle<int>(0, 36, 28, barHeight - 72));
        // The result tells whether the bar was placed. It is false when everything fits, and then
        // the drag area draws nothing either.
        EXPECT_EQ(bar.setContent(c.items, c.below * c.perStep), c.placed);
        EXPECT_EQ(bar.getMaxPosition(), c.maxPosition);
        EXPECT_EQ(drag.barLength, c.barLength);
        EXPECT_NEAR(drag.travel, c.travel, 1e-4f);
        EXPECT_EQ(drag.barTop, c.barTop);
        EXPECT_EQ(bar.arrowsActive, c.below > 0 || c.position > 0);
        EXPECT_EQ(drawsIn(snapshot(*bar.dragBar), bar.dragBar->getLocalBounds()), c.placed);
    }

    position.setIndex(15);
    ZarnScrollBar bar(28, barHeight, &position, 20, 1, 5);
    // No report is made here: the counts given to the constructor are enough to place the bar at 5
    // + 150 = 155.
    EXPECT_TRUE(bar.setPosition(15));
    EXPECT_EQ(bar.dragBar->barTop, 155);
}

TEST_F(ZarnScrollBarTest, DraggingTheBarSetsThePositionInProportion)
{
    // A position parameter with half steps shows the value the bar asks for before any rounding.
    ncl::Cpar fine(nullptr);
    fine.defineLin("pos", nullptr, 0, 0.0f, 15.0f, 0.5f, "%.1f");
    ZarnScrollBar bar(28, barHeight, &fine, 20, 1, 5);
    bar.setContent(20, 15);
    auto& drag = *bar.dragBar;
    // The reverse of the placing: (80 - 5) / 150 * 15 = 7.5.
    EXPECT_FLOAT_EQ(drag.positionForBarTop(80), 7.5f);

    // The bar covers y 5 to 55 at position 0, so a press at 20 takes hold of it. Moving by 75
    // brings its top from 5 to 80, wherever in the bar it was grabbed.
    Gesture grab(drag, {14.0f, 20.0f});
    grab.dragBy(0.0f, 75.0f);
    EXPECT_EQ(drag.barTop, 80);
    EXPECT_FLOAT_EQ(fine.getValue(), 7.5f);

    // While the bar is held, a report changes its length but not its place.
    EXPECT_FALSE(bar.setContent(40, 20));
    EXPECT_EQ(drag.barLength, 25);
    EXPECT_FLOAT_EQ(drag.travel, 175.0f);
    EXPECT_EQ(drag.barTop, 80);

    // Far beyond the track: the bar stops at its end and the position at its highest.
    grab.dragBy(0.0f, 500.0f);
    // The lowest top is 5 + 175 = 180. The bar then ends at 205, which leaves the margin of 5 in
    // the area 210 high.
    EXPECT_EQ(drag.barTop, 180);
    EXPECT_FLOAT_EQ(fine.getValue(), 15.0f);
    grab.release();
    EXPECT_FALSE(drag.dragging);
}

TEST_F(ZarnScrollBarTest, TheArrowZonesStepThePositionWithinItsRange)
{
    ZarnScrollBar bar(28, barHeight, &position, 20, 1, 5);
    struct Case
    {
        int start;
        float y;
        int expected;
    };
    // The first four cases check the direction and both ends: 0 and 15 stay put. The others check
    // the edges of the zones: y 35 still steps up while 36 does not, and y 246 does nothing while
    // 247 steps down.
    for (const auto& c : {Case{0, 20.0f, 0}, Case{3, 20.0f, 2}, Case{3, 270.0f, 4}, Case{15, 270.0f, 15},
                          Case{3, 35.0f, 2}, Case{3, 36.0f, 3}, Case{3, 246.0f, 3}, Case{3, 247.0f, 4}})
    {
        position.setIndex(c.start);
        click(bar, {14.0f, c.y});
        EXPECT_EQ(position.getIndex(), c.expected) << c.start << " at y " << c.y;
    }
}

TEST_F(ZarnScrollBarTest, AWheelStepsOnlyWhileTheUserAllowsIt)
{
    // Declared before the bar, so the preferences outlive the widget that uses them.
    CcontrolEngine local(nullptr);
    auto& wheelOn = *local.localPrefs->mouseWheelOn;
    ZarnScrollBar bar(28, barHeight, &position, 20, 1, 5);
    bar.setGesturePreferences(gui_modules::GesturePreferences::of(&local));
    position.setIndex(3);

    // The switch is changed after the preferences were handed over, so the bar has to look at its
    // current value when the wheel turns.
    wheelOn.setIndex(0);
    turnWheel(bar, -1.0f);
    EXPECT_EQ(position.getIndex(), 3);

    wheelOn.setIndex(1);
    // A negative turn moves down the list and raises the position from 3 to 4. The two positive
    // turns then bring it to 2.
    turnWheel(bar, -1.0f);
    EXPECT_EQ(position.getIndex(), 4);
    turnWheel(bar, 1.0f);
    turnWheel(bar, 1.0f);
    EXPECT_EQ(position.getIndex(), 2);
}

TEST_F(ZarnScrollBarTest, APositionBeyondTheListIsPulledBack)
{
    {
        ZarnScrollBar bar(28, barHeight, &position, 20, 1, 5);
        EXPECT_EQ(countListeners(position), 1);
        // 40 is valid for the parameter but beyond the list's highest position, 20 - 5 = 15. The
        // correction arrives through the message loop, hence the wait.
        position.setIndex(40);
        EXPECT_TRUE(pumpMessagesUntil([&] { return position.getIndex() == 15; }));
    }
    // The inner block has destroyed the bar by now, so this checks that it took its listener with
    // it.
    EXPECT_EQ(countListeners(position), 0);
}
