// The dynamic-EQ graph's two responses: the static curve from the bands' set gains and the live curve from the
// gains the console reports, for the dynamic EQ, dual dynamic EQ, triple dynamic EQ and speaker-manager models.
#pragma once

#include "models/filters/DynEqSection.h"

#include <vector>

namespace ncl
{
class Cpar;
}

namespace graphs
{
/** The generic parameters of one dynamic band, in the order the models keep them: filter, gain, frequency, Q. */
struct DynEqBand
{
    int filter = dynEqOff;
    float gainDb = 0.0f;
    float frequencyHz = 1000.0f;
    float q = 1.0f;
};

/** Reads the band whose "filt" parameter is params[first] (gain, frequency and Q follow it). */
DynEqBand readDynEqBand(ncl::Cpar* const* params, int first);

/**
    The Q a band is drawn with: the dual dynamic EQ draws its own Q, the other models draw a cut (gain below 0)
    with twice the Q, as their detectors do.
*/
float dynEqDrawingQ(float q, float gainDb, bool dualModel);

/**
    The dual dynamic EQ's live section: the static section's shape at the live gain v (a linear offset from unity),
    1 + v (H - 1) / (10^(G/20) - 1); flat when the set gain G is exactly 0 dB.
*/
void designDualLiveSection(float* live, const float* staticSection, float setGainDb, float liveGain);

/** A live band gain in dB from an effects unit's extra meter (2048 per unit of offset from unity), held to +-15. */
float extraMeterGainDb(int meter);

/** The speaker manager's tilt: +t dB below and -t dB above tiltHz. */
void designTiltSection(float* section, float tiltHz, float tiltDb);

/**
    Both section sets of the graph and the curves drawn from them. The sets start flat. The curves hold the level
    in dB at columns 0..width - 2 (frequency 20 x 1000^(x / width) Hz) and change only through the evaluate functions.
*/
class DynEqCurves
{
public:
    static constexpr int maxSections = 10;
    static constexpr int sectionSize = 5;

    DynEqCurves();

    /** Dynamic EQ: static section 0 from its band (generic parameters 4 to 7). */
    void designDynamicEq(ncl::Cpar* const* params);
    /** Dual dynamic EQ: static sections 0 and 1 from bands 1 and 2 (parameters 4 + 9b to 7 + 9b). */
    void designDualDynamicEq(ncl::Cpar* const* params);
    /** Triple dynamic EQ: static sections 0 to 2 from bands 1 to 3. */
    void designTripleDynamicEq(ncl::Cpar* const* params);
    /** Speaker manager: its dynamic band in static section 0, crossovers and tilt in sections 1 to 9 of both sets. */
    void designSpeakerManager(ncl::Cpar* const* params);

    /** Dynamic EQ live: the band at 15 x the gain-reduction meter. */
    void showDynamicEqLive(ncl::Cpar* const* params, float gainReduction);
    /** Dual dynamic EQ live: both bands at their live gains (linear offsets from unity). */
    void showDualDynamicEqLive(ncl::Cpar* const* params, float band1Gain, float band2Gain);
    /** Triple dynamic EQ live: band b at the gain of extra meter 2b. */
    void showTripleDynamicEqLive(ncl::Cpar* const* params, const int extraMeters[3]);
    /** Speaker manager live: the dynamic band at the gain of extra meter 0, flat while "dyneq" is off. */
    void showSpeakerManagerLive(ncl::Cpar* const* params, int extraMeter0);

    /** Recomputes the static curve, or the live one, from the first sectionCount sections of its set. */
    void evaluateStatic(int sectionCount, int width);
    void evaluateLive(int sectionCount, int width);

    const float* staticSection(int k) const { return staticSet + sectionSize * k; }
    const float* liveSection(int k) const { return liveSet + sectionSize * k; }
    const std::vector<float>& staticCurve() const { return staticDb; }
    const std::vector<float>& liveCurve() const { return liveDb; }

private:
    float* staticAt(int k) { return staticSet + sectionSize * k; }
    float* liveAt(int k) { return liveSet + sectionSize * k; }

    float staticSet[maxSections * sectionSize];
    float liveSet[maxSections * sectionSize];
    std::vector<float> staticDb;
    std::vector<float> liveDb;
};

/** Generic parameter numbers of the speaker manager that the graph reads. */
enum SpeakerManagerParam : int
{
    speakerHighPassFreq = 0,
    speakerHighPassType = 1,
    speakerLowPassFreq = 2,
    speakerLowPassType = 3,
    speakerTiltFreq = 4,
    speakerTiltGain = 5,
    speakerDynamicOn = 10,
    speakerDynamicFilter = 15
};

/** The "filt" parameter of band b of the dynamic EQ models: 4 + 9b. */
constexpr int dynEqBandFilter(int band)
{
    return 4 + 9 * band;
}
} // namespace graphs
