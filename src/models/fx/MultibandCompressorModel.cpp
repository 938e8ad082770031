// COMBINATOR: parameters, default preset and DSP words.
#include "models/fx/MultibandCompressorModel.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/InsertModelImages.h"

#include <algorithm>
#include <cmath>

namespace ae::fxmodels
{
namespace multibandCompressorModel
{
namespace
{
using fxModelWords::Shadows;
using namespace fxParams;

// This bit marks a parameter whose change needs new words. dspUpdate does not test it, because it
// recomputes the words on each call and looks at codeSlope only.
constexpr uint32_t codeWords = 0x1;
constexpr uint32_t codeSlope = 0x10;
constexpr unsigned sectionLayout = layoutA1A2B1B0B2;

// Indexes into params, so the order must stay the same as that of specs. Inserting an entry in one
// list alone would shift the parameters that follow it.
enum Param
{
    threshold,
    gain,
    ratio,
    slope,
    bandSelect,
    attack,
    release,
    autoRelease,
    sbcSpeed,
    sbcOn,
    bandThreshold1,
    // Each per-band group takes bandCount slots, giving thresholds 10 to 14, gains 15 to 19,
    // bypasses 20 to 24 and widths 25 to 29. The specs are written out band by band, so a new
    // bandCount needs new rows there too.
    bandGain1 = bandThreshold1 + bandCount,
    bandBypass1 = bandGain1 + bandCount,
    bandWidth1 = bandBypass1 + bandCount,
    mix = bandWidth1 + bandCount,
    bandSolo
};

// Runs in step with ratioLabels. Values up to 5 go through the polynomial of ratioWord, while 7,
// 10 and 100 each land in one of its fixed steps.
const float ratioValues[] = {1.1f, 1.2f, 1.3f, 1.5f, 1.7f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 5.0f, 7.0f, 10.0f, 100.0f};
const char* const ratioLabels[] = {"1.1:1", "1.2:1", "1.3:1", "1.5:1", "1.7:1", "2:1",  "2.5:1",
                                   "3:1",   "3.5:1", "4:1",   "5:1",   "7:1",   "10:1", "100:1"};
const char* const slopeNames[] = {"24", "48", "24 dB/Oct", "48 dB/Oct"};

// Band thresholds are offsets in dB that dspUpdate adds to THR before it limits the sum to -40 to
// 0. With THR at -38, an offset of -10 therefore acts as -2.
constexpr Spec offsetSpec(const char* key, const char* label)
{
    return linear(key, label, codeWords | ncl::unitDb, -10.0f, 10.0f, 0.1f, "%.1f");
}

constexpr Spec gainSpec(const char* key, const char* label)
{
    return linear(key, label, codeWords | ncl::unitDb, -10.0f, 10.0f, 0.1f, "%.1f", 0.0f);
}

// Widths count only in relation to each other: five equal widths give the same crossovers whatever
// their value.
constexpr Spec widthSpec(const char* key, const char* label)
{
    return linear(key, label, codeWords, -50.0f, 50.0f, 1.0f, "%.0f");
}

constexpr Spec specs[] = {
    linear("thr", "THR", codeWords | ncl::unitDb, -40.0f, 0.0f, 0.1f, "%.1f"),
    gainSpec("gain", "GAIN"),
    valueList("ratio", "RATIO", codeWords, ratioValues, ratioLabels, "%3.1f"),
    listWithLongNames("slope", "SLOPE", codeSlope, slopeNames),
    integer("bandsel", "BAND SELECT", codeWords, 1, bandCount),
    linear("att", "ATTACK", codeWords, 0.0f, 20.0f, 1.0f, "%.0f"),
    logarithmic("rel", "RELEASE", codeWords | ncl::unitMs, 20.0f, 3000.0f, 201, "%.0f"),
    integer("arel", "AUTO REL", codeWords, 0, 1),
    linear("sbc", "SBC SPEED", codeWords, 1.0f, 10.0f, 1.0f, "%.0f"),
    integer("sbcon", "SBC ON", codeWords, 0, 1),
    offsetSpec("thr_1", "1-THR"),
    offsetSpec("thr_2", "2-THR"),
    offsetSpec("thr_3", "3-THR"),
    offsetSpec("thr_4", "4-THR"),
    offsetSpec("thr_5", "5-THR"),
    gainSpec("gain_1", "1-GAIN"),
    gainSpec("gain_2", "2-GAIN"),
    gainSpec("gain_3", "3-GAIN"),
    gainSpec("gain_4", "4-GAIN"),
    gainSpec("gain_5", "5-GAIN"),
    integer("byp_1", "1-BYP", codeWords, 0, 1),
    integer("byp_2", "2-BYP", codeWords, 0, 1),
    integer("byp_3", "3-BYP", codeWords, 0, 1),
    integer("byp_4", "4-BYP", codeWords, 0, 1),
    integer("byp_5", "5-BYP", codeWords, 0, 1),
    widthSpec("width_1", "1-WIDTH"),
    widthSpec("width_2", "2-WIDTH"),
    widthSpec("width_3", "3-WIDTH"),
    widthSpec("width_4", "4-WIDTH"),
    widthSpec("width_5", "5-WIDTH"),
    linear("mix", "MIX", codeWords | ncl::unitPercent, 0.0f, 100.0f, 1.0f, "%.0f"),
    integer("$bdsolo", "BAND SOLO", codeWords, 0, 1),
};

constexpr int programWords = 132;
// Four crossover blocks of 40 words fill words 0 to 159. The band words follow from 162, and the
// last pair is 202 and 203.
constexpr int coefficientWords = 204;
// Four sections of five floats, doubled because each even word has an odd copy.
constexpr int crossoverBlockWords = 40;
// Each band has four even words with their odd copies: ratio at 162, gain at 164, mix at 166 and
// output switch at 168 for the first band.
constexpr int bandCoefficientStride = 8;
constexpr int slope48 = 1;
constexpr int sectionFloats = 5;
// The Q values of the two second-order sections that in series make a fourth-order Butterworth
// filter.
constexpr float butterworth4LowQ = 0.5411961f;
constexpr float butterworth4HighQ = 1.306563f;

/** Release words by AUTO REL: program words 46, 48, 50, 72, 74, 78 and the factors of 80 and 82. */
struct ReleaseMode
{
    float w46, w48, w50, w72, w74, w78;
    // Unlike the w fields, these two are multiplied by the clock-dependent factor t before they
    // are written.
    double f80, f82;
};
constexpr ReleaseMode manualRelease{0.0f, 0.0f, -0.97271413f, 1.0f, -0.0009141f, 0.0f, 0.0, 6.9444447};
constexpr ReleaseMode autoReleaseMode{1.0f,       0.7122883f,   -0.05610377f, 0.0f,
                                      -0.000005f, -0.00005848f, 20.83334,     10.416667};

/** The release word of a manual release of r seconds: two fitted curves meeting at 0.39 s. */
float manualReleaseWord(double r)
{
    // The denominator reaches zero near 3.6 ms, so this curve relies on the 20 ms minimum of
    // RELEASE.
    if (r < 0.39)
        return static_cast<float>(1.0 / (3173.3161 * std::log(r) + 17828.272));
    // Falls as r grows, to about 0.0000261 at 3 s, and would turn negative near 4.9 s, beyond the
    // range of RELEASE.
    return static_cast<float>(0.00000085613671 / (r * r) - 0.000013738854 * r + 0.000067212116);
}

/** The detector's ratio word, from a polynomial fit up to 6:1 and fixed steps above. */
float ratioWord(float r)
{
    // The tests must run from the highest limit down, since each checks a lower bound only. With
    // the 6:1 test first, 10:1 and 100:1 would get its word too.
    if (r > 50.0f)
        return -1.7090636f;
    if (r > 9.0f)
        return -1.557596f;
    if (r > 6.0f)
        return -1.5021968f;
    const double x = r;
    const double poly = 0.0024568174 * std::pow(x, 5) - 0.041189005 * std::pow(x, 4) + 0.25567306 * std::pow(x, 3) -
                        0.69199723 * x * x + 0.62194189 * x - 0.14688553;
    // For 2:1 the polynomial gives about -0.2060 and the word is about -0.6707. The inner cast
    // rounds to float before scaling, and dropping it could change the last bits of the word.
    return static_cast<float>(3.255489538 * static_cast<double>(static_cast<float>(poly)));
}

/** Crossover k's four sections (high-pass pair, then low-pass pair) in the even words of its block. */
void writeCrossover(Shadows& s, int k, double freq, bool steep)
{
    float sections[4 * sectionFloats];
    const auto fk = static_cast<float>(freq);
    if (steep)
    {
        designHighPass2(sections, fk, butterworth4LowQ, sectionLayout);
        designHighPass2(sections + sectionFloats, fk, butterworth4HighQ, sectionLayout);
        designLowPass2(sections + 2 * sectionFloats, fk, butterworth4LowQ, sectionLayout);
        designLowPass2(sections + 3 * sectionFloats, fk, butterworth4HighQ, sectionLayout);
    }
    else
    {
        // First-order filters need one section each, so the spare ones become identities. They
        // also overwrite what a steep slope left in those words.
        biquadSetIdentity(sections, sectionLayout);
        designHighPass1(sections + sectionFloats, fk, sectionLayout);
        biquadSetIdentity(sections + 2 * sectionFloats, sectionLayout);
        designLowPass1(sections + 3 * sectionFloats, fk, sectionLayout);
    }
    // Only even words are filled here. dspUpdate makes the odd copies later, before it sends
    // anything.
    s.coefficientEveryOther(crossoverBlockWords * k, sections, 4 * sectionFloats);
}
} // namespace

// The reciprocal for negative widths makes opposite settings cancel: 25 gives 2 and -25 gives 1/2.
// The factor stays positive, so the sum in crossoverFrequencies cannot be zero.
double widthFactor(float width)
{
    const double w = width;
    return w >= 0.0 ? 1.0 + w / 25.0 : 1.0 / (1.0 - w / 25.0);
}

// Equal widths put a fifth of the three decades in each band, so the crossovers fall near 80, 317,
// 1262 and 5024 Hz. Positive factors keep the frequencies rising and inside 20 Hz to 20 kHz.
void crossoverFrequencies(const float (&widths)[bandCount], double (&frequencies)[crossoverCount])
{
    double factors[bandCount];
    double sum = 0.0;
    for (int k = 0; k < bandCount; ++k)
    {
        factors[k] = widthFactor(widths[k]);
        sum += factors[k];
    }
    // Three decades from 20 Hz, shared out in proportion to the factors.
    double below = 0.0;
    // The last band's factor enters through the sum alone, because its upper edge is the fixed 20
    // kHz.
    for (int k = 0; k < crossoverCount; ++k)
    {
        below += factors[k];
        frequencies[k] = 20.0 * std::pow(10.0, 3.0 * below / sum);
    }
}

// Program words that dspUpdate does not rewrite keep their values from this image, and dspUpdate
// sends them again with the rest. The coefficient words go out as the shadow holds them.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    s.loadProgram(0, fxImages::combinatorProgramImage, programWords);
    s.sendProgram(0, programWords - 1, true);
    s.sendCoefficients(0, coefficientWords - 1, true);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };
    const auto on = [params](int i) { return params[i]->isOn(); };

