// DIMENSION CRS, STEREO CHORUS and STEREO FLANGER: parameters, default presets and DSP words.
#include "models/fx/ModulationModels.h"

#include "models/filters/BilinearDesigns.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelImages.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/FxParamSpec.h"

namespace ae::fxmodels
{
namespace modulationModels
{
namespace
{
using fxModelWords::Shadows;
using namespace fxParams;

// Computes the DSP words of three modulation effects. An init function first loads the images of a
// DSP program into the shadows and sends them; each update then recomputes all of its effect's
// words, whichever code has changed, and sends the ranges that hold them. Chorus and flanger share
// the helpers for delays, output filters and mix, so these words have the same numbers in both and
// a change to a helper affects both. Words that lie inside a sent range but are not written keep
// their value from the shadow.
constexpr uint32_t codeWords = 0x1;
constexpr uint32_t codeDelay = 0x10;
constexpr unsigned designLayout = 0x10423;
// 1 / sqrt(2), the Q at which a second-order low pass is maximally flat.
constexpr float butterworthQ = 0.70710677f;

/** Words of the modulated delays: program words 6 and 7 the swing, 8 and 9 the fixed part (left, right). */
void writeModulatedDelays(Shadows& s, float delayL, float delayR, float depthL, float depthR)
{
    const float fs = fxModelWords::clock().fs;
    // The swing and the fixed part add up to the set delay: 15.1 ms at depth 20 gives 3.02 ms and
    // 12.08 ms. The argument is ms times Hz, a thousand times the number of samples, so 3.02 ms at
    // 48 kHz is passed as 144960. Depth 0 leaves no swing, depth 100 no fixed part.
    s.programInt(6, fxModelWords::fixedDelay16FromMsSamples(delayL * (depthL / 100.0f) * fs));
    s.programInt(7, fxModelWords::fixedDelay16FromMsSamples(delayR * (depthR / 100.0f) * fs));
    s.programInt(8, fxModelWords::fixedDelay16FromMsSamples((1.0f - depthL / 100.0f) * delayL * fs));
    s.programInt(9, fxModelWords::fixedDelay16FromMsSamples((1.0f - depthR / 100.0f) * delayR * fs));
}

/** Output filters: the low cut's pole in word 1, the high cut's section in the even words 2 to 10 (left) and 12 to
    20 (right); the odd words between keep their image values. */
void writeOutputFilters(Shadows& s, float loCut, float hiCut)
{
    s.coefficientFloat(1, fxModelWords::onePoleCoefficient(loCut));
    float section[5];
    // One design serves both channels and is written twice.
    designLowPass2(section, hiCut, butterworthQ, designLayout);
    s.coefficientEveryOther(2, section, 5);
    s.coefficientEveryOther(12, section, 5);
}

// Shared by chorus and flanger; the caller must include words 49 and 50 in its send.
void writeWetDry(Shadows& s, float mix)
{
    const auto pair = fxModelWords::wetDry(mix);
    s.coefficientFloat(49, pair.wet);
    s.coefficientFloat(50, pair.dry);
}
} // namespace

// Chorus and flanger stay within the sizes loaded here: they write coefficient words up to 51 of
// 54 and program words up to 9 of 80.
void program32Init(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    s.loadPairs(fxImages::program32PairImage, fxImages::program32Pairs);
    s.loadProgram(0, fxImages::program32ProgramImage, 80);
    s.loadCoefficients(0, fxImages::program32CoefficientImage, 54);
    // The counts must match the two loads above, as the shadows are what is sent.
    s.sendInit(80, 54, fxImages::program32DelayMap);
}

// Here the coefficients depend on the rate family while the program does not, and no pair image is
// loaded.
void program40Init(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    s.loadProgram(0, fxImages::program40ProgramImage, fxImages::program40ProgramWords);
    s.loadCoefficients(0,
                       fxModelWords::isRate48kFamily() ? fxImages::program40CoefficientImage48
                                                       : fxImages::program40CoefficientImage44,
                       fxImages::program40CoefficientWords);
    s.sendInit(fxImages::program40ProgramWords, fxImages::program40CoefficientWords, fxImages::program40DelayMap);
}

namespace dimension
{
namespace
{
enum Param
{
    sw1,
    sw2,
    sw3,
    sw4,
    inMode,
    dry
};

const char* const inModeNames[] = {"MONO", "STEREO"};

constexpr Spec specs[] = {
    integer("sw1", "SW 1", codeWords, 0, 1),       integer("sw2", "SW 2", codeWords, 0, 1),
    integer("sw3", "SW 3", codeWords, 0, 1),       integer("sw4", "SW 4", codeWords, 0, 1),
    list("in", "IN MODE", codeWords, inModeNames), integer("drysw", "DRY", codeWords, 0, 1),
};

// Modulation period by the switch pattern (a = SW 1 or SW 2, b = SW 3 or SW 4), index a + 2 b.
constexpr double modulationPeriods[4] = {4.0, 3.736, 1.786, 2.75};
// The two delays in ms by SW 1 and SW 2, index SW 1 + 2 SW 2: SW 2 alone or with SW 1 gives the same pair.
constexpr float firstDelays[4] = {3.094f, 3.4f, 4.917f, 3.4f};
constexpr float secondDelays[4] = {3.469f, 5.9f, 2.531f, 5.9f};

// Each member is named after the coefficient word that it fills.
struct DryWords
{
    float w172, w174, w176;
};
constexpr DryWords dryWords48{0.324127f, 0.5834372f, -0.9075643f};
constexpr DryWords dryWords44{0.3133677f, 0.5835695f, -0.8969373f};

bool on(ncl::Cpar** params, int i)
{
    return params[i]->isOn();
}
} // namespace

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    const int s1 = on(params, sw1) ? 1 : 0;
    const int s2 = on(params, sw2) ? 1 : 0;
    // The period only asks whether either switch of a pair is on, while the delays below tell SW 1
    // and SW 2 apart. SW 1 with SW 3 gives a = b = 1, index 3 and the period 2.75.
    const int a = s1 | s2;
    const int b = on(params, sw3) || on(params, sw4) ? 1 : 0;

