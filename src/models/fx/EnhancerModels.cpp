// ULTRA ENHANCER, EXCITER, PSYCHO BASS, SUB MONSTER and VELVET IMAGER: parameters, default presets and DSP words.
#include "models/fx/EnhancerModels.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/FilterMath.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/InsertModelImages.h"

#include <cmath>

namespace ae::fxmodels
{
namespace enhancerModels
{
namespace
{
using fxModelWords::loadImages;
using fxModelWords::Shadows;
using namespace fxParams;

// Every parameter here carries this one change code. The updates ignore their codes argument and
// recompute all their words, so nothing has to tell the parameters apart.
constexpr uint32_t codeWords = 0x1;
constexpr double pi = 3.141592654;

/** A -100 to +100 % control in steps of 1. */
constexpr Spec bipolarPercentSpec(const char* key, const char* label, const char* format)
{
    return linear(key, label, codeWords | ncl::unitPercent, -100.0f, 100.0f, 1.0f, format);
}

/** A 1 to 50 control in steps of 1 that moves a filter through its fitted range. */
constexpr Spec rangeSpec(const char* key, const char* label)
{
    return linear(key, label, codeWords, 1.0f, 50.0f, 1.0f, "%.0f");
}

// The band gains use this to bend a percentage into a quadratic curve.
float square(float x)
{
    return x * x;
}
} // namespace

namespace enhancer
{
namespace
{
// These indices address the params array, which follows the order of specs, so both lists must
// change together. A mismatch still compiles and reads the wrong control.
enum Param
{
    stereoLevel,
    spread,
    monoLevel,
    stereoPan,
    monoPan,
    bassGain,
    midGain,
    highGain,
    gain,
    solo,
    bassFreq,
    midQ,
    highFreq
};

constexpr Spec specs[] = {
    bipolarPercentSpec("stlvl", "ST LVL", "%+.0f"),
    bipolarPercentSpec("lmf", "LMF SPRD", "%+.0f"),
    bipolarPercentSpec("mlvl", "MONO LVL", "%+.0f"),
    bipolarPercentSpec("st", "ST PAN", "%.0f"),
    bipolarPercentSpec("m", "MONO PAN", "%.0f"),
    percentSpec("bass", "BASS GAIN", codeWords),
    percentSpec("mid", "MID GAIN", codeWords),
    percentSpec("high", "HIGH GAIN", codeWords),
    linear("g", "GAIN", codeWords | ncl::unitDb, -12.0f, 12.0f, 0.1f, "%+.1f"),
    integer("solo", "SOLO", codeWords, 0, 1),
    rangeSpec("bassf", "BASS FREQ"),
    rangeSpec("midq", "MID Q"),
    rangeSpec("highf", "HIGH FREQ"),
};

// The order in which the design functions write the five coefficients of a section. It has to suit
// the enhancer's program and is not the order that SUB MONSTER uses.
constexpr unsigned sectionLayout = layoutA1A2B1B0B2;
constexpr float midCentre = 1000.0f;
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    // The program image depends on the sample rate family and is chosen only here. An update never
    // reloads it, so a change of family needs a new init.
    s.loadProgram(
        0, fxModelWords::isRate48kFamily() ? fxImages::enhancerProgramImage48 : fxImages::enhancerProgramImage44, 24);
    s.loadCoefficients(0, fxImages::enhancerCoefficientImage, 76);
    s.sendProgram(0, 23, true);
    s.sendCoefficients(0, 75, true);
}

// From first on, the words are: 0 gain, 2 high band filter, 12 and 22 bass band filters, 32 mid
// band filter, 42 to 47 band gains, 48 solo, 54 spread shelf and 64 to 69 the mono and stereo
// sends. A filter section takes ten words, as each of its five coefficients is stored twice.
// Nothing is sent, so the caller must send the range afterwards.
void computeWords(Shadows& s, const Controls& c, int first)
{
    float section[5];

    s.coefficientPair(first, lin(c.gainDb));

    const double monoSend =
        3.369275 * mapLinear5(c.monoLevel, -100.0f, 100.0f, 0.0f, 0.1426f, 0.2773f, 0.4276f, 0.6225f);
    const double stereoSend = mapLinear5(c.stereoLevel, -100.0f, 100.0f, 0.0f, 0.11f, 0.25f, 0.4276f, 0.6225f);
    // The mono send also takes a small share of the stereo send, so ST LVL moves words 64 to 67 as
    // well as 68 and 69.
    const double u = 0.1314 * stereoSend + monoSend;
    // Dividing by 200 turns -100 to 100 into -0.5 to 0.5, so the two sides always add up to u.
    // MONO PAN 50 gives v = 0.25, hence 0.25u left and 0.75u right; 100 leaves the left at 0.
    const double v = static_cast<double>(c.monoPan) / 200.0;
    const auto left = static_cast<float>(u * (0.5 - v));
    const auto right = static_cast<float>(u * (0.5 + v));
    s.coefficientFloat(first + 64, left);
    s.coefficientFloat(first + 65, right);
    s.coefficientFloat(first + 66, left);
    s.coefficientFloat(first + 67, right);
    const double p = static_cast<double>(c.stereoPan) / 200.0;
    // The two stereo words have opposite signs. With ST PAN at 0 they are 2 and -2 times
    // stereoSend; at 100 the first is 0 and the second -4 times stereoSend.
    s.coefficientFloat(first + 68, static_cast<float>(4.0 * stereoSend * (0.5 - p)));
    s.coefficientFloat(first + 69, static_cast<float>(-4.0 * stereoSend * (0.5 + p)));

    // The spread shelves the low mids: deeper and lower the further LMF SPRD goes, a boost or a cut by its sign.
    const float x = std::fabs(c.spread);
    const float shelfFreq = mapLinear5(x, 0.0f, 50.0f, 830.0f, 731.0f, 608.9f, 481.9f, 341.6f);
    const float shelfGain = mapLinear5(x, 0.0f, 50.0f, 0.0f, 2.8f, 5.5f, 8.5f, 12.3f);
    designLowShelf1(section, shelfFreq, c.spread < 0.0f ? -shelfGain : shelfGain, sectionLayout);
    s.coefficientSectionTwice(first + 54, section);

    // Squaring gives the percentage a quadratic taper: 50 becomes 2500 / 10000 = 0.25 and 100
    // becomes 1. The words run high, bass, mid, which is not the order of the controls.
    s.coefficientPair(first + 42, square(c.highGain) / 10000.0f);
    s.coefficientPair(first + 44, square(c.bassGain) / 10000.0f);
    s.coefficientPair(first + 46, square(c.midGain) / 10000.0f);

    const float bf = c.bassFreq;
    // BASS FREQ drives two filters at once, this shelf with a fixed gain of 3.1 dB and the peaking
    // cut of 5.9 dB after it. Both must be recomputed from the same value to keep the shape of the
    // band.
    designLowShelf1(section, mapLinear5(bf, 1.0f, 50.0f, 122.9f, 147.4f, 175.3f, 180.8f, 208.7f), 3.1f, sectionLayout);
    s.coefficientSectionTwice(first + 12, section);
    designPeaking(section, mapLinear5(bf, 1.0f, 50.0f, 539.2f, 620.3f, 624.3f, 629.0f, 727.1f), -5.9f,
                  mapLinear5(bf, 1.0f, 50.0f, 0.3556f, 0.3671f, 0.4339f, 0.829f, 1.0212f), sectionLayout);
    s.coefficientSectionTwice(first + 22, section);

    // The centre of the mid band stays at 1000 Hz; MID Q changes only how wide the band is.
    designSvfBandPass(section, midCentre, mapLinear3(c.midQ, 1.0f, 50.0f, 0.25f, 0.5f, 1.0f), sectionLayout);
    s.coefficientSectionTwice(first + 32, section);

    const float hf = c.highFreq;
    // HIGH FREQ moves the corner of the high-pass and its third design argument together, each
    // along its own three-point curve.
    designHighPass2(section, mapLinear3(hf, 1.0f, 50.0f, 2222.8f, 4111.8f, 8888.7f),
                    0.5f * mapLinear3(hf, 1.0f, 50.0f, 1.4396f, 1.6534f, 2.0621f), sectionLayout);
    s.coefficientSectionTwice(first + 2, section);

    // Solo sets this pair to 0 and leaves the band gains and sends as they are.
    s.coefficientPair(first + 48, c.solo ? 0.0f : 1.0f);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };
    // The values are matched to the members of Controls by position. Nearly all are floats, so a
    // swapped pair would compile without complaint; keep this list in the order of the struct.
    const Controls c{value(stereoLevel), value(spread),  value(monoLevel), value(stereoPan), value(monoPan),
                     value(bassGain),    value(midGain), value(highGain),  value(gain),      params[solo]->isOn(),
                     value(bassFreq),    value(midQ),    value(highFreq)};
    computeWords(s, c, 0);
    // Words 70 to 75 keep their image values.
    s.sendCoefficients(0, 69);
}

const ModelDefinition definition =
    modelDefinition(specs, "stlvl=0,lmf=0,mlvl=0,st=0,m=0,bass=0,mid=0,high=0,g=0,solo=0,bassf=15,midq=15,highf=25");
} // namespace enhancer

namespace exciter
{
namespace
{
// The order must match specs, as dspUpdate reads params by these indices.
enum Param
{
    tune,
    peak,
    zeroFill,
    timbre,
    harmonics,
    mix,
    dryOff
};

// The DRY OFF control has the key "solo", and the preset text addresses it by that key, not by its
// label.
constexpr Spec specs[] = {
    logarithmic("tune", "TUNE", codeWords | ncl::unitHz, 1000.0f, 10000.0f, 101, "%kf"),
    percentSpec("peak", "PEAK", codeWords),
    percentSpec("zero", "ZFILL", codeWords),
    linear("tmb", "TIMBRE", codeWords, -50.0f, 50.0f, 1.0f, "%.0f"),
    percentSpec("hrm", "HARM", codeWords),
    percentSpec("mix", "MIX", codeWords),
    integer("solo", "DRY OFF", codeWords, 0, 1),
};

// The first update overwrites most of these words. Words 8, 9, 12 and 13 are the exception: their
// 0.5 stays in force for as long as the effect is loaded.
constexpr float initCoefficients[22] = {0.5f, 0.5f, 0.57f, 0.57f, 0.5f,  0.5f,  0.0f,  0.0f,  0.5f,  0.5f, 0.5f,
                                        0.5f, 0.5f, 0.5f,  0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 1.0f, 1.0f};
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    loadImages(s, fxModelWords::isRate48kFamily() ? fxImages::exciterProgramImage48 : fxImages::exciterProgramImage44,
               initCoefficients);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };

