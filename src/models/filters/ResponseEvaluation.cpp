// Magnitude responses of section cascades and parallel sums, and sections built from analog transfer functions.
#include "models/filters/ResponseEvaluation.h"

#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/filters/PolynomialRoots.h"

#include <algorithm>
#include <cmath>

namespace
{
// Evaluates section responses in dB for graphs and converts analog transfer functions into
// sections. cascadeResponseDb multiplies the sections' power gains, while parallelResponseDb adds
// their complex outputs; both end in limitDb, which holds the result within 48 dB either way. The
// analog functions replace s by the bilinear transform, with coefficients in ascending powers of
// s. designThirdOrderFromAnalog also needs the root finder, to split its cubic into sections.
constexpr float floorDb = -48.0f;
constexpr float ceilingDb = 48.0f;
constexpr int sectionFloats = 5;

// A NaN compares false with both limits, so it is mapped to the floor explicitly: graphs never see NaN.
float limitDb(double db)
{
    if (std::isnan(db))
        return floorDb;
    return static_cast<float>(std::clamp(db, static_cast<double>(floorDb), static_cast<double>(ceilingDb)));
}

// Complex division that divides by the larger component of the divisor first.
complex divide(complex n, complex d)
{
    // Keeps the ratio r at or below 1 in size and avoids squaring the divisor, which could
    // overflow or underflow a float. A zero divisor gives NaN, which limitDb later turns into the
    // floor.
    if (std::fabs(d.real()) >= std::fabs(d.imag()))
    {
        const float r = d.imag() / d.real();
        const float den = d.real() + d.imag() * r;
        return {(n.real() + n.imag() * r) / den, (n.imag() - n.real() * r) / den};
    }
    const float r = d.real() / d.imag();
    const float den = d.imag() + d.real() * r;
    return {(n.real() * r + n.imag()) / den, (n.imag() * r - n.real()) / den};
}
} // namespace

float cascadeResponseDb(float freq, const float* s, int sections, unsigned layout)
{
    // An empty cascade passes the signal unchanged, hence 0 dB.
    if (sections < 1)
        return 0.0f;
    // cos and sin in single precision as the graphs have always drawn them; the rest in double.
    const float w = 2.0f * freq * currentSampleClock().phaseStep;
    const double c1 = std::cos(w);
    const double s1 = std::sin(w);
    // The double-angle formulas give the terms for z^-2 without more trigonometric calls. At a
    // quarter of the sample rate s1 is 1, so c2 is -1.
    const double c2 = 1.0 - 2.0 * s1 * s1;
    const double s2 = 2.0 * c1 * s1;

    double p = 1.0;
    for (int k = 0; k < sections; ++k)
    {
        const Biquad q = biquadLoad(s + sectionFloats * k, layout);
        const double nr = q.b0 + q.b1 * c1 + q.b2 * c2;
        const double ni = -(q.b1 * s1 + q.b2 * s2);
        // Feedback coefficients are stored with the sign they are added with, so the denominator
        // is 1 - a1 z^-1 - a2 z^-2.
        const double dr = 1.0 - q.a1 * c1 - q.a2 * c2;
        const double di = q.a1 * s1 + q.a2 * s2;
        p *= (nr * nr + ni * ni) / (dr * dr + di * di);
    }
    if (p == 0.0)
        return floorDb;
    // The factor is 10 / ln 10, because p is a power gain: p = 4 gives about 6.02 dB.
    return limitDb(std::log(p) * 4.342944819);
}

// Phase counts here: two equal sections add about 6 dB, and two of opposite sign cancel to the
// floor. With no sections the sum is zero, so the result is the floor and not 0 dB as in the
// cascade.
float parallelResponseDb(float freq, const float* s, int sections, unsigned layout)
{
    const float w = 2.0f * freq * currentSampleClock().phaseStep;
    const float c1 = std::cos(w);
    const float s1 = std::sin(w);
    const float c2 = 1.0f - 2.0f * s1 * s1;
    const float s2 = 2.0f * c1 * s1;

    complex sum{};
    for (int k = 0; k < sections; ++k)
    {
        const Biquad q = biquadLoad(s + sectionFloats * k, layout);
        const complex n{q.b0 + q.b1 * c1 + q.b2 * c2, -(q.b1 * s1 + q.b2 * s2)};
        const complex d{1.0f - q.a1 * c1 - q.a2 * c2, q.a1 * s1 + q.a2 * s2};
        sum += divide(n, d);
    }
    const float m2 = std::norm(sum);
    if (m2 == 0.0f)
        return floorDb;
    return limitDb(10.0f * std::log10(m2));
}

// Substitutes s = 2c (z - 1) / (z + 1) and scales so that the denominator starts with 1. The
// first-order case ignores num[2], but n still includes den[2], which must therefore be zero
// there.
void analogToBiquad(bool secondOrder, float gain, float c, const float num[3], const float den[3], float out[5])
{
    const float k = 2.0f * c;
    const float k2 = k * k;
    const float n = 1.0f / (den[0] + den[1] * k + den[2] * k2);
    const float g = gain * n;
    Biquad q;
    if (secondOrder)
        q = {g * (num[0] + num[1] * k + num[2] * k2), g * (2.0f * num[0] - 2.0f * num[2] * k2),
             g * (num[0] - num[1] * k + num[2] * k2), -n * (2.0f * den[0] - 2.0f * den[2] * k2),
             -n * (den[0] - den[1] * k + den[2] * k2)};
    else
        q = {g * (num[0] + num[1] * k), g * (num[0] - num[1] * k), 0.0f, -n * (den[0] - den[1] * k), 0.0f};
    biquadStore(out, q, layoutB2B0B1A2A1);
}

