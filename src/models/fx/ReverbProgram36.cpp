// DSP program 36: the shared delay layout and templates, and the words of its seven reverbs.
#include "models/fx/ReverbProgram36.h"

#include "models/dynamics/DynFormulas.h"
#include "models/filters/FilterMath.h"

#include <algorithm>
#include <cmath>

namespace ae::fxmodels
{
using namespace fxModelWords;
using namespace reverbTaps;

// Turns a model's raw size into the factor applied to the tap lengths. It grows with the sample
// rate so that a length keeps its time: raw 0.6 gives 0.6 at 48 kHz and 0.55125 at 44.1 kHz. The
// cap at 1 keeps a tap within its tabled length; at 96 kHz the same 0.6 would be 1.2 and becomes
// 1.
float reverbSizeScale(double raw)
{
    const double fs = fxModelWords::clock().fs;
    return std::min(1.0f, (float) (fs * raw / 48000.0));
}

// Phase step for a rate of 10 x 2^(4m), which doubles with each 0.25 of m and runs from 10 at m =
// 0 to 160 at m = 1. The step per sample is scaled by 2^31 and truncated: m = 0 at 48 kHz gives
// 447392, the value word 45 has in hallTail.
uint32_t modulationRateWord(double m)
{
    // The step is rounded to single precision before scaling, so the low bits of the word depend
    // on this cast.
    const float step = (float) (10.0 * std::pow(2.0, 4.0 * m) * (double) fxModelWords::clock().period);
    return truncatedWord((double) step * 2147483648.0);
}

// Both lines get the same delay, so the two addresses differ only by their line tops. 50 ms at 48
// kHz is 2400 samples; the product is passed on unrounded in double.
PreDelayTaps preDelayTaps(float ms, int32_t lineA, int32_t lineB)
{
    const double d = (double) ms * fxModelWords::clock().fs / 1000.0;
    return {tapAddress(lineA, d), tapAddress(lineB, d)};
}

// Resolves one table entry to a delay address. Line taps sit below the top of their line by the
// scaled length, spread taps sit below the pre-delay address, and pre-delay and echo taps take
// addresses that the caller has already put in the rules.
int32_t reverbTapWord(const ReverbTap& tap, const ReverbTapRules& r)
{
    using Kind = ReverbTap::Kind;
    // The meaning of tap.top depends on the kind: a whole address for fixed, the start of the
    // subtraction for lines, and a signed offset for preA and preB.
    switch (tap.kind)
    {
        case Kind::fixed:
            return tap.top;
        case Kind::line:
        case Kind::lineMin16:
        {
            // The floor matters for short taps at small sizes. ROOM's lineMin(248816, 140) at
            // scale 0.1 would sit 14 below the top; the floor makes it 16, address 248800. A plain
            // line tap has no such limit here and may come closer.
            const int floor = tap.kind == Kind::lineMin16 ? 16 : 0;
            // The three line modes differ in where they round. This one multiplies in double, so a
            // product just under a whole number stays under it and is truncated down, where a
            // single-precision product could round up and land one address away.
            if (r.line == ReverbTapRules::Line::exact)
                return tap.top - std::max(floor, (int32_t) ((double) tap.length * (double) r.s));
            const float ls = tap.length * r.s;
            // Here the float difference is truncated, not the length, so a fractional length is
            // rounded up. With top 248816, length 355 and scale 0.3, 248816 - 106.5 gives 248709,
            // which is 107 below the top; truncating the length would give 106. Anything under 16
            // is set to 16 for both line kinds.
            if (r.line == ReverbTapRules::Line::floor16)
                return ls < 16.0f ? tap.top - 16 : (int32_t) ((float) tap.top - ls);
            return tap.top - std::max(floor, (int32_t) ls);
        }
        // The offset is added, so preA(0) is the pre-delay address itself and preB(-16) lies 16
        // below it.
        case Kind::preA:
            return r.pre.a + tap.top;
        case Kind::preB:
            return r.pre.b + tap.top;
        case Kind::spreadA:
        case Kind::spreadB:
        {
            // Spread taps hang off the pre-delay address, so they move with PRE DLY as well as
            // SPREAD.
            const int32_t base = tap.kind == Kind::spreadA ? r.pre.a : r.pre.b;
            // The two branches use the same formula in different precision, which can move the
            // truncated result by one address. HALL is the one caller that asks for double.
            if (r.doubleSpread)
                return base - (int32_t) (((double) tap.length * r.spread + tap.extra) * r.spreadScale);
            return base - (int32_t) ((tap.length * r.spread + tap.extra) * r.spreadScale);
        }
        // The echo addresses are complete when they arrive; PRE DLY is not added to them.
        case Kind::echoL:
            return r.echo.a;
        case Kind::echoR:
            return r.echo.b;
        // A kept entry has no address of its own. It falls through to the 0 below, which
        // writeReverbTaps avoids by skipping such entries before it calls this function.
        case Kind::kept:
            break;
    }
    return 0;
}

// Entry i of the table belongs to pair word first + i. A kept entry still occupies its index but
// leaves the shadow word as program36Init loaded it. Nothing is sent here; the caller must follow
// with sendPairs, which counts in pairs, not words.
void writeReverbTaps(Shadows& w, int first, const ReverbTap* taps, int count, const ReverbTapRules& rules)
{
    for (int i = 0; i < count; ++i)
        if (taps[i].kind != ReverbTap::Kind::kept)
            w.pairWord(first + i, reverbTapWord(taps[i], rules));
}

namespace
{
// These tops also stand in delayMap, so the constants and the map must change together.
constexpr int32_t preDelayLineA = 70000;
constexpr int32_t preDelayLineB = 120000;
// These counts size the image structs and the loads in program36Init. The pair count is in single
// words: 66 words are 33 pairs, numbered 0 to 32 in sendPairs.
constexpr int programWords = 46;
constexpr int coefficientWords = 49;
constexpr int pairTemplateWords = 66;
/** Program word cleared before every change of the delay structure. */
constexpr int structureHoldWord = 34;

// The 24 listed values leave the last 12 entries 0. The line taps in the tables below are written
// from tops 16 above one of these values, such as 224416 for 224400, so a tap at the 16-word floor
// lands exactly on the map value.
constexpr int32_t delayMap[36] = {1000,   2000,   4000,   6000,   8000,   10000,  11000,  12000,
                                  13000,  14000,  70000,  120000, 224400, 228800, 248800, 268800,
                                  280800, 292800, 312800, 332800, 344800, 356800, 376800, 396800};

// Starting addresses for all 66 pair words. Entries marked kept in the ROOM, CHAMBER and PLATE
// tables stay at these values for good, and so do words 0 to 5 in the models whose tables start at
// word 6. Changing a number here can therefore change several reverbs.
constexpr int32_t pairTemplate[pairTemplateWords] = {
    69040,  119040, 65200,  115200, 65200,  115200, 292470, 332050, 330870, 327730, 326540, 355160, 396070, 394110,
    391760, 390630, 223830, 246880, 245400, 244500, 243750, 280280, 312660, 310810, 308920, 307080, 304940, 227400,
    226390, 268030, 266370, 0,      0,      0,      0,      0,      119040, 68420,  59520,  113285, 550,    1620,
    3260,   5110,   8000,   10000,  11000,  12000,  13000,  14000,  390580, 376800, 65866,  117353, 54405,  107434,
    222550, 228800, 243370, 268800, 278120, 292800, 312800, 332800, 344800, 356800};

// The array is wrapped in a struct because a function cannot return a bare array, and programImage
// has to return one at compile time.
struct ProgramImage
{
    DynWord words[programWords];
};

struct CoefficientImage
{
    DynWord words[coefficientWords];
};

/** Words 32 to 45 of a program template. */
using ProgramTail = DynWord[programWords - 32];

// The third value is word 34, the structure hold word. The last two, words 44 and 45, are starting
// values that the updates replace: they equal what HALL computes for MOD SPD 0 at 48 kHz.
constexpr ProgramTail hallTail = {iw(432),   iw(432),     iw(0),     iw(0),  fw(0.95f),     fw(0.95f),   fw(0.05f),
                                  fw(0.05f), iw(1664525), iw(32767), iw(13), iw(536870912), fw(0.0001f), iw(447392)};
// Words 44 and 45 differ from hallTail, and neither the GATED nor the REVERSE update writes them,
// so 1.0 and 0 stay in force after init.
constexpr ProgramTail gatedTail = {iw(600),   iw(600),     iw(0),     iw(0),  fw(0.95f), fw(0.95f), fw(0.05f),
                                   fw(0.05f), iw(1664525), iw(32767), iw(13), iw(0),     fw(1.0f),  iw(0)};

// Joins a model's 32 head words with one of the two shared 14-word tails. The head is given as
// floats and converted here, while a tail mixes integer and float words and is already encoded.
constexpr ProgramImage programImage(const float (&head)[32], const ProgramTail& tail)
{
    ProgramImage image{};
    for (int i = 0; i < 32; ++i)
        image.words[i] = fw(head[i]);
    for (int i = 32; i < programWords; ++i)
        image.words[i] = tail[i - 32];
    return image;
}

/** A run of equal coefficient words; every word outside the runs is 0. */
struct WordRun
{
    // Both ends are inclusive, so a single word is written as {32, 32, value}.
    int first;
    int last;
    float value;
};

// Expands the runs into a full 49-word image; where runs overlap, the later one wins. The images
// are constexpr, so a run that goes past word 48 stops the build instead of writing outside the
// array.
template <size_t n> constexpr CoefficientImage coefficientImage(const WordRun (&runs)[n])
{
    CoefficientImage image{};
    // Words outside the runs are set to an encoded float zero first, so no word depends on how
    // DynWord initialises itself.
    for (auto& word : image.words)
        word = fw(0.0f);
    for (const auto& run : runs)
        for (int i = run.first; i <= run.last; ++i)
            image.words[i] = fw(run.value);
    return image;
}

// Must come before the new tap addresses are sent, which is why it sends its one word at once
// instead of leaving it to the program send at the end of an update. Each structure branch below
// starts with this call.
void sendStructureHold(Shadows& w)
{
    w.programBits(structureHoldWord, 0);
    w.sendProgram(structureHoldWord, structureHoldWord);
}

/** Full-band gain g1 into coefficient words 46 and 48 and the bass term into word 47. */
void writeDecayWords(Shadows& w, float g1, float bassTerm)
{
    // The bass term is the difference between the gain wanted at low frequencies and g1. The
    // models' decay constants are matched so that it comes out at about 0 when BASS MULT is 1,
    // positive above 1 and negative below.
    w.coefficientFloat(46, g1);
    w.coefficientFloat(47, bassTerm);
    w.coefficientFloat(48, g1);
}

// Indices come from the model's Param enum and are not checked against the table length.
float param(ncl::Cpar** p, int i)
{
    return p[i]->getValue();
}
} // namespace

// Common start of the seven models: the shadows are filled with the templates first, then sendInit
// sends them with the delay map. No control is read here, so the taps and gains are template
// values until an update runs, and that update needs the structure bit to place the taps.
void program36Init(Shadows& w, const DynWord* program, const DynWord* coefficients)
{
    w.loadProgram(0, program, programWords);
    w.loadCoefficients(0, coefficients, coefficientWords);
    w.loadPairs(pairTemplate, pairTemplateWords / 2);
    w.sendInit(programWords, coefficientWords, delayMap);
}

// HALL REVERB ----------------------------------------------------------------------------------------------------

namespace hallReverb
{
namespace
{
// Program words 0 to 31 of HALL. Its update writes only words 34, 44 and 45, so these stay as
// loaded.
constexpr float head[32] = {0.5f,    0.5f,     0.4375f,  -0.375f,  0.375f,   -0.5f,  0.5f,    -0.4375f,
                            -0.375f, -0.375f,  0.5f,     0.5f,     -0.4375f, 0.375f, -0.375f, -0.5f,
                            0.5f,    -0.4375f, -0.4375f, 0.375f,   0.375f,   0.5f,   -0.5f,   0.375f,
                            0.375f,  0.5f,     0.5f,     -0.4375f, -0.375f,  0.375f, 0.5625f, 0.5625f};
constexpr ProgramImage program = programImage(head, hallTail);
// Most of these are starting values that the first update replaces. Words 34, 41, 44 and 45 are
// not computed by HALL's update, so for them this table is the final value.
constexpr WordRun coefficientRuns[] = {{12, 13, 0.625f},  {14, 15, 0.1875f}, {28, 29, 0.125f}, {30, 31, 0.3125f},
                                       {32, 32, 0.9896f}, {33, 33, 0.4713f}, {34, 34, 0.999f}, {35, 36, 0.5938f},
                                       {40, 40, 0.1563f}, {41, 41, 0.9614f}, {44, 45, 1.0f},   {46, 46, 0.5547f},
                                       {48, 48, 0.5547f}};
constexpr CoefficientImage coefficients = coefficientImage(coefficientRuns);

// Entry 0 belongs to pair word 6, hence the 6 passed to writeReverbTaps and the pair 3 passed to
// sendPairs. With SIZE 50 at 48 kHz the scale is 0.6, so the first tap lies 198 below 224416, at
// 224218.
constexpr ReverbTap taps[60] = {
    line(224416, 330),  line(248816, 760),  line(248816, 1940), line(248816, 5080), line(248816, 6270),
    line(280816, 1650), line(312816, 760),  line(312816, 2680), line(312816, 5070), line(312816, 6210),
    line(344816, 610),  line(376816, 980),  line(376816, 2450), line(376816, 3350), line(376816, 4200),
    line(228816, 590),  line(268816, 210),  line(268816, 2050), line(268816, 3950), line(268816, 5790),
    line(268816, 7930), line(292816, 1480), line(332816, 230),  line(332816, 2880), line(332816, 4540),
    line(356816, 1100), line(356816, 2060), line(396816, 470),  line(396816, 580),  line(396816, 3260),
    spreadA(2380),      spreadB(4479),      spreadA(16379),     spreadB(20655),     line(1016, 380),
    line(2016, 450),    line(4016, 890),    line(6016, 740),    fixed(8000),        fixed(10000),
    fixed(11000),       fixed(12000),       fixed(13000),       fixed(14000),       line(396816, 4220),
    line(376816, 4430), spreadA(1082),      preB(-16),          spreadB(8122),      spreadA(13435),
    line(224416, 1290), line(228816, 2690), line(248816, 7210), line(268816, 8550), line(280816, 2270),
    line(292816, 2260), line(312816, 6220), line(332816, 6240), line(344816, 2850), line(356816, 4280)};

/** SHAPE's four tone words, each a fit over x = SHAPE (0..250) rounded to single precision. */
struct ShapeWords
{
    // In dspUpdate t1 goes to words 28 and 29, t2 to 30 and 31, t3 to 12 and 13, and t4 to 14 and
    // 15.
    float t1;
    float t2;
    float t3;
    float t4;
};

// The fits are piecewise and their pieces meet closely: t1 is about 0.4375 on both sides of 75,
// and t2 about 0.506 at 150. SHAPE 50 gives roughly 0.75, 0.1375, 0.1875 and 0.079. Keep the
// breakpoints and the coefficients together, or the tone will jump as SHAPE moves.
ShapeWords shapeWords(double x)
{
    // The zero initialisation is used: t1 has no branch for x of 150 and above, where its second
    // piece has just reached 0.
    ShapeWords t{};
    if (x < 75.0)
        t.t1 = (float) (-0.00018333 * x * x + 0.01041667 * x + 0.6875);
    else if (x < 150.0)
        t.t1 = (float) ((double) (float) (5000.0f / (float) (x * x)) + 0.0030555556 * x - 0.68055556);
    // The inner float casts in the t1 branch above and the outer casts here fix where rounding
    // happens; the sums themselves run in double.
    t.t2 = (float) (x < 150.0 ? 6.25e-6 * x * x + 0.0024375 * x : 1.26e-6 * x * x - 0.001817 * x + 0.7505);
    t.t3 =
        (float) (x < 100.0 ? 5e-5 * x * x + 0.00125 * x + 2.0816682e-17 : -1.875e-5 * x * x + 0.0036875 * x + 0.440625);
    const double x2 = x * x;
    t.t4 = (float) (-1.0416667e-9 * x2 * x2 + 5.162037e-7 * x2 * x - 7.0659722e-5 * x2 + 0.0039500661 * x);
    return t;
}
} // namespace

// Loads HALL's templates only; dspUpdate has to follow with the structure bit set to apply SIZE,
// SPREAD and PRE DLY.
void dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    program36Init(w, program.words, coefficients.words);
}

// Rewrites HALL's coefficients on every call and its delay taps only for a structure change. The
// taps go out first, then the coefficients, then the two modulation words.
void dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    const double fs = fxModelWords::clock().fs;
    // Computed outside the structure branch because the decay gains below need it too. SIZE 2 to
    // 100 gives a raw size of 0.216 to 1.
    const float s = reverbSizeScale(0.008 * param(p, pSize) + 0.2);
    if ((codes & reverbCodeStructure) != 0)
    {
        sendStructureHold(w);
        ReverbTapRules rules{};
        rules.line = ReverbTapRules::Line::exact;
        rules.doubleSpread = true;
        rules.s = s;
        // The spread grows with size as well as with SPREAD. At 48 kHz with SIZE 50 and SPREAD 25
        // it is (0.6 - 0.130375) x 1.05 x 0.5 + 0.08 = 0.3266, so spreadA(2380) lies 777 below the
        // pre-delay address. The 0.08 keeps the taps apart at SPREAD 0.
        rules.spread = (float) (((s - 0.130375) * 1.05 * param(p, pSpread) / 50.0) * fs / 48000.0 + 0.08);
        rules.spreadScale = 1.0f;
        rules.pre = preDelayTaps(param(p, pPreDelay), preDelayLineA, preDelayLineB);
        writeReverbTaps(w, 6, taps, 60, rules);
        // Pairs 3 to 32 are words 6 to 65, exactly the 60 entries just written.
        w.sendPairs(3, 32);
    }

