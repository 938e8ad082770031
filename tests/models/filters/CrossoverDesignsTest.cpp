// Tests of the crossover halves and the cut-filter cascades.
#include "models/filters/CrossoverDesigns.h"

#include "FilterTestSupport.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/MatchedDesigns.h"
#include "models/filters/ResponseEvaluation.h"
#include "support/RecordingDriver.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace
{
using zarn::test::ScopedSampleRate;
using zarn::test::Section;

constexpr unsigned layout = layoutB2B0B1A2A1;
using Half = std::array<float, 20>;

// Copies section k out of a crossover half, so it can be compared as a whole array. Sections lie
// back to back, five floats each, and k must be 0 to 3 because a half holds twenty floats.
Section sectionOf(const Half& h, int k)
{
    Section s{};
    std::memcpy(s.data(), h.data() + 5 * k, sizeof(float) * 5);
    return s;
}

Section identity()
{
    Section s{};
    biquadSetIdentity(s.data(), layout);
    return s;
}

TEST(CrossoverDesignsTest, SectionCountsAndNames)
{
    // Indexed by crossover type. Type 0 has no sections, and the largest types use all four that a
    // half has room for.
    const int expected[] = {0, 1, 1, 1, 2, 2, 2, 2, 2, 4, 4};
    for (unsigned t = 0; t < 11; ++t)
        EXPECT_EQ(crossoverSectionCount(t), expected[t]) << t;
    EXPECT_EQ(crossoverSectionCount(11), 0);
    // This is -1 converted to unsigned, so a negative type also falls among the unknown ones and
    // counts 0.
    EXPECT_EQ(crossoverSectionCount(0xFFFFFFFFu), 0);
    EXPECT_STREQ(crossoverShortName(8), "LR24");
    EXPECT_STREQ(crossoverLongName(7), "BESSEL 24 dB/Oct");
    // An unknown type has a null name, not an empty one, so callers must check before using it as
    // a string.
    EXPECT_EQ(crossoverShortName(11), nullptr);
}

TEST(CrossoverDesignsTest, UnknownTypesAndUnusedSectionsAreIdentities)
{
    for (int type : {0, 11, -1})
    {
        Half h;
        // The fill shows that all twenty floats are written, even for a type that has no sections.
        h.fill(9.0f);
        EXPECT_EQ(designCrossover(h.data(), type, true, 1000.0f), h.data());
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(sectionOf(h, k), identity()) << type;
    }
    for (int type = 1; type <= 10; ++type)
        for (bool lowPass : {false, true})
        {
            Half h;
            designCrossover(h.data(), type, lowPass, 1000.0f);
            const int used = crossoverSectionCount(static_cast<unsigned>(type));
            // Checked in both directions: a section is an identity exactly when its index reaches
            // the count. Type 4 counts 2, so sections 0 and 1 filter while 2 and 3 pass the signal
            // through.
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(sectionOf(h, k) == identity(), k >= used) << type << " section " << k;
        }
}

TEST(CrossoverDesignsTest, OnlyTheFirstOrderAndBw12HighPassesCarryTheCorrection)
{
    ScopedSampleRate rate(48000.0f);
    // Well above the 2500 Hz threshold of the corrected high-passes; at or below it they would
    // equal the plain designs and the test could not tell them apart.
    const float f = 8000.0f;
    Section corrected1{};
    Section corrected2{};
    designHighPass1Corrected(corrected1.data(), f, layout);
    designHighPass2Corrected(corrected2.data(), f, layout);
    Half h;
    designCrossover(h.data(), crossoverBw6, false, f);
    EXPECT_EQ(sectionOf(h, 0), corrected1);
    designCrossover(h.data(), crossoverLr12, false, f);
    EXPECT_EQ(sectionOf(h, 1), corrected1);
    designCrossover(h.data(), crossoverBw12, false, f);
    EXPECT_EQ(sectionOf(h, 0), corrected2);
    // The correction lowers the passband of those halves; the plain bilinear ones stay at 0 dB.
    EXPECT_LT(cascadeResponseDb(20000.0f, corrected1.data(), 1, layout), -0.5f);

    Section plain{};
    // 0.5412 is the lower Q of a fourth-order Butterworth filter, 1 / (2 cos 22.5°). Its partner
    // is 1.3066, and their product 0.7071 puts the corner at -3 dB.
    designHighPass2(plain.data(), f, 0.5411961f, layout);
    designCrossover(h.data(), crossoverBw24, false, f);
    EXPECT_EQ(sectionOf(h, 0), plain);
}

TEST(CrossoverDesignsTest, Bessel24PlacesItsSectionsAroundFreqForBothHalves)
{
    ScopedSampleRate rate(44100.0f);
    const float f = 1200.0f;
    // The two factors are reciprocal, so the section frequencies, about 1270.6 and 1133.3 Hz, have
    // 1200 Hz as their geometric mean. The product is formed in double and rounded once, since the
    // sections are compared exactly.
    const auto f1 = static_cast<float>(1200.0 * 1.058817516);
    const auto f2 = static_cast<float>(1200.0 * 0.944449808);
    Half h;
    Section expected{};
    designCrossover(h.data(), crossoverBs24, false, f);
    designHighPass2(expected.data(), f1, 0.8055383f, layout);
    EXPECT_EQ(sectionOf(h, 0), expected);
    designHighPass2(expected.data(), f2, 0.52193457f, layout);
    EXPECT_EQ(sectionOf(h, 1), expected);
    // The low-pass keeps the same frequencies and Q values in the same order and does not mirror
    // them; the difference is that its sections come from the matched design.
    designCrossover(h.data(), crossoverBs24, true, f);
    designLowPass2Matched(expected.data(), f1, 0.8055383f, layout);
    EXPECT_EQ(sectionOf(h, 0), expected);
    designLowPass2Matched(expected.data(), f2, 0.52193457f, layout);
    EXPECT_EQ(sectionOf(h, 1), expected);
}

TEST(CrossoverDesignsTest, LinkwitzRileyHalvesSumFlat)
{
    for (float fs : {48000.0f, 44100.0f})
    {
        ScopedSampleRate rate(fs);
        Half low;
        Half high;
        designCrossover(low.data(), crossoverLr24, true, 500.0f);
        designCrossover(high.data(), crossoverLr24, false, 500.0f);
        // Each half is measured at the crossover frequency. -6.02 dB is an amplitude of 0.5, so
        // two halves in phase there add up to 1.
        EXPECT_NEAR(cascadeResponseDb(500.0f, low.data(), 2, layout), -6.02f, 0.05f);
        EXPECT_NEAR(cascadeResponseDb(500.0f, high.data(), 2, layout), -6.02f, 0.05f);
    }
}

TEST(CrossoverDesignsTest, CutCascades)
{
    ScopedSampleRate rate(48000.0f);
    float pair[10];
    Section first{};
    Section second{};
    // Captures pair by reference, so each call reads what the latest design wrote, and returns a
    // copy of section k.
    auto part = [&pair](int k)
    {
        Section s{};
        std::memcpy(s.data(), pair + 5 * k, sizeof(float) * 5);
        return s;
    };

    biquadPairSetIdentity(pair, layout);
    EXPECT_EQ(part(0), identity());
    EXPECT_EQ(part(1), identity());

    // A third-order Butterworth high-pass splits into a first-order section and a second-order one
    // with Q = 1. The first-order part is the corrected design, the other the plain one.
    designHighPass3(pair, 4000.0f, layout);
    designHighPass1Corrected(first.data(), 4000.0f, layout);
    designHighPass2(second.data(), 4000.0f, 1.0f, layout);
    EXPECT_EQ(part(0), first);
    EXPECT_EQ(part(1), second);

    designLowPass4(pair, 9000.0f, layout);
    designLowPass2Matched(first.data(), 9000.0f, 0.5411961f, layout);
    designLowPass2Matched(second.data(), 9000.0f, 1.306563f, layout);
    EXPECT_EQ(part(0), first);
    EXPECT_EQ(part(1), second);

    // One second-order filter in a two-section slot. pair still holds the low-pass from the step
    // before, so the identity in section 1 shows that the unused half is overwritten.
    designHighPass2Pair(pair, 6000.0f, layout);
    designHighPass2Corrected(first.data(), 6000.0f, layout);
    EXPECT_EQ(part(0), first);
    EXPECT_EQ(part(1), identity());
}
} // namespace
