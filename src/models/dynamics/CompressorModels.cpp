// COMP, EXP and K160: parameters, default presets, initial words, word formulas, soft-knee curves, meter scales.
#include "models/dynamics/CompressorModels.h"

#include "models/dynamics/DynParamTable.h"
#include "models/dynamics/DynRatioLists.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using ncl::Cpar;

namespace ae::dynmodels
{
namespace
{
// The tables below start at word 5 because loadDynProgram fills words 0 to 4 with the identity key
// section, so table element i is word 5 + i.
constexpr int firstWord = 5;

// Labels pair with standardRatios by position; the two lists must keep the same length and order.
constexpr const char* expansionLabels[] = {"1:1.1", "1:1.2", "1:1.3", "1:1.5", "1:1.7", "1:2",
                                           "1:2.5", "1:3",   "1:3.5", "1:4",   "1:5",   "1:6",
                                           "1:8",   "1:10",  "1:20",  "1:50",  "1:100"};
// computeDetector tests for index 1, so RMS here and LOG below must stay second.
constexpr const char* detectorNames[] = {"PEAK", "RMS"};
constexpr const char* envelopeNames[] = {"LIN", "LOG"};

constexpr DynParamDef compParams[] = {
    linPar("thr", "THR", -60.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb),
    numbersPar("ratio", "RATIO", standardRatios, standardRatioLabels, "%3.1f"),
    intPar("knee", "KNEE", 0, 5),
    namesPar("det", "DETECTOR", detectorNames),
    linPar("att", "ATTACK", 0.0f, 120.0f, 1.0f, "%.0f", ncl::unitMs),
    linPar("hld", "HOLD", 1.0f, 200.0f, 1.0f, "%.0f", ncl::unitMs),
    logPar("rel", "RELEASE", 4.0f, 4000.0f, 121, "%.0f", ncl::unitMs),
    namesPar("env", "ENVELOPE", envelopeNames),
    switchPar("auto", "AUTO"),
};
// The expander reads its ratios the other way round and holds longer.
constexpr DynParamDef expanderParams[] = {
    compParams[0], numbersPar("ratio", "RATIO", standardRatios, expansionLabels, "%3.1f"), compParams[2], compParams[3],
    compParams[4], logPar("hld", "HOLD", 1.0f, 1000.0f, 121, "%.0f", ncl::unitMs),         compParams[6], compParams[7],
    compParams[8],
};
constexpr DynParamDef k160Params[] = {
    logPar("thr", "THR", 0.01f, 5.0f, 121, "%.2f"),
    // K160's list stops before the last ratio.
    withFirstItems(numbersPar("comp", "COMP", standardRatios, standardRatioLabels, "%3.1f"), 16),
};

// Covers words 5 to 44. computeDetector later rewrites 5 to 8 and 18 to 34; the others keep these
// values for as long as the program is loaded.
constexpr DynWord compWords[] = {fw(0.995427f),
                                 fw(0.004573f),
                                 fw(0.0f),
                                 fw(1.0f),
                                 fw(1.0f),
                                 fw(1e-08f),
                                 fw(0.0f),
                                 iw(-1),
                                 fw(1.2714412f),
                                 fw(-5.04935f),
                                 fw(8.349388f),
                                 fw(-8.071098f),
                                 fw(3.4997416f),
                                 fw(1.0f),
                                 fw(5.0f),
                                 fw(0.0f),
                                 fw(1.0f),
                                 fw(0.0f),
                                 fw(-0.5f),
                                 fw(20.0f),
                                 fw(1.0f),
                                 fw(0.0f),
                                 fw(1.0f),
                                 fw(0.001259983f),
                                 fw(0.0f),
                                 fw(0.0f),
                                 fw(0.0f),
                                 fw(0.0f),
                                 fw(0.011904761f),
                                 fw(0.08333333f),
                                 iw(-31),
                                 iw(20),
                                 iw(788),
                                 iw(1291),
                                 rw(0xFAF1038Cu),
                                 rw(0x1D866A45u),
                                 fw(-3.7961734e-15f),
                                 rw(0x7FFD10C0u),
                                 fw(1.0f),
                                 fw(0.125f)};

// Covers words 5 to 35, of which k160::computeDsp rewrites only 25 and 26.
constexpr DynWord k160Words[] = {fw(1.0f),         fw(256203.11f),   iw(-1),         fw(0.083377644f), fw(-0.33112258f),
                                 fw(0.5475301f),   fw(-0.52928054f), fw(0.2295035f), fw(0.06557727f),  iw(734970),
                                 fw(-0.8f),        fw(0.3719488f),   fw(126.0f),     fw(160.0f),       fw(107.51323f),
                                 fw(214.01059f),   fw(4.6666665f),   fw(-0.149f),    fw(0.15f),        fw(-1.66665f),
                                 fw(0.388f),       fw(3.609f),       fw(0.999f),     fw(0.001f),       fw(0.009818965f),
                                 fw(0.057025176f), fw(0.2401697f),   fw(0.692815f),  fw(1.0f),         fw(1.0f),
                                 fw(0.125f)};
// Absolute word number; its table element is 14 - 5 = 9, the integer that resetDsp replaces
// according to the slot type.
constexpr int k160TapWord = 14;
constexpr int32_t k160ChannelTap = 734970;
constexpr int32_t k160BusTap = 740354;

// The compressor and the expander differ only in these constants and in the direction of their laws.
struct DetectorVariant
{
    // Flips the sign of the level and threshold words and selects the ratio law and the AUTO
    // timing.
    bool expander;
    // Word 5 while AUTO is on, one value per sample rate family.
    float autoSmoothing48;
    float autoSmoothing44;
    // The four peakAuto values reach words 30 and 29 only with AUTO on and the detector at PEAK;
    // otherwise both words are 0.
    float peakAutoW30_48;
    float peakAutoW30_44;
    float peakAutoW29_48;
    float peakAutoW29_44;
};

constexpr DetectorVariant compressorVariant{false,        0.99895897f, 0.99886227f, 0.030199520f,
                                            0.032870229f, 2.754e-05f,  2.998e-05f};
constexpr DetectorVariant expanderVariant{true,         0.98955512f, 0.98863667f, 0.038018938f,
                                          0.041381162f, 1e-05f,      1.088e-05f};

// Positions in compParams and expanderParams alike. Moving a row in either table without moving
// its name here makes the formulas and curves read another knob.
enum DetectorParam
{
    thrParam,
    ratioParam,
    kneeParam,
    detParam,
    attParam,
    hldParam,
    relParam,
    envParam,
    autoParam
};

// Turns the nine parameters into detector words for both models. With AUTO on, the attack, hold,
// release and envelope parameters are not used: fixed timings selected by detector type and
// variant replace them.
void computeDetector(const DynSlot& slot, bool on, Cpar** p, float* w, const DetectorVariant& v)
{
    const DynClock clock = dynClock();
    // 46 kHz lies between 44.1 and 48 kHz, so the tabulated constants are picked per rate family,
    // whereas the timings below scale with t8.
    const bool rate48 = clock.fs >= 46000.0f;
    const double t8 = 8.0 * (double) clock.period;
    const bool rms = p[detParam]->getIndex() == 1;
    const bool automatic = p[autoParam]->isOn();
    const bool logEnvelope = p[envParam]->getIndex() == 1;
    const float knee = p[kneeParam]->getValue();

    if (automatic)
        w[5] = rate48 ? v.autoSmoothing48 : v.autoSmoothing44;
    else
        w[5] = rate48 ? 0.995427f : 0.995024f;
    // Words 5 and 6 always sum to 1, as do 7 and 8, and 25 and 26; change them in pairs.
    w[6] = 1.0f - w[5];
    w[7] = rms ? 1.0f : 0.0f;
    w[8] = 1.0f - w[7];

    if (automatic)
    {
        if (v.expander)
        {
            w[31] = -100.0f;
            w[32] = rms ? 100.0f : 0.0f;
            w[34] = (float) ((rms ? 0.91 : 1.8) * t8);
            w[28] = (float) ((rms ? 0.09 : 0.00042) * t8);
        }
        else
        {
            w[31] = rms ? 0.0f : -100.0f;
            w[32] = 0.0f;
            w[34] = 1.0f;
            w[28] = (float) ((rms ? 21.24 : 0.00042) * t8);
        }
        w[33] = rms ? 1.0f : (float) (1.197 * t8);
    }
    else
    {
        w[31] = logEnvelope ? 0.0f : -100.0f;
        w[32] = logEnvelope ? 0.0f : 100.0f;
        // LOG steps are the update interval over the time: 14 ms at 48 kHz gives 1000 * 0.00016667
        // / 14 = 0.0119. LIN uses the smaller scale.
        const double scale = logEnvelope ? 1000.0 : 16.64;
        // The knob reaches 0 ms; the 0.5 ms floor keeps the division below finite.
        const double attack = std::max(p[attParam]->getValue(), 0.5f);
        w[33] = (float) (scale * t8 / attack);
        w[28] = (float) (scale * t8 / (double) p[relParam]->getValue());
        // A 1 ms hold at 48 kHz gives 500 * 0.00016667 = 0.0833, the value compWords loads.
        w[34] = (float) (500.0 * t8 / (double) p[hldParam]->getValue());
    }

    const float sign = v.expander ? -1.0f : 1.0f;
    w[18] = sign * (rms ? 0.5f : 1.0f);
    // The threshold counts in units of 6 dB and loses its half-dB step: -10.5 dB becomes 10 / 6 =
    // 1.667 on the compressor. With the compressor off, the word equals that of a +100 dB
    // threshold.
    w[19] = on ? sign * -std::trunc(p[thrParam]->getValue()) / 6.0f : sign * -16.666666f;

    // Words 20 to 22 are the offset, square factor and half width that kneeLaw uses, so a change
    // to the knee belongs in both places. Knee 3 gives -0.9, -0.278 and 1.8.
    w[20] = -0.3f * knee;
    // Knee 0 would divide by zero, so the factor becomes a plain 1.
    w[21] = knee > 0.5f ? -1.0f / (1.2f * knee) : 1.0f;
    w[22] = 0.6f * knee;

    const float ratio = p[ratioParam]->getValue();
    // Slope of the gain change beyond the threshold: ratio 4 gives -0.75 on the compressor and +3
    // on the expander.
    w[23] = v.expander ? ratio - 1.0f : 1.0f / ratio - 1.0f;

    if (rms && automatic)
    {
        w[25] = rate48 ? 0.00092382f : 0.00100548f;
        w[27] = rate48 ? 0.00034553f : 0.00037605f;
    }
    else
    {
        w[25] = 1.0f;
        w[27] = 1.0f;
    }
    w[26] = 1.0f - w[25];

    if (!rms && automatic)
    {
        w[30] = rate48 ? v.peakAutoW30_48 : v.peakAutoW30_44;
        w[29] = rate48 ? v.peakAutoW29_48 : v.peakAutoW29_44;
    }
    else
    {
        w[29] = 0.0f;
        w[30] = 0.0f;
    }

    // Words 9 to 17 lie between the two runs and stay as loaded, so they are not sent again.
    writeDynWords(slot, w, 5, 4);
    // This run includes word 24, which is not computed here: it goes out as resetDsp left it in
    // the state, so the program must be loaded into the same state first.
    writeDynWords(slot, w, 18, 17);
}

// The soft knee in the detector's log units: straight below -0.6 k, a quadratic up to +0.6 k, then 0.
float kneeLaw(float b, const Cpar& kneePar)
{
    // The pieces meet at both ends. With k = 3, b = -1.8 gives 0.5 * (-1.8 - 0.9 - 0.9) = -1.8,
    // and b = +1.8 gives 0.5 * (1.8 - 0.9 - 0.9) = 0. With k = 0 the quadratic range is empty and
    // the knee is a hard corner.
    const float k = kneePar.getValue();
    if (b < -0.6f * k)
        return b;
    if (b < 0.6f * k)
    {
        const float q = kneePar.getIndex() > 0 ? -1.0f / (1.2f * k) : 1.0f;
        return 0.5f * (b - 0.3f * k + b * b * q);
    }
    return 0.0f;
}
} // namespace

namespace comp
{
void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, compParams);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, compWords, (int) std::size(compWords));
}