    const double decay = param(p, pDecay);
    // loopDecay gives 10^(-k s / decay), so a larger room or a shorter DECAY lowers the gain. SIZE
    // 50 and DECAY 1.57 give about 0.713 at 48 kHz.
    const float g1 = loopDecay(0.3840625, s, decay);
    // The halved constant is three times the 0.3840625 of g1, so at BASS MULT 1 g2 is g1 cubed and
    // the bass term g2 / g1^2 - g1 vanishes. With the default 0.95 the term is about -0.037.
    const float g2 = (float) std::pow(10.0, -2.304374631 * s / decay / param(p, pBassMult) * 0.5);
    writeDecayWords(w, g1, g2 / (g1 * g1) - g1);

    w.coefficientFloat(40, onePoleCoefficient(param(p, pDamping)));
    // DIFFUSION 1 to 30 maps to 0.25 to 0.74; the default 25 gives about 0.656 in words 35 and 36.
    w.coefficientPair(35, mapLinear(param(p, pDiffusion), 1, 30, 0.25f, 0.74f));
    w.coefficientFloat(32, onePoleCoefficient(param(p, pLowCut)));
    w.coefficientFloat(33, onePoleCoefficient(param(p, pHighCut)));

    const auto shape = shapeWords(param(p, pShape));
    w.coefficientPair(28, shape.t1);
    w.coefficientPair(30, shape.t2);
    w.coefficientPair(12, shape.t3);
    w.coefficientPair(14, shape.t4);

