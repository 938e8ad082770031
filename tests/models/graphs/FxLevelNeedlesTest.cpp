// The level laws of the delay, tape and vintage reverb pages at their segment joins and ends, the peak hold, the
// reels' phase, and the multi-tap diagram across its modes, slopes, factors and the delay of no length.
#include "models/graphs/FxLevelNeedles.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using namespace graphs::fxneedles;

// Raw meter levels count 256 to the decibel, so -1536 is -6 dB and -30720 is -120 dB.
constexpr int dB = 256;

struct LawCase
{
    int m;
    int expected;
};

TEST(FxLevelNeedlesTest, EachLawMeetsItsJoinsAndStopsAtItsEnds)
{
    struct Law
    {
        const char* name;
        int (*law)(int);
        std::vector<LawCase> cases;
    };
    // Values one count either side of a join, such as -1536 and -1537, must agree, or the needle
    // would jump there. The stereo delay keeps rising above 0 dB, by 25 for the 3 dB of 768, while
    // tape and plate stop at their 0 dB value. The plate's lower part drops 33.4 per dB: -10 dB is
    // 5 dB below the join, so 668 - 167 = 501.
    const std::vector<Law> laws = {
        {"stereo delay",
         stereoDelayPointer,
         {{0, 186},
          {-1536, 136},
          {-1537, 136},
          {-3072, 100},
          {-6144, 58},
          {-9216, 36},
          {-18432, 0},
          {-18433, 0},
          {768, 211},
          {-1, 186},
          {-30720, 0}}},
        {"tape delay", tapeDelayNeedle, {{-1536, 668}, {0, 1219}, {-5888, 117}, {-30720, 117}, {12 * dB, 1219}}},
        {"vintage plate",
         vintagePlateNeedle,
         {{-1280, 668}, {0, 1336}, {768, 1336}, {-6400, 0}, {-2560, 501}, {-5120, 167}, {-30720, 0}}},
        {"vintage room",
         vintageRoomSegments,
         {{0, 20}, {-6 * dB, 17}, {-3072, 15}, {-3073, 15}, {-21504, 1}, {-60 * dB, 5}, {3 * dB, 21}}},
    };
    for (const auto& law : laws)
        for (const auto& c : law.cases)
            EXPECT_EQ(law.law(c.m), c.expected) << law.name << " at " << c.m;
    // A result below zero is accepted as well; it just means that no segment is lit.
    EXPECT_LE(vintageRoomSegments(-30720), 0) << "no meter lights no segment";
}

TEST(FxLevelNeedlesTest, TapeMachineNeedleAddsTheDriveAndStopsAtBothEnds)
{
    struct Case
    {
        int m;
        // The drive is in decibels and adds straight to the level: -9 dB with a drive of 5 reads
        // 778, the same as -4 dB without any. With -5 the sum is -6, which lies on the line
        // between -9 and -1 and gives 474.
        float drive;
        int expected;
    };
    // x = level + 3 dB + drive: -1 gives 778, -9 292, -20 136 and +3 the top (1218 limited to 1212).
    for (const auto& c :
         {Case{-4 * dB, 0.0f, 778}, Case{-12 * dB, 0.0f, 292}, Case{-23 * dB, 0.0f, 136}, Case{0, 0.0f, 1212},
          Case{-30720, 0.0f, 136}, Case{-9 * dB, 5.0f, 778}, Case{-4 * dB, -5.0f, 474}})
        EXPECT_EQ(tapeMachineNeedle(c.m, c.drive), c.expected) << c.m << " with drive " << c.drive;
}

