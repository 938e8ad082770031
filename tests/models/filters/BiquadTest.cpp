// Tests of the section format, its layouts, the section operations and the interpolation helpers.
#include "models/filters/Biquad.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/FilterMath.h"

#include <array>
#include <gtest/gtest.h>

namespace
{
// The floor is a hard cut and not a rounding effect: -98 dB must give exactly 0, while -97.9 dB
// still gives about 1.3e-5. Code elsewhere in these tests relies on that exact 0 to silence a
// section.
TEST(BiquadTest, LinIsZeroAtMinus98DbAndBelow)
{
    EXPECT_EQ(lin(-98.0f), 0.0f);
    EXPECT_EQ(lin(-150.0f), 0.0f);
    EXPECT_GT(lin(-97.9f), 0.0f);
    EXPECT_EQ(lin(0.0f), 1.0f);
    EXPECT_NEAR(lin(20.0f), 10.0f, 1e-5f);
    EXPECT_NEAR(lin(-6.0206f), 0.5f, 1e-5f);
}

TEST(BiquadTest, LayoutsHoldTheSameValuesInTheirOwnPositions)
{
    // Both arrays get the same design, so each coefficient must be bit-identical and differ only
    // in its index. That is why exact equality is used here.
    std::array<float, 5> a{};
    std::array<float, 5> b{};
    designPeaking(a.data(), 1000.0f, 6.0f, 1.4f, layoutB2B0B1A2A1);
    designPeaking(b.data(), 1000.0f, 6.0f, 1.4f, layoutA1A2B1B0B2);
    // b2, b0, b1, a2, a1 against a1, a2, b1, b0, b2.
    EXPECT_EQ(a[0], b[4]);
    EXPECT_EQ(a[1], b[3]);
    EXPECT_EQ(a[2], b[2]);
    EXPECT_EQ(a[3], b[1]);
    EXPECT_EQ(a[4], b[0]);
}

TEST(BiquadTest, OperationsTouchOnlyTheFiveNamedFloats)
{
    std::array<float, 16> s;
    s.fill(-7.0f);
    // Each hex digit of a layout is one float index, read from the lowest digit up as b0, b1, b2,
    // a1, a2. A digit reaches 15, so a section can lie scattered over a block of sixteen floats.
    const unsigned spread = 0xF0A53u; // b0 at 3, b1 at 5, b2 at 10, a1 at 0, a2 at 15
    designLowPass2(s.data(), 500.0f, 0.7f, spread);
    int untouched = 0;
    for (float v : s)
        untouched += v == -7.0f ? 1 : 0;
    // Sixteen floats less the five written leaves eleven that still hold the -7 fill.
    EXPECT_EQ(untouched, 11);
    EXPECT_NE(s[3], -7.0f);
    EXPECT_NE(s[15], -7.0f);
}

TEST(BiquadTest, GainOfMinus98DbSilencesTheSection)
{
    std::array<float, 5> s{};
    biquadSetGainDb(s.data(), -98.0f, layoutB2B0B1A2A1);
    for (float v : s)
        EXPECT_EQ(v, 0.0f);

    designPeaking(s.data(), 1000.0f, 6.0f, 1.0f, layoutB2B0B1A2A1);
    const Biquad before = biquadLoad(s.data(), layoutB2B0B1A2A1);
    // Scaling by a gain that lin() turns into 0 clears the numerator alone. The feedback pair
    // keeps its values, so the poles are the same before and after.
    biquadScaleDb(s.data(), -120.0f, layoutB2B0B1A2A1);
    const Biquad after = biquadLoad(s.data(), layoutB2B0B1A2A1);
    EXPECT_EQ(after.b0, 0.0f);
    EXPECT_EQ(after.b1, 0.0f);
    EXPECT_EQ(after.b2, 0.0f);
    EXPECT_EQ(after.a1, before.a1);
    EXPECT_EQ(after.a2, before.a2);
}

TEST(BiquadTest, ScaleReadsOnlyTheLowSixteenBitsOfTheLayout)
{
    std::array<float, 5> full{};
    designHighShelf2(full.data(), 3000.0f, 4.0f, 0.7f, layoutB2B0B1A2A1);
    auto cut = full;
    biquadScale(full.data(), 0.5f, layoutB2B0B1A2A1);
    // The full layout is 0x34021, and the cut drops its fifth digit, the index of a2. A missing
    // digit reads as index 0, where b2 lies, so a scale that also touched a2 would disturb b2 and
    // the arrays would differ.
    biquadScale(cut.data(), 0.5f, 0x4021u);
    EXPECT_EQ(full, cut);
}

TEST(BiquadTest, ComplementAndAddUnityOfAnIdentity)
{
    std::array<float, 5> s{};
    biquadSetIdentity(s.data(), layoutA1A2B1B0B2);
    // The complement is 1 - H, and an identity has H = 1, so the numerator must vanish exactly.
    biquadComplement(s.data(), layoutA1A2B1B0B2);
    const Biquad zero = biquadLoad(s.data(), layoutA1A2B1B0B2);
    EXPECT_EQ(zero.b0, 0.0f);
    EXPECT_EQ(zero.b1, 0.0f);
    EXPECT_EQ(zero.b2, 0.0f);

    biquadSetIdentity(s.data(), layoutA1A2B1B0B2);
    biquadAddUnity(s.data(), layoutA1A2B1B0B2);
    // Adding unity gives 1 + H, here 1 + 1 = 2.
    EXPECT_EQ(biquadLoad(s.data(), layoutA1A2B1B0B2).b0, 2.0f);
}

TEST(BiquadTest, ComplementTurnsALowPassIntoItsRest)
{
    std::array<float, 5> s{};
    designLowPass2(s.data(), 1000.0f, 0.7f, layoutB2B0B1A2A1);
    const Biquad lp = biquadLoad(s.data(), layoutB2B0B1A2A1);
    biquadComplement(s.data(), layoutB2B0B1A2A1);
    // 1 - B/A equals (A - B)/A, so the complement rewrites the numerator and keeps the
    // denominator. The stored a1 and a2 carry the negated sign, which makes the denominator at DC
    // 1 - a1 - a2.
    const Biquad rest = biquadLoad(s.data(), layoutB2B0B1A2A1);
    // 1 - H at DC is 0 for a low-pass with unity DC gain.
    EXPECT_NEAR((rest.b0 + rest.b1 + rest.b2) / (1.0f - rest.a1 - rest.a2), 0.0f, 1e-4f);
    EXPECT_EQ(rest.a1, lp.a1);
    EXPECT_EQ(rest.a2, lp.a2);
}

struct MapCase
{
    float x;
    float expected;
};

TEST(BiquadTest, MapLinearHoldsAtTheEndsAndMapsInReverse)
{
    // The arguments are x, x0, x1, y0, y1: halfway from 0 to 10 gives 100 + 0.5 * 100 = 150.
    // Inputs outside the range take the nearer end value.
    EXPECT_FLOAT_EQ(mapLinear(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(mapLinear(-1.0f, 0.0f, 10.0f, 100.0f, 200.0f), 100.0f);
    EXPECT_FLOAT_EQ(mapLinear(11.0f, 0.0f, 10.0f, 100.0f, 200.0f), 200.0f);
    // x1 below x0, as the effects models use it.
    EXPECT_FLOAT_EQ(mapLinear(50.0f, 50.0f, 1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(mapLinear(1.0f, 50.0f, 1.0f, 0.0f, 1.0f), 1.0f);

    // The middle value belongs to the midpoint of the range, here x = 1. So 0.5 lies halfway from
    // 1 to 3 and gives 2, and 1.5 lies halfway from 3 to 9 and gives 6.
    EXPECT_FLOAT_EQ(mapLinear3(0.0f, 0.0f, 2.0f, 1.0f, 3.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(mapLinear3(0.5f, 0.0f, 2.0f, 1.0f, 3.0f, 9.0f), 2.0f);
    EXPECT_FLOAT_EQ(mapLinear3(1.5f, 0.0f, 2.0f, 1.0f, 3.0f, 9.0f), 6.0f);
    EXPECT_FLOAT_EQ(mapLinear3(5.0f, 0.0f, 2.0f, 1.0f, 3.0f, 9.0f), 9.0f);
}

TEST(BiquadTest, MapLinear5PassesThroughItsFiveValues)
{
    // Five values over 0 to 4 put one node at each whole number. 1.5 lies halfway from 20 to 40
    // and gives 30; -5 and 9 are held at the ends.
    const MapCase cases[] = {{-5.0f, 10.0f}, {0.0f, 10.0f}, {1.0f, 20.0f},  {1.5f, 30.0f}, {2.0f, 40.0f},
                             {3.0f, 80.0f},  {3.5f, 90.0f}, {4.0f, 100.0f}, {9.0f, 100.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(mapLinear5(c.x, 0.0f, 4.0f, 10.0f, 20.0f, 40.0f, 80.0f, 100.0f), c.expected) << c.x;
    // With x0 above x1, the first value still belongs to x0.
    EXPECT_FLOAT_EQ(mapLinear5(4.0f, 4.0f, 0.0f, 10.0f, 20.0f, 40.0f, 80.0f, 100.0f), 10.0f);
}
} // namespace
