// Bilinear filter designs with prewarping at the engine's current sample rate.
#include "models/filters/BilinearDesigns.h"

#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"

#include <algorithm>
#include <cmath>

namespace
{
// Turns a corner frequency, with gain or Q where the shape has them, into the five coefficients of
// one filter section. Most designs map the frequency to k with prewarp, build a normalised
// numerator and denominator from k, and pass the result to biquadStore, which places it by the
// layout word. The sample clock is read during the call, so a section fits the rate in force then
// and has to be designed again after a rate change.
constexpr float pi = 3.14159265358979f;

// Denominator shared by the second-order designs: 1 + K/q + K^2 normalised away.
struct SecondOrderPoles
{
    float n;
    float a1;
    float a2;
};

SecondOrderPoles poles(float k, float q)
{
    // n scales the leading denominator term to 1, as the section format assumes, and a1 and a2 are
    // negated because that format subtracts them. With k = 1 and q = 1, n is 1/3, a1 is 0 and a2
    // is -1/3.
    const float n = 1.0f / (1.0f + k / q + k * k);
    return {n, 2.0f * (1.0f - k * k) * n, -(1.0f - k / q + k * k) * n};
}

void storeFirstOrderAllPass(float* s, float k, unsigned layout)
{
    // The numerator mirrors the denominator, so the magnitude stays 1 while the phase runs from 0
    // degrees at DC to -180 at Nyquist.
    const float p = (1.0f - k) / (1.0f + k);
    biquadStore(s, {-p, 1.0f, 0.0f, p, 0.0f}, layout);
}
} // namespace

void designLowPass1(float* s, float freq, unsigned layout)
{
    const float k = prewarp(freq, currentSampleClock());
    const float b = k / (1.0f + k);
    biquadStore(s, {b, b, 0.0f, (1.0f - k) / (1.0f + k), 0.0f}, layout);
}

void designHighPass1(float* s, float freq, unsigned layout)
{
    const float k = prewarp(freq, currentSampleClock());
    const float b = 1.0f / (1.0f + k);
    biquadStore(s, {b, -b, 0.0f, (1.0f - k) / (1.0f + k), 0.0f}, layout);
}

void designAllPass1(float* s, float freq, unsigned layout)
{
    storeFirstOrderAllPass(s, prewarp(freq, currentSampleClock()), layout);
}

void designLowPass2(float* s, float freq, float q, unsigned layout)
{
    const float k = prewarp(freq, currentSampleClock());
    const auto d = poles(k, q);
    const float b = k * k * d.n;
    biquadStore(s, {b, 2.0f * b, b, d.a1, d.a2}, layout);
}

void designHighPass2(float* s, float freq, float q, unsigned layout)
{
    const float k = prewarp(freq, currentSampleClock());
    const auto d = poles(k, q);
    biquadStore(s, {d.n, -2.0f * d.n, d.n, d.a1, d.a2}, layout);
}

void designBandPass2(float* s, float freq, float q, unsigned layout)
{
    const float k = prewarp(freq, currentSampleClock());
    const auto d = poles(k, q);
    const float b = k / q * d.n;
    biquadStore(s, {b, 0.0f, -b, d.a1, d.a2}, layout);
}

void designSvfBandPass(float* s, float freq, float q, unsigned layout)
{
    const auto clock = currentSampleClock();
    // The numerator c (1 - z^-1) blocks DC but, unlike that of designBandPass2, has no zero at
    // Nyquist.
    const float d = 2.0f * std::sin(freq * clock.phaseStep);
    const float c = d / q;
    biquadStore(s, {c, -c, 0.0f, 2.0f - c - d * d, c - 1.0f}, layout);
}

