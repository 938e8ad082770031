// Tests of the response evaluators, the analog transforms and the polynomial roots.
#include "models/filters/ResponseEvaluation.h"

#include "FilterTestSupport.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/PolynomialRoots.h"
#include "support/RecordingDriver.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>

namespace
{
using zarn::test::ScopedSampleRate;
using zarn::test::Section;

constexpr unsigned layout = layoutB2B0B1A2A1;
constexpr double twoPi = 6.283185307179586;

TEST(ResponseEvaluationTest, LimitsAndEmptyInputs)
{
    Section s{};
    // A cascade multiplies its sections, so an empty one has gain 1, or 0 dB. A parallel bank adds
    // them, so an empty one sums to 0 and lands on the -48 dB floor.
    EXPECT_EQ(cascadeResponseDb(1000.0f, s.data(), 0, layout), 0.0f);
    EXPECT_EQ(parallelResponseDb(1000.0f, s.data(), 0, layout), -48.0f);
    biquadSetZero(s.data());
    EXPECT_EQ(cascadeResponseDb(1000.0f, s.data(), 1, layout), -48.0f);
    EXPECT_EQ(parallelResponseDb(1000.0f, s.data(), 1, layout), -48.0f);
    // 60 dB lies above the range of the evaluators, so both results stop at +48 dB, the mirror of
    // the -48 dB floor.
    biquadSetGainDb(s.data(), 60.0f, layout);
    EXPECT_EQ(cascadeResponseDb(1000.0f, s.data(), 1, layout), 48.0f);
    EXPECT_EQ(parallelResponseDb(1000.0f, s.data(), 1, layout), 48.0f);
}

TEST(ResponseEvaluationTest, NeverReturnsNotANumber)
{
    Section s{};
    s.fill(std::numeric_limits<float>::quiet_NaN());
    // NaN coefficients have to give the floor exactly, not merely some finite number, so a broken
    // section reads as silence.
    EXPECT_EQ(cascadeResponseDb(1000.0f, s.data(), 1, layout), -48.0f);
    EXPECT_EQ(parallelResponseDb(1000.0f, s.data(), 1, layout), -48.0f);

    // A zero and a pole both on the unit circle at the evaluated frequency: 0 / 0.
    biquadStore(s.data(), {1.0f, -2.0f, 1.0f, 2.0f, -1.0f}, layout);
    // At 0 Hz z^-1 is 1, so the numerator is 1 - 2 + 1 = 0 and the denominator 1 - 2 - (-1) = 0.
    // The level is not pinned, only that it is a number.
    EXPECT_FALSE(std::isnan(cascadeResponseDb(0.0f, s.data(), 1, layout)));
    EXPECT_FALSE(std::isnan(parallelResponseDb(0.0f, s.data(), 1, layout)));
}

TEST(ResponseEvaluationTest, ParallelSumOfTwoHalvesOfAComplement)
{
    // H + (1 - H) = 1 at every frequency.
    float s[10];
    designLowPass2(s, 1000.0f, 0.7f, layout);
    // The complement is formed in place, so the low-pass is copied first and the original stays in
    // the first five words. The identity holds at any rate, which is why none is set here.
    std::copy(s, s + 5, s + 5);
    biquadComplement(s + 5, layout);
    for (float f : {50.0f, 1000.0f, 15000.0f})
        EXPECT_NEAR(parallelResponseDb(f, s, 2, layout), 0.0f, 1e-3f) << f;
}

TEST(ResponseEvaluationTest, AnalogToBiquadOfEqualPolynomialsIsTheGain)
{
    const float num[3] = {1.0f, 3e-4f, 2e-8f};
    Section out{};
    // Coefficients ascend in powers of s. With equal polynomials H is the gain alone, so each
    // numerator term is the gain times its denominator term; feedback is stored negated, which
    // makes b1 = -0.5 a1 and b2 = -0.5 a2.
    analogToBiquad(true, 0.5f, 48000.0f, num, num, out.data());
    const Biquad c = zarn::test::load(out);
    EXPECT_NEAR(c.b0, 0.5f, 1e-6f);
    EXPECT_NEAR(c.b1, -0.5f * c.a1, 1e-6f);
    EXPECT_NEAR(c.b2, -0.5f * c.a2, 1e-6f);

    const float den1[3] = {1.0f, 2e-4f, 0.0f};
    // With the flag false the section is first order, and b2 and a2 have to be exactly zero rather
    // than just small.
    analogToBiquad(false, 2.0f, 48000.0f, den1, den1, out.data());
    const Biquad first = zarn::test::load(out);
    EXPECT_NEAR(first.b0, 2.0f, 1e-6f);
    EXPECT_EQ(first.b2, 0.0f);
    EXPECT_EQ(first.a2, 0.0f);
}

TEST(ResponseEvaluationTest, AnalogPeakFindsTheBellOfACircuit)
{
    const float flat[3] = {1.0f, 1e-4f, 1e-8f};
    float freq = 0.0f;
    float level = 1.0f;
    float q = 0.0f;
    // The level starts at 1 so that the check fails unless the call overwrites it. A flat curve
    // has no peak, so its frequency and Q are left unchecked.
    analogBiquadPeak(1.0f, 4.0f * 48000.0f, flat, flat, &freq, &level, &q);
    EXPECT_NEAR(level, 0.0f, 1e-4f);

    // A bell at 1 kHz, +8 dB, Q 2 (poles): (S^2 + G S / q + 1) / (S^2 + S / q + 1) with S = s / w0.
    const double w0 = twoPi * 1000.0;
    // 8 dB is G = 2.512. At S = j the terms 1 and S^2 cancel, leaving (G / q) / (1 / q) = G, so
    // the peak sits at w0 with the full 8 dB.
    const double g = std::pow(10.0, 8.0 / 20.0);
    const float num[3] = {1.0f, static_cast<float>(g / 2.0 / w0), static_cast<float>(1.0 / (w0 * w0))};
    const float den[3] = {1.0f, static_cast<float>(1.0 / 2.0 / w0), static_cast<float>(1.0 / (w0 * w0))};
    analogBiquadPeak(1.0f, 4.0f * 48000.0f, num, den, &freq, &level, &q);
    EXPECT_NEAR(freq, 1000.0f, 1.0f);
    EXPECT_NEAR(level, 8.0f, 0.01f);
    EXPECT_NEAR(q, 2.0f, 0.01f);

    // The cut's poles have Q 2 / G; widened by the depth of the cut it reports the Q of its zeros.
    analogBiquadPeak(1.0f, 4.0f * 48000.0f, den, num, &freq, &level, &q);
    // With numerator and denominator exchanged the pole Q is 2 / 2.512 = 0.796; multiplied by
    // 2.512 it comes back to the 2 expected below.
    EXPECT_NEAR(freq, 1000.0f, 1.0f);
    EXPECT_NEAR(level, -8.0f, 0.01f);
    EXPECT_NEAR(q, 2.0f, 0.01f);
}

TEST(ResponseEvaluationTest, RootsOfZCubedMinusOne)
{
    // Coefficients ascend, so a[0] = -1 and a[3] = 1. The roots are written from index 1 on, and
    // the 42s show that index 0 stays untouched.
    complex a[4] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};
    complex roots[4] = {{42.0f, 42.0f}, {}, {}, {}};
    polynomialRoots(a, 3, roots, true);
    EXPECT_EQ(roots[0], complex(42.0f, 42.0f));
    // The roots come out by rising real part. The complex pair shares -0.5, so its order is left
    // open: the checks take the size of one imaginary part and require the other to be its
    // negative.
    EXPECT_NEAR(roots[1].real(), -0.5f, 1e-5f);
    EXPECT_NEAR(roots[2].real(), -0.5f, 1e-5f);
    EXPECT_NEAR(std::fabs(roots[1].imag()), 0.8660254f, 1e-5f);
    EXPECT_NEAR(roots[1].imag(), -roots[2].imag(), 1e-5f);
    EXPECT_NEAR(roots[3].real(), 1.0f, 1e-5f);
    EXPECT_NEAR(roots[3].imag(), 0.0f, 1e-5f);
}

