// DIMENSION CRS, STEREO CHORUS and STEREO FLANGER: the words their updates send, and the program-32 init.
#include "FxModelRig.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::FxModelRig;

// Each test chooses a model on a fresh rig, applies settings as text and checks the words the
// update produced, as raw integers, fixed-point delays or floats. Settings carry over within a
// test, so the checks after a loop rely on what its last case left behind. The last test instead
// runs the deferred initialisation and inspects the recorded driver writes.
class ModulationModelsTest : public ::testing::Test
{
protected:
    FxModelRig r;
};

/** A fixed delay word (16 fraction bits) in samples. */
double samples16(uint32_t word)
{
    // The cast to a signed integer comes first so that a word with its top bit set reads as
    // negative. A delay of 3.094 ms is 148.512 samples at 48 kHz, or about 9732882 as a word.
    return (double) (int32_t) word / 65536.0;
}

TEST_F(ModulationModelsTest, DimensionSwitchesChooseModulationPeriodAndDelays)
{
    struct Case
    {
        const char* switches;
        double periodT;
        double firstMs, secondMs;
    };
    // Adding sw2 to sw1 changes nothing, and sw4 alone shortens the period but keeps the delays of
    // the all-off case.
    const Case cases[] = {
        {"sw1=0,sw2=0,sw3=0,sw4=0", 4.0, 3.094, 3.469},   {"sw1=1,sw2=0,sw3=0,sw4=0", 3.736, 3.4, 5.9},
        {"sw1=1,sw2=1,sw3=0,sw4=0", 3.736, 3.4, 5.9},     {"sw1=0,sw2=1,sw3=1,sw4=0", 2.75, 4.917, 2.531},
        {"sw1=0,sw2=0,sw3=0,sw4=1", 1.786, 3.094, 3.469},
    };
    r.choose("DIMCRS");
    for (const auto& c : cases)
    {
        r.set(c.switches);
        // The numerator is 4 x (2^31 - 1), so a period of 4 gives about 44739. The tolerance is
        // relative because the word is a float.
        const double rate = 8589934588.0 / 48000.0 / c.periodT;
        EXPECT_NEAR(*r.sentCoefficient(58), rate, rate * 1e-6) << c.switches;
        for (int k : {90, 91})
            EXPECT_NEAR(samples16(*r.sentProgram(k)), c.firstMs * 48.0, 1e-4) << c.switches;
        for (int k : {92, 93})
            EXPECT_NEAR(samples16(*r.sentProgram(k)), c.secondMs * 48.0, 1e-4) << c.switches;
    }
    // The last case left sw4 on, which selects -1 here; switching it off must bring the other
    // value back.
    EXPECT_FLOAT_EQ(*r.sentCoefficient(182), -1.0f);
    r.set("sw4=0");
    EXPECT_FLOAT_EQ(*r.sentCoefficient(182), -0.3087f);
}

