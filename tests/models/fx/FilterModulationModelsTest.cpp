// PHASER, TREMOLO/PANNER, MOOD FILTER and ROTARY SPEAKER: wave and stage words, the envelope encodings, the mood
// filter's drive, base and response rows, and the rotor words.
#include "FxModelRig.h"
#include "models/fx/FxModelWords.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::FxModelRig;

// GoogleTest builds a new fixture for each test, so the shadow words and recorded driver writes of
// one test cannot satisfy the checks of another.
class FilterModulationModelsTest : public ::testing::Test
{
protected:
    FxModelRig r;
};

TEST_F(FilterModulationModelsTest, EnvelopeAndOscillatorEncodings)
{
    EXPECT_EQ(ae::fxmodels::fxModelWords::envelopeCoefficient(0.005f), 0.0f) << "below 0.01 ms the follower jumps";
    // At 48 kHz a time of 20 ms gives exp(-0.00229), about 0.99771.
    EXPECT_NEAR(ae::fxmodels::fxModelWords::envelopeCoefficient(20.0f), std::exp(-2200.0 / 48000.0 / 20.0), 1e-7);
    // The step adds up to 1 over the hold time: 50 ms is 2400 samples at 48 kHz, so each one adds
    // 1/2400.
    EXPECT_NEAR(ae::fxmodels::fxModelWords::holdStepWord(50.0f), 1000.0 / 48000.0 / 50.0, 1e-9);
    // A 32-bit phase that grows by this word, about 89478.5, wraps once in 48000 samples, which is
    // 1 Hz.
    EXPECT_NEAR(ae::fxmodels::fxModelWords::lfoRateWord(1.0f), 4294967296.0 / 48000.0, 0.01);
}

TEST_F(FilterModulationModelsTest, PhaserWaveAndStageWords)
{
    r.choose("PHASER");
    struct WaveCase
    {
        int wave;
        uint32_t shape, square;
    };
    // Waves -50 and 25 share the shape word 1 << 30, so only the square word tells them apart; in
    // these cases it is set for positive waves alone.
    const WaveCase waves[] = {
        {0, 0u, 0u},
        {-50, 1u << 30, 0u},
        {25, 1u << 30, 0x7fffffffu},
        {50, 1u << 31, 0x7fffffffu},
    };
    for (const auto& c : waves)
    {
        r.set("wave=" + std::to_string(c.wave));
        for (int k : {16, 17})
            EXPECT_EQ(*r.sentProgram(k), c.shape) << c.wave;
        for (int k : {18, 19})
            EXPECT_EQ(*r.sentProgram(k), c.square) << c.wave;
    }

    // A full turn is 2^32, so 180 degrees is half of it, 1 << 31.
    r.set("phase=180");
    EXPECT_EQ(*r.sentProgram(15), 1u << 31);

    struct StageCase
    {
        int stages;
        uint32_t word;
    };
    // The word is twice the stages beyond the first two: 12 stages give 2 * (12 - 2) = 20, and 6
    // give 8.
    for (const StageCase c : {StageCase{2, 0u}, StageCase{12, 20u}, StageCase{6, 8u}})
    {
        // With 5 planted in the shadow, a stage change that sent word 36 without zeroing it first
        // would show up as 5 below.
        r.unit().programShadow()[36] = 5;
        r.set("stg=" + std::to_string(c.stages));
        EXPECT_EQ(*r.sentProgram(22), c.word) << c.stages;
        EXPECT_EQ(*r.sentProgram(23), c.word) << c.stages;
        EXPECT_EQ(*r.sentProgram(36), 0u) << c.stages;
    }
}