TEST(ResponseEvaluationTest, RootsRefuseDegreesBeyondTheirWorkArray)
{
    // 23 coefficients make degree 22, here plain z^22 with all its roots at 0. A refusal writes
    // nothing, so every output keeps the 5 + 5i it was filled with.
    std::array<complex, 23> a{};
    a[22] = 1.0f;
    std::array<complex, 23> roots{};
    roots.fill({5.0f, 5.0f});
    polynomialRoots(a.data(), 22, roots.data(), false);
    for (const auto& r : roots)
        EXPECT_EQ(r, complex(5.0f, 5.0f));
}

// (1 + s/w1)(1 + s/w2)(1 + s/w3) as ascending coefficients.
std::array<float, 4> cubic(double w1, double w2, double w3, double scale, bool zeroAtDc)
{
    const double a = 1.0 / w1;
    const double b = 1.0 / w2;
    const double c = 1.0 / w3;
    // For 1/w1 = 1, 1/w2 = 2, 1/w3 = 3 and scale 1 this gives 0, 1, 5, 6, while the full product
    // below gives 1, 6, 11, 6. The cubic term is the same in both.
    if (zeroAtDc) // s/w1 (1 + s/w2)(1 + s/w3)
        return {0.0f, static_cast<float>(scale * a), static_cast<float>(scale * a * (b + c)),
                static_cast<float>(scale * a * b * c)};
    return {static_cast<float>(scale), static_cast<float>(scale * (a + b + c)),
            static_cast<float>(scale * (a * b + a * c + b * c)), static_cast<float>(scale * a * b * c)};
}

