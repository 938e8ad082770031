// SPEAKER MANAGER and TAPE MACHINE: parameters, default presets and DSP words.
#include "models/fx/SpeakerTapeModels.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/FilterMath.h"
#include "models/filters/MatchedDesigns.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/DynamicEqBand.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/InsertModelImages.h"

#include <algorithm>
#include <cmath>

namespace ae::fxmodels
{
namespace speakerTapeModels
{
namespace
{
using fxModelWords::Shadows;
using namespace fxParams;

// The single-section designs and the scalings in both models pass this same order, because one
// five-float buffer is designed, scaled and written in turn. A call with another order would put
// values in the wrong words.
constexpr unsigned sectionLayout = layoutB2B0B1A2A1;
} // namespace

namespace speaker
{
// The selected index goes to designCrossover as the type number, so both halves must keep the same
// order: entry 4, LR12, pairs with entry 15.
const char* const crossoverTypeNames[22] = {
    "FLAT",
    "BW6",
    "BW12",
    "BS12",
    "LR12",
    "BW18",
    "BW24",
    "BS24",
    "LR24",
    "BW48",
    "LR48",
    "FLAT",
    "BUTTERWORTH 6 dB/Oct",
    "BUTTERWORTH 12 dB/Oct",
    "BESSEL 12 dB/Oct",
    "LINKWITZ-RILEY 12 dB/Oct",
    "BUTTERWORTH 18 dB/Oct",
    "BUTTERWORTH 24 dB/Oct",
    "BESSEL 24 dB/Oct",
    "LINKWITZ-RILEY 24 dB/Oct",
    "BUTTERWORTH 48 dB/Oct",
    "LINKWITZ-RILEY 48 dB/Oct",
};

namespace
{
using dynamicEqBand::spec;

// Bits that tell dspUpdate which group a changed parameter belongs to. They share one word with
// the ncl unit flags, so a new code must not overlap those.
constexpr uint32_t codeFilters = 0x10;
constexpr uint32_t codeFilterType = 0x80;
constexpr uint32_t codeDynamicEq = 0x20;
constexpr uint32_t codeLimiter = 0x40;

// Indices into params, in the order of the specs table below. The dynamic-EQ band takes a run of
// dynamicEqBand::paramCount entries, so its rows in specs must match that count or the limiter
// indices shift.
enum Param
{
    hpFreq,
    hpType,
    lpFreq,
    lpType,
    tiltFreq,
    tilt,
    phase,
    invert,
    distance,
    position,
    dynamicEqOn,
    firstDynamicEq,
    limiterOn = firstDynamicEq + dynamicEqBand::paramCount,
    limiterThreshold,
    limiterRms,
    limiterRelease
};

constexpr Spec frequencySpec(const char* key, const char* label)
{
    return logarithmic(key, label, codeFilters | ncl::unitHz, 20.0f, 20000.0f, 961, "%k.1f", 1000.0f);
}

// Carries both filter codes, so a change of type recomputes the filters and also runs the
// threshold step nested in that branch.
constexpr Spec typeSpec(const char* key, const char* label)
{
    return listWithLongNames(key, label, codeFilters | codeFilterType, crossoverTypeNames);
}

// Only the lower bound differs: DIST starts at 0, while POS is signed. One step of 0.01 m is about
// 1.4 samples at 48 kHz.
constexpr Spec offsetSpec(const char* key, const char* label, float min)
{
    return linear(key, label, codeFilters | ncl::unitMeter, min, 5.0f, 0.01f, "%.2f");
}

constexpr Spec specs[] = {
    frequencySpec("hpf", "HP FREQ"),
    typeSpec("hptype", "HP TYPE"),
    frequencySpec("lpf", "LP FREQ"),
    typeSpec("lptype", "LP TYPE"),
    logarithmic("tiltf", "TILT F", codeFilters | ncl::unitHz, 100.0f, 10000.0f, 121, "%kf"),
    linear("tiltg", "TILT", codeFilters | ncl::unitDb, -6.0f, 6.0f, -0.1f, "%.1f"),
    linear("phase", "PHASE", codeFilters, 0.0f, 180.0f, 5.0f, "%.0f"),
    integer("invert", "INVERT", codeFilters, 0, 1),
    offsetSpec("dist", "DIST", 0.0f),
    offsetSpec("pos", "POS", -5.0f),
    integer("dyneq", "DYN EQ", codeDynamicEq, 0, 1),
    spec(dynamicEqBand::threshold, "deqthr", "THR", codeDynamicEq),
    spec(dynamicEqBand::ratio, "deqratio", "RATIO", codeDynamicEq),
    spec(dynamicEqBand::attack, "deqatt", "ATTACK", codeDynamicEq),
    spec(dynamicEqBand::release, "deqrel", "RELEASE", codeDynamicEq),
    spec(dynamicEqBand::filter, "deqfilt", "FILTER", codeDynamicEq),
    spec(dynamicEqBand::gain, "deqg", "GAIN", codeDynamicEq),
    spec(dynamicEqBand::freq, "deqf", "FREQ", codeDynamicEq),
    spec(dynamicEqBand::q, "deqq", "Q", codeDynamicEq),
    spec(dynamicEqBand::mode, "deqmode", "MODE", codeDynamicEq),
    integer("lim", "LIMITER", codeLimiter, 0, 1),
    linear("limthr", "LIM THR", codeLimiter | ncl::unitDb, -24.0f, 0.0f, 0.1f, "%.1f"),
    integer("limrms", "LIMRMS", codeLimiter, 0, 1),
    logarithmic("limrel", "RELEASE", codeLimiter | ncl::unitMs, 50.0f, 2000.0f, 121, "%.0f"),
};

constexpr int programWords = 118;
constexpr int dynamicEqProgram = 22;
constexpr int dynamicEqCoefficients = 102;
constexpr double speedOfSound = 343.0;
// The limit applies to the sample count before dspUpdate doubles it, so the largest delay word is
// 8000.
constexpr double maxDelaySamples = 4000.0;
// The limiter's threshold word per dB, and the word that holds it off.
constexpr float limiterThresholdStep = -0.005190504f;
constexpr float limiterOffWord = -1.0f;
// A change of filter type writes this to the limiter's threshold word before the limiter's own value.
constexpr float filterTypeChangeWord = 0.41524032f;

/** A crossover half of 20 floats, each twice, from coefficient word first. */
void writeCrossoverHalf(Shadows& s, int first, int type, bool lowPass, float freq)
{
    // Twenty floats written as pairs fill 40 words: the half at 2 ends at 41 and the half at 42
    // ends at 81, just below the tilt section at 82.
    float sections[20];
    designCrossover(sections, type, lowPass, freq);
    for (int j = 0; j < 20; ++j)
        s.coefficientPair(first + 2 * j, sections[j]);
}

/** Samples of delay for a distance in metres, within the delay line. */
int32_t delaySamples(float metres)
{
    // The fraction is dropped: 1 m at 48 kHz is 139.94 samples and gives 139. The clamp also turns
    // a negative distance into 0.
    const double n = std::trunc(static_cast<double>(fxModelWords::clock().fs) * metres / speedOfSound);
    return static_cast<int32_t>(std::clamp(n, 0.0, maxDelaySamples));
}
} // namespace

// Sends the whole program image for the current rate family, then the coefficients. The update
// sends coefficient words 2 to 111 only, so the ones in words 0, 1, 114 and 115 must be set here.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    s.loadProgram(0,
                  fxModelWords::isRate48kFamily() ? fxImages::speakerProgramImage48 : fxImages::speakerProgramImage44,
                  programWords);
    s.coefficientPair(0, 1.0f);
    s.coefficientPair(114, 1.0f);
    s.sendProgram(0, programWords - 1, true);
    s.sendCoefficients(0, 115, true);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };
    const auto on = [params](int i) { return params[i]->isOn(); };

