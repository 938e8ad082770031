// The dynamics graph's maths: axes per model, the transfer curve as rows (on a real compressor), the gap-free block
// walk, the key followers and the area a meter tick repaints.
#include "models/graphs/DynamicsCurve.h"

#include "models/dynamics/DynTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace
{
using namespace graphs;

TEST(DynamicsCurveTest, GatesTakeTheExtendedRange)
{
    // Going by model index, 0 and 1 take the 80 dB range and 13 the 60 dB one. At the same height
    // the two ranges also differ in axis length, 338 against 340 pixels. The grid steps agree with
    // one line every 5 dB, truncated: 338 / 16 gives 21 and 340 / 12 gives 28.
    const auto gate = DynAxes::forHeight(376, usesExtendedRange(0));
    EXPECT_TRUE(usesExtendedRange(1));
    EXPECT_FALSE(usesExtendedRange(13));
    EXPECT_FLOAT_EQ(gate.floorDb, -80.0f);
    EXPECT_EQ(gate.axisPixels, 338);
    EXPECT_EQ(gate.gridStep(), 21);
    EXPECT_EQ(gate.meterClearRow(), 344);

    const auto comp = DynAxes::forHeight(376, usesExtendedRange(13));
    EXPECT_FLOAT_EQ(comp.floorDb, -60.0f);
    EXPECT_EQ(comp.axisPixels, 340);
    EXPECT_EQ(comp.gridStep(), 28);
    EXPECT_EQ(comp.meterClearRow(), 150);

    // Columns and rows run in opposite senses: column 0 is the floor and column 340 is 0 dB, while
    // row 0 is 0 dB and row 340 the floor.
    EXPECT_FLOAT_EQ(comp.inputAt(0.0f), -60.0f);
    EXPECT_FLOAT_EQ(comp.inputAt(340.0f), 0.0f);
    EXPECT_EQ(comp.rowOf(0.0f), 0);
    EXPECT_EQ(comp.rowOf(-60.0f), 340);
    // A level that is not a number has no place on the axis and must come back as the noRow
    // marker, which the block walk treats as a gap.
    EXPECT_EQ(comp.rowOf(std::numeric_limits<float>::quiet_NaN()), noRow);
    EXPECT_EQ(comp.columnOf(0.0f), 340);
    EXPECT_EQ(comp.columnOf(-60.0f), 0);
    // -10 dB lies 56.67 pixels down and truncates to row 56.
    EXPECT_EQ(comp.thresholdRow(-10.0f), (int) (-10.0f * 340.0f / -60.0f));
}

class CompressorCurveTest : public zarn::test::DynModelTest
{
};

TEST_F(CompressorCurveTest, AHardKneeCompressorBendsAtItsThresholdToItsRatio)
{
    s.selectRow(ae::dynRowCompressor);
    // The settings and expected slopes below hold only for this model, so a different selection
    // ends the test here.
    ASSERT_EQ(s.dyn.modelId(), 13);
    set("thr=-10,ratio=3,knee=0");
    const auto axes = DynAxes::forHeight(376, false);
    // One row per column, 0 to 339; column 340, exactly 0 dB, is not part of the curve.
    const auto rows = transferRows(axes, [this](float in) { return s.dyn.transferCurve(in); });
    ASSERT_EQ(rows.size(), 340u);

    // Below the threshold output follows input; above it, one third of the slope.
    const int knee = axes.columnOf(-10.0f);
    // Every 17th column is sampled; the tolerance of one row absorbs the truncation to whole
    // pixels.
    for (int c = 0; c < knee; c += 17)
        EXPECT_NEAR(rows[(size_t) c], axes.rowOf(axes.inputAt((float) c)), 1) << c;
    EXPECT_NEAR(rows[(size_t) knee], axes.rowOf(-10.0f), 1);
    // The last column reads -0.18 dB, so the output is -10 + 9.82 / 3 = -6.73 dB, close to row 38.
    EXPECT_NEAR(rows.back(), axes.rowOf(-10.0f + (axes.inputAt(339.0f) + 10.0f) / 3.0f), 1);
    // Both axes have the same pixels per dB, so the slope here is about -1 row per column. The
    // slope above the knee is negative too, and the signs cancel in the quotient.
    const float below = (float) (rows[(size_t) knee] - rows[(size_t) knee - 60]) / 60.0f;
    // The knee is at column 283, so knee + 54 = 337 is still inside the 340 rows. One third of the
    // slope is 18 rows over this stretch, and the 0.03 tolerance allows about a row and a half of
    // rounding.
    const float above = (float) (rows[(size_t) knee + 54] - rows[(size_t) knee]) / 54.0f;
    EXPECT_NEAR(above / below, 1.0f / 3.0f, 0.03f);
}

TEST(DynamicsCurveTest, BlocksStepOneRowAtATimeAndRestartAfterAGap)
{
    std::vector<std::pair<int, int>> blocks;
    // A column runs from the previous column's row up to, but not including, its own: column 2
    // goes from 10 to 13 and leaves 14 out. Column 4 follows a gap, so it starts at its own row 3,
    // and column 5 starts from that 3 rather than its own 2.
    forEachCurveBlock({10, 10, 14, noRow, 3, 2}, [&](int c, int row) { blocks.emplace_back(c, row); });
    const std::vector<std::pair<int, int>> expected = {{0, 10}, {1, 10}, {2, 10}, {2, 11},
                                                       {2, 12}, {2, 13}, {4, 3},  {5, 3}};
    EXPECT_EQ(blocks, expected);
}

TEST(DynamicsCurveTest, FollowersJumpInTheirDirectionAndEaseBack)
{
    KeyFollowers f;
    EXPECT_FLOAT_EQ(f.peak, -144.0f);
    f.follow(-20.0f);
    EXPECT_FLOAT_EQ(f.peak, -20.0f);
    // The dip only jumps downwards; going up it covers a tenth of the distance per call, here from
    // -144 to -131.6 dB.
    EXPECT_FLOAT_EQ(f.dip, -144.0f + 0.1f * 124.0f);
    f.follow(-30.0f);
    // The peak eases down the same way: a tenth of the 10 dB between -20 and -30.
    EXPECT_FLOAT_EQ(f.peak, -21.0f);
    // A key that is not a number must leave the follower where it was, since one such value would
    // otherwise stay in it for good.
    f.follow(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(f.peak, -21.0f);

    // Raw levels count 256 to the decibel, and the flag raises the result by 6 dB.
    EXPECT_FLOAT_EQ(keyLevelDb(-256 * 12, false), -12.0f);
    EXPECT_FLOAT_EQ(keyLevelDb(-256 * 12, true), -6.0f);
}

/** Paints what the graph paints of the curve, the key stretch and the key dot into a grid of kinds. */
std::vector<int> rasterise(const DynAxes& axes, const std::vector<int>& rows, const std::function<float(float)>& curve,
                           const KeyFollowers& f, int width, int height)
{
    std::vector<int> pixels((size_t) (width * height), 0);
    // Clips to the grid, so blocks that overhang an edge cannot write outside the vector. Later
    // fills overwrite earlier ones, as painting would.
    auto fill = [&](int x, int y, int w, int h, int kind)
    {
        for (int j = std::max(y, 0); j < std::min(y + h, height); ++j)
            for (int i = std::max(x, 0); i < std::min(x + w, width); ++i)
                pixels[(size_t) (j * width + i)] = kind;
    };
    const int dip = axes.columnOf(f.dip);
    const int peak = axes.columnOf(f.peak);
    forEachCurveBlock(rows,
                      [&](int c, int row)
                      {
                          // Both block sizes are centred on the same point, column c and row + 20;
                          // the thicker one marks the columns from dip to peak inclusive.
                          if (c >= dip && c <= peak)
                              fill(c - 2, row + 18, 5, 5, 2);
                          else
                              fill(c - 1, row + 19, 3, 3, 1);
                      });
    // The dot is painted last, so it covers the curve beneath it.
    const auto dot = keyDotPlace(axes, curve, f.peak);
    fill(dot.x, dot.y, 4, 4, 3);
    return pixels;
}

TEST(DynamicsCurveTest, AMeterTickRepaintsEveryPixelThatChanges)
{
    const auto axes = DynAxes::forHeight(376, true);
    // A curve that stays on the plot with a vertical step at -40 dB, the hardest case for the repaint area.
    auto curve = [](float in) { return in < -40.0f ? in * 0.9f - 12.0f : in * 0.5f - 20.0f; };
    const auto rows = transferRows(axes, curve);
    const int width = 404;
    const int height = 376;

    KeyFollowers f;
    // The dip settles from -144 dB onto the plot first, so that both followers move inside it afterwards.
    std::vector<float> levels(60, -50.0f);
    // The keys cross the step at -40 dB in both directions, by large jumps and narrowly with -41
    // followed by -39.
    for (float m : {-30.0f, -45.0f, -38.0f, -70.0f, -5.0f, 0.0f, -41.0f, -39.0f, -80.0f, -60.0f, -61.0f, -20.0f})
        levels.push_back(m);
    for (float m : levels)
    {
        // The state must be copied before follow() changes it, because the repaint area depends on
        // both the old and the new followers.
        const auto before = f;
        f.follow(m);
        const auto area = keyRepaintArea(axes, rows, curve, before, f);
        const auto a = rasterise(axes, rows, curve, before, width, height);
        const auto b = rasterise(axes, rows, curve, f, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                if (a[(size_t) (y * width + x)] == b[(size_t) (y * width + x)])
                    continue;
                // The area's right and bottom edges are exclusive. Only changed pixels are
                // checked, so an area larger than necessary also passes.
                ASSERT_TRUE(x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height)
                    << "pixel " << x << ", " << y << " changed outside the area after key " << m;
            }
    }
}

TEST(DynamicsCurveTest, TheKeyDotSitsOnTheCurveAtThePeakFollower)
{
    const auto axes = DynAxes::forHeight(376, false);
    auto curve = [](float in) { return in * 0.5f; };
    const auto dot = keyDotPlace(axes, curve, 0.0f);
    EXPECT_EQ(dot.x, 339);
    EXPECT_EQ(dot.y, 19);
    const auto low = keyDotPlace(axes, curve, -30.0f);
    EXPECT_EQ(low.x, 170 - 1);
    // The curve halves -30 to -15 dB, 85 pixels down; with the offsets that makes 104.5, truncated
    // to 104.
    EXPECT_EQ(low.y, (int) (-15.0f * axes.scale + 20.0f + 0.5f - 1.0f));
    EXPECT_EQ(keyDotPlace(
                  axes, [](float) { return std::numeric_limits<float>::quiet_NaN(); }, 0.0f)
                  .y,
              noRow);
}
} // namespace
