// Helpers shared by the filter-design tests: section arrays, exact evaluation and stability.
#pragma once

#include "models/filters/Biquad.h"

#include <array>
#include <cmath>
#include <complex>

namespace zarn::test
{
using Section = std::array<float, 5>;

/** H(e^jw) of one section at freq for the rate fs, in double precision. */
inline std::complex<double> sectionResponse(const Biquad& c, double freq, double fs)
{
    const double w = 2.0 * 3.14159265358979323846 * freq / fs;
    const std::complex<double> z1 = std::polar(1.0, -w);
    const double b0 = c.b0, b1 = c.b1, b2 = c.b2, a1 = c.a1, a2 = c.a2;
    return (b0 + b1 * z1 + b2 * z1 * z1) / (1.0 - a1 * z1 - a2 * z1 * z1);
}

inline double sectionDb(const Biquad& c, double freq, double fs)
{
    return 20.0 * std::log10(std::abs(sectionResponse(c, freq, fs)));
}

/** H(1): the DC gain of a section. */
inline double dcGain(const Biquad& c)
{
    return (c.b0 + c.b1 + c.b2) / (1.0 - c.a1 - c.a2);
}

/** H(-1): the Nyquist gain of a section. */
inline double nyquistGain(const Biquad& c)
{
    return (c.b0 - c.b1 + c.b2) / (1.0 + c.a1 - c.a2);
}

inline bool isFinite(const Biquad& c)
{
    return std::isfinite(c.b0) && std::isfinite(c.b1) && std::isfinite(c.b2) && std::isfinite(c.a1) &&
           std::isfinite(c.a2);
}

/** Poles inside the unit circle: with A1 = -a1 and A2 = -a2, |A2| < 1 and |A1| < 1 + A2. */
inline bool isStable(const Biquad& c)
{
    const double a1 = -c.a1;
    const double a2 = -c.a2;
    return std::fabs(a2) < 1.0 && std::fabs(a1) < 1.0 + a2;
}

inline Biquad load(const Section& s)
{
    return biquadLoad(s.data(), layoutB2B0B1A2A1);
}
} // namespace zarn::test
