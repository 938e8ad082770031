// DELAY/REVERB, SHIMMER REVERB and SPRING REVERB: parameters, default presets, tap tables and DSP words.
#include "models/fx/CombinedReverbModels.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/FilterMath.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelImages.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/FxParamSpec.h"

#include <algorithm>
#include <cmath>

namespace ae::fxmodels
{
namespace combinedReverbModels
{
namespace
{
using fxModelWords::Shadows;
using namespace fxParams;

// The shimmer and spring tables share this code with the delay/reverb. No update function tests
// it: coefficients are recomputed on every call, and only the codes that move taps are checked.
constexpr uint32_t codeWords = 0x1;
constexpr unsigned designLayout = 0x10423;
} // namespace

namespace delayReverb
{
namespace
{
// TIME alone carries this code, so turning another control leaves the two delay tap words as they
// are.
constexpr uint32_t codeDelayTime = 0x10;
// PRE DLY and SIZE both carry this code, because either one moves reverb taps.
constexpr uint32_t codeReverbTaps = 0x20;

// Indices into params, so the order must stay that of specs below; a control inserted in one needs
// the same place in the other.
enum Param
{
    time,
    feed,
    feedHiCut,
    delayLevel,
    delayToReverb,
    preDelay,
    size,
    decay,
    damping,
    reverbLoCut,
    inputToReverb
};

constexpr Spec specs[] = {
    linear("time", "TIME", codeDelayTime | ncl::unitMs, 1.0f, 3000.0f, 1.0f, "%.0f"),
    percentSpec("feed", "FEED", codeWords),
    hiCutSpec("fhc", "FEED HC", codeWords),
    percentSpec("dly", "DLY LVL", codeWords),
    percentSpec("d2r", "DLY->REV", codeWords),
    integer("pdel", "PRE DLY", codeReverbTaps | ncl::unitMs, 0, 200),
    integer("size", "SIZE", codeReverbTaps, 2, 100),
    logarithmic("dcy", "DECAY", codeWords | ncl::unitSecond, 0.1f, 5.0f, 51, "%.2f"),
    logarithmic("damp", "DAMPING", codeWords | ncl::unitHz, 1000.0f, 20000.0f, 51, "%kf"),
    loCutSpec("rlc", "REV LCUT", codeWords),
    percentSpec("i2r", "IN->REV", codeWords),
};

// The delay lines of program 32 that the delay and the reverb use (ends of the lines).
constexpr int32_t delayLeftEnd = 336000;
constexpr int32_t delayRightEnd = 672000;
constexpr int32_t preDelayLeftEnd = 742000;
constexpr int32_t preDelayRightEnd = 792000;

/** Where a reverb tap is measured from and what scales its distance. */
enum class TapBase
{
    preDelayLeft,  // behind the left pre-delay tap
    preDelayRight, // behind the right pre-delay tap
    line           // behind a line's end word + 16
};

/** A tap's distance in samples is scaled by E (early reflections), by u (the other taps) or not at all. */
enum class TapScale
{
    none,
    early,
    room
};

// One row of the tap table, at full scale. tapWord() turns it into an address once the pre-delay
// taps and the two scales are known.
struct ReverbTap
{
    TapBase base;
    // Read only when base is TapBase::line; left() and right() put 0 here.
    int32_t lineEnd;
    int32_t samples;
    TapScale scale;
};

constexpr ReverbTap left(int32_t samples)
{
    return {TapBase::preDelayLeft, 0, samples, TapScale::early};
}
constexpr ReverbTap right(int32_t samples)
{
    return {TapBase::preDelayRight, 0, samples, TapScale::early};
}
constexpr ReverbTap line(int32_t end, int32_t samples)
{
    // The 16 is added here, so the table can list plain line ends: line(674000, 293) is measured
    // back from 674016.
    return {TapBase::line, end + 16, samples, TapScale::room};
}

// clang-format off
constexpr ReverbTap reverbTaps[2 * fxImages::program32Pairs] = {
    {TapBase::preDelayLeft, 0, 16, TapScale::none},
                          right(225),           left(4237),           right(5347),
    line(674000, 293),    line(676000, 68),     line(678000, 467),    line(680000, 557),
    line(968000, 3339),   line(948000, 3180),   left(615),            right(1158),
    left(2101),           right(3475),          line(796000, 881),    line(800000, 972),
    line(820000, 6445),   line(840000, 5435),   line(852000, 1703),   line(864000, 1717),
    line(884000, 4702),   line(904000, 4688),   line(916000, 3226),   line(928000, 2148),
    line(820000, 663),    line(796000, 505),    line(820000, 3392),   line(820000, 2223),
    line(820000, 6234),   line(820000, 4892),   line(884000, 217),    line(852000, 580),
    line(884000, 2923),   line(884000, 1514),   line(916000, 580),    line(884000, 4205),
    line(916000, 3226),   line(916000, 1831),   line(948000, 2441),   line(948000, 1411),
    line(840000, 1560),   line(840000, 188),    line(840000, 3558),   line(840000, 2465),
    line(864000, 488),    line(840000, 4636),   line(928000, 2042),   line(864000, 1642),
    line(904000, 1085),   line(928000, 495),    line(904000, 4560),   line(904000, 2924),
    line(968000, 2668),   line(968000, 1319),
};
// clang-format on

/** Pair word of a tap, the distance truncated from its single-precision product. */
int32_t tapWord(const ReverbTap& tap, int32_t preLeft, int32_t preRight, float e, float u)
{
    const float scale = tap.scale == TapScale::early ? e : tap.scale == TapScale::room ? u : 1.0f;
    // The product must stay in float: a double product could fall on the other side of a whole
    // number and move the tap by a sample. For 293 samples at scale 0.712 it is about 208.6, cut
    // to 208.
    const auto behind = static_cast<int32_t>(std::trunc(static_cast<float>(tap.samples) * scale));
    const int32_t from = tap.base == TapBase::preDelayLeft    ? preLeft
                         : tap.base == TapBase::preDelayRight ? preRight
                                                              : tap.lineEnd;
    // Older samples lie at lower addresses, so the distance is subtracted: line(674000, 293) at
    // scale 0.712 gives 674016 - 208 = 673808.
    return from - behind;
}
} // namespace

// Coefficients are rewritten and sent on every call, whatever the codes; the delay tap words and
// the reverb pairs go out only with their own code. Words 25 to 29, 50 and 52 are not set here but
// lie in the ranges sent, so the shadow must already hold their values.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    const auto value = [params](int i) { return params[i]->getValue(); };
    // Percent to gain with a squared taper: 40 gives 0.16, 70 gives 0.49 and 100 gives 1.
    const auto square = [](float x) { return x * x / 10000.0f; };
    const float fs = fxModelWords::clock().fs;

