// 76VARO, VARO, L670, CLMO and Q100: parameters, default presets and the words their knob laws give.
#include "models/dynamics/LevelerModels.h"

#include "models/dynamics/DynParamTable.h"
#include "models/dynamics/LevelerLaws.h"
#include "models/filters/FilterMath.h"

#include <algorithm>
#include <cmath>

using ncl::Cpar;

namespace ae::dynmodels
{
namespace
{
// ---- 76VARO ----

constexpr int limiterAmpAllButtons = 4;
// The ratio network of each button; "ALL" shares the pair of "20".
constexpr float limiterAmpRatioPairs[5][2] = {
    {6.8f, 0.2108f}, {13.2f, 0.6336f}, {22.0f, 1.254f}, {37.6f, 2.632f}, {37.6f, 2.632f}};

// The row order is a contract: computeWords reads these controls by position, INPUT as p[0]
// through RATIO as p[4]. Moving a row means changing the indices there.
constexpr DynParamDef limiterAmpParams[] = {
    linPar("in", "INPUT", -48.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb),
    linPar("out", "OUTPUT", -48.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb),
    linPar("att", "ATTACK", 1.0f, 7.0f, 0.1f, "%.1f"),
    linPar("rel", "RELEASE", 1.0f, 7.0f, 0.1f, "%.1f"),
    namesPar("ratio", "RATIO", limiterAmp::ratioNames),
};

// ---- VARO ----

constexpr DynParamDef varoParams[] = {
    linPar("ingain", "GAIN", 0.0f, 100.0f, 1.0f, "%.0f"),
    linPar("peak", "PEAK", 0.0f, 100.0f, 1.0f, "%.0f"),
    namesPar("mode", "MODE", levelerModeNames),
};

// ---- L670 ----

constexpr DynParamDef luskParams[] = {
    linPar("in", "INPUT", -20.0f, 0.0f, 0.25f, "%.2f", ncl::unitDb),
    linPar("thr", "THR", 0.0f, 10.0f, 0.25f, "%.2f"),
    intPar("time", "TIME", 1, 6),
    linPar("bias", "BIAS", 0.0f, 1.0f, 0.01f, "%.2f"),
};

// The six TIME positions: release, attack and four further time constants of the detector, in ms.
constexpr float luskTimes[6][6] = {
    {411.445f, 2.194f, 0.1f, 0.1f, 9999999.0f, 9999999.0f},
    {1120.519f, 2.194f, 0.1f, 0.1f, 9999999.0f, 9999999.0f},
    {2905.428f, 4.394f, 0.1f, 0.1f, 9999999.0f, 9999999.0f},
    {6977.125f, 8.794f, 0.1f, 0.1f, 9999999.0f, 9999999.0f},
    {3294.99609f, 4.394f, 3343.9751f, 0.1f, 1671.975f, 9999999.0f},
    {1743.653f, 2.194f, 3167.9751f, 7919.9751f, 791.975f, 791.975f},
};

// ---- CLMO ----

constexpr const char* calmoRatioNames[] = {"1.5:1", "2:1", "3:1", "4:1", "6:1", "10:1", "20:1", "NUKE"};
// Position of "10:1" in calmoRatioNames, the one item that gets a release curve of its own.
constexpr int calmoRatio10 = 5;

// RATIO's item number indexes calmoRatios directly, so a name added to or removed from its list
// needs the same change in that table.
constexpr DynParamDef calmoParams[] = {
    linPar("in", "INPUT", 0.0f, 10.0f, 0.1f, "%.1f"),   linPar("out", "OUTPUT", 0.0f, 10.0f, 0.1f, "%.1f"),
    linPar("att", "ATTACK", 0.0f, 10.0f, 0.1f, "%.1f"), linPar("rel", "RELEASE", 0.0f, 10.0f, 0.1f, "%.1f"),
    namesPar("ratio", "RATIO", calmoRatioNames),
};

// Per ratio: input scale a, the first two attack points b and c, the knee d and the make-up slope u.
struct CalmoRatio
{
    // a scales word 6 and through it word 21; d sets both word 9 and word 14, with opposite signs;
    // u goes to word 18 alone.
    float a, b, c, d, u;
};
constexpr CalmoRatio calmoRatios[] = {
    {2.84806991f, 0.134440005f, 2.64829993f, 1.5f, 0.0f},    {2.84806991f, 0.335545003f, 2.97627306f, 3.5f, -0.1f},
    {2.84806991f, 0.436096996f, 3.30429792f, 5.8f, -0.31f},  {2.84806991f, 0.536650002f, 3.30429792f, 8.9f, -0.45f},
    {2.47142005f, 0.838307023f, 3.63232088f, 11.8f, -0.64f}, {2.47142005f, 1.54217398f, 4.94441509f, 41.4f, -1.74f},
    {5.18915987f, 2.3465929f, 6.25650978f, 42.7f, -7.24f},   {6.65910006f, 3.63232088f, 7.24058008f, 60.9f, -8.52f},
};

// ---- Q100 ----

constexpr const char* quin100SpeedNames[] = {"FAST", "MED", "SLOW"};

// Both selectors use the same three names. The ATTACK item picks the row of quin100Attacks, the
// RELEASE item the column of b1 and b2 inside it.
constexpr DynParamDef quin100Params[] = {
    linPar("ingain", "GAIN", 0.0f, 10.0f, 0.1f, "%.1f"),
    linPar("gr", "GAIN RED", 0.0f, 10.0f, 0.1f, "%.1f"),
    namesPar("att", "ATTACK", quin100SpeedNames),
    namesPar("rel", "RELEASE", quin100SpeedNames),
};

// The gain-reduction knob's law and the input knob's gain in dB, by whole knob steps.
constexpr float quin100Reduction[] = {0.0f,          1.62616507e-5f, 0.000800491485f, 0.0300263055f,
                                      0.0608499572f, 0.11162819f,    0.281215161f,    0.50679034f,
                                      0.771482408f,  1.03969455f,    1.04385078f};
// Read at twice the knob value, so the 21 entries lie half a knob unit apart: knob 2.5 reads entry
// 5, which is 0 dB.
constexpr float quin100InputDb[] = {-80.0f, -37.7f, -18.1f, -10.0f, -3.6f, 0.0f,  3.25f,  4.55f, 5.55f, 6.45f, 7.35f,
                                    9.25f,  11.15f, 12.4f,  13.25f, 14.1f, 14.7f, 15.25f, 15.8f, 16.2f, 16.7f};

// Detector times in seconds by attack item; the release times depend on both selectors.
struct Quin100Attack
{
    // a1, a3 and a4 end up as one minus their factor (words 38, 42 and 43), a2 as the plain factor
    // (word 40).
    float a1, a2, a3, a4;
    // Indexed by the release item; gives word 39.
    float b1[3];
    // Indexed by the release item; gives word 45.
    float b2[3];
};
// The rows follow quin100SpeedNames, from FAST to SLOW.
constexpr Quin100Attack quin100Attacks[] = {
    {0.000176248577f,
     0.432583213f,
     0.542656004f,
     0.180716261f,
     {0.000175165405f, 0.000175902067f, 0.000176167596f},
     {0.0252523702f, 0.0610206313f, 0.123946309f}},
    {0.0107279336f,
     0.450545251f,
     0.574341059f,
     0.191268161f,
     {0.00785618369f, 0.00960917212f, 0.0104435198f},
     {0.0254510827f, 0.062193878f, 0.128884628f}},
    {0.0539969541f,
     0.526623607f,
     0.704268575f,
     0.234537303f,
     {0.0190142393f, 0.034049917f, 0.0474883541f},
     {0.0260886364f, 0.0661433637f, 0.147083908f}},
};

/** Table entry at the integer part of x (at most maxIndex), moved toward the next by the fraction. */
template <size_t n> float interpolate(const float (&table)[n], float x, int maxIndex)
{
    // maxIndex may be at most n - 2, because entry i + 1 is read too. The top of the range still
    // comes out right: x = 10 with maxIndex 9 gives i = 9 and a fraction of 1, which is entry 10.
    // Only the index is clamped, so an x outside the table continues the line of the end segment.
    const int i = std::clamp((int) x, 0, maxIndex);
    return table[i] + (x - (float) i) * (table[i + 1] - table[i]);
}

// The Q100 table holds seconds, while envelopeFactor is given milliseconds by the other models
// here.
float factorOfSeconds(float seconds)
{
    return envelopeFactor(1000.0f * seconds);
}
} // namespace

namespace limiterAmp
{
const char* const presets[] = {"in=-30,out=-27,att=2,rel=2,ratio=8", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, limiterAmpParams);
}

// Only fills w; sending the words to the slot is left to the caller. Switching off zeroes word 6
// and its multiple, word 22, while the time and ratio words still follow the knobs.
void computeWords(bool on, Cpar** p, float* w)
{
    // Also the row of limiterAmpRatioPairs, read without a clamp, so that table needs a row for
    // each ratio name.
    const int q = p[4]->getIndex();
    const bool all = q == limiterAmpAllButtons;
    const float att = p[2]->getValue();
    const float rel = p[3]->getValue();

    // All buttons in drive the input twice as hard and switch to faster detector curves.
    w[6] = on ? 16.373f * lin(p[0]->getValue()) * (all ? 2.0f : 1.0f) : 0.0f;
    // Built on word 6 and so computed after it: the doubling for "ALL" and the zero when off both
    // carry over.
    w[22] = w[6] * 63.0f * lin(p[1]->getValue());
    const float ta = all ? mapLinear5(att, 1.0f, 7.0f, 700.0f, 488.1f, 293.2f, 224.1f, 50.0f)
                         : mapLinear5(att, 1.0f, 7.0f, 616.5f, 491.5f, 346.4f, 200.9f, 74.48f);
    // Attack is kept as one minus the factor, release below as the factor itself. Both curves fall
    // as the knob rises, so a higher setting is a shorter time.
    w[15] = 1.0f - envelopeFactor(3.0f * ta);
    const float tr = all ? mapLinear3(rel, 1.0f, 7.0f, 507.6f, 301.91f, 106.5f)
                         : mapLinear5(rel, 1.0f, 7.0f, 1109.39f, 877.84f, 597.39f, 310.88f, 61.16f);
    w[16] = envelopeFactor(3.0f * tr);
    // "20" and "ALL" read equal pairs here; what sets them apart is the input drive, the time
    // curves and words 17 and 21.
    w[7] = limiterAmpRatioPairs[q][0];
    w[8] = limiterAmpRatioPairs[q][1];
    w[21] = all ? 0.0014f : 0.001f;
    w[17] = all ? -0.0022f : 0.0f;
}

// Words 18 to 20 lie inside the second run but are not computed here, so they go out as w holds
// them. The state must be loaded before this runs.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    computeWords(on, p, w);
    writeDynRun(slot, w, 6, 8);
    writeDynRun(slot, w, 15, 22);
}

