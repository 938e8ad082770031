// STEREO PITCH, DUAL PITCH, DOUBLE VOCAL, PITCH FIX and SUB OCTAVER: parameters, default presets and DSP words.
#include "models/fx/PitchModels.h"

#include "models/dynamics/DynFormulas.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/FilterMath.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelImages.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/FxParamSpec.h"

#include <algorithm>
#include <cmath>

namespace ae::fxmodels
{
namespace pitchModels
{
namespace
{
using fxModelWords::Shadows;
using namespace fxParams;

constexpr uint32_t codeWords = 0x1;
// Marks the delay parameters, so that the stereo and dual updates move the taps only when a delay
// has changed and not on each turn of another control.
constexpr uint32_t codeDelay = 0x10;
// Shared by the filter designs in this file, because the layout fixes where each float of a
// section lands among the coefficient words.
constexpr unsigned designLayout = 0x10423;
// Tap addresses are worked out from these ends. With a clock of 96000, the longest delay of 500 ms
// is 48000 samples, which is still less than the 50000 between the two ends.
constexpr int32_t leftLineEnd = 50000;
constexpr int32_t rightLineEnd = 100000;

/** The low cut's pole in coefficient words 0 and 1, the two high-cut sections twice each in words 2 to 21. */
void writeCutFilters(Shadows& s, float loCut, float hiCut)
{
    // This pair write fills a word and the one after it, so both channels get the same pole.
    s.coefficientPair(0, fxModelWords::onePoleCoefficient(loCut));
    float sections[10];
    designLowPass4(sections, hiCut, designLayout);
    for (int i = 0; i < 10; ++i)
        s.coefficientPair(2 + 2 * i, sections[i]);
}

/** Clears program words 66 and 67, then moves the two voices' delay taps. */
void writeDelayTaps(Shadows& s, float leftMs, float rightMs)
{
    // The two words are cleared and sent at once, ahead of the new taps. The callers' own program
    // send covers words 40 to 47 only and would leave them out.
    s.programIntPair(66, 0);
    s.sendProgram(66, 67);
    const double fs = static_cast<double>(fxModelWords::clock().fs);
    // A delay of 20 ms at a clock of 48000 comes to 960 samples before the left line's end.
    s.pairWord(0, fxModelWords::tapAddress(leftLineEnd, fs * static_cast<double>(leftMs) / 1000.0));
    s.pairWord(1, fxModelWords::tapAddress(rightLineEnd, fs * static_cast<double>(rightMs) / 1000.0));
    s.sendPairs(0, 0);
}

// Fills the shadow for a single voice and sends nothing. The caller must send words 40 to 47 after
// both voices are written.
void writeShift(Shadows& s, int shiftWord, int windowWord, ncl::Cpar* semitones, ncl::Cpar* cents)
{
    const ShiftWords w = shiftWords((int) semitones->getValue(), (int) cents->getValue());
    s.programInt(shiftWord, w.shift);
    s.programFloat(windowWord, w.window);
}

} // namespace

// Turns an interval into a fixed-point shift and a window length. Upward shifts come out negative:
// +12 semitones give a ratio of about 2 and a shift near -65536, while -12 give 0.5 and about
// 32768.
ShiftWords shiftWords(int semitones, int cents)
{
    // Semitones and cents add with their signs, so -1 semitone with +50 cents is a shift of half a
    // semitone down.
    const float exponent = (float) semitones + (float) cents / 100.0f;
    const double ratio = std::pow(1.059463094, static_cast<double>(exponent));
    const float change = static_cast<float>(1.0 - ratio);
    // The window grows with the size of the shift, whichever its direction.
    const float h = std::fabs(change) * 0.013f;
    // Both branches meet at 0.576, since 0.000012 * 48000 is the same number, so the window does
    // not jump. The floor keeps it above zero when there is no shift, and a shift of one cent
    // still falls under it.
    const float window = (h < 0.000012f ? 0.576f : h * 48000.0f) * fxModelWords::clock().period;
    // The scale of 65536 stands for a change of 1, and the fraction is dropped towards zero.
    return {static_cast<int32_t>(std::trunc(change * 65536.0f)), window};
}

void pitchInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    // The entries after the fourth are zero.
    static constexpr int32_t delayMap[36] = {150000, 200000, leftLineEnd, rightLineEnd};
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    // Both taps start at the line ends, which is where a delay of zero would put them.
    s.pairWord(0, leftLineEnd);
    s.pairWord(1, rightLineEnd);
    s.loadProgram(0, fxModelWords::isRate48kFamily() ? fxImages::pitchProgramImage48 : fxImages::pitchProgramImage44,
                  73);
    // Clearing has to come before the pairs below are set, or it would wipe them.
    for (int k = 0; k <= 27; ++k)
        s.coefficientFloat(k, 0.0f);
    s.coefficientPair(0, 0.99347597f);
    // Words 8 and 18 hold the fourth float of each high-cut section, and 22 is the pair that
    // stereoPitch uses for the wet gain.
    for (int k : {8, 18, 22})
        s.coefficientPair(k, 1.0f);
    // The counts must match the 73 program words and 28 coefficients prepared above.
    s.sendInit(73, 28, delayMap);
}

namespace stereoPitch
{
namespace
{
// Indexes into params, in the order of specs.
enum Param
{
    semitones,
    cents,
    delay,
    loCut,
    hiCut,
    mix
};

constexpr Spec specs[] = {
    integer("semi", "SEMITONES", codeWords, -12, 12),
    integer("cent", "CENT", codeWords, -50, 50),
    linear("dly", "DELAY", codeDelay | ncl::unitMs, 0.0f, 500.0f, 1.0f, "%.0f"),
    loCutSpec("lc", "LO CUT", codeWords),
    hiCutSpec("hc", "HI CUT", codeWords),
    percentSpec("mix", "MIX", codeWords),
};
} // namespace

// Both channels get the same shift, window and delay, which is why these words are written as
// pairs. Dual pitch puts a different voice in each half of the same pairs.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    const ShiftWords w = shiftWords((int) params[semitones]->getValue(), (int) params[cents]->getValue());
    s.programIntPair(40, w.shift);
    s.programFloatPair(46, w.window);
    if ((codes & codeDelay) != 0)
        writeDelayTaps(s, params[delay]->getValue(), params[delay]->getValue());
    // Fills coefficient words 0 to 21 and leaves the gain pairs from 22 on to the lines below.
    writeCutFilters(s, params[loCut]->getValue(), params[hiCut]->getValue());
    const auto gains = fxModelWords::wetDry(params[mix]->getValue());
    s.coefficientPair(22, gains.wet);
    s.coefficientPair(26, gains.dry);
    s.sendCoefficients(0, 27);
    // Words 42 to 45 lie between the shift and window pairs and go out as the shadow holds them.
    s.sendProgram(40, 47);
}

const ModelDefinition definition = modelDefinition(specs, "semi=0,cent=0,dly=20,lc=10,hc=20k,mix=100");
} // namespace stereoPitch