    // The filter group fills coefficient words 2 to 101 without gaps: high-pass half, low-pass
    // half, tilt, then phase rotator. One send carries them all. The section buffer is reused, so
    // each section must be written before the next design.
    if ((codes & codeFilters) != 0)
    {
        writeCrossoverHalf(s, 2, params[hpType]->getIndex(), false, value(hpFreq));
        writeCrossoverHalf(s, 42, params[lpType]->getIndex(), true, value(lpFreq));

        float section[5];
        const float t = value(tilt);
        // The shelf corner moves up with the amount of tilt, whichever its sign: at 3 dB the
        // factor is 1.2002, so a TILT F of 1000 Hz designs at 1200.2 Hz.
        const float r = mapLinear3(std::fabs(t), 0.0f, 6.0f, 1.0f, 1.2002f, 1.4233f);
        // A shelf of -2t dB followed by an overall gain of t dB tilts about the middle: with TILT
        // at 3, the lows end at +3 dB and the highs at 3 - 6 = -3 dB.
        designHighShelf2Tabled(section, value(tiltFreq) * r, -2.0f * t, sectionLayout);
        biquadScaleDb(section, t, sectionLayout);
        s.coefficientSectionTwice(82, section);

        // The rotator is centred on LP FREQ, so a change of that frequency moves it too. INVERT is
        // folded into the same section as a gain of -1 and needs no word of its own.
        designPhaseRotator(section, value(lpFreq), value(phase), sectionLayout);
        biquadScale(section, on(invert) ? -1.0f : 1.0f, sectionLayout);
        s.coefficientSectionTwice(92, section);

        if ((codes & codeFilterType) != 0)
        {
            // This value is 80 times the size of limiterThresholdStep, the word for a threshold of
            // -80 dB, far below the -24 dB that LIM THR reaches. It goes out before the new
            // coefficients, and the limiter group below then restores the set value.
            s.programFloatPair(88, filterTypeChangeWord);
            s.sendProgram(88, 89);
        }
        s.sendCoefficients(2, 101, true);

        const float d = value(distance);
        const float pos = value(position);
        // Only one of the two words gets the POS offset: a positive one lengthens word 2, a
        // negative one word 3. With DIST 1 and POS -2 at 48 kHz they are 2 * 139 = 278 and 2 * 419
        // = 838.
        s.programInt(2, 2 * delaySamples(d + std::max(pos, 0.0f)));
        s.programInt(3, 2 * delaySamples(d + std::max(-pos, 0.0f)));
        s.sendProgram(2, 3);
    }