TEST(FxLevelNeedlesTest, HeldNeedleFallsByThreePercentPerTickAndRisesAtOnce)
{
    // Starting from zero, the first reading counts as a rise and is taken over whole.
    float held = heldNeedle(0.0f, 186);
    EXPECT_FLOAT_EQ(held, 186.0f);
    held = heldNeedle(held, 0);
    EXPECT_FLOAT_EQ(held, 180.42f);
    EXPECT_EQ((int) held, 180);
    // The held value stays a float between ticks and is cut to an integer only for reading.
    // Continuing from the truncated 180 would give 174.6 instead of 175.0074.
    held = heldNeedle(held, 0);
    EXPECT_NEAR(held, 175.0074f, 1e-4);
    EXPECT_FLOAT_EQ(heldNeedle(held, 300), 300.0f);

    // The fall is a share of the current height, not a fixed amount: the first tick costs about 40
    // from 1336, but only 5.58 from 186.
    held = heldNeedle(0.0f, 1336);
    held = heldNeedle(held, 0);
    EXPECT_NEAR(held, 1295.92f, 1e-3);
    held = heldNeedle(held, 0);
    EXPECT_NEAR(held, 1257.04f, 1e-2);
}

TEST(FxLevelNeedlesTest, ReelsRunThroughTheirElevenFramesAtTheSpeed)
{
    Reels fast;
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i)
    {
        // The frame is recorded before advancing, so the list begins with the starting frame 0. A
        // speed of 30 moves two frames a step, and 10 + 2 wraps past the eleven frames to 1.
        frames.push_back(fast.frame);
        fast.advance(30.0f);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 2, 4, 6, 8, 10, 1, 3}));

    Reels slow;
    // The half frame must be carried over to the next step; if it were dropped, the reels would
    // never turn at this speed.
    slow.advance(7.5f);
    EXPECT_EQ(slow.frame, 0) << "half a frame a step";
    slow.advance(7.5f);
    EXPECT_EQ(slow.frame, 1);
}

// Turns readable values into the stored steps: time and repeats count from zero, and a width of
// -100 to 100 becomes 0 to 200. The initialiser follows the field order of TapSettings, with time
// ahead of repeats, unlike the parameters here.
TapSettings settings(int repeats, int time, int factorIndex, int preDelay, int mode, int width, float slope)
{
    return {time - 1, repeats - 1, slope, factorIndex, preDelay, mode, width + 100};
}

// Positions in the factor table, not the factors themselves: 4 stands for 1, 0 for a third and 1
// for a half.
constexpr int unity = 4;
constexpr int third = 0;
constexpr int half = 1;

TEST(FxLevelNeedlesTest, TapsSpreadOverTheAxisWithTheirModeOffsetsAndSlopeBrightness)
{
    // Four equal spacings fill the axis of 415 pixels, so the taps stand at 103.75, 207.5, 311.25
    // and 415, each truncated.
    auto jump = tapDiagram(settings(4, 500, unity, 0, jumpMode, 100, 0.0f));
    const std::vector<int> xs(jump.x, jump.x + 4);
    const std::vector<int> offsets(jump.offset, jump.offset + 4);
    const std::vector<int> brightness(jump.brightness, jump.brightness + 4);
    EXPECT_EQ(xs, (std::vector<int>{103, 207, 311, 415}));
    EXPECT_EQ(offsets, (std::vector<int>{-54, 54, -54, 54}));
    EXPECT_EQ(brightness, (std::vector<int>{255, 255, 255, 255}));
    for (int i = 4; i < maxTaps; ++i)
        EXPECT_EQ(jump.x[i], 0) << "tap " << i << " is not drawn";

    struct ModeCase
    {
        int repeats;
        int mode;
        int width;
        std::vector<int> offsets;
    };
    // MOVE in float: 2i / n - 1 for n = 2 is -1, 0, 1 (integer division would give -1, -1, 1). For n = 3 the float
    // thirds fall either side of a third: -0.33333331 gives -17, 0.33333337 gives 18.
    for (const auto& c : {ModeCase{3, moveMode, 50, {-27, 0, 27}}, ModeCase{4, moveMode, 100, {-54, -17, 18, 54}},
                          ModeCase{4, focusMode, 100, {-54, 54, -18, 18}},
                          ModeCase{4, spreadMode, 100, {18, -18, 54, -54}}, ModeCase{3, jumpMode, -100, {54, -54, 54}}})
    {
        // Width scales the offsets, 54 at 100 and 27 at 50, and a negative width swaps the sides.
        // Focus places its pairs from the outside in, spread from the inside out.
        const auto d = tapDiagram(settings(c.repeats, 500, unity, 0, c.mode, c.width, 0.0f));
        EXPECT_EQ(std::vector<int>(d.offset, d.offset + c.repeats), c.offsets) << c.mode << " " << c.repeats;
    }

    // The last tap keeps the full 255, and each step before it costs 72, three per unit of slope:
    // 255 - 3 * 72 = 39. A negative slope mirrors this, with the first tap brightest.
    const auto rising = tapDiagram(settings(4, 500, unity, 0, jumpMode, 100, 24.0f));
    EXPECT_EQ(std::vector<int>(rising.brightness, rising.brightness + 4), (std::vector<int>{39, 111, 183, 255}));
    const auto falling = tapDiagram(settings(4, 500, unity, 0, jumpMode, 100, -24.0f));
    EXPECT_EQ(std::vector<int>(falling.brightness, falling.brightness + 4), (std::vector<int>{255, 183, 111, 39}));
    // Fifteen steps of 72 would take the first tap far below zero, so the lower limit of 1
    // applies.
    const auto faint = tapDiagram(settings(16, 500, unity, 0, jumpMode, 100, 24.0f));
    EXPECT_EQ(faint.brightness[0], 1) << "a tap never goes fully dark";
}

