// ULTRA ENHANCER, EXCITER, PSYCHO BASS, SUB MONSTER and VELVET IMAGER: the enhancer's spread shelf and which
// sections its controls move, the exciter's tune above the fold, the bass all-pass pairs, the sub bands' levels and
// edges, and the imager's gain.
#include "FxModelRig.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/FilterMath.h"
#include "models/filters/ResponseEvaluation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using zarn::test::FxModelRig;

// Besides the rig, the fixture has helpers that copy sent words into vectors. The tests compare
// these with designs computed on the spot, or compare two copies to see which words a control
// moved.
class EnhancerModelsTest : public ::testing::Test
{
protected:
    FxModelRig r;

    /** Coefficient words first..last as the unit last sent them. */
    std::vector<float> sent(int first, int last)
    {
        std::vector<float> out;
        for (int k = first; k <= last; ++k)
            out.push_back(*r.sentCoefficient(k));
        return out;
    }

    /** The floats of `floats` sections laid every other word from first, as sent. */
    std::vector<float> interleaved(int first, int floats)
    {
        // The count is in floats, not sections: interleaved(54, 5) reads words 54, 56, 58, 60 and
        // 62, and the odd words between them are skipped.
        std::vector<float> out;
        for (int e = 0; e < floats; ++e)
            out.push_back(*r.sentCoefficient(first + 2 * e));
        return out;
    }

    /** Indices at which two sends differ. */
    static std::vector<int> changed(const std::vector<float>& before, const std::vector<float>& after)
    {
        std::vector<int> out;
        // Both vectors must have the same length and start at the same word. The results are
        // indices into them, in rising order, and equal word numbers only when the copies start at
        // word 0.
        for (size_t k = 0; k < before.size(); ++k)
            if (before[k] != after[k])
                out.push_back((int) k);
        return out;
    }
};

