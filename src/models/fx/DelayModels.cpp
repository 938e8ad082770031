// The delay models: parameters, DSP images and the words of their updates.
#include "models/fx/DelayModels.h"

#include "models/dynamics/DynFormulas.h"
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
// Computes the DSP words of five delays from their parameters. In each model a Param enum indexes
// the parameter array and a Spec table in the same order describes those parameters; dspUpdate
// writes the derived words into the shadows and then sends them in ranges. The stereo and manytap
// delays also have an init here, which loads their images and delay map and has to run first,
// since the updates send neighbouring words they don't set. The manytap delay alone looks at the
// codes, and moves its taps only when the structure bit is set.
constexpr uint32_t codeCoefficients = 0x1;
// Carried by the parameters that move taps. It is a separate bit from codeCoefficients, so one
// code word can hold both.
constexpr uint32_t codeStructure = 0x10;
constexpr uint32_t ms = ncl::unitMs;
// 1 / sqrt(2), the Q at which a second-order filter has a maximally flat passband.
constexpr float butterworthQ = 0.70710677f;

/** A list index, or the fallback item when the index lies outside the list's count items. */
int itemOr(int index, int count, int fallback)
{
    // An index past the end is not clamped to the last item: 12 of 11 gives the fallback, as -1
    // does.
    return index >= 0 && index < count ? index : fallback;
}

// Takes the count from the array itself, so the bounds check follows the table when items are
// added. The fallback is an index, not a value, and must lie inside the table.
template <size_t n> float itemOr(const float (&values)[n], int index, int fallback)
{
    return values[itemOr(index, (int) n, fallback)];
}

/** A pair map with the given first pairs and zero after them. */
struct DelayMap
{
    int32_t words[36];
};

// These words are also the stereo delay's leftLineEnd and rightLineEnd, and its tap addresses rely
// on the two agreeing.
constexpr DelayMap oneLineMap = {{480000, 960000}};
} // namespace