TEST_F(FilterModulationModelsTest, PhaserInitRunsOnAUnitWithoutPairs)
{
    constexpr int reducedUnit = 8;
    auto& unit = r.choose("PHASER", reducedUnit);
    // This unit has no pair shadow, so an init that wrote to it regardless would go through a null
    // pointer in the tick below.
    ASSERT_EQ(unit.pairShadow(), nullptr);
    zarn::test::FxTestRig::tickOut(unit);
    EXPECT_EQ(*r.sentCoefficient(14, reducedUnit), 1.0f) << "an init word the update leaves";
    EXPECT_FLOAT_EQ(*r.sentCoefficient(8, reducedUnit), 0.5f) << "the preset's MIX after the init";
}

TEST_F(FilterModulationModelsTest, MoodFilterDriveBaseAndResponse)
{
    r.choose("MOOD");
    // The drive coefficient follows 16^(DRIVE/10): 5 gives the square root of 16, which is 4. The
    // wet gain at 5 is 1/sqrt(5), about 0.4472.
    struct Case
    {
        const char* settings;
        float drive, wet;
    };
    // MIX 100, RESO 0: the wet gain is 1 divided by the drive's 5^(DRIVE/10).
    for (const Case c : {Case{"drv=0", 1.0f, 1.0f}, Case{"drv=10", 16.0f, 0.2f}, Case{"drv=5", 4.0f, 0.4472136f}})
    {
        r.set(std::string("mix=100,reso=0,") + c.settings);
        EXPECT_FLOAT_EQ(*r.sentCoefficient(7), c.drive) << c.settings;
        EXPECT_NEAR(*r.sentCoefficient(15), c.wet, 1e-6f) << c.settings;
    }

    r.set("fbase=20");
    EXPECT_NEAR(*r.sentCoefficient(4), 0.0f, 1e-6f);
    // The base is a position on a logarithmic scale from 20 Hz to 20 kHz: ln(15000/20) /
    // ln(20000/20) = 6.620 / 6.908, about 0.958.
    r.set("fbase=15k");
    EXPECT_NEAR(*r.sentCoefficient(4), 0.958f, 5e-4f);

    r.set("filt=hp,slope=24");
    // These are the fourth-order binomials with alternating signs, doubled. They add up to 0, so
    // equal inputs on all five taps cancel.
    const float hp24[5] = {2, -8, 12, -8, 2};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(*r.sentCoefficient(9 + i), hp24[i]) << i;

    // Read before the wave changes, as the falling saw is expected to keep this rate and only flip
    // its sign.
    const float rate = *r.sentCoefficient(3);
    r.set("wave=saw-");
    EXPECT_EQ(*r.sentCoefficient(3), -rate);
    EXPECT_EQ(FxModelRig::asFloat(*r.sentProgram(24)), 0.5f);
    r.set("wave=rnd");
    EXPECT_EQ(FxModelRig::asFloat(*r.sentProgram(18)), 1.0f);
}

TEST_F(FilterModulationModelsTest, RotarySpeedControlAndBalance)
{
    r.choose("ROTARY");
    // The preset leaves the balance at -10, so it is centred first; only then are the two words of
    // each pair expected to be equal.
    r.set("bal=0");
    EXPECT_EQ(*r.sentCoefficient(26), 2.0f);
    EXPECT_EQ(*r.sentCoefficient(27), 2.0f);
    EXPECT_EQ(*r.sentCoefficient(24), 16.0f);
    EXPECT_EQ(*r.sentCoefficient(25), 16.0f);

    r.set("sw=fast");
    // The cast matters: as an unsigned word, a negative speed would also compare greater than 0.
    EXPECT_GT((int32_t) *r.sentProgram(18), 0);
    EXPECT_GT((int32_t) *r.sentProgram(117), 0);

    // After the clear a word reads back only if the stop itself sends it, so values left over from
    // "fast" cannot pass.
    r.driver().clear();
    r.set("sw=stop");
    for (int k : {18, 19, 117, 118})
        EXPECT_EQ(*r.sentProgram(k), 0u) << k;
    for (int k : {16, 17, 115, 116})
        EXPECT_GT((int32_t) *r.sentProgram(k), 0) << "acceleration word " << k << " still sent";
}
} // namespace
