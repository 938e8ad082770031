// PHASER, TREMOLO/PANNER, MOOD FILTER and ROTARY SPEAKER: parameters, default presets and DSP words.
#include "models/fx/FilterModulationModels.h"

#include "models/filters/FilterMath.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelImages.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/FxParamSpec.h"

#include <algorithm>
#include <cmath>

namespace ae::fxmodels
{
namespace filterModulationModels
{
namespace
{
using fxModelWords::envelopeCoefficient;
using fxModelWords::holdStepWord;
using fxModelWords::loadImages;
using fxModelWords::Shadows;
using namespace fxParams;

// In the phaser and the mood filter the update recomputes the plain words on every call and tests
// only codeStructure, which guards the words that change the make-up of the effect. The panner and
// the rotary speaker ignore the codes altogether.
constexpr uint32_t codeWords = 0x1;
constexpr uint32_t codeStructure = 0x10;
constexpr double twoTo31 = 2147483648.0;

// The envelope follower's three controls as the phaser and the panner share them.
constexpr Spec attackSpec = logarithmic("att", "ATTACK", codeWords | ncl::unitMs, 10.0f, 1000.0f, 201, "%.0f");
constexpr Spec holdSpec = logarithmic("hld", "HOLD", codeWords | ncl::unitMs, 10.0f, 2000.0f, 201, "%.0f");
constexpr Spec releaseSpec = logarithmic("rel", "RELEASE", codeWords | ncl::unitMs, 10.0f, 1000.0f, 201, "%.0f");
constexpr Spec speedSpec = logarithmic("spd", "SPEED", codeWords | ncl::unitHz, 0.05f, 5.0f, 201, "%.2f");

/** The release control stands for a tenth of the time constant the follower uses. */
float releaseCoefficient(float release)
{
    // RELEASE 200 therefore passes 2000 to envelopeCoefficient, whereas ATTACK is passed as it
    // stands.
    return envelopeCoefficient(10.0f * release);
}
} // namespace

namespace phaser
{
namespace
{
// The enumerators index params, so they must stay in the order of specs below; inserting a
// parameter in one place only would shift every later reading.
enum Param
{
    speed,
    phase,
    wave,
    range,
    depth,
    envMod,
    attack,
    hold,
    release,
    mix,
    stages,
    resonance
};

// STAGES alone carries codeStructure, so turning another knob does not by itself trigger the
// clearing step in dspUpdate.
constexpr Spec specs[] = {
    speedSpec,
    integer("phase", "PHASE", codeWords, 0, 180),
    integer("wave", "WAVE", codeWords, -50, 50),
    integer("range", "RANGE", codeWords | ncl::unitPercent, 2, 98),
    integer("depth", "DEPTH", codeWords | ncl::unitPercent, 0, 100),
    integer("emod", "ENV MOD", codeWords | ncl::unitPercent, -100, 100),
    attackSpec,
    holdSpec,
    releaseSpec,
    integer("mix", "MIX", codeWords | ncl::unitPercent, 0, 100),
    integer("stg", "STAGES", codeStructure, 2, 12),
    integer("reso", "RESO", codeWords | ncl::unitPercent, 0, 80),
};

// STAGES runs from 2 to 12 in whole steps, which makes its indexes 0 to 10.
constexpr int maxStageIndex = 10;
// Values come in equal pairs, as coefficientPair writes them. The update replaces words 0 to 13;
// words 14 and 15 keep the 1.0 given here.
constexpr float initCoefficients[16] = {1.52f, 1.52f, 99264.0f, 99264.0f, 0.147f, 0.147f, 0.05878f, 0.05878f,
                                        0.64f, 0.64f, 0.36f,    0.36f,    0.63f,  0.63f,  1.0f,     1.0f};
} // namespace

// One program image serves both sample-rate families here, as in the panner; the mood filter and
// the rotary speaker have to choose between two.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    loadImages(s, fxImages::phaserProgramImage, initCoefficients);
}

// Fills the shadow words from the current settings and sends them in two ranges at the end. Since
// the settings are read afresh on each call, the result does not depend on which knob moved, apart
// from the stage words.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };

    s.coefficientPair(2, fxModelWords::lfoRateWord(value(speed)));
    s.programBits(15, fxModelWords::phaseWord(value(phase)));

