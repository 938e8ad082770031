// PRECISION LIMITER, 2-BAND DEESSER and TRIPLE DEQ: parameters, default presets and DSP words.
#include "models/fx/DynamicsInsertModels.h"

#include "models/filters/FilterMath.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/DynamicEqBand.h"
#include "models/fx/FxModelWords.h"
#include "models/fx/InsertModelImages.h"

namespace ae::fxmodels
{
namespace dynamicsInsertModels
{
namespace
{
using fxModelWords::loadImages;
using fxModelWords::Shadows;
using namespace fxParams;

// The limiter and the deesser tag their controls with this one change code. Their updates ignore
// the code argument and recompute the whole set of words, so there is nothing finer to tell apart.
constexpr uint32_t codeWords = 0x1;
} // namespace

namespace limiter
{
namespace
{
// The values index params, so their order has to stay that of the specs below.
enum Param
{
    inGain,
    outGain,
    squeeze,
    knee,
    autoGain,
    attack,
    release
};

constexpr Spec specs[] = {
    linear("gin", "IN GAIN", codeWords | ncl::unitDb, 0.0f, 18.0f, 0.25f, "%.2f"),
    linear("gout", "OUT GAIN", codeWords | ncl::unitDb, -18.0f, 0.0f, 0.25f, "%.2f"),
    integer("sqz", "SQUEEZE", codeWords, 0, 100),
    integer("knee", "KNEE", codeWords, 0, 10),
    integer("again", "AUTO GAIN", codeWords, 0, 1),
    linear("att", "ATTACK", codeWords | ncl::unitMs, 0.05f, 1.0f, 0.01f, "%.2f"),
    logarithmic("rel", "RELEASE", codeWords | ncl::unitMs, 20.0f, 2000.0f, 121, "%.0f"),
};

// The update overwrites the first and last pairs with the gains. The six words between them are
// not computed anywhere in the limiter code, yet go out again with each send, so they have to stay
// intact in the shadow.
constexpr float initCoefficients[10] = {1.0f, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 8.0f, 8.0f};
// The knee's width per KNEE step in the detector's log units; KNEE 0 is a hard knee, whose inverse width the DSP
// takes as 256.
constexpr double kneeStep = 0.005190504;
constexpr float hardKneeInverse = 256.0f;
// The program works with the input 18 dB down and makes it up at the output.
constexpr float headroomDb = 18.0f;
} // namespace

// The image has to be in the shadow before the first update, because computeWords fills in just
// some of the program words and sendWords transmits a few of the others along with them.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    loadImages(s, fxModelWords::isRate48kFamily() ? fxImages::limiterProgramImage48 : fxImages::limiterProgramImage44,
               initCoefficients);
}

// Writes to the shadows only; nothing reaches the DSP until sendWords runs with the same
// placement. The placement shifts each word index by a program and a coefficient base, and
// dspUpdate uses zero for both.
void computeWords(Shadows& s, ncl::Cpar** params, WordPlacement at)
{
    const auto value = [params](int i) { return params[i]->getValue(); };
    const float period = fxModelWords::clock().period;
    const int c = at.coefficient;
    const int p = at.program;

    // The two 18 dB offsets cancel: with IN GAIN and OUT GAIN at 0 the factors are about 0.126 and
    // 7.94, whose product is 1. Changing the headroom on one side alone would shift the overall
    // level.
    s.coefficientPair(c, lin(value(inGain) - headroomDb));
    s.coefficientPair(c + 8, lin(value(outGain) + headroomDb));

    const float k = value(knee);
    const double width = static_cast<double>(k) * kneeStep;
    // KNEE 0 has a width of 0, so it has to bypass the division; comparing with 0.5 separates it
    // from step 1. KNEE 1 gives an inverse of about 193 and KNEE 3 about 64, so the hard knee's
    // 256 continues the series upwards.
    s.programFloatPair(p + 26, k < 0.5f ? hardKneeInverse : static_cast<float>(1.0 / width));
    s.programFloatPair(p + 28, static_cast<float>(width));

    s.programFloatPair(p + 38, params[autoGain]->isOn() ? 1.0f : 0.0f);
    // Times in ms become rates per second and are then scaled by the clock period: a RELEASE of
    // 500 ms gives 2 times the period. The control ranges start at 20 ms and 0.05 ms, so neither
    // division meets a zero.
    s.programFloatPair(p + 42, 1000.0f / value(release) * period);
    s.programFloatPair(p + 44, 1000.0f / value(attack) * period);

    const float q = value(squeeze);
    // SQUEEZE moves the two factors in opposite directions: 0 gives 1 and 0.5, 50 gives 0.5 and
    // 0.75, 100 gives 0 and 1.
    s.programFloatPair(p + 76, 1.0f - q / 100.0f);
    s.programFloatPair(p + 78, q / 200.0f + 0.5f);
}

// The ranges have to cover each word computeWords writes, since a word left out would change in
// the shadow but not on the DSP. Extend both functions together.
void sendWords(Shadows& s, WordPlacement at)
{
    s.sendCoefficients(at.coefficient, at.coefficient + 9);
    s.sendProgram(at.program + 26, at.program + 29);
    // Words 40 and 41 keep their image values and go out again with the range.
    s.sendProgram(at.program + 38, at.program + 45);
    s.sendProgram(at.program + 76, at.program + 79);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    constexpr WordPlacement fromStart{0, 0};
    computeWords(s, params, fromStart);
    sendWords(s, fromStart);
}

const ModelDefinition definition = modelDefinition(specs, "gin=0,gout=-0.5,sqz=0,knee=3,again=1,att=0.05,rel=500");
} // namespace limiter