    const double m = param(p, pModSpeed) / 100.0;
    // MOD SPD sets both words: this one climbs from 0.0001 to 0.00203, while word 45 rises
    // sixteenfold. Only word 45 takes the sample rate into account.
    w.programFloat(44, (float) (std::pow(20.3, m) * 0.0001));
    w.programBits(45, modulationRateWord(m));

    // Words 16 to 27 are not written by this update, so they are left out of the two ranges.
    w.sendCoefficients(12, 15);
    w.sendCoefficients(28, 48);
    w.sendProgram(44, 45);
}
} // namespace hallReverb

// ROOM, CHAMBER and PLATE REVERB ---------------------------------------------------------------------------------

namespace
{
/** What distinguishes ROOM, CHAMBER and PLATE in their shared update. */
struct EarlyEchoModel
{
    // Must have 66 entries, because earlyEchoUpdate writes from pair word 0 and passes the full
    // template length.
    const ReverbTap* taps;
    // The raw size is r = sizeSlope x SIZE + sizeOffset. ROOM and CHAMBER go from 0.1 at SIZE 4 to
    // 1 at SIZE 76; PLATE also starts at 0.1 but passes 1 near SIZE 39 and ends at about 1.93.
    double sizeSlope;
    double sizeOffset;
    /** The decay constants: g1 = 10^(-k1 r / DECAY), g2 = 10^(-k2 r / (DECAY BASS MULT)). */
    double k1;
    // k2 goes with k1 and rootOfG1. At BASS MULT 1, sqrt(g2) divided by the chosen denominator has
    // to give g1 back, so that word 47 is about 0. For ROOM: 2.763 / 2 - 1.5 x 0.5525 = 0.553,
    // close to k1.
    double k2;
    /** Word 47: sqrt(g2) / (sqrt(g1) g1) - g1 when set, else sqrt(g2) / g1^2 - g1. */
    bool rootOfG1;
    /** The model's spread factor F and scale of its spread products. */
    void (*spread)(ReverbTapRules& rules, double spread, double fs);
    /** Filters, diffusion, levels or feeds, SHAPE or ATTACK, with the damping word d. */
    void (*tone)(Shadows& w, ncl::Cpar** p, float d);
};

// One update for three models. It reads the controls through ROOM's enum, which is valid because
// the three tables agree on the rows used here; what differs comes from the model's constants and
// its spread and tone functions.
void earlyEchoUpdate(const EarlyEchoModel& model, ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog,
                     uint32_t* coef, uint32_t* pairs)
{
    using namespace roomReverb;
    Shadows w(unit, prog, coef, pairs);
    const double fs = fxModelWords::clock().fs;
    // The uncapped size, needed below for the gains as well as for the tap scale.
    const double r = model.sizeSlope * param(p, pSize) + model.sizeOffset;
    if ((codes & reverbCodeStructure) != 0)
    {
        sendStructureHold(w);
        ReverbTapRules rules{};
        rules.line = ReverbTapRules::Line::single;
        rules.s = reverbSizeScale(r);
        rules.pre = preDelayTaps(param(p, pPreDelay), preDelayLineA, preDelayLineB);
        // Echo times are measured from the line tops, not from the pre-delay tap, so PRE DLY does
        // not shift the echoes. ECHO L 250 at 48 kHz is 12000 samples.
        rules.echo = {tapAddress(preDelayLineA, param(p, pEchoLeft) * fs / 1000.0),
                      tapAddress(preDelayLineB, param(p, pEchoRight) * fs / 1000.0)};
        // Has to run before the taps are written, since it fills in the spread and spreadScale
        // they use.
        model.spread(rules, param(p, pSpread), fs);
        writeReverbTaps(w, 0, model.taps, pairTemplateWords, rules);
        // These tables also cover words 0 to 5, so all 33 pairs are sent.
        w.sendPairs(0, 32);
    }

    // These decays follow the raw size r, not s: they neither track the rate nor stop at 1.
    const double decay = param(p, pDecay);
    const float g1 = loopDecay(model.k1, r, decay);
    // BASS MULT stretches the decay time for the lows by multiplying DECAY before the division.
    const float g2 = loopDecay(model.k2, r, decay * param(p, pBassMult));
    const float denominator = model.rootOfG1 ? std::sqrt(g1) * g1 : g1 * g1;
    // With ROOM's defaults, SIZE 50, DECAY 2.5 and BASS MULT 1.2, r is 0.675, g1 about 0.709 and
    // the bass term about 0.109.
    writeDecayWords(w, g1, std::sqrt(g2) / denominator - g1);

    w.coefficientFloat(32, onePoleCoefficient(param(p, pLowCut)));
    w.coefficientFloat(33, onePoleCoefficient(param(p, pHighCut)));
    const float d = onePoleCoefficient(param(p, pDamping));
    w.coefficientFloat(40, d);
    // The damping word is passed along because the ROOM and CHAMBER tones scale some of their
    // words by 1 - d.
    model.tone(w, p, d);

    const double m = param(p, pSpin) / 100.0;
    // The factor 48000 x period is 1 at 48 kHz and falls as the rate rises, so the change per
    // second stays the same.
    w.programFloat(44, (float) (std::pow(20.3, m) * 0.0001 * 48000.0 * (double) fxModelWords::clock().period));
    // SPIN 0 needs its own case: the formula gives a rate of 10 at m = 0, not 0, and the
    // modulation would keep running.
    w.programBits(45, param(p, pSpin) > 0.0f ? modulationRateWord(m) : 0u);

    // The three tone functions write different words between 0 and 48, so the whole range is sent
    // instead of one range per model.
    w.sendCoefficients(0, 48);
    w.sendProgram(44, 45);
}

// The rate scales the SPREAD part but not the 0.02. SPREAD 25 at 48 kHz gives 0.19 + 0.02 = 0.21,
// which puts spreadA(13386) 2811 below the pre-delay address.
void roomSpread(ReverbTapRules& rules, double spread, double fs)
{
    rules.spread = (float) ((spread * 0.38 / 50.0) * fs / 48000.0 + 0.02);
    rules.spreadScale = 1.0f;
}

// Here the rate scales the finished sum, including the 0.02. The default SPREAD 10 gives 0.096, so
// spreadA(877) lies 84 below at 48 kHz.
void chamberSpread(ReverbTapRules& rules, double spread, double fs)
{
    rules.spread = (float) (spread * 0.38 / 50.0 + 0.02);
    rules.spreadScale = (float) (fs / 48000.0);
}

// PLATE's spread taps carry an extra distance that SPREAD does not scale. At 48 kHz, where k is 1,
// SPREAD 40 gives 0.324 and spreadB(788, 86) lies 788 x 0.324 + 86 = 341 below. The factor k
// applies to the SPREAD part and, through spreadScale, to the whole sum.
void plateSpread(ReverbTapRules& rules, double spread, double fs)
{
    const float k = (float) (fs / 48000.0);
    rules.spread = k * (float) (spread * 0.38 / 50.0) + 0.02f;
    rules.spreadScale = k;
}

/** FEED L and FEED R into words 8 and 11: the square of the feed, whatever its sign. */
void writeFeedWords(Shadows& w, ncl::Cpar** p)
{
    const float left = param(p, roomReverb::pFeedLeft);
    const float right = param(p, roomReverb::pFeedRight);
    // Dividing by 10000 after squaring a percentage leaves a gain from 0 to 1: FEED 20 becomes
    // 0.04.
    w.coefficientFloat(8, left * left / 10000.0f);
    w.coefficientFloat(11, right * right / 10000.0f);
}

// The scale is the word's value at DIFFUSION 100. ROOM's default 40 gives 0.3 with a scale of
// 0.75.
float diffusionWord(ncl::Cpar** p, float scale)
{
    return (float) (scale * param(p, roomReverb::pDiffusion) / 100.0);
}

// Shapes the early part of ROOM from SHAPE through five-point curves over 0 to 250. At the default
// SHAPE 0 the early words are 0 and the direct words have their peak of 0.375; as SHAPE rises, the
// level moves to the later words.
void roomTone(Shadows& w, ncl::Cpar** p, float d)
{
    w.coefficientFloat(35, diffusionWord(p, 0.75f));
    w.coefficientFloat(36, diffusionWord(p, 0.6563f));
    writeFeedWords(w, p);
    const float x = param(p, roomReverb::pShape);
    auto shape = [x](float y0, float y1, float y2, float y3, float y4)
    { return mapLinear5(x, 0, 250, y0, y1, y2, y3, y4); };
    // The factor 1 - d lowers this pair as the damping word rises; words 23 and 24 get the same
    // treatment.
    w.coefficientPair(21, shape(1.125f, 0.5f, 0.0625f, 0.0625f, 0.0625f) * (1.0f - d));
    // One curve feeds words 12 and 30; they are not neighbours, so a pair write cannot be used.
    const float early = shape(0, 0.5f, 0.5625f, 0.4375f, 0.125f);
    w.coefficientFloat(12, early);
    w.coefficientFloat(30, early);
    w.coefficientPair(13, shape(0, 0.125f, 0.4375f, 0.4375f, 0.375f));
    w.coefficientPair(23, shape(0, 0.0625f, 0.0625f, 0.125f, 0.625f) * (1.0f - d));
    // The curve runs from 0.375 to -0.375 in its first segment and is cut off at 0. The direct
    // words thus fade out halfway along that segment instead of at its end.
    const float direct = std::max(0.0f, shape(0.375f, -0.375f, 0, 0, 0));
    w.coefficientFloat(0, direct);
    w.coefficientFloat(3, direct);
}

// CHAMBER's version of the tone step: echo levels in words 4 and 7 in place of the feeds in 8 and
// 11, and its shape words in 12 to 15 and 22 to 25.
void chamberTone(Shadows& w, ncl::Cpar** p, float d)
{
    w.coefficientFloat(35, diffusionWord(p, 0.75f));
    w.coefficientFloat(36, diffusionWord(p, 0.6563f));
    w.coefficientFloat(4, lin(param(p, chamberReverb::pEchoLevelLeft)));
    w.coefficientFloat(7, lin(param(p, chamberReverb::pEchoLevelRight)));
    // SHAPE acts up to 100; the rest of its range holds the shape of 100.
    const float x = param(p, roomReverb::pShape);
    auto shape = [x](float y0, float y1, float y2, float y3, float y4)
    { return mapLinear5(x, 0, 100, y0, y1, y2, y3, y4); };
    w.coefficientPair(12, shape(0.45375f, 0.4375f, 0, 0, 0));
    w.coefficientPair(22, shape(0, 0.5625f, 0.625f, 0.5f, 0.1875f) * (1.0f - d));
    w.coefficientPair(14, shape(0, 0.125f, 0.4375f, 0.4375f, 0.375f));
    w.coefficientPair(24, shape(0, 0.125f, 0.25f, 0.5f, 0.6875f) * (1.0f - d));
    // The same cut-off curve as in roomTone, starting from 0.165 and reaching 0 within the first
    // segment.
    const float direct = std::max(0.0f, shape(0.165f, -0.165f, 0, 0, 0));
    w.coefficientFloat(0, direct);
    w.coefficientFloat(3, direct);
}

/** v quantised to sixteenths (q16) or to 1/256 (q256), from the single-precision product. */
float quantised(double v, float steps, double bias)
{
    // The bias lifts values that fall just short of a step before truncation. In sixteenths,
    // 0.249835868 becomes 3.997, plus 0.03125 makes 4.028, so the result is 0.25 and not 0.1875.
    // Truncation is toward zero, so small negative fit errors end up as 0.
    return (float) (std::trunc((double) ((float) v * steps) + bias) / steps);
}

// The damping argument is unnamed because no PLATE word is scaled by it. ATTACK is turned into
// four quantised levels: direct, early, late and tail.
void plateTone(Shadows& w, ncl::Cpar** p, float)
{
    // One value serves words 35 to 37, a word more than ROOM and CHAMBER use; the default 60 gives
    // about 0.394.
    const float diffusion = diffusionWord(p, 0.6563f);
    for (int i = 35; i <= 37; ++i)
        w.coefficientFloat(i, diffusion);
    writeFeedWords(w, p);

    // The attack polynomials run in double precision over single-precision powers of x.
    const float x = param(p, plateReverb::pAttack) * 1.785f;
    const float x2 = x * x;
    const float x3 = x2 * x;
    const float x4 = x3 * x;
    const float x5 = x4 * x;
    const float x6 = x5 * x;
    const float x7 = x6 * x;
    auto q16 = [](double v) { return quantised(v, 16.0f, 0.03125); };
    auto q256 = [](double v) { return quantised(v, 256.0f, 0.001953125); };

    // Starts at 0.25 for ATTACK 0 and has fallen to 0 by x = 32, so from ATTACK 18 on there is no
    // direct level.
    const float direct =
        x < 32.0f ? q16(0.249835868 - 0.0093747594 * x + 8.93835994e-5 * x2 - 1.5187471e-6 * x3) : 0.0f;
    w.coefficientFloat(0, direct);
    w.coefficientFloat(3, direct);

    // A plateau up to x = 31, then a polynomial that begins at the same 0.6875 and reaches 0 at
    // 128. At the default ATTACK the result is 0.0625.
    float early = 0.6875f;
    if (x >= 128.0f)
        early = 0.0f;
    else if (x >= 31.0f)
        early = q16(-0.185310681 + 0.0637127977 * x - 0.00150006777 * x2 + 1.25012567e-5 * x3 - 3.5823155e-8 * x4);
    w.coefficientPair(12, early);

    // Two fits that change over at x = 95, quantised more finely than the other levels. The
    // default x of 107.1 uses the second and gives 166 / 256 = 0.6484.
    const double late =
        x < 95.0f ? 0.000310995317 - 1.49745912e-5 * x + 0.00103311951 * x2 - 7.78940174e-5 * x3 + 2.619299e-6 * x4 -
                        4.20184976e-8 * x5 + 3.19834013e-10 * x6 - 9.33560878e-13 * x7
                  : 0.119632868 + 0.0170879782 * x - 0.000178449945 * x2 + 7.27470192e-7 * x3 - 1.12484267e-9 * x4;
    w.coefficientPair(28, q256(late));

    // Zero until x = 31, where the polynomial itself is close to 0. The default ATTACK gives
    // 0.125.
    const float tail =
        x >= 31.0f
            ? q16(-0.0305756364 + 0.00110852549 * x - 8.76038953e-6 * x2 + 1.59412176e-7 * x3 - 4.02215029e-10 * x4)
            : 0.0f;
    w.coefficientPair(20, tail);
}

// Words 25 to 29 are 0 here and in chamberHead, while plateHead fills 25 and 26 as well. These
// lengths go with the models' tap tables.
constexpr float roomHead[32] = {0.5f,     0.5f,     -0.375f, 0.4375f, -0.5f,  0.375f,  -0.4375f, 0.5f,
                                -0.375f,  -0.375f,  0.5f,    0.5f,    0.375f, -0.375f, -0.5f,    0.5f,
                                -0.4375f, -0.4375f, 0.375f,  0.375f,  0.5f,   -0.5f,   0.375f,   0.375f,
                                0.5f,     0,        0,       0,       0,      0,       0.5625f,  0.5625f};
constexpr float chamberHead[32] = {0.5f,    0.5f,     0.4375f,  -0.375f, 0.375f,   -0.5f,  0.5f,    -0.4375f,
                                   -0.375f, -0.375f,  0.5f,     0.5f,    -0.4375f, 0.375f, -0.375f, -0.5f,
                                   0.5f,    -0.4375f, -0.4375f, 0.375f,  0.375f,   0.5f,   -0.5f,   -0.4375f,
                                   0.375f,  0,        0,        0,       0,        0,      0.5625f, 0.5625f};
constexpr float plateHead[32] = {0.5f,     0.5f,    0.375f,   -0.375f, 0.5f,    -0.5f,  -0.375f, -0.4375f,
                                 0.5f,     -0.375f, -0.4375f, 0.5f,    -0.375f, -0.5f,  0.5f,    -0.4375f,
                                 -0.4375f, 0.375f,  0.375f,   0.5f,    -0.5f,   0.375f, 0.375f,  0.5f,
                                 0.5f,     -0.375f, -0.375f,  0,       0,       0,      0.5f,    0.5f};
// All three take hallTail, so their words 44 and 45 start as HALL's do and are then driven by
// SPIN.
constexpr ProgramImage roomProgram = programImage(roomHead, hallTail);
constexpr ProgramImage chamberProgram = programImage(chamberHead, hallTail);
constexpr ProgramImage plateProgram = programImage(plateHead, hallTail);

// Words 34, 41 and 43 to 45 are not written by ROOM's update. Since that update sends 0 to 48,
// these template values are sent again each time.
constexpr WordRun roomRuns[] = {{0, 0, 0.25f},     {3, 3, 0.25f},    {21, 22, 0.5625f}, {32, 32, 0.9896f},
                                {33, 33, 0.4713f}, {34, 34, 0.999f}, {35, 35, 0.75f},   {36, 36, 0.6563f},
                                {41, 41, 0.9614f}, {43, 44, 1.8f},   {45, 45, 0.5f},    {46, 46, 0.7734f},
                                {48, 48, 0.7734f}};
constexpr WordRun chamberRuns[] = {{0, 0, 0.25f},     {3, 3, 0.25f},    {12, 13, 0.6875f}, {32, 32, 0.9896f},
                                   {33, 33, 0.4713f}, {34, 34, 0.999f}, {35, 35, 0.75f},   {36, 36, 0.6563f},
                                   {41, 41, 0.9614f}, {43, 45, 1.0f},   {46, 46, 0.7734f}, {48, 48, 0.7734f}};
// PLATE adds word 42 and a third diffusion word, 37. Word 42 is not written by its update, so
// 0.4375 is its final value.
constexpr WordRun plateRuns[] = {{0, 0, 0.25f},     {3, 3, 0.25f},    {12, 13, 0.6875f}, {32, 32, 0.9896f},
                                 {33, 33, 0.4713f}, {34, 34, 0.999f}, {35, 37, 0.6563f}, {41, 41, 0.9614f},
                                 {42, 42, 0.4375f}, {43, 44, 1.8f},   {45, 45, 0.5f},    {46, 46, 0.7734f},
                                 {48, 48, 0.7734f}};
constexpr CoefficientImage roomCoefficients = coefficientImage(roomRuns);
constexpr CoefficientImage chamberCoefficients = coefficientImage(chamberRuns);
constexpr CoefficientImage plateCoefficients = coefficientImage(plateRuns);

// The index is the pair word itself. The kept words 2, 3, 31 to 35, 44 to 47, 63 and 65 hold their
// pairTemplate addresses, so an entry must not be removed without replacing it.
constexpr ReverbTap roomTaps[pairTemplateWords] = {preA(0),
                                                   preB(0),
                                                   kept(),
                                                   kept(),
                                                   echoL(),
                                                   echoR(),
                                                   line(312816, 810),
                                                   line(280816, 763),
                                                   line(312816, 4980),
                                                   line(312816, 2010),
                                                   line(344816, 1959),
                                                   line(312816, 6503),
                                                   line(376816, 2420),
                                                   line(376816, 560),
                                                   line(376816, 6248),
                                                   line(376816, 5022),
                                                   line(268816, 1070),
                                                   line(228816, 580),
                                                   line(268816, 3720),
                                                   line(268816, 4130),
                                                   line(292816, 790),
                                                   line(332816, 300),
                                                   line(332816, 2180),
                                                   line(332816, 4030),
                                                   line(332816, 5740),
                                                   line(332816, 8130),
                                                   line(224416, 1380),
                                                   lineMin(248816, 140),
                                                   line(248816, 2920),
                                                   line(248816, 4630),
                                                   line(248816, 7120),
                                                   kept(),
                                                   kept(),
                                                   kept(),
                                                   kept(),
                                                   kept(),
                                                   spreadB(2372),
                                                   spreadA(13386),
                                                   spreadB(8092),
                                                   preB(0),
                                                   line(1016, 450),
                                                   line(2016, 380),
                                                   line(4016, 740),
                                                   line(6016, 890),
                                                   kept(),
                                                   kept(),
                                                   kept(),
                                                   kept(),
                                                   fixed(8000),
                                                   fixed(10000),
                                                   line(332816, 8550),
                                                   line(376816, 6220),
                                                   spreadA(872),
                                                   spreadB(16319),
                                                   spreadA(20578),
                                                   spreadA(4463),
                                                   line(224416, 2260),
                                                   line(228816, 2850),
                                                   line(248816, 6240),
                                                   line(268816, 4430),
                                                   line(280816, 1290),
                                                   line(292816, 2690),
                                                   line(312816, 7210),
                                                   kept(),
                                                   line(344816, 2280),
                                                   kept()};
// The echo taps are words 2 and 3 here and words 4 and 5 in ROOM and PLATE. The kept words also
// differ from ROOM's: 62 and 64 in place of 63 and 65.
constexpr ReverbTap chamberTaps[pairTemplateWords] = {preA(0),
                                                      preB(0),
                                                      echoL(),
                                                      echoR(),
                                                      kept(),
                                                      kept(),
                                                      line(292816, 330),
                                                      line(332816, 750),
                                                      line(332816, 1930),
                                                      line(332816, 5070),
                                                      line(332816, 6260),
                                                      line(356816, 1640),
                                                      line(396816, 730),
                                                      line(396816, 2690),
                                                      line(396816, 5040),
                                                      line(396816, 6170),
                                                      line(224416, 570),
                                                      line(248816, 1920),
                                                      line(248816, 3400),
                                                      line(248816, 4300),
                                                      line(248816, 5050),
                                                      line(280816, 520),
                                                      lineMin(312816, 140),
                                                      line(312816, 1990),
                                                      line(312816, 3880),
                                                      line(312816, 5720),
                                                      line(312816, 7860),
                                                      line(228816, 1400),
                                                      line(228816, 2410),
                                                      line(268816, 770),
                                                      line(268816, 2430),
                                                      kept(),
                                                      kept(),
                                                      kept(),
                                                      kept(),
                                                      kept(),
                                                      spreadA(877),
                                                      preB(0),
                                                      spreadA(13473),
                                                      spreadB(8145),
                                                      line(1016, 450),
                                                      line(2016, 380),
                                                      line(4016, 740),
                                                      line(6016, 890),
                                                      kept(),
                                                      kept(),
                                                      kept(),
                                                      kept(),
                                                      fixed(8000),
                                                      fixed(10000),
                                                      line(396816, 6220),
                                                      line(312816, 8550),
                                                      spreadA(4492),
                                                      spreadB(2388),
                                                      spreadA(20713),
                                                      spreadB(16426),
                                                      line(224416, 1850),
                                                      line(228816, 4280),
                                                      line(248816, 5430),
                                                      line(268816, 4220),
                                                      line(280816, 2680),
                                                      line(292816, 1290),
                                                      kept(),
                                                      line(332816, 7210),
                                                      kept(),
                                                      line(356816, 2280)};
// The spread entries have a second number, the extra distance described at plateSpread. Two short
// taps, 90 and 130 long, use the 16-word floor: at SIZE 4 the first would otherwise be only 9
// below its top.
constexpr ReverbTap plateTaps[pairTemplateWords] = {preA(0),
                                                    preB(0),
                                                    kept(),
                                                    kept(),
                                                    echoL(),
                                                    echoR(),
                                                    line(312816, 5070),
                                                    line(312816, 230),
                                                    line(312816, 6260),
                                                    line(312816, 1930),
                                                    line(376816, 750),
                                                    line(344816, 1650),
                                                    line(376816, 5060),
                                                    line(376816, 2670),
                                                    line(228816, 600),
                                                    line(376816, 6200),
                                                    line(268816, 2440),
                                                    line(268816, 970),
                                                    line(268816, 4190),
                                                    line(292816, 580),
                                                    line(332816, 200),
                                                    line(332816, 2040),
                                                    line(332816, 3940),
                                                    line(332816, 5780),
                                                    line(332816, 7920),
                                                    line(356816, 1470),
                                                    line(396816, 220),
                                                    line(396816, 2870),
                                                    line(396816, 4530),
                                                    line(224416, 1090),
                                                    line(224416, 3250),
                                                    line(248816, 1460),
                                                    line(248816, 2900),
                                                    kept(),
                                                    kept(),
                                                    kept(),
                                                    preA(0),
                                                    spreadB(788, 86),
                                                    spreadB(18619, 2044),
                                                    spreadA(14765, 1621),
                                                    lineMin(1016, 90),
                                                    lineMin(2016, 130),
                                                    line(4016, 380),
                                                    line(6016, 450),
                                                    line(8016, 890),
                                                    line(10016, 740),
                                                    kept(),
                                                    kept(),
                                                    fixed(11000),
                                                    fixed(12000),
                                                    line(396816, 6240),
                                                    line(376816, 6220),
                                                    spreadA(2147, 235),
                                                    spreadB(4039, 443),
                                                    kept(),
                                                    kept(),
                                                    line(224416, 4280),
                                                    line(228816, 2850),
                                                    line(248816, 4220),
                                                    line(268816, 4430),
                                                    line(280816, 1290),
                                                    line(292816, 2690),
                                                    line(312816, 7200),
                                                    line(332816, 8550),
                                                    line(344816, 2280),
                                                    line(356816, 2260)};

// Initialised by position, so the values must follow the member order of EarlyEchoModel. ROOM's
// default SIZE 50 gives r = 0.0125 x 50 + 0.05 = 0.675.
constexpr EarlyEchoModel roomModel = {roomTaps, 0.0125, 0.05, 0.5525, 2.763, true, roomSpread, roomTone};
constexpr EarlyEchoModel chamberModel = {chamberTaps, 0.0125, 0.05, 0.5554, 2.777, true, chamberSpread, chamberTone};
// PLATE uses g1 squared as its denominator: 2.795 / 2 - 2 x 0.4658 is 0.4659, its k1 again, so the
// bass term is about 0 at BASS MULT 1.
constexpr EarlyEchoModel plateModel = {plateTaps, 0.0254237288, -0.00169491525, 0.4658,
                                       2.795,     false,        plateSpread,    plateTone};
} // namespace

