// RACK AMP, HARROW AMP, CIRRA AMP, TAMBER CLEAN AMP and CORVIN AMP: parameters, default presets and DSP words.
#include "models/fx/AmpModels.h"

#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/filters/ResponseEvaluation.h"
#include "models/fx/AmpModelImages.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelWords.h"

#include <cmath>

namespace ae::fxmodels
{
namespace ampModels
{
namespace
{
using fxModelWords::Shadows;
using namespace fxParams;

// Every parameter of the five models carries this one code. The dspUpdate functions leave their
// unnamed uint32_t argument unused, so each call recomputes all words the model derives from its
// knobs.
constexpr uint32_t codeWords = 0x1;
// The order b2, b0, b1, a2, a1 is also the one designThirdOrderFromAnalog works in, so sections
// from both sources can share one array. Feedback terms are stored with the sign that makes the
// denominator 1 - a1 z^-1 - a2 z^-2, as the merged sections below show.
constexpr unsigned layout = layoutB2B0B1A2A1;
constexpr double pi = 3.14159265358979323846;

constexpr Spec knob(const char* key, const char* label)
{
    return linear(key, label, codeWords, 0.0f, 10.0f, 0.1f, "%.1f");
}

constexpr Spec switchSpec(const char* key, const char* label)
{
    return integer(key, label, codeWords, 0, 1);
}

/** The knob map through its values at 0, 2.5, 5, 7.5 and 10. */
float map5(float x, float y0, float y1, float y2, float y3, float y4)
{
    return mapLinear5(x, 0.0f, 10.0f, y0, y1, y2, y3, y4);
}

/** The power-supply maps over the normalised sag value: values at 0, 0.25, 0.5, 0.75 and 1, or at 0, 0.5 and 1. */
float sag5(float s, float y0, float y1, float y2, float y3, float y4)
{
    return mapLinear5(s, 0.0f, 1.0f, y0, y1, y2, y3, y4);
}

float sag3(float s, float y0, float y1, float y2)
{
    return mapLinear3(s, 0.0f, 1.0f, y0, y1, y2);
}

/** A value rounded to single precision where the tone-stack formulas round it. */
double single(double x)
{
    // The result goes back to double, so only this one rounding is added and the arithmetic around
    // it stays in double precision. Dropping a call or moving a term across its parenthesis
    // changes the last bits of the coefficients.
    return static_cast<float>(x);
}

/** A per-family constant: the first for the 48 kHz family, the second below. */
float byFamily(float rate48, float rate44)
{
    // The family is asked for on each call and not cached, so the constants follow the rate in
    // force when the words are computed.
    return fxModelWords::isRate48kFamily() ? rate48 : rate44;
}

/** The knob values of a model's parameters, in builder order. */
struct Knobs
{
    // Borrowed, not owned. Indexing is by position without a bounds check, so each model's Param
    // enum has to list its parameters in the same order as its specs array.
    ncl::Cpar* const* params;

    float operator[](int i) const { return params[i]->getValue(); }
    bool on(int i) const { return params[i]->isOn(); }
};

/**
    The cabinet switch: the cab-off word passes the dry amplifier while CAB SIM is off, and the word two above it
    feeds the cabinet with the program's per-family level while it is on.
*/
void cabinet(Shadows& s, int offWord, bool cab, float level48, float level44)
{
    // Exactly one of the two words is nonzero. The word between them is not written here, but the
    // callers' send ranges include it: HARROW passes 283, which sets 283 and 285, and then sends
    // 283 to 285.
    s.coefficientFloat(offWord, cab ? 0.0f : 1.0f);
    s.coefficientFloat(offWord + 2, cab ? byFamily(level48, level44) : 0.0f);
}

/** A section's five floats b2, b0, b1, a2, a1 into every other coefficient word from first. */
void sectionEveryOther(Shadows& s, int first, const float (&section)[5])
{
    // Five values span nine words: first = 14 fills 14, 16, 18, 20 and 22. The gaps can hold
    // another section, as HARROW does by starting one at 14 and the next at 15.
    s.coefficientEveryOther(first, section, 5);
}

/** The product of two first-order sections as one second-order section. */
void firstOrderProduct(float (&out)[5], const Biquad& a, const Biquad& b)
{
    // Multiplying (1 - p z^-1)(1 - q z^-1) gives a1 = p + q and a2 = -pq in the stored sign
    // convention; poles 0.9 and 0.5 give 1.4 and -0.45. The b2 and a2 of both inputs are ignored,
    // so this holds for first-order sections only.
    biquadStore(out, {a.b0 * b.b0, a.b0 * b.b1 + a.b1 * b.b0, a.b1 * b.b1, a.a1 + b.a1, -a.a1 * b.a1}, layout);
}

/**
    A third-order tone stack: its analog numerator and denominator, each coefficient stored as a float, turned into
    two sections with the first-order section the caller placed in out folded into the second, then written to
    every other coefficient word from first.
*/
void toneStack(Shadows& s, int first, float gain, const double (&num)[4], const double (&den)[4], float (&out)[10])
{
    // The polynomials are evaluated in double and narrowed only here, one coefficient at a time,
    // in ascending powers of s.
    float n[4];
    float d[4];
    for (int i = 0; i < 4; ++i)
    {
        n[i] = static_cast<float>(num[i]);
        d[i] = static_cast<float>(den[i]);
    }
    // This call both reads and overwrites out, so the caller's first-order section must already be
    // there. The second section brings a zero at DC, which is why the models' numerators all have
    // 0 as their constant term.
    designThirdOrderFromAnalog(gain, n, d, out);
    // Ten values span nineteen words: first = 57 ends at word 75.
    s.coefficientEveryOther(first, out, 10);
}

/** The images of a model with one set per rate family, loaded from word 0 and written. */
template <int P, int C>
void loadFamilyImages(Shadows& s, const uint32_t (&program48)[P], const uint32_t (&program44)[P],
                      const uint32_t (&coefficients48)[C], const uint32_t (&coefficients44)[C])
{
    // The family is read once so that program and coefficients come from the same set. The
    // template sizes make the compiler reject a pair of images whose lengths differ between the
    // families.
    const bool rate48 = fxModelWords::isRate48kFamily();
    fxModelWords::loadImages(s, rate48 ? program48 : program44, rate48 ? coefficients48 : coefficients44);
}
} // namespace

namespace rack
{
namespace
{
// The enumerators index the parameter array, so an entry inserted here needs its spec at the same
// place in specs.
enum Param
{
    preamp,
    buzz,
    punch,
    crunch,
    drive,
    outGain,
    lowEq,
    highEq,
    cabSim
};

constexpr Spec specs[] = {
    knob("pre", "PREAMP"),    knob("buzz", "BUZZ"),   knob("punch", "PUNCH"),
    knob("crunch", "CRUNCH"), knob("drive", "DRIVE"), knob("out", "OUT GAIN"),
    knob("leq", "LOW EQ"),    knob("heq", "HIGH EQ"), switchSpec("cab", "CAB SIM"),
};

/** c4 x^4 + c3 x^3 + c2 x^2 + c1 x + c0 in double precision. */
double quartic(const double (&c)[5], float x)
{
    const double v = x;
    // Horner form, highest power first. The knob value is widened before the first product, so no
    // step runs in single precision.
    return (((c[0] * v + c[1]) * v + c[2]) * v + c[3]) * v + c[4];
}

/** A quartic of one knob: c4 .. c0 for knob values up to 5 and above 5. */
struct KnobPolynomial
{
    double low[5];
    double high[5];

