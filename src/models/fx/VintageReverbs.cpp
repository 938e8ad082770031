// The vintage reverbs: controls, delay maps, images and the words of their updates.
//
// The console's program images of programs 37, 38 and 45, and the coefficient and pair images of 38 and 45, are
// not part of the editor's data. Their stand-ins hold the words that are known (V-ROOM's coefficient words, the
// rate-dependent words of V-PLATE's program) and 0 elsewhere; every word an update computes follows the init at once.
#include "models/fx/VintageReverbs.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/fx/FxModelWords.h"

#include <algorithm>
#include <cmath>

namespace ae::fxmodels
{
using namespace fxModelWords;
using namespace fxParams;

namespace
{
// These codes split the work in all three updates: coefficients are recomputed on each call, while
// delay taps move only when a structure code arrives.
constexpr uint32_t coef = 0x1;
constexpr uint32_t structure = 0x10;

float param(ncl::Cpar** p, int i)
{
    return p[i]->getValue();
}

// Keeps the fraction and leaves rounding to the code that uses it: 200 ms at 48 kHz is 9600
// samples.
double samplesOf(float ms)
{
    return (double) fxModelWords::clock().fs * ms / 1000.0;
}

} // namespace

// VINTAGE ROOM ---------------------------------------------------------------------------------------------------

namespace vintageRoom
{
namespace
{
// The order must match specs below, since the update reads its parameters by these indices.
enum Param
{
    pPreDelay,
    pSize,
    pDecay,
    pDensity,
    pErLevel,
    pLowMult,
    pHighMult,
    pLowCut,
    pHighCut,
    pFreeze,
    pErLeft,
    pErRight,
    pAdd,
    pLevel
};

constexpr Spec specs[] = {
    integer("pdel", "PRE DLY", structure | ncl::unitMs, 0, 200),
    integer("size", "SIZE", structure, 1, 50),
    logarithmic("dcy", "DECAY", coef | ncl::unitSecond, 0.1f, 20, 101, "%.2f"),
    linear("dens", "DENSITY", coef, 1, 30, 1, "%.0f"),
    percentSpec("erlvl", "ER LEVEL", coef),
    logarithmic("lmult", "LO MULT", coef, 0.1f, 10, 101, "%.2f"),
    logarithmic("hmult", "HI MULT", coef, 0.1f, 10, 101, "%.2f"),
    loCutSpec("lc", "LO CUT", coef),
    hiCutSpec("hc", "HI CUT", coef),
    integer("frz", "FREEZE", coef, 0, 1),
    linear("erl", "ER LEFT", structure | ncl::unitMs, 0, 200, 1, "%.0f"),
    linear("err", "ER RIGHT", structure | ncl::unitMs, 0, 200, 1, "%.0f"),
    integer("add", "ADD", coef, 0, 1),
    linear("lvl", "LEVEL", coef | ncl::unitDb, -6, 6, 0.1f, "%.0f"),
};

constexpr int programWords = 102;
// Counts words, while sendPairs counts pairs: 64 words are pairs 0 to 31. The sixteen room lines
// take three words each and fill words 16 to 63.
constexpr int pairTemplateWords = 64;
/** The early-reflection lines, the sixteen room lines and the pre-delay lines. */
constexpr int32_t delayMap[36] = {170000, 220000, 238000, 256000, 274000, 292000, 310000, 328000, 346000, 364000,
                                  382000, 400000, 418000, 436000, 454000, 472000, 70000,  120000, 490000, 508000};
/** The room lines: two taps I and H and the line's end word K. */
constexpr int roomTapI[16] = {701, 826, 801, 876, 901, 1051, 1055, 1227, 751, 786, 926, 851, 993, 1074, 1137, 1303};
// The second, longer tap of each line, in samples at 48 kHz for a room time of 1. Its entries go
// with roomTapI and roomEnd by index, so the three tables must be reordered together.
constexpr int roomTapH[16] = {3017, 3484, 3587, 3847, 4075, 4480, 4829, 5333,
                              3331, 3557, 3745, 3886, 4336, 4706, 5029, 5622};
// The first eight lines and the last eight alternate in memory, 18000 words apart. At 48 kHz and
// SIZE 50 the longest tap is 5622 * 3 = 16866, which fits; larger taps or sizes would reach into
// the neighbouring line.
constexpr int32_t roomEnd[16] = {238000, 274000, 310000, 346000, 382000, 418000, 454000, 490000,
                                 256000, 292000, 328000, 364000, 400000, 436000, 472000, 508000};
// The update replaces words 0 to 3 and 9 to 13. Words 4 to 8 and 14 keep these values for as long
// as the program runs.
constexpr float initCoefficients[15] = {0.9896f,     0.5f,        0.5f,       0.5241f,    0.1f,
                                        0.98699164f, 0.01300836f, 0.7708044f, 0.2291956f, 0.21368112f,
                                        0.2237519f,  0.38883558f, 0.3f,       1.0f,       1.0f};
// Words 5 and 6, and words 7 and 8, each add up to 1, as they do in the 48 kHz set. Keep that when
// changing one of them.
constexpr float initCoefficients5to8At44k[4] = {0.9858537f, 0.014146328f, 0.75348747f, 0.24651253f};
} // namespace

// The shadow must be complete before sendInit, so the words for the lower rate family replace the
// 48 kHz ones first.
void dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coefs, uint32_t* pairs)
{
    Shadows w(unit, prog, coefs, pairs);
    for (int i = 0; i < 15; ++i)
        w.coefficientFloat(i, initCoefficients[i]);
    if (!isRate48kFamily())
        for (int i = 0; i < 4; ++i)
            w.coefficientFloat(5 + i, initCoefficients5to8At44k[i]);
    w.sendInit(programWords, 15, delayMap);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coefs, uint32_t* pairs)
{
    Shadows w(unit, prog, coefs, pairs);
    // The room time runs from 0.158 at SIZE 1 to 3.0 at SIZE 50. It scales both the taps and the
    // decay words, so it is needed even when no structure code arrives.
    const double t = 0.058 * param(p, pSize) + 0.1;
    if ((codes & structure) != 0)
    {
        // Word 82 is cleared and sent before the taps change. The other two reverbs keep the same
        // order with their words 76 and 300.
        w.programBits(82, 0);
        w.sendProgram(82, 82);
        const double preDelay = samplesOf(param(p, pPreDelay));
        w.pairWord(14, tapAddress(70000, preDelay));
        w.pairWord(15, tapAddress(120000, preDelay));
        w.pairWord(0, tapAddress(170000, samplesOf(param(p, pErLeft))));
        w.pairWord(1, tapAddress(220000, samplesOf(param(p, pErRight))));
        // The tap tables hold samples at 48 kHz for a room time of 1, so this factor adapts them
        // to the rate and to SIZE together.
        const float j = (float) (fxModelWords::clock().fs * t / 48000.0);
        for (int i = 0; i < 16; ++i)
        {
            const auto a = (int32_t) ((float) roomTapI[i] * j);
            const auto b = (int32_t) ((float) roomTapH[i] * j);
            const int32_t end = roomEnd[i] + 16;
            // The lines interleave: the first eight in the left words, the last eight in the right ones.
            const int n = 6 * (i % 8) + (i >= 8 ? 1 : 0);
            w.pairWord(16 + n, end - a);
            w.pairWord(18 + n, end - b);
            w.pairWord(20 + n, end - b + a);
        }
        // Pair 0 holds the two early reflections and pair 7 the two pre-delays, with the room
        // lines after them. Pairs 1 to 6 are not written here and are left out.
        w.sendPairs(0, 0);
        w.sendPairs(7, pairTemplateWords / 2 - 1);
    }

    const bool freeze = p[pFreeze]->isOn();
    const double decay = param(p, pDecay);
    // These words are losses, so a smaller one rings longer and FREEZE sets all three to 0. With a
    // room time of 1.55, DECAY 2 and LO MULT 2, the low word is 0.3875 against 0.775 for the
    // middle one.
    w.coefficientFloat(9, freeze ? 0.0f : (float) (t / (param(p, pLowMult) * decay)));
    w.coefficientFloat(10, freeze ? 0.0f : (float) (t / decay));
    w.coefficientFloat(11, freeze ? 0.0f : (float) (t / (decay * param(p, pHighMult))));
    // Maps DENSITY 1 to 30 onto 0 to 0.8.
    w.coefficientFloat(3, 0.8f * (param(p, pDensity) - 1.0f) / 29.0f);

    w.coefficientFloat(0, onePoleCoefficient(param(p, pLowCut)));
    const float pole = onePoleCoefficient(param(p, pHighCut));
    // The input gain in word 2 is normally the complement of this pole, which keeps the low-pass
    // at unity gain for low frequencies.
    w.coefficientFloat(1, pole);
    // A frozen room takes no more input unless ADD is on.
    w.coefficientFloat(2, p[pAdd]->isOn() || !freeze ? 1.0f - pole : 0.0f);

    const double level = linDouble(param(p, pLevel));
    const double er = param(p, pErLevel);
    // ER LEVEL is a percentage and is squared, so 50 gives a quarter of LEVEL, about 12 dB below
    // it. LEVEL scales the early reflections as well as word 13.
    w.coefficientFloat(12, (float) (level * er * er / 10000.0));
    w.coefficientFloat(13, (float) level);
    w.sendCoefficients(0, 13);
}

const ModelDefinition definition = modelDefinition(specs, presetText);
} // namespace vintageRoom