void designAllPass2(float* s, float freq, float q, unsigned layout)
{
    const auto clock = currentSampleClock();
    // Lowering freq until the bandwidth freq / q is 0.49 fs keeps the tangent below short of its
    // pole; the centre moves down with it.
    if (freq / (q * clock.fs) >= 0.49f)
        freq = 0.49f * q * clock.fs;
    const float c = std::cos(2.0f * clock.phaseStep * freq);
    const float t = std::tan(clock.phaseStep * freq / q);
    const float p = (1.0f - t) / (1.0f + t);
    biquadStore(s, {p, -c * (1.0f + p), 1.0f, c * (1.0f + p), -p}, layout);
}

void designLowShelf1(float* s, float freq, float gainDb, unsigned layout)
{
    const float k = prewarp(freq, currentSampleClock());
    const float g = lin(gainDb);
    // For a cut the pole moves to where the equal boost has its zero, which makes the two exact
    // inverses.
    const float p = g >= 1.0f ? (k - 1.0f) / (k + 1.0f) : (k - g) / (k + g);
    // At low corners p is close to -1 and 1 + p nearly cancels, so h is kept in double until the
    // final rounding. With k = 1 and g = 2, p is 0 and h is 0.5: the gain is 2 at DC and 1 at
    // Nyquist.
    const double h = (1.0 + static_cast<double>(p)) * (static_cast<double>(g) - 1.0) / 2.0;
    biquadStore(s, {static_cast<float>(1.0 + h), static_cast<float>(p + h), 0.0f, -p, 0.0f}, layout);
}

void designHighShelf1(float* s, float freq, float gainDb, unsigned layout)
{
    const float k = prewarp(freq, currentSampleClock());
    const float g = lin(gainDb);
    const float p = g >= 1.0f ? (k - 1.0f) / (k + 1.0f) : (k * g - 1.0f) / (k * g + 1.0f);
    const float b0 = 1.0f + (1.0f - p) * (g - 1.0f) / 2.0f;
    const float b1 = p + (p - 1.0f) * (g - 1.0f) / 2.0f;
    biquadStore(s, {b0, b1, 0.0f, -p, 0.0f}, layout);
}

void designPeaking(float* s, float freq, float gainDb, float q, unsigned layout)
{
    const float k = prewarp(freq, currentSampleClock());
    const float g = lin(gainDb);
    // Dividing by g for a cut widens the zeros' term g * t back to k / q, so q then describes the
    // zeros.
    const float t = g >= 1.0f ? k / q : k / (g * q);
    const float n = 1.0f / (1.0f + t + k * k);
    const float a1 = 2.0f * (1.0f - k * k) * n;
    const float a2 = -(1.0f - t + k * k) * n;
    // Adding lift to b0 and taking it from b2 turns t into g * t in the numerator alone, which
    // gives exactly g at the centre and leaves DC and Nyquist at 1.
    const float lift = (g - 1.0f) * t * n;
    biquadStore(s, {1.0f + lift, -a1, -a2 - lift, a1, a2}, layout);
}

void designLowShelf2(float* s, float freq, float gainDb, float q, unsigned layout)
{
    designLowShelfTwoQ(s, freq, gainDb, q, q, static_cast<int>(layout));
}

void designHighShelf2(float* s, float freq, float gainDb, float q, unsigned layout)
{
    designHighShelfTwoQ(s, freq, gainDb, q, q, static_cast<int>(layout));
}