void computeDsp(const DynSlot& slot, bool on, Cpar** params, uint16_t, float* state)
{
    computeDetector(slot, on, params, state, compressorVariant);
}

const char* const presets[] = {"thr=-10,ratio=3,att=50,hld=20,rel=150,knee=3,det=rms,env=log,auto=1", nullptr};

// Converts dB to log2 units (0.1661 is log2(10) / 20), applies the knee and slope, and converts
// back with 6.0206 dB per unit. b is negative above the threshold: at -10 dB, ratio 4 and knee 0,
// an input of 0 dB gives b = -1.667 and an output near -7.5 dB.
float transferCurve(float x, Cpar** p)
{
    const float b = (float) (-0.16609641 * (double) x + 0.16666667 * (double) p[thrParam]->getValue());
    return x + kneeLaw(b, *p[kneeParam]) * (1.0f / p[ratioParam]->getValue() - 1.0f) * -6.02059991f;
}

} // namespace comp

namespace expander
{
void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, expanderParams);
}

// Has no program load of its own: expanderCallbacks pairs it with comp::resetDsp, so compWords
// must suit both models.
void computeDsp(const DynSlot& slot, bool on, Cpar** params, uint16_t, float* state)
{
    computeDetector(slot, on, params, state, expanderVariant);
}