namespace dualPitch
{
namespace
{
// Indexes into params, in the order of specs, with voice 1 first, then voice 2, then the two
// shared filters.
enum Param
{
    semitones1,
    cents1,
    delay1,
    pan1,
    level1,
    semitones2,
    cents2,
    delay2,
    pan2,
    level2,
    loCut,
    hiCut
};

constexpr Spec specs[] = {
    integer("semi1", "SEMITONES 1", codeWords, -12, 12),
    integer("cent1", "CENT 1", codeWords, -50, 50),
    linear("dly1", "DELAY 1", codeDelay | ncl::unitMs, 0.0f, 500.0f, 1.0f, "%.0f"),
    linear("pan1", "PAN 1", codeWords, -100.0f, 100.0f, -1.0f, "%+.f", 0.0f),
    level("lvl1", "LEVEL 1", codeWords | ncl::unitDb),
    integer("semi2", "SEMITONES 2", codeWords, -12, 12),
    integer("cent2", "CENT 2", codeWords, -50, 50),
    linear("dly2", "DELAY 2", codeDelay | ncl::unitMs, 0.0f, 500.0f, 1.0f, "%.0f"),
    linear("pan2", "PAN 2", codeWords, -100.0f, 100.0f, -1.0f, "%+.f", 0.0f),
    level("lvl2", "LEVEL 2", codeWords | ncl::unitDb),
    loCutSpec("lc", "LO CUT", codeWords),
    hiCutSpec("hc", "HI CUT", codeWords),
};

/** A voice's gains towards the left and the right output from its pan (-100 to 100) and level (dB). */
struct VoiceGains
{
    float left;
    float right;
};

VoiceGains voiceGains(ncl::Cpar* pan, ncl::Cpar* level)
{
    // The level scales both sides alike, so the two gains add up to g at every pan position.
    const double g = linDouble(level->getValue());
    const double p = static_cast<double>(pan->getValue()) / 200.0;
    // A pan of -50 makes p -0.25, so at 0 dB the left gain is 0.75 and the right 0.25.
    return {static_cast<float>((0.5 - p) * g), static_cast<float>((0.5 + p) * g)};
}
} // namespace

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    // Voice 1 takes the even word of each pair and voice 2 the odd one.
    writeShift(s, 40, 46, params[semitones1], params[cents1]);
    writeShift(s, 41, 47, params[semitones2], params[cents2]);

