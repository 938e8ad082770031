// 9000C and 2250: parameters, default presets and the words their detector-circuit models give.
#include "models/dynamics/CircuitCompressorModels.h"

#include "models/dynamics/DynParamTable.h"
#include "models/dynamics/DynRatioLists.h"
#include "models/filters/FilterMath.h"

#include <cmath>

using ncl::Cpar;

namespace ae::dynmodels
{
namespace
{
// The detector capacitors and the fixed resistor of both circuits (the capacitors as the DSP's single-precision
// constants).
constexpr double attackCap = (double) 3.3e-6f;
constexpr double releaseCap = (double) 2.2e-5f;
constexpr double fixedOhms = 10000.0;
constexpr double releasePotOhms = 250000.0;

/**
    The release network: a 250 kOhm potentiometer following its taper, in series and in parallel with the attack
    resistor Rt and the fixed 10 kOhm: the two loop resistances and the two divider gains.
*/
struct ReleaseNetwork
{
    double pot;
    double a1;
    double a2;
    double g1;
    double g2;
};

ReleaseNetwork releaseNetwork(float releasePosition, float taperStart, double rt)
{
    ReleaseNetwork n;
    n.pot = releasePotOhms * mapLinear5(releasePosition, 0.0f, 1.0f, taperStart, 0.07f, 0.18f, 0.41f, 1.0f);
    const double rb = rt + fixedOhms;
    n.a1 = rb + parallel(n.pot, fixedOhms);
    n.a2 = n.pot + parallel(rb, fixedOhms);
    n.g1 = (fixedOhms + n.pot * fixedOhms / (n.pot + fixedOhms)) / n.a1;
    n.g2 = (n.pot + fixedOhms * fixedOhms / (rb + fixedOhms)) / n.a2;
    return n;
}

// e^x - 1, taken in double before rounding so that small steps keep their digits.
float ePowMinusOne(double x)
{
    return (float) (std::pow(2.718281828, x) - 1.0);
}

// ---- 9000C ----

constexpr DynParamDef brisa9000Params[] = {
    linPar("thr", "THR", -30.0f, 18.0f, 0.5f, "%.1f", ncl::unitDb),
    numbersPar("ratio", "RATIO", brisa9000::ratios, standardRatioLabels, "%3.1f"),
    switchPar("fast", "FAST ATT"),
    logPar("rel", "RELEASE", 100.0f, 4000.0f, 121, "%.0f", ncl::unitMs),
    switchPar("peak", "PEAK"),
};

constexpr float brisa9000TaperStart = 1e-4f;
// Float 9 follows the detector mode in the state only; no run writes it.
constexpr int brisa9000ModeWord = 9;

// ---- 2250 ----

constexpr const char* tavi2250AttackNames[] = {"FAST", "MED", "SLOW"};
constexpr const char* tavi2250KneeNames[] = {"HARD", "SOFT"};
constexpr const char* tavi2250TypeNames[] = {"OLD", "NEW"};

constexpr DynParamDef tavi2250Params[] = {
    linPar("thr", "THR", 0.0f, 10.0f, 0.1f, "%.1f"), linPar("ratio", "RATIO", 0.0f, 10.0f, 0.1f, "%.1f"),
    namesPar("att", "ATTACK", tavi2250AttackNames),  logPar("rel", "RELEASE", 50.0f, 3000.0f, 130, "%.0f", ncl::unitMs),
    namesPar("knee", "KNEE", tavi2250KneeNames),     namesPar("type", "TYPE", tavi2250TypeNames),
};

constexpr float tavi2250TaperStart = 5e-6f;
constexpr double tavi2250AttackOhms[] = {344.2, 2202.0, 10052.0};
constexpr int tavi2250TypeOld = 0;
// Float 5 follows the sample rate in the state only; the DSP keeps the address resetDsp loaded.
constexpr int tavi2250DetectorWord = 5;
} // namespace

namespace brisa9000
{
const char* const presets[] = {"thr=-10,ratio=3,rel=400,fast=0,peak=0", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, brisa9000Params);
}

void computeWords(bool on, Cpar** p, float* w)
{
    const double k = 0.125 * (double) dynClock().fs;
    const double thr = p[0]->getValue();
    const bool fast = p[2]->isOn();
    const float releasePosition = p[3]->getPosition();
    const bool peak = p[4]->isOn();

    // The threshold pot: x of the way down for thresholds below 0 dB.
    const double x = thr <= 0.0 ? thr / -30.0 : 0.0;
    w[17] = (float) (thr / 60.0 * 7.0 - 12.5);

    const double r = 1.0 - 1.0 / (double) p[1]->getValue();
    w[27] = on ? (float) r : 0.0f;
    const double ra = (1.0 - r) * fixedOhms;
    const double s = r * fixedOhms + ra;
    const double p1 = x > 0.0 ? parallel(x * 1000.0, s) : 0.0;
    w[28] = (float) (((r * (p1 * -5.0 / ((1.0 - x) * fixedOhms + p1)) * fixedOhms) / s) * -0.011292016806722689);

    double rt = fast ? 300.0 : fixedOhms;
    if (peak)
        rt = parallel(rt, fixedOhms);
    const ReleaseNetwork n = releaseNetwork(releasePosition, brisa9000TaperStart, rt);

    w[22] = peak ? 1.0f : (float) n.g1;
    w[24] = peak ? 1.0f : (float) n.g2;
    w[25] = ePowMinusOne(-1.0 / (rt * attackCap * k));
    w[26] = ePowMinusOne(-1.0 / (rt * releaseCap * k));
    w[20] = ePowMinusOne(-1.0 / ((peak ? 0.1089 : n.a1 * attackCap) * k));
    w[21] = peak ? 0.0f : ePowMinusOne(-1.0 / (n.a2 * releaseCap * k));
    w[23] =
        peak ? (float) (mapLinear5(releasePosition, 0.0f, 1.0f, -4.6631f, -2.7991f, -2.4f, -1.32f, -0.78f) / k) : 0.0f;
    const double d = std::tan(252.45838567544 / k);
    w[19] = (float) (-(d - 1.0) / (d + 1.0));
    w[18] = peak ? (float) (1.0 / (d + 1.0)) : 0.0f;
    w[brisa9000ModeWord] = peak ? 26.0f : 12.0f;
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    computeWords(on, p, w);
    writeDynRun(slot, w, 17, 28);
}
} // namespace brisa9000