void designLowShelfTwoQ(float* s, float freq, float gainDb, float poleQ, float zeroQ, int layout)
{
    const float k = prewarp(freq, currentSampleClock());
    const float k2 = k * k;
    const float g = lin(gainDb);
    const auto l = static_cast<unsigned>(layout);
    if (g >= 1.0f)
    {
        const float r = std::sqrt(g);
        const float n = 1.0f / (1.0f + k / poleQ + k2);
        biquadStore(s,
                    {(1.0f + r * k / zeroQ + g * k2) * n, 2.0f * (g * k2 - 1.0f) * n,
                     (1.0f - r * k / zeroQ + g * k2) * n, 2.0f * (1.0f - k2) * n, -(1.0f - k / poleQ + k2) * n},
                    l);
        return;
    }
    // A cut swaps the roles of the boost's polynomials, using the reciprocal gain h. poleQ stays
    // with the denominator, so the swap is an exact inverse just when both Qs are equal.
    const float h = lin(-gainDb);
    const float r = std::sqrt(h);
    const float m = 1.0f / (1.0f + r * k / poleQ + h * k2);
    biquadStore(s,
                {(1.0f + k / zeroQ + k2) * m, 2.0f * (k2 - 1.0f) * m, (1.0f - k / zeroQ + k2) * m,
                 2.0f * (1.0f - h * k2) * m, -(1.0f - r * k / poleQ + h * k2) * m},
                l);
}

void designHighShelfTwoQ(float* s, float freq, float gainDb, float poleQ, float zeroQ, int layout)
{
    const float k = prewarp(freq, currentSampleClock());
    const float k2 = k * k;
    const float g = lin(gainDb);
    const auto l = static_cast<unsigned>(layout);
    if (g >= 1.0f)
    {
        const float r = std::sqrt(g);
        const float n = 1.0f / (1.0f + k / poleQ + k2);
        biquadStore(s,
                    {(g + r * k / zeroQ + k2) * n, 2.0f * (k2 - g) * n, (g - r * k / zeroQ + k2) * n,
                     2.0f * (1.0f - k2) * n, -(1.0f - k / poleQ + k2) * n},
                    l);
        return;
    }
    const float h = lin(-gainDb);
    const float r = std::sqrt(h);
    // The denominator now starts with h instead of 1, so m has to include h to bring the leading
    // term to 1.
    const float m = 1.0f / (h + r * k / poleQ + k2);
    biquadStore(s,
                {(1.0f + k / zeroQ + k2) * m, 2.0f * (k2 - 1.0f) * m, (1.0f - k / zeroQ + k2) * m, 2.0f * (h - k2) * m,
                 -(h - r * k / poleQ + k2) * m},
                l);
}

void designMaxer(float* s, float p1, float p2, unsigned layout)
{
    const double phaseStep = currentSampleClock().phaseStep;
    const auto f = static_cast<float>(2.0 * std::sin(252.4 * phaseStep));
    const auto h = static_cast<float>(2.0 * std::sin(1688.7 * phaseStep));
    const float l = h / 0.6073f;
    const float m = 1.0f + p2 * 2.015f / 100.0f;
    // o enters b0 and b1 with opposite signs and m enters as m (1 - z^-1)^2, so neither affects
    // DC. The gain there is 1 + p1 * 2.5 / 100, for example 2 at p1 = 40; the poles depend on the
    // sample rate alone.
    const float o = (-1.6466326362588508f - f) * h;
    biquadStore(s, {(1.0f + p1 * 2.5f / 100.0f) * f * h + m + o, -2.0f * m - o, m, 2.0f - f * h - l, l - 1.0f}, layout);
}

void designPhaseRotator(float* s, float freq, float degrees, unsigned layout)
{
    // No finite corner gives a phase of exactly 0, so this case bypasses the all-pass.
    if (degrees == 0.0f)
    {
        biquadSetIdentity(s, layout);
        return;
    }
    degrees = std::min(degrees, 179.9f);
    // The all-pass phase at freq is about -2 atan(freq / fc), so fc = freq * tan((180 - degrees) /
    // 2); 90 degrees gives fc = freq. Nonzero values below 0.1, negative ones included, count as
    // 0.1. Once fc hits its 10 or 20000 Hz limit, the requested angle is no longer met.
    const float theta = degrees < 0.1f ? 179.9f * pi / 360.0f : (180.0f - degrees) * pi / 360.0f;
    const float fc = std::max(std::min(std::tan(theta) * freq, 20000.0f), 10.0f);
    storeFirstOrderAllPass(s, prewarp(fc, currentSampleClock()), layout);
}