    s.coefficientFloat(48, 1.0f);
    s.coefficientFloat(49, square(value(delayLevel)));
    s.coefficientFloat(30, square(value(inputToReverb)));
    s.coefficientFloat(31, square(value(delayToReverb)));
    s.coefficientFloat(51, square(value(feed)));
    s.coefficientFloat(24, fxModelWords::onePoleCoefficient(value(feedHiCut)));

    if ((codes & codeDelayTime) != 0)
    {
        // TIME in samples at the running rate: 240 ms at 48 kHz is 11520. Both sides use the same
        // n, so left and right have equal delay.
        const double n = static_cast<double>(fs) * static_cast<double>(value(time)) / 1000.0;
        s.programInt(18, fxModelWords::tapAddress(delayLeftEnd, n));
        s.programInt(19, fxModelWords::tapAddress(delayRightEnd, n));
        s.sendProgram(18, 19);
    }

    const float sz = value(size);
    // Room scale for the line taps. At 48 kHz SIZE 2 gives 0.412, SIZE 52 gives 0.712 and SIZE 100
    // gives 1. The cap keeps a higher sample rate from pushing taps further back than the
    // distances in the table.
    const float u = std::min(1.0f, static_cast<float>(fs * (0.006 * sz + 0.4) / 48000.0));
    // The decay coefficient depends on u as well as DECAY, which is why u is worked out on every
    // call and not just in the tap block below. A SIZE change therefore updates both the taps and
    // the loop gain.
    s.coefficientFloat(53, fxModelWords::loopDecay(0.289468756, u, value(decay)));
    s.coefficientFloat(32, fxModelWords::onePoleCoefficient(value(reverbLoCut)));
    s.coefficientFloat(33, fxModelWords::onePoleCoefficient(value(damping)));
    s.sendCoefficients(24, 33);
    s.sendCoefficients(48, 53);