    // Voice 1 feeds words 22 (left) and 25 (right), voice 2 words 24 (left) and 23 (right).
    const VoiceGains g1 = voiceGains(params[pan1], params[level1]);
    const VoiceGains g2 = voiceGains(params[pan2], params[level2]);
    s.coefficientFloat(22, g1.left);
    s.coefficientFloat(25, g1.right);
    s.coefficientFloat(24, g2.left);
    s.coefficientFloat(23, g2.right);

    // A change of either delay rewrites both taps, with DELAY 1 on the left line and DELAY 2 on
    // the right.
    if ((codes & codeDelay) != 0)
        writeDelayTaps(s, params[delay1]->getValue(), params[delay2]->getValue());
    writeCutFilters(s, params[loCut]->getValue(), params[hiCut]->getValue());
    // Stops at word 25, because this model does not write the pair at 26 that stereo pitch uses
    // for its dry gain.
    s.sendCoefficients(0, 25);
    s.sendProgram(40, 47);
}

const ModelDefinition definition = modelDefinition(
    specs, "semi1=0,cent1=-10,dly1=0,pan1=-50,lvl1=0,semi2=0,cent2=10,dly2=0,pan2=50,lvl2=0,lc=10,hc=20k");
} // namespace dualPitch

namespace doubleVocal
{
namespace
{
enum Param
{
    mode,
    mix,
    spread
};

// The values index modeNames and both voice tables, so a new mode needs an entry in each of them
// at the same place.
enum Mode
{
    tight,
    loose,
    group,
    detune,
    thick,
    modeCount
};

const char* const modeNames[] = {"TIGHT", "LOOSE", "GROUP", "DETUNE", "THICK"};

constexpr Spec specs[] = {
    list("mode", "MODE", codeWords, modeNames),
    percentSpec("mix", "MIX", codeWords),
    percentSpec("sprd", "SPREAD", codeWords),
};

constexpr float initCoefficients[18] = {0.5f,  0.0f,  0.5f, 0.0f, 0.0f,  0.5f, 0.0f, 0.5f, 0.65f,
                                        0.65f, 0.65f, 0.0f, 0.0f, 0.65f, 0.0f, 0.0f, 0.0f, 0.0f};

/** The voices' detune and delay values of one mode: t0 to t6 for one side, t7 to t13 for the other. */
struct VoiceRow
{
    float t[14];
};

// clang-format off
constexpr VoiceRow voiceRows48[modeCount] = {
    {{0.01866f, -0.01718f, 0.000859f, 0.0f, 3.7992e-07f, 480.0f, -720.0f,
      0.01866f, -0.01718f, 0.000859f, 0.0f, 3.7992e-07f, 480.0f, -720.0f}},
    {{0.01866f, -0.01718f, 0.000859f, 0.0f, 7.97832e-07f, 600.0f, -1080.0f,
      0.01866f, -0.01718f, 0.000859f, 0.0f, 7.97832e-07f, 600.0f, -1080.0f}},
    {{0.01572f, -0.01377f, 0.0006885f, -0.00116f, 5.31888e-07f, 360.0f, -600.0f,
      -0.0132f, 0.0122f, 0.00061f, 0.00173f, 6.66618e-07f, 240.0f, -1200.0f}},
    {{-0.00691f, -0.00691f, 0.0003454f, -0.00691f, 0.0f, 0.0f, -672.0f,
      -0.00691f, -0.00691f, 0.0003454f, -0.00691f, 0.0f, 0.0f, -672.0f}},
    {{-0.00691f, -0.00691f, 0.0003454f, -0.00691f, 0.0f, 0.0f, -672.0f,
      0.00691f, 0.00691f, 0.0003454f, 0.00691f, 0.0f, 0.0f, -1104.0f}},
};
// The last two values of each half are those of the 48 kHz table scaled by 44.1/48 and rounded:
// 480 becomes 441 and -720 becomes -662.
constexpr VoiceRow voiceRows44[modeCount] = {
    {{0.01866f, -0.01718f, 0.000859f, 0.0f, 3.79928e-07f, 441.0f, -662.0f,
      0.01866f, -0.01718f, 0.000859f, 0.0f, 3.79928e-07f, 441.0f, -662.0f}},
    {{0.01866f, -0.01718f, 0.000859f, 0.0f, 7.97849e-07f, 551.0f, -992.0f,
      0.01866f, -0.01718f, 0.000859f, 0.0f, 7.97849e-07f, 551.0f, -992.0f}},
    {{0.01572f, -0.01377f, 0.0006885f, -0.00116f, 5.31899e-07f, 331.0f, -551.0f,
      -0.0132f, 0.0122f, 0.00061f, 0.00173f, 6.66632e-07f, 221.0f, -1103.0f}},
    {{-0.00691f, -0.00691f, 0.0003454f, -0.00691f, 0.0f, 0.0f, -617.0f,
      -0.00691f, -0.00691f, 0.0003454f, -0.00691f, 0.0f, 0.0f, -617.0f}},
    {{-0.00691f, -0.00691f, 0.0003454f, -0.00691f, 0.0f, 0.0f, -617.0f,
      0.00691f, 0.00691f, 0.0003454f, 0.00691f, 0.0f, 0.0f, -1014.0f}},
};
// clang-format on

// Program words of t0 to t6; t7 to t13 go to the word after each.
constexpr int voiceWords[7] = {44, 48, 52, 54, 62, 86, 90};
} // namespace

// Words that dspUpdate does not touch keep the values loaded here, among them coefficient words 0
// to 7.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    s.loadProgram(
        0, fxModelWords::isRate48kFamily() ? fxImages::doubleVocalProgramImage48 : fxImages::doubleVocalProgramImage44,
        126);
    s.loadCoefficientFloats(0, initCoefficients, 18);
    s.sendProgram(0, 125, true);
    s.sendCoefficients(0, 17, true);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    // An index outside the list falls back to TIGHT, which keeps the table access below within its
    // rows.
    int m0 = params[mode]->getIndex();
    if (m0 < 0 || m0 >= modeCount)
        m0 = tight;
    const float m = params[mix]->getValue() / 100.0f;
    const float sp = params[spread]->getValue() / 100.0f;
    // With MIX at 100 this is 0.5, so the direct share 1 - half falls no lower than the voices'
    // share.
    const float half = m / 2.0f;

    // GROUP and THICK use four voice gains, at words 10, 13, 15 and 16. The other modes use the
    // first two only.
    if (m0 == group || m0 == thick)
    {
        // Makes up for level as MIX rises. The preset's 50 and 50 give c = 1.1, so words 8 and 9
        // are 0.825, words 10 and 15 are 0.1375, and words 13 and 16 are 0.3025.
        const auto c = static_cast<float>(0.2 * static_cast<double>(m) + 1.0);
        s.coefficientPair(8, (1.0f - half) * c);
        s.coefficientFloat(10, half * c * (1.0f - sp));
        s.coefficientFloat(13, half * c * (1.0f + 0.2f * sp));
        s.coefficientFloat(15, half * c * (1.0f - sp));
        s.coefficientFloat(16, half * c * (1.0f + 0.2f * sp));
    }
    else
    {
        const auto c = static_cast<float>(0.3 * static_cast<double>(m) + 1.0);
        const float b = mapLinear5(m, 0.0f, 2.0f, 0.5f, 0.55f, 0.6f, 0.55f, 0.5f);
        // Becomes zero when either SPREAD or MIX is zero, and then words 8 and 9 are equal, as are
        // 10 and 13.
        const auto e =
            static_cast<float>(static_cast<double>(b) * 0.5 * static_cast<double>(sp) * static_cast<double>(m));
        s.coefficientFloat(8, (1.0f - half) * c * (1.0f + e / 2.0f));
        s.coefficientFloat(9, (1.0f - half) * c * (1.0f - e));
        s.coefficientFloat(10, half * c * (1.0f - e));
        s.coefficientFloat(13, half * c * (1.0f + e / 2.0f));
        // Silences the second pair of voice gains, which an earlier GROUP or THICK setting may
        // have left in the shadow.
        s.coefficientPair(15, 0.0f);
    }

    const VoiceRow& row = (fxModelWords::isRate48kFamily() ? voiceRows48 : voiceRows44)[m0];
    // The two halves of a row interleave: t0 and t7 go to words 44 and 45, t6 and t13 to words 90
    // and 91.
    for (int i = 0; i < 7; ++i)
    {
        s.programFloat(voiceWords[i], row.t[i]);
        s.programFloat(voiceWords[i] + 1, row.t[7 + i]);
    }
    s.sendCoefficients(8, 16);
    s.sendProgram(44, 63);
    // The voice words form two separate runs, so words 64 to 85 between them are not sent again.
    s.sendProgram(86, 91);
}