    // Zero means no solo, otherwise the band number from 1 to 5. BAND SELECT has no effect on the
    // words while solo is off.
    const int solo = on(bandSolo) ? static_cast<int>(value(bandSelect)) : 0;
    // Scales the time-dependent words to the clock: a period of 1/48000 s gives 8.
    const float t = 384000.0f * fxModelWords::clock().period;

    for (int k = 0; k < bandCount; ++k)
        s.coefficientFloat(166 + bandCoefficientStride * k, value(mix) / 100.0f);
    s.coefficientFloat(202, 1.0f);

    const float a = value(attack);
    s.programFloat(90, t * mapLinear3(a, 0.0f, 20.0f, 0.0015640148f, 0.0016455484f, 0.0018375f));
    s.programFloat(92, t * mapLinear3(a, 0.0f, 20.0f, 0.020823896f, 0.061179813f, 0.147f));

    const bool isAuto = on(autoRelease);
    const ReleaseMode& r = isAuto ? autoReleaseMode : manualRelease;
    s.programFloat(46, r.w46);
    s.programFloat(48, r.w48);
    s.programFloat(50, r.w50);
    s.programFloat(72, r.w72);
    s.programFloat(74, r.w74);
    s.programFloat(78, r.w78);
    s.programFloat(80, static_cast<float>(static_cast<double>(t) * r.f80));
    s.programFloat(82, static_cast<float>(static_cast<double>(t) * r.f82));
    // RELEASE is read here only, so it has no effect with AUTO REL on. A manual 500 ms becomes 0.5
    // s and a word of about 0.0000638.
    s.programFloat(60, isAuto ? 0.0000028807374f : manualReleaseWord(static_cast<double>(value(release)) / 1000.0));

