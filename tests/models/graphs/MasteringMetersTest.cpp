// The MASTERING page's meter rules: the tape VU's three pieces and their clamp, the level it reads, the reels' phase
// and frame, and the limiter ladder's bound.
#include "models/graphs/MasteringMeters.h"

#include "models/graphs/FxPageMeters.h"

#include <gtest/gtest.h>

namespace
{
using namespace graphs::mastering;

TEST(MasteringMeters, TapeVuTargetFollowsItsThreePiecesAndStaysWithinItsTravel)
{
    struct Case
    {
        float e;
        int target;
    };
    for (const auto& c :
         {Case{-1.0f, 778}, Case{-5.0f, 535}, Case{-9.0f, 292}, Case{-20.0f, 136}, Case{0.0f, 888}, Case{-14.5f, 214},
          Case{3.0f, tapeTop}, Case{40.0f, tapeTop}, Case{-30.0f, tapeRest}, Case{-120.0f, tapeRest}})
        EXPECT_EQ(tapeVuTarget(c.e), c.target) << c.e;
    // The input level is read in 1/256 dB and moved up 3 dB; an input that carries no value rests the needle.
    EXPECT_FLOAT_EQ(tapeLevel(2.0f, -6 * 256), -1.0f);
    EXPECT_EQ(tapeVuTarget(tapeLevel(25.0f, -30720)), tapeRest);
}

TEST(MasteringMeters, NeedlesRiseAtOnceAndFallByThreePercent)
{
    float level = graphs::fxmeters::enhancerSmooth(0.0f, 1000);
    EXPECT_FLOAT_EQ(level, 1000.0f);
    level = graphs::fxmeters::enhancerSmooth(level, tapeRest);
    EXPECT_FLOAT_EQ(level, 970.0f);
    // Without signal the decay runs down to the rest, never below it.
    for (int k = 0; k < 200; ++k)
        level = graphs::fxmeters::enhancerSmooth(level, tapeRest);
    EXPECT_EQ(static_cast<int>(level), tapeRest);
    float enhancer = 1240.0f;
    for (int k = 0; k < 200; ++k)
        enhancer = graphs::fxmeters::enhancerSmooth(enhancer, graphs::fxmeters::enhancerNeedle(-30720, 0.0f));
    EXPECT_EQ(static_cast<int>(enhancer), graphs::fxmeters::enhancerRest);
}

TEST(MasteringMeters, ReelsTurnBySpeedOverFifteenAndWrapAtElevenFrames)
{
    struct Case
    {
        float phase;
        float speed;
        float next;
        int frame;
    };
    for (const auto& c : {Case{0.0f, 7.5f, 0.5f, 0}, Case{0.5f, 7.5f, 1.0f, 1}, Case{0.0f, 30.0f, 2.0f, 2},
                          Case{10.0f, 15.0f, 0.0f, 0}, Case{10.5f, 30.0f, 1.5f, 1}, Case{9.9f, 15.0f, 10.9f, 10}})
    {
        const float next = reelAdvance(c.phase, c.speed);
        EXPECT_NEAR(next, c.next, 1e-5f) << c.phase << " + " << c.speed;
        EXPECT_EQ(reelFrame(next), c.frame) << c.phase << " + " << c.speed;
    }
}

TEST(MasteringMeters, TheLimiterLadderNeverDrawsMoreThanTwentyLamps)
{
    struct Case
    {
        int extraMeter;
        int drawn;
    };
    for (const auto& c : {Case{0, 0}, Case{-2048, 0}, Case{64, 10}, Case{128, 20}, Case{2048, 20}, Case{32767, 20}})
        EXPECT_EQ(limiterLampsDrawn(graphs::fxmeters::limiterLadderCount(c.extraMeter)), c.drawn) << c.extraMeter;
}
} // namespace
