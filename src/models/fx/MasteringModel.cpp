// MASTERING: parameters, default preset and the DSP words of its four stages.
#include "models/fx/MasteringModel.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/filters/MatchedDesigns.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/DynamicsInsertModels.h"
#include "models/fx/EnhancerModels.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/G110Vanta4.h"
#include "models/fx/SpeakerTapeModels.h"
#include "models/fx/StripModelImages.h"

#include <cmath>
#include <iterator>

namespace ae::fxmodels
{
namespace masteringModel
{
namespace
{
using fxModelWords::Shadows;
using namespace fxParams;

// Computes the DSP words of a mastering chain with a tape, an equaliser, an enhancer and a limiter
// stage. dspInit fills the shadows from the stored images and sends them; dspUpdate works on the
// same shadows and runs the stages whose bit is set in the change codes. Each stage reads its
// parameters by position, writes its own range of coefficient words and then sends it. Switching a
// stage off does not skip its computation: it changes gain words so that the dry signal passes.
constexpr uint32_t codeTape = 16;
constexpr uint32_t codeEqualiser = 32;
constexpr uint32_t codeEnhancer = 64;
constexpr uint32_t codeLimiter = 128;

// Positions in the specs table, so both must change together. firstBand (5) starts the run of SUB
// to AIR MODE up to 11, and limiter (25) is IN GAIN, the start of the limiter's run; the gaps
// before eqOn and limiterOn are parameters that other modules read through these starting points.
enum Param
{
    drive,
    speed,
    lowBump,
    highShelf,
    tapeOn,
    firstBand,
    eqOn = 12,
    stereoLevel,
    spread,
    monoLevel,
    stereoPan,
    monoPan,
    bassGain,
    midGain,
    highGain,
    bassFreq,
    midQ,
    highFreq,
    enhancerOn,
    limiter,
    limiterOutGain,
    limiterOn = 32
};

const char* const airModeNames[] = {"OFF", "2k5", "5k", "10k", "20k", "40k"};

constexpr Spec vantaBand(const char* key, const char* label)
{
    return linear(key, label, codeEqualiser, -5.0f, 5.0f, 0.05f, "%.1f", 0.0f);
}

constexpr Spec enhancerPercent(const char* key, const char* label, const char* format)
{
    return linear(key, label, codeEnhancer | ncl::unitPercent, -100.0f, 100.0f, 1.0f, format);
}

constexpr Spec enhancerGain(const char* key, const char* label)
{
    return linear(key, label, codeEnhancer | ncl::unitPercent, 0.0f, 100.0f, 1.0f, "%.0f", 0.0f);
}

constexpr Spec enhancerRange(const char* key, const char* label)
{
    return linear(key, label, codeEnhancer, 1.0f, 50.0f, 1.0f, "%.0f");
}

// clang-format off
constexpr Spec specs[] = {
    linear("t_drv", "DRIVE", codeTape | ncl::unitDb, -5.0f, 25.0f, 0.5f, "%.1f"),
    logarithmic("t_spd", "SPEED", codeTape, 7.5f, 30.0f, 65, "%.1f"),
    integer("t_low", "LOW BUMP", codeTape, 0, 1),
    integer("t_hi", "HIGH SHELV", codeTape, 0, 1),
    integer("t_on", "T-ON", codeTape, 0, 1),
    vantaBand("sub", "SUB"),
    vantaBand("40", "40"),
    vantaBand("160", "160"),
    vantaBand("650", "650"),
    vantaBand("2k5", "2k5"),
    linear("air", "AIR", codeEqualiser, 0.0f, 10.0f, 0.05f, "%.1f", 0.0f),
    list("airm", "AIR MODE", codeEqualiser, airModeNames),
    integer("eq_on", "EQ-ON", codeEqualiser, 0, 1),
    enhancerPercent("e_stlvl", "ST LVL", "%+.0f"),
    enhancerPercent("e_lmf", "LMF SPRD", "%+.0f"),
    enhancerPercent("e_mlvl", "MONO LVL", "%+.0f"),
    enhancerPercent("e_st", "ST PAN", "%.0f"),
    enhancerPercent("e_m", "MONO PAN", "%.0f"),
    enhancerGain("e_bass", "BASS GAIN"),
    enhancerGain("e_mid", "MID GAIN"),
    enhancerGain("e_high", "HIGH GAIN"),
    enhancerRange("e_bassf", "BASS FREQ"),
    enhancerRange("e_midq", "MID Q"),
    enhancerRange("e_highf", "HIGH FREQ"),
    integer("e_on", "ENH-ON", codeEnhancer, 0, 1),
    linear("l_gin", "IN GAIN", codeLimiter | ncl::unitDb, 0.0f, 18.0f, 0.25f, "%.2f"),
    linear("l_gout", "OUT GAIN", codeLimiter | ncl::unitDb, -18.0f, 0.0f, 0.25f, "%.2f"),
    integer("l_sqz", "SQUEEZE", codeLimiter, 0, 100),
    integer("l_knee", "KNEE", codeLimiter, 0, 10),
    integer("l_again", "AUTO GAIN", codeLimiter, 0, 1),
    linear("l_att", "ATTACK", codeLimiter | ncl::unitMs, 0.05f, 1.0f, 0.01f, "%.2f"),
    logarithmic("l_rel", "RELEASE", codeLimiter | ncl::unitMs, 20.0f, 2000.0f, 121, "%.0f"),
    integer("l_on", "LIM-ON", codeLimiter, 0, 1),
};
// clang-format on

constexpr unsigned tapeLayout = layoutB2B0B1A2A1;
constexpr unsigned enhancerLayout = layoutA1A2B1B0B2;
constexpr int programWords = 120;
// Words 0 to 13 come from the tape model's header, the other 106 from the table of the rate
// family.
constexpr int programHeaderWords = 14;

// The emphasis shelves: the first lifts the lows into the tape model, the second takes them back out.
constexpr float emphasisShelfFreq = 5.26f;
constexpr float headBumpFeedback = 0.79887003f;
constexpr float outputTrim = 1.587f;

// The six equaliser paths go to single coefficient words.
constexpr int equaliserFirstWord = 182;
// Six sections of five coefficients, words 182 to 211; the enhancer's range follows directly at
// 212.
constexpr int equaliserWords = 30;

constexpr int enhancerFirstWord = 212;
constexpr int enhancerLastWord = 287;

// The PRECISION LIMITER's words, 288 coefficient and 38 program words on; with the bypass pair after its input gain.
constexpr dynamicsInsertModels::limiter::WordPlacement limiterWords{288, 38};
// Both words lie inside the limiter's own range, which starts at 288.
constexpr int limiterBypassWord = 294;
constexpr int limiterOutputWord = 296;
constexpr float limiterHeadroomDb = 18.0f;

float value(ncl::Cpar** params, int i)
{
    return params[i]->getValue();
}

// Designs the tape sections for the current SPEED and writes them with the drive, head bump and
// bypass words. Each value taken from c follows SPEED, so a change of speed moves nearly the whole
// stage, while DRIVE touches only the gains at words 0 and 160.
void tapeStage(Shadows& s, ncl::Cpar** params)
{
    const auto c = speakerTapeModels::tape::SpeedCurve::at(value(params, speed));
    const float driveDb = value(params, drive);
    const bool on = params[tapeOn]->isOn();
    float section[5];
    // Each section stores its five coefficients twice and so fills ten words, which is why the
    // starts below step by ten: 2, 12, 22, 32 and 52 to 92.
    const auto put = [&s, &section](int first) { s.coefficientSectionTwice(first, section); };

    // Undone by the output gain at word 160, since 0.63 * 1.587 is about 1. At DRIVE 6 dB the two
    // gains are 1.257 and 0.795, so the knob changes the level inside the tape model and not the
    // plain gain through the stage.
    s.coefficientPair(0, 0.63f * lin(driveDb));
    designHighShelfTwoQ(section, c.ml5(13603.6f, 13517.4f, 13430.9f, 12920.2f, 12428.9f),
                        c.ml5(26.1f, 22.3f, 18.5f, 14.96f, 11.462f), 1.0f / c.ml3(2.5014f, 2.55438f, 2.5554f),
                        1.0f / c.ml3(2.0096f, 2.0096f, 2.0653f), tapeLayout);
    put(2);
    designLowShelf1(section, emphasisShelfFreq, c.ml3(9.723f, 9.723f, 0.0f), tapeLayout);
    put(12);
    designHighShelf1(section, c.ml3(13877.0f, 13877.0f, 14316.3f), c.ml3(-16.253f, -16.253f, -7.922f), tapeLayout);
    put(22);
    designLowPass2Matched(section, c.ml5(5643.1f, 6674.8f, 8081.8f, 9945.5f, 12415.9f),
                          c.ml5(2.728f, 2.362f, 2.26f, 2.13f, 2.049f), tapeLayout);
    put(32);

    // These five pairs depend on SPEED alone; DRIVE reaches the model through the input gain.
    s.coefficientPair(42, c.ml3(-1.904302f, 0.8854892f, 0.2189413f));
    s.coefficientPair(44, c.ml3(5.673033f, -1.949765f, -0.2484481f));
    s.coefficientPair(46, c.ml3(-5.507212f, 1.160791f, -0.3504106f));
    s.coefficientPair(48, c.ml3(1.1558789f, -0.5121307f, 0.03695892f));
    s.coefficientPair(50, c.ml3(1.0513105f, 1.023098f, 1.009778f));

    // The one section of this stage that does not follow SPEED.
    designHighShelfTwoQ(section, 10882.8f, 0.16f, 0.4385003f, 0.4143189f, tapeLayout);
    put(52);
    // Off still designs a shelf, only a milder one at the first point: -2.291 dB against -9.961
    // dB. Both branches must fill the section, because it is written to word 62 either way.
    if (params[highShelf]->isOn())
        designHighShelfTwoQ(section, c.ml5(17626.4f, 18533.7f, 17215.4f, 15831.8f, 15300.5f),
                            c.ml5(-9.961f, -6.812f, -4.616f, -2.416f, -0.754f),
                            1.0f / c.ml5(2.1129f, 2.3663f, 2.3613f, 2.6176f, 2.5879f),
                            1.0f / c.ml5(2.4965f, 2.3531f, 2.5401f, 2.7054f, 2.6215f), tapeLayout);
    else
        designHighShelfTwoQ(section, c.ml5(13283.7f, 11059.0f, 7770.5f, 10284.2f, 11628.1f),
                            c.ml5(-2.291f, -1.202f, -0.143f, 0.124f, 0.39f),
                            1.0f / c.ml5(2.1315f, 2.0855f, 2.0723f, 2.4602f, 2.8529f),
                            1.0f / c.ml5(2.0314f, 2.0395f, 2.0476f, 2.3616f, 2.6805f), tapeLayout);
    put(62);
    designLowShelf1(section, c.ml5(135.9f, 123.7f, 112.6f, 174.2f, 269.1f),
                    c.ml5(-1.49f, -1.75f, -2.015f, -1.401f, -0.833f), tapeLayout);
    put(72);
    designLowShelf1(section, emphasisShelfFreq, c.ml3(-9.723f, -9.723f, 0.0f), tapeLayout);
    put(82);
    // Same frequencies and gains as the section at word 22, so the two cuts add up; only the low
    // shelves at 12 and 82 have opposite gains and cancel.
    designHighShelf1(section, c.ml3(13877.0f, 13877.0f, 14316.3f), c.ml3(-16.253f, -16.253f, -7.922f), tapeLayout);
    put(92);

    const float bumpFreq = c.ml5(15.2f, 21.5f, 30.4f, 40.6f, 54.3f);
    // The phase step ties this word to the sample rate, so the stage has to run again after a rate
    // change.
    s.coefficientPair(154, 2.0f * std::sin(bumpFreq * fxModelWords::clock().phaseStep));
    // Off removes only the feedback; the frequency word above is still kept up to date.
    s.coefficientPair(156, params[lowBump]->isOn() ? headBumpFeedback : 0.0f);
    // T-ON off leaves the sections computed and passes the dry signal instead.
    s.coefficientPair(158, on ? 0.0f : 1.0f);
    // Works as a pair with word 158: on gives 0 there and the make-up gain here, off gives 1 there
    // and 0 here.
    s.coefficientPair(160, on ? outputTrim * lin(-driveDb) : 0.0f);

    // Words 102 to 153 are not written by this stage, so the sends go around them. The section at
    // 92 ends at 101 and the pair at 160 ends at 161.
    s.sendCoefficients(0, 101);
    s.sendCoefficients(154, 161);
}

void equaliserStage(Shadows& s, ncl::Cpar** params)
{
    // The VANTA EQ4 computation at full drive: EQ-ON passes either the paths alone or the dry signal alone, and AUTO
    // always holds the loudness.
    const float amount = params[eqOn]->isOn() ? 1.0f : 0.0f;
    float paths[equaliserWords];
    // The offset pointer makes SUB the equaliser's parameter 0. The always mode matters here:
    // after AIR MODE this table holds EQ-ON, which would otherwise be read as the AUTO switch.
    vanta4Eq::compute(params + firstBand, amount, paths, vanta4Eq::AutoLevel::always);
    s.loadCoefficientFloats(equaliserFirstWord, paths, equaliserWords);
    s.sendCoefficients(equaliserFirstWord, equaliserFirstWord + equaliserWords - 1);
}

void enhancerStage(Shadows& s, ncl::Cpar** params)
{
    const bool on = params[enhancerOn]->isOn();
    // ENH-ON off zeroes only the three band gains; levels, spread and pans are still passed as
    // set.
    const auto gain = [&](int i) { return on ? value(params, i) : 0.0f; };
    // Fixed values for two controls of the enhancer that this unit has no parameter for.
    constexpr float unityDb = 0.0f;
    constexpr bool noSolo = false;
    // Filled by position, so the order must match the members of Controls.
    const enhancerModels::enhancer::Controls c{value(params, stereoLevel),
                                               value(params, spread),
                                               value(params, monoLevel),
                                               value(params, stereoPan),
                                               value(params, monoPan),
                                               gain(bassGain),
                                               gain(midGain),
                                               gain(highGain),
                                               unityDb,
                                               noSolo,
                                               value(params, bassFreq),
                                               value(params, midQ),
                                               value(params, highFreq)};
    enhancerModels::enhancer::computeWords(s, c, enhancerFirstWord);
    // Written after computeWords so that the switch decides these words whatever was there before.
    // On gives 1 and 0, off gives 0 and 1; both lie inside the range sent below.
    s.coefficientPair(282, on ? 1.0f : 0.0f);
    s.coefficientPair(286, on ? 0.0f : 1.0f);
    s.sendCoefficients(enhancerFirstWord, enhancerLastWord);
}

void limiterStage(Shadows& s, ncl::Cpar** params)
{
    const bool on = params[limiterOn]->isOn();
    // The pointer starts at IN GAIN, because the limiter expects its own parameters from index 0.
    dynamicsInsertModels::limiter::computeWords(s, params + limiter, limiterWords);
    s.coefficientPair(limiterBypassWord, on ? 0.0f : 1.0f);
    // The headroom is added in dB before the conversion: OUT GAIN -0.5 dB becomes 17.5 dB, a
    // factor of about 7.5. Off writes 0, and the bypass word above passes the signal at 1.
    s.coefficientPair(limiterOutputWord, on ? lin(value(params, limiterOutGain) + limiterHeadroomDb) : 0.0f);
    dynamicsInsertModels::limiter::sendWords(s, limiterWords);
}
} // namespace

// Loads both memories into the shadows and sends them whole. The later updates send only parts, so
// they rely on the words set here for everything that they do not write.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    constexpr bool load = true;
    s.loadCoefficients(0, fxImages::masteringCoefficientImage, (int) std::size(fxImages::masteringCoefficientImage));
    // The send takes the last index, not a count, hence the size less one.
    s.sendCoefficients(0, (int) std::size(fxImages::masteringCoefficientImage) - 1, load);
    speakerTapeModels::tape::loadProgramHeader(s);
    s.loadProgram(programHeaderWords,
                  fxModelWords::isRate48kFamily() ? fxImages::masteringProgramTable48
                                                  : fxImages::masteringProgramTable44,
                  programWords - programHeaderWords);
    // Sent once header and table are both in the shadow, so that words 0 to 119 go out together.
    s.sendProgram(0, programWords - 1, load);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    // The codes are bits and are tested one by one: 16 + 128 = 144 runs the tape and the limiter
    // in one call.
    if ((codes & codeTape) != 0)
        tapeStage(s, params);
    if ((codes & codeEqualiser) != 0)
        equaliserStage(s, params);
    if ((codes & codeEnhancer) != 0)
        enhancerStage(s, params);
    if ((codes & codeLimiter) != 0)
        limiterStage(s, params);
}

const ModelDefinition definition = modelDefinition(
    specs, "t_drv=0,t_spd=15,t_low=0,t_hi=0,t_on=0\n"
           "sub=0,40=0,160=0,650=0,2k5=0,air=0,airm=40k,eq_on=0\n"
           "e_stlvl=0,e_lmf=0,e_mlvl=0,e_st=0,e_m=0,e_bass=0,e_mid=0,e_high=0,e_bassf=15,e_midq=15,e_highf=25,e_on=0\n"
           "l_gin=0,l_gout=-0.5,l_sqz=0,l_knee=3,l_again=1,l_att=0.05,l_rel=500,l_on=1");
} // namespace masteringModel
} // namespace ae::fxmodels