// Uses the full program36Init, so switching to ROOM replaces the words another program 36 model
// left in the shadows.
void roomReverb::dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    program36Init(w, roomProgram.words, roomCoefficients.words);
}

void roomReverb::dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coef,
                           uint32_t* pairs)
{
    // All of ROOM's own behaviour is in roomModel; the same goes for CHAMBER and PLATE below.
    earlyEchoUpdate(roomModel, unit, p, codes, prog, coef, pairs);
}

void chamberReverb::dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    program36Init(w, chamberProgram.words, chamberCoefficients.words);
}

void chamberReverb::dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coef,
                              uint32_t* pairs)
{
    earlyEchoUpdate(chamberModel, unit, p, codes, prog, coef, pairs);
}

void plateReverb::dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    program36Init(w, plateProgram.words, plateCoefficients.words);
}

void plateReverb::dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coef,
                            uint32_t* pairs)
{
    earlyEchoUpdate(plateModel, unit, p, codes, prog, coef, pairs);
}

// GATED, REVERSE and BLUE PLATE ----------------------------------------------------------------------------------

namespace
{
// The first four values and 16 to 19 are what GATED's update computes for ATTACK 0, signs
// included. BLUE PLATE starts from the same words with a different word 19.
constexpr float gatedHeadWords[30] = {0.5f,   0.5f, -0.5f, -0.5f, 0.375f, 0.375f, 0.5f, -0.5f, -0.5f, 0.375f,
                                      0.375f, 0.5f, -0.5f, -0.5f, 0.375f, 0.375f, 0.5f, -0.5f, 0.5f,  0.5f,
                                      0.375f, 0.5f, -0.5f, -0.5f, 0.375f, 0.375f, 0.5f, -0.5f, -0.5f, 0.375f};
// REVERSE's update does not write any of these words, so they stay as init loaded them.
constexpr float reverseHeadWords[30] = {0.188f, 0.188f, 0.219f, 0.219f, 0.25f,  0.25f,  0.188f, 0.188f, 0.25f,  0.219f,
                                        0.188f, 0.25f,  0.219f, 0.188f, -0.25f, -0.25f, -0.25f, 0.188f, 0.188f, 0.219f,
                                        0.188f, 0.25f,  0.219f, 0.188f, 0.25f,  0.25f,  0.188f, 0.188f, -0.25f, -0.25f};

/** Words 0 to 29 of a head, then the pair of gains in words 30 and 31; word 19 may differ. */
struct Head
{
    // A struct for the same reason as ProgramImage; its 32 words fit the head parameter of
    // programImage.
    float words[32];
};

constexpr Head head(const float (&first)[30], float gains, float word19)
{
    Head h{};
    for (int i = 0; i < 30; ++i)
        h.words[i] = first[i];
    // Runs after the copy, so word19 replaces the copied value; a caller that wants no change
    // passes the table's own word 19.
    h.words[19] = word19;
    h.words[30] = h.words[31] = gains;
    return h;
}

constexpr Head gatedHead = head(gatedHeadWords, 0.4f, gatedHeadWords[19]);
constexpr Head reverseHead = head(reverseHeadWords, 0.4f, reverseHeadWords[19]);
// Reuses GATED's head with gains of 0.5 and word 19 set to 0.375, and is joined with hallTail
// because BLUE PLATE's update drives words 44 and 45.
constexpr Head bluePlateHead = head(gatedHeadWords, 0.5f, 0.375f);
constexpr ProgramImage gatedProgram = programImage(gatedHead.words, gatedTail);
constexpr ProgramImage reverseProgram = programImage(reverseHead.words, gatedTail);
constexpr ProgramImage bluePlateProgram = programImage(bluePlateHead.words, hallTail);

// Words 12 to 19 are sent at init and then left alone by GATED, whose update sends only 32 to 48.
// Words 40, 41, 44 and 45 are sent with that range but not recomputed.
constexpr WordRun gatedRuns[] = {{12, 19, 0.3f},   {32, 32, 0.9896f}, {33, 33, 0.4713f}, {34, 34, 0.937f},
                                 {35, 39, 0.707f}, {40, 40, 0.491f},  {41, 41, 0.95f},   {44, 44, 1.5f},
                                 {45, 45, 1.0f},   {48, 48, 0.8f}};
constexpr WordRun reverseRuns[] = {{12, 19, 0.156f}, {32, 32, 0.9896f}, {33, 33, 0.4713f},
                                   {34, 34, 0.937f}, {35, 39, 0.707f},  {40, 40, 0.491f},
                                   {41, 41, 0.95f},  {44, 45, 1.0f},    {48, 48, 1.5f}};
// BLUE PLATE's update does not compute words 34, 39, 44 and 45, so they stay as given here.
constexpr WordRun bluePlateRuns[] = {{12, 13, 0.7f},  {32, 32, 0.9896f}, {33, 33, 0.5371f}, {34, 34, 0.999f},
                                     {35, 39, 0.74f}, {40, 40, 0.491f},  {41, 41, 0.95f},   {44, 44, 1.0f},
                                     {45, 45, 0.5f},  {46, 46, 0.85f},   {48, 48, 0.85f}};
constexpr CoefficientImage gatedCoefficients = coefficientImage(gatedRuns);
constexpr CoefficientImage reverseCoefficients = coefficientImage(reverseRuns);
constexpr CoefficientImage bluePlateCoefficients = coefficientImage(bluePlateRuns);

constexpr ReverbTap gatedTaps[60] = {
    fixed(224400),      line(248816, 2574), line(248816, 355),  line(248816, 4243), line(248816, 6375),
    line(280816, 37),   line(224416, 1166), line(312816, 896),  line(312816, 2738), line(312816, 4745),
    line(344816, 548),  line(344816, 2082), line(344816, 3867), line(376816, 1725), line(376816, 3626),
    line(376816, 5102), line(268816, 1658), line(268816, 2526), line(268816, 3809), line(268816, 5362),
    line(268816, 6896), line(292816, 1774), line(332816, 1224), line(332816, 2873), line(332816, 5488),
    line(356816, 1822), line(356816, 2651), line(396816, 2159), line(396816, 3375), line(396816, 4224),
    spreadA(513),       preB(-16),          spreadA(2637),      spreadB(1400),      line(1016, 463),
    line(2016, 400),    line(4016, 760),    line(6016, 627),    line(8016, 71),     line(10016, 101),
    line(11016, 157),   line(12016, 133),   line(13016, 251),   line(14016, 320),   line(396816, 6105),
    line(376816, 6172), spreadA(7910),      spreadB(4782),      spreadA(12163),     spreadB(9638),
    line(224416, 1127), line(228816, 1243), line(248816, 8247), line(268816, 6954), line(280816, 2179),
    line(292816, 2198), line(312816, 6018), line(332816, 5999), line(344816, 4127), line(356816, 2748)};
constexpr ReverbTap reverseTaps[60] = {
    fixed(224400),      line(248816, 355),  line(248816, 2574), line(248816, 4243), line(248816, 6375),
    line(280816, 37),   line(280816, 1166), line(312816, 896),  line(312816, 2738), line(312816, 4745),
    line(344816, 548),  line(344816, 2082), line(344816, 3867), line(376816, 1725), line(376816, 3626),
    line(376816, 5102), line(268816, 1658), line(268816, 2526), line(268816, 3809), line(268816, 5362),
    line(268816, 6896), line(292816, 1774), line(332816, 1224), line(332816, 2873), line(332816, 5488),
    line(356816, 1822), line(356816, 2651), line(396816, 2159), line(396816, 3375), line(396816, 4224),
    spreadA(513),       preB(-16),          spreadA(2637),      spreadB(1400),      line(1016, 463),
    line(2016, 400),    line(4016, 760),    line(6016, 627),    line(8016, 71),     line(10016, 101),
    line(11016, 157),   line(12016, 133),   line(13016, 251),   line(14016, 320),   line(396816, 6105),
    line(376816, 6172), spreadA(7910),      spreadB(4782),      spreadA(12163),     spreadB(9638),
    line(224416, 1127), line(228816, 1243), line(248816, 8247), line(268816, 6954), line(280816, 2179),
    line(292816, 2198), line(312816, 6018), line(332816, 5999), line(344816, 4127), line(356816, 2748)};
// Where GATED and REVERSE have spread taps, this table has pre-delay taps at a fixed 16 below.
// They follow PRE DLY alone, which fits a model without a SPREAD control.
constexpr ReverbTap bluePlateTaps[60] = {
    fixed(224400),      line(248816, 355),  line(248816, 2574), line(248816, 4243), line(248816, 6375),
    line(280816, 37),   line(280816, 1166), line(312816, 896),  line(312816, 2738), line(312816, 4745),
    line(344816, 548),  line(344816, 2082), line(344816, 3867), line(376816, 1725), line(376816, 3626),
    line(396816, 5102), line(268816, 1658), line(268816, 2526), line(268816, 3809), line(268816, 5362),
    line(268816, 6896), line(292816, 1774), line(332816, 1224), line(332816, 2873), line(332816, 5488),
    line(356816, 1822), line(356816, 2651), line(396816, 2159), line(396816, 3375), line(396816, 4224),
    preA(-16),          preB(-16),          preA(-16),          preB(-16),          line(1016, 463),
    line(2016, 400),    line(4016, 760),    line(6016, 627),    line(8016, 71),     line(10016, 101),
    line(11016, 157),   line(12016, 133),   line(13016, 251),   line(14016, 310),   line(396816, 6105),
    line(376816, 6172), preA(-16),          preB(-16),          preA(-16),          preB(-16),
    line(224416, 1127), line(228816, 1243), line(248816, 8247), line(268816, 6954), line(280816, 2179),
    line(292816, 2198), line(312816, 6018), line(332816, 5999), line(344816, 4127), line(356816, 2748)};

/** The taps of GATED and REVERSE scale with DECAY, and their spread grows with DECAY and SPREAD together. */
void gateStructure(Shadows& w, ncl::Cpar** p, const ReverbTap* taps, double spreadPower)
{
    using namespace gatedReverb;
    // Kept in single precision, unlike in the other updates, because the tap scale below is
    // computed in float.
    const float fs = fxModelWords::clock().fs;
    sendStructureHold(w);
    ReverbTapRules rules{};
    rules.line = ReverbTapRules::Line::floor16;
    // DECAY takes the place of a size: 0.3 s gives a scale of 0.3 at 48 kHz. The cap is reached at
    // DECAY 1 at 48 kHz and already at 0.5 at 96 kHz, and a longer DECAY then moves the line taps
    // no further.
    rules.s = std::min(1.0f, param(p, pDecay) * fs / 48000.0f);
    // With spreadPower between 1 and 5, the spread runs from 0.2 to 1 at 48 kHz. GATED's defaults,
    // DECAY 0.3 and SPREAD 60, give about 0.351, so spreadA(2637) lies 926 below the pre-delay
    // address.
    rules.spread = (float) ((double) fs * spreadPower * 0.2 / 48000.0);
    rules.spreadScale = 1.0f;
    rules.pre = preDelayTaps(param(p, pPreDelay), preDelayLineA, preDelayLineB);
    // The names from gatedReverb used above also fit REVERSE, because PRE DLY and DECAY have the
    // same index in both tables. Controls from DIFFUSION on do not, so they must not be read here.
    writeReverbTaps(w, 6, taps, 60, rules);
    w.sendPairs(3, 32);
}

/** The filter and diffusion words GATED and REVERSE share, coefficient words 32 to 39. */
void gateTone(Shadows& w, float lowCut, float highFreq, float highGain, float diffusion)
{
    // The values arrive as arguments, not as the parameter array, because these controls have
    // different indices in GATED and REVERSE.
    w.coefficientFloat(32, onePoleCoefficient(lowCut));
    w.coefficientFloat(33, onePoleCoefficient(highFreq));
    // The word is the amount taken away from the highs: 0 at HI GAIN 0 dB and about 0.749 at -12
    // dB.
    w.coefficientFloat(34, (float) (1.0 - linDouble(highGain)));
    // A square law with DIFFUSION 30 as its full value: 30 gives 0.74, REVERSE's default 24 gives
    // 0.5456, and 1 stays near 0.2.
    const float d = (float) (0.54 * diffusion * diffusion / 900.0 + 0.2);
    for (int i = 35; i <= 39; ++i)
        w.coefficientFloat(i, d);
}
} // namespace