namespace deesser
{
namespace
{
enum Param
{
    low,
    high,
    lowSide,
    highSide,
    gender,
    mode
};

// The first half holds the short names, as the default preset spells them, and the second half the
// long ones in the same order. Both halves have to grow together.
const char* const genderNames[] = {"f", "m", "FEMALE", "MALE"};
const char* const modeNames[] = {"st", "ms", "STEREO", "MID/SIDE"};

constexpr Spec specs[] = {
    linear("lo", "LOW", codeWords, 0.0f, 50.0f, 1.0f, "%.0f"),
    linear("hi", "HIGH", codeWords, 0.0f, 50.0f, 1.0f, "%.0f"),
    linear("los", "LOW (S)", codeWords, 0.0f, 50.0f, 1.0f, "%.0f"),
    linear("his", "HIGH (S)", codeWords, 0.0f, 50.0f, 1.0f, "%.0f"),
    listWithLongNames("gdr", "GENDER", codeWords, genderNames),
    listWithLongNames("mode", "MODE", codeWords, modeNames),
};

// A band's three detector words: row 0 at high rate, row 1 otherwise; rows 2 and 3 the same once the band acts.
constexpr float bandWords[4][3] = {
    {-0.29797947f, 1.0f, -0.10850536f},
    {-0.22415204f, 1.0f, -0.13119312f},
    {-0.33952275f, 1.07984853f, -0.14681058f},
    {-0.26603493f, 1.08088636f, -0.17019659f},
};
// LOW and HIGH move in steps of 1, so this threshold merely separates 0 from the settings above
// it.
constexpr float activeAmount = 0.01f;

// The voice filter's ten words by GENDER (f, m) and rate family (high, other).
constexpr float genderFilters[2][2][10] = {
    {{1.32691586f, 1.34661984f, -1.20475948f, 0.33442736f, -2.07091475f, 1.43200684f, -0.68800795f, 0.08871726f,
      0.94005358f, -0.8225655f},
     {1.31316447f, 1.15673006f, -1.10382783f, 0.29807034f, -1.86240244f, 1.21346164f, -0.66422367f, 0.0927872f,
      0.79074162f, -0.81442559f}},
    {{1.47360003f, 1.84613669f, -1.60496294f, 0.53801817f, -2.78196907f, 2.09361911f, -0.78525025f, 0.08635531f,
      1.19579816f, -0.8272894f},
     {1.47176099f, 1.70621586f, -1.49292493f, 0.51039529f, -2.6116724f, 1.89555728f, -0.75564581f, 0.09127454f,
      1.08184159f, -0.81745094f}},
};

/** The band's detector words for an amount, in words first, first + 2 and first + 4. */
void writeBand(Shadows& s, int first, float amount, int rateRow)
{
    // For example, rate row 1 with an amount of 5 selects row 3, and with an amount of 0 it
    // selects row 1.
    const float* w = bandWords[rateRow + (amount > activeAmount ? 2 : 0)];
    for (int j = 0; j < 3; ++j)
        s.coefficientFloat(first + 2 * j, w[j]);
}
} // namespace

// The update sends no program words and stops at coefficient 75, so the whole program and
// coefficients 76 to 79 come from here alone.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const bool rate48 = fxModelWords::isRate48kFamily();
    s.loadProgram(0, rate48 ? fxImages::deesserProgramImage48 : fxImages::deesserProgramImage44, 68);
    s.loadCoefficients(0, rate48 ? fxImages::deesserCoefficientImage48 : fxImages::deesserCoefficientImage44, 80);
    s.sendProgram(0, 67, true);
    s.sendCoefficients(0, 79, true);
}

