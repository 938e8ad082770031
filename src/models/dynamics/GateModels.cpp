// The gates and the ducker: parameters, default presets, initial words, word formulas, curves and meter scales.
#include "models/dynamics/GateModels.h"

#include "models/dynamics/DynParamTable.h"
#include "models/filters/FilterMath.h"

#include <algorithm>
#include <cmath>

using ncl::Cpar;

namespace ae::dynmodels
{
namespace
{
// Word laws of the gates' first-order detectors: 1 - e^(-2200 T / tau), in double.
float detectorCoefficient(double tau)
{
    // A longer tau gives a smaller coefficient. With a period of 1/48000 s, tau 0.02425 gives 1 -
    // e^-1.89 = 0.849, but tau 312.75 gives only about 0.000147; subtracting so near to 1 in float
    // would lose most of the digits.
    return (float) (1.0 - std::exp(-2200.0 * (double) dynClock().period / tau));
}

float rangeWord(bool on, const Cpar& range)
{
    // Off gives unity, so the range allows no cut. The top step, labelled "oo dB", gives a true
    // zero instead of the small gain its 60 dB would convert to.
    if (!on)
        return 1.0f;
    return isAtTopStep(range) ? 0.0f : lin(-range.getValue());
}

constexpr const char* gateRatioNames[] = {"1:1.5", "1:2", "1:3", "1:4", "gate"};

constexpr DynParamDef threshold80 = linPar("thr", "THR", -80.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb);
constexpr DynParamDef threshold40 = linPar("thr", "THR", -40.0f, 0.0f, 0.5f, "%.1f", ncl::unitDb);
// The gate and the ducker share their first controls and their on/range word.
constexpr DynParamDef gateRange =
    withTopText(linPar("range", "RANGE", 3.0f, 60.0f, 0.5f, "%.1f", ncl::unitDb), "oo dB");
constexpr DynParamDef gateAttack = linPar("att", "ATTACK", 0.0f, 120.0f, 1.0f, "%.0f", ncl::unitMs);
constexpr DynParamDef release4To4000 = logPar("rel", "RELEASE", 4.0f, 4000.0f, 121, "%.0f", ncl::unitMs);

// The position in this table is the index the formulas use: p[0] is THR, p[3] HOLD, p[6] RATIO.
// Moving a row means changing computeDsp and transferCurve too.
constexpr DynParamDef gateParams[] = {
    threshold80,
    gateRange,
    gateAttack,
    logPar("hld", "HOLD", 1.0f, 1000.0f, 121, "%.0f", ncl::unitMs),
    release4To4000,
    linPar("acc", "ACCENT", 0.0f, 100.0f, 5.0f, "%.0f", ncl::unitPercent),
    namesPar("ratio", "RATIO", gateRatioNames),
};
// The five rows keep the gate's order, so p[0] to p[4] mean the same controls in both models.
constexpr DynParamDef duckParams[] = {
    threshold80,    gateRange, gateAttack, logPar("hld", "HOLD", 30.0f, 30000.0f, 241, "%.0f", ncl::unitMs),
    release4To4000,
};
// HYST at its bottom step reads "EXP" and is a mode of its own: computeWords branches on zero.
constexpr DynParamDef o88Params[] = {
    threshold40,
    withBottomText(linPar("hyst", "HYST", 0.0f, 25.0f, 0.5f, "%.1f", ncl::unitDb), "EXP"),
    linPar("range", "RANGE", 0.0f, 60.0f, 1.0f, "%.0f", ncl::unitDb),
    logPar("rel", "RELEASE", 100.0f, 3000.0f, 130, "%.0f", ncl::unitMs),
    switchPar("fast", "FAST"),
    switchPar("m40", "THR -40"),
};
constexpr DynParamDef gate9000Params[] = {
    threshold40,
    linPar("range", "RANGE", 0.0f, 40.0f, 1.0f, "%.0f", ncl::unitDb),
    logPar("hld", "HOLD", 10.0f, 4000.0f, 130, "%.0f", ncl::unitMs),
    logPar("rel", "RELEASE", 100.0f, 4000.0f, 130, "%.0f", ncl::unitMs),
    switchPar("fast", "FAST"),
    namesPar("mode", "MODE", gate9000::modeNames),
};
constexpr DynParamDef h241gParams[] = {
    threshold80,
    switchPar("slow", "SLOW"),
};

// The values are compared with the RATIO control's index, so they must keep the order of
// gateRatioNames; the slopes in transferCurve follow the same order.
enum GateRatio
{
    ratio1to1p5,
    ratio1to2,
    ratio1to3,
    ratio1to4,
    ratioGate
};

// Entry i is word firstWord + i, so these 16 entries fill words 5 to 20. Words 5, 6, 12, 14 and 20
// are not computed later and keep these values.
constexpr DynWord gateWords[] = {fw(1e-16f),     fw(1.0f), fw(0.01f), fw(0.0625f), fw(0.0f),    fw(0.0f),
                                 fw(0.0f),       fw(0.0f), fw(0.0f),  fw(1.0f),    fw(0.0004f), fw(0.84f),
                                 fw(0.9947777f), fw(0.0f), fw(0.0f),  fw(0.125f)};
// This has the gate's layout, but with word 12 at 1 and word 14 at 0, the reverse of the gate.
// computeDsp leaves both alone, so the difference comes from this table.
constexpr DynWord duckWords[] = {fw(1e-16f),     fw(1.0f), fw(0.01f), fw(0.0625f), fw(0.0f), fw(0.0f),
                                 fw(0.0f),       fw(1.0f), fw(0.0f),  fw(0.0f),    fw(0.0f), fw(0.84f),
                                 fw(0.9947777f), fw(0.0f), fw(0.0f),  fw(0.125f)};
constexpr DynWord o88Words[] = {
    fw(1.0f),           fw(0.0029910635f), fw(3.999e-15f),    fw(0.0f),         iw(-1),           fw(-0.77713364f),
    fw(3.0862768f),     fw(-5.103335f),    fw(4.9332376f),    fw(5.270879f),    fw(-0.61122257f), fw(0.9946271f),
    fw(-0.03223727f),   fw(0.033f),        fw(0.0f),          fw(1.0371085f),   fw(454.5f),       fw(-15.0f),
    fw(-0.13266668f),   fw(16.0f),         fw(0.0035453134f), fw(8.0f),         fw(0.004950507f), fw(3.5f),
    fw(-0.0004495261f), fw(-6.0f),         fw(0.0f),          fw(0.009818965f), fw(0.057025176f), fw(0.2401697f),
    fw(0.692815f),      fw(1.0f),          fw(0.125f)};
// The iw entries are integer words: 944 is word 20, the hold count that computeWords later
// replaces through setStateInt.
constexpr DynWord gate9000Words[] = {fw(0.4852196f),   fw(0.04604578f),  fw(1.0f),           fw(1e-08f),
                                     iw(-1),           fw(-0.44064796f), fw(1.7499713f),     fw(-2.8936775f),
                                     fw(2.7972293f),   fw(-1.212918f),   fw(-0.3465736f),    fw(0.39143947f),
                                     fw(-5.526204f),   fw(-129.84254f),  fw(-7.94273f),      iw(944),
                                     fw(0.009818965f), fw(0.057025176f), fw(0.2401697f),     fw(0.692815f),
                                     fw(1.0f),         fw(0.84893334f),  fw(0.00079193193f), fw(0.125f)};
constexpr DynWord h241gWords[] = {
    fw(1.0f),           fw(1e-05f),       iw(-1),          fw(-7.654839f),  fw(30.400116f),   fw(-50.268326f),
    fw(-6.0206f),       fw(48.59285f),    fw(-21.070543f), fw(0.14712903f), fw(-0.19799206f), fw(0.6534508f),
    fw(26.127785f),     fw(-4.24788f),    fw(10.300147f),  fw(-70.0f),      fw(0.298553f),    fw(3.545682e-05f),
    fw(0.00014652229f), fw(0.9996455f),   fw(-0.0248185f), fw(1.0f),        fw(0.01598942f),  fw(0.1660964f),
    fw(0.009818965f),   fw(0.057025176f), fw(0.2401697f),  fw(0.692815f),   fw(1.0f),         fw(0.125f)};

constexpr int firstWord = 5;

} // namespace

namespace gate
{
void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, gateParams);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, gateWords);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    const int ratio = p[6]->getIndex();
    const float l = lin(p[0]->getValue());
    w[7] = holdStep(p[3]->getValue());
    w[8] = l;
    // Words 9 to 11 hold the threshold to the power -3, -2 or -1 (-1/2 with a minus sign for
    // 1:1.5), and the ratio picks the one that is not zero. Multiplied by the level to the
    // matching power, the size comes to 1 exactly at the threshold. At -40 dB l is 0.01, so 1:3
    // puts 10000 in word 10. The "gate" ratio leaves all three at zero.
    w[9] = ratio == ratio1to4 ? 1.0f / (l * l * l) : 0.0f;
    w[10] = ratio == ratio1to3 ? 1.0f / (l * l) : 0.0f;
    w[11] = ratio == ratio1to1p5 ? -1.0f / std::sqrt(l) : (ratio == ratio1to2 ? 1.0f / l : 0.0f);
    // RELEASE goes to one of two words: as a holdStep in word 15 for the "gate" ratio, or as an
    // envelope coefficient in word 13 for the others. The unused one must be cleared, or the value
    // of the previous ratio would stay in state.
    if (ratio == ratioGate)
    {
        w[13] = 0.0f;
        w[15] = holdStep(p[4]->getValue());
    }
    else
    {
        w[13] = 1.0f - envelopeFactor(p[4]->getValue());
        w[15] = 0.0f;
    }
    w[16] = 1.0f - envelopeFactor(p[2]->getValue());
    w[17] = keyPole();
    // ACCENT's 0 to 100 percent becomes 0 to 2, so 50 percent gives 1; off removes it.
    w[18] = on ? p[5]->getValue() * 2.0f / 100.0f : 0.0f;
    w[19] = rangeWord(on, *p[1]);
    writeDynWords(slot, w, firstWord, 16);
}

