// K560, H241C, MOSK3, VESPER and BBUS: parameters, default presets and the words they recompute.
#include "models/dynamics/ThresholdCompressorModels.h"

#include "models/dynamics/DynParamTable.h"
#include "models/dynamics/DynRatioLists.h"
#include "models/filters/FilterMath.h"

#include <cmath>

using ncl::Cpar;

namespace ae::dynmodels
{
namespace
{
// The detectors run every 8 samples: their rate in Hz.
double detectorRate()
{
    return 0.125 * (double) dynClock().fs;
}

// ---- K560 ----

// "oo" is a ratio of 999; the negative ratios over-compress.
constexpr float k560Ratios[] = {1.1f,  1.2f,  1.5f,   2.0f,  3.0f,  4.0f,  5.0f, 7.0f,
                                10.0f, 50.0f, 999.0f, -5.0f, -3.0f, -2.0f, -1.0f};
// Labels and values pair by position, 15 of each, so a ratio added or moved in one list needs the
// same change in the other.
constexpr const char* k560RatioLabels[] = {"1.1:1", "1.2:1", "1.5:1", "2:1",  "3:1",  "4:1",  "5:1", "7:1",
                                           "10:1",  "50:1",  "oo",    "-5:1", "-3:1", "-2:1", "-1:1"};

// computeDsp reads the controls by their place in this table: p[0] threshold, p[1] ratio, p[2]
// EASY. Moving a row means changing those indices too.
constexpr DynParamDef k560Params[] = {
    linPar("thr", "THR", -40.0f, 20.0f, 0.5f, "%.1f", ncl::unitDb),
    numbersPar("ratio", "RATIO", k560Ratios, k560RatioLabels, "%3.1f"),
    switchPar("easy", "EASY"),
};

// ---- H241C ----

constexpr DynParamDef h241cParams[] = {
    // The threshold knob turns down: its first step is 0 dB.
    linPar("thr", "THR", 0.0f, -60.0f, 0.5f, "%.1f", ncl::unitDb),
    numbersPar("ratio", "RATIO", standardRatios, standardRatioLabels, "%3.1f"),
    logPar("att", "ATTACK", 0.5f, 100.0f, 121, "%.1f", ncl::unitMs),
    logPar("rel", "RELEASE", 50.0f, 5000.0f, 121, "%.0f", ncl::unitMs),
    linPar("lim", "LIM THR", -20.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb),
    logPar("lrel", "LIM REL", 50.0f, 5000.0f, 121, "%.0f", ncl::unitMs),
    switchPar("auto", "AUTO"),
};

// ---- MOSK3 ----

constexpr float mosk3Ratios[] = {1.1f, 1.2f, 1.3f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 5.0f, 6.0f, 8.0f, 10.0f};
constexpr const char* mosk3RatioLabels[] = {"1.1:1", "1.2:1", "1.3:1", "1.5:1", "2:1", "2.5:1", "3:1",
                                            "3.5:1", "4:1",   "5:1",   "6:1",   "8:1", "10:1"};

// Row order again fixes the indices in computeDsp, with AUTO as p[4].
constexpr DynParamDef mosk3Params[] = {
    linPar("thr", "THR", -48.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb),
    numbersPar("ratio", "RATIO", mosk3Ratios, mosk3RatioLabels, "%3.1f"),
    logPar("att", "ATTACK", 1.0f, 50.0f, 121, "%.1f", ncl::unitMs),
    logPar("rel", "RELEASE", 100.0f, 4000.0f, 121, "%.0f", ncl::unitMs),
    switchPar("auto", "AUTO"),
};

// ---- VESPER ----

constexpr float vesperRatios[] = {1.2f, 1.3f, 1.6f, 2.0f, 3.0f, 5.0f, 10.0f, -0.3f, -1.0f, -2.0f, -3.0f, -4.0f};
// Twelve labels for twelve values. The negative entries take their own path in computeDsp.
constexpr const char* vesperRatioLabels[] = {"1.2:1", "1.3:1",  "1.6:1", "2:1",  "3:1",  "5:1",
                                             "10:1",  "-0.3:1", "-1:1",  "-2:1", "-3:1", "-4:1"};

// The three switches are p[4] to p[6] in computeDsp, and p[7] matters only while p[6] is on.
constexpr DynParamDef vesperParams[] = {
    linPar("thr", "THR", -50.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb),
    numbersPar("ratio", "RATIO", vesperRatios, vesperRatioLabels, "%3.1f"),
    logPar("att", "ATTACK", 0.4f, 150.0f, 121, "%.1f", ncl::unitMs),
    logPar("rel", "RELEASE", 5.0f, 1200.0f, 121, "%.0f", ncl::unitMs),
    switchPar("afast", "AUTO FAST"),
    switchPar("alog", "ANTI LOG"),
    switchPar("glon", "GR LIMIT ON"),
    linPar("glim", "GR LIMIT", -21.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb),
};

// ---- BBUS ----

constexpr int busCompAutoRelease = 5;

// Ratio, attack and release are read by list position, not by value. Each position picks a row in
// the circuit tables below, so list and table must keep the same six entries in the same order.
constexpr DynParamDef busCompParams[] = {
    linPar("thr", "THR", -40.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb),
    numbersPar("ratio", "RATIO", busComp::ratios, busComp::ratioLabels, "%3.1f"),
    numbersPar("att", "ATTACK", busComp::attacks, busComp::attackLabels, "%.1f", ncl::unitMs),
    namesPar("rel", "RELEASE", busComp::releaseNames),
};

// The detector circuit: a ratio network pair per ratio, the attack and release resistors per position.
constexpr float busCompRatioPairs[6][2] = {{0.0f, 0.03855551f},         {0.0f, 0.059566211f},
                                           {8.08582497f, 0.192721963f}, {12.1604996f, 0.334965438f},
                                           {13.3311749f, 0.457275838f}, {15.9175501f, 0.771337867f}};
// Ohms times 4.7e-7 give the time constant in seconds: 82000 at the position labelled 10 gives
// 38.5 ms.
constexpr double busCompAttackOhms[] = {820.0, 2700.0, 8200.0, 27000.0, 82000.0, 270000.0};
// The last entry belongs to AUTO, position 5, which is why the values stop climbing there.
constexpr double busCompReleaseOhms[] = {180000.0, 220000.0, 360000.0, 820000.0, 1500000.0, 91000.0};
} // namespace

namespace k560
{
const char* const presets[] = {"thr=0,ratio=3,easy=1", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, k560Params);
}

// Sets words 21, 22 and 27 but sends the whole run from 21 to 27, so w must already hold the right
// values for 23 to 26. Off only flattens the slope; threshold and knee keep following the knobs.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    // Zero at the top of the knob, 20 dB, and negative below it: 0 dB gives about -0.144.
    w[21] = (p[0]->getValue() - 20.0f) * 0.007195605f;
    w[22] = p[2]->isOn() ? 0.03610134f : 0.0f;
    // The slope is 1 - 1/ratio: 2:1 gives half of 23.08, "oo" nearly all of it, and -1:1 twice as
    // much, because a negative ratio adds its inverse.
    w[27] = on ? (1.0f - 1.0f / p[1]->getValue()) * 23.083035f : 0.0f;
    writeDynRun(slot, w, 21, 27);
}