const ModelDefinition definition = modelDefinition(specs, "mode=group,mix=50,sprd=50");
} // namespace doubleVocal

namespace pitchFix
{
namespace
{
// The twelve note switches follow from firstNoteSwitch on, C first, so a pitch class from 0 to 11
// is added to it directly.
enum Param
{
    speed,
    amount,
    a4,
    firstNoteSwitch
};

// The table arithmetic in dspUpdate relies on the switches being listed upwards from C to B
// without a gap.
constexpr int noteCount = 12;
constexpr float semitone = 1.0594631f;

constexpr Spec specs[] = {
    linear("spd", "SPEED", codeWords, 1.0f, 100.0f, 1.0f, "%.0f"),
    linear("amnt", "AMOUNT", codeWords, 0.0f, 100.0f, 1.0f, "%.0f"),
    linear("a4", "A4 PITCH", codeWords, 410.0f, 470.0f, 0.1f, "%.1f"),
    integer("sw_c", nullptr, codeWords, 0, 1),
    integer("sw_db", nullptr, codeWords, 0, 1),
    integer("sw_d", nullptr, codeWords, 0, 1),
    integer("sw_eb", nullptr, codeWords, 0, 1),
    integer("sw_e", nullptr, codeWords, 0, 1),
    integer("sw_f", nullptr, codeWords, 0, 1),
    integer("sw_gb", nullptr, codeWords, 0, 1),
    integer("sw_g", nullptr, codeWords, 0, 1),
    integer("sw_ab", nullptr, codeWords, 0, 1),
    integer("sw_a", nullptr, codeWords, 0, 1),
    integer("sw_bb", nullptr, codeWords, 0, 1),
    integer("sw_b", nullptr, codeWords, 0, 1),
};

using ae::fw;
using ae::iw;

// Program words 0 to 25, floats and integers; words 26 to 29 follow the rate family and come last.
constexpr ae::DynWord initWords[26] = {
    fw(0.0f),
    fw(1.0f),
    fw(1.9572325f),
    fw(-0.96451855f),
    fw(-0.005866087f),
    fw(0.00298548f),
    fw(0.0029787463f),
    fw(1.557903f),
    fw(-0.5763168f),
    fw(-0.14327313f),
    fw(0.8391463f),
    fw(0.7487543f),
    iw(26),
    iw(8),
    iw(5),
    fw(2.0f),
    iw(7),
    iw(32768),
    fw(0.1f),
    iw(4),
    fw(0.9715319f),
    fw(1.0293022f),
    fw(0.9992783f),
    iw(579545),
    iw(16),
    iw(16),
};
} // namespace

// Fills the words in three runs: 0 to 25 from initWords, 26 to 29 by rate family and 30 to 125
// from the image, then sends them together.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    s.loadProgram(0, initWords, 26);
    const bool rate48 = fxModelWords::isRate48kFamily();
    // The second value of each pair is the first scaled by 44.1/48: -2621440 gives exactly
    // -2408448, and -1507328 gives -1384857.6, cut to a whole number.
    s.programIntPair(26, rate48 ? -2621440 : -2408448);
    s.programIntPair(28, rate48 ? -1507328 : -1384857);
    s.loadProgram(30, fxImages::pitchFixProgramImage, 96);
    s.sendProgram(0, 125, true);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    const float fs = fxModelWords::clock().fs;

