// STEREO PITCH, DUAL PITCH, DOUBLE VOCAL, PITCH FIX and SUB OCTAVER: shift words, voice gains, delay taps, the
// correction scale and the octave levels.
#include "models/fx/PitchModels.h"

#include "FxModelRig.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::FxModelRig;

// The tests cover five pitch models, choosing one on a fresh rig and reading the words it sends
// after each text of settings. The shift arithmetic is also called directly, before the same
// values are looked for in the sent words. Some checks plant a value in a shadow, or leave a mode
// and return to it, to tell which edits cause a recomputation.
class PitchModelsTest : public ::testing::Test
{
protected:
    FxModelRig r;
};

TEST_F(PitchModelsTest, ShiftWordsOfOctavesUnisonAndCents)
{
    struct Case
    {
        int semitones, cents;
        int32_t shift;
        float window;
    };
    // The shift is (1 - ratio) x 65536, truncated: 50 cents is a ratio of 1.0293022, so -1920.35
    // becomes -1920. The window is the distance of the ratio from 1 times 0.013. Unison would make
    // that zero, so it has a fixed small value instead.
    const Case cases[] = {
        {0, 0, 0, 0.576f / 48000.0f},
        {12, 0, -65536, 1.0f * 0.013f},
        {-12, 0, 32768, 0.5f * 0.013f},
        {0, 50, -1920, 0.0293022f * 0.013f},
    };
    for (const auto& c : cases)
    {
        const auto w = ae::fxmodels::pitchModels::shiftWords(c.semitones, c.cents);
        EXPECT_EQ(w.shift, c.shift) << c.semitones << " " << c.cents;
        EXPECT_NEAR(w.window, c.window, c.window * 1e-4f) << c.semitones << " " << c.cents;
    }

    r.choose("PITCH");
    r.set("semi=12");
    EXPECT_EQ((int32_t) *r.sentProgram(40), -65536);
    EXPECT_EQ((int32_t) *r.sentProgram(41), -65536);
    r.set("semi=-12");
    EXPECT_EQ((int32_t) *r.sentProgram(41), 32768);
}

TEST_F(PitchModelsTest, DelayMovesThePairOnlyWithItsChangeCode)
{
    r.choose("PITCH");
    r.set("dly=0");
    EXPECT_EQ(r.pairWord(0), 50000) << "shorter than 16 samples reads the line's end";
    EXPECT_EQ(r.pairWord(1), 100000);
    r.set("dly=500");
    // 500 ms is 24000 samples, taken from 50016 and 100016. A delay of 0 is raised to 16 samples,
    // which gives the 50000 and 100000 above.
    EXPECT_EQ(r.pairWord(0), 26016);
    EXPECT_EQ(r.pairWord(1), 76016);
    EXPECT_EQ(*r.sentProgram(66), 0u);

    // The planted tap would be replaced if a MIX edit recomputed the delays.
    r.unit().pairShadow()[0] = 1;
    r.set("mix=40");
    EXPECT_EQ(r.pairWord(0), 1) << "a MIX change leaves the taps alone";
}

TEST_F(PitchModelsTest, DualPitchVoiceGainsFollowPanAndLevel)
{
    r.choose("D-PITCH");
    struct Case
    {
        const char* settings;
        float w22, w25, w24, w23;
    };
    const float minus6 = 0.50118723f;
    // Panning is linear: pan 50 gives 0.25 to one side and 0.75 to the other, times the level. The
    // tolerance of 0.001 also accepts -99 dB, about 0.00001, as silence.
    const Case cases[] = {
        {"pan1=-100,lvl1=0,pan2=0,lvl2=0", 1.0f, 0.0f, 0.5f, 0.5f},
        {"pan1=0,lvl1=-oo,pan2=50,lvl2=-6", 0.0f, 0.0f, 0.25f * minus6, 0.75f * minus6},
        {"pan1=0,lvl1=-99,pan2=-50,lvl2=0", 0.0f, 0.0f, 0.75f, 0.25f},
    };
    for (const auto& c : cases)
    {
        r.set(c.settings);
        EXPECT_NEAR(*r.sentCoefficient(22), c.w22, 1e-3f) << c.settings;
        EXPECT_NEAR(*r.sentCoefficient(25), c.w25, 1e-3f) << c.settings;
        EXPECT_NEAR(*r.sentCoefficient(24), c.w24, 1e-3f) << c.settings;
        EXPECT_NEAR(*r.sentCoefficient(23), c.w23, 1e-3f) << c.settings;
    }
}

