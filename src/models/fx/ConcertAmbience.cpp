// CONCERT REVERB and AMBIENCE: delay maps, templates, tap layouts and the words of their updates.
#include "models/fx/ConcertAmbience.h"

#include "models/dynamics/DynFormulas.h"
#include "models/filters/FilterMath.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ae::fxmodels
{
using namespace fxModelWords;
using namespace reverbTaps;

namespace
{
// Turns the parameters of two reverbs into program, coefficient and pair words, keeps them in
// shadow arrays and sends them to the fx unit. An init loads constant templates and sends them
// with a delay map; it leaves the pair words at 0, so the first update after it must carry
// reverbCodeStructure, the code under which tap addresses are written. Updates without that code
// recompute gains, filters and modulation and leave the taps where they are. Both reverbs list
// their taps as constants with nominal lengths, which the size scales at update time.
float param(ncl::Cpar** p, int i)
{
    return p[i]->getValue();
}

/** An image of n words, 0 except where a run of equal words is given. */
template <int n> struct Image
{
    DynWord words[n];
};

// A stretch of words from first to last, both included, so a single word has first equal to last.
struct Run
{
    int first;
    int last;
    DynWord word;
};

// Lays the runs over zeros in the order given, so a later run wins where two overlap. For
// programTemplate this happens at compile time, where an index outside the n words stops the
// build.
template <int n, size_t runs> constexpr Image<n> image(const Run (&given)[runs])
{
    Image<n> result{};
    for (auto& word : result.words)
        word = fw(0.0f);
    for (const auto& run : given)
        for (int i = run.first; i <= run.last; ++i)
            result.words[i] = run.word;
    return result;
}

/** A polynomial in x evaluated in double precision with every partial sum rounded to single precision. */
float singleSums(double x, std::initializer_list<double> coefficients)
{
    // Terms go from the constant upwards, with the product in double and the sum in float.
    // Horner's scheme or a double sum would change the last bits, which can push a value near a
    // step of sixteenths() onto the other side.
    float sum = 0.0f;
    double power = 1.0;
    for (double c : coefficients)
    {
        sum = (float) ((double) sum + c * power);
        power *= x;
    }
    return sum;
}

/** floor(v * 16 + 1/32) / 16: v on a grid of sixteenths. */
float sixteenths(float v)
{
    // This rounds down, yet a value at most 1/512 below a step still reaches it: 0.124 becomes
    // 2.015 before the floor and gives 0.125, while 0.12 becomes 1.951 and gives 0.0625.
    return (float) (std::floor((double) v * 16.0 + 0.03125) / 16.0);
}
} // namespace

// CONCERT REVERB -------------------------------------------------------------------------------------------------

namespace concertReverb
{
namespace
{
// This and the next value repeat the first two words of delayMap and must change with them, or the
// pre-delay and reflection taps would be placed against the wrong line ends.
constexpr int32_t preDelayLineA = 130000;
constexpr int32_t preDelayLineB = 180000;
constexpr int programWords = 94;
constexpr int coefficientWords = 20;
// The 28 words ahead of the tap list and its 34 taps make 62. The count must stay even because the
// words are sent in pairs.
constexpr int pairWords = 62;

constexpr int32_t delayMap[36] = {130000, 180000, 1000,  2000,  3000,  4000,  8000,  12500, 36000, 40000, 18000,
                                  24000,  28000,  32000, 70000, 74000, 61500, 66000, 44500, 49500, 53500, 57500};

// Words 1, 2, 4 to 55, 68, 69, 82 and 83 are in no run and so are 0.
constexpr Run programRuns[] = {
    {0, 0, fw(0.22f)},          {3, 3, fw(0.28f)},    {56, 57, fw(0.5f)},  {58, 59, fw(0.25f)},
    {60, 61, fw(0.5f)},         {62, 65, fw(0.25f)},  {66, 67, iw(-16)},   {70, 71, iw(-31)},
    {72, 73, iw(15728640)},     {74, 75, iw(1)},      {76, 77, iw(1039)},  {78, 78, fw(1.0f)},
    {79, 79, fw(-1.0f)},        {80, 81, iw(432)},    {84, 85, fw(0.95f)}, {86, 87, fw(0.05f)},
    {88, 88, iw(1664525)},      {89, 89, iw(32767)},  {90, 90, iw(29)},    {91, 91, iw(536870912)},
    {92, 92, fw(0.000369745f)}, {93, 93, iw(1491730)}};
constexpr auto programTemplate = image<programWords>(programRuns);
// The update overwrites these except words 6, 7, 11, 13 and 14, which keep the values given here
// and go out again with every update.
constexpr DynWord coefficientTemplate[coefficientWords] = {
    fw(0.4375f), fw(0.5f),        fw(0.5625f),       fw(-0.5f),   fw(0.98944235f), fw(0.62422842f), fw(0.999f),
    fw(0.95f),   fw(0.58621377f), fw(0.75f),         fw(0.6563f), fw(0.0f),        fw(10737.418f),  fw(1.0f),
    fw(1.0f),    fw(0.45460656f), fw(-0.019209210f), fw(0.625f),  fw(0.5f),        fw(0.0f)};

/** Coefficient words 0 to 3 per DEPTH step. */
constexpr float depthWords[16][4] = {
    {0.9375f, 0.3125f, 0.0f, -0.3125f},  {0.9375f, 0.3125f, 0.0f, -0.3125f},  {0.9375f, 0.375f, 0.0625f, -0.375f},
    {0.875f, 0.375f, 0.0625f, -0.375f},  {0.875f, 0.4375f, 0.125f, -0.4375f}, {0.875f, 0.4375f, 0.125f, -0.4375f},
    {0.8125f, 0.5f, 0.1875f, -0.5f},     {0.75f, 0.5f, 0.25f, -0.5f},         {0.6875f, 0.5625f, 0.3125f, -0.5625f},
    {0.625f, 0.5625f, 0.375f, -0.5625f}, {0.5625f, 0.625f, 0.4375f, -0.625f}, {0.4375f, 0.5f, 0.5625f, -0.5f},
    {0.3125f, 0.375f, 0.625f, -0.375f},  {0.1875f, 0.25f, 0.75f, -0.25f},     {0.0625f, 0.125f, 0.8125f, -0.125f},
    {0.0f, 0.0f, 0.9375f, -0.0f}};

// The line ends are delayMap words plus 16, such as 8016 for the line at 8000. The place in the
// list decides the pair word, counted from 28, so entries can't be sorted or regrouped.
constexpr ReverbTap taps[34] = {line(8016, 21),
                                line(12516, 376),
                                line(36016, 21),
                                line(40016, 918),
                                line(70016, 187),
                                line(74016, 21),
                                line(40016, 250),
                                line(36016, 898),
                                line(74016, 105),
                                line(70016, 3924),
                                spreadA(3065, 1426),
                                spreadB(1629, 758),
                                spreadA(9192, 4278),
                                spreadB(5557, 2586),
                                preA(0),
                                preB(0),
                                line(1016, 346),
                                line(2016, 297),
                                line(3016, 569),
                                line(4016, 478),
                                line(8016, 3695),
                                line(12516, 4405),
                                line(28016, 2213),
                                line(32016, 1503),
                                line(18016, 5344),
                                line(24016, 5553),
                                line(36016, 918),
                                line(40016, 939),
                                line(61516, 3987),
                                line(66016, 4196),
                                line(53516, 2693),
                                line(57516, 2401),
                                line(44516, 4071),
                                line(49516, 4655)};

struct ShapeWords
{
    float early;
    float mid;
    float late;
};

// Takes five times SHAPE and fits each word on its own: early is a polynomial cut to sixteenths,
// mid a polynomial with a ceiling of 0.75 and no grid, late a curve in pieces. At x = 0 they are
// 0, 0 and 0.6875.
ShapeWords shapeWords(double x)
{
    ShapeWords w{};
    w.early = sixteenths(singleSums(x, {0.0, -0.0019263392, 0.000317810034, -3.71974276e-6, 1.54392588e-8,
                                        -1.09337256e-11, -8.98490128e-14, 1.830949e-16}));
    w.mid = std::min(0.75f, singleSums(x, {0.0, 0.00290488372, -2.13489145e-5, -4.89073659e-7, 2.29693472e-8,
                                           -2.33821908e-10, 9.28435052e-13, -1.29465602e-15}));
    // The pieces meet: at 31 the polynomial gives about 0.6878, which the grid turns into 0.6875,
    // and at 95 about 0.0645, which becomes 0.0625. From 125 on no branch is taken and late keeps
    // its initial 0.
    if (x < 31.0)
        w.late = 0.6875f;
    else if (x < 96.0)
    {
        w.late = sixteenths(
            singleSums(x, {3.24555193, -0.212321147, 0.00684274518, -0.000109298745, 8.41138817e-7, -2.52883384e-9}));
    }
    else if (x < 125.0)
        w.late = 0.0625f;
    return w;
}
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    // Only an update's own pair words matter: it follows the init at once and rewrites all but words 2 to 27,
    // which stay 0, so the pair template is all zero.
    Shadows w(unit, prog, coef, pairs);
    // The templates have to be in the shadows before sendInit, which is given only their sizes and
    // the map.
    w.loadProgram(0, programTemplate.words, programWords);
    w.loadCoefficients(0, coefficientTemplate, coefficientWords);
    w.sendInit(programWords, coefficientWords, delayMap);
}

// Recomputes the parameter words on each call; the tap addresses alone wait for the structure
// code. Words not set here keep what the init or an earlier update left in the caller's arrays.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    // The call needs its qualifier: the new variable already hides the function's name inside its
    // own initialiser.
    const auto clock = fxModelWords::clock();
    const double fs = clock.fs;
    // r is linear in SIZE and serves twice: through reverbSizeScale for the tap lengths, and
    // directly in the decay exponent below.
    const double r = 0.006244079 * param(p, pSize) + 0.025923684;
    const float s = reverbSizeScale(r);
    if ((codes & reverbCodeStructure) != 0)
    {
        // The template holds 0 here too; what counts is that this 0 is sent ahead of the new
        // addresses, so keep it before sendPairs.
        w.programBits(82, 0);
        w.sendProgram(82, 82);
        ReverbTapRules rules{};
        rules.line = ReverbTapRules::Line::floor16;
        rules.s = s;
        // SPREAD enters as a fraction, and s goes in separately as its scale, so these taps follow
        // SIZE as well.
        rules.spread = param(p, pSpread) / 100.0f;
        rules.spreadScale = s;
        rules.pre = preDelayTaps(param(p, pPreDelay), preDelayLineA, preDelayLineB);
        // The reflections read the pre-delay lines.
        w.pairWord(0, tapAddress(preDelayLineA, param(p, pReflLeft) * fs / 1000.0));
        // Milliseconds become samples: 20 ms at 48 kHz is 20 * 48000 / 1000 = 960.
        w.pairWord(1, tapAddress(preDelayLineB, param(p, pReflRight) * fs / 1000.0));
        writeReverbTaps(w, 28, taps, 34, rules);
        // The last argument counts pairs, not words: 62 / 2 - 1 = 30 is the pair of words 60 and
        // 61.
        w.sendPairs(0, pairWords / 2 - 1);
    }

    // DECAY and the bass multiplier are divisors and must not be 0. A longer decay brings the
    // exponent nearer to 0 and the gain nearer to 1.
    const double x = r * (double) -4.53325f / param(p, pDecay);
    const float g1 = (float) std::pow(10.0, 0.5 * x);
    const float g2 = (float) std::pow(10.0, 0.5 * x / param(p, pBassMult));
    w.coefficientFloat(15, g1);
    // Word 16 holds the bass gain as a difference from word 15, so a multiplier of 1 makes it 0.
    // With r = 0.65, a decay of 2 and a multiplier of 2, the words are about 0.183 and 0.245.
    w.coefficientFloat(16, g2 - g1);

    w.coefficientFloat(4, onePoleCoefficient(param(p, pLowCut)));
    w.coefficientFloat(5, onePoleCoefficient(param(p, pHighCut)));
    w.coefficientFloat(8, onePoleCoefficient(param(p, pDamping)));
    // At DIFFUSION 100 this word and the next equal the template's 0.75 and 0.6563; at 0 both are
    // 0.
    w.coefficientFloat(9, (float) (0.75 * param(p, pDiffusion) / 100.0));
    w.coefficientFloat(10, (float) (0.6563 * param(p, pDiffusion) / 100.0));

    w.programFloat(0, lin(param(p, pReflLevelLeft)));
    w.programFloat(3, lin(param(p, pReflLevelRight)));

    // The clamp keeps the lookup inside the 16 rows. Index 11 gives 0.4375, 0.5, 0.5625 and -0.5,
    // the same words as the template.
    const int depth = std::clamp(p[pDepth]->getIndex(), 0, 15);
    for (int i = 0; i < 4; ++i)
        w.coefficientFloat(i, depthWords[depth][i]);

    const auto shape = shapeWords(5.0 * param(p, pShape));
    w.coefficientFloat(17, shape.early);
    w.coefficientFloat(18, shape.mid);
    w.coefficientFloat(19, shape.late);

    const double m = param(p, pSpin) / 100.0;
    // At 48 kHz the rate and the period cancel, leaving 0.0001 at SPIN 0 and 0.00203 at SPIN 100.
    // At other rates the word shrinks as the rate grows.
    w.programFloat(92, (float) (std::pow(20.3, m) * 0.0001 * 48000.0 * (double) clock.period));
    // SPIN 0 writes a plain 0 instead of the rate word for m = 0, so it is a case of its own and
    // not the low end of the curve.
    w.programBits(93, param(p, pSpin) > 0.0f ? modulationRateWord(m) : 0u);

    // Scaled by the sample period: CHORUS 9 at 48 kHz gives 10737.418, the template's value.
    w.coefficientFloat(12, (float) (param(p, pChorus) * 2147483647.0 / 37.5 * (double) clock.period));

    w.sendCoefficients(0, 19);
    // Words 1 and 2 lie between the two reflection gains and go out with them, still 0 from the
    // template.
    w.sendProgram(0, 3);
    w.sendProgram(92, 93);
}
} // namespace concertReverb