// VINTAGE REVERB -------------------------------------------------------------------------------------------------

namespace vintageReverb
{
namespace
{
enum Param
{
    pPreDelay,
    pDecay,
    pLowMult,
    pHighMult,
    pModSpeed,
    pLowCut,
    pHighCut,
    pOutput,
    pTransformer
};

// The update compares the index with 1 for REAR, so the order of the names matters.
const char* const outputNames[] = {"FRONT", "REAR"};

constexpr Spec specs[] = {
    integer("pdel", "PRE DLY", structure | ncl::unitMs, 0, 120),
    linear("dcy", "DECAY", coef | ncl::unitSecond, 0.4f, 4.5f, 0.05f, "%.2f"),
    logarithmic("lmult", "LO MULT", coef, 0.5f, 2, 51, "%.2f"),
    logarithmic("hmult", "HI MULT", coef, 0.25f, 0.67f, 51, "%.2f"),
    integer("mod", "MOD SPD", coef, 0, 100),
    loCutSpec("lc", "LO CUT", coef),
    logarithmic("hc", "HI CUT", coef | ncl::unitHz, 5000, 20000, 31, "%kf"),
    list("out", "OUTPUT", coef, outputNames),
    integer("trans", "XFORMER", coef, 0, 1),
};

constexpr int programWords = 82;
constexpr int coefficientWords = 210;
// Must stay equal to the first entry of delayMap, because the pre-delay tap is counted from this
// address.
constexpr int32_t preDelayLine = 71000;
constexpr int32_t delayMap[36] = {71000, 0, 1000, 0,     73000, 0, 2000,  0,     3000,  0,
                                  74000, 0, 9000, 15000, 21000, 0, 75000, 76000, 78000, 77000};
// Upper limit of the treble corner in both ranges of HI MULT.
constexpr float maxCorner = 4636.19f;

/** The damping c0 and corner c1 of a treble fit, rounded to single precision. */
struct Fit
{
    float c0;
    float c1;
};

// The two results use different terms: c0 has d, 1/d² and a constant, c1 has d, d² and a constant.
// A decay of 0 would divide by zero; DECAY starts at 0.4.
Fit fit(double d, double a0, double a1, double a2, double b0, double b1, double b2)
{
    return {(float) (a0 * d + a1 / (d * d) + a2), (float) (b0 * d + b1 * d * d + b2)};
}

// A weight of 0 gives the first fit and 1 the second. Both fields are mixed independently.
Fit blend(const Fit& from, const Fit& to, double u)
{
    return {(float) ((1.0 - u) * from.c0 + u * to.c0), (float) ((1.0 - u) * from.c1 + u * to.c1)};
}

// Turns DECAY into the decay time that the loop gains use: 1 s gives about 0.892 and 4 s about
// 4.041. The quadratic term of the upper range is negligible, so that range is practically a
// straight line.
float loopScale(double d)
{
    if (d > 2.3)
        return (float) (0.0000000000000343748 * d * d + 0.9202 * d + 0.36008);
    return (float) (-0.06793945 * d * d * d + 0.18412995 * d * d + 1.2067974 * d - 0.43070359);
}

/** The bass multiplier of LO MULT f from the four fits at f = 0.5, 1, 1.5 and 2. */
float bassFactor(double d, double f)
{
    // The two sets of lines meet at a decay of 2, where both give 0.5, 1.0909, 1.5844 and 2.0779,
    // so the multiplier does not jump there.
    float q[4];
    if (d < 2.0)
    {
        q[0] = (float) (0.633375 - 0.0666875 * d);
        q[1] = (float) (1.251125 - 0.0800625 * d);
        q[2] = (float) (7.154275 - 2.7849375 * d);
        q[3] = (float) (13.05565 - 5.488875 * d);
    }
    else
    {
        q[0] = (float) (0.03748 * d + 0.42504);
        q[1] = (float) (0.01824 * d + 1.05442);
        q[2] = (float) (0.038 * d + 1.5084);
        q[3] = (float) (0.05772 * d + 1.96246);
    }
    double m;
    // Each branch has weights that add up to 1. At LO MULT 0.75 both are 0.5, so a decay of 2
    // gives (0.5 + 1.0909) / 2, about 0.795. Below 0.5 or above 2 the outer branches would
    // extrapolate.
    if (f <= 1.0)
        m = q[0] * (2.0 - 2.0 * f) + q[1] * (2.0 * f - 1.0);
    else if (f <= 1.5)
        m = q[1] * (3.0 - 2.0 * f) + q[2] * (2.0 * f - 2.0);
    else
        m = q[2] * (4.0 - 2.0 * f) + q[3] * (2.0 * f - 3.0);
    return (float) m;
}

// The loop time and damping scale of one group of lines, with the six coefficient words that
// dspUpdate writes for it.
struct LoopGroup
{
    double time;
    float dampingScale;
    int highFeed;
    int high;
    int lowMid;
    int midHigh;
    int pole;
    int poleComplement;
};

// The first two groups interleave in even and odd words. The third repeats the first group's
// layout 14 words higher, so 116 becomes 130.
constexpr LoopGroup groups[3] = {{0.25125, 0.8849f, 116, 118, 122, 128, 124, 126},
                                 {0.285, 1.0f, 117, 119, 123, 129, 125, 127},
                                 {0.315375, 1.103f, 130, 132, 136, 142, 138, 140}};
} // namespace

// Gives the damping, corner and treble time ratio for a decay and a HI MULT. Up to 0.66 it blends
// fits made at 0.25, 0.5 and 0.66. Above that, the result depends on the decay alone. The ratio
// can come out negative, and the caller has to limit it.
TrebleCurve trebleCurve(double d, double h)
{
    TrebleCurve t{};
    if (h <= 0.66)
    {
        const Fit a = fit(d, 0.022454624, 2.2514664, -0.010258123, 452.67936, 135.95243, 861.48107);
        const Fit b = fit(d, 0.052328323, 0.65531386, -0.080828459, 787.41003, 554.17888, 931.37369);
        const Fit c = fit(d, 0.044104186, 0.36376384, -0.039204766, 793.14103, 1088.2107, 1028.6495);
        const auto ga = (float) (-0.26178059 / (d * d) + 0.023026377 * d + 0.10671363);
        const auto gb = (float) (-0.14773365 / (d * d) + 0.028427148 * d + 0.31088652);
        const auto gc = (float) (-0.11201582 / (d * d) + 0.024849271 * d + 0.46957571);
        Fit mixed{};
        if (h <= 0.5)
        {
            // Runs from 0 at HI MULT 0.25 to 1 at 0.5; the other branch continues from 0 at 0.5 to
            // 1 at 0.66, so the middle fit is shared and the curve stays continuous.
            const double u = 4.0 * h - 1.0;
            mixed = blend(a, b, u);
            t.g = u * gb + (1.0 - u) * ga;
        }
        else
        {
            const double u = 6.25 * h - 3.125;
            mixed = blend(b, c, u);
            t.g = u * gc + (1.0 - u) * gb;
        }
        // The limits apply after blending, so a fit beyond them still pulls the mix.
        t.c0 = std::min(1.0f, mixed.c0);
        t.c1 = std::min(maxCorner, mixed.c1);
        return t;
    }
    t.c0 = std::min(1.0f, (float) (0.15689287 / (d * d) + 0.026048878 * d - 0.003174386));
    // The cubic serves only decays below 1.3; from there on the corner stays at its maximum.
    t.c1 = d < 1.3
               ? std::min(maxCorner, (float) (-6941.1111 * d * d * d + 16972.167 * d * d - 8422.2222 * d + 3030.7902))
               : maxCorner;
    t.g = d < 2.0 ? 0.0078503672 / (d * d) - 0.019899211 * d + 0.7931663
                  : (2.5201888 * d - 0.61542567) / (2.4276817 * d + 1.0 + 0.00071640509 * d * d * d);
    return t;
}

void dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coefs, uint32_t* pairs)
{
    Shadows w(unit, prog, coefs, pairs);
    w.sendInit(programWords, coefficientWords, delayMap);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coefs, uint32_t* pairs)
{
    Shadows w(unit, prog, coefs, pairs);
    const bool rear = p[pOutput]->getIndex() == 1;
    // Exactly one of the two output gains is 1, and both are written each time so that a switch
    // clears the other.
    w.coefficientPair(204, rear ? 0.0f : 1.0f);
    w.coefficientPair(206, rear ? 1.0f : 0.0f);

    const double speed = param(p, pModSpeed);
    // Both words are scaled by 65536, which leaves 16 fraction bits. As MOD SPD goes from 0 to
    // 100, the first value rises from 0 to 98 while the second falls from 50 to 1.
    w.programBitsPair(4, truncatedWord(65536.0 * 0.98 * speed));
    w.programBitsPair(6, truncatedWord(65536.0 * (50.0 - 0.49 * speed)));

    const double d = param(p, pDecay);
    const float a1 = loopScale(d);
    const TrebleCurve treble = trebleCurve(d, param(p, pHighMult));
    // Short decays with a low HI MULT make the fitted ratio negative. It becomes 0 here, and the
    // high gain is then set to 0 without dividing by a zero time.
    const float gPlus = std::max(0.0f, (float) treble.g);
    const float a2 = bassFactor(d, param(p, pLowMult)) * a1;

    const float m = 1.0f - onePoleCoefficient(400.0f);
    const float p1 = onePoleCoefficient(treble.c1);
    // The gain after a given time when the level falls by 20 dB in x seconds. For the first group
    // at DECAY 1, 10^(-0.25125 / 0.892) is about 0.523.
    auto r = [](double time, double x) { return (float) std::pow(10.0, -time / x); };
    for (const auto& g : groups)
    {
        const float k = g.dampingScale * treble.c0;
        const float low = r(g.time, a2);
        const float mid = r(g.time, a1);
        const float high = gPlus > 0.0f ? r(g.time, (double) (a1 * gPlus)) : 0.0f;
        // This word and the next split the high gain in the ratio k to 1, so their sum stays equal
        // to it.
        w.coefficientFloat(g.highFeed, k * high / (k + 1.0f));
        w.coefficientFloat(g.high, high / (k + 1.0f));
        // The lower bands are stored as differences from the band above. High, mid minus high and
        // low minus mid add up to the low gain, which is why changing one decay time affects more
        // than one word.
        w.coefficientFloat(g.lowMid, (low - mid) * m);
        w.coefficientFloat(g.midHigh, mid - high);
        w.coefficientFloat(g.pole, p1);
        w.coefficientFloat(g.poleComplement, 1.0f - p1);
    }

    w.coefficientFloat(0, onePoleCoefficient(param(p, pLowCut)));

    const float highCut = param(p, pHighCut);
    float sections[4][5];
    // Three second-order sections and one first-order section give a seventh-order low-pass when
    // run in series.
    designLowPass2(sections[0], highCut, 0.5549697f, layoutA1A2B1B0B2);
    designLowPass2(sections[1], highCut, 0.80192465f, layoutA1A2B1B0B2);
    designLowPass2(sections[2], highCut, 1.0f, layoutA1A2B1B0B2);
    designLowPass1(sections[3], highCut, layoutA1A2B1B0B2);
    for (int j = 0; j < 4; ++j)
    {
        // Each section is stored in two places: in alternate words from 62, leaving the words
        // between untouched, and doubled from 154.
        w.coefficientEveryOther(62 + 10 * j, sections[j], 5);
        w.coefficientSectionTwice(154 + 10 * j, sections[j]);
    }

    const bool transformer = p[pTransformer]->isOn();
    // All five words are written in both positions of the switch, since the shadow would otherwise
    // keep those of the previous one.
    w.coefficientFloat(2, transformer ? 1.0f : 1000.0f);
    w.coefficientFloat(4, transformer ? -0.33333325f : 0.0f);
    w.coefficientFloat(56, transformer ? 0.75f : 1.0f);
    w.coefficientFloat(58, transformer ? 1.6666666f : 1.0f);
    w.coefficientFloat(60, transformer ? 0.6666667f : 0.0f);

    if ((codes & structure) != 0)
    {
        w.programBitsPair(76, 0);
        w.sendProgram(76, 77);
        const int32_t tap = tapAddress(preDelayLine, samplesOf(param(p, pPreDelay)));
        // Both words of pair 6 get the same tap, so the two channels share one pre-delay.
        w.pairWord(12, tap);
        w.pairWord(13, tap);
        w.sendPairs(6, 6);
    }

    // The coefficient words from 144 to 153 and from 194 to 203 are not written here and stay out
    // of the sends.
    w.sendCoefficients(0, 4);
    w.sendCoefficients(56, 101);
    w.sendCoefficients(154, 193);
    w.sendCoefficients(116, 143);
    w.sendCoefficients(204, 207);
    w.sendProgram(4, 7);
}