    // The filter's tuning word is 2 sin(pi f / rate). At 48 kHz a TUNE of 3500 Hz gives about
    // 0.454, and m reaches 1 at a sixth of the rate, here 8000 Hz.
    const auto m = static_cast<float>(
        2.0 * std::sin(static_cast<double>(fxModelWords::clock().period) * static_cast<double>(value(tune)) * pi));
    s.coefficientPair(2, m);

    // Above the tune where m passes 1 the peak's fixed part falls with m.
    const float p = value(peak) * 0.01f;
    // PEAK blends between 0.5 at 100 % and the tune-dependent part at 0 %. Both branches give 1.5
    // at m = 1, so the word does not jump there. PEAK 28 with a low tune gives 0.14 + 0.72 * 1.5 =
    // 1.22.
    s.coefficientPair(0, 0.5f * p + (1.0f - p) * (m > 1.0f ? 4.3f - 2.8f * m : 1.5f));

    // ZFILL reaches at most 0.5, and words 4 and 5 take the rest, so the two pairs always add up
    // to 1. ZFILL 24 gives 0.12 and 0.88.
    const float t = value(zeroFill) * 0.005f;
    s.coefficientPair(6, t);
    s.coefficientPair(4, 1.0f - t);

    s.coefficientPair(10, value(timbre) * 0.02f);
    s.coefficientPair(14, value(harmonics) * 0.005f);
    // MIX feeds two pairs in a fixed ratio of 8 to 1: a MIX of 30 gives 0.6 here and 0.075 in the
    // next pair.
    s.coefficientPair(16, value(mix) * 0.02f);
    s.coefficientPair(18, value(mix) * 0.0025f);
    s.coefficientPair(20, params[dryOff]->isOn() ? 0.0f : 1.0f);