    const float sbc = mapLinear3(value(sbcSpeed), 1.0f, 10.0f, 1833.0f, 565.0f, 333.0f);
    s.programFloat(104, 1.0f - fxModelWords::envelopeCoefficient(sbc));
    s.programFloat(106, on(sbcOn) ? -1.66f : 0.0f);

    if ((codes & codeSlope) != 0)
        s.programInt(124, 0);

    const bool steep = params[slope]->getIndex() == slope48;
    float widths[bandCount];
    for (int k = 0; k < bandCount; ++k)
        widths[k] = value(bandWidth1 + k);
    double frequencies[crossoverCount];
    crossoverFrequencies(widths, frequencies);
    for (int k = 0; k < crossoverCount; ++k)
        writeCrossover(s, k, frequencies[k], steep);

    const float ratioW = ratioWord(value(ratio));
    for (int k = 0; k < bandCount; ++k)
        s.coefficientFloat(162 + bandCoefficientStride * k, ratioW);

    for (int k = 0; k < bandCount; ++k)
    {
        // Bypass replaces the band's threshold with 0 dB, the top of the range. The band's gain
        // word is still written from GAIN and its own offset.
        const double level =
            on(bandBypass1 + k) ? 0.0 : static_cast<double>(value(threshold) + value(bandThreshold1 + k));
        // The limits keep z between -18 and 22, so a threshold of -20 dB gives 2.
        const double z = std::min(std::max(-40.0, level), 0.0) + 22.0;
        s.programFloat(4 * k, static_cast<float>(2.16222564e-12 * std::exp(0.11760182 * z)));
        s.programFloat(4 * k + 2, static_cast<float>(8.6761558 - 0.1029353 * z));
        // The factor is log2(10) / 20, which turns dB into powers of two: about 6.02 dB gives 1.
        s.coefficientFloat(164 + bandCoefficientStride * k,
                           static_cast<float>(0.16609641 * static_cast<double>(value(gain) + value(bandGain1 + k))));
    }