void analogBiquadPeak(float gain, float rate, const float num[3], const float den[3], float* freq, float* levelDb,
                      float* q)
{
    constexpr double pi = 3.14159265358979323846;
    const double k = 2.0 * rate;
    const double k2 = k * k;
    const double n = 1.0 / (den[0] + den[1] * k + den[2] * k2);
    const double g = gain * n;
    const double b0 = g * (num[0] + num[1] * k + num[2] * k2);
    const double b1 = g * (2.0 * num[0] - 2.0 * num[2] * k2);
    const double b2 = g * (num[0] - num[1] * k + num[2] * k2);
    const double a1 = -n * (2.0 * den[0] - 2.0 * den[2] * k2);
    const double a2 = -n * (den[0] - den[1] * k + den[2] * k2);

    // In analog terms w is den[1] / (den[2] k) and t is den[0] / (den[2] k^2), so f is the
    // denominator's natural frequency after the bilinear warp. With den all 1 and k = 1, t is 1
    // and f is a quarter of rate. den[1] and den[2] must not be zero, or the divisions fail.
    const double w = (2.0 * a2 + 2.0) / (a1 - a2 + 1.0);
    const double t = ((1.0 - a2) * w - 1.0 - a2) / (1.0 + a2);
    const double f = std::atan(std::sqrt(t)) * rate / pi;
    *freq = static_cast<float>(f);

    // |H|^2 at theta = omega / 2 as a ratio of quadratics in sin^2(theta), with the textbook denominator signs.
    const double theta = f * pi / rate;
    const double sn = std::sin(theta) * std::sin(theta);
    const double ta1 = -a1;
    const double ta2 = -a2;
    const double numerator =
        (b0 + b1 + b2) * (b0 + b1 + b2) - 4.0 * (b0 * b1 + 4.0 * b0 * b2 + b1 * b2) * sn + 16.0 * b0 * b2 * sn * sn;
    const double denominator =
        (1.0 + ta1 + ta2) * (1.0 + ta1 + ta2) - 4.0 * (ta1 + 4.0 * ta2 + ta1 * ta2) * sn + 16.0 * ta2 * sn * sn;
    // h is an amplitude, hence the factor 20 below; values up to 5e-7 report -127 dB and keep the
    // logarithm away from zero.
    const double h = std::sqrt(numerator / denominator);
    *levelDb = h > 5e-7 ? static_cast<float>(20.0 * std::log10(h)) : -127.0f;
    *q = static_cast<float>(b0 > 1.0 ? theta / w : theta / (w * h));
}

// On entry out must already hold a first-order section in its first five floats, in layout B2 B0
// B1 A2 A1. On return all ten floats are written: that section is merged with one zero and one
// pole of the cubic, and the other two of each form the first section. The returned value is a1 of
// the second section.
float designThirdOrderFromAnalog(float gain, const float num[4], const float den[4], float out[10])
{
    const float k = 2.0f * currentSampleClock().fs;
    const float k2 = k * k;
    const float k3 = k2 * k;
    const float n = 1.0f / (den[0] + den[1] * k + den[2] * k2 + den[3] * k3);
    const float g = gain * n;

    // Ascending powers of z: the z^0 term of the transformed polynomial in z^-1 leads.
    complex zeros[4] = {g * (num[0] - num[1] * k + num[2] * k2 - num[3] * k3),
                        g * (3.0f * num[0] - num[1] * k - num[2] * k2 + 3.0f * num[3] * k3),
                        g * (3.0f * num[0] + num[1] * k - num[2] * k2 - 3.0f * num[3] * k3),
                        g * (num[0] + num[1] * k + num[2] * k2 + num[3] * k3)};
    complex poles[4] = {n * (den[0] - den[1] * k + den[2] * k2 - den[3] * k3),
                        n * (3.0f * den[0] - den[1] * k - den[2] * k2 + 3.0f * den[3] * k3),
                        n * (3.0f * den[0] + den[1] * k - den[2] * k2 - 3.0f * den[3] * k3), 1.0f};
    // The overall gain must be read before polynomialRoots, which may rescale zeros in place when
    // they are all tiny.
    const float g0 = zeros[3].real();

    complex zr[4];
    complex pr[4];
    polynomialRoots(zeros, 3, zr, true);
    polynomialRoots(poles, 3, pr, true);

    // The caller's first-order section is read before the first section overwrites its place.
    const float u0 = out[1];
    const float u1 = out[2];
    const float v = out[4];

    Biquad first;
    // A complex pair z, z* gives z^2 - 2 Re(z) z + |z|^2, so one of the two is enough; real zeros
    // need both.
    if (std::fabs(zr[1].imag()) > 1e-7f)
    {
        first.b2 = std::norm(zr[1]);
        first.b1 = -2.0f * zr[1].real();
    }
    else
    {
        first.b2 = zr[1].real() * zr[2].real();
        first.b1 = -(zr[1].real() + zr[2].real());
    }
    first.b0 = 1.0f;
    // Just the real parts are used, so the analog denominator must have real poles.
    first.a1 = pr[1].real() + pr[2].real();
    first.a2 = -pr[1].real() * pr[2].real();
    biquadStore(out, first, layoutB2B0B1A2A1);

    // Sorting puts the pole with the largest real part last. It joins a zero fixed at z = 1, which
    // suits a numerator with num[0] = 0. The section is g0 (u0 + u1 z^-1)(1 - z^-1) over (1 - v
    // z^-1)(1 - p3 z^-1).
    const float p3 = pr[3].real();
    biquadStore(out + sectionFloats, {g0 * u0, g0 * (u1 - u0), -g0 * u1, v + p3, -v * p3}, layoutB2B0B1A2A1);
    return v + p3;
}
