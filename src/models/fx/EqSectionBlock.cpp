// Section designs of the equaliser routines with the analogue filters they stand for.
#include "models/fx/EqSectionBlock.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/filters/MatchedDesigns.h"
#include "models/filters/ResponseEvaluation.h"

#include <cmath>
#include <complex>

namespace
{
using Complex = std::complex<double>;
// Each call below that takes a layout must get this one, because scaleDb works on a section that
// an earlier design call has already written in this word order.
constexpr unsigned layout = layoutB2B0B1A2A1;
constexpr double twoPi = 6.283185307179586;

Complex quadratic(double c0, double c1, double c2, Complex s)
{
    return c0 + c1 * s + c2 * s * s;
}
} // namespace

double AnalogSection::responseDb(double freqHz) const
{
    // For every kind but network, s is normalised to freq, so s = j at the corner or centre
    // frequency itself.
    const Complex s{0.0, freqHz / freq};
    const double g = linDouble(gainDb);
    const double q = poleQ;
    const double z = zeroQ;
    Complex h = 1.0;
    switch (kind)
    {
        case Kind::identity:
            break;
        case Kind::bell:
            // At s = j the terms 1 and s squared cancel and the middle terms remain: (g / q) / (1
            // / q) = g for a boost, (1 / q) / (1 / (g q)) = g for a cut.
            h = g >= 1.0 ? quadratic(1.0, g / q, 1.0, s) / quadratic(1.0, 1.0 / q, 1.0, s)
                         : quadratic(1.0, 1.0 / q, 1.0, s) / quadratic(1.0, 1.0 / (g * q), 1.0, s);
            break;
        case Kind::lowShelf1:
            h = g >= 1.0 ? (s + g) / (s + 1.0) : (s + 1.0) / (s + 1.0 / g);
            break;
        case Kind::highShelf1:
            h = g >= 1.0 ? (g * s + 1.0) / (s + 1.0) : (s + 1.0) / (s / g + 1.0);
            break;
        case Kind::lowShelfTwoQ:
            // At s = 0 both forms give g, and far above freq both tend to 1. In the cut form the
            // factor with the square root moves to the denominator, but poleQ still belongs to the
            // poles and zeroQ to the zeros.
            h = g >= 1.0 ? quadratic(g, std::sqrt(g) / z, 1.0, s) / quadratic(1.0, 1.0 / q, 1.0, s)
                         : quadratic(1.0, 1.0 / z, 1.0, s) / quadratic(1.0 / g, std::sqrt(1.0 / g) / q, 1.0, s);
            break;
        case Kind::highShelfTwoQ:
            h = g >= 1.0 ? quadratic(1.0, std::sqrt(g) / z, g, s) / quadratic(1.0, 1.0 / q, 1.0, s)
                         : quadratic(1.0, 1.0 / z, 1.0, s) / quadratic(1.0, std::sqrt(1.0 / g) / q, 1.0 / g, s);
            break;
        case Kind::network:
        {
            // Network coefficients expect s in rad/s, so s is not normalised here and freq and
            // gainDb play no part.
            const Complex w{0.0, twoPi * freqHz};
            h = (double) gain * quadratic(num[0], num[1], num[2], w) / quadratic(den[0], den[1], den[2], w);
            break;
        }
    }
    return 20.0 * std::log10(std::abs(h)) + scaleDb;
}

// Adding decibels multiplies the magnitudes of the chain. A section below count that was never
// recorded is still a default identity and adds 0 dB.
double AnalogPrototype::cascadeResponseDb(double freqHz) const
{
    double db = 0.0;
    for (int k = 0; k < count; ++k)
        db += sections[(size_t) k].responseDb(freqHz);
    return db;
}

// Does nothing without a prototype or for k outside 0 to 30; the coefficients are written all the
// same. The whole entry is replaced, including its scaleDb, so any flat gain must be added after
// the design. count only grows: recording section 4 first makes it 5.
void SectionBlock::record(int k, const AnalogSection& section)
{
    if (prototype == nullptr || k < 0 || k >= AnalogPrototype::maxSections)
        return;
    if (k >= prototype->count)
        prototype->count = k + 1;
    prototype->sections[(size_t) k] = section;
}

void SectionBlock::identity(int k)
{
    biquadSetIdentity(section(k), layout);
    record(k, {});
}

void SectionBlock::matchedBell(int k, float freq, float gainDb, float q)
{
    designPeakingMatched(section(k), freq, gainDb, q, (int) layout);
    // Gains closer to 0 than 0.001 dB are designed as -0.001 dB.
    record(k, {AnalogSection::Kind::bell, freq, std::abs(gainDb) < 0.001f ? -0.001f : gainDb, q, q});
}

void SectionBlock::bell(int k, float freq, float gainDb, float q)
{
    designPeaking(section(k), freq, gainDb, q, layout);
    record(k, {AnalogSection::Kind::bell, freq, gainDb, q, q});
}

void SectionBlock::lowShelf1(int k, float freq, float gainDb)
{
    designLowShelf1(section(k), freq, gainDb, layout);
    record(k, {AnalogSection::Kind::lowShelf1, freq, gainDb});
}

void SectionBlock::highShelf1(int k, float freq, float gainDb)
{
    designHighShelf1(section(k), freq, gainDb, layout);
    record(k, {AnalogSection::Kind::highShelf1, freq, gainDb});
}

void SectionBlock::twoQShelf(int k, bool high, float freq, float gainDb, float poleQ, float zeroQ)
{
    if (high)
        designHighShelfTwoQ(section(k), freq, gainDb, poleQ, zeroQ, (int) layout);
    else
        designLowShelfTwoQ(section(k), freq, gainDb, poleQ, zeroQ, (int) layout);
    record(k,
           {high ? AnalogSection::Kind::highShelfTwoQ : AnalogSection::Kind::lowShelfTwoQ, freq, gainDb, poleQ, zeroQ});
}

void SectionBlock::network(int k, bool secondOrder, float gain, const float (&num)[3], const float (&den)[3])
{
    analogToBiquad(secondOrder, gain, currentSampleClock().fs, num, den, section(k));
    recordNetwork(k, gain, num, den);
    // The prototype must describe the first-order filter even if the caller filled the s squared
    // terms, so they are cleared here. The test against count ensures that section k has an entry.
    if (!secondOrder && prototype != nullptr && k < prototype->count)
    {
        auto& a = prototype->sections[(size_t) k];
        a.num[2] = 0.0f;
        a.den[2] = 0.0f;
    }
}

void SectionBlock::recordNetwork(int k, float gain, const float (&num)[3], const float (&den)[3])
{
    AnalogSection a;
    a.kind = AnalogSection::Kind::network;
    a.gain = gain;
    for (int i = 0; i < 3; ++i)
    {
        a.num[i] = num[i];
        a.den[i] = den[i];
    }
    record(k, a);
}

void SectionBlock::scaleDb(int k, float gainDb)
{
    // Scales the coefficients in place, so the section must already be designed. The prototype
    // adds up repeated calls in the same way: 3 dB and then 2 dB give 5 dB.
    biquadScaleDb(section(k), gainDb, layout);
    if (prototype != nullptr && k < prototype->count)
        prototype->sections[(size_t) k].scaleDb += gainDb;
}