    // Every band sounds unless one is soloed; bands 1 to 4 also carry the crossover's phase sign.
    const float sign = steep ? 1.0f : -1.0f;
    for (int k = 0; k < crossoverCount; ++k)
        s.coefficientFloat(168 + bandCoefficientStride * k, solo == 0 || solo == k + 1 ? sign : 0.0f);
    // The fifth band is written apart from the loop because its switch stays positive for both
    // slopes.
    s.coefficientFloat(200, solo == 0 || solo == bandCount ? 1.0f : 0.0f);

    s.programInt(122, -4);

    // The DSP reads both channels' copies: each odd word repeats the even word before it, image words included.
    for (int n = 0; n < programWords; n += 2)
        programShadow[n + 1] = programShadow[n];
    for (int n = 0; n < coefficientWords; n += 2)
        coefficientShadow[n + 1] = coefficientShadow[n];
    // Sending must wait until the odd words have been copied, or they would go out with values
    // from the previous update.
    s.sendCoefficients(0, coefficientWords - 1);
    s.sendProgram(0, programWords - 1);
}

// The keys are those of specs, and slope is given by its label 48, not by its index.
const ModelDefinition definition =
    modelDefinition(specs, "thr=0,gain=0,ratio=2.5,slope=48,att=5,rel=500,arel=1,sbc=5,sbcon=1,bandsel=3,mix=100,"
                           "$bdsolo=0\n"
                           "thr_1=0,thr_2=0,thr_3=0,thr_4=0,thr_5=0\n"
                           "gain_1=0,gain_2=0,gain_3=0,gain_4=0,gain_5=0\n"
                           "byp_1=0,byp_2=0,byp_3=0,byp_4=0,byp_5=0\n"
                           "width_1=0,width_2=0,width_3=0,width_4=0,width_5=0");
} // namespace multibandCompressorModel
} // namespace ae::fxmodels
