// The dynamics pages' meter arithmetic from tables: the needle law and its geometry, the ladders' counts at their
// thresholds, and the clamp that keeps extreme meter words inside the int range.
#include "models/graphs/DynPageMeters.h"

#include <climits>
#include <gtest/gtest.h>

namespace
{
using namespace graphs::dynmeters;

// needlePosition multiplies its two arguments to get x in dB and puts x through a cubic: 0 dB
// gives 1002 and -20 dB gives 0.
TEST(DynPageMeters, NeedleLawAtTheScaleEndsAndTheLimiterAmplifiersCap)
{
    EXPECT_EQ(needlePosition(0.0f, 20.0f), 1002);
    EXPECT_EQ(needlePosition(-1.0f, 20.0f), 0);

    struct Case
    {
        // Only the upper end is capped. At 0.5 the bare law would give 3684, as quin100Needle
        // does, but the result is held to 1100. At -1.25, which is -25 dB, the needle runs on
        // below 0 to -147.
        float gainReduction;
        int position;
    };
    // The limiter amplifier's word is the gain change in dB / 20, so x is the gain change in dB.
    for (const auto& c :
         {Case{0.0f, 1002}, Case{-1.0f, 0}, Case{-1.25f, -147}, Case{0.03f, 1100}, Case{0.5f, 1100}, Case{-0.5f, 142}})
        EXPECT_EQ(limiterAmpNeedle(c.gainReduction), c.position) << c.gainReduction;
}

TEST(DynPageMeters, ExtremeMeterWordsStayInsideTheIntRange)
{
    // A word of ±32767 / 256 gives x near ±2560: about ±3e9 from the cubic.
    EXPECT_EQ(needlePosition(32767.0f / 256.0f, 20.0f), INT_MAX);
    // The limit has to act on the floating-point value before the conversion, because converting
    // an out-of-range value to int is undefined in C++.
    EXPECT_EQ(needlePosition(-32767.0f / 256.0f, 20.0f), INT_MIN);
    EXPECT_EQ(limiterAmpNeedle(-32767.0f / 256.0f), INT_MIN);
    // Truncation goes towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(truncateToInt(-2.9), -2);
    EXPECT_EQ(truncateToInt(1e300), INT_MAX);
    // NaN fails every ordered comparison, so limits alone would let it through to the conversion.
    // It gives 0.
    EXPECT_EQ(truncateToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The angle from upright is pi * (position - centre) / divisor, and the offsets are the radius
// times its sine and cosine, truncated towards zero. Negative dy points up. Position 1002 gives
// 0.773 rad, so 78.2 becomes 78; position 0 gives -0.770 rad, so -77.97 becomes -77.
TEST(DynPageMeters, NeedleTipFromPositionCentreAndDivisor)
{
    struct Case
    {
        int position, radius, dx, dy;
    };
    // 1002 on the limiter amplifier: the line from (967, 133) to (889, 213) around the pivot (888, 212).
    for (const auto& c :
         {Case{1002, 112, 78, -80}, Case{500, 112, 0, -112}, Case{0, 112, -77, -80}, Case{1000, 128, 89, -91}})
    {
        const auto tip = needleTip(c.position, 500, 2040, c.radius);
        EXPECT_EQ(tip.dx, c.dx) << c.position;
        EXPECT_EQ(tip.dy, c.dy) << c.position;
    }
}

TEST(DynPageMeters, LampLadderConvention)
{
    // A lamp is lit when the count is greater than its index, which starts at 0. A negative count
    // therefore lights nothing, and ladder functions may return one.
    EXPECT_FALSE(lampLit(0, 0));
    EXPECT_TRUE(lampLit(1, 0));
    EXPECT_FALSE(lampLit(-3, 0));
    EXPECT_TRUE(lampLit(99, 11));
    // Frame 0 is the lit picture and 1 the dark one; a true second argument swaps them.
    EXPECT_EQ(lampFrame(true), 0);
    EXPECT_EQ(lampFrame(false), 1);
    EXPECT_EQ(lampFrame(true, true), 1);
    EXPECT_EQ(lampFrame(false, true), 0);
}

TEST(DynPageMeters, Kelm160NeedleAndThresholdLamps)
{
    // The law is linear, 670 * (1 - reduction), and has no cap at 670: a reduction of -1 runs on
    // to 1340.
    EXPECT_EQ(kelm160Needle(0.0f), 670);
    EXPECT_EQ(kelm160Needle(1.0f), 0);
    EXPECT_EQ(kelm160Needle(-1.0f), 1340);
    EXPECT_EQ(kelm160Needle(0.5f), 335);
    EXPECT_EQ(thresholdLampState(0), 1);
    EXPECT_EQ(thresholdLampState(2), 3);
}

TEST(DynPageMeters, Kelm560Ladders)
{
    struct Case
    {
        float b;
        int count;
    };
    // Below 10 dB the count is the truncated decibels, negative ones included. Above that the
    // steps widen: 13.9 still gives 11, 14 gives 12 and 17 gives 13.
    for (const auto& c : {Case{-1.0f, -1}, Case{0.99f, 0}, Case{1.0f, 1}, Case{9.9f, 9}, Case{10.0f, 10},
                          Case{13.9f, 11}, Case{14.0f, 12}, Case{17.0f, 13}})
        EXPECT_EQ(kelm560GainCount(c.b), c.count) << c.b;

    struct Level
    {
        // The key divided by 256 is the level in dB. From -18 dB (-4608) to -26 dB (-6656) the
        // count falls from 15 to 7, about a lamp per dB; from -40 dB down it loses one lamp per 10
        // dB.
        int key;
        int count;
    };
    // 1/256 dB: 0 dB lights all 19, -60 dB one, -70 dB none; the piecewise steps in between.
    for (const auto& c :
         {Level{0, 19}, Level{-256, 19}, Level{-2560, 18}, Level{-3584, 17}, Level{-4608, 15}, Level{-6656, 7},
          Level{-7680, 5}, Level{-10240, 3}, Level{-12800, 2}, Level{-15360, 1}, Level{-17920, 0}})
        EXPECT_EQ(kelm560LevelCount(c.key), c.count) << c.key;

    EXPECT_EQ(kelm560ThresholdState(0, true), 1);
    // In state 1 the flag chooses between 2 and 3. States 0 and 2 give 1 and 3, the same as
    // thresholdLampState.
    EXPECT_EQ(kelm560ThresholdState(1, true), 2);
    EXPECT_EQ(kelm560ThresholdState(1, false), 3);
    EXPECT_EQ(kelm560ThresholdState(2, true), 3);
}

TEST(DynPageMeters, VesperOneLampPerOneAndAHalfDecibels)
{
    EXPECT_EQ(vesperGainCount(1.49f), 0);
    EXPECT_EQ(vesperGainCount(1.5f), 1);
    EXPECT_EQ(vesperGainCount(19.5f), 13);
    // -2 / 1.5 is -1.33, truncated towards zero to -1. By lampLit's rule that lights nothing.
    EXPECT_EQ(vesperGainCount(-2.0f), -1);
}

TEST(DynPageMeters, HollinLaddersStepAtTheirThresholds)
{
    // The compressor values come in pairs just below and at 2, 6, 15 and 29, which fixes the
    // thresholds of lamps 2, 4, 6 and 8. The peak values are the thresholds themselves, so one
    // less must give one lamp fewer.
    const float b[] = {1.9f, 2.0f, 5.9f, 6.0f, 14.9f, 15.0f, 28.9f, 29.0f};
    const int peak[] = {10, 20, 40, 60, 100, 150, 200, 290};
    for (int k = 0; k < 8; ++k)
    {
        EXPECT_EQ(hollinCompressorCount(b[k]), k + 1) << b[k];
        EXPECT_EQ(hollinPeakCount(peak[k]), k + 1) << peak[k];
        EXPECT_EQ(hollinPeakCount(peak[k] - 1), k) << peak[k] - 1;
    }
    EXPECT_EQ(hollinPeakCount(199), 6);
    // Negative input is passed on as a negative count, not raised to 0.
    EXPECT_EQ(hollinCompressorCount(-3.0f), -3);
}

TEST(DynPageMeters, OvetaNeedleAndOveta88Column)
{
    EXPECT_EQ(ovetaNeedle(0.0f), 0);
    EXPECT_EQ(ovetaNeedle(1.0f), 1000);
    EXPECT_EQ(ovetaNeedle(0.25f), 250);

    struct Case
    {
        float x;
        int count;
    };
    // Lamp 6 covers a wide span: 15, 17.9 and 18 all give 6, and the next lamp waits for 25.
    // Unlike the Hollin count, a negative value gives 0 here.
    for (const auto& c : {Case{0.49f, 0}, Case{0.5f, 1}, Case{3.0f, 2}, Case{15.0f, 6}, Case{17.9f, 6}, Case{18.0f, 6},
                          Case{25.0f, 7}, Case{35.0f, 8}, Case{49.0f, 9}, Case{-4.0f, 0}})
    {
        EXPECT_EQ(oveta88Count(c.x, true), c.count) << c.x;
        // With the flag off the column is dark at every level in the table, even at 49, where all
        // nine lamps would light.
        EXPECT_EQ(oveta88Count(c.x, false), 0) << c.x;
    }
}

// The ladders treat negative input differently: brisa9kCount gives 0 for -5, while kelm902Level
// gives -2 for -2.5. Under lampLit's rule both leave the lamps dark.
TEST(DynPageMeters, GateColumnsAndTheDeEssersLadderStepAtTheirThresholds)
{
    struct Case
    {
        float x;
        int count;
    };
    // The gate's column is the compressor's, at the gate's own marks; 2.99 stays below lamp 2.
    for (const auto& c : {Case{0.4f, 0}, Case{0.5f, 1}, Case{2.99f, 1}, Case{3.0f, 2}, Case{17.0f, 6}, Case{24.9f, 6},
                          Case{25.0f, 7}, Case{48.9f, 8}, Case{49.0f, 9}})
        EXPECT_EQ(oveta88Count(c.x, true), c.count) << c.x;
    // The top lamp lights from 19, not at its printed 20.
    for (const auto& c : {Case{2.9f, 0}, Case{3.0f, 1}, Case{6.0f, 2}, Case{10.0f, 3}, Case{14.0f, 4}, Case{18.9f, 4},
                          Case{19.0f, 5}, Case{-5.0f, 0}})
        EXPECT_EQ(brisa9kCount(c.x), c.count) << c.x;
    // Below 8 the level is the truncated decibels, capped at 6 (and negative below 0).
    for (const auto& c : {Case{0.9f, 0}, Case{5.5f, 5}, Case{7.9f, 6}, Case{8.0f, 7}, Case{10.0f, 8}, Case{15.0f, 9},
                          Case{19.0f, 10}, Case{40.0f, 10}, Case{-2.5f, -2}})
        EXPECT_EQ(kelm902Level(c.x), c.count) << c.x;
}

// The sign is opposite to limiterAmpNeedle's: here a reduction of 0.5 is x = -10 dB and gives 142,
// which the limiter amplifier reaches at -0.5.
TEST(DynPageMeters, ComboNeedleRunsTheLawOnTheNegatedReduction)
{
    EXPECT_EQ(auxComboNeedle(0.0f), 1002);
    EXPECT_EQ(auxComboNeedle(0.5f), 142);
    EXPECT_EQ(auxComboNeedle(1.0f), 0);
    // No cap either way: the window clips what lies beyond it.
    EXPECT_LT(auxComboNeedle(1.25f), 0);
    // x is +5 dB here and the law gives 2046, well past the 1100 at which limiterAmpNeedle stops.
    EXPECT_GT(auxComboNeedle(-0.25f), 1100);
}

TEST(DynPageMeters, NeedlePagesOfTheOuterPivotReachTheirTips)
{
    struct Case
    {
        const char* page;
        int position, pivotX, pivotY, radius, centre, divisor, tipX, tipY;
    };
    // The pivot is where the first line ends; the tips are those of that line.
    for (const auto& c :
         {Case{"lusk", 1002, 248, 231, 124, 500, 2040, 334, 143}, Case{"lusk", 0, 248, 231, 124, 500, 2040, 162, 142},
          Case{"varo", 1002, 554, 259, 124, 500, 2040, 640, 171}, Case{"varo", 0, 554, 259, 124, 500, 2040, 468, 170},
          Case{"mosk3", 670, 835, 221, 128, 500, 2020, 868, 98}, Case{"mosk3", 502, 835, 221, 128, 500, 2020, 835, 94},
          Case{"mosk3", 0, 835, 221, 128, 500, 2020, 746, 130}, Case{"bus", 0, 255, 229, 126, 500, 2020, 167, 140},
          Case{"bus", 500, 255, 229, 126, 500, 2020, 255, 103}, Case{"bus", 1000, 255, 229, 126, 500, 2020, 343, 140},
          Case{"quin100", 1002, 574, 230, 156, 600, 2500, 649, 94},
          Case{"quin100", 413, 574, 230, 156, 600, 2500, 538, 79},
          Case{"quin100", 0, 574, 230, 156, 600, 2500, 468, 117}})
    {
        // The tip is an offset to be added to the pivot. Truncation can cost a whole pixel: on
        // mosk3, position 502 is 0.003 rad off upright, so 127.999 becomes 127 and the tip is at y
        // 94, while bus at exactly 500 keeps its full radius of 126.
        const auto tip = needleTip(c.position, c.centre, c.divisor, c.radius);
        EXPECT_EQ(c.pivotX + tip.dx, c.tipX) << c.page << " " << c.position;
        EXPECT_EQ(c.pivotY + tip.dy, c.tipY) << c.page << " " << c.position;
    }
}

TEST(DynPageMeters, CompressorNeedlesOfTheThirdSet)
{
    struct Case
    {
        float gainReduction;
        int lusk, mosk3, bus, quin100;
    };
    // auxComboNeedle and quin100Needle run the same cubic with opposite signs, so 0.25 on one
    // equals -0.25 on the other: 413 and 2046 change places. The mosk3 values are truncated: 670 *
    // 0.75 is 502.5 and gives 502.
    for (const auto& c :
         {Case{0.0f, 1002, 670, 0, 1002}, Case{0.25f, 413, 502, 250, 2046}, Case{0.5f, 142, 335, 500, 3684},
          Case{1.0f, 0, 0, 1000, 9293}, Case{-0.25f, 2046, 837, -250, 413}, Case{-1.0f, 9293, 1340, -1000, 0}})
    {
        EXPECT_EQ(auxComboNeedle(c.gainReduction), c.lusk) << c.gainReduction;
        EXPECT_EQ(kelm160Needle(c.gainReduction), c.mosk3) << c.gainReduction;
        EXPECT_EQ(ovetaNeedle(c.gainReduction), c.bus) << c.gainReduction;
        EXPECT_EQ(quin100Needle(c.gainReduction), c.quin100) << c.gainReduction;
    }
    // Extreme meter words: the uncapped cubics stay inside the int range.
    EXPECT_EQ(quin100Needle(32767.0f / 256.0f), INT_MAX);
    EXPECT_EQ(quin100Needle(-32767.0f / 256.0f), INT_MIN);
    EXPECT_EQ(auxComboNeedle(32767.0f / 256.0f), INT_MIN);
    EXPECT_EQ(auxComboNeedle(-32767.0f / 256.0f), INT_MAX);
    // Without the division by 256, x is about 655340 in size and the cubic near 5e16. The limits
    // must hold there too, and the negated sign sends this one to INT_MIN.
    EXPECT_EQ(auxComboNeedle(32767.0f), INT_MIN);
    EXPECT_EQ(quin100Needle(32767.0f), INT_MAX);
}

TEST(DynPageMeters, CalmoTaviAndCrestLamps)
{
    struct Case
    {
        float y;
        int count;
    };
    // The Calmo's sixteen lamps: one per dB to 10, 12 at 14 dB, then one per 3 dB to 16 at 26 dB.
    for (const auto& c : {Case{12.0f, 11}, Case{26.0f, 16}, Case{14.0f, 12}})
        EXPECT_EQ(kelm560GainCount(c.y), c.count) << c.y;
    EXPECT_EQ(kelm560GainCount(20.0f * 0.6f), 11);
    // Asks only that none of the sixteen lamps stays dark; lampLit accepts a larger count just as
    // well.
    EXPECT_GE(kelm560GainCount(20.0f * 1.3f), 16);
    // The lamps light at 1, 3, 6 and 12, with lamp 2 somewhere between 1 and 2.5. Negative input
    // gives 0.
    for (const auto& c : {Case{0.99f, 0}, Case{1.0f, 1}, Case{2.5f, 2}, Case{3.0f, 3}, Case{5.9f, 3}, Case{6.0f, 4},
                          Case{11.9f, 4}, Case{12.0f, 5}, Case{-3.0f, 0}})
        EXPECT_EQ(tavi2250Count(c.y), c.count) << c.y;
    // Only the size of the value counts, not its sign: 1 lights the lamp either way and 0.98 does
    // not.
    EXPECT_TRUE(crestSignal(-1.0f));
    EXPECT_TRUE(crestSignal(1.0f));
    EXPECT_FALSE(crestSignal(0.98f));
    EXPECT_FALSE(crestSignal(-0.98f));
}

TEST(DynPageMeters, RiderPointerAndLadders)
{
    // The pointer moves 5.25 units per dB, the same to both sides: 20 dB gives 105 and 4 dB gives
    // 21. It is not stopped at 20 dB, since 24 gives 126.
    EXPECT_EQ(riderPointer(20.0f), 105);
    EXPECT_EQ(riderPointer(-20.0f), -105);
    EXPECT_EQ(riderPointer(24.0f), 126);
    EXPECT_EQ(riderPointer(20.0f * 0.2f), 21);

    struct Case
    {
        int keyLevel;
        int in;
        int frame;
    };
    // riderInIndex is not limited and can leave the ladder at both ends, as -2 and 68 show.
    // ladderFrame brings it into 0 to 30, so an index must pass through it before it picks a
    // frame.
    for (const auto& c : {Case{-10240, 21, 21}, Case{0, 33, 30}, Case{-2560, 30, 30}, Case{-27648, 3, 3},
                          Case{-30000, 0, 0}, Case{-32768, -2, 0}, Case{32767, 68, 30}})
    {
        EXPECT_EQ(riderInIndex(c.keyLevel), c.in) << c.keyLevel;
        EXPECT_EQ(ladderFrame(riderInIndex(c.keyLevel), riderLadderFrames), c.frame) << c.keyLevel;
    }
    // The output index is the input's with the gain added: 4 dB lifts 21 to 23, and no gain gives
    // the input's own index.
    EXPECT_EQ(riderOutIndex(-10240, 20.0f * 0.2f), 23);
    EXPECT_EQ(riderOutIndex(-10240, 0.0f), 21);
}
} // namespace