const char* const presets[] = {"thr=-40,range=40,att=10,hld=10,rel=200,acc=0,ratio=1:3", nullptr};

float transferCurve(float x, Cpar** p)
{
    const float thr = p[0]->getValue();
    if (x >= thr)
        return x;
    static constexpr float slopes[] = {0.5f, 1.0f, 2.0f, 3.0f};
    const int ratio = p[6]->getIndex();
    // Each slope is the extra cut per dB below the threshold. With thr -40, 1:3 and range 40, an
    // input of -50 loses 20 dB and becomes -70, while -65 would lose 50 but is held to 40. The
    // "gate" ratio asks for 144 dB at once, which leaves the range to decide.
    const float c = ratio >= ratioGate ? -144.0f : slopes[std::max(ratio, 0)] * (x - thr);
    const float d = isAtTopStep(*p[1]) ? 144.0f : std::trunc(p[1]->getValue());
    return x + std::max(-d, c);
}

float gainReductionScale(float, float b)
{
    // The meter runs linearly from 0 at unity gain to 1 at -60 dB, so -30 dB shows 0.5. DUCK's
    // callbacks use this scale too.
    const float db = dBv(b);
    return db < -60.0f ? 1.0f : db / -60.0f;
}
} // namespace gate

namespace duck
{
void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, duckParams);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, duckWords);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    w[7] = holdStep(p[3]->getValue());
    w[8] = lin(p[0]->getValue());
    // The ducker's attack and release sit where the gate keeps its release and attack.
    w[13] = 1.0f - envelopeFactor(p[2]->getValue());
    w[16] = 1.0f - envelopeFactor(p[4]->getValue());
    w[17] = keyPole();
    w[19] = rangeWord(on, *p[1]);
    // All 16 words are sent though only six are computed here, so state must already hold the
    // loaded values for the rest.
    writeDynWords(slot, w, firstWord, 16);
}