// The limits meet the line between them: -20 dB gives -1 and +3 dB gives 0.15, so the reading does
// not jump at either end; -10 dB gives -0.5. The test on g itself settles zero and negative
// values, whatever dBv makes of them.
float gainReductionScale(float, float g)
{
    const float db = dBv(g);
    if (g <= 5e-7f || db < -20.0f)
        return -1.0f;
    return db > 3.0f ? 0.15f : db / 20.0f;
}
} // namespace limiterAmp

namespace varo
{
const char* const presets[] = {"ingain=40,peak=20,mode=comp", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, varoParams);
}

// Word 28 is not adjacent to words 8 and 9, so it is written on its own.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    // The on switch silences the peak reduction only; the input gain stays.
    const LevelerWords words =
        varoLevelerWords(p[0]->getValue(), on ? p[1]->getValue() : 0.0f, p[2]->getIndex() == levelerModeLimit);
    w[28] = words.gain;
    w[8] = words.limit;
    w[9] = words.peak;
    writeDynRun(slot, w, 8, 9);
    writeDynWords(slot, w, 28, 1);
}
} // namespace varo

namespace lusk
{
const char* const presets[] = {"in=-10,thr=5,time=2,bias=1", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, luskParams);
}

// Word 17 has to be computed before word 8, which is a multiple of it. Word 10 is inside the run
// but not set here and goes out as the state holds it.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    const float x = p[0]->getValue();
    const float x2 = x * x;
    // A fifth-order polynomial in the input knob's dB. At 0 dB just the constant remains, and the
    // word is 0.5 * 9.8729817, about 4.936. Regrouping the terms can change the single-precision
    // rounding.
    w[17] = 0.5f * (0.013393957f * x2 * x + 0.18731735f * x2 + 1.7105342f * x + 9.8729817f + 0.00052145943f * x2 * x2 +
                    8.16143655e-6f * x2 * x2 * x);

    const float t = p[1]->getValue();
    const float t2 = t * t;
    // The threshold knob's polynomial. At knob 0 it is the constant, about -0.0082, and at the
    // first step, 0.25, about 0.07.
    const float h = -0.0047594966f * t2 * t + 0.019396505f * t2 + 0.30866687f * t - 0.0082040856f +
                    0.0004439539f * t2 * t2 - 1.40981154e-5f * t2 * t2 * t;
    // The test for h >= 0 turns the slightly negative value at knob 0 into an exact 0, the same
    // word as when off.
    w[8] = on && h >= 0.0f ? w[17] * 0.35f * h : 0.0f;
    // Runs from -2.6543 at knob 0 to -0.0007 at knob 1, so it stays negative over the whole
    // travel.
    w[9] = p[3]->getValue() * 2.6536f - 2.6543f;

    // The clamp keeps the index within the six rows of the table.
    const float(&c)[6] = luskTimes[std::clamp(p[2]->getIndex(), 0, 5)];
    // The columns are not in word order: attack, column 1, goes to word 11 and release, column 0,
    // to word 12.
    w[11] = 1.0f - envelopeFactor(c[1]);
    w[12] = envelopeFactor(c[0]);
    w[15] = 1.0f - envelopeFactor(c[2]);
    w[16] = 1.0f - envelopeFactor(c[3]);
    // Factor minus one, the opposite sign of words 15 and 16. A time of 9999999 ms brings the
    // factor close to 1 and the word close to 0.
    w[14] = envelopeFactor(c[4]) - 1.0f;
    w[13] = envelopeFactor(c[5]) - 1.0f;
    writeDynRun(slot, w, 8, 17);
}
} // namespace lusk