    // A knob at exactly 5 uses the low half. The halves are separate fits that only nearly meet:
    // for qa they give about 17.42 and 17.37 at 5.
    double operator()(float x) const { return quartic(x <= 5.0f ? low : high, x); }
};

// clang-format off
constexpr KnobPolynomial qa{{0.0422916666666, -0.278935185185, 0.780347222221, -0.452037037035, 8.60805555556},
                            {-0.855833330838, 27.2296295546, -302.593332503, 1434.14215209, -2457.3149136}};
constexpr KnobPolynomial qb{{-2.33687499997, 51.6093981478, -353.13048611, 70.5439153429, 8920.07234127},
                            {4.13249998684, -132.532592197, 1571.84082896, -8440.96310066, 22323.5483756}};
constexpr KnobPolynomial qc{{4.6690625e-5, -0.00030991727, 0.00091189451, -0.00050120478, 0.0050518145},
                            {-0.0007413525, 0.025094339, -0.28883411, 1.4015104, -2.4444216}};
constexpr KnobPolynomial qz{{-0.00045009229, 0.0044584078, -0.0059930795, 0.0091242323, -0.1717702},
                            {0.00030121958, -0.0096364647, 0.090036498, -0.11150499, -0.67627175}};
// PUNCH's first word has one polynomial, taken above 4.9; up to there the word is 0.
constexpr double qp[5] = {-0.00247936645075, 0.0763076334293, -0.897026838936, 4.92341054582, -10.1382789495};
constexpr KnobPolynomial qq{{0.000474139999998, -0.00216996240739, 0.0201722680555, -0.000872448981423, -0.490316072778},
                            {-0.00211403749348, 0.0650638701742, -0.764851776164, 4.1979553867, -8.64442166384}};
constexpr KnobPolynomial qk{{0.239166666666, -1.33111111111, 4.03166666666, -1.6540079365, 78.764047619},
                            {13.6833333086, -344.594073329, 3302.5908251, -14085.3483863, 22540.8243746}};
constexpr KnobPolynomial qx{{4.7864375e-5, -0.00026606847, 0.00080573354, -0.0003295773, 0.015780491},
                            {0.0024223173, -0.060278768, 0.5726883, -2.4259195, 3.8646295}};
constexpr KnobPolynomial qd{{0.00208333333333, -0.00972222222221, 0.0270833333333, -0.000873015872969, 0.810238095238},
                            {0.00687500007542, 0.309212960695, -6.8422916416, 43.5020369165, -87.8427775654}};
constexpr KnobPolynomial qe{{3.7637292e-5, -0.0001547069, 0.00044096757, -7.5053439e-6, 0.015770751},
                            {0.00013817104, 0.0061906331, -0.13712692, 0.87218943, -1.7622474}};
constexpr KnobPolynomial qo{{0.00021724896, -0.0013918058, 0.0064139601, -0.0014035678, 0.013045726},
                            {-0.0039732314, 0.11421923, -1.1806582, 5.3214144, -8.7573541}};
constexpr KnobPolynomial ql{{0.00085922854, -0.0048643979, 0.020887248, -0.0026473462, -0.8368141},
                            {-0.001358484, 0.030088396, -0.22270486, 0.84503069, -1.9674737}};
constexpr KnobPolynomial qh{{0.00106571335023, -0.00796262583625, 0.0185039898156, -0.00293732652115, -0.0597578177911},
                            {0.00235541225572, -0.0734141132505, 0.808694544997, -3.52768917241, 5.18718913334}};
// clang-format on

constexpr float punchThreshold = 4.9f;
// Must stay equal to the split inside KnobPolynomial. BUZZ, LOW EQ and HIGH EQ change their pole
// and their polynomial at the same knob value, and each half of the polynomial belongs to its own
// pole.
constexpr float poleSwitch = 5.0f;
// The gain of the BUZZ section when its polynomial is zero. At knob 5 qz is about 0.00002, so the
// section is then practically flat at this level.
constexpr float buzzNeutral = 0.20832503f;

/** The pole of a one-pole section at angle theta, p = (2 - c) - sqrt((2 - c)^2 - 1) with c = cos theta, as the
    program takes it: negated, in single precision. */
float negatedPoleSingle(float theta)
{
    // Setting the power response of (1 - p) / (1 - p z^-1) to one half at theta gives p^2 - 2(2 -
    // c)p + 1 = 0. The two roots multiply to 1, and the one with the minus sign lies inside the
    // unit circle. For theta = 0 p is 1, for theta = pi / 2 it is 2 - sqrt(3), about 0.268.
    const float c = std::cos(theta);
    return std::sqrt((2.0f - c) * (2.0f - c) - 1.0f) - 2.0f + c;
}

/** The same in double precision, rounded at the end. */
float negatedPoleDouble(double theta)
{
    // For small angles c is close to 1 and the subtraction cancels most digits. At theta = 0.01, 1
    // - c is about 5e-5 while single precision steps by about 6e-8 there, an error near 0.1 %. The
    // two variants therefore differ in their results and are not interchangeable.
    const double c = std::cos(theta);
    return static_cast<float>(std::sqrt((2.0 - c) * (2.0 - c) - 1.0) - 2.0 + c);
}
} // namespace

// Only the program has one image per family; both share the coefficient image, so loadFamilyImages
// does not fit here. It has to run before dspUpdate, which sends words 14 to 19 without ever
// setting them.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    fxModelWords::loadImages(
        s, fxModelWords::isRate48kFamily() ? fxImages::rackAmpProgramImage48 : fxImages::rackAmpProgramImage44,
        fxImages::rackAmpCoefficientImage);
}

// Works through the knobs in panel order, sets each coefficient pair and sends the whole range
// once at the end. Each pair takes the given word and the one after it, so the numbers advance by
// two. No program word changes with the knobs.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const Knobs k{params};
    const auto clock = fxModelWords::clock();
    // Widened once so that the negatedPoleDouble angles are formed in double, while the
    // single-precision poles multiply by clock.phaseStep itself.
    const double step = clock.phaseStep;