    s.programFloatPair(2, on(params, inMode) ? 1.0f : 0.5f);
    const double period = static_cast<double>(fxModelWords::clock().period);
    // Calculated in double, because float cannot hold the ten-digit factor exactly. A shorter
    // modulation period gives a larger word.
    s.coefficientFloat(58, static_cast<float>(period * 8589934588.0 / modulationPeriods[a + 2 * b]));
    // Depends on SW 4 alone; SW 3 affects only the period.
    s.coefficientFloat(182, on(params, sw4) ? -1.0f : -0.3087f);

    // SW 1 selects 3.4 and 5.9 ms with or without SW 2, as entries 1 and 3 are equal; SW 2 alone
    // selects 4.917 and 2.531 ms, and neither switch 3.094 and 3.469 ms.
    const int delayIndex = s1 + 2 * s2;
    s.programIntPair(90, fxModelWords::fixedDelay16(firstDelays[delayIndex]));
    s.programIntPair(92, fxModelWords::fixedDelay16(secondDelays[delayIndex]));

    const DryWords dryOn = fxModelWords::isRate48kFamily() ? dryWords48 : dryWords44;
    // DRY off mutes by zeroing all three words; the rate family matters only when it is on.
    const DryWords w = on(params, dry) ? dryOn : DryWords{0.0f, 0.0f, 0.0f};
    s.coefficientFloat(172, w.w172);
    s.coefficientFloat(174, w.w174);
    s.coefficientFloat(176, w.w176);

    // Each pair write fills two words, so 2 to 3 and 90 to 93 cover the three program writes.
    s.sendProgram(2, 3);
    s.sendProgram(90, 93);
    s.sendCoefficients(58, 58);
    s.sendCoefficients(172, 176);
    s.sendCoefficients(182, 182);
}

const ModelDefinition definition = modelDefinition(specs, "sw1=1,sw2=0,sw3=1,sw4=0,in=stereo,drysw=1");
} // namespace dimension

namespace chorus
{
namespace
{
enum Param
{
    loCut,
    hiCut,
    wave,
    phase,
    mix,
    delayL,
    delayR,
    depthL,
    depthR,
    spread,
    speed
};

constexpr Spec specs[] = {
    loCutSpec("lc", "LO CUT", codeWords),
    hiCutSpec("hc", "HI CUT", codeWords),
    linear("wave", "WAVEFORM", codeWords, 0.0f, 100.0f, 1.0f, "%.0f"),
    linear("phase", "PHASE", codeWords, 0.0f, 180.0f, 1.0f, "%.0f"),
    percentSpec("mix", "MIX", codeWords),
    linear("dlyl", "DELAY L", codeDelay | ncl::unitMs, 5.0f, 50.0f, 0.2f, "%.1f"),
    linear("dlyr", "DELAY R", codeDelay | ncl::unitMs, 5.0f, 50.0f, 0.2f, "%.1f"),
    percentSpec("depl", "DEPTH L", codeWords),
    percentSpec("depr", "DEPTH R", codeWords),
    percentSpec("sprd", "SPREAD", codeWords),
    logarithmic("spd", "SPEED", codeWords | ncl::unitHz, 0.05f, 5.0f, 201, "%.2f"),
};
} // namespace

// The codes are ignored: a change of one delay also redesigns the filters and sends all the
// ranges.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    const auto value = [params](int i) { return params[i]->getValue(); };