// g is a linear gain here, and 0.944 is about half a dB of reduction.
int meterStateA(float, float g)
{
    return g < 0.944f ? 1 : 0;
}

int meterStateB(float a, float)
{
    return a < 1.0f ? 0 : (a < 2.0f ? 1 : 2);
}

// One unit of scale is 20 dB of reduction, so -10 dB gives 0.5; from -40 dB down the reading stays
// at 2.
float gainReductionScale(float, float g)
{
    const float db = dBv(g);
    return db < -40.0f ? 2.0f : db / -20.0f;
}
} // namespace k560

namespace h241c
{
const char* const presets[] = {"thr=-20,ratio=3,att=10,rel=400,lim=20,lrel=400,auto=1", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, h241cParams);
}

// Each time has a manual and an automatic source, chosen by AUTO. Most steps count detector
// updates (k), but the release in w[24] counts samples (fs), so the two rates must not be swapped.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    const double fs = dynClock().fs;
    const double k = detectorRate();
    const bool automatic = p[6]->isOn();
    // Off, threshold and limiter move out of reach.
    const float t0 = on ? p[0]->getValue() : 80.0f;
    // The 20 added here is taken off again in w[37]. On, that word is therefore lin(-lim): 0 dB
    // gives 1 and -20 dB gives 10.
    const float lm = on ? p[4]->getValue() + 20.0f : 100.0f;

    const float r = 1.0f - 1.0f / p[1]->getValue();
    w[17] = r;
    w[15] = r * 40.09382f;
    // A lower threshold raises this word: 0 dB gives about -0.093 and -20 dB about 0.031, while
    // the 80 dB used for off gives about -0.586.
    w[13] = 0.31462793f - (t0 * 0.00617f + 0.4074f);
    // A step of 0 keeps this follower still while the times are set by hand.
    w[21] = automatic ? 1.0f - ePow(-1.0 / (k * 0.22753)) : 0.0f;
    const double attack = automatic ? 1.6919 : (double) p[2]->getValue();
    // With the attack in ms, 1100 makes the time constant the attack divided by 1.1: 10 ms gives
    // 9.1 ms.
    w[23] = 1.0f - ePow(-1100.0 / (attack * k));
    const double release = automatic ? 1.87522 : (double) p[3]->getValue() / 1000.0;
    // A fixed negative amount per sample rather than an exponential factor: 0.4 s at 48 kHz gives
    // about -3.5e-5.
    w[24] = (float) (-0.666618701 / (fs * release));
    w[37] = lin(20.0f - lm);
    w[40] = 1.0f - ePow(-1.0 / ((double) p[5]->getValue() / 1000.0 * k));
    // Two runs leave words 25 to 36 alone. The words inside each run that are not set above go out
    // as w holds them.
    writeDynRun(slot, w, 13, 24);
    writeDynRun(slot, w, 37, 40);
}

