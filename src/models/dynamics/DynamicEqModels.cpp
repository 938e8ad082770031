// DS902, DEQ and DEQ2: parameters, default presets, initial words, detector words and their crossover-area sections.
#include "models/dynamics/DynamicEqModels.h"

#include "models/dynamics/DynParamTable.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/DynEqSection.h"
#include "models/filters/FilterMath.h"
#include "models/filters/MatchedDesigns.h"

#include <cmath>

using ncl::Cpar;

namespace ae::dynmodels
{
namespace
{
// Implements three frequency-dependent dynamics models: each has a parameter table, a default
// preset, start words for its DSP program and a computeDsp that turns the knobs into words.
// resetDsp loads the start words into the state and has to run before computeDsp, which replaces
// only some of them. Filter sections go to the slot's crossover area, gain and detector words to
// the slot's own words. Floats 0 to 4 of the state are kept for a filter section, so the programs
// start at word 5.
constexpr int firstWord = 5;

// ---- DS902 ----

constexpr const char* ds902ModeNames[] = {"FULL", "HF"};

// computeDsp reads these by position (0 FREQ, 1 RANGE, 2 MODE), and the catalogue's main knobs use
// the same indices, so the order is fixed.
constexpr DynParamDef ds902Params[] = {
    logPar("f", "FREQ", 800.0f, 8000.0f, 130, "%kf", ncl::unitHz),
    linPar("range", "RANGE", 0.0f, 12.0f, 0.5f, "%.1f", ncl::unitDb),
    namesPar("mode", "MODE", ds902ModeNames),
};

// The 15 entries stand for words 5 to 19. Entries 1 and 10 are words 6 and 15, which computeDsp
// replaces.
constexpr DynWord ds902Words[] = {fw(1e-08f),     fw(1.0f),         iw(-1),           fw(1.3706857f), fw(-4.0560284f),
                                  fw(2.6853428f), fw(0.079955585f), fw(0.003327784f), fw(0.90375f),   fw(7.0f),
                                  fw(1.0f),       fw(0.34363413f),  fw(0.6563659f),   fw(1.0f),       fw(0.125f)};

// The de-esser's band: five points of frequency, depth and width over the knob, one set per rate family.
struct Ds902Points
{
    float f[5];
    float d[5];
    float g[5];
};
constexpr Ds902Points ds902Points44{
    {24.8f, 48.1f, 95.0f, 196.1f, 418.9f}, {0.04f, 0.04f, 0.16f, 0.57f, 1.53f}, {1.44f, 1.45f, 1.47f, 1.53f, 1.79f}};
constexpr Ds902Points ds902Points48{
    {24.8f, 48.1f, 95.2f, 195.5f, 413.6f}, {0.04f, 0.04f, 0.16f, 0.49f, 1.4f}, {1.44f, 1.45f, 1.47f, 1.52f, 1.74f}};

// Reads a five-point curve at knob position p, where y[0] belongs to position 0 and y[4] to
// position 1.
float atPosition(float p, const float (&y)[5])
{
    return mapLinear5(p, 0.0f, 1.0f, y[0], y[1], y[2], y[3], y[4]);
}

// ---- DEQ and DEQ2 ----

constexpr float deqRatios[] = {1.2f, 1.3f, 1.5f, 2.0f, 3.0f, 5.0f, 10.0f};
constexpr const char* deqRatioLabels[] = {"1.2:1", "1.3:1", "1.5:1", "2:1", "3:1", "5:1", "10:1"};
// Six short names, then the six long names in the same order; a new filter needs an entry in both
// halves.
constexpr const char* deqFilterNames[] = {"OFF",  "BP", "LP6",    "LP12",    "HP6",    "HP12",
                                          "FLAT", "BP", "6dB LP", "12dB LP", "6dB HP", "12dB HP"};
constexpr const char* deqModeNames[] = {"low", "high", "BELOW", "ABOVE"};

// The values are the list indices of deqFilterNames and must follow its order.
enum DeqFilter
{
    filterOff,
    filterBandPass,
    filterLowPass6,
    filterLowPass12,
    filterHighPass6,
    filterHighPass12
};
constexpr int modeHigh = 1;

// The order is that of DeqParam. The catalogue's main knobs 0, 1, 5 and 6 point at THR, RATIO,
// GAIN and FREQ here.
constexpr DynParamDef deqParams[] = {
    linPar("thr", "THR", -60.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb),
    numbersPar("ratio", "RATIO", deqRatios, deqRatioLabels, "%.1f"),
    linPar("att", "ATTACK", 0.0f, 200.0f, 1.0f, "%.0f", ncl::unitMs),
    logPar("rel", "RELEASE", 20.0f, 4000.0f, 130, "%.0f", ncl::unitMs),
    longNamesPar("filt", "FILTER", deqFilterNames),
    linPar("g", "GAIN", -15.0f, 15.0f, -0.1f, "%+.1f", ncl::unitDb, 0.0f),
    logPar("f", "FREQ", 20.0f, 20000.0f, 961, "%k.1f", ncl::unitHz, 1000.0f),
    logPar("q", "Q", 0.442f, 10.0f, 181, "%.2f", ncl::unitNone, 2.0f),
    longNamesPar("mode", "MODE", deqModeNames),
};

// The dual EQ's bands carry the single EQ's definitions under their own keys and labels.
constexpr DynParamDef band(const DynParamDef& def, const char* key, const char* label)
{
    DynParamDef d = def;
    d.key = key;
    d.label = label;
    return d;
}

// Two bands of 9 entries and the page switch make 19, which is all of dynParamCount. Each band
// entry copies range, step and flags from deqParams, so a change there reaches both bands.
constexpr DynParamDef deq2Params[] = {
    band(deqParams[0], "1-thr", "1-THR"),
    band(deqParams[1], "1-ratio", "1-RATIO"),
    band(deqParams[2], "1-att", "1-ATT"),
    band(deqParams[3], "1-rel", "1-REL"),
    band(deqParams[4], "1-filt", "1-FILTER"),
    band(deqParams[5], "1-g", "1-GAIN"),
    band(deqParams[6], "1-f", "1-FREQ"),
    band(deqParams[7], "1-q", "1-Q"),
    band(deqParams[8], "1-mode", "1-MODE"),
    band(deqParams[0], "2-thr", "2-THR"),
    band(deqParams[1], "2-ratio", "2-RATIO"),
    band(deqParams[2], "2-att", "2-ATT"),
    band(deqParams[3], "2-rel", "2-REL"),
    band(deqParams[4], "2-filt", "2-FILTER"),
    band(deqParams[5], "2-g", "2-GAIN"),
    band(deqParams[6], "2-f", "2-FREQ"),
    band(deqParams[7], "2-q", "2-Q"),
    band(deqParams[8], "2-mode", "2-MODE"),
    intPar("$page", "DEQ PAGE", 0, 1, dynPageCode),
};

// Parameter order of one band, as in the single EQ; the dual EQ's second band starts 9 further on.
enum DeqParam
{
    thrParam,
    ratioParam,
    attParam,
    relParam,
    filtParam,
    gainParam,
    freqParam,
    qParam,
    modeParam,
    // Comes to 9 and serves as the step between the bands: the second band's gain is parameter 9 +
    // 5 = 14.
    bandParamCount
};

// The 29 entries stand for words 5 to 33; computeDsp replaces words 12, 14 to 22 and 30.
constexpr DynWord deqWords[] = {
    fw(1.0f),        fw(1.52588e-05f), iw(-1),      iw(-31),  fw(0.0f),        fw(1.3594f),
    fw(-4.0391f),    fw(-1.0f),        fw(2.6797f), fw(0.0f), fw(0.0f),        fw(0.0f),
    fw(0.0f),        fw(0.045454547f), fw(0.0f),    fw(0.0f), fw(0.0f),        fw(0.997711f),
    fw(16.0f),       iw(20),           iw(788),     iw(1291), rw(0x7FFFFFFFu), fw(-1.2247983e-13f),
    rw(0x15F61998u), fw(0.0f),         fw(-1.0f),   fw(1.0f), fw(0.125f)};

// The 43 entries stand for words 5 to 47. The words computeDsp replaces, 18 to 31 and 44 to 45,
// lie in pairs, first band then second.
constexpr DynWord deq2Words[] = {
    fw(1.52588e-05f),   fw(1.52588e-05f),   fw(0.0f),           iw(-1),          iw(-1),          fw(1.3594f),
    fw(1.3594f),        fw(-4.0391f),       fw(-4.0391f),       fw(2.6797f),     fw(2.6797f),     fw(0.3f),
    fw(0.3f),           fw(-1.0f),          fw(-1.0f),          fw(0.0f),        fw(0.0f),        fw(0.0f),
    fw(0.0f),           fw(0.0f),           fw(0.0f),           fw(0.0f),        fw(0.0f),        fw(0.0f),
    fw(0.0f),           fw(0.997711f),      fw(0.997711f),      fw(6.0f),        fw(6.0f),        fw(0.00027026632f),
    fw(0.00027026632f), fw(-0.0054390193f), fw(-0.0054390193f), fw(0.04708304f), fw(0.04708304f), fw(-0.23338738f),
    fw(-0.23338738f),   fw(0.695064f),      fw(0.695064f),      fw(0.0f),        fw(0.0f),        fw(0.125f),
    fw(0.125f)};

// The band's boost or cut word: lin(g) - 1 while the slot is on (-1 for a closed band), 0 when off.
float bandGainWord(bool on, float gainDb)
{
    return on ? lin(gainDb) - 1.0f : 0.0f;
}

// Designs the filter the DEQ detector listens through. Only the band-pass uses Q and GAIN, the
// other types just FREQ; OFF and an unknown index give the identity section.
void designDeqBandFilter(float* section, Cpar** p)
{
    const float f = p[freqParam]->getValue();
    switch (p[filtParam]->getIndex())
    {
        case filterBandPass:
        {
            // A cut narrows nothing: the detector listens to twice the bandwidth.
            const float q = p[qParam]->getValue();
            // With Q 2, a gain of -3 dB designs with Q 1; a gain of 0 dB counts as a boost and
            // keeps Q 2.
            designPeakingSoloBandPass(section, f, p[gainParam]->getValue() >= 0.0f ? q : q / 2.0f, layoutB2B0B1A2A1);
            break;
        }
        case filterLowPass6:
            designLowPass1Matched(section, f, layoutB2B0B1A2A1);
            break;
        case filterLowPass12:
            designLowPass2Matched(section, f, 0.70710677f, layoutB2B0B1A2A1);
            break;
        case filterHighPass6:
            designHighPass1Corrected(section, f, layoutB2B0B1A2A1);
            break;
        case filterHighPass12:
            designHighPass2Corrected(section, f, layoutB2B0B1A2A1);
            break;
        default:
            biquadSetIdentity(section, layoutB2B0B1A2A1);
            break;
    }
}

// The part of the signal the dual EQ's band changes: 1 - H of the band's shape, scaled so that the detector's gain
// word restores the band; a band at 0 dB contributes nothing.
void designDeq2BandSection(float* section, Cpar** p)
{
    const float g = p[gainParam]->getValue();
    const int filter = p[filtParam]->getIndex();
    // A type the band does not know is heard as OFF: the band's plain gain.
    const int known = filter >= 0 && filter < dynEqFilterCount ? filter : dynEqOff;
    designDynEqSection(section, known, p[freqParam]->getValue(), g, p[qParam]->getValue());
    biquadComplement(section, layoutB2B0B1A2A1);
    // Times the gain word lin(g) - 1, this scale leaves -(1 - H) = H - 1, the difference between
    // the band and the dry signal. At 0 dB the divisor would be 0, so the section is scaled to 0
    // instead.
    biquadScale(section, g != 0.0f ? -1.0f / (lin(g) - 1.0f) : 0.0f, layoutB2B0B1A2A1);
}
} // namespace

namespace ds902
{
const char* const presets[] = {"f=5k,range=4,mode=hf", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, ds902Params);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, ds902Words);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    w[6] = p[2]->getIndex() == 1 ? 1.0f : 0.0f;
    // Runs from 0 at the bottom of RANGE to -3.75 at its top; with the slot off, the word is 1000
    // whatever the knob says.
    w[15] = on ? -3.75f * p[1]->getPosition() : 1000.0f;

