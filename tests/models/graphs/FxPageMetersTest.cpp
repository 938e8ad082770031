// The effects pages' meter rules at their edges: the dual pitch's lamp counts across its two formulas, the
// enhancer's needle law and smoothing, the limiter ladder, the psycho bass needle and peak hold, and the envelope
// layout with its guarded fills.
#include "models/graphs/FxPageMeters.h"

#include <gtest/gtest.h>

namespace
{
using namespace graphs::fxmeters;

constexpr int dB = 256;

TEST(FxPageMetersTest, DualPitchLampsFollowTheLevelAcrossBothFormulas)
{
    struct Case
    {
        int level;
        int leds;
    };
    for (const auto& c : {Case{0, 6}, Case{-3 * dB, 5}, Case{-6 * dB, 4}, Case{-1690, 4}, Case{-1664, 4},
                          Case{-12 * dB, 3}, Case{-18 * dB, 2}, Case{-24 * dB, 1}, Case{-30 * dB, 0}, Case{3 * dB, 7}})
        EXPECT_EQ(dualPitchLeds(c.level), c.leds) << c.level;
}

TEST(FxPageMetersTest, EnhancerNeedleRestsLeansAndFallsSlowly)
{
    // ST LVL at -100 % silences the level: g = -127, the needle rests.
    EXPECT_EQ(enhancerNeedle(0, -100.0f), enhancerRest);
    // t = -3 puts it upright, t = +3 at the top; louder stays at the top.
    EXPECT_EQ(enhancerNeedle(-6 * dB, 0.0f), enhancerCentre);
    EXPECT_EQ(enhancerNeedle(0, 0.0f), enhancerTop);
    EXPECT_EQ(enhancerNeedle(12 * dB, 0.0f), enhancerTop);
    // A quiet signal stops at the rest position, never below.
    EXPECT_EQ(enhancerNeedle(-60 * dB, 0.0f), enhancerRest);
    // The knob adds its gain: +100 % is about +6 dB.
    EXPECT_GT(enhancerNeedle(-12 * dB, 100.0f), enhancerNeedle(-12 * dB, 0.0f));

    EXPECT_FLOAT_EQ(enhancerSmooth(500.0f, 900), 900.0f);
    EXPECT_FLOAT_EQ(enhancerSmooth(1000.0f, 100), 970.0f);
    EXPECT_FLOAT_EQ(enhancerSmooth(1000.0f, 980), 980.0f);
}

TEST(FxPageMetersTest, LimiterLadderCountsInIntegers)
{
    struct Case
    {
        int v;
        int count;
    };
    for (const auto& c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{9, 1}, Case{10, 2}, Case{15, 2}, Case{125, 20},
                          Case{200, 31}, Case{-3, 0}, Case{-20, -2}})
        EXPECT_EQ(limiterLadderCount(c.v), c.count) << c.v;
}

TEST(FxPageMetersTest, PsychoBassNeedleAndItsHeldPeak)
{
    struct Case
    {
        int raw;
        int position;
    };
    // d = raw / 256 + 3.
    for (const auto& c : {Case{0, 1177}, Case{-23 * dB, 668}, Case{-43 * dB, 224}, Case{-63 * dB, 158},
                          Case{-64 * dB, 157}, Case{-30720, 157}, Case{20 * dB, 1178}})
        EXPECT_EQ(psychoBassNeedle(c.raw), c.position) << c.raw;

    float peak = 1177.0f;
    for (int expected : {1141, 1107, 1074, 1041})
    {
        peak = psychoBassPeak(peak, psychoBassNeedle(-30720));
        EXPECT_EQ(static_cast<int>(peak), expected);
    }
    EXPECT_EQ(static_cast<int>(psychoBassPeak(peak, 1100)), 1100);
}

TEST(FxPageMetersTest, EnvelopeBoundariesTruncateBeforeTheNextPart)
{
    struct Case
    {
        float a, h, r;
        int x1, x2, x3;
    };
    for (const auto& c : {Case{10, 10, 10, 874, 928, 982}, Case{1000, 2000, 1000, 861, 943, 984},
                          Case{10, 2000, 10, 820, 982, 982}, Case{1000, 10, 10, 980, 981, 982}})
    {
        const auto layout = envelopeLayout(c.a, c.h, c.r);
        EXPECT_EQ(layout.x0, 820);
        EXPECT_EQ(layout.x1, c.x1) << c.a << " " << c.h << " " << c.r;
        EXPECT_EQ(layout.x2, c.x2) << c.a << " " << c.h << " " << c.r;
        EXPECT_EQ(layout.x3, c.x3) << c.a << " " << c.h << " " << c.r;
    }
    const auto none = envelopeLayout(0, 0, 0);
    EXPECT_EQ(none.x3, 820);
}

TEST(FxPageMetersTest, EnvelopeFillsRunOnlyOverNonEmptyColumnRanges)
{
    // A short attack and release draw no column: the hold block alone, 162 pixels wide.
    const auto holdOnly = envelopeFill(envelopeLayout(10, 2000, 10));
    ASSERT_EQ(holdOnly.size(), 1u);
    EXPECT_EQ(holdOnly[0].x, 820);
    EXPECT_EQ(holdOnly[0].width, 162);
    EXPECT_EQ(holdOnly[0].top, envelopeHoldTop);
    EXPECT_EQ(holdOnly[0].height, envelopeHoldHeight);

    const auto layout = envelopeLayout(10, 10, 10);
    const auto fill = envelopeFill(layout);
    ASSERT_EQ(fill.size(), (size_t) (layout.x1 - layout.x0) + 1 + (size_t) (layout.x3 - layout.x2));
    // The attack falls from the bottom (86) towards the hold level, the release rises back; columns reach the bottom.
    EXPECT_EQ(fill.front().x, 820);
    EXPECT_EQ(fill.front().top, 86);
    EXPECT_EQ(fill.front().top + fill.front().height, envelopeFillBottom);
    EXPECT_LE(fill[53].top, 20);
    const auto& release = fill.back();
    EXPECT_EQ(release.x, layout.x3 - 1);
    EXPECT_GE(release.top, 84);
    EXPECT_EQ(fill[54].x, layout.x1);
    EXPECT_EQ(fill[55].top, 17);
}
} // namespace
