// The channel-strip pages' meter arithmetic from tables: raw extra meter to dB with its no-signal case, each page's
// LED and needle rule at its thresholds, and the needle's end point for both divisors.
#include "models/graphs/ChannelStripMeters.h"

#include "models/graphs/DynPageMeters.h"

#include <gtest/gtest.h>

namespace
{
using namespace graphs::stripmeters;

struct RawCase
{
    int raw;
    int expected;
};

/** What a rule gives for a raw extra-meter value, through the same dB conversion the pages use. */
template <typename Rule> void expectFromRaw(Rule rule, std::initializer_list<RawCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(rule(extraMeterDb(c.raw)), c.expected) << "raw " << c.raw;
}

TEST(ChannelStripMeters, RawZeroOrBelowIsNoSignalAndNeverReachesTheLogarithm)
{
    for (int raw : {0, -1, -2048, -32768})
        EXPECT_EQ(extraMeterDb(raw), noSignalDb) << raw;
    EXPECT_EQ(extraMeterDb(unityRaw), 0.0f);
    EXPECT_NEAR(extraMeterDb(1), -66.2f, 0.05f);
    EXPECT_NEAR(extraMeterDb(4096), 6.02f, 0.01f);
}

TEST(ChannelStripMeters, BrisaLadders)
{
    expectFromRaw(brisaLeds, {{1450, 0}, {1449, 1}, {230, 4}, {229, 5}, {2048, 0}, {32767, 0}, {0, 5}, {-7, 5}});
    // The steps between, in dB.
    for (const auto& c : {std::pair{-6.0f, 2}, {-5.99f, 1}, {-10.0f, 3}, {-9.99f, 2}, {-14.0f, 4}, {-13.99f, 3}})
        EXPECT_EQ(brisaLeds(c.first), c.second) << c.first;
}

TEST(ChannelStripMeters, OvetaGateLadderWithItsFloatQuotient)
{
    expectFromRaw(ovetaGateLeds,
                  {{1933, 1}, {1934, 0}, {258, 6}, {257, 6}, {8, 8}, {7, 9}, {0, 9}, {-1, 9}, {2048, 0}});
    for (const auto& c : {std::pair{-3.0f, 2},
                          {-6.0f, 3},
                          {-9.0f, 4},
                          {-12.0f, 5},
                          {-15.0f, 6},
                          {-25.0f, 7},
                          {-24.99f, 6},
                          {-35.0f, 8},
                          {-34.99f, 7}})
        EXPECT_EQ(ovetaGateLeds(c.first), c.second) << c.first;
}

TEST(ChannelStripMeters, CompressorNeedleOfOvetaAndBus)
{
    expectFromRaw(compressorNeedle, {{2048, 0}, {205, 999}, {204, 1000}, {0, 1000}, {-3, 1000}});
    // Above unity the needle leaves its travel to the left; the window clips it.
    EXPECT_LT(compressorNeedle(extraMeterDb(4096)), 0);
    EXPECT_EQ(compressorNeedle(-20.0f), 1000);
}

TEST(ChannelStripMeters, VintageNeedlesShareTheCubicLawWithTheirOwnClamps)
{
    struct Case
    {
        float h;
        int limiting;
        int leveling;
    };
    for (const auto& c : {Case{-20.0f, 0, 0}, Case{-10.0f, 142, 142}, Case{-3.0f, 603, 603}, Case{0.0f, 1002, 1002},
                          Case{3.0f, 1100, 1565}, Case{noSignalDb, 0, 0}, Case{-40.0f, 0, 0}})
    {
        EXPECT_EQ(limitingNeedle(c.h), c.limiting) << c.h;
        EXPECT_EQ(levelingNeedle(c.h), c.leveling) << c.h;
    }
    // The limiting needle's input stops at 3 dB, so its cap holds for any level above.
    EXPECT_EQ(limitingNeedle(24.0f), 1100);
    EXPECT_GT(levelingNeedle(6.0f), 1565);
}

TEST(ChannelStripMeters, NeedleEndPointsForBothDivisors)
{
    struct Case
    {
        int needle, divisor, length, dx, dy;
    };
    for (const auto& c : {Case{0, wideDivisor, 126, -88, -89}, Case{1000, wideDivisor, 126, 88, -89},
                          Case{needleCentre, wideDivisor, 126, 0, -126}, Case{0, narrowDivisor, 128, -89, -91},
                          Case{1000, narrowDivisor, 128, 89, -91}, Case{1100, narrowDivisor, 112, 89, -67},
                          Case{-600, wideDivisor, 126, -124, 17}})
    {
        const auto tip = graphs::dynmeters::needleTip(c.needle, needleCentre, c.divisor, c.length);
        EXPECT_EQ(tip.dx, c.dx) << c.needle << " / " << c.divisor;
        EXPECT_EQ(tip.dy, c.dy) << c.needle << " / " << c.divisor;
    }
}
} // namespace
