// The RVX3 REVERB: controls, default preset, room-preset load, early reflections and the reverb section's words.
#include "models/fx/Rvx3Reverb.h"

#include "models/dspblocks/PanLaw.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/Rvx3Data.h"

#include <algorithm>
#include <cmath>

namespace ae::fxmodels
{
namespace rvx3
{
namespace
{
using namespace fxModelWords;
using namespace fxParams;

// These bits travel in a control's code, and dspUpdate tests them to decide which section to
// recompute and send. A control tagged `early` or `reverb` also carries codeStructure, which makes
// its section resend its tap addresses.
constexpr uint32_t codeEarly = 0x10;
constexpr uint32_t codeReverb = 0x20;
constexpr uint32_t codeLoad = 0x40;
constexpr uint32_t codeStructure = 0x80;
constexpr uint32_t early = codeStructure | codeEarly;
constexpr uint32_t reverb = codeStructure | codeReverb;
constexpr double pi = 3.14159265358979323846;
// Position of X-WIDE in reverbTypeNames. Reordering that list would change which types can use the
// narrow modulation set.
constexpr int reverbTypeXWide = 4;

const char* const erTypeNames[] = {"ROYAL",    "THEATRE",  "CHURCH",    "GAS",      "CONCERT",   "ROYAL2",
                                   "V1-NEAR",  "V2-HARD",  "V3-SPREAD", "V4-BUILD", "V5-RANDOM", "SLAP",
                                   "CAR",      "PHONEBTH", "BATHROOM",  "CONFRM9",  "CONFRM30",  "GARAGE",
                                   "SWIMSTDM", "AIRPORT",  "STREET",    "ALLEY",    "PIAZA",     "FOREST"};
// Three sizes, listed first by short name and then by long name; the position names below follow
// the same scheme with two entries. Item indices therefore run 0..2 and 0..1.
const char* const erSizeNames[] = {"SML", "MED", "LRG", "SMALL", "MEDIUM", "LARGE"};
const char* const erPositionNames[] = {"NEAR", "DIST", "NEAR", "DISTANT"};
const char* const reverbTypeNames[] = {"SMOOTH", "NATURAL", "ALIVE", "FAST", "X-WIDE", "ALIVE2"};
const char* const reverbWidthNames[] = {"NARROW", "NORMAL", "WIDE", "X-WIDE"};
const char* const modTypeNames[] = {"A", "B", "C", "D", "E", "F"};

// The rows must stand in the order of the parameter indices used as p[pDecay] and so on. The
// static_assert below catches a missing or extra row but not two swapped ones.
constexpr Spec specs[] = {
    // PRESET and VIEW carry no DSP meaning: PRESET only chooses the record that LOAD copies.
    list("preset", "PRESET", 0, presetNames),
    integer("load", "LOAD", codeLoad, 0, 1),
    linear("erpdly", "ER PDLY", early | ncl::unitMs, 0, 100, 1, "%.0f"),
    list("ertype", "ER TYPE", early, erTypeNames),
    listWithLongNames("ersize", "ER SIZE", early, erSizeNames),
    listWithLongNames("erpos", "ER POS", early, erPositionNames),
    linear("erbal", "ER BAL", codeEarly, -100, 100, 1, "%.0f"),
    loCutSpec("erlc", "ER LCUT", codeEarly),
    linear("ercol", "ER COL", codeEarly, -40, 40, 1, "%.0f"),
    level("erlvl", "ER LVL", codeEarly),
    list("rvtype", "REV TYPE", reverb, reverbTypeNames),
    list("rvwid", "REV WID", reverb, reverbWidthNames),
    linear("rvpdly", "REV PDLY", reverb | ncl::unitMs, 0, 200, 1, "%.0f"),
    logarithmic("dcy", "DECAY", codeReverb | ncl::unitSecond, 0.1f, 20, 280, "%.2f"),
    linear("diff", "DIFFUSE", codeReverb, -50, 50, 1, "%.0f"),
    linear("rvbal", "REV BAL", codeReverb, -100, 100, 1, "%.0f"),
    level("rvlvl", "REV LVL", codeReverb),
    linear("ldcy", "LO DCY", codeReverb, 0.1f, 2.5f, 0.1f, "%.1f"),
    linear("lmdcy", "LOMID DCY", codeReverb, 0.1f, 2.5f, 0.1f, "%.1f"),
    linear("hmdcy", "HIMID DCY", codeReverb, 0.1f, 2.5f, 0.1f, "%.1f"),
    linear("hdcy", "HI DCY", codeReverb, 0.1f, 2.5f, 0.1f, "%.1f"),
    linear("hsoft", "HI SOFT", codeReverb, -50, 50, 1, "%.0f"),
    logarithmic("lxo", "LO X/O", codeReverb | ncl::unitHz, 20, 500, 113, "%.0f"),
    logarithmic("mxo", "MID X/O", codeReverb | ncl::unitHz, 200, 2000, 81, "%kf"),
    logarithmic("hxo", "HI X/O", codeReverb | ncl::unitHz, 500, 20000, 105, "%kf"),
    logarithmic("lshv", "LO SHV", codeReverb | ncl::unitHz, 20, 200, 81, "%.0f"),
    // Defined from 0 down to -18.
    linear("lsdmp", "LO DAMP", codeReverb | ncl::unitDb, 0, -18, 0.5f, "%.1f"),
    logarithmic("hcut", "HI CUT", codeReverb | ncl::unitHz, 20, 20000, 241, "%kf"),
    list("mtype", "MOD TYPE", codeReverb, modTypeNames),
    linear("mrate", "MOD RATE", codeReverb, -100, 100, 1, "%.0f"),
    linear("mwid", "MOD WID", codeReverb, 0, 200, 1, "%.0f"),
    integer("view", "VIEW", 0, 0, 1),
};
static_assert(sizeof specs / sizeof specs[0] == paramCount);

float value(ncl::Cpar** p, int i)
{
    return p[i]->getValue();
}

/** The item index of a list parameter, limited to its last item. */
int item(ncl::Cpar** p, int i, int last)
{
    // The results index fixed tables such as presets and reverbCells without another check, so the
    // limit here keeps those reads in bounds.
    return std::clamp(p[i]->getIndex(), 0, last);
}

/** A frequency of a room-preset field: 10^((field + offset) / 80 + 1) Hz. */
double presetFrequency(int32_t field, int offset)
{
    // One field step is 1/80 of a decade. Field 0 with offset 24 gives 10^1.3, about 20 Hz; with
    // offset 160 it gives 1000 Hz.
    return std::pow(10.0, (field + offset) * 0.0125 + 1.0);
}

/** A balance of a room-preset field: 127 is the centre, 128 steps to either side. */
double presetBalance(int32_t field)
{
    // 0.0078125 is 1/128. Field 255 gives 100, field 127 gives 0 and field 0 gives -99.2, so the
    // left end stays just short of -100.
    return (field - 127) * 100.0 * 0.0078125;
}

/** One write of the room-preset load: a parameter set by item index or by value from the record p. */
struct LoadStep
{
    int param;
    bool byIndex;
    // Converts raw record fields to the control's own unit. The lambdas capture nothing, so they
    // convert to plain function pointers and the table can be constexpr.
    double (*from)(const int32_t* p);
};

// The writes go in this order, each an ordinary change made by the editor.
constexpr LoadStep loadSteps[] = {
    {pRevType, true, [](const int32_t* p) { return (double) p[0]; }},
    {pRevWidth, true, [](const int32_t* p) { return (double) p[1]; }},
    {pRevPreDelay, false, [](const int32_t* p) { return (double) p[19]; }},
    {pDecay, false, [](const int32_t* p) { return p[2] <= 90 ? p[2] * 0.01 + 0.1 : (p[2] - 90) * 0.1 + 1.0; }},
    {pDiffuse, false, [](const int32_t* p) { return p[3] - 50.0; }},
    {pRevBalance, false, [](const int32_t* p) { return presetBalance(p[15]); }},
    {pRevLevel, false, [](const int32_t* p) { return p[20] - 101.0; }},
    {pLowDecay, false, [](const int32_t* p) { return p[4] * 0.01 + 0.1; }},
    {pLowMidDecay, false, [](const int32_t* p) { return p[5] * 0.01 + 0.1; }},
    {pHighMidDecay, false, [](const int32_t* p) { return p[6] * 0.01 + 0.1; }},
    {pHighDecay, false, [](const int32_t* p) { return p[7] * 0.01 + 0.1; }},
    {pHighSoft, false, [](const int32_t* p) { return p[8] - 50.0; }},
    {pLowCrossover, false, [](const int32_t* p) { return presetFrequency(p[9], 24); }},
    {pMidCrossover, false, [](const int32_t* p) { return presetFrequency(p[10], 104); }},
    {pHighCrossover, false, [](const int32_t* p) { return presetFrequency(p[11], 160); }},
    {pLowShelf, false, [](const int32_t* p) { return presetFrequency(p[12], 24); }},
    {pLowDamp, false, [](const int32_t* p) { return (p[13] - 36) * 0.5; }},
    {pHighCut, false, [](const int32_t* p) { return presetFrequency(p[14], 24); }},
    {pModType, true, [](const int32_t* p) { return (double) p[16]; }},
    {pModRate, false, [](const int32_t* p) { return p[17] - 100.0; }},
    {pModWidth, false, [](const int32_t* p) { return (double) p[18]; }},
    {pErPreDelay, false, [](const int32_t* p) { return (double) p[28]; }},
    {pErType, true, [](const int32_t* p) { return (double) p[21]; }},
    {pErSize, true, [](const int32_t* p) { return (double) p[22]; }},
    {pErPosition, true, [](const int32_t* p) { return (double) p[23]; }},
    {pErBalance, false, [](const int32_t* p) { return presetBalance(p[26]); }},
    {pErLowCut, false, [](const int32_t* p) { return 20.0 * std::pow(2.0, p[25] / 3.0); }},
    {pErColour, false, [](const int32_t* p) { return p[24] - 40.0; }},
    {pErLevel, false, [](const int32_t* p) { return p[27] - 101.0; }},
};

// Copies the record chosen by PRESET into the controls through loadSteps. DECAY's field has two
// slopes that join at 90: field 90 gives 1.0 s and field 91 gives 1.1 s, steps of 0.01 s below and
// 0.1 s above.
void loadRoomPreset(ncl::Cpar** p)
{
    // LOAD goes back to 0 before the other writes. dspUpdate loads only while LOAD reads 1, so a
    // further update with codeLoad set does not start the copy again.
    p[pLoad]->setIndex(0, ncl::noForce, ncl::editorSource);
    const int32_t* record = presets[item(p, pPreset, presetCount - 1)];
    for (const auto& step : loadSteps)
    {
        const double v = step.from(record);
        if (step.byIndex)
            p[step.param]->setIndex((int) v, ncl::noForce, ncl::editorSource);
        else
            p[step.param]->setValue((float) v, ncl::noForce, ncl::editorSource);
    }
}

/** One colour section in layout 0x34021: a bell or shelf of the pattern, moved by ER COL beyond +-12. */
void colourSection(const ColourSection& section, double colour, double fs, float out[5])
{
    // With ER COL from -12 to 12 the pattern's own gain and corner are used unchanged; neither
    // branch below runs.
    double gain = section.gainDb;
    double freq = section.freq;
    if (colour > 12.0)
    {
        // The shift uses the gain's magnitude, so it always moves upwards: at ER COL 40 it adds
        // 1.4 times |gain|, turning +6 dB into 14.4 dB and -6 dB into +2.4 dB.
        gain += ((colour - 12.0) / 10.0) * std::fabs(gain) / 2.0;
        freq *= std::pow(3.0, (colour - 12.0) / 25.0);
    }
    else if (colour < -12.0)
    {
        // The mirror case: the bracket is negative, so the gain moves downwards. At ER COL -40 a
        // +6 dB section becomes -2.4 dB.
        gain += ((colour + 12.0) / 10.0) * std::fabs(gain) / 2.0;
        freq *= std::pow(0.3333, (colour + 12.0) / 25.0);
    }
    const double s = section.shape;
    const double q = section.q;
    // Reduces to 2 * fs * tan(pi * freq / fs), the prewarped corner that makes the bilinear
    // transform with k = 2 * fs land on freq exactly.
    const double omega = 2.0 * pi * (fs / pi) * std::tan(pi * freq / fs);
    // 0.115129255 is ln(10) / 20, so a is the linear ratio of the gain's magnitude: 6 dB gives
    // about 1.995. The sign of the gain is handled by the swap further down.
    const double a = std::exp(std::fabs(gain) * 0.115129255);
    // For a shelf, wa and wb lie on either side of omega, a factor of sqrt(a) apart with omega as
    // their geometric mean. For a bell (s = 0) both equal omega.
    const double wa = omega * std::pow(a, -s / 4.0);
    const double wb = omega * omega / wa;
    const double ak = std::pow(a, std::fabs(s) - 1.0);
    // For a high shelf this equals a, which lifts the top of the band to a while the gain at 0 Hz
    // stays 1. A low shelf keeps 1 here and gets its gain from wa^2 / wb^2.
    const double e = s > 0.0 ? (wb * wb) / (wa * wa) : 1.0;
    // Analog sections in S: {S^2, S, 1} coefficients; a cut is the boost turned upside down.
    double num[3] = {e, wa * e / (ak * q), wa * wa * e};
    double den[3] = {1.0, wb / q, wb * wb};
    // At exactly 0 dB numerator and denominator are equal, so swapping or not gives the same flat
    // section.
    if (gain <= 0.0)
        std::swap(num, den);
    const double k = 2.0 * fs;
    // Substitutes S = k * (1 - z^-1) / (1 + z^-1) and multiplies out (1 + z^-1)^2, leaving the
    // coefficients of z^0, z^-1 and z^-2.
    auto bilinear = [k](const double c[3], double z[3])
    {
        z[0] = c[0] * k * k + c[1] * k + c[2];
        z[1] = 2.0 * (c[2] - c[0] * k * k);
        z[2] = c[0] * k * k - c[1] * k + c[2];
    };
    double b[3];
    double d[3];
    bilinear(num, b);
    bilinear(den, d);
    // Division by d[0] normalises the section, and the feedback terms are stored negated, ready to
    // be added. The feed-forward terms are also halved: a flat section has a first coefficient of
    // 0.5.
    const Biquad c{(float) (b[0] / d[0] / 2.0), (float) (b[1] / d[0] / 2.0), (float) (b[2] / d[0] / 2.0),
                   (float) (-d[1] / d[0]), (float) (-d[2] / d[0])};
    biquadStore(out, c, layoutB2B0B1A2A1);
}

// Fills the shadow words of the early section without sending them: pair words 0..55, program
// words 0..55 and coefficients 0..27 and 40..49. The send ranges in dspUpdate must cover the same
// words.
void computeEarlyReflections(Shadows& w, ncl::Cpar** p)
{
    const auto clock = fxModelWords::clock();
    const double fs = clock.fs;
    // The indices go in unclamped because patternIndex limits them itself.
    const ErPattern& pattern =
        erPatterns[patternIndex(p[pErType]->getIndex(), p[pErSize]->getIndex(), p[pErPosition]->getIndex())];

    // Taps: no 16-sample floor; the scaled delay and the pre-delay add in single precision.
    const float scale = clock.fs / 48000.0f;
    // Milliseconds to samples: 10 ms at 48 kHz is 480. A tap of delay 1000 then sums to 1480 and
    // is read at address 98520.
    const float preDelay = clock.fs * value(p, pErPreDelay) / 1000.0f;
    for (int t = 0; t < patternTaps; ++t)
    {
        const float sum = (float) pattern.taps[t].delay * scale + preDelay;
        w.pairWord(t, 100000 - (int32_t) ((double) sum + 0.5));
    }

    // Gains: the first tap of each new group of reflections carries a negative sign as its mark.
    int running = 1;
    // Group numbers are compared with the last marked one, starting from 1, and a mark needs a
    // number at least two higher. Groups 1, 3, 3, 5 mark the second and fourth taps; the pattern's
    // last tap is never marked.
    for (int t = 0; t < patternTaps; ++t)
    {
        const ErTap& tap = pattern.taps[t];
        // The record's sign is dropped here, which leaves the sign of the program word free to
        // serve as the group mark.
        const auto v = (float) (std::fabs(tap.gain) * linDouble(tap.levelDb));
        if (t < patternTaps - 1 && tap.group > running + 1)
        {
            running = tap.group;
            // A silent tap would lose its mark, since a zero does not compare as negative; the
            // tiny value keeps the sign without adding audible level.
            w.programFloat(t, v > 1e-8f ? -v : -1e-8f);
        }
        else
            w.programFloat(t, v);
    }

    const double colour = value(p, pErColour);
    // Sections are stored in interleaved pairs: the first takes words 0, 2, 4, 6, 8 and the second
    // 1, 3, 5, 7, 9, then the same again from 10. Together they fill words 0..19.
    static constexpr int firstWord[colourSections] = {0, 1, 10, 11};
    for (int j = 0; j < colourSections; ++j)
    {
        float s[5];
        colourSection(pattern.colour[j], colour, fs, s);
        w.coefficientEveryOther(firstWord[j], s, 5);
    }

    // The colour low-pass and ER LCUT's high-pass as one first-order pair, left and right.
    const double f = std::clamp(pattern.baseFreq * colourFactor(colour), 20.0, 22000.0);
    // The factor fs cancels in the quotients below. The upper limit of 22000 Hz on f stays under
    // half of 44.1 kHz, beyond which the tangent would turn negative.
    auto warped = [fs](double x) { return std::tan(pi * x / fs) * fs; };
    const double lp = (warped(f) - fs) / (warped(f) + fs);
    const double hp = (warped(value(p, pErLowCut)) - fs) / (warped(value(p, pErLowCut)) + fs);
    // a and b are the gains that bring the low-pass to 1 at 0 Hz and the high-pass to 1 at half
    // the sample rate.
    const double a = (lp + 1.0) / 2.0;
    const double b = (1.0 - hp) / 2.0;
    // The product (1 + z^-1)(1 - z^-1) is 1 - z^-2. That gives a * b and -a * b as outer terms and
    // the zero in word 44; the feedback words hold the negated product of the two poles'
    // polynomials.
    w.coefficientPair(40, (float) (-a * b));
    w.coefficientPair(42, (float) (a * b));
    w.coefficientPair(44, 0.0f);
    w.coefficientPair(46, (float) (-lp * hp));
    w.coefficientPair(48, (float) (-lp - hp));

    const auto balance = panLaw(value(p, pErBalance) / 100.0f);
    const double g = linDouble(value(p, pErLevel));
    static constexpr int rightWord[4] = {20, 22, 24, 26};
    static constexpr int leftWord[4] = {23, 21, 27, 25};
    for (int k = 0; k < 4; ++k)
    {
        // The angle sets the split between the sides. At 0 degrees both factors are 1; at 30
        // degrees the right one is 2 and the left one 0; beyond that the left one turns negative.
        const double sine = std::sin(pattern.angles[k] * pi / 180.0);
        w.coefficientFloat(rightWord[k], (float) ((1.0 + 2.0 * sine) * g * balance.right * 0.125));
        w.coefficientFloat(leftWord[k], (float) ((1.0 - 2.0 * sine) * g * balance.left * 0.125));
    }
}

// Collects the reverb controls in a plain record. Type, width and modulation type are limited here
// because rvx3ComputeDelayTaps uses them as table indices without checking; a caller that builds
// its own settings must keep them in range.
ReverbSettings reverbSettings(ncl::Cpar** p)
{
    ReverbSettings s{};
    s.type = item(p, pRevType, reverbTypeCount - 1);
    s.width = item(p, pRevWidth, reverbWidthCount - 1);
    s.preDelayMs = value(p, pRevPreDelay);
    s.decay = value(p, pDecay);
    s.diffuse = value(p, pDiffuse);
    s.balance = value(p, pRevBalance) / 100.0f;
    s.levelDb = value(p, pRevLevel);
    s.lowDecay = value(p, pLowDecay);
    s.lowMidDecay = value(p, pLowMidDecay);
    s.highMidDecay = value(p, pHighMidDecay);
    s.highDecay = value(p, pHighDecay);
    s.highSoft = value(p, pHighSoft);
    s.lowCrossover = value(p, pLowCrossover);
    s.midCrossover = value(p, pMidCrossover);
    s.highCrossover = value(p, pHighCrossover);
    s.lowShelf = value(p, pLowShelf);
    s.lowDampDb = value(p, pLowDamp);
    s.highCut = value(p, pHighCut);
    s.modType = item(p, pModType, modulationTypeCount - 1);
    s.modRate = value(p, pModRate);
    s.modWidth = value(p, pModWidth);
    return s;
}

/** The 16-sample floor of the fixed and output taps. */
int32_t atLeast16(int32_t x)
{
    return x < 17 ? 16 : x;
}

/** The modulated taps never reach past their line's end. */
int32_t atLeast0(int32_t x)
{
    return x > 0 ? x : 0;
}
} // namespace

// Below firstLocationErType the first table gives the pattern directly and position has no effect.
// From there on its entry is a location number, which the second table resolves with the position.
int patternIndex(int type, int size, int position)
{
    const int k = erPatternByType[std::clamp(type, 0, erTypeCount - 1)][std::clamp(size, 0, erSizeCount - 1)];
    if (type < firstLocationErType)
        return k;
    return erPatternByLocation[k][std::clamp(position, 0, erPositionCount - 1)];
}

double colourFactor(double colour)
{
    if (colour > 12.0)
        return 2.0 + std::pow(2.0, (colour - 12.0) / 38.0);
    // Continues from the middle curve's 0.5 at -12 with a gentler slope, halving every 19 steps:
    // -31 gives 0.25.
    if (colour < -12.0)
        return 0.5 * std::pow(2.0, (colour + 12.0) / 19.0);
    // One octave per 12 steps: 0 gives 1, 12 gives 2 and -12 gives 0.5.
    return std::pow(2.0, colour / 12.0);
}

double diffusionCoefficient(double decay, double diffuse)
{
    // Every structure the REV TYPE and REV WID tables reach is one of the long ones (index 3 or more).
    const double h = decay < 12.0 ? 0.47 : 0.58;
    // DIFFUSE scales h between a third of itself at -50 and double at +50. With h = 0.47 that is
    // 0.157 up to 0.94 before the limit.
    const double moved = diffuse > 0.0 ? h + (diffuse / 50.0) * h : h - (std::fabs(diffuse) / 50.0) * (2.0 * h / 3.0);
    // The limit takes effect well before the end of the control: from DIFFUSE 25 for short decays
    // and from 11 at 12 s or more.
    return std::min(0.7, moved);
}

// Computes the whole reverb section, not just its taps: addresses, oscillators, gains, band
// decays, crossovers and output filter. It only fills shadow words; dspUpdate sends them.
void rvx3ComputeDelayTaps(Shadows& w, const ReverbSettings& set)
{
    const auto clock = fxModelWords::clock();
    const double fs = clock.fs;
    const ReverbCell cell = reverbCells[set.type][set.width];
    // Layout of r: 17 left and 17 right tap lengths, then 17 left and 17 right offsets to
    // subtract, 14 line lengths from 68, and the gain scale in percent at 82. Within each 17 come
    // seven modulated, six fixed and four output taps.
    const int32_t* r = structures[isRate48kFamily() ? rateSetHigh : rateSetLow][cell.structure];
    const float* g = gainRecords[cell.gains];
    const bool narrowSet = set.type < reverbTypeXWide && set.width == 0;
    const Modulation& m = modulations[narrowSet ? modulationSetNarrow : modulationSetOther][set.modType];
    // MOD WID 50 gives the recorded depths, 100 doubles them and 0 stops the modulation.
    const auto depthScale = (float) (set.modWidth * 0.02);
    // The halves differ in slope so that +100 runs the oscillators at four times the recorded
    // speed and -100 at a quarter of it.
    const double rate = set.modRate > 0.0f ? set.modRate * 0.03 : set.modRate * 0.0075;

    // Tap addresses: seven modulated, six fixed and four output taps per side.
    for (int j = 0; j < 7; ++j)
    {
        // The depth shortens the tap before the address is formed: length 3000, depth 20 and
        // offset 100 leave 2864, read at 101136 on the first line. The base addresses in these
        // loops must match delayMap in dspInit.
        const auto depthL = (int32_t) ((float) m.depths[2 * j] * depthScale);
        const auto depthR = (int32_t) ((float) m.depths[2 * j + 1] * depthScale);
        w.pairWord(56 + 4 * j, 104000 + 8000 * j - atLeast0(r[j] - depthL - r[34 + j] - 16));
        w.pairWord(57 + 4 * j, 172000 + 8000 * j - atLeast0(r[17 + j] - depthR - r[51 + j] - 16));
    }
    for (int j = 0; j < 6; ++j)
    {
        w.pairWord(58 + 4 * j, 108016 + 8000 * j - atLeast16(r[7 + j] - r[41 + j]));
        w.pairWord(59 + 4 * j, 176016 + 8000 * j - atLeast16(r[24 + j] - r[58 + j]));
    }
    for (int i = 0; i < 4; ++i)
    {
        w.pairWord(82 + 2 * i, 156016 + 4000 * i - atLeast16(r[13 + i] - r[47 + i]));
        w.pairWord(83 + 2 * i, 224016 + 4000 * i - atLeast16(r[30 + i] - r[64 + i]));
    }

    // Modulation oscillators, four words each: rate, a link to the first earlier one of equal period, phase, depth.
    for (int i = 0; i < oscillatorCount; ++i)
    {
        // Oscillators go in twos into blocks of eight words, the four words of one lying two
        // apart: oscillator 3 uses 65, 67, 69 and 71.
        const int b = (i % 2) + 8 * (i / 2);
        const double period = m.periods[i];
        // A ramp from -1 to 1 spans 2, so 2 / (fs * period) is its step per sample. A 2 s period
        // at 48 kHz and MOD RATE 0 gives about 44739.
        w.programBits(56 + b, truncatedWord(2.0 / (fs * period) * (1.0 + rate) * 2147483647.0));
        int link = 0;
        for (int j = 0; j < i; ++j)
            if (m.periods[j] == m.periods[i])
            {
                // Stored as a negative distance, so 0 means no earlier match: oscillator 5
                // matching oscillator 2 gets -3.
                link = j - i;
                break;
            }
        w.programBits(58 + b, (uint32_t) link);
        // The factor is 1/180, mapping 0 degrees to -1 and 180 degrees to 0 of full scale.
        w.programBits(60 + b, truncatedWord((m.phases[i] * 0.0055555556 - 1.0) * 2147483647.0));
        w.programBits(62 + b, truncatedWord(std::floor((double) m.depths[i] * depthScale * 525288.0)));
    }

    // Measured from the same base, 100000, as the early taps. The upper limit keeps the read at
    // least two addresses below it, even with REV PDLY at 0.
    const int32_t preDelay = std::min(tapAddress(100000, fs * set.preDelayMs / 1000.0), 99998);
    w.programBitsPair(130, (uint32_t) preDelay);

    const auto s = (float) (r[82] * 0.01);
    w.programFloat(132, g[0] * s);
    w.programFloat(133, g[1] * s);
    // The structure's scale s applies to g[2..13] but not to g[14..25]. These four words fill the
    // gap after each block of ten band-decay words written further down.
    for (int k = 0; k < 6; ++k)
    {
        w.programFloat(144 + 14 * k, g[14 + 2 * k]);
        w.programFloat(145 + 14 * k, g[15 + 2 * k]);
        w.programFloat(146 + 14 * k, g[2 + 2 * k] * s);
        w.programFloat(147 + 14 * k, g[3 + 2 * k] * s);
    }
    w.programFloat(228, g[26]);
    w.programFloat(229, g[27]);

    const double h = diffusionCoefficient(set.decay, set.diffuse);
    // The record keeps two runs of three gains, 28..30 and 31..33, while the program words
    // alternate between the runs.
    static constexpr int diffusionGain[6] = {28, 31, 29, 32, 30, 33};
    for (int i = 0; i < 6; ++i)
        w.programFloat(230 + i, (float) (g[diffusionGain[i]] * h));

    // Band decays of the fourteen lines; HI DCY and HI SOFT shape the top band.
    const double y = -3.0 / (set.decay * fs);
    const double hd = set.highDecay;
    // HI DCY is bent before it sets the top of the band: 1.0 becomes 0.947 and 0.5 becomes about
    // 0.372.
    const double h1 = hd > 0.81 ? 1.897 * hd - 0.95 : 0.741 * hd + 0.0018;
    const double soft = set.highSoft;
    // HI SOFT -50 doubles that figure for a longer, brighter top; +50 cuts it to a fifth.
    const double h2 = soft < 0.0 ? h1 + (soft / -50.0) * h1 : h1 + (soft / 50.0) * (-4.0 * h1 / 5.0);
    for (int j = 0; j < 14; ++j)
    {
        const double n = r[68 + j];
        // The gain per pass that makes a line of n samples fall by 60 dB in DECAY times the band's
        // factor. With 4800 samples, 48 kHz, 2 s and factor 1 it is 10^-0.15, about 0.708.
        const double gLo = std::pow(10.0, n * y / set.lowDecay);
        const double gLoMid = std::pow(10.0, n * y / set.lowMidDecay);
        const double gHiMid = std::pow(10.0, n * y / set.highMidDecay);
        const double gHi = std::pow(10.0, n * y / set.highDecay);
        const double top = h2 > 0.0 ? std::pow(10.0, n * y / h2) / gHi : 0.0;
        const int base = 134 + 14 * (j / 2) + (j % 2);
        // This word and the next sum to gHi, and their difference is gHi * top, so the two
        // together carry the band's gain and its extra loss at the top.
        w.programFloat(base, (float) ((1.0 - top) * 0.5 * gHi));
        w.programFloat(base + 2, (float) ((1.0 + top) * 0.5 * gHi));
        // The remaining words hold differences between neighbouring bands, so the five add up to
        // gLo. Changing one band's formula therefore affects the word of its neighbour too.
        w.programFloat(base + 4, (float) (gHiMid - gHi));
        w.programFloat(base + 6, (float) (gLoMid - gHiMid));
        w.programFloat(base + 8, (float) (gLo - gLoMid));
    }

    // One-pole coefficient e^(-2 * pi * f / fs): 1 kHz at 48 kHz gives about 0.877. Each is stored
    // with 1 minus itself, the input gain that makes such a low-pass pass 0 Hz at level 1.
    auto pole = [&clock](float f) { return (float) std::pow(2.718281828, (double) clock.period * (-2.0 * pi * f)); };
    const float lo = pole(set.lowCrossover);
    const float mid = pole(set.midCrossover);
    const float hi = pole(set.highCrossover);
    w.coefficientPair(36, lo);
    w.coefficientPair(38, 1.0f - lo);
    w.coefficientPair(34, mid);
    w.coefficientPair(32, 1.0f - mid);
    w.coefficientPair(28, hi);
    w.coefficientPair(30, 1.0f - hi);

    const auto balance = panLaw(set.balance);
    w.coefficientFloat(50, balance.left);
    w.coefficientFloat(51, balance.right);

    // HI CUT's first-order low-pass with the low shelf of LO SHV and LO DAMP.
    const double t = std::tan(pi * set.highCut / fs) * fs;
    const double a = (fs - t) / (fs + t);
    const double o = (1.0 - a) / 2.0;
    const double shelf = set.lowDampDb <= -98.0f ? 0.0 : std::pow(10.0, set.lowDampDb / 20.0);
    // The shelf's pole. With the numerator below, the gain is `shelf` at 0 Hz and 1 at half the
    // sample rate, so LO DAMP 0 leaves the low end alone.
    const double q = std::exp(-2.0 * pi * set.lowShelf / (fs * std::sqrt(shelf)));
    // The low-pass and the shelf are multiplied out into one second-order section. The low-pass
    // zero (1 + z^-1) makes the middle term the sum of the shelf's two, which reduces to shelf *
    // (1 - q).
    w.coefficientPair(54, (float) (o * ((shelf - 1.0) - q * (shelf + 1.0)) / 2.0));
    w.coefficientPair(56, (float) (o * ((shelf + 1.0) - q * (shelf - 1.0)) / 2.0));
    w.coefficientPair(58, (float) (o * shelf * (1.0 - q)));
    w.coefficientPair(60, (float) (-a * q));
    w.coefficientPair(62, (float) (a + q));

    // 0 dB gives 0.15, and -98 dB or less is a true zero.
    const float level = set.levelDb <= -98.0f ? 0.0f : (float) (std::pow(10.0, set.levelDb / 20.0) * 0.6 * 0.25);
    w.coefficientPair(66, level);
}

// Loads the three images into the shadows and sends them with the delay map. The values that
// depend on controls or sample rate come from dspUpdate.
void dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    static constexpr int32_t delayMap[36] = {100000, 0,      104000, 172000, 108000, 176000, 112000, 180000, 116000,
                                             184000, 188000, 120000, 124000, 192000, 128000, 196000, 132000, 200000,
                                             136000, 204000, 140000, 208000, 144000, 212000, 148000, 216000, 152000,
                                             220000, 156000, 224000, 160000, 228000, 164000, 232000, 168000, 236000};
    Shadows w(unit, prog, coef, pairs);
    w.loadProgram(0, programImage, programImageWords);
    w.loadCoefficients(0, coefficientImage, coefficientImageWords);
    // The count is in pairs, hence half the number of words.
    w.loadPairs(pairImage, pairImageWords / 2);
    w.sendInit(programImageWords, coefficientImageWords, delayMap);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    // A load needs the LOAD bit, LOAD at 1 and a last write that did not come from the console. It
    // runs first, so the sections below read the controls after its writes.
    if ((codes & codeLoad) != 0 && p[pLoad]->getIndex() == 1 && !unit.lastWriteFromConsole(codeLoad))
        loadRoomPreset(p);
    const bool structure = (codes & codeStructure) != 0;
    if (structure)
    {
        // These two words are cleared and sent ahead of the new tap addresses, and only for a
        // structural change.
        w.programBitsPair(238, 0);
        w.sendProgram(238, 239);
    }
    if ((codes & codeEarly) != 0)
    {
        computeEarlyReflections(w, p);
        // Pairs count two words each, so 0..27 covers the 56 early taps; the reverb's 28..44
        // covers words 56..89.
        if (structure)
            w.sendPairs(0, 27);
        // The gap from 28 to 39 belongs to the reverb's crossovers, which are sent with its own
        // section.
        w.sendCoefficients(0, 27);
        w.sendCoefficients(40, 49);
        w.sendProgram(0, 55);
    }
    if ((codes & codeReverb) != 0)
    {
        rvx3ComputeDelayTaps(w, reverbSettings(p));
        if (structure)
            w.sendPairs(28, 44);
        w.sendCoefficients(28, 39);
        w.sendCoefficients(50, 67);
        // Program words 112..129 are not computed here, so they are left out and keep what dspInit
        // loaded.
        w.sendProgram(56, 111);
        w.sendProgram(130, 235);
    }
}

const ModelDefinition definition = modelDefinition(specs, presetText);
} // namespace rvx3
} // namespace ae::fxmodels
