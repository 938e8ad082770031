// WAVE, TESK, CMB, RIDE and WARM: parameters, default presets, initial words and the words they recompute.
#include "models/dynamics/TransientModels.h"

#include "models/dynamics/DynParamTable.h"
#include "models/dynamics/DynamicsBlockPort.h"
#include "models/dynamics/LevelerLaws.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using ncl::Cpar;

namespace ae::dynmodels
{
namespace
{
// Entry i of a table loaded from here becomes word 5 + i, which is how the indices in computeDsp
// relate to the tables.
constexpr int firstWord = 5;

// The detectors run every 8 samples: their rate in Hz.
float detectorRate()
{
    // At 48 kHz this is 6000 updates per second, the rate used in the examples below.
    return 0.125f * dynClock().fs;
}

// 1 - e^(-1 / (t hs)): the per-update step of a first-order follower with time constant t seconds.
float followerStep(double seconds, double hs)
{
    // A time of 1 ms at 6000 Hz gives 1 - e^(-1/6), about 0.1535.
    return 1.0f - ePow(-1.0 / (seconds * hs));
}

// ---- WAVE ----

constexpr DynParamDef waveParams[] = {
    linPar("att", "ATTACK", -15.0f, 15.0f, 0.1f, "%+.1f", ncl::unitDb),
    linPar("sust", "SUSTAIN", -24.0f, 24.0f, 0.1f, "%+.1f", ncl::unitDb),
    linPar("g", "GAIN", -18.0f, 9.0f, 0.1f, "%+.1f", ncl::unitDb),
};

// Loaded as words 5 to 38. Entries 21, 24 and 32 are the three control words 26, 29 and 37, here
// at rest: no attack or sustain change and unity gain.
constexpr DynWord waveWords[] = {fw(1.0f),
                                 fw(0.9992f),
                                 fw(0.001930453f),
                                 iw(-1),
                                 iw(-31),
                                 fw(0.0f),
                                 fw(1.3594f),
                                 fw(-4.0391f),
                                 fw(-6.3358097f),
                                 fw(-0.10398748f),
                                 fw(0.9867741f),
                                 fw(0.66405416f),
                                 fw(0.9980063f),
                                 fw(0.9980063f),
                                 fw(0.99999994f),
                                 fw(0.0f),
                                 fw(0.81703174f),
                                 fw(0.81703174f),
                                 fw(0.999734f),
                                 fw(0.9980063f),
                                 fw(0.99999994f),
                                 fw(0.0f),
                                 fw(-10.0f),
                                 fw(0.0f),
                                 fw(0.0f),
                                 fw(-1.4426951f),
                                 iw(20),
                                 iw(788),
                                 iw(1291),
                                 rw(0x7FFFFFFFu),
                                 fw(-1.2247983e-13f),
                                 rw(0x15F61998u),
                                 fw(22026.49f),
                                 fw(0.125f)};
// A dropped or doubled entry would shift every later word away from the index computeDsp writes,
// so the count is pinned.
static_assert(std::size(waveWords) == 34);

// The output gain word reads e^10 as unity.
constexpr float waveGainScale = 22026.49f;

// ---- TESK and CMB ----

constexpr DynParamDef teskParams[] = {
    linPar("thr", "THR", -36.0f, 12.0f, 0.5f, "%.1f", ncl::unitDb),
    linPar("depth", "DEPTH", 0.0f, 20.0f, 0.5f, "%.1f", ncl::unitDb),
    switchPar("fast", "FAST"),
    switchPar("peak", "PEAK"),
};

// The first four rows are TESK's own, so both models share the same indices and computeExtractor
// can serve either.
constexpr DynParamDef comboParams[] = {
    teskParams[0],
    teskParams[1],
    teskParams[2],
    teskParams[3],
    linPar("ingain", "GAIN", 0.0f, 100.0f, 1.0f, "%.0f"),
    linPar("cpeak", "PEAK", 0.0f, 100.0f, 1.0f, "%.0f"),
    namesPar("cmode", "CMODE", levelerModeNames),
};

// Positions in the two parameter tables. TESK has only the first four, so code shared with it must
// not read past peakParam.
enum ExtractorParam
{
    thrParam,
    depthParam,
    fastParam,
    peakParam,
    ingainParam,
    cpeakParam,
    cmodeParam
};

// Words 5 to 26. The extractor's twelve start at entry 9, and their times hold the values for 48
// kHz with FAST and PEAK off.
constexpr DynWord teskWords[] = {fw(1.0f),         fw(1e-08f),       iw(-1),         fw(-1.2714412f), fw(5.04935f),
                                 fw(-8.349388f),   fw(-1.0f),        fw(8.071098f),  fw(-3.4997416f), fw(0.1276914f),
                                 fw(0.002627154f), fw(-2.0f),        fw(-0.9487f),   fw(0.15351827f), fw(0.001301236f),
                                 fw(0.009818965f), fw(0.057025176f), fw(0.2401697f), fw(0.692815f),   fw(1.0f),
                                 fw(0.9f),         fw(0.125f)};
static_assert(std::size(teskWords) == 22);

// Words 5 to 48. The leading 1.0 of the TESK table is absent, so the extractor words sit one place
// lower; the leveler's follow them.
constexpr DynWord comboWords[] = {fw(1e-08f),
                                  iw(-1),
                                  fw(-1.2714412f),
                                  fw(5.04935f),
                                  fw(-8.349388f),
                                  fw(-1.0f),
                                  fw(8.071098f),
                                  fw(-3.4997416f),
                                  fw(0.1276914f),
                                  fw(0.002627154f),
                                  fw(-2.0f),
                                  fw(-0.9487f),
                                  fw(0.15351827f),
                                  fw(0.001301236f),
                                  fw(0.009818965f),
                                  fw(0.057025176f),
                                  fw(0.2401697f),
                                  fw(0.692815f),
                                  fw(1.0f),
                                  fw(0.0f),
                                  fw(0.8848041f),
                                  fw(-0.92914593f),
                                  fw(0.9556582f),
                                  fw(0.0f),
                                  fw(0.0f),
                                  fw(0.51057f),
                                  fw(1.9792976f),
                                  fw(-1.4896488f),
                                  fw(1.218e-05f),
                                  fw(0.00455f),
                                  fw(0.99666667f),
                                  fw(-0.0025641026f),
                                  fw(2.035002f),
                                  fw(0.0224f),
                                  fw(-2.0833333e-05f),
                                  fw(0.15500993f),
                                  fw(5640.0f),
                                  fw(5.289f),
                                  fw(2.0f),
                                  fw(0.18907f),
                                  fw(0.9994f),
                                  fw(0.0031734f),
                                  fw(5.289f),
                                  fw(0.125f)};
static_assert(std::size(comboWords) == 44);

// The source extractor's twelve words from base on (TESK: 14, CMB one place lower).
void computeExtractor(bool on, Cpar** p, float* w, int base)
{
    // The switches are not independent: PEAK overrides FAST for gT, while the shorter lT needs
    // both of them on.
    const bool fast = p[fastParam]->isOn();
    const bool peak = p[peakParam]->isOn();
    const double gT = peak ? 4.8e-7 : (fast ? 4.4e-6 : 1.22e-5);
    const double lT = fast && peak ? 0.0646 : 0.128;
    const double hs = detectorRate();

    // The time constant is 100 gT: 1.22 ms with both switches off, 0.44 ms with FAST, 0.048 ms
    // with PEAK. The first gives 0.1277 at 6000 Hz, as in the tables.
    w[base] = followerStep(100.0 * gT, hs);
    // A linear amount per update, so it scales with 1/hs instead of an exponential. With both
    // switches off it is 94.58 / 36000, about 0.00263; a smaller gT makes it steeper. The inner
    // cast rounds to float before the division.
    w[base + 1] = (float) ((double) (float) (7.5e-6 / (0.0065 * gT)) / (6.0 * hs));
    // Counted in units of 6 dB below 30 dB: a threshold of 0 dB gives -5.
    w[base + 2] = (p[thrParam]->getValue() - 30.0f) * 0.16666667f;
    w[base + 4] = followerStep(0.001, hs);
    // The word before these two steps and the five after them are not set here; they keep their
    // table values in w.
    w[base + 5] = followerStep(lT, hs);
    // The share of the signal to take away: 12 dB gives about 0.75 and 20 dB gives 0.9. Off gives
    // 0, the same as a depth of 0 dB.
    w[base + 11] = on ? 1.0f - lin(-p[depthParam]->getValue()) : 0.0f;
}

// ---- RIDE ----

constexpr float riderRatios[] = {2.0f, 4.0f, 8.0f, 20.0f, 100.0f};
// One label per ratio, in the same order.
constexpr const char* riderRatioLabels[] = {"2", "4", "8", "20", "100"};

// computeDsp reads these rows as p[0] to p[5]. HOLD shows "INF" at its top, which must stay above
// riderInfiniteHold for the word to become 0.
constexpr DynParamDef riderParams[] = {
    linPar("thr", "THR", -54.0f, -18.0f, 0.5f, "%.1f", ncl::unitDb),
    linPar("tgt", "TARGET", -48.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb),
    intPar("spd", "SPEED", 1, 50),
    numbersPar("ratio", "RATIO", riderRatios, riderRatioLabels, "%.0f"),
    withTopText(logPar("hld", "HOLD", 0.1f, 10.0f, 65, "%.1f", ncl::unitSecond), "INF"),
    linPar("range", "RANGE", 1.0f, 15.0f, 0.5f, "%.1f", ncl::unitDb),
};

// Words 5 to 35. The control words lie between 17 and 35, starting at entry 12.
constexpr DynWord riderWords[] = {fw(0.99634004f),
                                  fw(0.00365997f),
                                  fw(1.0f),
                                  fw(0.0f),
                                  fw(1e-08f),
                                  iw(-1),
                                  fw(1.2714412f),
                                  fw(-5.04935f),
                                  fw(8.349388f),
                                  fw(-8.071098f),
                                  fw(3.4997416f),
                                  fw(0.5f),
                                  fw(8.5f),
                                  fw(-0.99f),
                                  fw(0.0001222372f),
                                  fw(5.4369586e-05f),
                                  fw(-4.455f),
                                  fw(0.00013862729f),
                                  fw(0.00010919922f),
                                  fw(0.0f),
                                  fw(0.0f),
                                  fw(0.0f),
                                  fw(1.4948677f),
                                  fw(1.0f),
                                  fw(0.013677339f),
                                  fw(0.0516704f),
                                  fw(0.24170363f),
                                  fw(0.69293433f),
                                  fw(1.0000069f),
                                  fw(0.125f),
                                  fw(1.0f)};
static_assert(std::size(riderWords) == 31);

// Holds beyond this many seconds stand for "INF": the rider never lets go.
constexpr float riderInfiniteHold = 9.9f;

// ---- WARM ----

constexpr DynParamDef warmthParams[] = {
    linPar("drv", "DRIVE", 10.0f, 125.0f, 1.0f, "%.0f", ncl::unitPercent),
    linPar("hrm", "HARM", -100.0f, 100.0f, 1.0f, "%.0f"),
    linPar("col", "COLOR", -1.0f, 1.0f, 0.05f, "%+.2f"),
    linPar("trim", "TRIM", -18.0f, 6.0f, 0.5f, "%+.1f", ncl::unitDb),
    linPar("wmix", "MIX", 0.0f, 100.0f, 1.0f, "%.0f", ncl::unitPercent),
};

// Words 6 to 18; words 0 to 5 come from the controls. Each polynomial coefficient stands twice,
// and computeWords evaluates the same polynomial, so a change here must be made there as well.
constexpr DynWord warmthWords[] = {fw(0.9743153f), fw(0.9743153f), fw(1.8408197f), fw(1.8408197f),   fw(-1.620589f),
                                   fw(-1.620589f), fw(1.2904326f), fw(1.2904326f), fw(-0.50766164f), fw(-0.50766164f),
                                   fw(0.5f),       fw(0.006f),     fw(0.0005f)};
static_assert(std::size(warmthWords) == 13);
// One higher than for the other models, because word 5 holds the drive.
constexpr int warmthFirstWord = 6;
} // namespace

namespace wave
{
const char* const presets[] = {"att=0,sust=0,g=0", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, waveParams);
}

// Puts the control words back to their resting values as well, so computeDsp has to run afterwards
// to bring the knob settings in.
void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, waveWords);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    // Both knobs reach 10 at full turn: 15 dB times 2/3 here, 24 dB times 5/12 for the sustain.
    w[26] = on ? p[0]->getValue() * 0.66666667f : 0.0f;
    w[29] = on ? p[1]->getValue() * 0.41666667f : 0.0f;
    // Off sends -1, which no gain setting can produce, because the scaled gain is always positive.
    w[37] = on ? lin(p[2]->getValue()) * waveGainScale : -1.0f;
    // Words 27 and 28 lie between the two controls and go out with their table values.
    writeDynRun(slot, w, 26, 29);
    writeDynWords(slot, w, 37, 1);
}