namespace stereoDelay
{
namespace
{
// The short names come first and the long ones after them in the same order, which is also the
// order of Mode.
const char* const modeNames[] = {"ST", "X", "M", "STEREO", "CROSS", "MONO"};
const char* const factorNames[] = {"1/4", "1/3", "1/2", "2/3", "3/4", "1", "3/8", "5/4", "4/3", "3/2", "2"};
const char* const patternNames[] = {"1/2:1", "2/3:1", "3/4:1", "7/8:1", "1:1", "1:9/8", "1:5/4", "1:4/3", "1:3/2"};
// Must follow factorNames item by item. The list is not in rising order: 3/8 comes after 1, so
// index 6 is 0.375.
constexpr float factors[] = {0.25f,  1.0f / 3.0f, 0.5f,        2.0f / 3.0f, 0.75f, 1.0f,
                             0.375f, 1.25f,       4.0f / 3.0f, 1.5f,        2.0f};
constexpr float patternLeft[] = {0.5f, 2.0f / 3.0f, 0.75f, 0.875f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
// In each pattern at least one side is 1, so TIME times FACTOR is the unscaled side's time, and
// this table or patternLeft changes the other.
constexpr float patternRight[] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.125f, 1.25f, 4.0f / 3.0f, 1.5f};
constexpr int factorOne = 5;
constexpr int patternEven = 4;
// From this index on the right side is the longer or both are equal; below it the left side is the
// shorter. It decides which table gives the feedback ratio.
constexpr int firstRightLongPattern = 4;

enum Mode
{
    modeStereo,
    modeCross,
    modeMono
};

// The order is that of specs below, because the update reads p[] by these values; insert or move
// an entry in both.
enum Param
{
    pTime,
    pMode,
    pFactor,
    pPattern,
    pOffset,
    pFeed,
    pFeedLowCut,
    pFeedHighCut,
    pLowCut,
    pHighCut
};

constexpr Spec specs[] = {
    linear("time", "TIME", codeCoefficients | ms, 1, 3000, 1, "%.0f"),
    listWithLongNames("mode", "MODE", codeCoefficients, modeNames),
    list("fact", "FACTOR", codeCoefficients, factorNames),
    list("pat", "PATTERN", codeCoefficients, patternNames),
    integer("offs", "OFFSET", codeCoefficients | ms, -50, 50),
    percentSpec("feed", "FEED", codeCoefficients),
    loCutSpec("flc", "FEED LCUT", codeCoefficients),
    hiCutSpec("fhc", "FEED HCUT", codeCoefficients),
    loCutSpec("lc", "LO CUT", codeCoefficients),
    hiCutSpec("hc", "HI CUT", codeCoefficients),
};

constexpr ae::DynWord programImage[] = {iw(432), iw(432), iw(0), iw(0), fw(0.95f), fw(0.95f), fw(0.05f), fw(0.05f)};
// The list gives 30 values and the last 12 words are 0. The update replaces words 2, 3, 6, 7, 10
// to 15, 18 and 19.
constexpr ae::DynWord coefficientImage[42] = {
    fw(1), fw(1), fw(0.999f), fw(0.999f), fw(1),      fw(1),      fw(0), fw(0), fw(1), fw(1),
    fw(0), fw(0), fw(0),      fw(0),      fw(0.999f), fw(0.999f), fw(1), fw(1), fw(0), fw(0),
    fw(1), fw(1), fw(1),      fw(1),      fw(0),      fw(0),      fw(0), fw(0), fw(1), fw(1)};
// Starting addresses only: each of the four words is rewritten by the first update.
constexpr int32_t pairImage[] = {450000, 930000, 460000, 940000};
constexpr int32_t leftLineEnd = 480000;
constexpr int32_t rightLineEnd = 960000;
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* program, uint32_t* coefficients, uint32_t* pairs)
{
    Shadows w(unit, program, coefficients, pairs);
    w.loadProgram(0, programImage, 8);
    w.loadCoefficients(0, coefficientImage, 42);
    w.loadPairs(pairImage, 2);
    w.sendInit(8, 42, oneLineMap.words);
}

// Ignores the codes and sends both filters and taps on each call, so a change of any parameter
// refreshes everything.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t, uint32_t* program, uint32_t* coefficients, uint32_t* pairs)
{
    Shadows w(unit, program, coefficients, pairs);
    w.coefficientPair(2, onePoleCoefficient(p[pLowCut]->getValue()));
    w.coefficientPair(6, onePoleCoefficient(p[pHighCut]->getValue()));
    w.coefficientPair(14, onePoleCoefficient(p[pFeedLowCut]->getValue()));
    w.coefficientPair(18, onePoleCoefficient(p[pFeedHighCut]->getValue()));

    const int pattern = itemOr(p[pPattern]->getIndex(), 9, patternEven);
    const float left = patternLeft[pattern];
    const float right = patternRight[pattern];
    // The feedback ratio of the shorter side to the longer, so the feedback never grows the longer line.
    const double r = pattern < firstRightLongPattern ? left : 1.0 / right;
    const double feed = p[pFeed]->getValue();
    // FEED is squared as a percentage, so 50 gives 0.25.
    const double g = feed * feed / 10000.0;
    // Words 10 to 13 in order, with the straight feedback of stereo mode as the default. FEED 50
    // with pattern 1/2:1 gives 0.25 and 0.125; pattern 1:3/2 gives 0.25 and about 0.167.
    double feedWords[4] = {g, r * g, 0.0, 0.0};
    switch (p[pMode]->getIndex())
    {
        case modeCross:
            // Cross mode moves the gain to the other two words and uses g on both, without the
            // ratio r.
            feedWords[0] = feedWords[1] = 0.0;
            feedWords[2] = feedWords[3] = g;
            break;
        case modeMono:
            // Half the gain in all four words keeps the sum of each two at g.
            std::fill(std::begin(feedWords), std::end(feedWords), 0.5 * g);
            break;
        default:
            break;
    }
    for (int i = 0; i < 4; ++i)
        w.coefficientFloat(10 + i, (float) feedWords[i]);

    const double fs = fxModelWords::clock().fs;
    // The longest setting, 3000 ms times 2 times the pattern's 1.5, is 9000 ms or 432000 samples
    // at 48 kHz, which is less than the 480000 between the line ends.
    const float t = p[pTime]->getValue() * itemOr(factors, p[pFactor]->getIndex(), factorOne);
    const float l = t * left;
    const float rt = t * right;
    const float offset = p[pOffset]->getValue();
    auto samples = [fs](float msec) { return (double) msec / 1000.0 * fs; };
    w.pairWord(0, tapAddress(leftLineEnd, samples(l)));
    w.pairWord(1, tapAddress(rightLineEnd, samples(rt)));
    // OFFSET pushes the two sides apart: at 500 ms, pattern 1:1 and OFFSET 10, words 0 to 3 stand
    // for 500, 500, 510 and 490 ms.
    w.pairWord(2, tapAddress(leftLineEnd, samples(l + offset)));
    w.pairWord(3, tapAddress(rightLineEnd, samples(rt - offset)));

    w.sendCoefficients(2, 19);
    w.sendPairs(0, 1);
}

const ModelDefinition definition = modelDefinition(specs, presetText);
} // namespace stereoDelay