    // Correction speed: a time constant from 500 ms at SPEED 1 down to 1 ms at SPEED 100.
    const auto c = static_cast<float>(static_cast<double>(params[speed]->getValue() - 1.0f) * 0.01010101);
    // Squaring c makes the time fall slowly at first: SPEED 50 gives c of about 0.495 and a time
    // of about 109 ms.
    const double d = std::pow(500.0, 1.0 - static_cast<double>(c) * static_cast<double>(c));
    const float t = static_cast<float>(d * 0.001) * fs;
    // The usual one-pole decay per sample for a time constant of t samples. The time is at least
    // about 1 ms, so the division is sound.
    s.programFloat(22, static_cast<float>(std::exp(-1.0 / static_cast<double>(t))));

    // Half of AMOUNT is a distance in cents, so 100 gives a quarter tone, about 1.0293. Words 20
    // and 21 hold this ratio and its reciprocal, one for each direction.
    const float r = static_cast<float>(std::pow(2.0, static_cast<double>(params[amount]->getValue()) / 2400.0));
    s.programFloat(20, 1.0f / r);
    s.programFloat(21, r);

    // The reference period brought into one octave, and its semitone within it.
    const float period = fs / params[a4]->getValue();
    // The next power of two above the period brings it into 0.5 up to 1. For 440 Hz at 48000 the
    // period is about 109.09, octave is 128 and inOctave is about 0.852.
    const float octave = std::ldexp(1.0f, (int) std::floor(std::log2(period)) + 1);
    const float inOctave = period / octave;
    // Raised by a quarter tone, so that the floor below rounds to the nearest semitone.
    const float u = 1.0293022f * inOctave;
    // The divisor is ln(2) / 12, so w counts semitones above half an octave step and runs from 0
    // to 12. The example gives a quotient of about 9.73 and w = 9.
    const float w = std::floor(std::log(2.0f * u) / 0.05776231f);
    s.programInt(98, static_cast<int32_t>(w) - 2);

