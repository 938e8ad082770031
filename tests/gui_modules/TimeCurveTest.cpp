// The time curve: which parameters it shows per model, handles on the envelope, AUTO drawn grey, and drags that map
// the pointer straight onto the parameter.
#include "gui_modules/TimeCurve.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/DynTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::TimeCurve;

// Places a time curve over a dynamics strip and checks where its three handles sit, which
// parameters they stand for and how drags change them. A test first selects a model row, because
// the row decides which parameters hold the times, and then builds the curve on the strip's
// dynamics object. Handle positions are compared with the curve's own layout, and drags with a
// scale of 151 pixels for a parameter's full range. Later row changes reach the curve through its
// listener callback.
constexpr int gateRow = 0;
constexpr int compressorRow = 13;

class TimeCurveTest : public ::testing::Test
{
protected:
    TimeCurveTest() { gui_modules::setPaletteGamma(1.0f); }

    // The bounds are in the curve's coordinates, so the centre can be compared directly with
    // layout values.
    static juce::Point<int> centreOf(juce::Component& handle) { return handle.getBounds().getCentre(); }

    // This and the next member are constructed before the strip and destroyed after it, so both
    // surround its whole life.
    zarn::test::ScopedSampleRate rate{48000.0f};
    zarn::test::ConnectedScope offline{false};
    zarn::test::DynStrip strip{nullptr, ae::dynSlotChannel, 0};
};

TEST_F(TimeCurveTest, HandlesSitAtTheEnvelopesCornersForEachModelsTimes)
{
    strip.selectRow(compressorRow);
    ASSERT_EQ(strip.dyn.execText("auto=0"), 0);
    TimeCurve curve(584, 208, &strip.dyn);
    EXPECT_EQ(curve.timeParameter(0), &strip.dyn.getParam(4));
    EXPECT_EQ(curve.timeParameter(2), &strip.dyn.getParam(6));
    const auto& layout = curve.getLayout();
    // In a curve 208 high the envelope's base is at y = 208 - 41 = 167 and its top at y = 41.
    EXPECT_EQ(centreOf(curve.getHandle(0)), juce::Point<int>(layout.x0, 208 - 41));
    EXPECT_EQ(centreOf(curve.getHandle(1)), juce::Point<int>(layout.x2, 41));
    EXPECT_EQ(centreOf(curve.getHandle(2)), juce::Point<int>(layout.x3, 208 - 41));
    // Adding 0.5 before the cast rounds to the nearest pixel: position 0.5 gives 75.5, which
    // becomes 76.
    EXPECT_EQ(layout.attackPx, (int) (strip.dyn.getParam(4).getPosition() * 151.0f + 0.5f));
    EXPECT_EQ(curve.colour, juce::Colour(TimeCurve::envelopeColour));

    // The gate keeps its times two places earlier; the next callback rebinds the handles.
    strip.selectRow(gateRow);
    // Called by hand, so the rebinding is checked without running the message loop.
    curve.listenCallback(0, &strip.dyn);
    EXPECT_EQ(curve.timeParameter(0), &strip.dyn.getParam(2));
    EXPECT_EQ(curve.timeParameter(1), &strip.dyn.getParam(3));
}

TEST_F(TimeCurveTest, AutoIsDrawnGreyButTheHandlesStillWrite)
{
    strip.selectRow(compressorRow);
    ASSERT_EQ(strip.dyn.execText("auto=1"), 0);
    TimeCurve curve(584, 208, &strip.dyn);
    EXPECT_EQ(curve.colour, juce::Colour(TimeCurve::autoColour));

    auto& release = *curve.timeParameter(2);
    const float before = release.getPosition();
    zarn::test::dragBy(curve.getHandle(2), 30, 0, zarn::test::leftButton());
    // 30 pixels to the right add 30 / 151, about 0.2 of the range, even while the curve is grey.
    EXPECT_NEAR(release.getPosition(), before + 30.0f / 151.0f, 0.01f);
}

TEST_F(TimeCurveTest, DraggingMapsThePointerStraightOntoTheParameter)
{
    strip.selectRow(compressorRow);
    TimeCurve curve(584, 208, &strip.dyn);
    auto& attack = *curve.timeParameter(0);
    auto& hold = *curve.timeParameter(1);
    const float attack0 = attack.getPosition();

    // Left lengthens the attack; far enough clamps it at the end of its range.
    zarn::test::dragBy(curve.getHandle(0), -40, 25, zarn::test::leftButton(), 4);
    EXPECT_NEAR(attack.getPosition(), attack0 + 40.0f / 151.0f, 0.01f);
    zarn::test::dragBy(curve.getHandle(0), -400, 0, zarn::test::leftButton());
    EXPECT_FLOAT_EQ(attack.getPosition(), 1.0f);

    // The hold grows both ways from the centre: x = 292 + 75 is 75 pixels out, which counts twice,
    // so the position is 150 / 151.
    curve.setTime(1, 584 / 2 + 151 / 2);
    EXPECT_NEAR(hold.getPosition(), 151.0f / 151.0f - 1.0f / 151.0f, 0.01f);
    curve.setTime(1, 0);
    EXPECT_FLOAT_EQ(hold.getPosition(), 0.0f);
    const float held = hold.getPosition();
    // Handles are numbered 0 to 2, so index 3 must leave the hold unchanged.
    curve.setTime(3, 100);
    EXPECT_FLOAT_EQ(hold.getPosition(), held);
}

TEST_F(TimeCurveTest, NoListenerIsLeftBehind)
{
    strip.selectRow(compressorRow);
    zarn::test::DynStrip other{nullptr, ae::dynSlotChannel, 1};
    other.selectRow(compressorRow);
    {
        TimeCurve curve(584, 208, &strip.dyn);
        // Rebinding has to drop the listener on the first strip as well as add one on the second.
        curve.setParameter(&other.dyn);
        EXPECT_EQ(zarn::test::countListeners(strip.dyn), 0);
        EXPECT_EQ(zarn::test::countListeners(other.dyn), 1);
    }
    EXPECT_EQ(zarn::test::countListeners(other.dyn), 0);
}
} // namespace