    // Positive WAVE bends the sine towards a square; negative towards a triangle. WAVE 50 reaches 2^31.
    const float w = value(wave);
    // Both branches give a value of zero or more. WAVE 25 gives 2^30, while WAVE -25 is divided by
    // -100 and gives 2^29, so the negative side reaches only 2^30 at -50.
    const float shape = w > 0.0f ? w / 50.0f * 2147483648.0f : w / -100.0f * 2147483648.0f;
    // WAVE 50 gives exactly 2^31, which fits an unsigned word but not a signed one, so the value
    // must stay unsigned on its way to the shadow.
    const uint32_t shapeWord = fxModelWords::truncatedWord(static_cast<double>(shape));
    s.programBitsPair(16, shapeWord);
    // This pair tells the two bends apart, since the shape word has lost its sign: full scale for
    // a positive WAVE, 0 for a negative one and for WAVE 0.
    s.programIntPair(18, w > 0.0f ? 2147483647 : 0);

    // RANGE gives the base r, and DEPTH takes its share of what is left up to 0.98, so the two
    // words together do not pass 0.98. RANGE 20 and DEPTH 50 give 0.2 and 0.39, a sum of 0.59; at
    // RANGE 98 nothing is left and DEPTH has no effect.
    const double r = static_cast<double>(value(range)) / 100.0;
    s.coefficientPair(6, static_cast<float>(r));
    s.coefficientPair(4, static_cast<float>((0.98 - r) * (static_cast<double>(value(depth)) / 100.0)));
    // ENV MOD keeps its sign and spans -4 to 4, with 0 switching the envelope's share off.
    s.coefficientPair(0, 4.0f * value(envMod) / 100.0f);

    // The follower's settings live among the program words here, with hold before attack and
    // release; the panner and the mood filter keep theirs among the coefficients.
    s.programFloatPair(10, envelopeCoefficient(value(attack)));
    s.programFloatPair(8, holdStepWord(value(hold)));
    s.programFloatPair(12, releaseCoefficient(value(release)));

    // A linear crossfade whose two weights add up to 1, unlike the curved one of the mood filter.
    s.coefficientPair(8, value(mix) / 100.0f);
    s.coefficientPair(10, 1.0f - value(mix) / 100.0f);
    // RESO ends at 80, which keeps this word at 0.8 or below.
    s.coefficientPair(12, value(resonance) / 100.0f);

    // Words 36 and 37 are cleared and sent at once, so they go out ahead of the new stage word,
    // which waits for the last sendProgram.
    if ((codes & codeStructure) != 0)
    {
        s.programIntPair(36, 0);
        s.sendProgram(36, 37);
        // The clamp keeps the word between 0 and 20 whatever index arrives. STAGES 6 is index 4
        // and gives 8.
        const int stageIndex = std::min(std::max(params[stages]->getIndex(), 0), maxStageIndex);
        s.programIntPair(22, 2 * stageIndex);
    }
    s.sendCoefficients(0, 15);
    // The range runs from the hold pair at 8 to the stage pair at 22, so a new word outside it
    // would need its own send.
    s.sendProgram(8, 23);
}

const ModelDefinition definition = modelDefinition(
    specs, "spd=0.83,phase=120,wave=-25,range=20,depth=50,emod=0,att=20,hld=50,rel=200,mix=50,stg=6,reso=20");
} // namespace phaser

namespace panner
{
namespace
{
// Same rule as in the phaser: the order is that of specs, which here starts with the follower's
// controls.
enum Param
{
    attack,
    hold,
    release,
    envToSpeed,
    envToDepth,
    speed,
    phase,
    wave,
    depth
};

// PHASE covers both directions here, -180 to 180, where the phaser has 0 to 180.
constexpr Spec specs[] = {
    attackSpec,
    holdSpec,
    releaseSpec,
    integer("espd", "ENV>SPEED", codeWords | ncl::unitPercent, 0, 100),
    integer("edep", "ENV>DEPTH", codeWords | ncl::unitPercent, 0, 100),
    speedSpec,
    integer("phase", "PHASE", codeWords, -180, 180),
    integer("wave", "WAVE", codeWords, -50, 50),
    integer("depth", "DEPTH", codeWords | ncl::unitPercent, 0, 100),
};

// The update replaces every word but 11, which keeps its 0 and so stays the fixed partner of the
// phase offset in word 10.
constexpr float initCoefficients[20] = {
    0.0008756f, 0.0008756f, 0.9980799f, 0.9980799f, 0.9999446f, 0.9999446f, 660000.0f, 660000.0f, 246444.2f, 246444.2f,
    0.0f,       0.0f,       1.1f,       1.1f,       0.16f,      0.16f,      1.0f,      1.0f,      0.0f,      0.0f};
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    loadImages(s, fxImages::pannerProgramImage, initCoefficients);
}

// Every setting lands in a coefficient, so no program word is touched or sent after dspInit.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };

    s.coefficientPair(8, fxModelWords::lfoRateWord(value(speed)));
    // Written to a single word, not a pair, so that the two sides differ. PHASE 180 gives -1 and
    // -180 gives 1.
    s.coefficientFloat(10, value(phase) / -180.0f);
    // Moves WAVE from -50..50 to 0..1, with 0.5 for the neutral setting.
    s.coefficientPair(18, value(wave) / 100.0f + 0.5f);
    // The envelope's reach is 2000000 on the speed and 5 on the depth at 100 percent; at 0 both
    // words are 0 and the envelope leaves speed and depth alone.
    s.coefficientPair(6, value(envToSpeed) * 2000000.0f / 100.0f);
    s.coefficientPair(12, value(envToDepth) * 5.0f / 100.0f);
    // Depth is stored as d and as 1 + d, and the two must change together: DEPTH 100 gives 1 and
    // 2, DEPTH 0 gives 0 and 1.
    s.coefficientPair(14, value(depth) / 100.0f);
    s.coefficientPair(16, value(depth) / 100.0f + 1.0f);
    s.coefficientPair(2, envelopeCoefficient(value(attack)));
    s.coefficientPair(0, holdStepWord(value(hold)));
    s.coefficientPair(4, releaseCoefficient(value(release)));
    s.sendCoefficients(0, 19);
}

const ModelDefinition definition =
    modelDefinition(specs, "att=20,hld=50,rel=200,espd=0,edep=0,spd=1.45,phase=180,wave=0,depth=100");
} // namespace panner

namespace mood
{
namespace
{
// Indexes params in the order of specs.
enum Param
{
    base,
    type,
    slope,
    resonance,
    drive,
    envelope,
    attack,
    hold,
    release,
    mix,
    lfo,
    speed,
    phase,
    lfoWave
};

// The order is shared with typeNames and with the row pairs of responseRows, so a new type needs
// an entry in each.
enum FilterType
{
    lowPass,
    highPass,
    bandPass,
    notch,
    filterTypeCount
};

// The order is shared with waveNames and waveShapes.
enum Wave
{
    triangle,
    sine,
    sawUp,
    sawDown,
    ramp,
    square,
    random,
    waveCount
};

const char* const typeNames[] = {"LP", "HP", "BP", "NOTCH"};
// Two short names followed by the two long ones, as listWithLongNames expects.
const char* const slopeNames[] = {"12", "24", "12 dB/Oct", "24 dB/Oct"};
const char* const waveNames[] = {"TRI", "SIN", "SAW+", "SAW-", "RMP", "SQU", "RND"};

constexpr Spec specs[] = {
    logarithmic("fbase", "BASE", codeWords | ncl::unitHz, 20.0f, 15000.0f, 130, "%kf"),
    list("filt", "TYPE", codeStructure, typeNames),
    listWithLongNames("slope", "SLOPE", codeStructure, slopeNames),
    linear("reso", "RESO", codeWords, 0.0f, 10.0f, 0.1f, "%.1f"),
    linear("drv", "DRIVE", codeWords, 0.0f, 10.0f, 0.1f, "%.1f"),
    linear("env", "ENV", codeWords | ncl::unitPercent, -100.0f, 100.0f, 1.0f, "%.0f"),
    logarithmic("att", "ATTACK", codeWords | ncl::unitMs, 10.0f, 250.0f, 130, "%.0f"),
    logarithmic("hld", "HOLD", codeWords | ncl::unitMs, 1.0f, 500.0f, 130, "%.0f"),
    logarithmic("rel", "RELEASE", codeWords | ncl::unitMs, 10.0f, 500.0f, 130, "%.0f"),
    percentSpec("mix", "MIX", codeWords),
    percentSpec("lfo", "LFO", codeWords),
    logarithmic("spd", "SPEED", codeWords | ncl::unitHz, 0.05f, 20.0f, 301, "%.2f"),
    integer("phase", "PHASE", codeWords, 0, 180),
    list("wave", "LFO WAVE", codeWords, waveNames),
};

// Single words here, not pairs. Words 9 to 13 already hold the 24 dB low-pass row of responseRows,
// which matches the default preset.
constexpr float initCoefficients[16] = {0.0008756f, 0.9980799f, 0.9999446f, 113322.63f, 0.4025077f, 0.0f,
                                        0.53f,      1.7410966f, -4.354981f, 0.0f,       0.0f,       0.0f,
                                        0.0f,       2.0f,       0.0f,       0.72477806f};

// Mixing weights of the state-variable filter's outputs (words 9 to 13) by TYPE and SLOPE, row SLOPE + 2 TYPE.
constexpr float responseRows[2 * filterTypeCount][5] = {
    {0, 0, 2, 0, 0},  {0, 0, 0, 0, 2},   {2, -4, 2, 0, 0}, {2, -8, 12, -8, 2},
    {0, 4, -4, 0, 0}, {0, 0, 8, -16, 8}, {2, -4, 4, 0, 0}, {2, -8, 16, -16, 8},
};

// LFO shape words 20 and 21 by LFO WAVE.
constexpr float waveShapes[waveCount] = {1.0f, 1.5f, 0.0f, 0.0f, 3.0f, 100.0f, 0.0f};

int itemOrFirst(ncl::Cpar* p, int count)
{
    // An index outside the list falls back to the first item, so the table look-ups in dspUpdate
    // stay within bounds.
    const int i = p->getIndex();
    return i >= 0 && i < count ? i : 0;
}
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    // The image is tied to the sample-rate family at the time of the call.
    loadImages(s, fxModelWords::isRate48kFamily() ? fxImages::moodProgramImage48 : fxImages::moodProgramImage44,
               initCoefficients);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };
    const int t = itemOrFirst(params[type], filterTypeCount);
    const int sl = itemOrFirst(params[slope], 2);
    const int w = itemOrFirst(params[lfoWave], waveCount);