    const float pre = k[preamp];
    // Twice the polynomial is rounded to float before the multiplication by the phase step; the
    // place of the cast is part of the result. The minus sign turns the helper's negated value
    // back into the pole.
    const float pb = -negatedPoleSingle(static_cast<float>(2.0 * qb(pre)) * clock.phaseStep);
    // With the pole pb in the next pair, a numerator of 0.4 (1 - pb) holds the low-pass at a DC
    // gain of 0.4 wherever PREAMP moves the corner.
    s.coefficientPair(0, 0.4f * (1.0f - pb));
    s.coefficientPair(2, pb);
    // This pair takes the pole negated as the helper returns it, unlike the pair at 2. CRUNCH at
    // 24 and DRIVE at 28 use the negated form too.
    s.coefficientPair(4, negatedPoleSingle(static_cast<float>(2.0 * qa(pre)) * clock.phaseStep));
    s.coefficientPair(6, static_cast<float>(64.0 * qc(pre)));

    const float z = k[buzz];
    const float pz = -negatedPoleDouble((z <= poleSwitch ? 581.1466666666666 : 145.15333333333334) * step);
    // The three BUZZ pairs are the terms of buzzNeutral + qz(z) (1 - pz) / (1 - pz z^-1): a scaled
    // straight path plus a low-pass whose amount is qz. DC gain is therefore buzzNeutral + qz(z),
    // about 0.037 with the knob at 0.
    s.coefficientPair(8, -buzzNeutral * pz);
    s.coefficientPair(10, pz);
    s.coefficientPair(12, static_cast<float>((1.0 - pz) * qz(z) + buzzNeutral));

    const float p = k[punch];
    // The polynomial is about -0.003 at the threshold, so the step away from 0 is very small. At
    // the default of 5 it has reached about 0.042.
    s.coefficientPair(20, p <= punchThreshold ? 0.0f : static_cast<float>(quartic(qp, p)));
    s.coefficientPair(22, static_cast<float>(qq(p)));

    const float c = k[crunch];
    s.coefficientPair(24, negatedPoleSingle(static_cast<float>(2.0 * (qk(c) / 3.0)) * clock.phaseStep));
    s.coefficientPair(26, static_cast<float>(64.0 * qx(c)));

    const float d = k[drive];
    // A negated pole straight from e^(-2 pi f / fs) with f = qd(d) / 3, not from the cosine
    // formula. At knob 5 qd is about 1.57, which at 48000 Hz gives about -0.99993; the exponential
    // is taken in double because the value lies so close to -1.
    s.coefficientPair(28, static_cast<float>(-std::exp(-2.0 * pi * qd(d) / (3.0 * clock.fs))));
    s.coefficientPair(30, static_cast<float>(345.6 * qe(d)));

    const float l = k[lowEq];
    const float pl = -negatedPoleDouble((l <= poleSwitch ? 1088.96 : 544.32) * step);
    s.coefficientPair(32, pl);
    s.coefficientPair(34, 0.0f);
    s.coefficientPair(36, -pl);
    // Together with the pairs at 32 and 38 this forms 1 + ql(l) (1 - pl) / (1 - pl z^-1), the
    // straight signal plus a low-pass. Its DC gain is 1 + ql(l): about 0.163 at knob 0 and 1.716
    // at knob 10, while the highest frequencies stay near 1.
    s.coefficientPair(38, static_cast<float>((1.0 - pl) * ql(l) + 1.0));
    s.coefficientPair(40, 0.0f);

    const float h = k[highEq];
    const float ph = -negatedPoleDouble((h <= poleSwitch ? 2180.62 : 18165.7) * step);
    const double boost = 16.0 * qh(h);
    s.coefficientPair(42, ph);
    s.coefficientPair(44, 0.0f);
    // Numerator and denominator both sum to 1 - ph at DC for any boost, so LOW frequencies pass at
    // gain 1. The knob acts through the added term boost ph (1 - z^-1) / (1 - ph z^-1), a
    // high-pass. Both numerator words must use the same boost and ph or the DC gain drifts.
    s.coefficientPair(46, static_cast<float>(-ph * (1.0 + boost)));
    s.coefficientPair(48, static_cast<float>(1.0 + boost * ph));
    s.coefficientPair(50, 0.0f);

    s.coefficientPair(52, static_cast<float>(10.0 * qo(k[outGain])));
    const bool cab = k.on(cabSim);
    // Same either-or rule as cabinet(), but this program takes pairs of words and a cabinet feed
    // of 1 at both rates.
    s.coefficientPair(54, cab ? 0.0f : 1.0f);
    s.coefficientPair(56, cab ? 1.0f : 0.0f);

    // Words 14 to 19 keep their image values.
    s.sendCoefficients(0, 57);
}

// The preset names its values by the keys in specs, so a renamed key has to change in both places.
const ModelDefinition definition =
    modelDefinition(specs, "pre=5,buzz=5,punch=5,crunch=5,drive=5,out=5,leq=5,heq=5,cab=1");
} // namespace rack