// Undoes the unity scaling first, so v = 1 reads 0, the middle of a scale from -1 to 1. The ends
// are reached at v of about 1.78 and 0.56.
float gainReductionScale(float, float b)
{
    const double v = (double) waveGainScale * (double) b;
    // Keeps zero and negative values out of the logarithm and shows them as the bottom of the
    // scale.
    if (v <= 5e-7)
        return -1.0f;
    const float c = (float) (60.0 * std::log10(v));
    return c < -15.0f ? -1.0f : (c > 15.0f ? 1.0f : c / 15.0f);
}
} // namespace wave

namespace tesk
{
const char* const presets[] = {"thr=0,depth=12,fast=0,peak=0", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, teskParams);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, teskWords);
}

// Base 14 and the run from 14 to 25 belong together: they span the extractor's twelve words.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    computeExtractor(on, p, w, 14);
    writeDynRun(slot, w, 14, 25);
}

int meterStateA(float a, float)
{
    return a >= -1.5f ? 1 : 0;
}
} // namespace tesk

namespace combo
{
// The keys must match both halves of the table, the four shared with TESK and the three of the
// leveler.
const char* const presets[] = {"thr=-36,depth=12,fast=0,peak=0,ingain=40,cpeak=0,cmode=comp", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, comboParams);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, comboWords);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    // Base 13, one below TESK, to fit this model's table. The extractor runs when off too, with
    // its depth word at 0.
    computeExtractor(on, p, w, 13);
    writeDynRun(slot, w, 13, 24);

    if (on)
    {
        // The leveler laws turn gain, peak and mode into three words together, so a change of any
        // one control recomputes them all.
        const LevelerWords leveler = comboLevelerWords(p[ingainParam]->getValue(), p[cpeakParam]->getValue(),
                                                       p[cmodeParam]->getIndex() == levelerModeLimit);
        w[47] = leveler.gain;
        w[28] = leveler.limit;
        w[29] = leveler.peak;
    }
    else
    {
        // Off must overwrite all three, or the last leveler setting would stay in w. As in WAVE,
        // -1 takes the place of a gain.
        w[47] = -1.0f;
        w[28] = 0.0f;
        w[29] = 0.0f;
    }
    // The gain lies far from the other two and is sent alone, leaving words 30 to 46 unwritten.
    writeDynRun(slot, w, 28, 29);
    writeDynWords(slot, w, 47, 1);
}
} // namespace combo

