// The response graphs' axes: frequency positions and columns, the grid, the level rows, the equaliser handle
// placement, which band crosses a bus equaliser's cut filters hide, and where the labels go.
#include "models/graphs/GraphAxes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace
{
using namespace graphs;

TEST(GraphAxesTest, FrequenciesMapOntoTheLogarithmicAxis)
{
    EXPECT_NEAR(frequencyPosition(20.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(frequencyPosition(20000.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(frequencyPosition(632.456f), 0.5f, 1e-5f);
    EXPECT_NEAR(positionFrequency(0.5f), 632.456f, 0.01f);
    // 0 Hz reads as 1 Hz; nothing the logarithm cannot take gives a position that is not a number.
    const float oneHz = -lnTwentyHz * perLnThousand;
    for (float hz : {0.0f, 1.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY})
        EXPECT_FLOAT_EQ(frequencyPosition(hz), oneHz) << hz;
}

TEST(GraphAxesTest, ColumnsTruncateAndStaySafeForAnyPosition)
{
    EXPECT_EQ(frequencyColumn(20.0f, 840), 0);
    EXPECT_EQ(frequencyColumn(1000.0f, 840), (int) (840 * frequencyPosition(1000.0f)));
    // Above 20 kHz the column passes the graph; markers and labels hold the last column.
    EXPECT_GT(frequencyColumn(22000.0f, 840), 840);
    EXPECT_EQ(frequencyColumnOnGraph(22000.0f, 840), 839);
    EXPECT_EQ(positionColumn(std::numeric_limits<float>::quiet_NaN(), 840), 0);
    EXPECT_GT(positionColumn(INFINITY, 840), 840);
    EXPECT_LT(positionColumn(-1.0e30f, 840), 0);
    EXPECT_LT(positionColumn(-1.0e30f, 840) - 40, 0);
}

TEST(GraphAxesTest, ColumnPositionsNeverLeaveTheCurve)
{
    EXPECT_EQ(columnPosition(0, 840), 0.0f);
    EXPECT_LT(columnPosition(839, 840), 1.0f);
    EXPECT_EQ(columnPosition(900, 840), 1.0f);
    EXPECT_EQ(columnPosition(-3, 840), 0.0f);
    EXPECT_EQ(columnPosition(5, 0), 0.0f);
}

TEST(GraphAxesTest, GridLinesSitAtTheirFixedFractions)
{
    for (int width : {840, 1080, 432, 408})
    {
        const auto columns = gridColumns(width);
        EXPECT_EQ(columns[0], (int) (width * 0.23299001f)) << width;
        EXPECT_EQ(columns[1], (int) (width * 0.56632334f)) << width;
        EXPECT_EQ(columns[26], (int) (width * 0.8996567f)) << width;
        EXPECT_EQ(columns[27], (int) (width * 0.9999928f)) << width;
        // 20 Hz falls a hair outside the axis in single precision or on it: either way column 0.
        EXPECT_EQ(columns[2], 0) << width;
        EXPECT_EQ(columns[3], (int) (width * frequencyPosition(30.0f))) << width;
        EXPECT_EQ(columns[25], (int) (width * frequencyPosition(9000.0f))) << width;
    }
    EXPECT_EQ(gridColumns(840)[0], 195);
}

TEST(GraphAxesTest, LevelGridDivisionsFollowTheRangeAndHeight)
{
    const struct
    {
        int rangeDb;
        int height;
        int divisions;
    } cases[] = {{40, 364, 8}, {40, 24, 8}, {40, 23, 0}, {40, 20, 0}, {30, 220, 6}, {100, 364, 10}, {120, 30, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(gridDivisions(c.rangeDb, c.height), c.divisions) << c.rangeDb << " dB, " << c.height << " px";
}

TEST(GraphAxesTest, CurveRowsAreClampedAndFlatForLevelsThatAreNotNumbers)
{
    // 364 px over 40 dB: 9.1 px per dB, 0 dB half a pixel above the centre row.
    EXPECT_FLOAT_EQ(curveY(0.0f, 0.0f, 364, 40), 181.5f);
    EXPECT_FLOAT_EQ(curveY(10.0f, 0.0f, 364, 40), 182.0f - 0.5f - 91.0f);
    EXPECT_FLOAT_EQ(curveY(48.0f, 0.0f, 364, 40), -5.0f);
    EXPECT_FLOAT_EQ(curveY(-48.0f, 0.0f, 364, 40), 364.0f + 5.0f);
    for (float odd : {std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY})
        EXPECT_FLOAT_EQ(curveY(odd, 0.0f, 364, 40), 181.5f);
    EXPECT_FLOAT_EQ(centredCurveY(std::numeric_limits<float>::quiet_NaN(), 220, 30), 110.0f);
    EXPECT_FLOAT_EQ(centredCurveY(15.0f, 220, 30), 0.0f);
    EXPECT_FLOAT_EQ(quarterCurveY(0.0f, 364, 40.0f), 91.0f);
    EXPECT_FLOAT_EQ(quarterCurveY(-30.0f, 364, 40.0f), 364.0f);
    EXPECT_EQ(crossOffset(0.0f, 0.0f, 200, 40), 0);
    EXPECT_EQ(crossOffset(-48.0f, 0.0f, 200, 40), 100);
    EXPECT_EQ(crossOffset(std::numeric_limits<float>::quiet_NaN(), 0.0f, 200, 40), 0);
}

TEST(GraphAxesTest, BandLayoutsOfTheFiveEqualiserTypes)
{
    EXPECT_EQ(eqBandLayout(0).bandCount, 6);
    EXPECT_EQ(eqBandLayout(1).bandCount, 8);
    EXPECT_EQ(eqBandLayout(2).bandCount, 3);
    EXPECT_EQ(eqBandLayout(3).bandCount, 6);
    EXPECT_EQ(eqBandLayout(4).bandCount, 8);
    EXPECT_EQ(eqBandLayout(5).bandCount, 0);
    EXPECT_EQ(eqBandLayout(-1).bandCount, 0);
    EXPECT_EQ(eqBandLayout(1).frequency[7], 23);
    EXPECT_EQ(eqBandLayout(2).gain[2], 6);
    // The monitor's outer shelves have no Q.
    EXPECT_EQ(eqBandLayout(4).q[0], -1);
    EXPECT_EQ(eqBandLayout(4).q[7], -1);
    EXPECT_EQ(eqBandLayout(4).q[3], 10);
}

TEST(GraphAxesTest, AHandleOnTheMiddleGainStepSitsOnTheCentreRow)
{
    for (int height : {364, 200})
    {
        // The middle step shows 0.5 whatever its position says.
        const float fraction = eqGainFraction(150, 301, 0.4983f);
        const auto place = eqHandlePlace(1000.0f, fraction, 840, height, 40);
        EXPECT_EQ(place.y + 20, height / 2) << height;
    }
    EXPECT_EQ(eqHandleMargin(364, 40), 45);
    EXPECT_FLOAT_EQ(eqGainFraction(10, 301, 0.25f), 0.25f);
    // Full gain: the handle's centre a margin below the top.
    EXPECT_EQ(eqHandlePlace(1000.0f, 1.0f, 840, 364, 40).y + 20, 45);
    EXPECT_EQ(eqHandlePlace(1000.0f, 0.0f, 840, 364, 40).y + 20, 364 - 45);
    // The handle's column is not held on the graph.
    EXPECT_EQ(eqHandlePlace(22000.0f, 0.5f, 840, 364, 40).x, frequencyColumn(22000.0f, 840) - 20);
}

TEST(GraphAxesTest, CutFiltersOnTheOuterBandsHideTheCrossesTheyCover)
{
    // Codes 3 and up are cut filters of crossover type code - 2: BW48 (code 11) uses four sections, LR24 (10) two.
    const unsigned fourSections = 11;
    const unsigned twoSections = 10;
    const unsigned bell = 0;
    const struct
    {
        unsigned c0;
        unsigned c7;
        const char* shown;
    } cases[] = {
        {fourSections, bell, "10011111"}, {twoSections, bell, "11111111"},          {bell, fourSections, "11110001"},
        {bell, twoSections, "11111101"},  {fourSections, fourSections, "10010001"}, {2, 2, "11111111"},
    };
    for (const auto& c : cases)
    {
        std::string shown;
        for (int band = 0; band < 8; ++band)
            shown += eqBandCrossShown(band, c.c0, c.c7) ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << "c0 " << c.c0 << ", c7 " << c.c7;
    }
}

TEST(GraphAxesTest, LabelsStayReadableAtTheEdges)
{
    EXPECT_EQ(eqScaleLabelX(0, 856, 8), 2);
    EXPECT_EQ(eqScaleLabelX(8, 856, 8), 8 + (int) (840 * frequencyPosition(1000.0f)) - 10);
    EXPECT_EQ(eqScaleLabelX(14, 856, 8), 8 + (int) (840 * frequencyPosition(20000.0f)) - 17);

    EXPECT_EQ(filterLabelX(30000.0f, 840), 839 - 16);
    EXPECT_EQ(filterLabelX(20.0f, 840), -16);

    EXPECT_EQ(sideChainLabelX(420, 840), 395);
    EXPECT_EQ(sideChainLabelX(0, 840), -3);
    EXPECT_EQ(sideChainLabelX(21, 840), -3);
    EXPECT_EQ(sideChainLabelX(22, 840), -3);
    EXPECT_EQ(sideChainLabelX(815, 840), 790);
    EXPECT_EQ(sideChainLabelX(840, 840), 790);
}
} // namespace