// The reference uses the warped frequency so that it matches a bilinear section exactly: 15000 Hz
// at 48000 Hz becomes about 143700 rad/s instead of 94200.
std::complex<double> analogAt(const std::array<float, 4>& num, const std::array<float, 4>& den, double f, double fs)
{
    // The bilinear transform maps f to the analog frequency 2 fs tan(pi f / fs).
    const std::complex<double> s(0.0, 2.0 * fs * std::tan(3.14159265358979 * f / fs));
    auto poly = [&s](const std::array<float, 4>& p)
    { return ((double(p[3]) * s + double(p[2])) * s + double(p[1])) * s + double(p[0]); };
    return poly(num) / poly(den);
}

TEST(ResponseEvaluationTest, ThirdOrderToneStackBecomesTwoSections)
{
    ScopedSampleRate rate(48000.0f);
    const auto num = cubic(twoPi * 100.0, twoPi * 700.0, twoPi * 3000.0, 1.0, true);
    const auto den = cubic(twoPi * 60.0, twoPi * 900.0, twoPi * 6000.0, 1.0, false);
    float out[10] = {};
    out[1] = 1.0f; // identity first-order section: b0 = 1, b1 = 0, a1 = 0
    out[2] = 0.0f;
    out[4] = 0.0f;
    // The output array is also an input: the first-order section found in its first five words is
    // folded into the result. It has to be loaded before each call, here as an identity so that
    // only the tone stack remains.
    const float a1 = designThirdOrderFromAnalog(0.8f, num.data(), den.data(), out);
    EXPECT_FLOAT_EQ(a1, zarn::test::load({out[5], out[6], out[7], out[8], out[9]}).a1);
    for (double f : {30.0, 200.0, 1000.0, 5000.0, 15000.0})
    {
        const double expected = 20.0 * std::log10(0.8 * std::abs(analogAt(num, den, f, 48000.0)));
        EXPECT_NEAR(cascadeResponseDb(static_cast<float>(f), out, 2, layout), expected, 0.05) << f;
    }

    // Without reloading the caller's section the first section's values are folded in instead.
    float again[10];
    // The copy holds finished coefficients in its first five words, not the identity, so the same
    // call has to give a different second section.
    std::copy(out, out + 10, again);
    designThirdOrderFromAnalog(0.8f, num.data(), den.data(), again);
    EXPECT_NE(std::vector<float>(again + 5, again + 10), std::vector<float>(out + 5, out + 10));
}
} // namespace