    // Words 8, 9, 12 and 13 keep their init values.
    s.sendCoefficients(0, 21);
}

const ModelDefinition definition = modelDefinition(specs, "tune=3k5,peak=28,zero=24,tmb=14,hrm=30,solo=0,mix=30");
} // namespace exciter

namespace psychoBass
{
namespace
{
enum Param
{
    intensity,
    bassGain,
    crossover,
    solo
};

constexpr Spec specs[] = {
    linear("int", "INTENSITY", codeWords | ncl::unitDb, -24.0f, 6.0f, 0.5f, "%.1f"),
    linear("bass", "BASS GAIN", codeWords | ncl::unitDb, -60.0f, 0.0f, 0.5f, "%.1f"),
    logarithmic("xf", "X/O FREQ", codeWords | ncl::unitHz, 32.0f, 200.0f, 51, "%.0f"),
    integer("solo", "SOLO", codeWords, 0, 1),
};

// Words 8 to 15 and 24 to 27 get their values only from this table, as dspUpdate neither computes
// nor sends them. The others hold until the first update.
constexpr float initCoefficients[28] = {
    0.98958242f,  0.98958242f, -1.98947334f, -1.98947334f, 0.99651539f, 0.99651539f, -1.99650311f,
    -1.99650311f, 0.0f,        0.0f,         0.5f,         0.5f,        0.17697503f, 0.17697503f,
    0.124875f,    0.124875f,   0.04403723f,  0.04403723f,  -8.0375061f, -8.0375061f, 1.0f,
    1.0f,         1.0f,        1.0f,         0.0f,         0.0f,        2.0f,        2.0f};

/** The second-order all-pass of the crossover at freq: its two words, each twice, from word first. */
void writeAllPass(Shadows& s, int first, double freq)
{
    // At 48 kHz, 80 Hz gives u = 0.005236 and the words 0.98958 and -1.98947. At such low
    // frequencies they lie close to 1 and -2, where a small error shifts the filter noticeably, so
    // the work is done in double and narrowed only at the end. The frequency must stay below half
    // the sample rate, where the tangent has its pole.
    const double period = fxModelWords::clock().period;
    const double u = std::tan(period * pi * freq);
    const double v = (1.0 - u) / (1.0 + u);
    s.coefficientPair(first, static_cast<float>(v));
    s.coefficientPair(first + 2, static_cast<float>(-(1.0 + v) * std::cos(period * 2.0 * pi * freq)));
}
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    // One program image serves both sample rate families here; the rate enters only through the
    // all-pass words.
    loadImages(s, fxImages::psychoBassProgramImage, initCoefficients);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };

