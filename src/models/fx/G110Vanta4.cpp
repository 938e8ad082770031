// The GRAVO 110 and VANTA EQ4 equalisers: parameters, sections and defaults.
#include "models/fx/G110Vanta4.h"

#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/fx/EqKnobTables.h"
#include "models/fx/EqTableLookup.h"
#include "ncl/Cpar.h"

#include <algorithm>
#include <cmath>

namespace ae::fxmodels
{
namespace
{
using ncl::Cpar;
using namespace eqLookup;

constexpr uint32_t codeParam = 1;
} // namespace

namespace g110Eq
{
const char* const preset = "peq=1,lmf=7,lmg=0,lmq=5,lmf3=0,hmf=3,hmg=0,hmq=5,hmf3=0,shv=1,lf=56,lg=0,hf=10k,hg=0,g=0";

namespace
{
enum Param
{
    peq,
    lmf,
    lmg,
    lmq,
    lmf3,
    hmf,
    hmg,
    hmq,
    hmf3,
    shv,
    lf,
    lg,
    hf,
    hg,
    gain
};

void defineKnob(Cpar* p, const char* key, const char* label)
{
    p->defineLin(key, label, codeParam, 0.0f, 10.0f, 0.1f, "%.1f");
}

void defineGainKnob(Cpar* p, const char* key, const char* label)
{
    p->defineLin(key, label, codeParam, -5.0f, 5.0f, 0.1f, "%.1f", 0.0f);
}

/** Bell frequencies at the knob positions 0, 2.5, 5, 7.5 and 10, normal and with the range switch. */
constexpr float lmFrequencies[2][5] = {{37.0f, 86.4f, 119.5f, 174.5f, 410.2f},
                                       {117.8f, 278.1f, 381.9f, 559.5f, 1308.0f}};
constexpr float hmFrequencies[2][5] = {{547.6f, 1284.4f, 1770.5f, 2582.2f, 6071.9f},
                                       {1704.5f, 4018.6f, 5525.1f, 8056.8f, 19006.7f}};

/**
    A bell from the circuit of a 22 kOhm boost/cut pot and a Q pot: the pot's two halves R1 and R2 and the Q pot Rq
    give the circuit's two terms Rr and Ss, whose ratio is the bell's level. V enlarges the level and Q beyond the
    knob's end when the amount exceeds 1.
*/
void potBell(SectionBlock& out, int k, const float (&frequencies)[5], float freqKnob, float qKnob, float setting)
{
    const float m = std::clamp(0.5f * setting + 0.5f, 0.0f, 1.0f);
    const double r1 = 22000.0f * (1.0f - m);
    const double r2 = 22000.0 - r1;
    const double rq = 5000.0f * (1.0f - qKnob / 10.0f) + 1200.0f;
    const auto den = (double) (float) (-529891084.8 * 22000.0 - 64620.864 * 22000.0 * rq - 48171.9168 * r1 * r2 -
                                       5.874624 * r1 * r2 * rq);
    const auto rr =
        (float) ((-93952.32 * r1 * rq - 199110589.44 * r2 - 602629.4848 * r2 * rq - 8.54112 * r1 * r2 * rq) / den);
    const auto ss =
        (float) ((93952.32 * r2 * rq + 199110589.44 * r1 + 602629.4848 * r1 * rq + 8.54112 * r1 * r2 * rq) / den);
    const float ratio = -rr / ss;
    const float level = ratio > 5e-7f ? 20.0f * std::log10(ratio) : -127.0f;
    const float v = std::max(1.0f, std::abs(setting));
    const float q = rr > -ss ? -v / ss : v / rr;
    const float freq = mapLinear5(freqKnob, 0.0f, 10.0f, frequencies[0], frequencies[1], frequencies[2], frequencies[3],
                                  frequencies[4]);
    out.matchedBell(k, freq, std::sqrt(v) * level, q);
}

/** The HF table position of a relative gain w (1 at the knob's end): a square-root law up to 7, then linear. */
float hfPosition(float w)
{
    if (w <= 1.0f)
        return 7.0f * (1.09265101f - std::sqrt(2.37918823f - 2.37060402f * (0.5f * w + 0.5f)));
    return 7.0f + 2.0f * (w - 1.0f);
}
} // namespace

void defineParams(Cpar** params, int* next)
{
    static const char* const lowNames[] = {"33", "56", "95", "160", "270", "460"};
    static const char* const highNames[] = {"3k3", "4k7", "6k8", "10k", "15k", "18k"};
    Cpar** p = params + *next;
    p[peq]->defineInt("peq", "PEQ ON", codeParam, 0, 1);
    defineKnob(p[lmf], "lmf", "LM FREQ");
    defineGainKnob(p[lmg], "lmg", "LM GAIN");
    defineKnob(p[lmq], "lmq", "LM Q");
    p[lmf3]->defineInt("lmf3", "LM x3", codeParam, 0, 1);
    defineKnob(p[hmf], "hmf", "HM FREQ");
    defineGainKnob(p[hmg], "hmg", "HM GAIN");
    defineKnob(p[hmq], "hmq", "HM Q");
    p[hmf3]->defineInt("hmf3", "HM x3", codeParam, 0, 1);
    p[shv]->defineInt("shv", "SHV ON", codeParam, 0, 1);
    p[lf]->defineEnum("lf", "LF FREQ", codeParam | ncl::unitHz, 6, lowNames, false);
    defineGainKnob(p[lg], "lg", "LF GAIN");
    p[hf]->defineEnum("hf", "HF FREQ", codeParam | ncl::unitHz, 6, highNames, false);
    defineGainKnob(p[hg], "hg", "HF GAIN");
    p[gain]->defineLin("g", "GAIN", codeParam, -18.0f, 18.0f, 0.5f, "%.1f", 0.0f);
    *next += paramCount;
}

void compute(Cpar* const* p, float x, bool tenSections, float* coefficients, AnalogPrototype* prototype)
{
    SectionBlock out(coefficients, prototype);
    const G110Tables& tb = g110Tables;
    const bool shelvesOn = p[shv]->getIndex() > 0;

    // Sections 0 and 1: the LF record's low shelf with its companion high shelf; the output gain rides on the first.
    // The stored gains carry the sign of a cut.
    const float lowGain = p[lg]->getValue();
    const float t = shelvesOn ? x * std::abs(lowGain) : 0.0f;
    const GainPoint low = gainPoint(t <= 5.0f ? t : 0.2f * t + 4.0f, 5);
    const auto& record = tb.lf[std::clamp(p[lf]->getIndex(), 0, 5)];
    float v[8];
    for (int k = 0; k < 8; ++k)
        v[k] = at(&record[0][k], 8, low);
    twoQShelf(out, 0, false, v[0], v[1], v[2], v[3], lowGain < 0.0f);
    out.scaleDb(0, x * p[gain]->getValue());
    twoQShelf(out, 1, true, v[4], v[5], v[6], v[7], lowGain < 0.0f);

    // Section 2: HF shelf; its gains carry the sign of a boost.
    const float highGain = p[hg]->getValue();
    const float w = shelvesOn ? x * std::abs(highGain) / 5.0f : 0.0f;
    const GainPoint high = gainPoint(hfPosition(w), 7);
    const int choice = std::clamp(p[hf]->getIndex(), 0, 5);
    twoQShelf(out, 2, true, at(tb.hf[0][choice], high), at(tb.hf[1][choice], high), at(tb.hf[2][choice], high),
              at(tb.hf[3][choice], high), highGain > 0.0f);

    // Sections 3 and 4: the bells; with PEQ off their pots stand at the centre.
    const float peqOn = p[peq]->getIndex() > 0 ? 1.0f : 0.0f;
    potBell(out, 3, lmFrequencies[p[lmf3]->getIndex() > 0 ? 1 : 0], p[lmf]->getValue(), p[lmq]->getValue(),
            peqOn * x * p[lmg]->getValue() / 5.0f);
    potBell(out, 4, hmFrequencies[p[hmf3]->getIndex() > 0 ? 1 : 0], p[hmf]->getValue(), p[hmq]->getValue(),
            peqOn * x * p[hmg]->getValue() / 5.0f);

    setIdentities(out, 5, tenSections ? 10 : 6);
}
} // namespace g110Eq

namespace vanta4Eq
{
namespace
{
enum Param
{
    sub,
    band40,
    band160,
    band650,
    band2k5,
    air,
    airMode,
    autoGain
};

constexpr int airModeOff = 0;

/** Level law of a path: the offset w and the levels y0..y4 at p = 0, 0.25, 0.5, 0.75, 1. */
struct LevelLaw
{
    float offset;
    float y[5];
};

constexpr LevelLaw levelLaws[pathCount] = {
    {-21.66f, {-16.2f, -13.3f, 0.0f, 14.5f, 23.7f}}, {-21.56f, {-16.3f, -12.2f, 0.0f, 13.0f, 21.6f}},
    {-22.02f, {-15.8f, -12.2f, 0.0f, 14.5f, 23.3f}}, {-22.52f, {-15.3f, -11.6f, 0.0f, 13.7f, 22.5f}},
    {-22.34f, {-15.0f, -11.5f, 0.0f, 14.4f, 23.6f}}, {-39.1f, {0.0f, 3.3f, 15.5f, 29.7f, 38.2f}},
};

/** The second-order low paths: pole radius term c, J, and the numerator's n2 and n0; [fs above 46 kHz][path]. */
struct LowPath
{
    float c;
    float j;
    float n2;
    float n0;
};

constexpr LowPath lowPaths[2][3] = {
    {{0.997221887f, -1.99722004f, 0.990279615f, 1.00694203f},
     {0.988893092f, -1.98886204f, 0.960952818f, 1.02794003f},
     {0.95595938f, -1.95546603f, 0.846025586f, 1.10993397f}},
    {{0.997447371f, -1.99744594f, 0.991068423f, 1.00637901f},
     {0.989790916f, -1.98976398f, 0.964109123f, 1.02568197f},
     {0.959464729f, -1.95904696f, 0.858280718f, 1.10118401f}},
};

/** The 650 path: c, J3, J3' and the numerator's n2 and n0. */
struct MidPath
{
    float c;
    float j3;
    float j3Dry;
    float n2;
    float n0;
};

constexpr MidPath midPaths[2] = {{0.83222121f, -1.92873001f, -1.82477105f, 0.466091692f, 1.47008801f},
                                 {0.844906688f, -1.927356f, -1.83857203f, 0.502801001f, 1.43088996f}};

/** The first-order 2k5 path: h, m and its pole a. */
struct FirstOrderPath
{
    float h;
    float m;
    float a;
};

constexpr FirstOrderPath presencePaths[2] = {{8.22451782f, -8.06250191f, 0.837983429f},
                                             {8.27260399f, -8.12282085f, 0.850216925f}};

/** The AIR path's row (T0 .. T4) per AIR MODE; "OFF" holds the row of "2k5". [fs above 46 kHz][mode]. */
constexpr float airRows[2][6][5] = {
    {{8.85455418f, 9.73803616f, -18.5759106f, -0.700904429f, 1.68422306f},
     {8.85455418f, 9.73803616f, -18.5759106f, -0.700904429f, 1.68422306f},
     {7.13944483f, 8.62922001f, -15.7127304f, -0.487535208f, 1.43159795f},
     {3.49913311f, 6.96800709f, -10.1627598f, -0.166142404f, 0.86176002f},
     {0.972403884f, 4.77471018f, -5.04705477f, 0.00549054518f, 0.294449896f},
     {-0.320460886f, 2.90369296f, -1.30375695f, 0.00407112297f, -0.28354609f}},
    {{9.00550842f, 9.82755375f, -18.8188095f, -0.721703529f, 1.70744705f},
     {9.00550842f, 9.82755375f, -18.8188095f, -0.721703529f, 1.70744705f},
     {7.37066412f, 8.77817535f, -16.1000404f, -0.516109824f, 1.46731198f},
     {3.80557203f, 7.19875479f, -10.7300501f, -0.193755895f, 0.919475913f},
     {1.13683796f, 5.0159812f, -5.48924589f, -0.00429831911f, 0.34072569f},
     {-0.196237803f, 3.04500508f, -1.675789f, 0.0138922399f, -0.186869904f}},
};

/** How far a control drives its path beyond the knob's end (|t| > 1). */
float excessMultiplier(int path, float t)
{
    if (std::abs(t) <= 1.0f)
        return 1.0f;
    if (t < -1.0f)
        return path == air ? 1.0f : t * t;
    switch (path)
    {
        case sub:
            return 1.0f + 0.4f * (t - 1.0f);
        case band2k5:
            return 1.0f + 0.5f * (t - 1.0f);
        case air:
            return 1.0f + 0.25f * (t - 1.0f);
        default:
            return std::sqrt(t);
    }
}

/** The path's section: F times the path at gain G plus D of the dry signal through the same poles. */
Biquad pathSection(int path, int family, int mode, float fg, float dry)
{
    switch (path)
    {
        case band650:
        {
            const MidPath& k = midPaths[family];
            return {dry + fg * k.n0, k.j3 * fg + k.j3Dry * dry, k.c * dry + fg * k.n2, -k.j3Dry, -k.c};
        }
        case band2k5:
        {
            const FirstOrderPath& k = presencePaths[family];
            return {dry + fg * k.h, k.m * fg - k.a * dry, 0.0f, k.a, 0.0f};
        }
        case air:
        {
            const float* t = airRows[family][mode];
            return {fg * t[1] + dry, fg * t[2] - dry * t[4], fg * t[0] - dry * t[3], t[4], t[3]};
        }
        default:
        {
            const LowPath& k = lowPaths[family][path];
            return {dry + fg * k.n0, k.j * (fg + dry), k.c * dry + fg * k.n2, -k.j, -k.c};
        }
    }
}
} // namespace

void defineParams(Cpar** params, int* next)
{
    static const char* const keys[] = {"sub", "40", "160", "650", "2k5"};
    static const char* const labels[] = {"SUB", "40", "160", "650", "2k5"};
    static const char* const airModes[] = {"OFF", "2k5", "5k", "10k", "20k", "40k"};
    Cpar** p = params + *next;
    for (int k = 0; k < 5; ++k)
        p[k]->defineLin(keys[k], labels[k], codeParam, -5.0f, 5.0f, 0.05f, "%.1f", 0.0f);
    p[air]->defineLin("air", "AIR", codeParam, 0.0f, 10.0f, 0.05f, "%.1f", 0.0f);
    p[airMode]->defineEnum("airm", "AIR MODE", codeParam, 6, airModes, false);
    p[autoGain]->defineInt("again", "AUTO", codeParam, 0, 1);
    *next += paramCount;
}

void pathGains(Cpar* const* p, float x, float* gains, AutoLevel autoLevel)
{
    const float drive = std::max(1.0f, x);
    const int mode = std::clamp(p[airMode]->getIndex(), 0, 5);
    for (int k = 0; k < pathCount; ++k)
    {
        const float t = p[k]->getValue() * (k == air ? 0.1f : 0.2f) * drive;
        float position = std::clamp(t, -1.0f, 1.0f);
        if (k != air)
            position = 0.5f * position + 0.5f;
        const LevelLaw& law = levelLaws[k];
        const float levelDb = excessMultiplier(k, t) *
                                  mapLinear5(position, 0.0f, 1.0f, law.y[0], law.y[1], law.y[2], law.y[3], law.y[4]) +
                              law.offset;
        gains[k] = (float) std::pow(10.0, levelDb / 20.0);
        if (levelDb <= -98.0f)
            gains[k] = 0.0f;
    }
    if (mode == airModeOff)
        gains[air] = 0.0f;
    if (autoLevel == AutoLevel::always || p[autoGain]->getIndex() > 0)
    {
        // AUTO holds the loudness of the sum: the gains are scaled to a fixed total.
        float sum = 0.0f;
        for (int k = 0; k < pathCount; ++k)
            sum += gains[k];
        const float target = mode == airModeOff ? 0.3966148f : 0.4077065f;
        if (sum > 0.0f)
        {
            const float scale = std::sqrt(target / sum);
            for (int k = 0; k < pathCount; ++k)
                gains[k] *= scale;
        }
    }
}

void compute(Cpar* const* p, float x, float* out, AutoLevel autoLevel)
{
    float gains[pathCount];
    pathGains(p, x, gains, autoLevel);
    const int family = currentSampleClock().fs > 46000.0f ? 1 : 0;
    const int mode = std::clamp(p[airMode]->getIndex(), 0, 5);
    const float f = std::min(1.0f, x);
    const float dry = (1.0f - f) / 6.0f;
    for (int k = 0; k < pathCount; ++k)
        biquadStore(out + 5 * k, pathSection(k, family, mode, f * gains[k], dry), layout);
}

void applyDefaults(Cpar* const* p)
{
    for (int k = 0; k <= air; ++k)
        p[k]->setValue(0.0f);
    p[airMode]->setIndex(5);
    p[autoGain]->setIndex(1);
}
} // namespace vanta4Eq
} // namespace ae::fxmodels