void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t, uint32_t* programShadow, uint32_t* coefficientShadow,
               uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    const auto value = [params](int i) { return params[i]->getValue(); };
    const bool midSide = params[mode]->getIndex() == 1;
    const int rateRow = fxModelWords::isRate48kFamily() ? 0 : 1;

    // Words 1 to 3, 26, 27, 60, 61 and 72 to 75 depend on the mode as one set and have to switch
    // together.
    s.coefficientFloat(1, midSide ? -1.0f : 1.0f);
    s.coefficientPair(2, midSide ? 1.0f : 0.0f);
    s.coefficientPair(26, midSide ? 1.0f : 0.5f);
    s.coefficientPair(60, midSide ? 1.0f : 0.5f);
    const float matrix[2][4] = {{1.0f, 1.0f, 0.0f, 0.0f}, {0.5f, -0.5f, 0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i)
        s.coefficientFloat(72 + i, matrix[midSide ? 1 : 0][i]);

    // In stereo both channels follow LOW and HIGH; mid/side gives the side its own amounts.
    const float lo = value(low);
    const float hi = value(high);
    const float loSide = midSide ? value(lowSide) : lo;
    const float hiSide = midSide ? value(highSide) : hi;
    // The two channels' words are interleaved: the first call fills 32, 34 and 36, the second 33,
    // 35 and 37. The high band repeats this from word 66.
    writeBand(s, 32, lo, rateRow);
    writeBand(s, 33, loSide, rateRow);
    writeBand(s, 66, hi, rateRow);
    writeBand(s, 67, hiSide, rateRow);
    // The amounts also go out directly, scaled by a thousandth, so the top setting of 50 becomes
    // 0.05. The even word belongs to the first channel and the odd one to the second, or to the
    // side in mid/side.
    s.coefficientFloat(24, static_cast<float>(static_cast<double>(lo) * 0.001));
    s.coefficientFloat(25, static_cast<float>(static_cast<double>(loSide) * 0.001));
    s.coefficientFloat(58, static_cast<float>(static_cast<double>(hi) * 0.001));
    s.coefficientFloat(59, static_cast<float>(static_cast<double>(hiSide) * 0.001));

    // Any index other than 1 falls back to the first table, which keeps the lookup within its two
    // rows.
    const int g = params[gender]->getIndex() == 1 ? 1 : 0;
    const float(&filter)[10] = genderFilters[g][rateRow];
    for (int i = 0; i < 10; ++i)
        s.coefficientPair(4 + 2 * i, filter[i]);

    // The range includes words this function does not write, such as 0, 28 to 31 and 38 to 57.
    // They repeat what dspInit loaded into the shadow.
    s.sendCoefficients(0, 75);
}

const ModelDefinition definition = modelDefinition(specs, "lo=0,hi=0,los=0,his=0,gdr=f,mode=st");
} // namespace deesser