// Unlike the K560, either value below 0.944 is enough to set the state.
int meterStateA(float a, float g)
{
    return g < 0.944f || a < 0.944f ? 1 : 0;
}

// Returns a level below 0 dB in tenths of a dB, cut to a whole number: 0.5 gives 60. The floor
// value 1270 also keeps zero out of the logarithm.
int meterStateB(float a, float)
{
    return a <= 5e-7f ? 1270 : -(int) std::trunc(dBv(a) * 10.0f);
}

float gainReductionScale(float, float g)
{
    const float db = dBv(g);
    return db < -30.0f ? 1.5f : db / -20.0f;
}
} // namespace h241c

namespace mosk3
{
const char* const presets[] = {"thr=-12,ratio=3,att=20,rel=400,auto=0", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, mosk3Params);
}

// The threshold turns into a detector gain in w[5], so a lower threshold gives a larger word, and
// the 100 dB used for off makes it almost zero.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    const float tm = on ? p[0]->getValue() - 12.0f : 100.0f;
    const float ratio = p[1]->getValue();
    const float attack = envelopeFactor(p[2]->getValue());
    w[5] = lin(-48.4f - tm);
    // The ratio enters as a fitted fraction, about 0.044 at 1.1:1 and 2.21 at 10:1, before scaling
    // by the attack. Both the ratio and the attack knob therefore change this word.
    w[19] = attack;
    w[20] = (1.0f - attack) * (6.9425252f * ratio - 7.4634846f) /
            (-5.9215791e-6f * ratio * ratio + 2.701785f * ratio + 1.0f);
    if (p[4]->isOn())
    {
        // The automatic release blends a fast and a slow program.
        const double period = dynClock().period;
        w[13] = ePow(-2200.0 * period / 12.7078125);
        w[14] = ePow(-2200.0 * period / 41.25);
        // The two weights add up to almost 1, close to the single weight the manual branch uses.
        w[17] = 0.878782749f;
        w[18] = 0.121217012f;
    }
    else
    {
        w[13] = envelopeFactor(p[3]->getValue() / 8.0f);
        // The second program must be cleared here, or w would keep its factor and weight from an
        // earlier automatic setting.
        w[14] = 0.0f;
        w[17] = 0.999989867f;
        w[18] = 0.0f;
    }
    writeDynWords(slot, w, 5, 1);
    writeDynRun(slot, w, 13, 20);
}
} // namespace mosk3