    // The factor is ln(10) / 20, so e is the linear gain of INTENSITY in dB: -10 dB gives 0.316.
    const double e = std::exp(0.115129255 * static_cast<double>(value(intensity)));
    // One pair is divided by e and the other multiplied by it, so their product does not depend on
    // INTENSITY. At -10 dB they are about 0.0494 and -7.16.
    s.coefficientPair(16, static_cast<float>(0.015625 / e));
    s.coefficientPair(18, static_cast<float>(-22.65276928 * e));

    // The harmonics are made from the band a third of the crossover frequency up to it.
    const double f = value(crossover);
    writeAllPass(s, 0, f);
    // Words 0 to 3 hold the upper edge and 4 to 7 the lower one: X/O FREQ 60 puts them at 60 and
    // 20 Hz.
    writeAllPass(s, 4, f / 3.0);

    s.coefficientPair(20, params[solo]->isOn() ? 0.0f : 1.0f);
    s.coefficientPair(22, lin(value(bassGain)));

    // Two ranges are sent because words 8 to 15 between them never change after init.
    s.sendCoefficients(0, 7);
    s.sendCoefficients(16, 23);
}

const ModelDefinition definition = modelDefinition(specs, "int=-10,bass=-3,xf=60,solo=0");
} // namespace psychoBass