    const DynClock clock = dynClock();
    // A rate of 44.1 kHz takes the first set; 48 kHz and everything above take the other.
    const Ds902Points& points = clock.fs >= 46000.0f ? ds902Points48 : ds902Points44;
    const float position = p[0]->getPosition();
    const float f = atPosition(position, points.f);
    const float d = atPosition(position, points.d);
    const float g = atPosition(position, points.g);

    // 1 - D N/Den: a shelf-like dip whose depth D and width G follow the frequency knob.
    const float h = std::tan(f * clock.phaseStep);
    const float l = h * h;
    // As 31.622776 is the root of 1000, this is 1 + g H + H * H with H = 31.622776 h. The poles
    // therefore sit far above f: a point of 24.8 Hz puts them near 784 Hz.
    const float den0 = 1.0f + 31.622776f * g * h + 1000.0f * l;
    const float den2 = 1.0f - 31.622776f * g * h + 1000.0f * l;
    const float n = 1.0f / den0;
    Biquad c;
    // With d = 0 the numerator equals the denominator and the section passes the signal unchanged.
    // Otherwise the gain is 1 - d / 1000 at 0 Hz and 1 - d at half the sample rate, so d = 0.57
    // leaves 0.43 there.
    c.b0 = 1.0f - d * (1.0f + 44.658f * h + l) * n;
    c.b1 = ((2000.0f * l - 2.0f) - d * (2.0f * l - 2.0f)) * n;
    c.b2 = (den2 - d * (1.0f - 44.658f * h + l)) * n;
    // The feedback terms are stored with their sign reversed, so they are added, not subtracted,
    // when the section runs.
    c.a1 = (2.0f - 2000.0f * l) * n;
    c.a2 = -den2 * n;
    // The section lands in floats 0 to 4 of the state, from where the crossover write below takes
    // it.
    biquadStore(w, c, layoutB2B0B1A2A1);