const char* const presets[] = {"thr=-20,range=20,att=100,hld=100,rel=500", nullptr};

float transferCurve(float x, Cpar** p)
{
    // The cut is a fixed step, not a slope: with thr -20 and range 20, an input of -20 stays and
    // -10 becomes -30.
    return x <= p[0]->getValue() ? x : x - p[1]->getValue();
}

int meterStateA(float a, float)
{
    return a > 0.001f ? 1 : 0;
}
} // namespace duck

namespace o88
{
void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, o88Params);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, o88Words);
}

void computeWords(bool on, Cpar** p, float* w)
{
    // This is 8 at 48 kHz and scales the per-step words below with the sample period.
    const float period = 384000.0f * dynClock().period;
    w[6] = p[5]->isOn() ? 0.28388026f : 0.0029910635f;
    // The word rises as the threshold falls: -15 gives 4.92 and -35 gives 6.94.
    w[14] = (float) (((double) p[0]->getValue() + 15.0) * -0.1005449 + 4.92450414);

    const double r = p[2]->getValue();
    const double r2 = r * r;
    // The fit is zero at range 0 and about -5.99 at 60, where terms as large as 73 nearly cancel;
    // hence the double arithmetic. Words 30 and 17 both derive from it and must change together.
    const double reach = -0.12957311 * r + 0.00253471662 * r2 - 0.000198312922 * r2 * r + 5.68143486e-6 * r2 * r2 -
                         4.90376257e-8 * r2 * r2 * r;
    w[30] = (float) reach;
    w[17] = period * 0.0006716097f * (float) reach;

    const double h = p[1]->getValue();
    // Above zero, HYST sets word 20 by a cubic, about 0.694 at 6 dB. At zero the cubic is not
    // used: word 20 turns negative and word 19 becomes -1, so both words must be set in both
    // branches.
    if (h > 0.0)
    {
        w[20] = (float) (0.08 + 0.0914078323 * h + 0.00222683079 * h * h - 6.75906464e-5 * h * h * h);
        w[19] = 0.0f;
    }
    else
    {
        w[20] = -0.10229851f;
        w[19] = -1.0f;
    }

    // At 48 kHz s is about 166.7. A RELEASE of 350 then gives word 29 as -0.00119, and a longer
    // one a smaller step.
    const float s = (float) (20.833334 * (double) period);
    w[29] = -0.0025f / p[3]->getValue() * s;
    w[23] = p[4]->isOn() ? -s : -0.00018f * s;
    // Off clears this word alone; the others still follow the controls.
    w[31] = on ? 1.7439425f : 0.0f;
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    computeWords(on, p, w);
    writeDynWords(slot, w, 6, 1);
    // Words 15, 16, 18, 21 and 22 lie inside this run but are not computed, so they go out as
    // state holds them.
    writeDynWords(slot, w, 14, 10);
    writeDynWords(slot, w, 29, 3);
}