namespace harrow
{
namespace
{
enum Param
{
    gain,
    bass,
    middle,
    treble,
    presence,
    master,
    outGain,
    sag,
    cabSim
};

constexpr Spec specs[] = {
    knob("gain", "GAIN"),    knob("bass", "BASS"),     knob("mid", "MIDDLE"),
    knob("treb", "TREBLE"),  knob("pres", "PRESENCE"), knob("mstr", "MASTER"),
    knob("out", "OUT GAIN"), knob("sag", "SAG"),       switchSpec("cab", "CAB SIM"),
};

/** A one-pole low-pass's pole at f Hz: e^(-2 pi f / fs), in double with the driver's 1 / fs. */
double onePole(double f)
{
    // At 48000 Hz a corner of 20024.7 Hz gives about 0.073, a pole that filters very little.
    return std::exp(-2.0 * pi * f * static_cast<double>(fxModelWords::clock().period));
}

// Turns GAIN into the levels and sections of the stage before the tone stack. One local array
// serves all designs in turn, so each has to be written out before the next design overwrites it.
void voicing(Shadows& s, float x)
{
    // Up to half gain the first low-pass stays open at its fixed corner.
    const float f1 = x > 5.0f ? mapLinear5(x, 5.0f, 10.0f, 20024.7f, 19442.0f, 5592.0f, 9142.6f, 11982.8f) : 20024.7f;
    // The map above half gain spans 5 to 10, so its inner points lie at 6.25, 7.5 and 8.75; knob
    // 7.5 gives 5592 Hz. Its first value equals the fixed corner, so there is no jump at 5.
    const double g1 = onePole(f1);
    const double g2 = onePole(map5(x, 2091.0f, 2091.0f, 2396.3f, 4720.8f, 20024.7f));
    // Two one-pole low-passes in one section: a1 is the sum of the poles, a2 minus their product.
    // The numerator (1 - g1)(1 - g2) equals the denominator at DC, so the gain there is 1. It
    // stands at b1 and so delays the signal by one sample.
    const float poles[5] = {0.0f, static_cast<float>((1.0 - g2) * (1.0 - g1)), 0.0f, static_cast<float>(-g1 * g2),
                            static_cast<float>(g1 + g2)};
    sectionEveryOther(s, 24, poles);

    float section[5];
    designLowShelf1(section, map5(x, 438.64f, 438.64f, 438.64f, 461.9f, 486.9f),
                    map5(x, -2.72f, -2.72f, -2.72f, -2.285f, -1.781f), layout);
    sectionEveryOther(s, 14, section);
    s.coefficientFloat(12, map5(x, 0.0009988754f, 0.05963853f, 0.1483019f, 0.5605446f, 0.8788779f));
    // Words 46 and 48 are single levels lying in the gaps of the section that starts at 45 and
    // uses odd words only.
    s.coefficientFloat(46, map5(x, 0.897221f, 0.897221f, 0.897221f, 0.8335607f, 0.6914324f));
    s.coefficientFloat(48, map5(x, 0.0f, 0.0f, 0.0f, 1.0f, 1.999878f));

    designLowShelf2(section, map5(x, 284.5f, 284.5f, 284.5f, 310.8f, 334.9f),
                    map5(x, -4.019f, -4.019f, -4.019f, -2.994f, -1.994f), 0.5f, layout);
    sectionEveryOther(s, 15, section);
    designPeaking(section, 1600.0f, map5(x, 0.97f, 0.97f, 0.97f, 1.47f, 1.98f),
                  map5(x, 0.3508f, 0.3508f, 0.3508f, 0.361f, 0.3717f), layout);
    sectionEveryOther(s, 25, section);
    // This shelf and the peak after it nearly mirror the two sections before them: up to half gain
    // the shelves have -4.019 and +3.996 dB, the peaks +0.97 and -0.98 dB. Changing one side alone
    // upsets that balance.
    designLowShelf2(section, map5(x, 291.0f, 291.0f, 291.0f, 305.8f, 340.0f),
                    map5(x, 3.996f, 3.996f, 3.996f, 3.023f, 1.983f), 0.5f, layout);
    sectionEveryOther(s, 35, section);
    designPeaking(section, 1600.0f, map5(x, -0.98f, -0.98f, -0.98f, -1.48f, -1.98f),
                  map5(x, 0.3509f, 0.3509f, 0.3509f, 0.3612f, 0.3718f), layout);
    sectionEveryOther(s, 45, section);
}

void toneStackWords(Shadows& s, const Knobs& k)
{
    // Each control is its full value times a curve for the knob, multiplied in float and then
    // widened. At knobs of 5: rb = 204000, rt = 114620 and rm = 11682.
    const double rb = 1000000.0f * map5(k[bass], 0.001f, 0.081f, 0.204f, 0.624f, 0.864f);
    const double rt = 220000.0f * map5(k[treble], 0.03f, 0.194f, 0.521f, 0.835f, 1.0f);
    const double rm = 22000.0f * map5(k[middle], 0.0f, 0.197f, 0.531f, 0.887f, 1.0f);
    // Partial sums shared by the coefficients below. For the same knobs i = 214318, f = 340620, kk
    // = 126302, w = 105380 and m = 231682. TREBLE at 10 makes w zero, and all terms with w drop
    // out.
    const double i = 22000.0 - rm + rb;
    const double f = rb + rt + 22000.0;
    const double kk = rt + rm;
    const double w = 220000.0 - rt;
    const double m = rm + 220000.0;

    const double num[4] = {0.0, 47.0 * rt + 4447.0 * rm + 2247.0 * i,
                           0.22748 * i + 0.45496 * rm + 0.068244 * f + 4.9434e-5 * i * rm,
                           7.50684e-10 * i * kk + 5.00456e-9 * i * rm};
    // The calls to single() mark where partial sums are rounded to float. Regrouping the terms is
    // algebraically harmless but changes the low bits of the result.
    const double d1 = single(0.0044 * rt * rm + 192.2 * rt + 0.0022 * i * kk + 2392.2 * i + 4592.2 * rm + 1.452e8) +
                      47.0 * w + 4.7e-5 * w * f;
    const double d2 = 2.068e-12 * w * rt * rm +
                      single(single(single(2.068e-6 * rt * rm + 5.10312e-5 * i * rm + 0.068244 * m + 1.665444 * i) +
                                    2.6312e-6 * rt * i + 4.84e-11 * rt * i * rm + 2.136244e-6 * w * rm) +
                             6.8244e-8 * w * rt + 1.034e-12 * w * i * kk + 1.102244e-6 * w * i);
    const double d3 =
        single(7.50684e-10 * i * m + 5.00456e-9 * i * rm) + 7.50684e-16 * w * rt * i + 2.2748e-20 * w * rt * i * rm;
    const double den[4] = {100000.0 * f + 1e11, d1, d2, d3};

    const float mstr = k[master];
    float out[10];
    // Fills the slots out[1], out[2] and out[4] that toneStack reads, so it must come first. The
    // MASTER low-pass thus costs no section of its own: it shares the second one with the tone
    // stack's third pole.
    designLowPass1(out, map5(mstr, 11000.0f, 11000.0f, 11000.0f, 16000.0f, 19999.51f), layout);
    toneStack(s, 57, 0.93163f, num, den, out);
    s.coefficientFloat(55, map5(mstr, 0.000998875f, 0.0513928f, 0.128647f, 0.3632144f, 0.8431682f));
}

// Three first-order shelves, all driven by PRESENCE. The gains of the second and third hardly move
// over the knob (4.8 to 4.82 dB and 2.24 to 2.25 dB); there it is mainly the corner that shifts.
void presenceWords(Shadows& s, float x)
{
    float section[5];
    designHighShelf1(section, map5(x, 3211.16f, 3126.1f, 2825.43f, 660.53f, 827.69f),
                     map5(x, -5.12f, -4.4f, -3.05f, 0.48f, 2.8f), layout);
    sectionEveryOther(s, 87, section);
    designHighShelf1(section, map5(x, 1991.43f, 1991.43f, 1991.43f, 2251.19f, 2424.31f),
                     map5(x, 4.8f, 4.8f, 4.8f, 4.81f, 4.82f), layout);
    sectionEveryOther(s, 116, section);

    // The shelf in series with a fixed first-order section of the program's own.
    designHighShelf1(section, map5(x, 1487.18f, 1487.18f, 1487.18f, 1681.16f, 1810.45f),
                     map5(x, 2.24f, 2.24f, 2.24f, 2.25f, 2.25f), layout);
    // Both variants have a DC gain of 1: for the 48 kHz family 1.192651 - 0.1971771 equals 1 -
    // 0.004525892 to rounding. The section therefore shapes the highs without changing the level
    // of the lows.
    const Biquad fixed = fxModelWords::isRate48kFamily() ? Biquad{1.192651f, -0.1971771f, 0.0f, 0.004525892f, 0.0f}
                                                         : Biquad{1.176614f, -0.1438778f, 0.0f, -0.03273615f, 0.0f};
    float product[5];
    firstOrderProduct(product, biquadLoad(section, layout), fixed);
    sectionEveryOther(s, 138, product);
}

void sagWords(Shadows& s, float sagKnob)
{
    // Two straight lines that meet at knob 5 with x = 0.5. Knob 10 gives 0.8, so the last value of
    // each curve is never reached: a ends at 0.2625 + 0.2 (0.7998779 - 0.2625), about 0.37.
    const float x = sagKnob < 5.0f ? 0.1f * sagKnob : 0.06f * sagKnob + 0.2f;
    const float a = sag5(x, 1e-4f, 0.075f, 0.15f, 0.2625f, 0.7998779f);
    for (int word : {0, 40, 54, 94})
        s.programFloat(word, a);
    const float b = sag5(x, 1e-4f, 0.07f, 0.14f, 0.245f, 0.799873f);
    for (int word : {1, 41, 108, 109, 148, 149, 162, 163, 202, 203})
        s.programFloat(word, b);
    // Program and coefficient words are numbered separately: this is coefficient word 148, while
    // the loop above also sets program word 148 to the same value.
    s.coefficientPair(148, b);
    const float c = sag5(x, 1e-4f, 0.065f, 0.13f, 0.2275f, 0.7998682f);
    s.programFloat(55, c);
    s.programFloat(95, c);

    // A second scale that uses only the start of the knob. It is 1 from knob 2 on, and since the
    // last two values of each curve are equal, the words below stop moving at knob 1.5.
    const float r = sagKnob < 2.0f ? 0.5f * sagKnob : 1.0f;
    s.coefficientPair(154, sag5(r, 1000.6613f, 158.1382f, 25.15446f, 9.97469f, 9.97469f));
    s.coefficientPair(158, sag5(r, 1000.6613f, 9.986085f, 0.1001294f, 0.009978617f, 0.009978617f));
    // One curve feeds two words through different constants. Each constant is about 1.088 times
    // larger in the lower family, the ratio 48000 / 44100, so the words scale with the sample
    // period.
    const float v = sag5(r, 0.0009993392f, 0.006323583f, 0.03975438f, 0.1002538f, 0.1002538f);
    s.coefficientPair(160, v * byFamily(6.5449399e-6f, 7.1237424e-6f));
    s.coefficientPair(150, v * byFamily(0.00065407029f, 0.0007118723f));
}
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    loadFamilyImages(s, fxImages::harrowProgramImage48, fxImages::harrowProgramImage44,
                     fxImages::harrowCoefficientImage48, fxImages::harrowCoefficientImage44);
}

// The helpers write separate words, so their order does not matter, but all must finish before the
// sends. The coefficient ranges also cover words no helper sets; these go out with the values
// loaded by dspInit, which must therefore have run. The program ranges enclose the words that
// sagWords sets.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const Knobs k{params};
    cabinet(s, 283, k.on(cabSim), 0.01401552f, 0.01925844f);
    voicing(s, k[gain]);
    toneStackWords(s, k);
    presenceWords(s, k[presence]);
    s.coefficientPair(126, map5(k[outGain], 0.0f, 0.0007077146f, 0.002818129f, 0.005623595f, 0.01122104f));
    sagWords(s, k[sag]);