    if ((codes & codeReverbTaps) != 0)
    {
        // The zero is sent before the new pairs are written, and nothing later in this function
        // changes the word. The shimmer update does the same with its word 76.
        s.programInt(68, 0);
        s.sendProgram(68, 68);
        // Early reflections have their own scale, without a cap: at 48 kHz SIZE 2 gives 0.114,
        // SIZE 52 gives 0.464 and SIZE 100 gives 0.8.
        const float e = static_cast<float>(fs * (0.007 * sz + 0.1) / 48000.0);
        const double n = static_cast<double>(fs) * static_cast<double>(value(preDelay)) / 1000.0;
        // The early taps are measured from these two addresses, so a new pre-delay shifts them all
        // by the same amount and their spacing stays. That is why a PRE DLY change rebuilds the
        // table too.
        const int32_t preLeft = fxModelWords::tapAddress(preDelayLeftEnd, n);
        const int32_t preRight = fxModelWords::tapAddress(preDelayRightEnd, n);
        // k counts single tap words, two to a pair, while sendPairs() below takes pair numbers.
        for (int k = 0; k < 2 * fxImages::program32Pairs; ++k)
            s.pairWord(k, tapWord(reverbTaps[k], preLeft, preRight, e, u));
        s.sendPairs(0, fxImages::program32Pairs - 1);
    }
}

const ModelDefinition definition =
    modelDefinition(specs, "time=240,feed=40,fhc=7600,dly=40,d2r=70,pdel=24,size=52,dcy=1.55,damp=5600,rlc=90,i2r=0");
} // namespace delayReverb

namespace shimmer
{
namespace
{
// Carried by PRE DLY and SIZE, the two controls that move the shimmer's taps.
constexpr uint32_t codeTaps = 0x10;

enum Param
{
    preDelay,
    size,
    decay,
    loCut,
    hiCut,
    damping,
    shimmerAmount,
    shine
};

constexpr Spec specs[] = {
    integer("pdel", "PRE DLY", codeTaps | ncl::unitMs, 0, 250),
    integer("size", "SIZE", codeTaps, 1, 50),
    logarithmic("dcy", "DECAY", codeWords | ncl::unitSecond, 1.0f, 20.0f, 101, "%.2f"),
    logarithmic("lc", "LO CUT", codeWords | ncl::unitHz, 25.0f, 250.0f, 51, "%.0f"),
    logarithmic("hc", "HI CUT", codeWords | ncl::unitHz, 500.0f, 7000.0f, 51, "%kf"),
    percentSpec("damp", "DAMPING", codeWords),
    percentSpec("shim", "SHIMMER", codeWords),
    percentSpec("shine", "SHINE", codeWords),
};

constexpr int32_t preDelayEnd = 100000;
// With the pre-delay's pair in front, the taps fill pair words 2 to 17: 18 words or 9 pairs, the
// count used by initPairs, loadPairs() and sendPairs(). Changing it means changing all of those.
constexpr int tapCount = 16;
// Tap k reads the diffusion line ending at 5016 + 5000 k (its end word + 16), tapSpread[k] samples behind at SIZE 1.
// The spreads are primes, so no two taps share a period; the fifteenth is 2593, the value that the init pairs (the
// taps at SIZE 1) hold.
constexpr int32_t tapSpread[tapCount] = {1109, 1171, 1307, 1481, 1531, 1579, 1583, 1621,
                                         1637, 1697, 1759, 1993, 2063, 2089, 2593, 2791};

// The pairs the update computes at SIZE 1 and 48 kHz, after the pre-delay's single line.
constexpr int32_t initPairs[18] = {99999, 0,     3907,  8845,  13709, 18535, 23485, 28437, 33433,
                                   38395, 43379, 48319, 53257, 58023, 62953, 67927, 72423, 77225};

// The first entry is the pre-delay's end, and 5000 to 80000 are the ends of the sixteen diffusion
// lines. Entries not listed are zero.
constexpr int32_t delayMap[36] = {100000, 0,     5000,  10000, 15000, 20000, 25000, 30000, 35000, 40000,
                                  45000,  50000, 55000, 60000, 65000, 70000, 75000, 80000, 85000, 0};

// The update overwrites words 0 to 3 and 9 to 12. Words 4 to 8, 13 and 14 get their values only
// here.
constexpr float initCoefficients[15] = {0.9776f,         0.1f,        0.8f,           0.6374f,     0.96149117f,
                                        -0.00077017822f, 0.87730575f, -0.0036808241f, 0.67523193f, 0.05167176f,
                                        0.8408964f,      0.9695369f,  2.172f,         1.0f,        0.0f};
} // namespace

// Fills the three shadows first and sends them last, since sendInit() is given only the counts and
// the delay map. The counts 82 and 15 must match what was loaded. The pairs are the 48 kHz ones at
// either rate; an update with codeTaps scales them to the running rate.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    s.loadPairs(initPairs, 9);
    s.loadProgram(
        0, fxModelWords::isRate48kFamily() ? fxImages::shimmerProgramImage48 : fxImages::shimmerProgramImage44, 82);
    s.loadCoefficientFloats(0, initCoefficients, 15);
    s.sendInit(82, 15, delayMap);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    const auto value = [params](int i) { return params[i]->getValue(); };
    const float fs = fxModelWords::clock().fs;