    writeDynWords(slot, w, 6, 1);
    writeDynWords(slot, w, 15, 1);
    writeDynCrossoverWords(slot, w, 0, 5);
}
} // namespace ds902

namespace deq
{
const char* const presets[] = {"thr=-20,ratio=2,att=50,rel=300,mode=high,filt=bp,g=0,f=1000,q=1", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, deqParams);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, deqWords);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    w[30] = bandGainWord(on, p[gainParam]->getValue());

    // The detector's soft-knee curve in log units, above or below the threshold.
    const float thr = p[thrParam]->getValue();
    const float ratio = p[ratioParam]->getValue();
    float e, c, dk, h, gk, lk, f;
    // Both branches build a curve that is zero with zero slope at h, bends as e * (x - h)^2 down
    // to lk and goes on from there as a straight line. The knee reaches 5 dB to either side of the
    // threshold, so h and lk are always 10/6 apart and the division for e cannot meet zero.
    if (p[modeParam]->getIndex() == modeHigh)
    {
        w[12] = 1.0f;
        // For a threshold of -20 dB and ratio 2: gk = -1, h = 4.167, lk = 2.5, e = 0.3, dk = -2.5,
        // c = 5.208 and f = 3.333.
        gk = 1.0f / ratio - 1.0f - 0.5f;
        h = (5.0f - thr) / 6.0f;
        lk = (-5.0f - thr) / 6.0f;
        e = gk / (2.0f * (lk - h));
        dk = -2.0f * e * h;
        c = -h * (e * h + dk);
        // Makes the line gk * x + f meet the parabola at lk: in the example both give 0.833 at x =
        // 2.5.
        f = (e * lk + dk - gk) * lk + c;
    }
    else
    {
        w[12] = -1.0f;
        // Here dk and gk have the opposite sign: the curve is e * x * x - dk * x + c and the line
        // f - gk * x. A threshold of -20 dB and ratio 2 give gk = 0.25, h = -2.5, lk = -4.167, e =
        // 0.075, dk = -0.375, c = 0.469 and f = -0.833.
        gk = (float) (0.5 - 0.5 / (double) ratio);
        h = (float) ((double) thr / 6.0 + 5.0 / 6.0);
        lk = (float) ((double) thr / 6.0 - 5.0 / 6.0);
        e = gk / (2.0f * (h - lk));
        dk = 2.0f * e * h;
        c = (dk - e * h) * h;
        f = c - (dk - e * lk - gk) * lk;
    }
    w[14] = e;
    w[15] = c;
    w[16] = dk;
    w[17] = h;
    w[18] = gk;
    w[19] = lk;
    w[20] = f;
    w[21] = envelopeFactor(p[attParam]->getValue());
    w[22] = envelopeFactor(p[relParam]->getValue());

    // The band section goes to the DSP only; the state keeps the identity key section.
    float section[5];
    designDeqBandFilter(section, p);

    // The run names its first and last word, unlike writeDynWords, which takes a count. Word 13 is
    // not computed above, so it goes out as the state holds it.
    writeDynRun(slot, w, 12, 22);
    writeDynWords(slot, w, 30, 1);
    writeDynCrossoverWords(slot, section, 0, 5);
}