void gatedReverb::dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    program36Init(w, gatedProgram.words, gatedCoefficients.words);
}

void gatedReverb::dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coef,
                            uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    // The base is 2 at DECAY 0.14 and 5 at DECAY 1, and SPREAD acts as the exponent. SPREAD 0
    // therefore gives 1 whatever the DECAY, and SPREAD 100 the full base.
    const double spreadPower = std::pow(3.48837 * param(p, pDecay) + 1.511628, param(p, pSpread) / 100.0);
    if ((codes & reverbCodeStructure) != 0)
        gateStructure(w, p, gatedTaps, spreadPower);

    const double attack = param(p, pAttack);
    // ATTACK lowers two groups of program words from 0.5: a1 down to 0.2 and a2 down to 0.3 at
    // ATTACK 30. The default 6 gives 0.44 and 0.46.
    const float a1 = (float) (0.5 - 0.3 * attack / 30.0);
    const float a2 = (float) (0.5 - 0.2 * attack / 30.0);
    // The signs repeat those of gatedHeadWords: word 17 and the pair at 2 are negative, the others
    // positive. Only the size of the words follows ATTACK.
    w.programFloatPair(0, a1);
    w.programFloat(16, a1);
    w.programFloat(17, -a1);
    w.programFloatPair(2, -a2);
    w.programFloatPair(18, a2);

    gateTone(w, param(p, pLowCut), param(p, pHighFreq), param(p, pHighGain), param(p, pDiffusion));
    // DENSITY 1 to 50 maps to 0.755 to 1; the default 22 gives 0.86.
    w.coefficientFloat(48, (float) (0.25 * param(p, pDensity) / 50.0 + 0.75));

    w.sendCoefficients(32, 48);
    // Two sends, because words 4 to 15 between the ranges are not changed by the update.
    w.sendProgram(0, 3);
    w.sendProgram(16, 19);
}