    s.coefficientFloat(0, fxModelWords::onePoleCoefficient(value(loCut)));
    s.coefficientFloat(3, fxModelWords::onePoleCoefficient(value(hiCut)));
    // Runs from 1 at SIZE 1 to 1.64 at SIZE 50, and feeds both the decay coefficient and the tap
    // distances. At 48 kHz the widest spread then becomes 2791 * 1.64, cut to 4577, still less
    // than the 5000 between line ends.
    const float scale = mapLinear(value(size), 1.0f, 50.0f, 1.0f, 1.64f);
    s.coefficientFloat(11, fxModelWords::loopDecay(0.10939063, scale, value(decay)));
    // Takes the control's position from 0 to 1, not its seconds, so the curve follows the knob's
    // logarithmic travel. The word falls from 2.86 to 1.24 as the decay gets longer.
    s.coefficientFloat(12, mapLinear5(params[decay]->getPosition(), 0.0f, 1.0f, 2.86f, 1.96f, 1.54f, 1.42f, 1.24f));
    const float g = mapLinear3(value(damping), 0.0f, 100.0f, 1.0f, 0.8f, 0.5f);
    s.coefficientFloat(10, g);
    // Tied to g, so that it vanishes without damping: DAMPING 0 gives g = 1 and a zero here,
    // DAMPING 100 gives g = 0.5 and about 0.162 at 48 kHz. The factor depends on the rate family.
    s.coefficientFloat(9, (1.0f - g) * (fxModelWords::isRate48kFamily() ? 0.32476807f : 0.34781533f));
    // Full SHIMMER reaches only 0.2; the default of 50 gives 0.1, the value initCoefficients
    // holds.
    s.coefficientFloat(1, 0.2f * value(shimmerAmount) / 100.0f);
    s.coefficientFloat(
        2, fxModelWords::onePoleCoefficient(mapLinear3(value(shine), 0.0f, 100.0f, 700.0f, 2000.0f, 5000.0f)));
    s.sendCoefficients(0, 12);