namespace vesper
{
const char* const presets[] = {"thr=-15,ratio=3,att=10,rel=100,afast=0,alog=0,glon=0,glim=-12", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, vesperParams);
}

// Off only moves the threshold; ratio, times and switches are still computed as set.
void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    const float tv = on ? p[0]->getValue() + 16.0f : 100.0f;
    const float ratio = p[1]->getValue();
    const float attack = p[2]->getValue();
    const double period = dynClock().period;

    w[17] = tv * 0.11520471f - 2.41972087f;
    // A negative ratio is the slope itself, not inverted: "-1:1" gives twice the full slope.
    const float q = ratio > 0.0f ? 1.0f / ratio : ratio;
    // 2:1 gives 0.5 times 1.442695 and -2:1 gives 3 times, where the K560 law would give 1.5.
    w[18] = (1.0f - q) * 1.442695f;
    w[20] = p[5]->isOn() ? 2.22175026f : 0.0f;
    // 1.442695 is 1/ln 2, so the release goes out as a base-2 logarithm: doubling the time lowers
    // the word by almost exactly 1.
    w[21] = (std::log(p[3]->getValue()) * -0.99959827f - 7.8882972f) * 1.442695f;
    w[27] = 666.678f * attack - 7.82129144f;
    w[30] = (float) (384000.0 * period / (15.3590253 * attack + 0.039301911));
    w[31] = (float) (384000.0 * period / (17.1497084 * attack + 0.612037273));
    w[32] = p[4]->isOn() ? attack * 2.98990686f - 0.042223959f : 0.0f;
    // Zero stands for no limit; no knob position gives it, since even -21 dB is a gain of about
    // 0.089.
    w[40] = p[6]->isOn() ? lin(p[7]->getValue()) : 0.0f;
    writeDynRun(slot, w, 17, 32);
    writeDynWords(slot, w, 40, 1);
}

int meterStateB(float a, float)
{
    return a > 0.5f ? 1 : 0;
}
} // namespace vesper

namespace busComp
{
const char* const presets[] = {"thr=-12,ratio=3,att=10,rel=auto", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, busCompParams);
}

// Works on w alone and sends nothing, so that callers choose what to write. Off shifts only the
// threshold word: -12 dB gives about -0.256, off gives -11.5.
void computeWords(bool on, Cpar** p, float* w)
{
    const double k = detectorRate();
    const float tb = on ? p[0]->getValue() + 24.0f : 100.0f;
    const int ratio = p[1]->getIndex();
    const int attack = p[2]->getIndex();
    const int release = p[3]->getIndex();
    const bool autoRelease = release == busCompAutoRelease;

    w[22] = (tb * -0.46f + 4.6f) * 0.27778f;
    w[12] = busCompRatioPairs[ratio][0];
    w[13] = busCompRatioPairs[ratio][1];
    const double ra = busCompAttackOhms[attack];
    w[19] = 1.0f - ePow(-1.0 / (ra * k * 4.7e-7));
    // AUTO adds a second, slower attack, 0.56 s at the position labelled 10, and below it a second
    // release of 5.1 s. Otherwise both words are 0.
    w[20] = autoRelease ? 1.0f - ePow(-1.0 / (ra * k * 6.8e-6)) : 0.0f;
    w[17] = ePow(-1.0 / (busCompReleaseOhms[release] * k * 4.7e-7));
    w[18] = autoRelease ? ePow(-1.0 / (k * 5.1)) : 0.0f;
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    // Must come before the write. It leaves 14 to 16 and 21 untouched, yet they go out with the
    // run.
    computeWords(on, p, w);
    writeDynRun(slot, w, 12, 22);
}

int meterStateA(float, float g)
{
    return g < -0.0833333f ? 2 : 0;
}

// g is not a linear gain here but 0 at rest and negative under reduction: -1 gives 0.3, and below
// -3.33 the scale stays full.
float gainReductionScale(float, float g)
{
    return g < -3.3333333f ? 1.0f : -g / 3.3333333f;
}
} // namespace busComp
} // namespace ae::dynmodels
