// Geometry of the time curve, the pan control and the trim and balance strip.
#include "models/graphs/ControlGeometry.h"

#include <gtest/gtest.h>

namespace
{
using namespace graphs;

TEST(TimeCurveGeometryTest, TheEnvelopeGrowsAroundTheCentreAndHandlesMapBack)
{
    auto layout = TimeCurveLayout::forSize(584, 208);
    EXPECT_EQ(layout.unit, 151);
    EXPECT_EQ(layout.topY, 41);
    // All three at 0: one vertical line at the centre, attack and release handles on top of each other.
    EXPECT_EQ(layout.x0, 292);
    EXPECT_EQ(layout.x3, 292);
    EXPECT_EQ(layout.handleCentre(0), layout.handleCentre(2));
    EXPECT_EQ(layout.handleCentre(1), (IntPoint{292, 41}));

    layout.place(0.5f, 0.25f, 1.0f);
    EXPECT_EQ(layout.attackPx, 76);
    EXPECT_EQ(layout.holdPx, 38);
    EXPECT_EQ(layout.releasePx, 151);
    EXPECT_EQ(layout.x1, 292 - 19);
    EXPECT_EQ(layout.x2, 292 + 19);
    EXPECT_EQ(layout.x0, 273 - 76);
    EXPECT_EQ(layout.x3, 311 + 151);
    EXPECT_EQ(layout.handleCentre(0), (IntPoint{197, 208 - 41}));

    // A handle's centre gives its parameter's position back; dragging left lengthens the attack.
    float position = 0.0f;
    ASSERT_TRUE(layout.positionFor(0, layout.x0, position));
    EXPECT_NEAR(position, 76.0f / 151.0f, 1e-6f);
    ASSERT_TRUE(layout.positionFor(0, layout.x0 - 151, position));
    EXPECT_NEAR(position, 227.0f / 151.0f, 1e-6f);
    ASSERT_TRUE(layout.positionFor(1, layout.x2, position));
    EXPECT_NEAR(position, 38.0f / 151.0f, 1e-6f);
    ASSERT_TRUE(layout.positionFor(2, layout.x3, position));
    EXPECT_NEAR(position, 1.0f, 1e-6f);
    EXPECT_FALSE(layout.positionFor(3, 100, position));

    EXPECT_EQ(timeParameterFirst(0), 2);
    EXPECT_EQ(timeParameterFirst(1), 2);
    EXPECT_EQ(timeParameterFirst(13), 4);
    EXPECT_EQ(timeParameterFirst(5), 4);
}

TEST(PanGeometryTest, CentredFullWidthSpansLeftToRightOverTheTop)
{
    const PanAngles angles{0.0f, 100.0f * 0.9f};
    EXPECT_FLOAT_EQ(angles.start(), 90.0f);
    EXPECT_FLOAT_EQ(angles.end(), 270.0f);
    EXPECT_EQ(panPoint(260, 214, 180.0f, 155.0f), (IntPoint{260, 214 - 155}));
    EXPECT_EQ(panPoint(260, 214, 90.0f, 100.0f), (IntPoint{160, 214}));
    EXPECT_EQ(panPoint(260, 214, 270.0f, 100.0f), (IntPoint{360, 214}));
    EXPECT_EQ(panPoint(260, 214, 0.0f, 100.0f), (IntPoint{260, 314}));
}

TEST(PanGeometryTest, PointerAnglesUnwrapTowardsThePanSide)
{
    const int cx = 260;
    const int cy = 214;
    EXPECT_NEAR(panPointerAngle(cx, cy - 100, cx, cy, 0.0f), 180.0f, 1e-3f);
    EXPECT_NEAR(panPointerAngle(cx - 100, cy, cx, cy, 0.0f), 90.0f, 1e-3f);
    EXPECT_NEAR(panPointerAngle(cx + 100, cy, cx, cy, 0.0f), 270.0f, 1e-3f);

    // Just right of straight down reads above 315, just left of it below 45.
    const int right = cx + 10;
    const int left = cx - 10;
    const int down = cy + 100;
    const struct
    {
        int x;
        float p;
        bool wrapped;
    } cases[] = {{right, -10.0f, true}, {right, 0.0f, false}, {right, 10.0f, false},
                 {left, 10.0f, true},   {left, 0.0f, false},  {left, -10.0f, false}};
    for (const auto& c : cases)
    {
        const float plain = panPointerAngle(c.x, down, cx, cy, 0.0f);
        const float a = panPointerAngle(c.x, down, cx, cy, c.p);
        EXPECT_FLOAT_EQ(a, c.wrapped ? (plain > 180.0f ? plain - 360.0f : plain + 360.0f) : plain) << c.x << " " << c.p;
    }
}

TEST(PanGeometryTest, HandlesWriteOnlyWithinNinetyDegreesOfThemselves)
{
    const PanAngles centred{30.0f * 0.9f, 100.0f * 0.9f};
    // The pan handle straight up: pan position 0.5, that is pan 0; straight left and right the ends.
    auto up = panDragWrite(2, 180.0f, centred);
    EXPECT_EQ(up.kind, PanWrite::panPosition);
    EXPECT_FLOAT_EQ(up.value, 0.5f);
    EXPECT_FLOAT_EQ(panDragWrite(2, 90.0f + 27.1f, centred).value, (27.1f) / 180.0f);
    EXPECT_EQ(panDragWrite(2, 290.0f, centred).kind, PanWrite::panPosition);
    EXPECT_EQ(panDragWrite(2, 300.0f, centred).kind, PanWrite::none);
    // More than 90 degrees from the pan direction (207): nothing.
    EXPECT_EQ(panDragWrite(2, 100.0f, centred).kind, PanWrite::none);

    auto start = panDragWrite(0, centred.start() - 9.0f, centred);
    EXPECT_EQ(start.kind, PanWrite::widthValue);
    EXPECT_NEAR(start.value, 110.0f, 1e-3f);
    auto end = panDragWrite(1, centred.end() - 18.0f, centred);
    EXPECT_EQ(end.kind, PanWrite::widthValue);
    EXPECT_NEAR(end.value, 80.0f, 1e-3f);
    EXPECT_EQ(panDragWrite(0, centred.start() + 95.0f, centred).kind, PanWrite::none);
    EXPECT_EQ(panDragWrite(1, centred.end() - 91.0f, centred).kind, PanWrite::none);
    EXPECT_EQ(panDragWrite(3, 180.0f, centred).kind, PanWrite::none);
}

TEST(TrimGeometryTest, AtZeroTheLineLiesOnTheZeroDecibelLineAndBalanceTiltsIt)
{
    const int w = 276;
    const int h = 366;
    EXPECT_EQ(trimSteps(h), 242);
    EXPECT_EQ(balanceSteps(w), 217);

    // Trim 0 dB and balance 0 scale onto the middle positions 121 and 108.
    auto line = trimLine(w, h, 121.0f, 108.0f);
    EXPECT_EQ(line.centre, (h - 65) / 2);
    EXPECT_EQ(line.leftY, line.centre);
    EXPECT_EQ(line.rightY, line.centre);
    for (int i = 0; i <= w - 60; i += 12)
        EXPECT_EQ(trimWedgeHeight(line, w, h, i), 0) << i;

    // The ends of the trim range: the line at 30 (top) and h - 95 (bottom).
    EXPECT_EQ(trimLine(w, h, 241.0f, 108.0f).centre, 30);
    EXPECT_EQ(trimLine(w, h, 0.0f, 108.0f).centre, h - 95);

    // Full balance to the right raises the right end by a quarter of h - 120.
    line = trimLine(w, h, 121.0f, 216.0f);
    EXPECT_NEAR(line.centre - line.rightY, (h - 120) / 4.0f, 1.0f);
    EXPECT_NEAR(line.leftY - line.centre, (h - 120) / 4.0f, 1.0f);
    EXPECT_EQ(trimWedgeHeight(line, w, h, 0), line.leftY - (h - 65) / 2);
    EXPECT_EQ(trimWedgeHeight(line, w, h, w - 60), line.rightY - (h - 65) / 2);

    EXPECT_FALSE(inBalanceArea(h - 73, h));
    EXPECT_TRUE(inBalanceArea(h - 72, h));
}
} // namespace