    const float stepUp = std::pow(semitone, w);
    // The note w semitones above the reference has the shortest period in the octave, and v lies a
    // quarter tone beyond it. In the example v is about 0.5216.
    const float v = u / stepUp;
    // The reciprocal of that note's period as a fraction of the octave, about 1.973 in the
    // example.
    const float b = stepUp / inOctave;
    // Switch k_j takes the note j semitones below the reference's pitch class out of the scale.
    int note = static_cast<int>(std::trunc(w - 3.0f)) % noteCount;
    // The remainder keeps the sign of w - 3, so w = 0 gives -3, which becomes 9, the switch of A
    // itself. In the example 9 - 3 gives 6, G flat.
    if (note < 0)
        note += noteCount;
    for (int j = 0; j < noteCount; ++j)
    {
        // Each step lengthens the period by a semitone, so the boundary in the even word grows
        // while the reciprocal in the odd word shrinks.
        const float step = std::pow(semitone, static_cast<float>(j));
        s.programFloat(100 + 2 * j, v * step);
        // A zero marks a note whose switch is on. The boundary before it is written either way.
        s.programFloat(101 + 2 * j, params[firstNoteSwitch + note]->isOn() ? 0.0f : b / step);
        // Moves down one pitch class. Adding 11 instead of subtracting 1 keeps the value from
        // going negative, so C wraps to B.
        note = (note + noteCount - 1) % noteCount;
    }
    s.programFloat(124, 12.0f);
    // The thirteenth entry is the first note again an octave lower, hence b / 2. It reads word 101
    // back from the shadow, so it must come after the loop and is zero when that note is out.
    s.programFloat(125, s.programAsFloat(101) > 0.0f ? b / 2.0f : 0.0f);

