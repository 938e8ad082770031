// The words of one dynamic-EQ band: a quadratic soft knee around the threshold, envelope times and filter section.
#include "models/fx/DynamicEqBand.h"

#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/FilterMath.h"
#include "models/filters/MatchedDesigns.h"
#include "models/fx/FxModelWords.h"

#include <algorithm>

namespace ae::fxmodels
{
namespace dynamicEqBand
{
namespace
{
constexpr unsigned sectionLayout = layoutB2B0B1A2A1;
constexpr float butterworthQ = 0.70710677f;
// The knee spans 5 dB either side of the threshold; the gain computer works in units of 6 dB.
constexpr double halfKnee = 0.8333333333333334;
// The detectors run every 8 samples.
constexpr float detectorTimeScale = 0.125f;

/** The knee's quadratic A x^2 + w x + v and the points around it, as the band's program words 4 to 17 hold them. */
struct Curve
{
    float a, v, w, d, c, b, e;
};

Curve aboveCurve(float threshold, float ratio)
{
    Curve k{};
    k.b = (-5.0f - threshold) / 6.0f;
    k.d = (5.0f - threshold) / 6.0f;
    k.c = 1.0f / ratio - 1.0f - 0.5f;
    k.a = k.c / (2.0f * (k.b - k.d));
    k.w = -2.0f * k.a * k.d;
    k.v = -k.d * (k.a * k.d + k.w);
    k.e = k.b * (k.a * k.b + k.w - k.c) + k.v;
    return k;
}

Curve belowCurve(float threshold, float ratio)
{
    Curve k{};
    const float f = threshold / 6.0f;
    k.d = static_cast<float>(f + halfKnee);
    k.b = static_cast<float>(f - halfKnee);
    k.c = 0.5f - 0.5f / ratio;
    k.a = k.c / (2.0f * (k.d - k.b));
    k.w = 2.0f * k.a * k.d;
    k.v = k.d * (k.w - k.a * k.d);
    k.e = k.v - k.b * (k.w - k.a * k.b - k.c);
    return k;
}

void designFilter(float (&section)[5], const Settings& band)
{
    switch (band.filter)
    {
        case filterBandPass:
            // A cut listens to a band twice as wide as a boost of the same Q.
            designPeakingSoloBandPass(section, band.freq, band.gainDb >= 0.0f ? band.q : band.q * 0.5f, sectionLayout);
            return;
        case filterLowPass6:
            designLowPass1Matched(section, band.freq, sectionLayout);
            return;
        case filterLowPass12:
            designLowPass2Matched(section, band.freq, butterworthQ, sectionLayout);
            return;
        case filterHighPass6:
            designHighPass1Corrected(section, band.freq, sectionLayout);
            return;
        case filterHighPass12:
            designHighPass2Corrected(section, band.freq, sectionLayout);
            return;
        case filterOff:
        case filterCount:
            break;
    }
    biquadSetIdentity(section, sectionLayout);
}
} // namespace

Settings read(ncl::Cpar** params, int first)
{
    const auto value = [params, first](Param p) { return params[first + p]->getValue(); };
    const int f = params[first + filter]->getIndex();
    return {value(threshold),
            value(ratio),
            value(attack),
            value(release),
            static_cast<Filter>(std::clamp(f, 0, filterCount - 1)),
            value(gain),
            value(freq),
            value(q),
            params[first + mode]->getIndex() == 1};
}

void compute(fxModelWords::Shadows& s, int program, int coefficient, const Settings& band)
{
    s.programFloatPair(program, band.above ? 1.0f : -1.0f);
    const Curve k = band.above ? aboveCurve(band.threshold, band.ratio) : belowCurve(band.threshold, band.ratio);
    s.programFloatPair(program + 4, k.a);
    s.programFloatPair(program + 6, k.v);
    s.programFloatPair(program + 8, k.w);
    s.programFloatPair(program + 10, k.d);
    s.programFloatPair(program + 12, k.c);
    s.programFloatPair(program + 14, k.b);
    s.programFloatPair(program + 16, k.e);
    s.programFloatPair(program + 18, fxModelWords::envelopeCoefficient(band.attackMs * detectorTimeScale));
    s.programFloatPair(program + 20, fxModelWords::envelopeCoefficient(band.releaseMs * detectorTimeScale));
    s.programFloatPair(program + 40, lin(band.gainDb) - 1.0f);

    float section[5];
    designFilter(section, band);
    s.coefficientSectionTwice(coefficient, section);
}
} // namespace dynamicEqBand
} // namespace ae::fxmodels