    s.sendCoefficients(0, 161);
    s.sendCoefficients(283, 285);
    s.sendProgram(0, 1);
    s.sendProgram(40, 55);
    s.sendProgram(94, 109);
    s.sendProgram(148, 163);
    s.sendProgram(202, 203);
}

const ModelDefinition definition = modelDefinition(specs, "gain=5,bass=5,mid=5,treb=5,pres=5,mstr=5,out=5,sag=5,cab=1");
} // namespace harrow

namespace cirra
{
namespace
{
// CAB SIM sits before the other three switches, so the enumerators do not follow the order of the
// preset's continuous and switched halves by accident: position in specs decides.
enum Param
{
    gain,
    bass,
    middle,
    treble,
    presence,
    master,
    outGain,
    sag,
    cabSim,
    midBoost,
    bright,
    bottom
};

constexpr Spec specs[] = {
    knob("gain", "GAIN"),         knob("bass", "BASS"),
    knob("mid", "MIDDLE"),        knob("treb", "TREBLE"),
    knob("pres", "PRESENCE"),     knob("mstr", "MASTER"),
    knob("out", "OUT GAIN"),      knob("sag", "SAG"),
    switchSpec("cab", "CAB SIM"), switchSpec("midb", "MID BOOST"),
    switchSpec("bri", "BRIGHT"),  switchSpec("bot", "BOTTOM"),
};

void voicing(Shadows& s, const Knobs& k)
{
    const float x = k[gain];
    // With BRIGHT off the knob only scales the shelf; with BRIGHT on it moves the shelf's own gain.
    const float m = map5(x, -60.0f, -23.1f, -12.22f, -5.51f, 0.0f);
    // At knob 5 m is -12.22 dB. With BRIGHT on only the lows drop by that much; with it off the
    // shelf has 0 dB and the whole signal is scaled by about 0.245. At knob 10 m is 0 and both
    // settings agree.
    const bool brightOn = k.on(bright);
    float shelf[5];
    designLowShelf1(shelf, map5(x, 2083.27f, 2235.67f, 2743.82f, 4335.4f, 21494.16f), brightOn ? m : 0.0f, layout);
    biquadScale(shelf, brightOn ? 1.0f : lin(m), layout);
    // The shelf merged with the one-pole t / (1 - (1 - t) z^-1) in front of it.
    const Biquad b = biquadLoad(shelf, layout);
    const float t = byFamily(0.898609f, 0.9064485f);
    // The product of both first-order transfer functions, with poles 1 - t and b.a1. In the 48 kHz
    // family 1 - t is 0.101391. The shelf's second-order terms are left out, which is valid only
    // while it is a first-order design.
    const float merged[5] = {0.0f, t * b.b0, t * b.b1, -(1.0f - t) * b.a1, (1.0f - t) + b.a1};
    sectionEveryOther(s, 14, merged);

    float section[5];
    designPeaking(section, map5(x, 800.0f, 800.0f, 800.0f, 1300.0f, 2199.78f),
                  map5(x, -1.48f, -1.38f, -1.58f, -0.49f, 1.98f), map5(x, 0.487f, 0.4842f, 0.4898f, 0.46f, 0.5012f),
                  layout);
    sectionEveryOther(s, 34, section);
    // BOTTOM lowers the corner of the high-pass from 600 to 200 Hz and so lets more bass through;
    // the section itself is always in the path.
    designHighPass1(section, k.on(bottom) ? 200.0f : 600.0f, layout);
    sectionEveryOther(s, 24, section);
}

void toneStackWords(Shadows& s, const Knobs& k)
{
    // The float products are kept next to their widened copies because the first numerator
    // coefficient is computed entirely in float, the rest in double. At knobs of 5: rtf = 39000,
    // rbf = 154000 and rmf = 10000.
    const float rtf = 250000.0f * map5(k[treble], 0.0f, 0.034f, 0.156f, 0.525f, 1.0f);
    const float rbf = 1000000.0f * map5(k[bass], 0.0f, 0.044f, 0.154f, 0.329f, 0.659f);
    const float rmf = 20000.0f * map5(k[middle], 0.012f, 0.178f, 0.5f, 0.765f, 0.971f);
    const double rt = rtf;
    const double rb = rbf;
    const double rm = rmf;
    // Rounded once, then used both as double and as float, so the two copies hold the same value.
    // With the knobs at 5: e = 164000, kk = 49000, g = 211000, a = 260000 and i = 213000.
    const double e = single(20000.0 - rm + rb);
    const auto ef = static_cast<float>(e);
    const double kk = single(rm + rt);
    const double g = 250000.0 - rt;
    const double a = rm + 250000.0;
    const double i = 20000.0 + rb + rt;

    const double num[4] = {0.0, 726.0f * rtf + 93126.0f * rmf + 49126.0f * ef,
                           3.993 * e + 7.623 * rm + 9.8252e-4 * e * rm + 2.073456 * i,
                           2.172192e-8 * e * kk + 7.986e-8 * e * rm};
    const double d1 = single(7009.2 * rt + 0.044 * e * rm + 55409.2 * e + 99409.2 * rm + 6.2832e9) + 7.26e-4 * g * i +
                      726.0 * g + 0.0924 * rt * rm + 0.0484 * rt * e;
    // The s^2 coefficient is built in stages, each rounded before the next terms are added; x is
    // only the partial sum that d2 completes.
    const double x = single(single(3.0492e-5 * rt * rm + 0.001048344 * e * rm + 2.073456 * a + 67.897456 * e) +
                            3.2565456e-5 * g * rm + 8.1796e-5 * rt * e + 9.68e-10 * rt * e * rm) +
                     2.073456e-6 * g * rt + 1.8045456e-5 * g * e + 1.452e-11 * g * e * rm;
    const double d2 = single(x) + 3.0492e-11 * rm * g * rt + 1.5972e-11 * e * rt * g;
    const double d3 = single(3.4116192e-13 * g * e * rm + 2.172192e-8 * e * a + 3.1944e-13 * rt * e * rm) +
                      2.172192e-14 * e * g * rt + 3.1944e-19 * rm * e * g * rt;
    const double den[4] = {2.2e6 * i + 2.2e12, d1, d2, d3};

    float out[10];
    // The fixed shelf takes the place of a free first-order section: toneStack folds it into its
    // second section, so it has to be in out beforehand.
    designHighShelf1(out, 1624.62f, -3.02f, layout);
    toneStack(s, 67, 0.93163f, num, den, out);
}

void midBoostWords(Shadows& s, bool on)
{
    float section[5];
    // When off, the gain is 0 dB and the words are still written. That replaces the boosted
    // section from an earlier call; skipping the write would leave the boost in place.
    designPeaking(section, 750.0f, on ? 4.27f : 0.0f, 0.4043f, layout);
    sectionEveryOther(s, 97, section);
    designPeaking(section, 150.0f, on ? 1.98f : 0.0f, 0.6139f, layout);
    sectionEveryOther(s, 107, section);
}

void presenceWords(Shadows& s, float x)
{
    constexpr float butterworthQ = 0.70710677f;
    float section[5];
    designHighShelf2(section, map5(x, 800.0f, 800.0f, 800.0f, 750.0f, 700.0f), map5(x, 2.0f, 2.0f, 2.0f, 4.5f, 6.0f),
                     butterworthQ, layout);
    // Each section is written twice and takes ten words, so 126 is followed by 136, and the two
    // words at 146 are left for OUT GAIN.
    s.coefficientSectionTwice(126, section);
    designHighShelf2(section, map5(x, 4000.0f, 2500.0f, 2500.0f, 2500.0f, 2500.0f),
                     map5(x, -5.0f, -0.5f, 3.5f, 4.5f, 6.0f), butterworthQ, layout);
    s.coefficientSectionTwice(136, section);

    // Both first-order shelves share this gain, which peaks at 1 dB at knob 5 and is 0 at either
    // end. Their corners therefore have no effect at 0 and 10.
    const float g = map5(x, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f);
    float a[5];
    float b[5];
    designHighShelf1(a, map5(x, 1354.4f, 1354.4f, 1419.3f, 1226.5f, 727.2f), g, layout);
    designHighShelf1(b, map5(x, 4194.0f, 1555.4f, 1583.5f, 1583.5f, 727.2f), g, layout);
    float product[5];
    firstOrderProduct(product, biquadLoad(a, layout), biquadLoad(b, layout));
    s.coefficientSectionTwice(148, product);
}

void sagWords(Shadows& s, float sagKnob)
{
    // Same first half as HARROW's scale, but a steeper second line: it starts from 0.5 at knob 5
    // and ends at 0.9, so a reaches about 0.508 at knob 10.
    const float x = sagKnob < 5.0f ? 0.1f * sagKnob : 0.08f * sagKnob + 0.1f;
    const float a = sag5(x, 1e-4f, 0.02f, 0.04f, 0.07f, 0.7998242f);
    s.programFloat(0, a);
    s.programFloat(40, a);
    // Not monotonic: the program's own curve rises to 0.356 at a quarter and falls back by half.
    const float b = sag5(x, 1e-4f, 0.356f, 0.071f, 0.124f, 0.7998394f);
    for (int word : {54, 94, 100, 140})
        s.programFloat(word, b);
    const float c = sag5(x, 1e-4f, 0.055f, 0.11f, 0.1925f, 0.7998585f);
    s.programFloat(1, c);
    s.programFloat(41, c);
    const float d = sag5(x, 1e-4f, 0.03f, 0.06f, 0.105f, 0.799834f);
    for (int word : {55, 95, 154, 155, 194, 195})
        s.programFloat(word, d);
    s.coefficientPair(168, d);

    // Derived from x, not from the knob: x is 0.2 at knob 2, and from there on r stays at 1 and
    // the four words below hold their final values.
    const float r = x >= 0.2f ? 1.0f : 5.0f * x;
    s.coefficientPair(174, sag3(r, 1000.661f, 52.58018f, 25.16018f));
    s.coefficientPair(170, sag3(r, 1000.661f, 1.58741f, 0.3154872f));
    const float v = sag3(r, 0.0009993392f, 0.01901857f, 0.03974533f);
    s.coefficientPair(178, v * byFamily(5.5629258e-5f, 6.0548577e-5f));
    s.coefficientPair(180, v * byFamily(6.2173465e-5f, 6.7671454e-5f));
}
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    loadFamilyImages(s, fxImages::cirraProgramImage48, fxImages::cirraProgramImage44, fxImages::cirraCoefficientImage48,
                     fxImages::cirraCoefficientImage44);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const Knobs k{params};
    cabinet(s, 303, k.on(cabSim), 0.003059901f, 0.004653012f);
    voicing(s, k);
    toneStackWords(s, k);
    midBoostWords(s, k.on(midBoost));
    presenceWords(s, k[presence]);
    s.coefficientFloat(65, map5(k[master], 0.0009988754f, 0.09450811f, 0.1998929f, 0.3192035f, 0.5011043f));
    s.coefficientPair(146,
                      0.011441896f * map5(k[outGain], 0.0009988755f, 0.06306517f, 0.2511263f, 0.5011243f, 0.9999183f));
    sagWords(s, k[sag]);