    if ((codes & codeTaps) != 0)
    {
        s.programInt(76, 0);
        s.sendProgram(76, 76);
        // Only the first word of pair 0 is set; the second keeps the 0 loaded by dspInit().
        s.pairWord(0, fxModelWords::tapAddress(preDelayEnd, static_cast<double>(fs) * value(preDelay) / 1000.0));
        const float z = scale * (fs / 48000.0f);
        for (int k = 0; k < tapCount; ++k)
        {
            const auto behind = static_cast<int32_t>(std::trunc((float) tapSpread[k] * z));
            // For k = 0 at 48 kHz, SIZE 1 gives 5016 - 1109 = 3907, as in initPairs, and SIZE 50
            // gives 5016 - 1818 = 3198.
            s.pairWord(2 + k, 5016 + 5000 * k - behind);
        }
        s.sendPairs(0, 8);
    }
}

// Entries are matched to controls by key: dcy stands before size here, unlike in specs.
const ModelDefinition definition =
    modelDefinition(specs, "pdel=100,dcy=3,size=25,lc=80,hc=5000,damp=50,shim=50,shine=50");
} // namespace shimmer

namespace spring
{
namespace
{
enum Param
{
    decay,
    density,
    bass,
    treble
};

constexpr Spec specs[] = {
    logarithmic("dcy", "DECAY", codeWords | ncl::unitSecond, 1.5f, 6.0f, 101, "%.2f"),
    linear("dens", "DENSITY", codeWords, 1.0f, 30.0f, 1.0f, "%.0f"),
    linear("low", "BASS", codeWords, 1.0f, 50.0f, 1.0f, "%.0f"),
    linear("high", "TREBLE", codeWords, 1.0f, 50.0f, 1.0f, "%.0f"),
};

constexpr int springPairs = 9;
constexpr int32_t pairs48[2 * springPairs] = {68792,  118804, 271992, 290014, 237590, 255596, 68916,  118902, 344200,
                                              362174, 309634, 327630, 69032,  119028, 416390, 434382, 381674, 399674};
// The same taps for the 44.1 kHz family. The first lies 1110 below 70000 here and 1208 below it at
// 48 kHz, about 25.2 ms in both. No control moves the spring taps, so only dspInit() loads them.
constexpr int32_t pairs44[2 * springPairs] = {68890,  118904, 272148, 290168, 237634, 255638, 69006,  118992, 344340,
                                              362318, 309672, 327668, 69112,  119108, 416516, 434508, 381708, 399708};

constexpr int32_t delayMap[36] = {70000,  120000, 238000, 256000, 274000, 292000, 310000,
                                  328000, 346000, 364000, 382000, 400000, 418000, 436000};

// Decay per spring section; the first three sections take the even program words, the last three the odd ones.
constexpr float decayConstants[6] = {0.1531251f, 0.1373751f, 0.123f, 0.1513749f, 0.1392501f, 0.1235001f};
// Each section takes five words in steps of two, such as 60, 62, 64, 66 and 68. Together the six
// fill words 60 to 89 without gap or overlap, the range the update sends.
constexpr int firstDecayWord[6] = {60, 70, 80, 61, 71, 81};

// Pole of a one-pole low-pass whose gain is 3 dB down at f. It is 1 at 0 Hz and falls as f rises:
// about 0.984 for 125 Hz and 0.637 for 3500 Hz at 48 kHz. Since b is at least 1, the root stays
// real.
float onePoleAt(double f)
{
    const double w = 2.0 * f * 3.14159265358979323846 / static_cast<double>(fxModelWords::clock().fs);
    const double b = 2.0 - std::cos(w);
    return static_cast<float>(b - std::sqrt(b * b - 1.0));
}
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    const bool rate48 = fxModelWords::isRate48kFamily();
    s.loadPairs(rate48 ? pairs48 : pairs44, springPairs);
    s.loadProgram(0, fxImages::springProgramImage, 90);
    s.loadCoefficients(0, rate48 ? fxImages::springCoefficientImage48 : fxImages::springCoefficientImage44, 292);
    s.sendInit(90, 292, delayMap);
}

// The codes are ignored: every call recomputes and sends all the words the four controls reach.
// The tap pairs are left alone.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    const auto value = [params](int i) { return params[i]->getValue(); };