TEST_F(PitchModelsTest, DoubleVocalAtMixZeroPassesTheDrySignalInEveryMode)
{
    r.choose("DOUBLE");
    for (const char* mode : {"tight", "loose", "group", "detune", "thick"})
    {
        // The spread is kept well above zero so that any leak into the wet words would show at mix
        // 0.
        r.set(std::string("mix=0,sprd=80,mode=") + mode);
        EXPECT_EQ(*r.sentCoefficient(8), 1.0f) << mode;
        EXPECT_EQ(*r.sentCoefficient(9), 1.0f) << mode;
        EXPECT_EQ(*r.sentCoefficient(10), 0.0f) << mode;
        EXPECT_EQ(*r.sentCoefficient(13), 0.0f) << mode;
    }
    r.setRate(44100.0f);
    // The loop ended in thick mode, so the text switches to group and back to make the mode a real
    // change at the new rate.
    r.set("mode=group,mode=thick,mix=50");
    EXPECT_EQ(r.programFloat(90), -617.0f);
    EXPECT_EQ(FxModelRig::asFloat(*r.sentProgram(91)), -1014.0f);
}

TEST_F(PitchModelsTest, PitchFixReferenceAndScale)
{
    r.choose("PCORR");
    r.set("a4=440");
    // P = 109.09 samples, t = 0.8523, u = 0.8772: the ninth semitone, so word 98 holds 7.
    EXPECT_EQ((int32_t) *r.sentProgram(98), 7);
    // The ratio is u divided by nine semitones: 0.8772 / 1.6818 is about 0.5216.
    EXPECT_NEAR(FxModelRig::asFloat(*r.sentProgram(100)), 0.8772f / std::pow(1.0594631f, 9.0f), 1e-4f);
    const float b = FxModelRig::asFloat(*r.sentProgram(101));
    EXPECT_GT(b, 0.0f);
    EXPECT_FLOAT_EQ(FxModelRig::asFloat(*r.sentProgram(125)), b / 2.0f);
    EXPECT_EQ(FxModelRig::asFloat(*r.sentProgram(124)), 12.0f);

    r.set("sw_c=1,sw_db=1,sw_d=1,sw_eb=1,sw_e=1,sw_f=1,sw_gb=1,sw_g=1,sw_ab=1,sw_a=1,sw_bb=1,sw_b=1");
    // The odd words 101 to 123 hold one correction width for each of the twelve notes, while the
    // even words between them hold ratios.
    for (int k = 101; k <= 123; k += 2)
        EXPECT_EQ(*r.sentProgram(k), 0u) << k;
    EXPECT_EQ(*r.sentProgram(125), 0u);
    EXPECT_NE(*r.sentProgram(100), 0u) << "the note ratios stay";
}

TEST_F(PitchModelsTest, SubOctaverLevelsAndRangeFilters)
{
    r.choose("SUB");
    r.set("oct1=100,oct2=100");
    EXPECT_EQ(*r.sentCoefficient(84), 8.0f);
    EXPECT_EQ(*r.sentCoefficient(85), 8.0f);
    EXPECT_EQ(*r.sentCoefficient(86), 6.0f);
    EXPECT_EQ(*r.sentCoefficient(87), 6.0f);

    // The value is read before the range changes, so the preset must not already select the high
    // range.
    const float lowRange = *r.sentCoefficient(44);
    r.set("rng=high");
    EXPECT_NE(*r.sentCoefficient(44), lowRange);
    EXPECT_EQ(*r.sentCoefficient(44), *r.sentCoefficient(45)) << "each section word goes to both channels";
}
} // namespace