namespace manytapDelay
{
namespace
{
const char* const factorNames[] = {"1/3", "1/2", "2/3", "3/4", "1", "5/4", "4/3", "3/2", "2"};
const char* const modeNames[] = {"MOVE", "JUMP", "FOCUS", "SPREAD"};
constexpr float factors[] = {1.0f / 3.0f, 0.5f, 2.0f / 3.0f, 0.75f, 1.0f, 1.25f, 4.0f / 3.0f, 1.5f, 2.0f};
constexpr int factorOne = 4;
// Each tap takes two gain words and two address words, so 16 taps fill coefficients 0 to 31 and
// pair words 0 to 31.
constexpr int maxTaps = 16;
/** Milliseconds the tap line holds at 1 Hz; divided by fs it is the line's length in ms. */
constexpr float lineMsAtOneHertz = 4.6e8f;

enum Mode
{
    modeMove,
    modeJump,
    modeFocus,
    modeSpread
};

enum Param
{
    pTime,
    pRepeats,
    pSlope,
    pFactor,
    pPreDelay,
    pMode,
    pWidth,
    pDiffusion,
    pLowCut,
    pHighCut
};

// TIME, FACTOR and PRE DLY carry the structure code because they move taps. REPEATS does not: it
// changes gains alone.
constexpr Spec specs[] = {
    linear("time", "TIME", codeStructure | ms, 1, 2000, 1, "%.0f"),
    integer("rep", "REPEATS", codeCoefficients, 1, 16),
    linear("slp", "SLOPE", codeCoefficients | ncl::unitDb, -24, 24, 0.5f, "%.1f"),
    list("fact", "FACTOR", codeStructure, factorNames),
    linear("pdel", "PRE DLY", codeStructure | ms, 0, 500, 1, "%.0f"),
    list("mode", "MODE", codeCoefficients, modeNames),
    linear("wid", "WIDTH", codeCoefficients | ncl::unitPercent, -100, 100, 1, "%.0f"),
    linear("diff", "DIFFUSION", codeCoefficients, 0, 100, 1, "%.0f"),
    loCutSpec("lc", "LO CUT", codeCoefficients),
    hiCutSpec("hc", "HI CUT", codeCoefficients),
};

/** The five fixed diffusion lines' pairs 40 to 44 of each rate class. */
constexpr int32_t diffusionPairs48k[10] = {921553, 923553, 925256, 927256, 929945,
                                           931945, 933859, 935859, 937765, 939765};
// Separate tables keep the diffusion times nearly equal across rates. The first word lies 447
// samples below its line end of 922000 at 48 kHz and 409 in the other table, about 9.3 ms in both.
constexpr int32_t diffusionPairs44k[10] = {921591, 923591, 925318, 927318, 929951,
                                           931951, 933872, 935872, 937785, 939785};
constexpr ae::DynWord programImage[] = {fw(1), fw(1),     iw(432),   iw(432),   iw(0),
                                        iw(0), fw(0.95f), fw(0.95f), fw(0.05f), fw(0.05f)};
// The first ten words are the ends of the diffusion lines, the last two those of the tap lines,
// which must equal leftLineEnd and rightLineEnd.
constexpr DelayMap delayMap = {
    {922000, 924000, 926000, 928000, 930000, 932000, 934000, 936000, 938000, 940000, 460000, 920000}};
constexpr int32_t leftLineEnd = 460000;
constexpr int32_t rightLineEnd = 920000;

/** Pan of tap i of n by MODE: -1 hard left, +1 hard right. */
float tapPan(int mode, int i, int n)
{
    // A single tap sits in the middle; without this exit m would be 0 and the divisions below
    // would fail.
    if (n == 1)
        return 0.0f;
    const int m = n - 1;
    const float even = (i % 2 == 0) ? 1.0f : -1.0f;
    switch (mode)
    {
        case modeMove:
            // Runs evenly from left to right: five taps give -1, -0.5, 0, 0.5 and 1.
            return 2.0f * (float) i / (float) m - 1.0f;
        case modeJump:
            // Alternates hard left and hard right, starting on the left.
            return -even;
        case modeFocus:
            // Swings from side to side while closing in on the middle: five taps give -1, 1, -0.5,
            // 0.5 and 0.
            return -even * (float) (m - 2 * (i / 2)) / (float) m;
        default:
            // Opens outwards and ends hard right, as it counts from the last tap: five taps give
            // 0, -0.5, 0.5, -1 and 1.
            return even * (float) (m - 2 * ((m - i) / 2)) / (float) m;
    }
}
} // namespace

// Lowers the count until the last tap, at n * spacing + pre-delay, still fits the line. At 48 kHz
// the line holds about 9583 ms, so 10 repeats 1000 ms apart become 9.
int tapCount(int repeats, float spacingMs, float preDelayMs)
{
    int n = std::min(repeats - 1, maxTaps - 2) + 1;
    const float lineMs = fxModelWords::clock().period * lineMsAtOneHertz;
    if ((float) n * spacingMs + preDelayMs > lineMs)
        n = (int) ((lineMs - preDelayMs) / spacingMs);
    // A pre-delay longer than the line makes the quotient negative; the result is then no taps.
    return std::max(n, 0);
}

void dspInit(ae::Cfxunit& unit, uint32_t* program, uint32_t* coefficients, uint32_t* pairs)
{
    Shadows w(unit, program, coefficients, pairs);
    const int32_t* diffusion = isRate48kFamily() ? diffusionPairs48k : diffusionPairs44k;
    w.pairWord(0, 456000);
    w.pairWord(1, 912000);
    // These words are set by the init alone, so moving between the 48k and 44k families needs a
    // new init to pick the other table.
    for (int i = 0; i < 10; ++i)
        w.pairWord(80 + i, diffusion[i]);

    w.loadProgram(0, programImage, 10);
    // Gives the first tap equal gains on both sides until the update computes the real ones.
    w.coefficientPair(0, 0.5f);
    for (int i : {80, 86, 96, 106, 112, 114})
        w.coefficientPair(i, 1.0f);
    w.coefficientPair(104, 0.7f);
    w.sendInit(10, 116, delayMap.words);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* program, uint32_t* coefficients,
               uint32_t* pairs)
{
    Shadows w(unit, program, coefficients, pairs);
    // WIDTH 100 gives the two pairs below 1 and 0, WIDTH 0 gives 0.5 and 0.5, and -100 gives 0 and
    // 1. Their sum stays 1.
    const double width = p[pWidth]->getValue() * 0.5 / 100.0;
    w.coefficientPair(80, (float) (0.5 + width));
    w.coefficientPair(82, (float) (0.5 - width));

    float section[5];
    designHighPass2(section, p[pLowCut]->getValue(), butterworthQ, layoutB2B0B1A2A1);
    // The section has to be written before the low pass is designed, because both designs use the
    // same buffer.
    w.coefficientSectionTwice(84, section);
    designLowPass2(section, p[pHighCut]->getValue(), butterworthQ, layoutB2B0B1A2A1);
    w.coefficientSectionTwice(94, section);

    const float diffusion = p[pDiffusion]->getValue() / 100.0f;
    // A crossfade: the two pairs add up to 1 at any setting.
    w.coefficientPair(106, 1.0f - diffusion);
    w.coefficientPair(108, diffusion);

    const float spacing = p[pTime]->getValue() * itemOr(factors, p[pFactor]->getIndex(), factorOne);
    const float preDelay = p[pPreDelay]->getValue();
    const int n = tapCount((int) p[pRepeats]->getValue(), spacing, preDelay);
    const float slope = p[pSlope]->getValue();
    // An index outside the list falls back to SPREAD, in line with the default branch of tapPan.
    const int mode = itemOr(p[pMode]->getIndex(), modeSpread + 1, modeSpread);
    // Gains are computed on each call, because a new spacing or pre-delay can change n as well.
    // Taps from n on get 0 on both sides, which silences them.
    for (int i = 0; i < maxTaps; ++i)
    {
        float left = 0.0f;
        float right = 0.0f;
        if (i < n)
        {
            // A rising slope makes the last tap the loudest, a falling one the first.
            const float levelDb = slope >= 0.0f ? (float) (i + 1 - n) * slope : (float) i * slope;
            // The loudest tap stays at 0 dB. With four taps, a slope of 6 gives -18, -12, -6 and 0
            // dB, and a slope of -6 gives 0, -6, -12 and -18.
            const float gain = lin(levelDb);
            const float pan = tapPan(mode, i, n);
            // The pan law is linear, so left and right add up to the gain: pan -0.5 gives 0.75 and
            // 0.25 of it.
            left = gain * (1.0f - pan) * 0.5f;
            right = gain * (1.0f + pan) * 0.5f;
        }
        w.coefficientFloat(2 * i, left);
        w.coefficientFloat(2 * i + 1, right);
    }

    if ((codes & codeStructure) != 0)
    {
        // Sent ahead of the new addresses; keep this before sendPairs.
        w.programBitsPair(4, 0);
        w.sendProgram(4, 5);
        const double fs = fxModelWords::clock().fs;
        // Writes all 16 addresses, including those of silent taps, so a later rise in REPEATS
        // needs new gains but no new addresses.
        for (int i = 0; i < maxTaps; ++i)
        {
            const float msec = (float) (i + 1) * spacing + preDelay;
            const double samples = fs * (double) msec / 1000.0;
            w.pairWord(2 * i, tapAddress(leftLineEnd, samples));
            w.pairWord(2 * i + 1, tapAddress(rightLineEnd, samples));
        }
        w.sendPairs(0, maxTaps - 1);
    }
    w.sendCoefficients(0, 31);
    // This range also carries words 104 and 105, which keep the 0.7 set by the init.
    w.sendCoefficients(80, 109);
}

const ModelDefinition definition = modelDefinition(specs, presetText);
} // namespace manytapDelay