// AMBIENCE -------------------------------------------------------------------------------------------------------

namespace ambience
{
namespace
{
// Here the pre-delay lines are words 6 and 7 of delayMap, not the first two, and must match them.
constexpr int32_t preDelayLineA = 170000;
constexpr int32_t preDelayLineB = 220000;
constexpr int programWords = 86;
constexpr int coefficientWords = 11;
constexpr int pairWords = 70;

constexpr int32_t delayMap[36] = {248800, 268800, 1000, 2000, 4000, 6000, 170000, 220000, 120000, 70000};

constexpr DynWord programTemplate[programWords] = {
    // Words 0 to 31: the early taps' gains.
    fw(0.3125f), fw(0.375f), fw(0.1875f), fw(0.25f), fw(0.25f), fw(0.1875f), fw(0.125f), fw(0.125f), fw(0.1875f),
    fw(0.125f), fw(0.125f), fw(0.125f), fw(0.125f), fw(0.125f), fw(0.0625f), fw(0.0625f), fw(0.375f), fw(0.3125f),
    fw(0.25f), fw(0.25f), fw(0.1875f), fw(0.1875f), fw(0.125f), fw(0.1875f), fw(0.125f), fw(0.125f), fw(0.125f),
    fw(0.125f), fw(0.125f), fw(0.125f), fw(0.0625f), fw(0.125f),
    // Words 32 to 61.
    fw(0.375f), fw(0.375f), fw(-0.3125f), fw(-0.3125f), fw(0.25f), fw(0.5f), fw(-0.25f), fw(-0.1875f), fw(0.1875f),
    fw(0.1875f), fw(-0.1875f), fw(-0.1875f), fw(0.125f), fw(0.125f), fw(-0.125f), fw(0.375f), fw(0.375f), fw(-0.3125f),
    fw(-0.3125f), fw(0.25f), fw(0.25f), fw(-0.25f), fw(-0.1875f), fw(0.1875f), fw(0.1875f), fw(-0.1875f), fw(-0.125f),
    fw(0.125f), fw(0.125f), fw(-0.125f),
    // Words 62 to 85.
    fw(1.0f), fw(1.0f), iw(-16), iw(-16), iw(0), iw(2147483647), iw(-31), iw(-31), iw(16711680), iw(16711680), iw(1),
    iw(1), iw(1039), iw(1039), fw(1.0f), fw(-1.0f), iw(432), iw(432), iw(0), iw(0), fw(0.95f), fw(0.95f), fw(0.05f),
    fw(0.05f)};
// The update leaves words 2, 8 and 10 alone. Word 10 also lies past the range it sends, so it
// reaches the unit with the init only.
constexpr DynWord coefficientTemplate[coefficientWords] = {fw(0.9896f), fw(0.1875f), fw(0.9999f), fw(0.4453f),
                                                           fw(0.3906f), fw(0.6367f), fw(0.5625f), fw(8889.0f),
                                                           fw(1.0f),    fw(0.5f),    fw(0.75f)};

/** Nominal lengths of the taps on the pre-delay lines (words 0 to 31) and on the lines ending at 70000 and
    120000 (words 32 to 61). */
constexpr float earlyA[16] = {4950, 5300,  6000, 6300,  7720, 7080,  8290,  9940,
                              8490, 10620, 9040, 11790, 9910, 11940, 10430, 12390};
// The lengths are not in rising order, here 10160 before 7520. Position decides the pair word, so
// sorting them would move taps to other words.
constexpr float earlyB[16] = {3500,  4290, 5600,  5420, 6350,  7180, 10160, 7520,
                              10830, 7820, 11980, 8020, 12590, 8600, 12970, 9710};
constexpr float late70[15] = {750,   2270,  4510,  6420,  8290,  9040,  11720, 13180,
                              14770, 16510, 17750, 20140, 21610, 21600, 25930};
constexpr float late120[15] = {770,   2550,  4260,  5960,  7180,  9680,  10870, 13430,
                               14550, 16710, 18820, 20470, 21690, 23730, 24800};

// Wraps the array because a function can't return a plain array by value.
struct TapLayout
{
    ReverbTap taps[pairWords];
};

// Lays out words 0 to 15 on line A, 16 to 31 on line B, 32 to 46 at 70016, 47 to 61 at 120016 and
// the last eight at 62 to 69. One tap too many would fail to compile, but one too few would leave
// an empty tap at the end.
constexpr TapLayout makeTaps()
{
    TapLayout t{};
    int k = 0;
    for (float l : earlyA)
        t.taps[k++] = spreadA(l);
    for (float l : earlyB)
        t.taps[k++] = spreadB(l);
    for (float l : late70)
        t.taps[k++] = line(70016, l);
    for (float l : late120)
        t.taps[k++] = line(120016, l);
    const ReverbTap rest[] = {line(1016, 450),    line(2016, 380),    line(4016, 740),    line(6016, 610),
                              line(248816, 6960), line(268816, 6960), line(70016, 26200), line(120016, 26190)};
    for (const auto& tap : rest)
        t.taps[k++] = tap;
    return t;
}

constexpr TapLayout taps = makeTaps();
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    // The update that follows the init rewrites all 70 pair words, so the pair template is all zero.
    Shadows w(unit, prog, coef, pairs);
    w.loadProgram(0, programTemplate, programWords);
    w.loadCoefficients(0, coefficientTemplate, coefficientWords);
    w.sendInit(programWords, coefficientWords, delayMap);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    const auto clock = fxModelWords::clock();
    const double fs = clock.fs;
    // SIZE 0 gives r = 0.1 and SIZE 100 gives 1.0.
    const double r = 0.009 * param(p, pSize) + 0.1;
    if ((codes & reverbCodeStructure) != 0)
    {
        const float s = reverbSizeScale(r);
        w.programBits(80, 0);
        w.sendProgram(80, 80);
        ReverbTapRules rules{};
        rules.line = ReverbTapRules::Line::single;
        rules.s = s;
        // The early taps read the pre-delay lines at A - L s and B - L s.
        rules.spread = s;
        // With s already in spread the scale has to be 1, or the size would count twice. The
        // concert reverb splits the two the other way.
        rules.spreadScale = 1.0f;
        rules.pre = preDelayTaps(param(p, pPreDelay), preDelayLineA, preDelayLineB);
        writeReverbTaps(w, 0, taps.taps, pairWords, rules);
        w.sendPairs(0, pairWords / 2 - 1);
    }