namespace rider
{
const char* const presets[] = {"thr=-40,tgt=-18,spd=10,ratio=4,hld=1.5,range=6", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, riderParams);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, riderWords);
}

// The detector works in units of 6 dB, and each speed becomes a step per detector update, so every
// time here has to be divided by hs.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    const float hs = detectorRate();
    const float thr = p[0]->getValue();
    const float target = p[1]->getValue();
    // Turns the knob round: speed 50 gives 0 and speed 1 gives 49, the two ends of the maps below.
    const float s = 50.0f - p[2]->getValue();
    const float ratio = p[3]->getValue();
    const float hold = p[4]->getValue();

    // The sign is turned, so a lower threshold gives a larger word: -40 dB gives 43 / 6, about
    // 7.17.
    w[17] = (thr - 3.0f) * -0.16666667f;
    // The negative slope above the threshold: ratio 4 gives -0.75.
    w[18] = 1.0f / ratio - 1.0f;
    // The map yields seconds, and 1 / (seconds hs) is the step for one update: 1 s at 6000 Hz
    // gives 1/6000.
    w[19] = 1.0f / (mapLinear3(s, 0.0f, 49.0f, 1.0f, 1.305f, 4.17f) * hs);
    w[20] = 1.0f / (mapLinear3(s, 0.0f, 49.0f, 0.87f, 3.0f, 7.24f) * hs);
    w[23] = 1.0f / (mapLinear3(s, 0.0f, 49.0f, 0.456f, 1.5f, 3.02f) * hs);
    // The two 3 dB offsets cancel, leaving threshold minus target times the slope. For -40 and -18
    // dB at ratio 4 that is -22 times 0.75 / 6, or -2.75.
    w[21] = ((thr - 3.0f) - (target - 3.0f)) * (1.0f - 1.0f / ratio) * 0.16666667f;
    // The top of the knob, 10 s, lies past the limit and gives a step of 0, so the hold never runs
    // out.
    w[22] = hold > riderInfiniteHold ? 0.0f : 1.0f / (hold * hs);
    // 0.1660964 is log2(10) / 20, so the range becomes a base-2 logarithm of gain: 6 dB gives just
    // under 1.
    w[27] = p[5]->getValue() * 0.1660964f;
    // Only the sign of this word marks off; the words above are computed the same either way.
    w[35] = on ? 1.0f : -1.0f;
    // Words 24 to 26 and 28 to 34 are not set above and go out as w holds them.
    writeDynRun(slot, w, 17, 35);
}