namespace tapeDelay
{
namespace
{
enum Param
{
    pTime,
    pSustain,
    pDrive,
    pFlutter
};

constexpr Spec specs[] = {
    linear("time", "TIME", codeCoefficients | ms, 60, 650, 1, "%.0f"),
    percentSpec("sust", "SUSTAIN", codeCoefficients),
    percentSpec("drv", "DRIVE", codeCoefficients),
    percentSpec("wf", "FLUTTER", codeCoefficients),
};
} // namespace

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t, uint32_t* program, uint32_t* coefficients, uint32_t* pairs)
{
    Shadows w(unit, program, coefficients, pairs);
    w.programBitsPair(106, fixedDelay14(p[pTime]->getValue() / 1000.0));
    // Rises from 0 to 0.74 over the range, so the word stays below 1.
    w.coefficientPair(24, mapLinear3(p[pSustain]->getValue(), 0, 100, 0, 0.5f, 0.74f));
    const float drive = p[pDrive]->getValue();
    w.coefficientPair(10, mapLinear3(drive, 0, 100, 0.5f, 1, 2));
    // Falls as the word pair before it rises, which offsets part of the added drive: the product
    // of the two goes from 0.5 at DRIVE 0 to 0.9 at 100.
    w.coefficientPair(12, mapLinear3(drive, 0, 100, 1, 0.6f, 0.45f));
    const float flutter = mapLinear3(p[pFlutter]->getValue(), 0, 100, 0, 0.0166667f, 0.05f);
    // A time in seconds becomes samples with 14 fractional bits, and the 0.5 before truncation
    // rounds to nearest. Full FLUTTER is 0.05 s, or 2400 samples at 48 kHz.
    w.programBitsPair(104, truncatedWord(flutter * fxModelWords::clock().fs * 16384.0f + 0.5));

    w.sendCoefficients(10, 13);
    w.sendCoefficients(24, 25);
    w.sendProgram(104, 107);
}