    if ((codes & codeStructure) != 0)
    {
        // Two rows per type, the 12 dB one first: BP at 24 dB is row 1 + 2 * 2 = 5, that is 0, 0,
        // 8, -16, 8.
        for (int i = 0; i < 5; ++i)
            s.coefficientFloat(9 + i, responseRows[sl + 2 * t][i]);
        s.programInt(90, 0);
    }

    const float m = value(mix);
    // The dry gain falls with the square of MIX, and the wet gain further down mirrors it. At MIX
    // 50 both are 0.75, so the middle is louder than with a linear crossfade; at the ends one is 1
    // and the other 0.
    s.coefficientFloat(14, 1.0f - m * m / 10000.0f);
    // DRIVE raises the gain in word 7 up to 2^4 = 16, while p grows only to 5 and divides the wet
    // gain. At DRIVE 10 a net factor of 16 / 5 = 3.2 remains, so the drive is only partly made up
    // for.
    const double p = std::pow(5.0, static_cast<double>(value(drive)) / 10.0);
    s.coefficientFloat(7, static_cast<float>(std::pow(2.0, 4.0 * static_cast<double>(value(drive)) / 10.0)));

    // Resonance lowers the wet gain over the top quarter of RESO, for the types whose peak grows with it.
    const float topGain = t == lowPass ? (sl == 0 ? 0.3f : 0.6f) : t == bandPass ? 0.65f : 1.0f;
    // With a 12 dB low pass, RESO 10 gives 0.3 and RESO 8.75, halfway through the top quarter,
    // 0.65. High pass and notch have a top gain of 1, so k stays 1 for them.
    const float k = mapLinear5(value(resonance), 0.0f, 10.0f, 1.0f, 1.0f, 1.0f, 1.0f, topGain);
    const double wet = 1.0 - (100.0 - static_cast<double>(m)) * (100.0 - static_cast<double>(m)) / 10000.0;
    s.coefficientFloat(15, static_cast<float>(wet / p * static_cast<double>(k)));
    // The word is zero or negative and scales straight with RESO: down to -6.5 for the low pass
    // and -4.9 for the other types.
    s.coefficientFloat(8, value(resonance) * (t == lowPass ? -0.65f : -0.49f));