    writeWetDry(s, value(mix));
    s.coefficientFloat(27, fxModelWords::lfoRateWord(value(speed)));
    s.programBits(1, fxModelWords::phaseWord(value(phase)));
    const float waveShare = value(wave) * 2147483648.0f / 100.0f;
    // WAVEFORM 100 gives 0.49 * 2^31, which is 1052266987 after truncation, so the word stays just
    // below half of the 31-bit range.
    const uint32_t waveWord = fxModelWords::truncatedWord(0.49 * static_cast<double>(waveShare));
    s.programBits(4, waveWord);
    s.programBits(5, waveWord);
    // The two spread words always add up to 1: SPREAD 0 gives 0.5 and 0.5, SPREAD 100 gives 1 and
    // 0.
    const double halfSpread = static_cast<double>(value(spread)) * 0.5 / 100.0;
    s.coefficientFloat(28, static_cast<float>(0.5 + halfSpread));
    s.coefficientFloat(29, static_cast<float>(0.5 - halfSpread));
    writeModulatedDelays(s, value(delayL), value(delayR), value(depthL), value(depthR));
    writeOutputFilters(s, value(loCut), value(hiCut));

    s.sendCoefficients(1, 20);
    s.sendCoefficients(27, 29);
    s.sendCoefficients(49, 50);
    s.sendProgram(1, 9);
}

const ModelDefinition definition = modelDefinition(
    specs, "lc=76,hc=12k,wave=100,phase=120,mix=50,dlyl=15.1,dlyr=16.6,depl=20,depr=20,sprd=100,spd=0.48");
} // namespace chorus

namespace flanger
{
namespace
{
// The order must match the specs below. It differs from the chorus, so indices cannot be shared
// between the two.
enum Param
{
    loCut,
    hiCut,
    feedLoCut,
    feedHiCut,
    mix,
    delayL,
    delayR,
    depthL,
    depthR,
    phase,
    speed,
    feed
};

constexpr Spec specs[] = {
    loCutSpec("lc", "LO CUT", codeWords),
    hiCutSpec("hc", "HI CUT", codeWords),
    loCutSpec("flc", "FEED LC", codeWords),
    hiCutSpec("fhc", "FEED HC", codeWords),
    percentSpec("mix", "MIX", codeWords),
    linear("dlyl", "DELAY L", codeDelay | ncl::unitMs, 0.5f, 20.0f, 0.1f, "%.1f"),
    linear("dlyr", "DELAY R", codeDelay | ncl::unitMs, 0.5f, 20.0f, 0.1f, "%.1f"),
    percentSpec("depl", "DEPTH L", codeWords),
    percentSpec("depr", "DEPTH R", codeWords),
    linear("phase", "PHASE", codeWords, 0.0f, 180.0f, 1.0f, "%.0f"),
    logarithmic("spd", "SPEED", codeWords | ncl::unitHz, 0.05f, 5.0f, 201, "%.2f"),
    linear("feed", "FEED", codeWords | ncl::unitPercent, -90.0f, 90.0f, 1.0f, "%.0f"),
};
} // namespace

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t* pairShadow)
{
    Shadows s(unit, programShadow, coefficientShadow, pairShadow);
    const auto value = [params](int i) { return params[i]->getValue(); };

    writeWetDry(s, value(mix));
    // Used for the loop gain in word 26, which is 1 at FEED 0 from either side. FEED 70 gives 1 -
    // 0.625 * 0.49 = 0.694 and FEED -70 gives 0.72; at the ends of the range it is 0.494 and 0.64.
    const double f = static_cast<double>(value(feed));
    // Keeps the sign, so the range is -0.9 to 0.9 and the loop factor stays below 1.
    s.coefficientFloat(51, value(feed) / 100.0f);
    s.coefficientFloat(27, fxModelWords::lfoRateWord(value(speed)));
    s.programBits(1, fxModelWords::phaseWord(value(phase)));
    // Positive feedback needs more headroom in the loop than negative.
    s.coefficientFloat(26, static_cast<float>(f > 0.0 ? 1.0 - 0.625 * f * f / 10000.0 : 1.0 + 0.4 * f / 100.0));
    writeModulatedDelays(s, value(delayL), value(delayR), value(depthL), value(depthR));
    writeOutputFilters(s, value(loCut), value(hiCut));
    // Both feedback cuts are one-pole coefficients, unlike HI CUT at the output, which is a
    // second-order section.
    s.coefficientFloat(22, fxModelWords::onePoleCoefficient(value(feedLoCut)));
    s.coefficientFloat(24, fxModelWords::onePoleCoefficient(value(feedHiCut)));

    // One run covers the output filters, the feedback filters, the loop gain and the LFO rate.
    // Words 28 and 29, which the chorus uses for its spread, are not touched here.
    s.sendCoefficients(1, 27);
    s.sendCoefficients(49, 51);
    s.sendProgram(1, 9);
}

// The values are matched by key, so they may stand in another order than the specs.
const ModelDefinition definition = modelDefinition(
    specs, "lc=80,hc=15k,phase=180,mix=50,dlyl=4.2,dlyr=4.2,depl=80,depr=80,feed=70,spd=0.32,flc=122,fhc=11k5");
} // namespace flanger
} // namespace modulationModels
} // namespace ae::fxmodels
