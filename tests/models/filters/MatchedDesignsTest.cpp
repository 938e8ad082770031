// Tests of the designs matched to their analog prototype up to Nyquist.
#include "models/filters/MatchedDesigns.h"

#include "FilterTestSupport.h"
#include "models/filters/ResponseEvaluation.h"
#include "support/RecordingDriver.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
using zarn::test::load;
using zarn::test::ScopedSampleRate;
using zarn::test::Section;

constexpr unsigned layout = layoutB2B0B1A2A1;

// Analog bell (S^2 + G S / q + 1) / (S^2 + S / q + 1) at the ratio r = f / f0; a cut swaps the two.
double analogBellDb(double r, double gainDb, double q)
{
    const double g = std::pow(10.0, std::fabs(gainDb) / 20.0);
    const double re = 1.0 - r * r;
    const double boost = std::sqrt((re * re + (g * r / q) * (g * r / q)) / (re * re + (r / q) * (r / q)));
    return 20.0 * std::log10(gainDb >= 0.0 ? boost : 1.0 / boost);
}

struct BellCase
{
    float freq;
    float gainDb;
    float q;
};

TEST(MatchedDesignsTest, BellHasItsGainAtFreqAndTheAnalogGainAtNyquist)
{
    const BellCase cases[] = {{1000.0f, 12.0f, 1.0f},
                              {5000.0f, -9.0f, 2.0f},
                              {8000.0f, 6.0f, 0.7f},
                              {12000.0f, 15.0f, 1.5f},
                              {15000.0f, -12.0f, 1.0f}};
    for (float fs : {48000.0f, 44100.0f})
    {
        ScopedSampleRate rate(fs);
        for (const auto& c : cases)
        {
            Section s{};
            designPeakingMatched(s.data(), c.freq, c.gainDb, c.q, static_cast<int>(layout));
            const Biquad b = load(s);
            EXPECT_TRUE(zarn::test::isStable(b));
            EXPECT_NEAR(zarn::test::sectionDb(b, c.freq, fs), c.gainDb, 0.01) << c.freq << " Hz at " << fs;
            if (c.freq <= 8000.0f) // below the Q raise and the pulled-back band edge the analog bell holds
            {
                EXPECT_NEAR(20.0 * std::log10(std::fabs(zarn::test::nyquistGain(b))),
                            analogBellDb(fs / 2.0 / c.freq, c.gainDb, c.q), 0.05)
                    << c.freq << " Hz at " << fs;
            }
        }
    }
}

TEST(MatchedDesignsTest, BellAtZeroDbIsAMinusOneThousandthBell)
{
    Section zero{};
    Section tiny{};
    Section reference{};
    designPeakingMatched(zero.data(), 1000.0f, 0.0f, 1.0f, static_cast<int>(layout));
    designPeakingMatched(tiny.data(), 1000.0f, 0.0005f, 1.0f, static_cast<int>(layout));
    designPeakingMatched(reference.data(), 1000.0f, -0.001f, 1.0f, static_cast<int>(layout));
    // The bandwidth still comes from the requested gain, so the sections agree closely but not bit for bit.
    for (size_t i = 0; i < zero.size(); ++i)
    {
        EXPECT_NEAR(zero[i], reference[i], 1e-5f);
        EXPECT_NEAR(tiny[i], reference[i], 1e-5f);
    }
    EXPECT_NEAR(zarn::test::sectionDb(load(zero), 1000.0, 48000.0), -0.001, 1e-4);
    EXPECT_NEAR(zarn::test::sectionDb(load(tiny), 1000.0, 48000.0), -0.001, 1e-4);
}

// Near 0 dB the section's terms are differences of squared gains a few ulps of a float apart: only when they are
// formed in double does a flat bell draw flat at every centre, Q and rate.
TEST(MatchedDesignsTest, BellsAtZeroDbAreFlatAcrossTheAudioBand)
{
    const float centres[] = {20.0f,  25.0f,   31.5f,   40.0f,    63.0f,    100.0f,
                             250.0f, 1000.0f, 4000.0f, 10000.0f, 16000.0f, 20000.0f};
    for (float fs : {44100.0f, 48000.0f})
    {
        ScopedSampleRate rate(fs);
        for (float gainDb : {0.0f, 0.001f, -0.001f})
            for (float q : {0.3f, 0.7f, 1.0f, 2.0f, 4.32f, 10.0f})
                for (float centre : centres)
                {
                    Section s{};
                    designPeakingMatched(s.data(), centre, gainDb, q, static_cast<int>(layout));
                    const Biquad b = load(s);
                    double worst = 0.0;
                    for (double f = 20.0; f <= 20000.0; f *= 1.02)
                        worst = std::max(worst, std::fabs(zarn::test::sectionDb(b, f, fs)));
                    EXPECT_LT(worst, 0.01) << centre << " Hz, q " << q << ", " << gainDb << " dB at " << fs;
                }
    }
}

TEST(MatchedDesignsTest, SoloBandPassPassesTheBandAndDropsTheRestBy40Db)
{
    ScopedSampleRate rate(48000.0f);
    Section s{};
    designPeakingSoloBandPass(s.data(), 2000.0f, 2.0f, layout);
    EXPECT_NEAR(cascadeResponseDb(2000.0f, s.data(), 1, layout), 0.0f, 0.02f);
    EXPECT_NEAR(zarn::test::dcGain(load(s)), 0.01, 1e-5);
    // A +40 dB bell is wide: a hundredth of its frequency still sits about 1 dB above -40.
    EXPECT_NEAR(zarn::test::sectionDb(load(s), 20.0, 48000.0), analogBellDb(0.01, 40.0, 2.0) - 40.0, 0.2);
}

TEST(MatchedDesignsTest, LowPassesHaveUnityAtDcAndTheAnalogGainAtNyquist)
{
    for (float fs : {48000.0f, 44100.0f, 40000.0f})
    {
        ScopedSampleRate rate(fs);
        for (float f : {1000.0f, 8000.0f, 15000.0f, 19000.0f})
        {
            const double r = fs / 2.0 / f;
            Section s{};
            designLowPass1Matched(s.data(), f, layout);
            EXPECT_NEAR(zarn::test::dcGain(load(s)), 1.0, 1e-5);
            EXPECT_NEAR(zarn::test::nyquistGain(load(s)), 1.0 / std::sqrt(1.0 + r * r), 1e-4) << f;

            for (float q : {0.5f, 0.7071f, 0.71f, 1.3f})
            {
                designLowPass2Matched(s.data(), f, q, layout);
                const Biquad b = load(s);
                const double analog = 1.0 / std::hypot(1.0 - r * r, r / q);
                EXPECT_NEAR(zarn::test::dcGain(b), 1.0, 1e-4) << f << " q " << q;
                EXPECT_NEAR(zarn::test::nyquistGain(b), analog, 1e-3 * analog + 1e-5) << f << " q " << q;
                EXPECT_TRUE(zarn::test::isStable(b)) << f << " q " << q;
            }
        }
    }
}

TEST(MatchedDesignsTest, SecondOrderLowPassFollowsTheAnalogCornerOnBothBranches)
{
    ScopedSampleRate rate(48000.0f);
    for (float q : {0.7071f, 0.71f})
    {
        Section s{};
        designLowPass2Matched(s.data(), 10000.0f, q, layout);
        const double analogAtCorner = 20.0 * std::log10(q);
        EXPECT_NEAR(cascadeResponseDb(10000.0f, s.data(), 1, layout), analogAtCorner, 0.3) << q;
    }
}
} // namespace