const ModelDefinition definition = modelDefinition(specs, presetText);
} // namespace tapeDelay

namespace tinpotDelay
{
namespace
{
enum Param
{
    pTime,
    pSustain,
    pWobble,
    pTone
};

constexpr Spec specs[] = {
    linear("time", "TIME", codeCoefficients, 0, 10, 0.01f, "%.2f"),
    linear("sust", "SUSTAIN", codeCoefficients, 0, 10, 0.1f, "%.1f"),
    linear("wb", "WOBBLE", codeCoefficients, 0, 10, 0.1f, "%.1f"),
    linear("tone", "TONE", codeCoefficients, 0, 10, 0.1f, "%.1f"),
};

// One table for each rate family, indexed like toneLift and toneGain, with entry 0 for TONE 0 and
// entry 4 for TONE 10.
constexpr float toneCorner48k[5] = {0.49984074f, 0.355319f, 0.25734472f, 0.21339428f, 0.19563758f};
constexpr float toneCorner44k[5] = {0.5269542f, 0.37899423f, 0.27631414f, 0.22974084f, 0.21084233f};
constexpr float toneLift[5] = {0.8264457f, 0.59411335f, 0.3209411f, 0.13599741f, 0.04346132f};
constexpr float toneGain[5] = {1.2f, 1.65f, 2.1f, 2.55f, 3.0f};
constexpr double lineFactors[3] = {2.572836, 2.122161, 4.696076};

float toneMap(float tone, const float (&y)[5])
{
    return mapLinear5(tone, 0, 10, y[0], y[1], y[2], y[3], y[4]);
}
} // namespace

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t, uint32_t* program, uint32_t* coefficients, uint32_t* pairs)
{
    Shadows w(unit, program, coefficients, pairs);
    const auto clock = fxModelWords::clock();
    const double fs = clock.fs;
    const double time = p[pTime]->getValue();
    // The speed of the tape loop: 5 at TIME 0, 1 at TIME 10.
    const float e = (float) (0.03 * time * time - 0.7 * time + 5.0);
    // Delay and speed are inverse: e = 5 at TIME 0 gives 0.1595 s and e = 1 at TIME 10 gives
    // 0.7975 s. The second delay keeps the same ratio to this one.
    w.programBitsPair(92, truncatedWord(fs * (0.7975 / e) * 16384.0 + 0.5));
    w.programBitsPair(112, truncatedWord(fs * (1.71183375 / e) * 16384.0 + 0.5));
    // Fills words 58 to 63. These grow with e, so they fall as the delays get longer.
    for (int k = 0; k < 3; ++k)
        w.coefficientPair(58 + 2 * k, (float) ((double) clock.period * 2.0 * lineFactors[k] * e * 2147483647.0));

    const float sustain = p[pSustain]->getValue();
    // This and the next pair keep a ratio of 4 to 1 and reach 1.6 and 0.4 at SUSTAIN 10.
    w.coefficientPair(24, 0.16f * sustain);
    w.coefficientPair(66, 0.04f * sustain);

    // WOBBLE 10 is about 16.7 ms, or 800 samples at 48 kHz. Both delays get the same word.
    const uint32_t wobble = truncatedWord(fs * (p[pWobble]->getValue() * 0.0016667) * 16384.0 + 0.5);
    w.programBitsPair(90, wobble);
    w.programBitsPair(110, wobble);

    const float tone = p[pTone]->getValue();
    const float corner = toneMap(tone, isRate48kFamily() ? toneCorner48k : toneCorner44k);
    const float a = toneMap(tone, toneLift);
    const float k = toneMap(tone, toneGain);
    const float v = 1.0f - corner;
    // The three pairs depend on each other and must be changed together: the first two add up to k
    // * a * corner. TONE 0 at 48 kHz gives about 1.592, -1.096 and 0.500.
    w.coefficientPair(154, (v + a) * k);
    w.coefficientPair(156, -(a + 1.0f) * k * v);
    w.coefficientPair(160, v);

    w.sendCoefficients(24, 25);
    w.sendCoefficients(58, 67);
    w.sendCoefficients(154, 161);
    w.sendProgram(90, 93);
    w.sendProgram(110, 113);
}