    // A logarithmic position above 20 Hz: the factor is 1 / ln(1000), so three decades span 0 to
    // 1. BASE 20 gives 0, BASE 100 about 0.233 and BASE 15000 about 0.958.
    s.coefficientFloat(4, static_cast<float>(std::log(static_cast<double>(value(base)) * 0.05) * 0.144764826));
    // ENV keeps its sign and spans -3 to 3, on the same word scale for rising and falling sweeps;
    // LFO below spans 0 to 1.
    s.coefficientFloat(5, 3.0f * value(envelope) / 100.0f);
    s.coefficientFloat(6, value(lfo) / 100.0f);
    s.coefficientFloat(1, envelopeCoefficient(value(attack)));
    s.coefficientFloat(0, holdStepWord(value(hold)));
    s.coefficientFloat(2, releaseCoefficient(value(release)));

    const float rate = fxModelWords::lfoRateWord(value(speed));
    // The falling saw is the rising one run backwards: both share the shape 0 and the offset 0.5,
    // and only the sign of the rate tells them apart.
    s.coefficientFloat(3, w == sawDown ? -rate : rate);
    s.programBits(13, fxModelWords::phaseWord(value(phase)));
    // The random wave also has shape 0, so this flag is what separates it from the saws.
    s.programFloatPair(18, w == random ? 1.0f : 0.0f);
    s.programFloatPair(20, waveShapes[w]);
    // Only the sine uses this second term, -0.5 beside its shape value of 1.5; the two belong
    // together.
    s.programFloatPair(22, w == sine ? -0.5f : 0.0f);
    s.programFloatPair(24, w == sawUp || w == sawDown ? 0.5f : 0.0f);

    s.sendCoefficients(0, 15);
    // Covers the phase word at 13 and the wave pairs from 18 to 25.
    s.sendProgram(13, 25);
}

const ModelDefinition definition =
    modelDefinition(specs, "fbase=100,filt=lp,slope=24,reso=0,drv=0,env=0,att=20,hld=20,rel=100,mix=100,lfo=100,spd=1,"
                           "phase=0,wave=sin");
} // namespace mood

namespace rotary
{
namespace
{
// Indexes params in the order of specs, with the speed switch first.
enum Param
{
    speedControl,
    loSpeed,
    hiSpeed,
    balance,
    mix,
    distance,
    drumAccel,
    hornAccel
};

// Must follow speedControlNames, since dspUpdate compares these values with the list index.
enum SpeedControl
{
    stop,
    slow,
    fast
};

const char* const speedControlNames[] = {"STOP", "SLOW", "FAST"};

// LO SPEED ends at 4 Hz, where HI SPEED begins, so SLOW can never turn faster than FAST.
constexpr Spec specs[] = {
    list("sw", "SPD CTL", codeWords, speedControlNames),
    logarithmic("lo", "LO SPEED", codeWords | ncl::unitHz, 0.1f, 4.0f, 51, "%.2f"),
    logarithmic("hi", "HI SPEED", codeWords | ncl::unitHz, 4.0f, 10.0f, 51, "%.1f"),
    linear("bal", "BALANCE", codeWords, -100.0f, 100.0f, 1.0f, "%.0f"),
    percentSpec("mix", "MIX", codeWords),
    linear("dist", "DISTANCE", codeWords, 0.0f, 100.0f, 1.0f, "%.0f"),
    percentSpec("dac", "DRUM ACCEL", codeWords),
    percentSpec("hac", "HORN ACCEL", codeWords),
};

// Words 0, 1, 12 to 15 and 20 to 23 are not rewritten by the update and keep these values. The
// others mostly show the middle positions, such as 16 and 2 for BALANCE 0.
constexpr float initCoefficients[32] = {0.2f, 0.2f, 1, 1, 1, 1, 1, 1, 1,  1,  0.1953125f, 0.1953125f, 1, 1, 1, 1,
                                        1,    1,    1, 1, 1, 1, 1, 1, 16, 16, 2,          2,          0, 0, 1, 1};
// A float cannot hold 2^31 - 1, so this constant is in fact 2^31.
constexpr float fullScale = 2147483647.0f;

/** A rotor's acceleration coefficient for a time constant of t ms, as a 31-bit fraction. */
uint32_t accelerationWord(float timeMs)
{
    // Avoids dividing by a time close to zero; the word 0 stands for an immediate change.
    if (timeMs < 0.01f)
        return 0;
    const double period = static_cast<double>(fxModelWords::clock().period);
    // The longer the time, the closer the exponent is to 0 and the word to full scale, which means
    // a slower change of speed. The period brings in the sample rate, so the words must be
    // recomputed when it changes.
    return fxModelWords::truncatedWord(std::pow(2.718281828, period * -2200.0 / timeMs) * 2147483647.0);
}
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    loadImages(s, fxModelWords::isRate48kFamily() ? fxImages::rotaryProgramImage48 : fxImages::rotaryProgramImage44,
               initCoefficients);
}

// Recomputes everything on each call. The acceleration words must come before the speed words,
// which are derived from them.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };

