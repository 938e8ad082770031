// MASTERING: the tape curves placed by SPEED, the tape and limiter switches, the limiter's knee, the equaliser's
// EQ-ON and AIR MODE, and the enhancer's switch and spread.
#include "FxModelRig.h"
#include "models/filters/Biquad.h"
#include "models/filters/ResponseEvaluation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{
using zarn::test::FxModelRig;

// Each test starts on a fresh rig with the mastering model already chosen, applies a text of
// settings and reads back the computed words. Settings persist between calls within a test, so
// later checks often depend on values set earlier. The helpers turn the words into channel pairs
// or a summed equaliser response, so that tests can compare gains and decibels.
class MasteringModelTest : public ::testing::Test
{
protected:
    MasteringModelTest() { r.choose("*MASTER*"); }

    FxModelRig r;

    /** A coefficient pair: both channels must hold the same value. */
    float pair(int k)
    {
        // A mismatch is reported without stopping the test, and the caller still checks the first
        // channel's value.
        EXPECT_EQ(r.coefficient(k), r.coefficient(k + 1)) << k;
        return r.coefficient(k);
    }

    /** Magnitude in dB at freq of the six equaliser paths summed. */
    float equaliserDb(float freq)
    {
        // Six paths of five coefficients fill words 182 to 211, so path p starts at 182 + 5p.
        float paths[30];
        for (int i = 0; i < 30; ++i)
            paths[i] = r.coefficient(182 + i);
        return parallelResponseDb(freq, paths, 6, layoutB2B0B1A2A1);
    }
};

TEST_F(MasteringModelTest, SpeedPlacesTheTapeCurves)
{
    struct Case
    {
        const char* speed;
        float word42;
        float word50;
        float bumpHz;
    };
    // 7.5, 15 and 30 ips are the first, middle and last points of every curve.
    const Case cases[] = {
        {"t_spd=7.5", -1.904302f, 1.0513105f, 15.2f},
        {"t_spd=15", 0.8854892f, 1.023098f, 30.4f},
        {"t_spd=30", 0.2189413f, 1.009778f, 54.3f},
    };
    for (const auto& c : cases)
    {
        r.set(c.speed);
        EXPECT_NEAR(pair(42), c.word42, 1e-4f) << c.speed;
        EXPECT_NEAR(pair(50), c.word50, 1e-4f) << c.speed;
        // The expected word is 2 sin(pi f / fs) at 48 kHz: 15.2 Hz gives about 0.00199, hence the
        // tight tolerance.
        EXPECT_NEAR(pair(154), 2.0f * std::sin(c.bumpHz * 3.14159265f / 48000.0f), 1e-6f) << c.speed;
    }
}

TEST_F(MasteringModelTest, TapeSwitchSwapsTheDryPathAndKeepsTheSections)
{
    r.set("t_on=0,t_drv=6,t_low=1");
    EXPECT_EQ(pair(158), 1.0f);
    EXPECT_EQ(pair(160), 0.0f);
    EXPECT_NE(pair(2), 0.0f) << "the sections are computed all the same";
    EXPECT_FLOAT_EQ(pair(156), 0.79887003f);

    // Only the switch changes, so the drive is still 6 dB. Input 0.63 x 1.995 and output 1.587 x
    // 0.501 multiply to about 0.9998, which leaves the level nearly unchanged.
    r.set("t_on=1");
    EXPECT_EQ(pair(158), 0.0f);
    EXPECT_NEAR(pair(160), 1.587f * 0.50118723f, 1e-6f) << "the output trim undoes the drive";
    EXPECT_NEAR(pair(0), 0.63f * 1.9952623f, 1e-6f);
}

TEST_F(MasteringModelTest, LimiterKneeAndSwitch)
{
    const auto programPair = [this](int k)
    {
        EXPECT_EQ(r.program(k), r.program(k + 1)) << k;
        return r.programFloat(k);
    };
    r.set("l_knee=0");
    EXPECT_EQ(programPair(64), 256.0f);
    EXPECT_EQ(programPair(66), 0.0f);
    r.set("l_knee=10");
    EXPECT_NEAR(programPair(64), 1.0f / 0.05190504f, 1e-3f);

    r.set("l_on=1,l_gout=-6");
    EXPECT_EQ(pair(294), 0.0f);
    // The word is 10^(12/20), a gain of 12 dB, although l_gout is -6; it is not the plain gain of
    // 0.501.
    EXPECT_NEAR(pair(296), 3.9810717f, 1e-5f);
    r.set("l_on=0");
    EXPECT_EQ(pair(294), 1.0f);
    EXPECT_EQ(pair(296), 0.0f);
}

TEST_F(MasteringModelTest, EqualiserPassesOnlyTheDrySignalWhileOffAndDropsAirWhenItsModeIsOff)
{
    r.set("eq_on=1,sub=5,650=-5,air=10,airm=10k");
    EXPECT_GT(std::fabs(equaliserDb(40.0f) - equaliserDb(650.0f)), 3.0f);
    // Words 207 and 208 are B2 and B0 of the sixth path (182 + 25). Absolute values keep opposite
    // signs from cancelling to a false zero.
    const auto airNumerator = [this] { return std::fabs(r.coefficient(207)) + std::fabs(r.coefficient(208)); };
    EXPECT_GT(airNumerator(), 0.0f);

    r.set("airm=off");
    EXPECT_EQ(airNumerator(), 0.0f) << "the AIR path carries nothing";

    r.set("eq_on=0");
    for (float f : {40.0f, 650.0f, 5000.0f, 15000.0f})
        EXPECT_NEAR(equaliserDb(f), 0.0f, 0.01f) << f;
}

TEST_F(MasteringModelTest, EnhancerSwitchAndSpreadLimit)
{
    r.set("e_on=0,e_bass=50,e_mid=50,e_high=50");
    for (int k : {254, 256, 258, 282})
        EXPECT_EQ(pair(k), 0.0f) << k;
    EXPECT_EQ(pair(286), 1.0f);
    r.set("e_on=1");
    // The levels of 50 set while the switch was off are still in force here.
    EXPECT_FLOAT_EQ(pair(256), 0.25f);
    EXPECT_EQ(pair(282), 1.0f);
    EXPECT_EQ(pair(286), 0.0f);

    // The spread's look-up saturates at +-50.
    const auto spreadSection = [this]
    {
        std::vector<float> words;
        for (int k = 266; k <= 275; ++k)
            words.push_back(r.coefficient(k));
        return words;
    };
    r.set("e_lmf=50");
    const auto at50 = spreadSection();
    r.set("e_lmf=90");
    // The words must match exactly, since 90 is looked up as 50. The -90 case then rules out a
    // look-up that ignores the sign.
    EXPECT_EQ(spreadSection(), at50);
    r.set("e_lmf=-90");
    EXPECT_NE(spreadSection(), at50) << "a negative spread cuts";
}
} // namespace
