// The dynamic-EQ graph's section sets and the curves drawn from them.
#include "models/graphs/DynEqCurves.h"

#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/FilterMath.h"
#include "models/filters/ResponseEvaluation.h"
#include "models/graphs/GraphAxes.h"
#include "ncl/Cpar.h"

#include <algorithm>
#include <cmath>

namespace graphs
{
namespace
{
// designCrossover writes this layout; every section of the graph uses it so that one cascade reads them all.
constexpr unsigned layout = layoutB2B0B1A2A1;
// Serves twice: as the bound on extra-meter gains in both directions, and as the factor that turns
// the gain-reduction meter into dB in showDynamicEqLive, where the product is not clamped.
constexpr float liveRangeDb = 15.0f;

// A null slot reads as 0, so a band read through it gets 0 for that field rather than the
// DynEqBand default.
float value(ncl::Cpar* const* params, int k)
{
    return params[k] != nullptr ? params[k]->getValue() : 0.0f;
}

int index(ncl::Cpar* const* params, int k)
{
    return ncl::indexOf(params[k]);
}

/** A band of a model other than the dual dynamic EQ at gainDb: a cut is drawn with twice the Q. */
void designSingleBand(float* section, const DynEqBand& band, float gainDb)
{
    // The sign of the gain passed in picks the Q, so a live band changes width as its gain crosses
    // 0 dB: with Q 2 it is designed at Q 4 for -6 dB and Q 2 for +6 dB.
    designDynEqSection(section, band.filter, band.frequencyHz, gainDb, dynEqDrawingQ(band.q, gainDb, false));
}

void evaluateCascade(const float* sections, int count, int width, std::vector<float>& out)
{
    // Holds one value fewer than width; a width of 1 or less gives an empty curve and the loop
    // does not run.
    out.assign((size_t) std::max(width - 1, 0), 0.0f);
    for (int x = 0; x < width - 1; ++x)
    {
        // The divisor is width, not the number of columns drawn, so the last column stays just
        // short of position 1.
        const float f = positionFrequency((float) x / (float) width);
        out[(size_t) x] = finiteLevel(cascadeResponseDb(f, sections, count, layout));
    }
}
} // namespace

DynEqBand readDynEqBand(ncl::Cpar* const* params, int first)
{
    DynEqBand band;
    band.filter = index(params, first);
    band.gainDb = value(params, first + 1);
    band.frequencyHz = value(params, first + 2);
    band.q = value(params, first + 3);
    return band;
}

float dynEqDrawingQ(float q, float gainDb, bool dualModel)
{
    // Exactly 0 dB counts as a boost and keeps the plain Q.
    return dualModel || gainDb >= 0.0f ? q : 2.0f * q;
}

void designDualLiveSection(float* live, const float* staticSection, float setGainDb, float liveGain)
{
    // Blends instead of redesigning: with H the static response, the steps build 1 + c(1 - H). For
    // a set gain near 6.02 dB (factor 2) and a live gain of 0.5, c is -0.5, so where H is 2 the
    // result is 1.5.
    std::copy(staticSection, staticSection + DynEqCurves::sectionSize, live);
    biquadComplement(live, layout);
    // lin() is exactly 0 at -98 dB and below, as the band's own gain word is.
    const float c = setGainDb != 0.0f ? -liveGain / (lin(setGainDb) - 1.0f) : 0.0f;
    // At a set gain of 0 dB the quotient would divide by zero, so c is 0 there: the scaled
    // complement vanishes and adding unity leaves a flat section.
    biquadScale(live, c, layout);
    biquadAddUnity(live, layout);
}

float extraMeterGainDb(int meter)
{
    // The meter is an offset from unity: 2048 gives r = 2, about +6 dB, and -1024 gives 0.5, about
    // -6 dB.
    const float r = (float) meter / 2048.0f + 1.0f;
    // At -2048 and below r is zero or negative and has no logarithm; the -127 used instead ends up
    // at -15 after the clamp.
    const float db = r > 0.0000005f ? 20.0f * std::log10(r) : -127.0f;
    return std::clamp(db, -liveRangeDb, liveRangeDb);
}

void designTiltSection(float* section, float tiltHz, float tiltDb)
{
    const float shift = mapLinear3(std::fabs(tiltDb), 0.0f, 6.0f, 1.0f, 1.2002f, 1.4233f);
    // The shelf takes twice the tilt off the highs and the scaling then lifts everything by the
    // tilt. For 3 dB that is -6 then +3, leaving lows at +3 and highs at -3.
    designHighShelf2Tabled(section, tiltHz * shift, -2.0f * tiltDb, layout);
    biquadScaleDb(section, tiltDb, layout);
}

DynEqCurves::DynEqCurves()
{
    // The arrays have no initial values of their own, so this is what lets a curve be evaluated
    // before its sections are designed.
    for (int k = 0; k < maxSections; ++k)
    {
        biquadSetIdentity(staticAt(k), layout);
        biquadSetIdentity(liveAt(k), layout);
    }
}

void DynEqCurves::designDynamicEq(ncl::Cpar* const* params)
{
    const auto band = readDynEqBand(params, dynEqBandFilter(0));
    designSingleBand(staticAt(0), band, band.gainDb);
}

void DynEqCurves::designDualDynamicEq(ncl::Cpar* const* params)
{
    for (int b = 0; b < 2; ++b)
    {
        const auto band = readDynEqBand(params, dynEqBandFilter(b));
        // Bypasses designSingleBand so that a cut keeps its own Q. showDualDynamicEqLive reuses
        // this shape, so run this again after a band parameter changes, before the live call.
        designDynEqSection(staticAt(b), band.filter, band.frequencyHz, band.gainDb, band.q);
    }
}

void DynEqCurves::designTripleDynamicEq(ncl::Cpar* const* params)
{
    for (int b = 0; b < 3; ++b)
    {
        const auto band = readDynEqBand(params, dynEqBandFilter(b));
        designSingleBand(staticAt(b), band, band.gainDb);
    }
}

void DynEqCurves::designSpeakerManager(ncl::Cpar* const* params)
{
    const auto band = readDynEqBand(params, speakerDynamicFilter);
    const bool dynamicOn = index(params, speakerDynamicOn) != 0;
    // When off, section 0 is still redesigned, at 0 dB, so no earlier gain stays in it.
    designSingleBand(staticAt(0), band, dynamicOn ? band.gainDb : 0.0f);

    // Sections 1 to 4 belong to this crossover, 5 to 8 to the next one and 9 to the tilt; the flag
    // is false for high-pass and true for low-pass.
    designCrossover(staticAt(1), index(params, speakerHighPassType), false, value(params, speakerHighPassFreq));
    designCrossover(staticAt(5), index(params, speakerLowPassType), true, value(params, speakerLowPassFreq));
    designTiltSection(staticAt(9), value(params, speakerTiltFreq), value(params, speakerTiltGain));
    // The crossovers and the tilt do not move with the meters: the live set shares them.
    std::copy(staticAt(1), staticAt(maxSections), liveAt(1));
}

void DynEqCurves::showDynamicEqLive(ncl::Cpar* const* params, float gainReduction)
{
    // The band is read afresh on each call, so filter, frequency and Q changes show without a
    // static redesign. A meter value of -0.4 draws the band at -6 dB.
    const auto band = readDynEqBand(params, dynEqBandFilter(0));
    designSingleBand(liveAt(0), band, liveRangeDb * gainReduction);
}

void DynEqCurves::showDualDynamicEqLive(ncl::Cpar* const* params, float band1Gain, float band2Gain)
{
    const float gains[2] = {band1Gain, band2Gain};
    for (int b = 0; b < 2; ++b)
        designDualLiveSection(liveAt(b), staticAt(b), value(params, dynEqBandFilter(b) + 1), gains[b]);
}

void DynEqCurves::showTripleDynamicEqLive(ncl::Cpar* const* params, const int extraMeters[3])
{
    for (int b = 0; b < 3; ++b)
        designSingleBand(liveAt(b), readDynEqBand(params, dynEqBandFilter(b)), extraMeterGainDb(extraMeters[b]));
}

void DynEqCurves::showSpeakerManagerLive(ncl::Cpar* const* params, int extraMeter0)
{
    // Only section 0 is rebuilt here; the live crossovers and tilt are those copied by the last
    // designSpeakerManager call.
    const bool dynamicOn = index(params, speakerDynamicOn) != 0;
    const float gain = dynamicOn ? extraMeterGainDb(extraMeter0) : 0.0f;
    designSingleBand(liveAt(0), readDynEqBand(params, speakerDynamicFilter), gain);
}

void DynEqCurves::evaluateStatic(int sectionCount, int width)
{
    // The clamp keeps the cascade inside the ten stored sections.
    evaluateCascade(staticSet, std::clamp(sectionCount, 0, maxSections), width, staticDb);
}

void DynEqCurves::evaluateLive(int sectionCount, int width)
{
    evaluateCascade(liveSet, std::clamp(sectionCount, 0, maxSections), width, liveDb);
}
} // namespace graphs
