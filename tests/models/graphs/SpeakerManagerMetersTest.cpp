// The speaker manager's limiter section at its edges: the threshold pointer across its three scale pieces, the bars'
// counts at the points the scale prints, the silent meters that never reach the logarithm, and the clipped drawing.
#include "models/graphs/SpeakerManagerMeters.h"

#include <gtest/gtest.h>

namespace
{
using namespace graphs::speakermeters;

TEST(SpeakerManagerMetersTest, PointerFollowsTheThresholdAcrossItsThreeScalePieces)
{
    struct Case
    {
        float db;
        int y;
    };
    for (const auto& c : {Case{0.0f, 67}, Case{-3.0f, 97}, Case{-6.0f, 128}, Case{-12.0f, 158}, Case{-18.0f, 189},
                          Case{-24.0f, 204}, Case{-5.9999995f, 128}, Case{-6.0000005f, 128}})
        EXPECT_EQ(pointerTop + pointerOffset(c.db), c.y) << c.db;
}

TEST(SpeakerManagerMetersTest, BarsCountTheLedsTheScalePrints)
{
    struct Case
    {
        float db;
        int level;
        int reduction;
    };
    for (const auto& c : {Case{0.0f, 31, 0}, Case{-6.0f, 21, 11}, Case{-18.0f, 11, 21}, Case{-42.0f, 1, 31},
                          Case{-3.0f, 26, 5}, Case{-12.0f, 16, 16}, Case{-30.0f, 6, 26}})
    {
        EXPECT_EQ(levelLeds(c.db), c.level) << c.db;
        EXPECT_EQ(reductionLeds(c.db), c.reduction) << c.db;
    }
}

TEST(SpeakerManagerMetersTest, MetersCarryTheirOffsetsAndSilenceTakesTheFloor)
{
    EXPECT_NEAR(levelDb(2048), 0.3f, 1e-5f);
    EXPECT_NEAR(reductionDb(2048), -0.3f, 1e-5f);
    EXPECT_NEAR(levelDb(1024), -6.0206f + 0.3f, 1e-3f);
    EXPECT_NEAR(outputDb(-6 * 256), -5.7f, 1e-5f);
    // Nothing (or a negative value) carries no level: the floors, never log10 of zero.
    for (int raw : {0, -1, -2048})
    {
        EXPECT_FLOAT_EQ(levelDb(raw), -126.7f) << raw;
        EXPECT_FLOAT_EQ(reductionDb(raw), -127.3f) << raw;
    }
}

TEST(SpeakerManagerMetersTest, CountsOutsideTheBarAreDrawnClipped)
{
    // Silence: the level bar stays dark, the reduction bar (no gain left) fills, no output value shows nothing.
    EXPECT_LT(levelLeds(levelDb(0)), 0);
    EXPECT_EQ(ledsDrawn(levelLeds(levelDb(0))), 0);
    EXPECT_GT(reductionLeds(reductionDb(0)), ledCount);
    EXPECT_EQ(ledsDrawn(reductionLeds(reductionDb(0))), ledCount);
    EXPECT_EQ(ledsDrawn(levelLeds(outputDb(-30720))), 0);
    // Louder than unity overfills the level bar and underfills the reduction bar.
    EXPECT_GT(levelLeds(levelDb(4096)), ledCount);
    EXPECT_EQ(ledsDrawn(levelLeds(levelDb(4096))), ledCount);
    EXPECT_EQ(ledsDrawn(reductionLeds(reductionDb(4096))), 0);
    EXPECT_EQ(ledsDrawn(12), 12);
}
} // namespace