    const auto gains = fxModelWords::wetDry(value(mix));
    s.coefficientPair(28, gains.dry);
    s.coefficientPair(30, gains.wet);
    // BALANCE moves the two pairs in opposite directions, and not symmetrically: -100 gives 4 and
    // 0, 0 gives 2 and 16, 100 gives 0 and 20. The preset's -10 gives 2.2 and 14.4.
    s.coefficientPair(26, mapLinear3(value(balance), -100.0f, 100.0f, 4.0f, 2.0f, 0.0f));
    s.coefficientPair(24, mapLinear3(value(balance), -100.0f, 100.0f, 0.0f, 16.0f, 20.0f));

    // More ACCEL means a shorter time, and the drum is slower than the horn at equal settings.
    // HORN ACCEL 70 gives 1240 ms, DRUM ACCEL 80 gives 2300 ms.
    const uint32_t horn = accelerationWord(mapLinear3(value(hornAccel), 0.0f, 100.0f, 6000.0f, 2000.0f, 100.0f));
    const uint32_t drum = accelerationWord(mapLinear3(value(drumAccel), 0.0f, 100.0f, 10000.0f, 5000.0f, 500.0f));
    s.programBitsPair(16, horn);
    s.programBitsPair(115, drum);

    const int control = params[speedControl]->getIndex();
    // STOP, or an index outside the list, leaves both speeds at 0, while the acceleration words
    // still apply.
    uint32_t hornSpeed = 0;
    uint32_t drumSpeed = 0;
    if (control == slow || control == fast)
    {
        const float v = control == slow ? value(loSpeed) : value(hiSpeed);
        const float period = fxModelWords::clock().period;
        // The drum turns a little slower than the horn, whose factor is 2048 at both speeds: about
        // 0.97 of it on SLOW and 0.91 on FAST.
        const float r = control == slow ? 1987.0f : 1865.0f;
        // The speed is scaled by what the acceleration word leaves of full scale, the input share
        // of a one-pole smoother, so that the final speed does not depend on the acceleration
        // setting.
        hornSpeed = fxModelWords::truncatedWord((fullScale - (float) horn) * v * period * 2048.0f);
        drumSpeed = fxModelWords::truncatedWord(v * period * r * (fullScale - (float) drum));
    }
    s.programBitsPair(18, hornSpeed);
    s.programBitsPair(117, drumSpeed);

    // DISTANCE 50 gives 1 in words 2 to 9 and 16 to 19. Closer in, words 2 to 5 rise while 6 to 9
    // and 16 to 19 fall: DISTANCE 20 gives 1.084, 0.685 and 0.76.
    const float d = value(distance);
    for (int k = 2; k <= 5; ++k)
        s.coefficientFloat(k, mapLinear3(d, 0.0f, 100.0f, 1.14f, 1.0f, 0.6f));
    for (int k = 6; k <= 9; ++k)
        s.coefficientFloat(k, mapLinear3(d, 0.0f, 100.0f, 0.475f, 1.0f, 1.44f));
    s.coefficientPair(10, mapLinear3(d, 0.0f, 100.0f, 0.25f, 0.1953f, 0.1f));
    for (int k = 16; k <= 19; ++k)
        s.coefficientFloat(k, mapLinear3(d, 0.0f, 100.0f, 0.6f, 1.0f, 2.0f));

    // The horn words at 16 to 19 and the drum words at 115 to 118 lie far apart, hence two sends.
    // Coefficients start at 2 because words 0 and 1 do not change after dspInit.
    s.sendProgram(16, 19);
    s.sendProgram(115, 118);
    s.sendCoefficients(2, 31);
}

const ModelDefinition definition = modelDefinition(specs, "lo=0.66,hi=5,dac=80,hac=70,dist=20,bal=-10,mix=80,sw=slow");
} // namespace rotary
} // namespace filterModulationModels
} // namespace ae::fxmodels