namespace tripleDeq
{
namespace
{
using dynamicEqBand::spec;

// The update finds a band's bit by shifting this one left by the band number, so the three codes
// have to remain adjacent bits in band order.
constexpr uint32_t band1 = 0x10;
constexpr uint32_t band2 = 0x20;
constexpr uint32_t band3 = 0x40;
constexpr int bandCount = 3;
// With the first band at word 14, the bands start at 14, 70 and 126. The last word written is 126
// + 41 = 167, which is exactly the end of the 168-word program image.
constexpr int bandProgramStride = 56;
constexpr int firstBandProgram = 14;
constexpr int bandCoefficientWords = 10;

// clang-format off
constexpr Spec specs[] = {
    spec(dynamicEqBand::threshold, "1-thr", "1-THR", band1),
    spec(dynamicEqBand::ratio, "1-ratio", "1-RATIO", band1),
    spec(dynamicEqBand::attack, "1-att", "1-ATT", band1),
    spec(dynamicEqBand::release, "1-rel", "1-REL", band1),
    spec(dynamicEqBand::filter, "1-filt", "1-FILTER", band1),
    spec(dynamicEqBand::gain, "1-g", "1-GAIN", band1),
    spec(dynamicEqBand::freq, "1-f", "1-FREQ", band1),
    spec(dynamicEqBand::q, "1-q", "1-Q", band1),
    spec(dynamicEqBand::mode, "1-mode", "1-MODE", band1),
    spec(dynamicEqBand::threshold, "2-thr", "2-THR", band2),
    spec(dynamicEqBand::ratio, "2-ratio", "2-RATIO", band2),
    spec(dynamicEqBand::attack, "2-att", "2-ATT", band2),
    spec(dynamicEqBand::release, "2-rel", "2-REL", band2),
    spec(dynamicEqBand::filter, "2-filt", "2-FILTER", band2),
    spec(dynamicEqBand::gain, "2-g", "2-GAIN", band2),
    spec(dynamicEqBand::freq, "2-f", "2-FREQ", band2),
    spec(dynamicEqBand::q, "2-q", "2-Q", band2),
    spec(dynamicEqBand::mode, "2-mode", "2-MODE", band2),
    spec(dynamicEqBand::threshold, "3-thr", "3-THR", band3),
    spec(dynamicEqBand::ratio, "3-ratio", "3-RATIO", band3),
    spec(dynamicEqBand::attack, "3-att", "3-ATT", band3),
    spec(dynamicEqBand::release, "3-rel", "3-REL", band3),
    spec(dynamicEqBand::filter, "3-filt", "3-FILTER", band3),
    spec(dynamicEqBand::gain, "3-g", "3-GAIN", band3),
    spec(dynamicEqBand::freq, "3-f", "3-FREQ", band3),
    spec(dynamicEqBand::q, "3-q", "3-Q", band3),
    spec(dynamicEqBand::mode, "3-mode", "3-MODE", band3),
};
// clang-format on
} // namespace

// One program image serves both rate families here. It supplies the band words that the update
// never computes, such as those at offsets 2, 3 and 22 to 39 from each band's start.
void dspInit(ae::Cfxunit& unit, uint32_t* programShadow, uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    s.loadProgram(0, fxImages::tripleDeqProgramImage, 168);
    s.sendProgram(0, 167, true);
    // The coefficient shadow is still clear: the sections start silent until the update designs them.
    s.sendCoefficients(0, bandCount * bandCoefficientWords - 1, true);
}

// Recomputes only the bands whose bit is set in the codes, so the first update after dspInit needs
// all three bits for each section to be designed.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** params, uint32_t codes, uint32_t* programShadow,
               uint32_t* coefficientShadow, uint32_t*)
{
    Shadows s(unit, programShadow, coefficientShadow, nullptr);
    for (int n = 0; n < bandCount; ++n)
    {
        // Code 0x20, for instance, passes only for n = 1, which leads to program word 70,
        // coefficient word 10 and the nine controls from params[9].
        if ((codes & (band1 << n)) == 0)
            continue;
        const int p = firstBandProgram + bandProgramStride * n;
        const int c = bandCoefficientWords * n;
        // The offset relies on the specs listing the bands one after another, each with its nine
        // controls in the order of dynamicEqBand::Param.
        dynamicEqBand::compute(s, p, c, dynamicEqBand::read(params, dynamicEqBand::paramCount * n));
        // These three ranges mirror what compute writes. Offsets 2 and 3 lie inside the first and
        // are sent again with their image values.
        s.sendProgram(p, p + 21);
        s.sendProgram(p + 40, p + 41);
        s.sendCoefficients(c, c + bandCoefficientWords - 1);
    }
}

// A gain of 0 dB makes each band's depth word lin(0) - 1 = 0, so the default leaves the filters
// without depth until a GAIN is moved.
const ModelDefinition definition =
    modelDefinition(specs, "1-thr=-20,1-ratio=2,1-att=50,1-rel=300,1-mode=high,1-filt=bp,1-g=0,1-f=150,1-q=1\n"
                           "2-thr=-20,2-ratio=2,2-att=50,2-rel=300,2-mode=high,2-filt=bp,2-g=0,2-f=800,2-q=1\n"
                           "3-thr=-20,3-ratio=2,3-att=50,3-rel=300,3-mode=high,3-filt=bp,3-g=0,3-f=4000,3-q=1");
} // namespace tripleDeq
} // namespace dynamicsInsertModels
} // namespace ae::fxmodels