    // The decay follows the raw size r, not s.
    w.coefficientFloat(5, (float) std::pow(10.0, (r * -3.0 * 52390.0 / 48000.0 / param(p, pDecay)) * 0.5));
    w.coefficientFloat(6, onePoleCoefficient(param(p, pDamping)));
    w.coefficientFloat(0, onePoleCoefficient(param(p, pLowCut)));
    w.coefficientFloat(1, onePoleCoefficient(param(p, pHighCut)));
    // Both words of the pair get the same value, replacing the template's unequal ones: 0.3 at
    // DIFFUSION 1 and 0.707 at 30.
    w.coefficientPair(3, mapLinear(param(p, pDiffusion), 1, 30, 0.3f, 0.707f));

    const double m = 0.008 * param(p, pModSpeed);
    // Going from 0 to 100, the modulation speed takes m from 0 to 0.8. This word then grows about
    // 6.3 times and coefficient 7 about 39.8 times; the first scales with the sample rate, the
    // second with the period.
    w.programBitsPair(70, truncatedWord(std::pow(10.0, m) * fs * 69.90507));
    w.coefficientFloat(7, (float) (std::pow(100.0, m) * (double) clock.period * 0.036 * 2147483647.0));

    const float tail = param(p, pTailGain);
    // Squaring the percentage gives finer steps at the low end: 50 becomes 0.25 and 100 becomes 1.
    w.coefficientFloat(9, tail * tail / 10000.0f);

    w.sendCoefficients(0, 9);
    w.sendProgram(70, 71);
}
} // namespace ambience
} // namespace ae::fxmodels
