// PRECISION LIMITER, 2-BAND DEESSER and TRIPLE DEQ: the limiter's knee, squeeze and time words, the de-esser's
// stereo and mid/side amounts, and the dynamic-EQ band's words and the ranges one band's change writes.
#include "FxModelRig.h"
#include "models/filters/FilterMath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::FxModelRig;

// The fixture owns one rig per test. A test picks a model by name, changes parameters with a text
// list, then reads back the words last sent, so settings stay in force from one call to the next
// within a test.
class DynamicsInsertModelsTest : public ::testing::Test
{
protected:
    FxModelRig r;

    /** A program word pair as sent: both copies must agree. */
    float sentPair(int k)
    {
        // Compares the raw words, not floats, so the two copies must match bit for bit. k has to
        // be the first word of a pair; the float is then read from that word alone.
        EXPECT_EQ(*r.sentProgram(k), *r.sentProgram(k + 1)) << k;
        return FxModelRig::asFloat(*r.sentProgram(k));
    }
};

TEST_F(DynamicsInsertModelsTest, LimiterKneeSqueezeAndTimeWords)
{
    r.choose("LIMITER");
    struct Case
    {
        const char* settings;
        int word;
        float expected;
    };
    // The rows run in order on one unit and nothing is reset between them, so the sqz rows still
    // run with knee at 10. The time rows read as 1 / (t x 48000) with t in milliseconds: 0.05 ms
    // gives 1 / 2.4 = 20000 / 48000, and 2000 ms gives 0.5 / 48000.
    const Case cases[] = {
        {"knee=0", 26, 256.0f},
        {"knee=0", 28, 0.0f},
        {"knee=10", 26, 19.266f},
        {"knee=10", 28, 0.05190504f},
        {"sqz=100", 76, 0.0f},
        {"sqz=100", 78, 1.0f},
        {"sqz=0", 78, 0.5f},
        {"att=0.05", 44, 20000.0f / 48000.0f},
        {"rel=2000", 42, 0.5f / 48000.0f},
        {"again=0", 38, 0.0f},
    };
    for (const auto& c : cases)
    {
        r.set(c.settings);
        // The relative part follows the size of the word; the added 1e-9 leaves a usable tolerance
        // where the expected value is 0. For rel=2000, about 1.04e-5, the limit comes to roughly
        // 2e-9.
        EXPECT_NEAR(sentPair(c.word), c.expected, std::fabs(c.expected) * 1e-4f + 1e-9f) << c.settings;
    }

    r.set("gin=18,gout=-18");
    EXPECT_FLOAT_EQ(*r.sentCoefficient(1), 1.0f);
    EXPECT_FLOAT_EQ(*r.sentCoefficient(9), 1.0f);
}

TEST_F(DynamicsInsertModelsTest, DeesserSideAmountsCountOnlyInMidSide)
{
    r.choose("DE-S2");
    // Joins eight words into one string so that a single comparison covers them. std::to_string
    // prints six decimals, so smaller differences do not show. The words are read at call time, so
    // it must run after the set() it is meant to observe.
    const auto sideWords = [this]
    {
        std::string out;
        for (int k : {25, 33, 35, 37, 59, 67, 69, 71})
            out += std::to_string(*r.sentCoefficient(k)) + " ";
        return out;
    };

    // LOW at 0 and HIGH at 20 put one band in its off state and the other in its on state, so both
    // triples can be checked from the same settings.
    r.set("mode=st,lo=0,hi=20,los=0,his=0");
    const std::string stereo = sideWords();
    r.set("los=40,his=0");
    EXPECT_EQ(sideWords(), stereo) << "in stereo LOW (S) changes nothing";
    EXPECT_EQ(*r.sentCoefficient(33), *r.sentCoefficient(32)) << "the side follows LOW";
    EXPECT_FLOAT_EQ(*r.sentCoefficient(32), -0.29797947f) << "LOW 0: the off triple";
    EXPECT_FLOAT_EQ(*r.sentCoefficient(66), -0.33952275f) << "HIGH 20: the on triple";
    EXPECT_EQ(*r.sentCoefficient(72), 1.0f);

    // Changes the mode alone: los=40 from the earlier call is still in force, so the value that
    // had no effect in stereo now reaches words 25 and 33.
    r.set("mode=ms");
    EXPECT_FLOAT_EQ(*r.sentCoefficient(33), -0.33952275f) << "mid/side: LOW (S) 40 acts on the side";
    EXPECT_FLOAT_EQ(*r.sentCoefficient(32), -0.29797947f);
    EXPECT_FLOAT_EQ(*r.sentCoefficient(25), 0.04f);
    EXPECT_FLOAT_EQ(*r.sentCoefficient(67), -0.29797947f) << "HIGH (S) 0 leaves the side's high band off";
    EXPECT_EQ(*r.sentCoefficient(1), -1.0f);
    EXPECT_EQ(*r.sentCoefficient(73), -0.5f);

    // An amount of 1 gives the same word as 40 did on the side and 20 did for HIGH: this word
    // switches between off and on and does not scale with the amount.
    r.set("lo=1");
    EXPECT_FLOAT_EQ(*r.sentCoefficient(32), -0.33952275f) << "LOW 1: the on triple";
    EXPECT_FLOAT_EQ(*r.sentCoefficient(34), 1.07984853f);

    // LOW is still 1 here, so the move of word 32 from -0.3395 to -0.2660 comes from the sample
    // rate and not from a setting.
    r.setRate(44100.0f);
    r.set("gdr=m");
    EXPECT_FLOAT_EQ(*r.sentCoefficient(4), 1.47176099f) << "male voice filter of the 44.1 kHz family";
    EXPECT_FLOAT_EQ(*r.sentCoefficient(23), -0.81745094f);
    EXPECT_FLOAT_EQ(*r.sentCoefficient(32), -0.26603493f) << "LOW on, 44.1 kHz family";
}

