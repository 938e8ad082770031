// The imager, pitch and sub-bass meters at their edges: ladder thresholds passed only strictly above, silent and
// absent values that never reach the logarithm, rounding and clamping of the correlation step, the cents either side
// of half a semitone, the note window and the band frequencies and bar heights.
#include "models/graphs/InsertFxMeters.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
using namespace graphs::insertmeters;

TEST(InsertFxMetersTest, LadderCountsEveryThresholdStrictlyAbove)
{
    struct Case
    {
        int raw;
        int leds;
    };
    // -51/256 = -0.199 dB, -52/256 = -0.203 dB; -15360 is exactly -60 dB; -30720 is the console's "no value".
    for (const auto& c : {Case{0, 14}, Case{-51, 14}, Case{-52, 13}, Case{-512, 12}, Case{-511, 13}, Case{-9 * 256, 9},
                          Case{-15359, 1}, Case{-15360, 0}, Case{-30720, 0}})
        EXPECT_EQ(levelLeds(c.raw), c.leds) << c.raw;
    EXPECT_EQ(ladderLeds(-24.0), 5);
    EXPECT_EQ(ladderLeds(-23.99), 6);
}

TEST(InsertFxMetersTest, ExtraMetersReadSixDecibelsLowerAndSilenceLightsNothing)
{
    struct Case
    {
        int raw;
        int leds;
    };
    // 2048 is unity: 0 dB read as -6 dB, which is not above -6; 1 lies at -66 dB, read as -72.
    for (const auto& c : {Case{2048, 10}, Case{1024, 8}, Case{4096, 14}, Case{0, 0}, Case{-2048, 0}, Case{1, 0}})
        EXPECT_EQ(extraLeds(c.raw), c.leds) << c.raw;
}

TEST(InsertFxMetersTest, CorrelationIsRoundedToFortySixStepsAndClamped)
{
    struct Case
    {
        int raw;
        int position;
    };
    for (const auto& c : {Case{2048, 46}, Case{1024, 23}, Case{0, 0}, Case{-1, 0}, Case{-2048, 0}, Case{4096, 46},
                          Case{23, 1}, Case{22, 0}, Case{2147483647, 46}, Case{-2147483647, 0}})
        EXPECT_EQ(correlationPosition(c.raw), c.position) << c.raw;
}

TEST(InsertFxMetersTest, CentsTurnOverAtHalfASemitone)
{
    struct Case
    {
        double cents;
        int c;
    };
    for (const auto& c : {Case{0, 0}, Case{50, 50}, Case{51, -49}, Case{-49, -49}, Case{1200 + 25, 25},
                          Case{-1200 - 30, -30}, Case{99, -1}})
        EXPECT_EQ(centsFromSemitone(std::pow(2.0, c.cents / 1200.0)), c.c) << c.cents;
}

TEST(InsertFxMetersTest, ArcsShowTheDeviationBeforeAndAfterCorrection)
{
    const double reference = referenceRatio(48000.0, 440.0);
    // A period of exactly fs / A4: no deviation; the correction ratio alone moves the second arc.
    EXPECT_EQ(pitchArcs(reference, 1.0, reference), (PitchArcs{0, 0}));
    EXPECT_EQ(pitchArcs(reference, std::pow(2.0, 10 / 1200.0), reference), (PitchArcs{0, 30}));
    // 51 cents above reads as 49 below: -147 degrees clamped.
    const double sharp = reference / std::pow(2.0, 51 / 1200.0);
    EXPECT_EQ(pitchArcs(sharp, 1.0, reference), (PitchArcs{-135, -135}));
    // 45 cents and more fill the arc; a correction back onto the semitone leaves the second arc at 0.
    const double sharp45 = reference / std::pow(2.0, 45 / 1200.0);
    EXPECT_EQ(pitchArcs(sharp45, std::pow(2.0, -45 / 1200.0), reference), (PitchArcs{135, 0}));
    for (const auto& silent : {PitchArcs(pitchArcs(0, 1, reference)), pitchArcs(-1, 1, reference),
                               pitchArcs(reference, 0, reference), pitchArcs(reference, 1, 0)})
        EXPECT_EQ(silent, (PitchArcs{0, 0}));
    EXPECT_DOUBLE_EQ(referenceRatio(44100.0, 441.0), 100.0);
    EXPECT_DOUBLE_EQ(referenceRatio(44100.0, 0.0), 1.0);
}

TEST(InsertFxMetersTest, NoteIsTakenOnlyInsideItsWindowWithAPeriod)
{
    struct Case
    {
        int e1;
        double period;
        int note;
    };
    for (const auto& c :
         {Case{2048, 1, 0}, Case{4095, 1, 0}, Case{4096, 1, 1}, Case{26623, 1, 11}, Case{26624, 1, -1},
          Case{2047, 1, -1}, Case{0, 1, -1}, Case{-2048, 1, -1}, Case{2048, 0, -1}, Case{2048, -0.5, -1}})
        EXPECT_EQ(detectedNote(c.e1, c.period), c.note) << c.e1 << " " << c.period;
}

TEST(InsertFxMetersTest, BandsLieAFactorOfOneAndAHalfApart)
{
    const auto bands = bandFrequencies(67.5);
    const double expected[] = {30.0, 45.0, 67.5, 101.25, 151.875};
    for (int k = 0; k < bandCount; ++k)
        EXPECT_DOUBLE_EQ(bands[(size_t) k], expected[k]) << k;
    EXPECT_NEAR(bandFrequencies(50.0)[0], 22.222, 0.001);
}

TEST(InsertFxMetersTest, BarsSpanSeventyTwoDecibels)
{
    struct Case
    {
        double v;
        int height;
    };
    // 33/2048 lies at -35.9 dB, 32/2048 at -36.1 dB, either side of the half-height bar.
    for (const auto& c :
         {Case{1.0, 182}, Case{2.0, 182}, Case{33 / 2048.0, 91}, Case{32 / 2048.0, 90},
          Case{std::pow(10.0, -72 / 20.0), 0}, Case{1e-4, 0}, Case{0.0, 0}, Case{-1.0, 0}, Case{5e-7, 0}})
        EXPECT_EQ(barHeight(c.v), c.height) << c.v;
}
} // namespace