void reverseReverb::dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    program36Init(w, reverseProgram.words, reverseCoefficients.words);
}

// Follows GATED's steps with its own tap table. RISE works through coefficient words instead of
// program words, so apart from the hold word no program word is sent.
void reverseReverb::dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coef,
                              uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    // Must stay the same formula as in GATED, since gateStructure expects a value from 1 to 5 for
    // both.
    const double spreadPower = std::pow(3.48837 * param(p, pDecay) + 1.511628, param(p, pSpread) / 100.0);
    if ((codes & reverbCodeStructure) != 0)
        gateStructure(w, p, reverseTaps, spreadPower);

    const double rise = param(p, pRise);
    // The rise also lands in words 12 to 17, which only a DSP init sends; RISE reaches the DSP through word 48.
    const float early = (float) (0.5 - 0.3 * rise / 50.0);
    for (int i = 12; i <= 17; ++i)
        w.coefficientFloat(i, early);
    gateTone(w, param(p, pLowCut), param(p, pHighFreq), param(p, pHighGain), param(p, pDiffusion));
    // RISE 0 to 50 maps to 1 to 2, and the default 40 gives 1.8. GATED keeps the same word at 1 or
    // less.
    w.coefficientFloat(48, (float) (rise / 50.0 + 1.0));

    w.sendCoefficients(32, 48);
}

