// The output lamps of the gated and reverse reverb pages: lit lamps by level, and the raw words where the count steps.
#include "models/graphs/ReverbLampMeter.h"

#include <gtest/gtest.h>

namespace
{
using namespace graphs::reverblamps;

struct LevelCase
{
    float x;
    int lamps;
};

TEST(ReverbLampMeter, LampsByLevelAcrossEachPieceOfTheLaw)
{
    for (const auto& c : {LevelCase{0.0f, 7}, LevelCase{3.0f, 8}, LevelCase{6.0f, 9}, LevelCase{-6.0f, 5},
                          LevelCase{-6.01f, 4}, LevelCase{-16.5f, 2}, LevelCase{-20.0f, 2}, LevelCase{-20.01f, 1},
                          LevelCase{-26.4f, 1}, LevelCase{-30.0f, 1}, LevelCase{-30.01f, 0}, LevelCase{-116.5f, 0}})
        EXPECT_EQ(litLamps(c.x), c.lamps) << c.x;
}

TEST(ReverbLampMeter, TheLouderChannelDecidesAndNoValueLightsNothing)
{
    // -20 dB on one side, silence marks on the other.
    EXPECT_FLOAT_EQ(gatedLevel(-5120, -30720), -16.5f);
    EXPECT_FLOAT_EQ(reverseLevel(-30720, -5120), -16.5f);
    EXPECT_EQ(litLamps(gatedLevel(-7654, -7654)), 1); // -29.9 dB
    EXPECT_EQ(litLamps(gatedLevel(-8577, -8577)), 0); // just below -33.5 dB
    EXPECT_EQ(litLamps(reverseLevel(0, 0)), lampCount);
    EXPECT_EQ(litLamps(reverseLevel(-30720, -30720)), 0);
}

TEST(ReverbLampMeter, TheReverseCountStepsAtItsRawThresholds)
{
    const int thresholds[lampCount] = {-8576, -6016, -4821, -3626, -2432, -1664, -896, -128};
    for (int k = 1; k <= lampCount; ++k)
    {
        const int raw = thresholds[k - 1];
        EXPECT_EQ(litLamps(reverseLevel(raw, raw - 1000)), k) << raw;
        EXPECT_EQ(litLamps(reverseLevel(raw - 1, raw - 1)), k - 1) << raw;
    }
    EXPECT_GT(litLamps(reverseLevel(640, 0)), lampCount);
}
} // namespace