namespace subMonster
{
namespace
{
// band1 stands for the first of five consecutive band controls, which dspUpdate reaches as band1 +
// i. The bands must therefore stay together and in order at the end of specs.
enum Param
{
    mix,
    freq,
    band1
};

constexpr int bandCount = 5;

constexpr Spec bandSpec(const char* key, const char* label)
{
    return linear(key, label, codeWords | ncl::unitPercent, 0.0f, 100.0f, 1.0f, "%.f", 0.0f);
}

constexpr Spec specs[] = {
    linear("mix", "MIX", codeWords | ncl::unitPercent, 0.0f, 100.0f, 1.0f, "%.f"),
    linear("freq", "FREQ", codeWords | ncl::unitHz, 45.0f, 67.5f, 0.1f, "%.1f"),
    bandSpec("bd1", "BAND 1"),
    bandSpec("bd2", "BAND 2"),
    bandSpec("bd3", "BAND 3"),
    bandSpec("bd4", "BAND 4"),
    bandSpec("bd5", "BAND 5"),
};

constexpr unsigned sectionLayout = layoutB2B0B1A2A1;
// A band takes 40 words: ten high-pass and ten low-pass coefficients, each for the even and the
// odd words. Five bands from word 16 on end at word 215.
constexpr int bandStride = 40;
// The upper edge of a band is the lower edge of the next. The divisor below equals 1.5 to the
// power 2.5, which centres the third band on twice FREQ and its copy an octave down on FREQ
// itself.
constexpr double bandRatio = 1.5;
// With c = FREQ / freqDivisor the first band starts at 2c.
constexpr double freqDivisor = 2.7556759606310752;
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    // The program is only five words long, so it is written directly instead of loaded from an
    // image.
    s.programInt(0, 3);
    s.programFloatPair(1, 0.054067586f);
    s.programFloatPair(3, 0.99667221f);
    s.sendProgram(0, 4, true);
    s.loadCoefficients(0, fxImages::subMonsterCoefficientImage, 226);
    s.sendCoefficients(0, 225, true);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };

    const float m = value(mix);
    // The two mix words follow opposite quadratic curves: MIX 0 gives 1 here and 0 in word 222,
    // MIX 50 gives 0.75 and 3, and MIX 100 gives 0 and 4.
    s.coefficientFloat(224, 1.0f - m * m / 10000.0f);
    s.coefficientFloat(222, 4.0f * (1.0f - (100.0f - m) * (100.0f - m) / 10000.0f));

    // Each band is a band-pass from its lower edge to 1.5 times it; the odd words run the same band an octave down.
    const double c = static_cast<double>(value(freq)) / freqDivisor;
    const double d = c / 2.0;
    float sections[10];
    for (int i = 0; i < bandCount; ++i)
    {
        // The level follows a curve in dB, so a band at 0 is turned down to -100 dB, a factor of
        // 0.00001, and not to exact zero.
        const float level = mapLinear5(value(band1 + i), 0.0f, 100.0f, -100.0f, -30.0f, -10.0f, -3.0f, 0.0f);
        s.coefficientPair(2 * i, lin(level));
        // With FREQ at 50, 2c is about 36.3 Hz, so the bands run from 36.3 to 54.4, 81.6, 122.5,
        // 183.7 and 275.6 Hz.
        const double lower = std::pow(bandRatio, i);
        const double upper = std::pow(bandRatio, i + 1);
        const int first = 16 + bandStride * i;
        designHighPass4(sections, static_cast<float>(2.0 * c * lower), sectionLayout);
        // The ten values go to every second word, leaving the gaps for the octave-down filters,
        // which start one word later. The sections array is reused, so each design must be stored
        // before the next one is made.
        s.coefficientEveryOther(first, sections, 10);
        designLowPass4(sections, static_cast<float>(2.0 * c * upper), sectionLayout);
        s.coefficientEveryOther(first + 20, sections, 10);
        designHighPass4(sections, static_cast<float>(2.0 * d * lower), sectionLayout);
        s.coefficientEveryOther(first + 1, sections, 10);
        designLowPass4(sections, static_cast<float>(2.0 * d * upper), sectionLayout);
        s.coefficientEveryOther(first + 21, sections, 10);
    }