TEST_F(DynamicsInsertModelsTest, TripleDeqBandChangeWritesOnlyThatBandsWords)
{
    auto& unit = r.choose("DEQ3");
    // Sends out what choosing the model queued before the log is cleared; otherwise those writes
    // would appear among the ranges of the band change.
    zarn::test::FxTestRig::tickOut(unit);

    r.driver().clear();
    r.set("2-g=-15");
    // The bands lie 56 program words and 10 coefficients apart: band 1 has p14-35, p54-55 and
    // c0-9, and band 2 the same shifted by one step.
    EXPECT_EQ(r.sentWordRanges(), "p70-91,p110-111,c10-19");
    // The word holds the linear gain less one: -15 dB is 0.1778, so -0.8222. The second check pins
    // that number without going through lin().
    EXPECT_NEAR(sentPair(110), lin(-15.0f) - 1.0f, 1e-6f);
    EXPECT_NEAR(sentPair(110), -0.8222f, 1e-4f);

    r.driver().clear();
    r.set("3-filt=off,1-q=2");
    EXPECT_EQ(r.sentWordRanges(), "p14-35,p54-55,p126-147,p166-167,c0-9,c20-29");
    const float identity[10] = {0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(*r.sentCoefficient(20 + i), identity[i]) << i;
}

TEST_F(DynamicsInsertModelsTest, DynamicEqGainComputerIsFlatBeyondTheKneeAndMeetsItsLine)
{
    // Both modes write a quadratic knee A y^2 + w y + v (above) or A y^2 - w y + v (below), flat and 0 at D and
    // meeting the straight line C y + E (above) or -C y + E (below) at B, in units of 6 dB.
    r.choose("DEQ3");
    for (const char* mode : {"high", "low"})
        for (const char* settings : {"1-thr=-20,1-ratio=2", "1-thr=-60,1-ratio=10", "1-thr=0,1-ratio=1.2"})
        {
            r.set(std::string("1-mode=") + mode + "," + settings);
            const bool above = std::string(mode) == "high";
            // Folds both modes into one set of formulas: in "low" the linear term of the knee and
            // the slope of the line change sign, while a, v and e keep theirs.
            const float sign = above ? 1.0f : -1.0f;
            EXPECT_EQ(sentPair(14), sign);
            const float a = sentPair(18), v = sentPair(20), w = sentPair(22), d = sentPair(24), c = sentPair(26),
                        b = sentPair(28), e = sentPair(30);
            const auto knee = [&](float y) { return a * y * y + sign * w * y + v; };
            // The derivative of the knee. Matching value and slope at both ends is what makes the
            // curve join its flat part and its line without a step or a corner.
            const auto slope = [&](float y) { return 2.0f * a * y + sign * w; };
            EXPECT_NEAR(knee(d), 0.0f, 1e-5f) << mode << " " << settings;
            EXPECT_NEAR(slope(d), 0.0f, 1e-5f) << mode << " " << settings;
            EXPECT_NEAR(slope(b), sign * c, 1e-5f) << mode << " " << settings;
            EXPECT_NEAR(knee(b), sign * c * b + e, 1e-5f) << mode << " " << settings;
            // One unit is 6 dB, so 10 dB is 1.667. The absolute value keeps the check independent
            // of which end lies higher, as that depends on the mode.
            EXPECT_NEAR(std::fabs(d - b), 10.0f / 6.0f, 1e-5f) << "the knee spans 10 dB";
        }

    r.set("1-att=0,1-rel=4000");
    EXPECT_EQ(sentPair(32), 0.0f) << "attack 0 follows at once";
    // 4000 ms / 8 = 500 ms, and the exponent is about -9.17e-5, so the word is about 0.999908. The
    // tolerance has to be this tight because the value sits so close to 1.
    EXPECT_NEAR(sentPair(34), std::exp(-2200.0 / 48000.0 / 500.0), 1e-6) << "the detector's time is an eighth";
}
} // namespace