TEST_F(EnhancerModelsTest, EnhancerSpreadShelfAndTheSectionsEachControlMoves)
{
    r.choose("ENHANCE");
    r.set("lmf=-60");
    float shelf[5];
    // The expected section comes from the design routine itself, at the corner and gain that the
    // bottom of the LMF range should reach.
    designLowShelf1(shelf, 341.6f, -12.3f, layoutA1A2B1B0B2);
    const auto words = interleaved(54, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(words[(size_t) i], shelf[i]) << "LMF SPRD -60 holds at the end of its map: " << i;
    // 1 Hz lies far below the 341.6 Hz corner, so the response there is the full shelf gain. This
    // confirms the depth apart from the float comparison.
    EXPECT_NEAR(cascadeResponseDb(1.0f, words.data(), 1, layoutA1A2B1B0B2), -12.3f, 0.01f);
    r.set("lmf=60");
    EXPECT_NEAR(cascadeResponseDb(1.0f, interleaved(54, 5).data(), 1, layoutA1A2B1B0B2), 12.3f, 0.01f);

    struct Case
    {
        const char* settings;
        int first, last;
    };
    // Each control moves words of its own section or pair only; a section may keep some of its words.
    const Case cases[] = {
        {"midq=40", 32, 41}, {"bassf=40", 12, 31}, {"highf=40", 2, 11},
        {"high=50", 42, 43}, {"solo=1", 48, 49},   {"m=50", 64, 67},
    };
    // Set before the first snapshot, so the words these levels move are not counted against the
    // first control in the list.
    r.set("mlvl=50,stlvl=20");
    for (const auto& c : cases)
    {
        // Taken anew on each pass because the settings pile up; a single snapshot would also show
        // the words moved by the earlier controls.
        const auto before = sent(0, 69);
        r.set(c.settings);
        const auto moved = changed(before, sent(0, 69));
        // A control that moves nothing has to end the test here, since front() and back() need a
        // non-empty vector. As the indices rise, the first and last bound the rest.
        ASSERT_FALSE(moved.empty()) << c.settings;
        EXPECT_GE(moved.front(), c.first) << c.settings;
        EXPECT_LE(moved.back(), c.last) << c.settings;
    }
}

TEST_F(EnhancerModelsTest, ExciterPeakTermFallsAboveTheFold)
{
    r.choose("EXCITER");
    r.set("tune=10000,peak=50");
    // At 10 kHz, m = 2 sin(0.6545) = 1.2175, the value expected in word 2.
    const float m = (float) (2.0 * std::sin(M_PI * 10000.0 / 48000.0));
    EXPECT_NEAR(*r.sentCoefficient(2), 1.2175f, 1e-4f);
    // With peak at 50 the term is halved: 4.3 - 2.8 x 1.2175 = 0.891, so the word is 0.25 + 0.445
    // = 0.695. The falling line equals 1.5 at m = 1, which is 8 kHz at this rate, and 1.5 is the
    // constant used for tune=1000 below.
    EXPECT_NEAR(*r.sentCoefficient(0), 0.25f + 0.5f * (4.3f - 2.8f * m), 1e-5f);
    r.set("tune=1000");
    EXPECT_NEAR(*r.sentCoefficient(1), 0.25f + 0.5f * 1.5f, 1e-6f);
    r.set("solo=1,mix=100,zero=100");
    EXPECT_EQ(*r.sentCoefficient(20), 0.0f);
    EXPECT_FLOAT_EQ(*r.sentCoefficient(16), 2.0f);
    EXPECT_FLOAT_EQ(*r.sentCoefficient(7), 0.5f);
}

TEST_F(EnhancerModelsTest, PsychoBassAllPassPairsAtTheCrossoverAndAThirdOfIt)
{
    r.choose("P-BASS");
    r.set("xf=60,int=0,bass=-60");
    // The value is read back because the parameter may settle near 60 and not on it. The expected
    // coefficients are built from the value in force, with a tolerance far finer than such a
    // shift.
    const double xf = zarn::test::FxTestRig::par(r.unit(), "xf")->getValue();
    EXPECT_NEAR(xf, 60.0, 1.0);
    struct Pair
    {
        int first;
        double freq;
    };
    for (const Pair p : {Pair{0, xf}, Pair{4, xf / 3.0}})
    {
        // For 60 Hz, u is 0.003927 and v is 0.99218; the second word, -(1 + v) cos(2 pi f / fs),
        // is then about -1.9921. Each pair keeps v in its first word and this one three words
        // later.
        const double u = std::tan(M_PI * p.freq / 48000.0);
        const double v = (1.0 - u) / (1.0 + u);
        EXPECT_NEAR(*r.sentCoefficient(p.first), v, 1e-6) << p.freq;
        EXPECT_NEAR(*r.sentCoefficient(p.first + 3), -(1.0 + v) * std::cos(2.0 * M_PI * p.freq / 48000.0), 1e-6)
            << p.freq;
    }
    EXPECT_FLOAT_EQ(*r.sentCoefficient(16), 0.015625f);
    // -60 dB as a linear factor, 0.001.
    EXPECT_FLOAT_EQ(*r.sentCoefficient(22), lin(-60.0f));
}

TEST_F(EnhancerModelsTest, SubMonsterBandLevelsAndEdges)
{
    r.choose("SUB-M");
    struct Case
    {
        int percent;
        float level;
    };
    // The level is not linear in the percentage: 75 is -3 dB, 50 is -10 dB, and 0 is true silence,
    // not a small gain. Words 2 and 3 have to carry the same level.
    for (const Case c : {Case{0, 0.0f}, Case{50, lin(-10.0f)}, Case{100, 1.0f}, Case{75, lin(-3.0f)}})
    {
        r.set("bd2=" + std::to_string(c.percent));
        EXPECT_FLOAT_EQ(*r.sentCoefficient(2), c.level) << c.percent;
        EXPECT_FLOAT_EQ(*r.sentCoefficient(3), c.level) << c.percent;
    }

    // FREQ 50: band 1 of the even words passes 2c to 3c, the odd words the same an octave lower; band 5 ends at
    // 2c 1.5^5.
    r.set("freq=50");
    // The divisor is 1.5^2.5, so FREQ is the geometric middle of c to c x 1.5^5, five steps of
    // 1.5. For 50, c is about 18.14: the even words pass 36.3 to 54.4 Hz in band 1, the odd words
    // 18.1 to 27.2 Hz, and band 5 ends near 275.6 Hz.
    const double c = zarn::test::FxTestRig::par(r.unit(), "freq")->getValue() / 2.7556759606310752;
    struct Edge
    {
        int first;
        bool lowPass;
        double freq;
    };
    const Edge edges[] = {{16, false, 2.0 * c},
                          {36, true, 3.0 * c},
                          {17, false, c},
                          {37, true, 1.5 * c},
                          {196, true, 2.0 * c * std::pow(1.5, 5)}};
    for (const auto& e : edges)
    {
        // A fourth-order filter is two sections of five floats. Read every other word, the ten
        // floats at 16 end at word 34, just before the next filter of the even words at 36.
        float expected[10];
        (e.lowPass ? designLowPass4 : designHighPass4)(expected, (float) e.freq, layoutB2B0B1A2A1);
        const auto words = interleaved(e.first, 10);
        for (int i = 0; i < 10; ++i)
            EXPECT_FLOAT_EQ(words[(size_t) i], expected[i]) << e.first << " float " << i;
    }
}

TEST_F(EnhancerModelsTest, ImagerWidthTakesBackGain)
{
    r.choose("V-IMG");
    r.set("wid=1,g=0,st=0,mode=TALVEN,deep=0");
    EXPECT_FLOAT_EQ(*r.sentCoefficient(1), 1.0f);
    // WIDTH at 1 lowers h to 0.875, and this word carries half of it, 0.4375. With STEREO at 0,
    // word 7 carries h in full.
    EXPECT_FLOAT_EQ(*r.sentCoefficient(6), 0.5f * 0.875f) << "h = 1 - 0.125";
    EXPECT_FLOAT_EQ(*r.sentCoefficient(7), 0.875f);

    r.set("mode=VELVET,st=100,wid=0");
    EXPECT_FLOAT_EQ(*r.sentCoefficient(8), 1.0f);
    EXPECT_EQ(*r.sentCoefficient(9), 0.0f);
    EXPECT_EQ(*r.sentCoefficient(7), 0.0f) << "r = 1 - STEREO / 100";
    // DEEP swaps the two words: 8 falls from 1 to 0 while 9 rises from 0 to 1, with mode, STEREO
    // and WIDTH unchanged.
    r.set("deep=1");
    EXPECT_EQ(*r.sentCoefficient(8), 0.0f);
    EXPECT_FLOAT_EQ(*r.sentCoefficient(9), 1.0f);
    EXPECT_EQ(*r.sentCoefficient(4), 0.5f);
}
} // namespace