    if ((codes & codeDynamicEq) != 0)
    {
        const auto band = dynamicEqBand::read(params, firstDynamicEq);
        // The band's own words are program words 22 to 43 and coefficient words 102 to 111. The
        // depth at 62 lies outside that block and needs its own send. It is the linear gain less
        // one, so 0 dB gives 0 and +6 dB about 0.995.
        dynamicEqBand::compute(s, dynamicEqProgram, dynamicEqCoefficients, band);
        // DYN EQ off keeps the band's detector and filter running but takes away its depth.
        s.programFloatPair(62, on(dynamicEqOn) ? lin(band.gainDb) - 1.0f : 0.0f);
        s.sendProgram(dynamicEqProgram, dynamicEqProgram + 21);
        s.sendProgram(62, 63);
        s.sendCoefficients(dynamicEqCoefficients, dynamicEqCoefficients + 9);
    }

    // The filter code must run this group too: a change of type has just overwritten word 88, and
    // only the line that writes the threshold here puts it back.
    if ((codes & (codeFilters | codeLimiter)) != 0)
    {
        const bool rms = on(limiterRms);
        // The release becomes a rate per clock period: 150 ms gives 6.667 times the period, and a
        // longer release gives a smaller word.
        s.programFloatPair(96, 1000.0f / value(limiterRelease) * fxModelWords::clock().period);
        // Exactly one of these two weights is non-zero. The RMS one is the square root of 2, the
        // ratio of a sine's peak to its RMS value.
        s.programFloatPair(70, rms ? 0.0f : 1.0f);
        s.programFloatPair(72, rms ? 1.4142135f : 0.0f);
        // Step and threshold are both negative or zero, so an active limiter's word is never
        // negative: -24 dB gives about 0.1246 and 0 dB gives 0. That keeps it distinct from the
        // off word of -1.
        s.programFloatPair(88, on(limiterOn) ? limiterThresholdStep * value(limiterThreshold) : limiterOffWord);
        s.sendProgram(70, 73);
        s.sendProgram(88, 89);
        s.sendProgram(96, 97);
    }
}