    // Only the speed and amount words and the note table change here, so the rest of the program
    // is left alone.
    s.sendProgram(20, 22);
    s.sendProgram(98, 125);
}

const ModelDefinition definition = modelDefinition(specs, "spd=50,amnt=25,a4=440");

// The preset text names no note switch, so the loop sets them to 0 afterwards, which puts all
// twelve notes in the scale. The unit pointer is dereferenced and must not be null.
void applyPreset(ncl::Cpar** params, ae::Cfxunit* unit)
{
    runPreset(*unit, definition.presetText);
    for (int i = 0; i < noteCount; ++i)
        params[firstNoteSwitch + i]->setIndex(0, ncl::noForce, ncl::editorSource);
}
} // namespace pitchFix

namespace subOctaver
{
namespace
{
enum Param
{
    range,
    octave1,
    octave2
};

// The values index rangeNames and rangeFilters, so the three must keep the same order.
enum Range
{
    low,
    mid,
    high,
    rangeCount
};

const char* const rangeNames[] = {"LOW", "MID", "HIGH"};

constexpr Spec specs[] = {
    list("rng", "RANGE", codeWords, rangeNames),
    percentSpec("oct1", "OCTAVE 1", codeWords),
    percentSpec("oct2", "OCTAVE 2", codeWords),
};

struct RangeFilters
{
    // Cutoffs in Hz of a first-order and a second-order low-pass, followed by the Q of the second.
    float lowPass1;
    float lowPass2;
    float q2;
};

constexpr RangeFilters rangeFilters[rangeCount] = {
    {89.9f, 119.5f, 0.8519f},
    {78.2f, 183.9f, 0.9301f},
    {69.2f, 306.7f, 0.8132f},
};
} // namespace

// dspUpdate rewrites only coefficient words 44 to 63 and 84 to 87. The program words and the other
// coefficients stay as loaded here for the rate family.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    const bool rate48 = fxModelWords::isRate48kFamily();
    s.loadProgram(0, rate48 ? fxImages::subOctaverProgramImage48 : fxImages::subOctaverProgramImage44, 16);
    s.loadCoefficients(0, rate48 ? fxImages::subOctaverCoefficientImage48 : fxImages::subOctaverCoefficientImage44, 90);
    s.sendProgram(0, 15, true);
    s.sendCoefficients(0, 89, true);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    // An index outside the list falls back to HIGH, so the filter table is not read past its end.
    int r = params[range]->getIndex();
    if (r < 0 || r >= rangeCount)
        r = high;
    // Full scale is a gain of 8 for OCTAVE 1 and 6 for OCTAVE 2, so the preset's 50 and 0 give 4
    // and 0.
    s.coefficientPair(84, 8.0f * params[octave1]->getValue() / 100.0f);
    s.coefficientPair(86, 6.0f * params[octave2]->getValue() / 100.0f);

    float section[5];
    designLowPass1(section, rangeFilters[r].lowPass1, designLayout);
    // Two copies of five floats fill words 44 to 53, and the next section fills 54 to 63. The
    // buffer is reused, so this copy must be taken before the second design.
    s.coefficientSectionTwice(44, section);
    designLowPass2(section, rangeFilters[r].lowPass2, rangeFilters[r].q2, designLayout);
    s.coefficientSectionTwice(54, section);

    s.sendCoefficients(44, 63);
    s.sendCoefficients(84, 87);
}

const ModelDefinition definition = modelDefinition(specs, "rng=low,oct1=50,oct2=0");
} // namespace subOctaver
} // namespace pitchModels
} // namespace ae::fxmodels