TEST_F(ModulationModelsTest, DimensionDryWordsFollowTheRateFamilyAndAreZeroWhenOff)
{
    r.choose("DIMCRS");
    struct Case
    {
        float fs;
        const char* settings;
        float w172, w174, w176;
    };
    const Case cases[] = {
        {48000.0f, "drysw=1", 0.324127f, 0.5834372f, -0.9075643f},
        {44100.0f, "drysw=1", 0.3133677f, 0.5835695f, -0.8969373f},
        {48000.0f, "drysw=0", 0.0f, 0.0f, 0.0f},
        {44100.0f, "drysw=0,in=mono", 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        r.setRate(c.fs);
        // Each case starts from dry off and stereo, then applies its own settings. Without this
        // the second case would begin with drysw already 1, left by the first.
        r.set(std::string("drysw=0,in=stereo,") + c.settings);
        EXPECT_EQ(*r.sentCoefficient(172), c.w172) << c.fs << " " << c.settings;
        EXPECT_EQ(*r.sentCoefficient(174), c.w174) << c.fs << " " << c.settings;
        EXPECT_EQ(*r.sentCoefficient(176), c.w176) << c.fs << " " << c.settings;
    }
    // The last case ended on mono, so this reads 0.5 before stereo restores 1.
    EXPECT_EQ(r.programFloat(2), 0.5f);
    r.set("in=stereo");
    EXPECT_EQ(r.programFloat(3), 1.0f);
}

TEST_F(ModulationModelsTest, ChorusMixPhaseAndDepthWords)
{
    r.choose("CHORUS");
    struct MixCase
    {
        int mix;
        float wet, dry;
    };
    // At 50 both words are 0.75, which a plain linear crossfade (0.5 each) would fail.
    for (const MixCase c : {MixCase{0, 0.0f, 1.0f}, MixCase{100, 1.0f, 0.0f}, MixCase{50, 0.75f, 0.75f}})
    {
        r.set("mix=" + std::to_string(c.mix));
        EXPECT_EQ(*r.sentCoefficient(49), c.wet) << c.mix;
        EXPECT_EQ(*r.sentCoefficient(50), c.dry) << c.mix;
    }

    // 180 degrees is the top bit alone: past the largest int32, so it must not wrap or saturate.
    struct PhaseCase
    {
        int degrees;
        uint32_t word;
    };
    for (const PhaseCase c : {PhaseCase{0, 0u}, PhaseCase{90, 0x40000000u}, PhaseCase{180, 0x80000000u}})
    {
        r.set("phase=" + std::to_string(c.degrees));
        EXPECT_EQ(*r.sentProgram(1), c.word) << c.degrees;
    }

    // Left and right share a 20 ms delay, which is 960 samples or 62914560. Depth 0 leaves all of
    // it in word 8, while depth 50 splits the right side into two halves of 480 samples, in words
    // 7 and 9.
    r.set("dlyl=20,depl=0,dlyr=20,depr=50,wave=100");
    EXPECT_EQ(*r.sentProgram(6), 0u);
    EXPECT_EQ(*r.sentProgram(8), 62914560u) << "the whole 20 ms is the fixed part";
    EXPECT_EQ(*r.sentProgram(7), 31457280u);
    EXPECT_EQ(*r.sentProgram(9), 31457280u);
    EXPECT_EQ(*r.sentProgram(4), 1052266987u);
    EXPECT_EQ(*r.sentProgram(5), 1052266987u);
}

TEST_F(ModulationModelsTest, FlangerFeedbackWords)
{
    r.choose("FLANGER");
    struct Case
    {
        int feed;
        float loopGain, feedWord;
    };
    // The loop gain is not symmetric: 90 fits 1 - 0.5625 x 0.9 and -90 fits 1 - 0.4 x 0.9, while
    // the feed word is just the setting over 100.
    for (const Case c : {Case{0, 1.0f, 0.0f}, Case{90, 0.49375f, 0.9f}, Case{-90, 0.64f, -0.9f}})
    {
        r.set("feed=" + std::to_string(c.feed));
        EXPECT_FLOAT_EQ(*r.sentCoefficient(26), c.loopGain) << c.feed;
        EXPECT_FLOAT_EQ(*r.sentCoefficient(51), c.feedWord) << c.feed;
    }
}

TEST_F(ModulationModelsTest, Program32InitWritesTheDelayMapAndAllPairsThenTheUpdateFollows)
{
    auto& unit = r.choose("CHORUS");
    // Clearing first drops the writes made by choosing the model, so the loop below sees only
    // those of the countdown.
    r.driver().clear();
    zarn::test::FxTestRig::tickOut(unit);

    // This points into the driver's own record, so nothing may clear or extend that record before
    // the checks below are done.
    const zarn::test::DspWrite* map = nullptr;
    int pairHalves = 0;
    for (const auto& w : r.driver().writes)
    {
        if (w.count == 36 && w.flag)
            map = &w;
        if (w.count == 45 && w.flag)
            ++pairHalves;
    }
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->words[0], 336000u);
    EXPECT_EQ(map->words[18], 672000u);
    EXPECT_EQ(map->words[9], 948000u);
    EXPECT_EQ(map->words[27], 968000u);
    EXPECT_EQ(map->words[10], 0u);
    EXPECT_EQ(pairHalves, 2) << "first and second members of all 45 pairs";
    EXPECT_EQ(*r.sentCoefficient(49), 0.75f) << "the preset's MIX, written by the update after the init";
}
} // namespace