// The three lines of the text follow the three update groups, and their keys must match those in
// specs.
const ModelDefinition definition =
    modelDefinition(specs, "hpf=100,hptype=flat,lpf=2000,lptype=flat,tiltf=1000,tiltg=0,phase=0,invert=0,dist=0,pos=0\n"
                           "dyneq=0,deqthr=-20,deqratio=2,deqatt=50,deqrel=300,deqmode=high,deqfilt=bp,deqg=0,"
                           "deqf=1000,deqq=1\n"
                           "lim=0,limthr=0,limrms=1,limrel=150");
} // namespace speaker

namespace tape
{
namespace
{
// The controls share one code because the update ignores codes and recomputes all its words on
// each call.
constexpr uint32_t codeWords = 0x1;

enum Param
{
    drive,
    speed,
    lowBump,
    highShelf,
    outGain
};

constexpr Spec specs[] = {
    linear("drv", "DRIVE", codeWords | ncl::unitDb, -5.0f, 25.0f, 0.5f, "%.1f"),
    logarithmic("spd", "SPEED", codeWords, 7.5f, 30.0f, 65, "%.1f"),
    integer("low", "LOW BUMP", codeWords, 0, 1),
    integer("hi", "HIGH SHELV", codeWords, 0, 1),
    linear("out", "OUT GAIN", codeWords | ncl::unitDb, -12.0f, 12.0f, 0.25f, "%.2f"),
};

constexpr double slowestSpeed = 7.5;
// ln 4: the two octaves from 7.5 to 30 ips.
constexpr double speedOctaves = 1.3862943611198906;
} // namespace

SpeedCurve SpeedCurve::at(float speed)
{
    // The position is logarithmic, so equal speed ratios are equal steps: 10.6 ips is half an
    // octave above 7.5 and lands near 0.25.
    return {static_cast<float>(std::log(static_cast<double>(speed) / slowestSpeed) / speedOctaves)};
}

float SpeedCurve::ml5(float y0, float y1, float y2, float y3, float y4) const
{
    return mapLinear5(m, 0.0f, 1.0f, y0, y1, y2, y3, y4);
}

float SpeedCurve::ml3(float y0, float y1, float y2) const
{
    return mapLinear3(m, 0.0f, 1.0f, y0, y1, y2);
}

// Fills the 14 words without a gap, since each float pair takes two. The caller has to send them,
// as dspInit does.
void loadProgramHeader(Shadows& s)
{
    s.programInt(0, 1);
    s.programInt(1, 0);
    s.programInt(2, 3);
    s.programInt(3, 0);
    s.programFloatPair(4, 0.006f);
    s.programFloatPair(6, 2.5f);
    s.programFloatPair(8, 1.1f);
    s.programFloatPair(10, 0.9f);
    s.programInt(12, 9);
    s.programInt(13, 0);
}

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    loadProgramHeader(s);
    s.sendProgram(0, 13, true);
    s.loadCoefficients(0, fxImages::tapeCoefficientImage, 182);
    s.sendCoefficients(0, 181, true);
}