namespace calmo
{
const char* const presets[] = {"in=4,out=3,att=4,rel=5,ratio=3:1", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, calmoParams);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    // An eighth of the sample rate; the times below are counted in these slower steps.
    const double k = 0.125 * (double) dynClock().fs;
    const int item = p[4]->getIndex();
    const CalmoRatio& r = calmoRatios[item];

    // Off acts like INPUT at 0, where the curve is 0, so words 6 and 21 both become 0.
    const float in = on ? p[0]->getValue() : 0.0f;
    w[6] = r.a * mapLinear5(in, 0.0f, 10.0f, 0.0f, 0.47101f, 1.0f, 3.94202f, 11.613f);
    w[21] = w[6] * mapLinear5(p[1]->getValue(), 0.0f, 10.0f, 0.0f, 0.2955f, 1.6433f, 2.455f, 7.266f);

    // The ratio supplies the first two points of the curve; at 3:1 and knob 0 the time is about
    // 0.436 ms. The points must stay above zero, because the next step divides by the time.
    const double ta = mapLinear5(p[2]->getValue(), 0.0f, 10.0f, r.b, r.c, 10.8488f, 32.7346f, 110.0f);
    // Example at 48 kHz: k is 6000, so 10 ms gives 10 * 0.001 * 6000 * 3 = 180 steps and a word of
    // 1 - exp(-1/180), about 0.0055.
    w[19] = 1.0f - ePow(-1.0 / (ta * 0.001 * k * 3.0));
    const float rel = p[3]->getValue();
    const double tr = item == calmoRatio10
                          ? mapLinear5(rel, 0.0f, 10.0f, 9.871f, 24.8853f, 44.6937f, 99.0692f, 111.5955f)
                          : mapLinear5(rel, 0.0f, 10.0f, 10.5405f, 29.6383f, 62.8165f, 273.92f, 397.1853f);
    w[17] = ePow(-1.0 / (tr * 0.001 * k * 3.0));

