// The COMBINATOR page's band drawing: crossovers from the widths, the band a press picks, band levels and their
// clamp, the skirts' geometry for both slopes, and a fill that never leaves the display.
#include "models/graphs/CombinatorCurves.h"

#include <gtest/gtest.h>

namespace
{
using namespace graphs::combinator;

TEST(CombinatorCurves, CrossoversShareTheDisplayByTheBandsWidths)
{
    const auto even = crossoverPositions({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    const Crossovers evenly = {72.0f, 144.0f, 216.0f, 288.0f};
    for (size_t k = 0; k < evenly.size(); ++k)
        EXPECT_NEAR(even[k], evenly[k], 1e-3f) << k;

    // Width -50 on one band and 50 on the others: that band is a ninth as wide as each other band.
    for (int narrow = 0; narrow < bandCount; ++narrow)
    {
        std::array<float, bandCount> widths{50.0f, 50.0f, 50.0f, 50.0f, 50.0f};
        widths[(size_t) narrow] = -50.0f;
        const auto at = crossoverPositions(widths);
        const float edges[] = {0.0f, at[0], at[1], at[2], at[3], (float) displayWidth};
        const float narrowWidth = edges[narrow + 1] - edges[narrow];
        for (int k = 0; k < bandCount; ++k)
        {
            if (k != narrow)
            {
                EXPECT_NEAR((edges[k + 1] - edges[k]) / narrowWidth, 9.0f, 1e-3f) << narrow << " against " << k;
            }
        }
    }
}

TEST(CombinatorCurves, APressPicksTheBandUnderItInsideTheCurvesOnly)
{
    const Crossovers even = {72.0f, 144.0f, 216.0f, 288.0f};
    struct Case
    {
        int x, y, band;
    };
    for (const auto& c : {Case{85, 150, 0}, Case{84, 62, 0}, Case{157, 272, 0}, Case{158, 100, 1}, Case{302, 100, 3},
                          Case{373, 100, 3}, Case{374, 100, 4}, Case{443, 100, 4}, Case{85, 273, -1}, Case{85, 61, -1},
                          Case{444, 100, -1}, Case{83, 100, -1}})
        EXPECT_EQ(pressedBand(c.x, c.y, even), c.band) << c.x << ", " << c.y;
    // x = 85 lies on no crossover's far side while the first one is at 0 or beyond.
    EXPECT_EQ(pressedBand(85, 150, {0.0f, 0.0f, 0.0f, 0.0f}), 0);
}

TEST(CombinatorCurves, BandLevelsAddMeterAndGainAndStopAtTwentyDb)
{
    struct Case
    {
        int meter;
        float gain;
        float dB;
    };
    for (const auto& c : {Case{2048, 10.0f, 16.0f}, Case{0, 0.0f, 0.0f}, Case{-2048, -3.0f, -9.0f},
                          Case{8192, 10.0f, 20.0f}, Case{-32768, -10.0f, -20.0f}})
        EXPECT_FLOAT_EQ(bandDb(c.meter, c.gain), c.dB) << c.meter << " " << c.gain;
    // +16 dB lies 112 pixels above the 0 dB line.
    EXPECT_FLOAT_EQ(levelLineY(16.0f), (float) zeroDbY - 112.0f);
    EXPECT_FLOAT_EQ(levelLineY(bandDb(32767, 10.0f)), (float) zeroDbY - 140.0f);
    for (int index : {-3, 0, 4, 9})
        EXPECT_EQ(clampBand(index), index < 0 ? 0 : (index > 4 ? 4 : index)) << index;
}

TEST(CombinatorCurves, SkirtsRunHalfAsFarForTheSteepSlopeAndNarrowTopsWiden)
{
    const Crossovers even = {72.0f, 144.0f, 216.0f, 288.0f};
    const float gentle = skirtRun(false);
    const float steep = skirtRun(true);
    EXPECT_FLOAT_EQ(steep * 2.0f, gentle);

    const auto middle = bandShape(2, even, gentle, 0.0f);
    EXPECT_FLOAT_EQ(middle.L, 144.0f + 6.0f * gentle);
    EXPECT_FLOAT_EQ(middle.R, 216.0f - 6.0f * gentle);
    EXPECT_FLOAT_EQ(middle.D, middle.R - middle.L);
    EXPECT_FLOAT_EQ(middle.d, 0.0f);
    EXPECT_FLOAT_EQ(middle.P, 0.0f);
    EXPECT_FLOAT_EQ(middle.Y, (float) zeroDbY);
    EXPECT_FLOAT_EQ(middle.B, (float) zeroDbY + 211.0f);
    const auto outer = bandShape(0, even, gentle, 0.0f);
    EXPECT_FLOAT_EQ(outer.L, -5.0f);
    EXPECT_FLOAT_EQ(bandShape(4, even, gentle, 0.0f).R, 365.0f);

    // Each skirt's run: 30 dB of slope from the top's edge down to the foot.
    for (float run : {gentle, steep})
    {
        const auto outline = bandOutline(bandShape(2, even, run, 0.0f), run);
        EXPECT_FLOAT_EQ(outline[0].x1 - outline[0].x0, 30.0f * run) << run;
        EXPECT_FLOAT_EQ(outline[2].x1 - outline[2].x0, 30.0f * run) << run;
        EXPECT_FLOAT_EQ(outline[1].y0, outline[1].y1);
    }

    // A band squeezed to a 2-pixel top is widened to 6 and lowered along its skirts.
    const Crossovers tight = {100.0f, 100.0f + 12.0f * gentle + 2.0f, 250.0f, 300.0f};
    const auto squeezed = bandShape(1, tight, gentle, 0.0f);
    EXPECT_NEAR(squeezed.D, 2.0f, 1e-4f);
    EXPECT_NEAR(squeezed.d, 2.0f, 1e-4f);
    EXPECT_NEAR(squeezed.P, 2.0f / gentle * 7.0f, 1e-3f);
    const auto top = bandOutline(squeezed, gentle)[1];
    EXPECT_NEAR(top.x1 - top.x0, 6.0f, 1e-4f);
    EXPECT_NEAR(top.y0, (float) zeroDbY + squeezed.P, 1e-4f);
}

TEST(CombinatorCurves, TheFillCoversTheBandAndStaysInsideTheDisplay)
{
    const Crossovers even = {72.0f, 144.0f, 216.0f, 288.0f};
    const float run = skirtRun(false);
    for (int band = 0; band < bandCount; ++band)
        for (float dB : {-20.0f, 0.0f, 20.0f})
        {
            const auto shape = bandShape(band, even, run, dB);
            const auto fill = bandFill(shape, run);
            ASSERT_FALSE(fill.empty()) << band << " at " << dB;
            for (const auto& c : fill)
            {
                ASSERT_GE(c.x, 0);
                ASSERT_LT(c.x, displayWidth);
                ASSERT_GE(c.top, 0);
                ASSERT_LE(c.bottom, displayHeight);
                ASSERT_LT(c.top, c.bottom);
            }
        }
    // The flat top of a middle band at 0 dB fills from its level line down to the display's bottom.
    const auto shape = bandShape(2, even, run, 0.0f);
    bool flatFound = false;
    for (const auto& c : bandFill(shape, run))
        if (c.x == 180)
        {
            flatFound = true;
            EXPECT_EQ(c.top, zeroDbY);
            EXPECT_EQ(c.bottom, displayHeight);
        }
    EXPECT_TRUE(flatFound);
}
} // namespace