const char* const presets[] = {"thr=-35,m40=0,hyst=6,range=60,fast=0,rel=350", nullptr};

float gainReductionScale(float, float b)
{
    // The scale is 1 at -20 dB and stops at 2.5, which -50 dB reaches exactly, so there is no jump
    // at the limit.
    const float db = dBv(b);
    return db < -50.0f ? 2.5f : db / -20.0f;
}
} // namespace o88

namespace gate9000
{
void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, gate9000Params);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, gate9000Words);
}

void computeWords(bool on, Cpar** p, float* w)
{
    const bool expander = p[5]->getIndex() == 1;
    // The factor 0.11512924 is ln(10)/20, which turns dB into a natural logarithm of amplitude. In
    // GATE mode -35 gives -25 * 0.1151 - 1.842 = -4.72; EXP sits 2 dB higher.
    w[17] = (float) (((double) p[0]->getValue() + 10.0 + (expander ? 2.0 : 0.0)) * 0.11512924 - 1.84206792);
    w[19] = on ? -0.19856825f * p[1]->getValue() : 0.0f;
    w[16] = expander ? 0.0f : 0.39143947f;
    w[18] = expander ? -1.2407176f : -129.84254f;
    // The hold is counted in steps of eight samples, cut to a whole number: 50 ms at 48 kHz gives
    // 300. It must be stored as an integer bit pattern, not as a float.
    setStateInt(w, 20, (int32_t) (0.125f * p[2]->getValue() * dynClock().fs / 1000.0f));
    w[26] = detectorCoefficient(p[4]->isOn() ? 0.02425 : 0.41);
    // A RELEASE of 800 gives a tau of 44.2; the shortest, 100, gives 5.5, well above the limit
    // below which the coefficient is simply 1.
    const float a = 0.442f * 0.125f * p[3]->getValue();
    w[27] = a < 0.01f ? 1.0f : detectorCoefficient(a);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    computeWords(on, p, w);
    writeDynWords(slot, w, 16, 5);
    writeDynWords(slot, w, 26, 2);
}

const char* const presets[] = {"thr=-35,range=40,fast=0,hld=50,rel=800,mode=gate", nullptr};

} // namespace gate9000

namespace h241g
{
void defineParams(Cpar** params, int* next)
{
    defineDynParams(params, next, h241gParams);
}

void resetDsp(const DynSlot& slot, float* state)
{
    loadDynProgram(slot, state, firstWord, h241gWords);
}

void computeDsp(const DynSlot& slot, bool on, Cpar** p, uint16_t, float* w)
{
    // On, the word runs from -23.6 at a threshold of 0 to 56.4 at -80; the off value of 80 lies
    // beyond that range.
    w[13] = on ? -3.5705442f - (p[0]->getValue() + 20.0f) : 80.0f;
    w[23] = detectorCoefficient(p[1]->isOn() ? 312.75 : 28.375);
    writeDynWords(slot, w, 13, 1);
    writeDynWords(slot, w, 23, 1);
}

const char* const presets[] = {"thr=-40,slow=0", nullptr};

float gainReductionScale(float, float b)
{
    // Reduction up to 1 dB shows nothing, 6.5 dB shows half and 12 dB or more shows full scale.
    return std::clamp((-1.0f - dBv(b)) / 11.0f, 0.0f, 1.0f);
}
} // namespace h241g
} // namespace ae::dynmodels