namespace tavi2250
{
const char* const presets[] = {"thr=2,ratio=3,att=MED,rel=200,knee=SOFT,type=NEW", nullptr};

void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, tavi2250Params);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    const float t = p[0]->getPosition();
    const float q = p[1]->getPosition();
    const bool old = p[5]->getIndex() == tavi2250TypeOld;

    w[9] = old ? 4.57968435e9f : 0.0f;
    w[11] = old ? 2631579.0f : 47368420.0f;
    const int64_t curve = 128 * (int64_t) p[4]->getIndex() + 256 * (int64_t) p[5]->getIndex();
    setStateBits(w, 23, (uint32_t) curve);

    w[27] = ((t * -1.0692266e-5f - 4.9932864e-5f) * t + 0.000256f) * -2198.8171f;
    w[26] =
        on ? ((((q * -2.0194771f + 6.1142287f) * q - 6.5601049f) * q + 3.4465578f) * q + 0.0043835742f) * 51.0f : 0.0f;
    const float h = (t * -1.8080596f - 0.0036059058f) * q + t * -0.0018616603f - 3.7128045e-6f;
    w[41] = on ? h * -0.70274121f : 0.0f;
    w[48] = on ? std::exp2(h * 0.70274121f) : 1.0f;

    const double rt = tavi2250AttackOhms[p[2]->getIndex()];
    const ReleaseNetwork n = releaseNetwork(p[3]->getPosition(), tavi2250TaperStart, rt);
    w[19] = (float) n.g1;
    w[20] = (float) n.g2;

    // Envelope times in ms from the RC products.
    const auto factorOf = [](double seconds) { return envelopeFactor((float) (1000.0 * seconds)); };
    const float c = factorOf(rt * attackCap);
    w[29] = c;
    w[30] = 1.0f - c;
    w[31] = c - 1.0f;
    w[32] = factorOf(rt * releaseCap) - 1.0f;
    const double f = 2.0 * n.pot * fixedOhms + 1e8;
    w[33] = 1.0f - factorOf(releaseCap / (1.0 / rt + n.pot / f));
    w[34] = factorOf(releaseCap * parallel(rt, 20000.0));
    w[35] = factorOf(n.a1 * attackCap);
    const double rr = rt + f / fixedOhms;
    w[37] = factorOf(rr * attackCap) - 1.0f;
    w[38] = factorOf(rr * releaseCap) - 1.0f;
    w[40] = factorOf(n.a2 * releaseCap);

    const DynAddress detector = dynClock().fs >= 46000.0f ? tavi2250Detector : tavi2250Detector44;
    setStateBits(w, tavi2250DetectorWord, detector.forSlot(slot.slotType));

    writeDynRun(slot, w, 9, 11);
    writeDynRun(slot, w, 19, 41);
    writeDynWords(slot, w, 48, 1);
}
} // namespace tavi2250
} // namespace ae::dynmodels