    // The range also covers words that are not computed here, such as 10 to 15 and 216 to 221.
    // They go out as the shadow holds them, so dspInit must have loaded the image first.
    s.sendCoefficients(0, 224);
}

const ModelDefinition definition = modelDefinition(specs, "mix=50,freq=50,bd1=60,bd2=80,bd3=100,bd4=80,bd5=60");
} // namespace subMonster

namespace imager
{
namespace
{
enum Param
{
    width,
    stereo,
    gain,
    mode,
    deep
};

// The values are list indices, so they must keep the order of modeNames; dspUpdate compares the
// index of MODE with velvet.
enum Mode
{
    talven,
    velvet
};

const char* const modeNames[] = {"TALVEN", "VELVET"};

constexpr Spec specs[] = {
    linear("wid", "WIDTH", codeWords, -1.0f, 1.0f, 0.01f, "%.2f"),
    percentSpec("st", "STEREO", codeWords),
    linear("g", "GAIN", codeWords | ncl::unitDb, -6.0f, 6.0f, 0.25f, "%.2f"),
    list("mode", "MODE", codeWords, modeNames),
    integer("deep", "DEEP", codeWords, 0, 1),
};

// Words 0, 2, 3 and 5 keep these values, since dspUpdate computes none of them.
constexpr float initCoefficients[11] = {0.5f, 0.5f, 1.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f};
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    loadImages(s, fxModelWords::isRate48kFamily() ? fxImages::imagerProgramImage48 : fxImages::imagerProgramImage44,
               initCoefficients);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };
    const bool isDeep = params[deep]->isOn();
    const float w = value(width);
    const float st = value(stereo);

    // WIDTH from -1 to 1 becomes 0 to 1, with 0.5 at the centre.
    const float g = 0.5f * w + 0.5f;
    s.coefficientFloat(1, g);
    s.coefficientFloat(4, isDeep ? 0.5f : 0.0f);

    // A wider image gives back some of its level.
    const float h = w > 0.0f ? lin(value(gain)) - 0.125f * w : lin(value(gain));
    float r = 0.0f;
    // Both branches write words 8, 9 and 10, zeros included. Otherwise the part of the mode just
    // left would go on sounding after a switch.
    if (params[mode]->getIndex() == velvet)
    {
        // STEREO splits the level h between this amount and the rest r: at 75 with h = 1 they are
        // 0.75 and 0.25. DEEP only moves the amount from word 8 to word 9.
        const float amount = st * h / 100.0f;
        s.coefficientFloat(10, 0.0f);
        s.coefficientFloat(8, isDeep ? 0.0f : amount);
        s.coefficientFloat(9, isDeep ? amount : 0.0f);
        r = 1.0f - st / 100.0f;
    }
    else
    {
        // In this mode the share stays small, at most about 0.203, so r never falls much below
        // 0.8, whereas VELVET can take it down to 0.
        const float l = mapLinear5(st, 0.0f, 100.0f, 0.0f, 0.0227664f, 0.072f, 0.120872f, 0.202928f);
        s.coefficientFloat(10, h * l);
        s.coefficientFloat(8, 0.0f);
        s.coefficientFloat(9, 0.0f);
        r = 1.0f - l;
    }
    // At WIDTH 0 g is 0.5, so words 6 and 7 are equal. WIDTH -1 brings word 7 to 0, and WIDTH 1
    // makes it twice word 6.
    s.coefficientFloat(6, 0.5f * h * r);
    s.coefficientFloat(7, g * h * r);

    // Word 0 is left out because it stays as dspInit sent it.
    s.sendCoefficients(1, 10);
}

const ModelDefinition definition = modelDefinition(specs, "wid=0,st=75,g=0,mode=TALVEN,deep=0");
} // namespace imager
} // namespace enhancerModels
} // namespace ae::fxmodels