int meterStateA(float a, float)
{
    return a > 0.6f ? 2 : 0;
}

float gainReductionScale(float, float b)
{
    return bipolarScale15(b);
}
} // namespace rider

namespace warmth
{
const char* const presets[] = {"drv=33,hrm=0,col=0,trim=0,wmix=100", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, warmthParams);
}

// Clears word 5 by hand, since the table starts at 6. Words 0 to 4 are left for computeDsp, which
// must follow.
void resetDsp(const DynSlot& slot, float* state)
{
    state[5] = 0.0f;
    loadDynProgram(slot, state, warmthFirstWord, warmthWords);
}

// Computes the words without sending them. The tilt comes first because its b0 is taken out of the
// filter and put into the gains: the drive is multiplied by it and the wet level divided by it.
WarmthWords computeWords(bool on, Cpar** p)
{
    const float drive = p[0]->getValue();
    const double harmonics = p[1]->getValue();
    const float colour = p[2]->getValue();
    WarmthWords words;

    // Tilt: a first-order shelf around 2 kHz for a dark colour and 500 Hz for a bright one, levelled by half its
    // gain so that the colour turns the spectrum about the shelf.
    float tilt[5];
    // Off asks for a shelf of 0 dB, and so does a colour of 0, where the corner frequency no
    // longer matters.
    designHighShelf1(tilt, colour < 0.0f ? 2000.0f : 500.0f, on ? -6.0f * colour : 0.0f, layoutB2B0B1A2A1);
    biquadScaleDb(tilt, on ? 3.0f * colour : 0.0f, layoutB2B0B1A2A1);
    const Biquad t = biquadLoad(tilt, layoutB2B0B1A2A1);
    // The pole is stored with both signs, here and in tiltFeedback, so the two must always come
    // from the same design.
    words.tiltPole = -t.a1;
    // Dividing by b0 leaves a leading coefficient of 1; b0 itself returns in words.drive.
    words.tiltZero = t.b1 / t.b0;
    words.tiltFeedback = t.a1;

    // Harmonics: the drive stage's odd polynomial evaluated at its operating point.
    const float e = (float) ((harmonics / 200.0 + 0.5) * 0.2);
    // The knob maps to 0 to 0.2, so its centre is 0.1 and not 0. The powers are taken in double
    // and rounded once at the end.
    const double ed = e;
    const double e2 = ed * ed;
    words.harmonics = e;
    // The negated polynomial at e: the centre, 0.1, gives about -0.1825, and HARM at -100 gives 0.
    words.harmonicsPolynomial =
        (float) -(1.8408197 * ed - 1.620589 * ed * e2 + 1.2904326 * ed * e2 * e2 - 0.50766166 * ed * e2 * e2 * e2);

    // Lowers the wet level as the drive rises: the straight part alone takes off 26 dB at a drive
    // of 100, and the five-point map adds a curved correction. TRIM is added in dB.
    const float headroom = mapLinear5(drive, 0.0f, 100.0f, 0.0f, -2.0f, -3.0f, -3.2f, -3.3f) + 6.0f -
                           26.0f * drive / 100.0f + p[3]->getValue();
    const float level = lin(headroom);
    const float wet = p[4]->getValue() / 100.0f;
    // The drive runs from -12 dB at 0 to +24 dB at 100, so the default of 33 is close to unity at
    // -0.12 dB.
    words.drive = on ? t.b0 * lin(36.0f * drive / 100.0f - 12.0f) : 1.0f;
    words.dry = on ? 1.0f - wet : 1.0f;
    // Level, and with it TRIM, acts on the wet path only. Off gives dry 1 and wet 0, so the input
    // passes alone.
    words.wet = on ? wet * level / t.b0 : 0.0f;
    return words;
}