    w[9] = -17.260724f * r.d;
    w[14] = 676620.33f * r.d;
    w[18] = -76.756783f * r.u;
    // Word 11 inside the run is the table address resetDsp loaded.
    writeDynRun(slot, w, 6, 21);
}

// Positive for reduction, unlike limiterAmp's version: -10 dB gives 0.5. The cap of 1.3 is the
// line's own value at -26 dB, so there is no jump. Gains above 0 dB come out negative, without a
// lower limit.
float gainReductionScale(float, float g)
{
    const float db = dBv(g);
    return db < -26.0f ? 1.3f : db / -20.0f;
}
} // namespace calmo

namespace quin100
{
const char* const presets[] = {"ingain=3,gr=3,att=MED,rel=MED", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, quin100Params);
}

// Words 41, 44, 47 and 48 are inside the run but not set here; they go out as the state holds
// them.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    const Quin100Attack& a = quin100Attacks[p[2]->getIndex()];
    const int r = p[3]->getIndex();

    // 9 is the last usable start index, as the table has 11 entries.
    w[49] = 0.08f * interpolate(quin100Reduction, p[1]->getValue(), 9);
    // Off is marked by -1, which a gain converted from dB cannot produce. GAIN 3 reads position 6,
    // which is 3.25 dB.
    w[46] = on ? lin(interpolate(quin100InputDb, 2.0f * p[0]->getValue(), 19)) : -1.0f;
    w[38] = 1.0f - factorOfSeconds(a.a1);
    w[39] = factorOfSeconds(a.b1[r]);
    w[40] = factorOfSeconds(a.a2);
    w[42] = 1.0f - factorOfSeconds(a.a3);
    w[43] = 1.0f - factorOfSeconds(a.a4);
    w[45] = factorOfSeconds(a.b2[r]);
    writeDynRun(slot, w, 38, 49);
}
} // namespace quin100
} // namespace ae::dynmodels