const ModelDefinition definition = modelDefinition(specs, presetText);
} // namespace vintageReverb

// VINTAGE PLATE --------------------------------------------------------------------------------------------------

namespace vintagePlate
{
namespace
{
enum Param
{
    pPreDelay,
    pDecay,
    pLowCut,
    pColor
};

constexpr Spec specs[] = {
    integer("pdel", "PRE DLY", structure | ncl::unitMs, 0, 250),
    logarithmic("dcy", "DECAY", coef | ncl::unitSecond, 1, 6, 101, "%.2f"),
    loCutSpec("lc", "LO CUT", coef),
    linear("col", "COLOR", coef, -20, 20, 1, "%.0f"),
};

constexpr int programWords = 306;
constexpr int coefficientWords = 148;
// The start of the pre-delay line, equal to the first entry of delayMap; change both together.
constexpr int32_t preDelayLine = 100000;
constexpr int32_t delayMap[36] = {100000, 0,      248000, 252000, 104000, 172000, 112000, 180000, 120000, 188000,
                                  128000, 196000, 136000, 204000, 144000, 212000, 152000, 220000, 240000, 244000};
/** Program words 2 and 20 of the image, which depend on the rate class. */
constexpr uint32_t rateWords48k[2] = {36864, 3670016};
constexpr uint32_t rateWords44k[2] = {40124, 210739};
// Weights of the three band differences in dspUpdate, chosen by rate family as the program words
// above are.
constexpr float bandWeights48k[3] = {0.05584502f, 0.10166019f, 0.31416762f};
constexpr float bandWeights44k[3] = {0.06063098f, 0.11013699f, 0.33666354f};
} // namespace

// The two rate words must be in the shadow before sendInit sends the program. The update does not
// write them again.
void dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coefs, uint32_t* pairs)
{
    Shadows w(unit, prog, coefs, pairs);
    const uint32_t* rateWords = isRate48kFamily() ? rateWords48k : rateWords44k;
    w.programBits(2, rateWords[0]);
    w.programBits(20, rateWords[1]);
    w.sendInit(programWords, coefficientWords, delayMap);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coefs, uint32_t* pairs)
{
    Shadows w(unit, prog, coefs, pairs);
    if ((codes & structure) != 0)
    {
        w.programBitsPair(300, 0);
        w.sendProgram(300, 301);
        const int32_t tap = tapAddress(preDelayLine, samplesOf(param(p, pPreDelay)));
        w.pairWord(0, tap);
        w.pairWord(1, tap);
        w.sendPairs(0, 0);
    }

    // The decay curves run on DECAY's position, not its value: 1 s is 0 and 6 s is 1.
    const float x = p[pDecay]->getPosition();
    // Brings COLOR to -1 to 1, so the powers below are 1 at the centre and leave the decay
    // unchanged.
    const double c = param(p, pColor) / 20.0;
    // Three decay times read from five evenly spaced points: the middle of DECAY, about 2.45 s,
    // gives 2.98, 2.199 and 1.442.
    const double d1 = mapLinear5(x, 0, 1, 0.614f, 1.832f, 2.98f, 4.642f, 6.003f);
    const double d2 = mapLinear5(x, 0, 1, 0.932f, 2.097f, 2.199f, 2.335f, 2.831f);
    const double d3 = mapLinear5(x, 0, 1, 0.753f, 1.019f, 1.442f, 2.054f, 2.303f);
    // The loop gain for each time, where a longer time brings it closer to 1: 0.614 gives about
    // 0.712 and 6.003 about 0.966.
    const auto r1 = (float) std::pow(10.0, -0.090625 / d1);
    const auto r2 = (float) std::pow(10.0, -0.090625 / d2);
    const auto r3 = (float) std::pow(10.0, (-0.090625 / d3) / std::pow(1.22, c));
    // The top band ignores DECAY and follows COLOR only: about 0.706 at the centre and 0.795 at
    // +20, so a brighter setting keeps more treble in the loop.
    const auto a = (float) std::pow(10.0, -0.15104166666666666 / std::pow(1.52, c));
    const float* weights = isRate48kFamily() ? bandWeights48k : bandWeights44k;
    // As in the reverb above, the bands are stored as differences between neighbouring gains, here
    // weighted for the rate. The top gain goes unweighted into word 144.
    w.coefficientFloat(139, (r1 - r2) * weights[0]);
    w.coefficientFloat(141, (r2 - r3) * weights[1]);
    w.coefficientFloat(143, (r3 - a) * weights[2]);
    w.coefficientFloat(144, a);

    float section[5];
    designHighPass2(section, param(p, pLowCut), 0.7294478f, layoutB2B0B1A2A1);
    // The high-pass takes the even words 10 to 18 and the low-pass below the even words 0 to 8.
    // They share one buffer, so this write must come before the next design.
    w.coefficientEveryOther(10, section, 5);
    // Reads COLOR itself, not the scaled value: -20 gives 1660.6 Hz, 0 gives 2512.1 Hz and 20
    // gives 6385.4 Hz.
    const float corner = mapLinear5(param(p, pColor), -20, 20, 1660.6f, 2042.1f, 2512.1f, 3201.0f, 6385.4f);
    designLowPass2(section, corner, 0.7120479f, layoutB2B0B1A2A1);
    w.coefficientEveryOther(0, section, 5);

    w.sendCoefficients(139, 144);
    w.sendCoefficients(0, 19);
}

const ModelDefinition definition = modelDefinition(specs, presetText);
} // namespace vintagePlate
} // namespace ae::fxmodels
