// The delay block's unit lines and scale labels, which the input and main sends views both show.
#include "views/DelayTexts.h"

#include <gtest/gtest.h>

TEST(DelayTexts, UnitLinesAt48kHz)
{
    struct Case
    {
        int unit;
        double v;
        std::array<const char*, 4> lines;
    };
    const Case cases[] = {
        {0, 1.0, {"1.0 m", "3.3 ft", "2.9 ms", "140"}},
        {0, 3.0, {"3.0 m", "9.8 ft", "8.7 ms", "420"}},
        // Metres never show fewer than the 16 samples the console runs; the other units have no floor.
        {0, 0.1, {"0.1 m", "0.3 ft", "0.3 ms", "16"}},
        {0, 0.0, {"0.0 m", "0.0 ft", "0.0 ms", "16"}},
        {1, 0.0, {"0.0 m", "0.0 ft", "0.0 ms", "0"}},
        {2, 0.0, {"0.0 m", "0.0 ft", "0.0 ms", "0"}},
        {1, 10.0, {"3.0 m", "10.0 ft", "8.9 ms", "427"}},
        {2, 100.0, {"34.3 m", "112.5 ft", "100.0 ms", "4800"}},
        {3, 100.0, {"0.71 m", "2.34 ft", "2.08 ms", "100"}},
    };
    for (const auto& c : cases)
    {
        const auto lines = delaytexts::unitLines(c.unit, c.v, 48000.0);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(lines[i], c.lines[i]) << "unit " << c.unit << " value " << c.v << " line " << i;
    }
    // The rounded count, not the truncated one the input node runs: 139.94 samples read 140.
    EXPECT_EQ(delaytexts::unitLines(0, 1.0, 48000.0)[3], "140");
    EXPECT_EQ(delaytexts::unitLines(7, 1.0, 48000.0)[0], "");
}

TEST(DelayTexts, ScaleLabelsFollowTheUnit)
{
    EXPECT_STREQ(delaytexts::scaleLabelsOf(0)[0], "150");
    EXPECT_STREQ(delaytexts::scaleLabelsOf(0)[5], "0.1 m");
    EXPECT_STREQ(delaytexts::scaleLabelsOf(1)[0], "500");
    EXPECT_STREQ(delaytexts::scaleLabelsOf(1)[5], "0.5 ft");
    EXPECT_STREQ(delaytexts::scaleLabelsOf(2)[5], "0.5 ms");
    EXPECT_STREQ(delaytexts::scaleLabelsOf(3)[5], "16");
    EXPECT_STREQ(delaytexts::scaleLabelsOf(-1)[5], "0.1 m");
}