void bluePlate::dspInit(ae::Cfxunit& unit, uint32_t* prog, uint32_t* coef, uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    program36Init(w, bluePlateProgram.words, bluePlateCoefficients.words);
}

void bluePlate::dspUpdate(ae::Cfxunit& unit, ncl::Cpar** p, uint32_t codes, uint32_t* prog, uint32_t* coef,
                          uint32_t* pairs)
{
    Shadows w(unit, prog, coef, pairs);
    // SIZE 2 to 100 gives a raw size of 0.51 to 1, so even the smallest setting keeps about half
    // the tap length. The default 40 gives 0.7 at 48 kHz.
    const float s = reverbSizeScale(0.005 * param(p, pSize) + 0.5);
    if ((codes & reverbCodeStructure) != 0)
    {
        sendStructureHold(w);
        // The spread fields are left as initialised, because bluePlateTaps has no spread entries
        // to read them.
        ReverbTapRules rules{};
        rules.line = ReverbTapRules::Line::single;
        rules.s = s;
        rules.pre = preDelayTaps(param(p, pPreDelay), preDelayLineA, preDelayLineB);
        writeReverbTaps(w, 6, bluePlateTaps, 60, rules);
        w.sendPairs(3, 32);
    }

    const double decay = param(p, pDecay);
    const float g1 = loopDecay(0.4114063, s, decay);
    // Half the exponent: the constant halved gives the same double as the exponent halved.
    const float g2 = loopDecay(0.5 * 2.4684375, s, decay * param(p, pBassMult));
    // The constants again make the bass term about 0 at BASS MULT 1: 0.5 x 2.4684375 is three
    // times 0.4114063.
    writeDecayWords(w, g1, g2 / (g1 * g1) - g1);

    w.coefficientFloat(40, onePoleCoefficient(param(p, pDamping)));
    // The same mapping as in HALL, but written to four words, 35 to 38.
    const float diffusion = mapLinear(param(p, pDiffusion), 1, 30, 0.25f, 0.74f);
    for (int i = 35; i <= 38; ++i)
        w.coefficientFloat(i, diffusion);
    w.coefficientFloat(32, onePoleCoefficient(param(p, pLowCut)));
    w.coefficientFloat(33, onePoleCoefficient(param(p, pHighCut)));
    // BLUE PLATE is the one model here that computes word 41; the other six leave it at their
    // image value.
    w.coefficientFloat(41, onePoleCoefficient(param(p, pCrossover)));

    // HALL derives words 44 and 45 from one control; here MOD DEPTH sets 44 and MOD SPD sets 45.
    // Dividing by 50 makes the full depth reach the same 0.00203 as HALL's full MOD SPD.
    w.programFloat(44, (float) (std::pow(20.3, param(p, pModDepth) / 50.0) * 0.0001));
    w.programBits(45, modulationRateWord(param(p, pModSpeed) / 100.0));

    w.sendCoefficients(32, 48);
    w.sendProgram(44, 45);
}
} // namespace ae::fxmodels