float gainReductionScale(float, float b)
{
    // The first argument plays no part; b = 0 hands 1.0 to the scale.
    return bipolarScale15(1.0f + b);
}
} // namespace deq

namespace deq2
{
// One text per band, run in turn; together they set 18 of the 19 parameters and leave the page
// switch alone.
const char* const presets[] = {"1-thr=-20,1-ratio=2,1-att=50,1-rel=300,1-mode=high,1-filt=bp,1-g=0,1-f=200,1-q=1",
                               "2-thr=-20,2-ratio=2,2-att=50,2-rel=300,2-mode=high,2-filt=bp,2-g=0,2-f=3000,2-q=1",
                               nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, deq2Params);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, deq2Words);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** params, uint16_t, float* w)
{
    float sections[10];
    for (int k = 0; k < 2; ++k)
    {
        // From one band to the next the parameters move by 9, the words by 1 and the section by 5
        // floats.
        Cpar** p = params + bandParamCount * k;
        w[44 + k] = bandGainWord(on, p[gainParam]->getValue());

        const float thr = p[thrParam]->getValue();
        const float ratio = p[ratioParam]->getValue();
        const float attack = p[attParam]->getValue();
        const float release = p[relParam]->getValue();
        const bool above = p[modeParam]->getIndex() == modeHigh;
        const float t = above ? thr / 6.0f : -thr / 6.0f;
        // The sign is the reverse of DEQ's word 12, which is 1 for the high mode.
        w[18 + k] = above ? -1.0f : 1.0f;
        w[26 + k] = t;
        // The knee's edges, 5 dB to either side of the threshold: -20 dB in high mode gives t =
        // -3.333 with edges at -4.167 and -2.5.
        w[22 + k] = t - 5.0f / 6.0f;
        w[24 + k] = t + 5.0f / 6.0f;
        // Ratio 2 gives 1.0 above and 0.25 below, the same slopes as DEQ's gk without its sign.
        w[20 + k] = above ? 1.5f - 1.0f / ratio : 0.5f - 0.5f / ratio;
        // Below the threshold the band opens on the release and closes on the attack.
        w[28 + k] = envelopeFactor(above ? attack : release);
        // The attack and release words swap places with the mode, so a change to one of these two
        // lines has to be mirrored in the other.
        w[30 + k] = envelopeFactor(above ? release : attack);

        designDeq2BandSection(sections + 5 * k, p);
    }
    writeDynRun(slot, w, 18, 31);
    writeDynRun(slot, w, 44, 45);
    // Both sections are written even when the slot is off; the gain words 44 and 45 are then 0.
    writeDynCrossoverWords(slot, sections, 0, 10);
}
} // namespace deq2
} // namespace ae::dynmodels