    const float p1 = onePoleAt(125.0);
    const float p2 = onePoleAt(3500.0);
    for (int i = 0; i < 6; ++i)
    {
        const float a = -decayConstants[i] / value(decay);
        const float t = static_cast<float>(std::pow(10.0, static_cast<double>(a)));
        // Gain per pass for the lows, as if DECAY were 0.9 of its setting, so they die away
        // sooner. With DECAY 3 the first section has t of about 0.889 and v of about 0.878.
        const float v = static_cast<float>(std::pow(10.0, static_cast<double>(a) / 0.9));
        // The first two words are the feedback terms of poles p1 and p2, the next two the input
        // terms. Dividing the sum of the input terms by (1 - p1)(1 - p2) leaves v, so the section
        // passes v at 0 Hz, moves to t above 125 Hz and rolls off from 3500 Hz.
        const float words[5] = {p1 + p2, -p1 * p2, -p1 * t * (1.0f - p2), ((t - v) * p1 + v) * (1.0f - p2), 0.0f};
        for (int j = 0; j < 5; ++j)
            s.programFloat(firstDecayWord[i] + 2 * j, words[j]);
    }
    s.sendProgram(60, 89);

    // Exponential taper: 0.0344828 is about 1/29, so DENSITY 1 gives 0.05, 20 gives about 0.144
    // and 30 gives 0.25.
    s.coefficientPair(4, static_cast<float>(0.05 * std::pow(5.0, 0.0344828 * (value(density) - 1.0f))));

    // BASS reversed to the range 0 to 1: more bass lowers the high-pass corner, from 300 Hz at
    // BASS 1 to 100 Hz at BASS 50.
    const float b = (50.0f - value(bass)) / 49.0f;
    float section[5];
    designHighPass2(section, (400.0f * b + 200.0f) * 0.5f, -0.083151655f * b * b + 0.46988219f * b + 0.31789737f,
                    designLayout);
    // The five words are stored twice, taking words 18 to 27. The next sections start at 28 and
    // 38, so the last ends at 47, where the send below stops. The section buffer can then be
    // reused.
    s.coefficientSectionTwice(18, section);

    const float x = value(treble);
    designLowPass1(section, mapLinear5(x, 50.0f, 1.0f, 536.6f, 560.4f, 590.7f, 616.7f, 673.0f), designLayout);
    s.coefficientSectionTwice(28, section);
    // Sets the shelf gain in dB, running from a boost at TREBLE 50 to a cut at TREBLE 1. Each rate
    // family has its own curve: 10.9 to -16.8 at 48 kHz, 11.6 to -17.1 otherwise.
    const float shelfDb = fxModelWords::isRate48kFamily()
                              ? mapLinear5(x, 50.0f, 1.0f, 10.9f, 5.9f, -6.2f, -11.7f, -16.8f)
                              : mapLinear5(x, 50.0f, 1.0f, 11.6f, 6.8f, -6.0f, -11.8f, -17.1f);
    designHighShelf1(section, 3502.0f, shelfDb, designLayout);
    s.coefficientSectionTwice(38, section);
    s.sendCoefficients(4, 47);
}

const ModelDefinition definition = modelDefinition(specs, "dcy=3,dens=20,low=15,high=35");
} // namespace spring
} // namespace combinedReverbModels
} // namespace ae::fxmodels