const char* const presets[] = {"thr=-40,ratio=3,att=50,hld=100,rel=150,knee=1,det=rms,env=log,auto=1", nullptr};

// Mirrors the compressor's curve: b is negative below the threshold. At -40 dB, ratio 2 and knee
// 0, an input of -50 dB gives b = -1.638 and an output near -59.9 dB.
float transferCurve(float x, Cpar** p)
{
    const float b = (float) (0.16609641 * (double) x - 0.16666667 * (double) p[thrParam]->getValue());
    return x + kneeLaw(b, *p[kneeParam]) * (p[ratioParam]->getValue() - 1.0f) * 6.02059991f;
}
} // namespace expander

namespace k160
{
void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, k160Params);
}

void resetDsp(const DynSlot& slot, float* state)
{
    // The shared table is constant, so the slot's tap goes into a local copy before loading.
    DynWord words[std::size(k160Words)];
    std::copy(std::begin(k160Words), std::end(k160Words), words);
    words[k160TapWord - firstWord] = iw(isChannelSlot(slot.slotType) ? k160ChannelTap : k160BusTap);
    loadDynProgram(slot, state, firstWord, words, (int) std::size(words));
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    // Fitted curve for the threshold word: a knob value of 0.5 gives c = 0.810 and word 25 =
    // 0.482.
    const float c = (float) std::pow((double) p[0]->getValue(), 0.30335506);
    w[25] = (0.52926948f * c - 0.40527009f) / (c + 0.60447313f) + 0.465f;

    const float r = p[1]->getValue();
    float d;
    // The two fits meet at ratio 20, both near 4.525, so moving the boundary or one set of
    // coefficients alone would make the word jump.
    if (r < 20.0f)
    {
        const float e = (float) std::pow((double) r, 1.5404686);
        d = (4.6202585f * e - 4.6308481f) / (e + 1.1096061f);
    }
    else
    {
        d = 0.0137665f * r + 4.24934f;
    }
    // The fit dips just below 0 near ratio 1 (about -0.005), which is clamped to no compression.
    // Off writes the same 0.
    w[26] = (d < 0.0f || !on) ? 0.0f : d * 3.321928f;
    writeDynWords(slot, w, 25, 2);
}

const char* const presets[] = {"thr=0.5,comp=3", nullptr};

// Here b is a log gain of 6 dB per unit, not a linear factor: -0.1 means -0.6 dB and lights the
// state.
int meterStateA(float, float b)
{
    return 6.0f * b < -0.5f ? 1 : 0;
}

int meterStateB(float a, float)
{
    return a < 0.0f ? 1 : 0;
}

// A b of -2 is -12 dB and reads 0.6. Only the reduction end is clamped; a positive b gives a
// negative result.
float gainReductionScale(float, float b)
{
    return 6.0f * b < -20.0f ? 1.0f : 6.0f * b / -20.0f;
}
} // namespace k160
} // namespace ae::dynmodels
