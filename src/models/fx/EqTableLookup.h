// Small helpers the knob-table equalisers share: positions on a table's gain axis, the excess factor, and the
// two-Q rule that makes a cut the inverse of the equal boost.
#pragma once

#include "models/filters/Biquad.h"
#include "models/fx/EqSectionBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ae::fxmodels
{
namespace eqLookup
{
constexpr unsigned layout = layoutB2B0B1A2A1;

/** A position on a gain axis: the lower point and the fraction towards the next. */
struct GainPoint
{
    int i;
    float r;
};

/** Point trunc(u), capped at last, with the rest of u as the fraction. */
inline GainPoint gainPoint(float u, int last)
{
    const int i = std::min((int) u, last);
    return {i, u - (float) i};
}

/** The row's value at a gain-axis position. */
inline float at(const float* row, GainPoint p)
{
    return row[p.i] * (1.0f - p.r) + row[p.i + 1] * p.r;
}

/** The same along a row whose values lie stride floats apart. */
inline float at(const float* row, int stride, GainPoint p)
{
    return row[p.i * stride] * (1.0f - p.r) + row[(p.i + 1) * stride] * p.r;
}

/** A gain magnitude t over its cap c; 1 when the capped value is (nearly) 0. */
inline float excessFactor(float t, float c)
{
    return c > 0.01f ? t / c : 1.0f;
}

/** Low shelves: u = t up to 5, then 0.4 t + 3 (gain points 0 to 6). */
inline GainPoint lowShelfPoint(float t)
{
    return gainPoint(t <= 5.0f ? t : 0.4f * t + 3.0f, 5);
}

/** High shelves: u = t up to 4, 2 t - 4 up to 5, then 0.4 t + 4 (gain points 0 to 7). */
inline GainPoint highShelfPoint(float t)
{
    const float u = t <= 4.0f ? t : t <= 5.0f ? 2.0f * t - 4.0f : 0.4f * t + 4.0f;
    return gainPoint(u, 6);
}

/**
    A two-Q shelf from a table entry (frequency, stored gain, inverse Qs A and B) into section k. asStored takes the
    stored gain with poles 1/A and zeros 1/B; otherwise the negated gain with poles 1/B and zeros 1/A, the exact
    inverse. Tables whose gains carry the sign of a boost pass asStored for a boost, those that carry the sign of a
    cut for a cut.
*/
inline void twoQShelf(SectionBlock& out, int k, bool high, float freq, float storedGain, float a, float b,
                      bool asStored)
{
    out.twoQShelf(k, high, freq, asStored ? storedGain : -storedGain, 1.0f / (asStored ? a : b),
                  1.0f / (asStored ? b : a));
}

/** Sections from..to - 1 become identities. */
inline void setIdentities(SectionBlock& out, int from, int to)
{
    for (int k = from; k < to; ++k)
        out.identity(k);
}

/** Copies a float block bit for bit into the DSP word shadow. */
inline void toWords(const float* values, int count, uint32_t* words)
{
    static_assert(sizeof(float) == sizeof(uint32_t), "a DSP word holds one float");
    std::memcpy(words, values, sizeof(float) * (size_t) count);
}
} // namespace eqLookup
} // namespace ae::fxmodels