const ModelDefinition definition = modelDefinition(specs, presetText);
} // namespace tinpotDelay

namespace bbdDelay
{
namespace
{
enum Param
{
    pDelay,
    pFeed
};

constexpr Spec specs[] = {
    linear("dly", "DELAY", codeCoefficients, 0, 100, 0.1f, "%.1f"),
    percentSpec("fb", "FEED", codeCoefficients),
};
} // namespace

float delayMs(float delay)
{
    return mapLinear5(delay, 100, 0, 296.1f, 259.1f, 211.36f, 126.8f, 17.9f);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t, uint32_t* program, uint32_t* coefficients, uint32_t* pairs)
{
    Shadows w(unit, program, coefficients, pairs);
    w.programBitsPair(92, fixedDelay14(delayMs(p[pDelay]->getValue()) / 1000.0));
    // The curve goes above 1 near the top, reaching 1.3 at FEED 100.
    w.coefficientPair(24, mapLinear5(p[pFeed]->getValue(), 0, 100, 0, 0.312f, 0.52f, 0.936f, 1.3f));
    w.sendCoefficients(24, 25);
    w.sendProgram(92, 93);
}

const ModelDefinition definition = modelDefinition(specs, presetText);
} // namespace bbdDelay
} // namespace ae::fxmodels
