// Tests of the bilinear designs: the inverse pairs, the identities and the limits of the all-passes.
#include "models/filters/BilinearDesigns.h"

#include "FilterTestSupport.h"
#include "models/filters/ResponseEvaluation.h"
#include "support/RecordingDriver.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
using zarn::test::load;
using zarn::test::ScopedSampleRate;
using zarn::test::Section;

// The designs write their five floats in this order and the evaluation reads them in it, so both
// must be given the same layout or the coefficients get swapped.
constexpr unsigned layout = layoutB2B0B1A2A1;

// The feedback terms are stored with the sign that adds them to the output, so a1 is positive and
// a2 negative. The DC gain then is the sum of the b terms over 1 - a1 - a2, here 0.0156645 /
// 0.0156645 = 1. At the corner this Q gives 1/sqrt(2), which is -3.0103 dB.
TEST(BilinearDesignsTest, ButterworthLowPassAt48k)
{
    ScopedSampleRate rate(48000.0f);
    Section s{};
    designLowPass2(s.data(), 1000.0f, 0.70710677f, layout);
    const Biquad c = load(s);
    EXPECT_NEAR(c.b0, 0.00391612666f, 1e-8f);
    EXPECT_NEAR(c.b1, 0.00783225332f, 1e-8f);
    EXPECT_NEAR(c.b2, 0.00391612666f, 1e-8f);
    EXPECT_NEAR(c.a1, 1.81534108f, 1e-6f);
    EXPECT_NEAR(c.a2, -0.831005589f, 1e-6f);
    EXPECT_NEAR(cascadeResponseDb(1000.0f, s.data(), 1, layout), -3.0103f, 1e-3f);
}

TEST(BilinearDesignsTest, PeakingAtZeroDbIsExactlyFlat)
{
    Section s{};
    designPeaking(s.data(), 2000.0f, 0.0f, 3.0f, layout);
    // Compared without tolerance: at 0 dB the numerator and denominator must come out identical,
    // not merely close.
    for (float f : {20.0f, 500.0f, 2000.0f, 9000.0f, 23000.0f})
        EXPECT_EQ(cascadeResponseDb(f, s.data(), 1, layout), 0.0f) << f;
}

using GainDesign = std::function<void(float*, float gainDb)>;

// Wraps a design so that the gain is its one free argument; corner and Q are fixed in each lambda,
// so the boost and the cut share them.
struct InversePair
{
    const char* name;
    GainDesign design;
};

// A cut is the exact inverse of the equal boost: the two in cascade are flat.
TEST(BilinearDesignsTest, CutsInvertTheEqualBoost)
{
    // The two-Q shelf is given the same Q twice, because with unequal values its cut is not the
    // inverse of its boost, as the next test shows.
    const InversePair pairs[] = {
        {"peaking", [](float* s, float g) { designPeaking(s, 3000.0f, g, 2.0f, layout); }},
        {"lowShelf1", [](float* s, float g) { designLowShelf1(s, 300.0f, g, layout); }},
        {"highShelf1", [](float* s, float g) { designHighShelf1(s, 6000.0f, g, layout); }},
        {"lowShelf2", [](float* s, float g) { designLowShelf2(s, 150.0f, g, 0.9f, layout); }},
        {"highShelf2", [](float* s, float g) { designHighShelf2(s, 8000.0f, g, 0.5f, layout); }},
        {"lowShelfTwoQ", [](float* s, float g) { designLowShelfTwoQ(s, 150.0f, g, 0.9f, 0.9f, layout); }},
    };
    for (float fs : {48000.0f, 44100.0f})
    {
        // Has to live through both the designs and the evaluation, since both depend on the
        // current sample rate.
        ScopedSampleRate rate(fs);
        for (const auto& p : pairs)
        {
            // Two sections of five floats, the boost first and the cut behind it, evaluated
            // together as one cascade.
            float s[10];
            p.design(s, 12.0f);
            p.design(s + 5, -12.0f);
            for (float f : {30.0f, 300.0f, 3000.0f, 12000.0f, 20000.0f})
                // Within float rounding: a low corner leaves the shelf in the last digits of coefficients near 1.
                EXPECT_NEAR(cascadeResponseDb(f, s, 2, layout), 0.0f, 5e-3f) << p.name << " at " << f;
        }
    }
}