TEST(FxLevelNeedlesTest, FactorPreDelayAndTheDelayOfNoLength)
{
    EXPECT_FLOAT_EQ(tapFactor(third), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(tapFactor(8), 2.0f);
    // Indices past either end of the table fall back to a factor of 1.
    EXPECT_FLOAT_EQ(tapFactor(9), 1.0f);
    EXPECT_FLOAT_EQ(tapFactor(-1), 1.0f);

    // A spacing of 333 ms: two taps without pre-delay stand at 333 / 666 and 666 / 666 of the axis.
    const auto thirds = tapDiagram(settings(2, 1000, third, 0, moveMode, 0, 0.0f));
    EXPECT_EQ(thirds.x[0], 207);
    EXPECT_EQ(thirds.x[1], 415);
    // A pre-delay moves every tap right.
    const auto late = tapDiagram(settings(2, 1000, third, 334, moveMode, 0, 0.0f));
    // The whole length is 334 + 2 * 333 = 1000 ms and the first tap comes at 334 + 333 = 667 ms,
    // which gives column 276.
    EXPECT_EQ(late.x[0], (int) (667.0f / 1000.0f * 415.0f));

    // A single tap has no interval to spread over, so position, offset and brightness must not
    // depend on width, slope or mode. Mode 7 is outside the four named ones and has to behave the
    // same.
    for (int mode : {(int) moveMode, (int) jumpMode, (int) focusMode, (int) spreadMode, 7})
    {
        const auto one = tapDiagram(settings(1, 500, unity, 0, mode, -100, -24.0f));
        EXPECT_EQ(one.x[0], 415) << mode;
        EXPECT_EQ(one.offset[0], 0) << mode;
        EXPECT_EQ(one.brightness[0], 255) << mode;
        EXPECT_EQ(one.x[1], 0) << mode;
    }

    for (int repeats : {1, 4, 16})
    {
        // Half of 1 ms truncates to a spacing of 0, so the whole diagram has no length to divide
        // by. Every tap must then stay at 0, the value of a tap that is not drawn, whatever the
        // number of repeats.
        const auto none = tapDiagram(settings(repeats, 1, half, 0, jumpMode, 100, 0.0f));
        for (int i = 0; i < maxTaps; ++i)
            EXPECT_EQ(none.x[i], 0) << repeats << " repeats, tap " << i;
    }
    // With a pre-delay the same short spacing still has a length: every tap stands at the pre-delay's end.
    const auto stacked = tapDiagram(settings(3, 1, half, 10, jumpMode, 100, 0.0f));
    // The spacing is still 0, but the length is now the 10 ms pre-delay, so each tap stands at 10
    // / 10 of the axis.
    EXPECT_EQ(stacked.x[0], 415);
    EXPECT_EQ(stacked.x[2], 415);
}
} // namespace