    // The ranges skip coefficient words this model never changes. A word newly set by a helper
    // reaches the DSP only if it falls inside one of these ranges.
    s.sendCoefficients(303, 305);
    s.sendCoefficients(14, 43);
    s.sendCoefficients(65, 181);
    s.sendProgram(0, 1);
    s.sendProgram(40, 55);
    s.sendProgram(94, 100);
    s.sendProgram(138, 195);
}

const ModelDefinition definition =
    modelDefinition(specs, "gain=5,bass=5,mid=5,treb=5,pres=5,mstr=5,out=5,sag=5,cab=1,midb=0,bri=0,bot=0");
} // namespace cirra

namespace tamber
{
namespace
{
enum Param
{
    volume,
    bass,
    middle,
    treble,
    outGain,
    bright,
    cabSim
};

constexpr Spec specs[] = {
    knob("vol", "VOLUME"),   knob("bass", "BASS"),        knob("mid", "MIDDLE"),        knob("treb", "TREBLE"),
    knob("out", "OUT GAIN"), switchSpec("bri", "BRIGHT"), switchSpec("cab", "CAB SIM"),
};

void voicing(Shadows& s, float x, bool brightOn)
{
    // Left unset here, so each branch has to assign all five before the design call.
    float f, g, dp, dz, scaleDb;
    if (brightOn)
    {
        f = map5(x, 984.5f, 1095.1f, 1468.7f, 1550.5f, 1625.3f);
        g = map5(x, -14.551f, -11.25f, -5.748f, -1.94f, 0.485f);
        dp = map5(x, 2.4291f, 2.3855f, 2.2833f, 2.7896f, 2.6014f);
        dz = map5(x, 2.4207f, 2.5221f, 2.2397f, 2.6428f, 2.6852f);
        scaleDb = map5(x, -45.48f, -5.59f, -3.77f, -3.39f, -2.673f);
    }
    else
    {
        f = map5(x, 180.9f, 226.1f, 321.6f, 466.2f, 1521.9f);
        g = map5(x, -5.984f, -3.842f, -1.511f, -0.99f, 0.0f);
        // The design takes Q values, passed as the reciprocals of dp and dz. With BRIGHT off both
        // are 2, which makes both Q values 0.5; with it on they vary with the knob and differ from
        // each other.
        dp = 2.0f;
        dz = 2.0f;
        scaleDb = map5(x, -53.98f, -12.96f, -8.0f, -4.34f, -2.19f);
    }
    float section[5];
    designLowShelfTwoQ(section, f, g, 1.0f / dp, 1.0f / dz, layout);
    // Level and shape go into the same section: VOLUME has no gain word of its own, and scaleDb
    // carries most of its range, from -53.98 to -2.19 dB with BRIGHT off.
    biquadScaleDb(section, scaleDb, layout);
    sectionEveryOther(s, 32, section);
}

void toneStackWords(Shadows& s, const Knobs& k)
{
    const float rtf = 250000.0f * map5(k[treble], 0.003f, 0.047f, 0.46f, 0.789f, 0.883f);
    const float rbf = 250000.0f * map5(k[bass], 0.001f, 0.028f, 0.146f, 0.393f, 0.701f);
    const float rmf = 10000.0f * map5(k[middle], 0.0f, 0.12f, 0.432f, 0.706f, 0.827f);
    const double rt = rtf;
    const double rb = rbf;
    const double rm = rmf;
    // Subtracted in float before widening, unlike a below, which is formed in double. At knobs of
    // 5: rt = 115000, rb = 36500 and rm = 4320, which gives d = 135000, e = 119320 and sum =
    // 155820.
    const double d = 250000.0f - rtf;
    const double a = rm + 250000.0;
    const double e = single(rt + rm);
    const double sum = single(rt + rb + rm);

    const double n2 =
        single(3.075e-6 * rb + 2.0823e-6 * rt + 4.6004e-9 * rb * rm + 2.07e-6 * rb + 6.6704e-6 * rm + 0.00207) +
        1.23e-8 * d + 5.175e-6 * rm;
    const double num[4] = {0.0, 1.5e-4 * rt + 0.08215 * rb + 0.13815 * rm + 82.15, n2,
                           1.722e-10 * rm + 1.722e-13 * rb * rm + 6.888e-11 * e + 6.888e-14 * rb * e};
    // Summed in float throughout; with the knobs at 5 it is 1156820.
    const double d0 = 1001000.0f + rmf + rbf + rtf;
    const double d1 =
        single(1.38e-7 * rt * rm + 0.014032 * rt + 5.6e-8 * rb * rm + 0.09595 * rb + 0.152006 * rm + 13895.95) +
        1.5e-10 * d * sum + 8.2e-8 * rb * rt + 1.5015e-4 * d;
    const double d2 = single(single(2.5292e-11 * rt * rm + 2.5415e-6 * rt + 5.0596e-9 * rb * rm + 4.6127e-4 * rb +
                                    7.1296e-6 * rm + 0.46127) +
                             1.437e-11 * d * rb + 2.27784e-11 * d * rm + 2.08437e-6 * d + 4.715e-10 * rt * rb +
                             4.592e-15 * rt * rb * rm) +
                      1.23e-17 * d * rt * rb + 2.07e-17 * d * rt * rm + 8.4e-18 * d * rb * rm + 2.0823e-12 * d * rt;
    const double d3 =
        single(single(6.888e-19 * rt * rb * rm + 6.888e-16 * rt * rm + 6.888e-11 * a + 6.888e-14 * rb * a) +
               6.888e-22 * d * rt * rm + 6.888e-17 * d * rt + 7.5768e-16 * d * rm + 7.5768e-19 * d * rb * rm) +
        6.888e-20 * d * rt * rb + 6.888e-25 * d * rt * rb * rm;
    const double den[4] = {d0, d1, d2, d3};

    // A neutral first-order section: the second section keeps only the third pole and a zero at DC.
    float out[10];
    biquadSetIdentity(out, layout);
    toneStack(s, 12, 1.08143f, num, den, out);
}
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    loadFamilyImages(s, fxImages::tamberProgramImage48, fxImages::tamberProgramImage44,
                     fxImages::tamberCoefficientImage48, fxImages::tamberCoefficientImage44);
}

// This model has no SAG, so no program words are set or sent; all its controls end in coefficient
// words 12 to 55 and the cabinet words.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const Knobs k{params};
    cabinet(s, 183, k.on(cabSim), 0.2910297f, 0.3100539f);
    voicing(s, k[volume], k.on(bright));
    toneStackWords(s, k);
    s.coefficientFloat(55,
                       0.084041573f * map5(k[outGain], 0.0009988755f, 0.06306517f, 0.2511263f, 0.5011243f, 0.9999183f));
    s.sendCoefficients(183, 185);
    s.sendCoefficients(12, 55);
}