// Fills the state first and sends afterwards. The way the words are sent depends on the kind of
// slot, but the state has the same layout for both.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    const WarmthWords words = computeWords(on, p);
    w[0] = words.tiltPole;
    w[1] = words.tiltZero;
    w[2] = words.tiltFeedback;
    w[3] = words.harmonics;
    w[4] = words.harmonicsPolynomial;
    const float m = words.drive;
    const float r = words.dry;
    const float tw = words.wet;

    // The stage keeps its own dry/wet words; floats 20 to 27 hold the copies the mix writes send.
    w[5] = m;
    // Words 20 to 22 mirror the three-value mix of a channel slot and 24 to 27 the four-value mix
    // of the others, so both sets are filled whichever is sent. Word 23 is not touched.
    w[20] = m;
    w[21] = r;
    w[22] = tw;
    w[24] = r;
    w[25] = r;
    w[26] = tw;
    w[27] = tw;

    // Without a block the state is still up to date, but nothing is sent.
    if (slot.block == nullptr)
        return;
    if (isChannelSlot(slot.slotType))
    {
        // This mix carries the drive itself, so only the five tilt and harmonics words follow.
        const float mix[3] = {m, r, tw};
        slot.block->writeWarmthMix(slot.slotType, mix);
        writeDynCrossoverWords(slot, w, 0, 5);
    }
    else
    {
        // Dry and wet appear twice and the drive is absent, so the sixth word, w[5], has to carry
        // it.
        const float mix[4] = {r, r, tw, tw};
        slot.block->writeWarmthMix(slot.slotType, mix);
        writeDynCrossoverWords(slot, w, 0, 6);
    }
}

// Shows a level, not a reduction: 0 at -36 dB and below, about 0.59 at -18 dB, and full from about
// -5.7 dB up.
float gainReductionScale(float a, float)
{
    const float d = dBv(a);
    return d < -36.0f ? 0.0f : std::min(1.0f, (36.0f + d) * 0.033f);
}
} // namespace warmth
} // namespace ae::dynmodels