// Each call designs the filters anew from SPEED and the switches. The section buffer is shared, so
// every design must be followed by its put before the next one overwrites it.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };
    const SpeedCurve c = SpeedCurve::at(value(speed));
    float section[5];
    // One section written twice takes ten words, which is why neighbouring sections start ten
    // apart.
    const auto put = [&s, &section](int first) { s.coefficientSectionTwice(first, section); };

    // DRIVE is added here and taken off again at word 160. The constants multiply to about 1, so
    // the product of both gains follows OUT GAIN alone; DRIVE changes only the level between them.
    s.coefficientPair(0, 0.63f * lin(value(drive)));
    s.coefficientPair(160, 1.587f * lin(value(outGain) - value(drive)));

    designHighShelfTwoQ(section, c.ml5(14771.9f, 14730.2f, 14684.8f, 14005.4f, 13358.0f),
                        c.ml5(27.5f, 23.677f, 19.723f, 15.98f, 12.267f), 0.4105259f, 0.505843f, sectionLayout);
    put(2);
    // This shelf and the high shelf at 22 are undone by the sections at 112 and 122, which use the
    // same corners with opposite gains. Change them together, or the response no longer cancels.
    designLowShelf1(section, 5.26f, c.ml3(19.723f, 19.723f, 0.0f), sectionLayout);
    put(12);
    designHighShelf1(section, c.ml3(14604.0f, 14604.0f, 15073.5f), c.ml3(-16.592f, -16.592f, -8.274f), sectionLayout);
    put(22);
    // The curve runs over the listed numbers and its result is inverted afterwards. Inverting the
    // numbers first would change the values between the fitted speeds.
    designLowPass2Matched(section, c.ml5(5643.1f, 6674.8f, 8081.8f, 9945.5f, 12415.9f),
                          1.0f / c.ml5(2.728f, 2.362f, 2.26f, 2.13f, 2.049f), sectionLayout);
    put(52);
    designPeaking(section, c.ml5(201.1f, 284.5f, 399.7f, 567.4f, 806.2f), 0.341f, 0.995f, sectionLayout);
    put(62);
    designHighShelfTwoQ(section, 11266.7f, 0.079f, 0.44241914f, 0.416112f, sectionLayout);
    put(82);
    // Off is not flat: both branches fill the section at 92, with gains from -14.41 to -0.886 when
    // on and from -2.448 to 0.793 when off.
    if (params[highShelf]->isOn())
        designHighShelfTwoQ(section, c.ml5(19823.0f, 19471.6f, 19031.9f, 18771.6f, 18543.7f),
                            c.ml5(-14.41f, -9.929f, -6.891f, -3.431f, -0.886f),
                            1.0f / c.ml5(2.0646f, 2.307f, 2.3367f, 2.607f, 2.661f), 0.38306838f, sectionLayout);
    else
        designHighShelfTwoQ(section, c.ml5(13321.8f, 13310.1f, 13702.9f, 14001.9f, 14501.9f),
                            c.ml5(-2.448f, -1.317f, -0.13f, 0.344f, 0.793f),
                            1.0f / c.ml5(2.0474f, 2.0347f, 2.0471f, 2.7187f, 2.8197f),
                            1.0f / c.ml5(1.8981f, 1.8967f, 1.9622f, 2.5303f, 2.557f), sectionLayout);
    put(92);
    designLowShelf1(section, c.ml5(135.9f, 123.7f, 112.6f, 174.2f, 269.1f),
                    c.ml5(-1.49f, -1.75f, -2.015f, -1.401f, -0.833f), sectionLayout);
    put(102);
    designLowShelf1(section, 5.26f, c.ml3(-19.723f, -19.723f, 0.0f), sectionLayout);
    put(112);
    designHighShelf1(section, c.ml3(14604.0f, 14604.0f, 15073.5f), c.ml3(16.592f, 16.592f, 8.274f), sectionLayout);
    put(122);

    // These five words are interpolated directly instead of being designed from a frequency, so
    // they depend on SPEED but not on the sample rate.
    s.coefficientPair(42, c.ml3(-1.904302f, 0.885489f, 0.218941f));
    s.coefficientPair(44, c.ml3(5.673033f, -1.94977f, -0.248448f));
    s.coefficientPair(46, c.ml3(-5.507212f, 1.16079f, -0.350411f));
    s.coefficientPair(48, c.ml3(1.1558789f, -0.512131f, 0.0369589f));
    s.coefficientPair(50, c.ml3(1.0513105f, 1.0231f, 1.00978f));

    const float bumpFreq = c.ml5(15.2f, 21.5f, 30.4f, 40.6f, 54.3f);
    // The frequency word follows SPEED even while LOW BUMP is off; only the level in word 156
    // switches.
    s.coefficientPair(154, 2.0f * std::sin(fxModelWords::clock().phaseStep * bumpFreq));
    s.coefficientPair(156, params[lowBump]->isOn() ? 0.79887f : 0.0f);

    // Words 32 to 41, 72 to 81, 132 to 153, 158 and 159 keep their image values.
    s.sendCoefficients(0, 131);
    // Words 162 to 181 are sent by dspInit alone.
    s.sendCoefficients(154, 161);
}

// SPEED 15 puts the curve position at 0.5, so each fitted curve starts at its middle value.
const ModelDefinition definition = modelDefinition(specs, "drv=0,spd=15,low=0,hi=0,out=0");
} // namespace tape
} // namespace speakerTapeModels
} // namespace ae::fxmodels