const ModelDefinition definition = modelDefinition(specs, "vol=5,bass=5,mid=5,treb=5,out=5,bri=0,cab=1");
} // namespace tamber

namespace corvin
{
namespace
{
enum Param
{
    volume,
    bass,
    treble,
    outGain,
    sag
};

// The continuous knobs of this model start at 1.
constexpr Spec knobFromOne(const char* key, const char* label)
{
    return linear(key, label, codeWords, 1.0f, 10.0f, 0.1f, "%.1f");
}

// Kept apart from the enum, so it does not follow by itself: it must equal the position of CAB SIM
// in specs, one past sag.
constexpr int cabSim = 5;

constexpr Spec specs[] = {
    knobFromOne("vol", "VOLUME"),   knobFromOne("bass", "BASS"), knobFromOne("treb", "TREBLE"),
    knobFromOne("out", "OUT GAIN"), knobFromOne("sag", "SAG"),   switchSpec("cab", "CAB SIM"),
};

float map5From1(float x, float y0, float y1, float y2, float y3, float y4)
{
    // Starting at 1 moves the breakpoints to 1, 3.25, 5.5, 7.75 and 10. The preset's 5.5 therefore
    // lands on the middle value.
    return mapLinear5(x, 1.0f, 10.0f, y0, y1, y2, y3, y4);
}

float map3From1(float x, float y0, float y1, float y2)
{
    return mapLinear3(x, 1.0f, 10.0f, y0, y1, y2);
}

void toneStackWords(Shadows& s, const Knobs& k)
{
    // The two controls have the same curve with its middle value at 5.5, where rt = rb = 50000, d
    // = 200000 and p = 100000. The knob minimum of 1 still leaves 250, so neither becomes zero.
    const float rtf = 250000.0f * map3From1(k[treble], 0.001f, 0.2f, 1.0f);
    const float rbf = 250000.0f * map3From1(k[bass], 0.001f, 0.2f, 1.0f);
    const double rt = rtf;
    const double rb = rbf;
    const double d = 250000.0f - rtf;
    const double p = single(rb + rt);

    const double num[4] = {0.0, 25.0 * rt + 10025.0 * rb + 1.0013e8,
                           0.02499 * d + 0.625 * rb + 3.57149 * rb + 2499.0 + 0.39249 * rt,
                           7.99e-10 * d * rb + 1.2549e-8 * rt * rb + 7.99e-5 * rb};
    const double d2 =
        single(2.87549e-6 * d * rb + 0.394989 * d + 5.2696e-5 * rt * rb + 50.89109 * rb + 2499.0 + 0.39249 * rt) +
        3.9249e-7 * d * rt + 2.5e-12 * d * rt * rb;
    const double den[4] = {1.0068e11 + 100000.0 * p,
                           25.17 * d + 0.01 * rt * rb + 1594.96 * rt + 11526.96 * rb + 1.580126e9 + 2.5e-5 * d * p, d2,
                           1.2549e-14 * d * rt * rb + 0.00313725 * rb + 7.99e-5 * rb};

    float out[10];
    // The shelf at 26 Hz shares the second section with the tone stack's third pole and must be
    // designed before toneStack reads it.
    designLowShelf1(out, 26.0f, -3.0f, layout);
    toneStack(s, 12, 0.430527f, num, den, out);
}

void sagWords(Shadows& s, float sagKnob)
{
    // The knob's travel maps inside the curves: their end points 0 and 1 are never reached.
    const float x = 0.1f * (sagKnob - 1.0f) + 0.05f;
    const float a = sag5(x, 1e-5f, 0.135f, 0.27f, 0.335f, 0.45f);
    s.programFloat(0, a);
    s.programFloat(40, a);
    const float b = sag5(x, 1e-4f, 0.105f, 0.21f, 0.3225f, 0.45f);
    s.programFloat(1, b);
    s.programFloat(41, b);
    const float c = sag5(x, 1e-4f, 0.08505f, 0.17f, 0.2975f, 0.45f);
    for (int word : {54, 55, 94, 95})
        s.programFloat(word, c);
    s.coefficientPair(106, c);
    const float d = sag5(x, 1e-4f, 0.05005f, 0.1f, 0.28f, 0.45f);
    for (int word : {108, 109, 148, 149})
        s.programFloat(word, d);

    // Here x itself drives the three-point curves, so these words keep changing over the whole
    // knob, where HARROW and CIRRA settle at low settings.
    s.coefficientPair(112, sag3(x, 1000.6613f, 11.57748f, 3.802419f));
    s.coefficientPair(108, sag3(x, 100.1584f, 0.3986927f, 0.1001863f));
    const double v = sag3(x, 0.0009993392f, 0.08637483f, 0.2629904f);
    s.coefficientPair(116, static_cast<float>(v * byFamily(0.00013088252f, 0.00014245557f)));
    s.coefficientPair(118, static_cast<float>(v * byFamily(0.00011779581f, 0.00012821183f)));
}
} // namespace

void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    loadFamilyImages(s, fxImages::corvinProgramImage48, fxImages::corvinProgramImage44,
                     fxImages::corvinCoefficientImage48, fxImages::corvinCoefficientImage44);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const Knobs k{params};
    cabinet(s, 241, k.on(cabSim), 0.001124672f, 0.001694485f);
    // VOLUME is one plain level at word 5, ahead of the tone stack's words; its curve goes above 1
    // and reaches 2.580165 at the top.
    s.coefficientFloat(5, map5From1(k[volume], 0.0025772634f, 0.02292105f, 0.3225206f, 1.915443f, 2.580165f));
    toneStackWords(s, k);
    s.coefficientPair(54, 0.011221956f *
                              map5From1(k[outGain], 0.0009988755f, 0.06306517f, 0.2511263f, 0.5011243f, 0.9999183f));
    sagWords(s, k[sag]);

    s.sendCoefficients(241, 243);
    s.sendCoefficients(5, 55);
    // Sent apart from the range before it: 106 to 119 holds only the words of the sag curves, and
    // nothing between 56 and 105 depends on a knob.
    s.sendCoefficients(106, 119);
    s.sendProgram(0, 1);
    s.sendProgram(40, 55);
    s.sendProgram(94, 109);
    s.sendProgram(148, 149);
}

const ModelDefinition definition = modelDefinition(specs, "vol=5.5,bass=5.5,treb=5.5,out=5.5,sag=5.5,cab=1");
} // namespace corvin
} // namespace ampModels
} // namespace ae::fxmodels
