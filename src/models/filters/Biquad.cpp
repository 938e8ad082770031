// Second-order section format, its layout word and the elementary operations on a section.
#include "models/filters/Biquad.h"

#include "models/filters/FilterMath.h"

namespace
{
// Moves section coefficients between named fields and a float buffer, with each position taken
// from a 4-bit field of the layout word, and edits sections by loading, changing and storing them.
// In 0x34021, field 0 is 1, so b0 lies in s[1].
inline unsigned field(unsigned layout, int n)
{
    return (layout >> (4 * n)) & 0xFu;
}
} // namespace

void biquadStore(float* s, const Biquad& c, unsigned layout)
{
    s[field(layout, 0)] = c.b0;
    s[field(layout, 1)] = c.b1;
    s[field(layout, 2)] = c.b2;
    s[field(layout, 3)] = c.a1;
    s[field(layout, 4)] = c.a2;
}

Biquad biquadLoad(const float* s, unsigned layout)
{
    return {s[field(layout, 0)], s[field(layout, 1)], s[field(layout, 2)], s[field(layout, 3)], s[field(layout, 4)]};
}

void biquadSetZero(float* s)
{
    for (int i = 0; i < 5; ++i)
        s[i] = 0.0f;
}

void biquadSetIdentity(float* s, unsigned layout)
{
    biquadStore(s, Biquad{}, layout);
}

void biquadSetGainDb(float* s, float gainDb, unsigned layout)
{
    biquadStore(s, {lin(gainDb), 0.0f, 0.0f, 0.0f, 0.0f}, layout);
}

void biquadComplement(float* s, unsigned layout)
{
    // With H = B / A, 1 - H is (A - B) / A: the poles stay, and a1 and a2 enter the numerator
    // negated because A subtracts them.
    Biquad c = biquadLoad(s, layout);
    c.b0 = 1.0f - c.b0;
    c.b1 = -c.b1 - c.a1;
    c.b2 = -c.b2 - c.a2;
    biquadStore(s, c, layout);
}

void biquadAddUnity(float* s, unsigned layout)
{
    Biquad c = biquadLoad(s, layout);
    c.b0 = c.b0 + 1.0f;
    c.b1 = c.b1 - c.a1;
    c.b2 = c.b2 - c.a2;
    biquadStore(s, c, layout);
}

void biquadScaleDb(float* s, float gainDb, unsigned layout)
{
    biquadScale(s, lin(gainDb), layout);
}

void biquadScale(float* s, float gain, unsigned layout)
{
    // Fields 0 to 2 are the numerator, so the poles are untouched.
    for (int n = 0; n < 3; ++n)
        s[field(layout, n)] *= gain;
}