TEST(BilinearDesignsTest, TwoQShelvesWithUnequalQDoNotInvert)
{
    float s[10];
    designHighShelfTwoQ(s, 4000.0f, 9.0f, 0.5f, 1.5f, layout);
    designHighShelfTwoQ(s + 5, 4000.0f, -9.0f, 0.5f, 1.5f, layout);
    EXPECT_GT(std::fabs(cascadeResponseDb(4000.0f, s, 2, layout)), 0.5f);

    // With equal Q the boost is the plain second-order shelf.
    Section twoQ{};
    Section plain{};
    designLowShelfTwoQ(twoQ.data(), 200.0f, 6.0f, 0.8f, 0.8f, layout);
    designLowShelf2(plain.data(), 200.0f, 6.0f, 0.8f, layout);
    // The arrays are compared exactly, so with equal Q both designs must arrive at the same
    // floats.
    EXPECT_EQ(twoQ, plain);
}

// A first-order all-pass turns the phase by 2 * atan(f / corner), so a wanted angle fixes the
// corner: the smaller the angle, the higher the corner. An angle of 0 would need an infinite
// corner and gives the identity instead, and 180 degrees is held at 179.9.
TEST(BilinearDesignsTest, PhaseRotatorLimits)
{
    Section s{};
    Section expected{};
    designPhaseRotator(s.data(), 1000.0f, 0.0f, layout);
    biquadSetIdentity(expected.data(), layout);
    EXPECT_EQ(s, expected);

    designPhaseRotator(s.data(), 1000.0f, 180.0f, layout);
    designPhaseRotator(expected.data(), 1000.0f, 179.9f, layout);
    EXPECT_EQ(s, expected);

    // 90 degrees puts the corner at freq; a corner below 10 Hz or above 20 kHz is held there.
    designPhaseRotator(s.data(), 1.0f, 90.0f, layout);
    designAllPass1(expected.data(), 10.0f, layout);
    EXPECT_EQ(s, expected);
    // 0.05 degrees at 1000 Hz asks for a corner of about 2.3 MHz, far above the 20 kHz limit.
    designPhaseRotator(s.data(), 1000.0f, 0.05f, layout);
    designAllPass1(expected.data(), 20000.0f, layout);
    EXPECT_EQ(s, expected);
    // A negative angle ends at the same 20 kHz corner and not at the identity that 0 gives;
    // expected still holds that section from above.
    designPhaseRotator(s.data(), 1000.0f, -30.0f, layout);
    EXPECT_EQ(s, expected);
}

TEST(BilinearDesignsTest, AllPassesAreFlatAndTheWideOneIsLimited)
{
    ScopedSampleRate rate(48000.0f);
    Section s{};
    Section limited{};
    // 30 kHz lies above half the sample rate, where the bilinear transform has no valid corner, so
    // the design must hold it at 0.49 of the rate, 23520 Hz.
    designAllPass2(s.data(), 30000.0f, 1.0f, layout);
    designAllPass2(limited.data(), 0.49f * 48000.0f, 1.0f, layout);
    EXPECT_EQ(s, limited);

    designAllPass2(s.data(), 1000.0f, 0.7f, layout);
    designAllPass1(limited.data(), 1000.0f, layout);
    for (float f : {50.0f, 1000.0f, 15000.0f})
    {
        EXPECT_NEAR(cascadeResponseDb(f, s.data(), 1, layout), 0.0f, 1e-4f);
        EXPECT_NEAR(cascadeResponseDb(f, limited.data(), 1, layout), 0.0f, 1e-4f);
    }
}

// The second parameter stays at 40 throughout, so the rise of the DC gain from 1 to 1.5 comes from
// the first one alone. It must be the same at both sample rates, and the lifted section must keep
// its poles stable.
TEST(BilinearDesignsTest, MaxerKeepsUnityAtDcUntilItsFirstParameterLiftsIt)
{
    for (float fs : {48000.0f, 44100.0f})
    {
        ScopedSampleRate rate(fs);
        Section s{};
        designMaxer(s.data(), 0.0f, 40.0f, layout);
        EXPECT_NEAR(zarn::test::dcGain(load(s)), 1.0, 1e-4);
        designMaxer(s.data(), 20.0f, 40.0f, layout);
        EXPECT_NEAR(zarn::test::dcGain(load(s)), 1.5, 1e-3);
        EXPECT_TRUE(zarn::test::isStable(load(s)));
    }
}
} // namespace
