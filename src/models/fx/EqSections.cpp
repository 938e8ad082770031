// The BRISA, O88, O84 and NORVO equaliser sections: parameters, coefficient routines and default presets.
#include "models/fx/EqSections.h"

#include "models/filters/FilterMath.h"
#include "models/filters/ResponseEvaluation.h"
#include "models/fx/EqKnobTables.h"
#include "models/fx/EqTableLookup.h"
#include "ncl/Cpar.h"

#include <algorithm>
#include <cmath>

namespace ae::fxmodels
{
namespace eqSections
{
// The keys in these strings are those given to the define functions below. Knobs, switches and
// lists are defined without a default, so a preset has to name each of them; here all gain, boost,
// attenuation and dip settings are 0.
const char* const brisaPreset = "lf=2,lg=0,lmf=6,lmf3=1,lmq=5,lmg=0,hmf=3,hmf3=0,hmq=5,hmg=0,hf=8,hg=0";
const char* const o88Preset = "lf=2,lg=0,lq=low,lt=shelv,lmf=3,lmg=0,lmq=5,hmf=5,hmg=0,hmq=5,hf=7,hg=0,hq=low,ht=shelv";
const char* const o84Preset = "g=0,lf=35,lg=0,mf=1k6,mg=0,mq=low,hf=16k,hg=0";
const char* const norvoPreset = "eq1=1,1lb=0,1latt=0,1lf=30,1hw=5,1hb=0,1hf=10k,1hatt=0,1hattf=20k,eq5=1,5lb=0,5lf=300,"
                                "5md=0,5mf=1k,5hb=0,5hf=3k";

namespace
{
using ncl::Cpar;
using namespace eqLookup;

// Every parameter of these four models carries this code, combined with a unit flag where it has a
// unit.
constexpr uint32_t codeSection = 1;

/** A knob 0 to 10 in tenths, without a default: the preset sets it. */
void defineKnob(Cpar* p, const char* key, const char* label)
{
    p->defineLin(key, label, codeSection, 0.0f, 10.0f, 0.1f, "%.1f");
}

/** A gain knob -5 to +5 in tenths, default 0. */
void defineGainKnob(Cpar* p, const char* key, const char* label)
{
    p->defineLin(key, label, codeSection, -5.0f, 5.0f, 0.1f, "%.1f", 0.0f);
}

void defineSwitch(Cpar* p, const char* key, const char* label)
{
    p->defineInt(key, label, codeSection, 0, 1);
}

template <int N>
void defineList(Cpar* p, const char* key, const char* label, const char* const (&names)[N],
                uint32_t unit = ncl::unitNone)
{
    // All N names are separate choices, in the order of the index that the compute routines read.
    p->defineEnum(key, label, codeSection | unit, N, names, false);
}

template <int N> void defineLongList(Cpar* p, const char* key, const char* label, const char* const (&names)[N])
{
    // The array holds each choice twice, first all short names and then all long ones in the same
    // order, so only N / 2 choices exist. The ten O84 low-frequency names give indices 0 to 4.
    p->defineEnum(key, label, codeSection, N / 2, names, true);
}

// Here and in index, i is an enumerator below and p must already point at the unit's first
// parameter; the define functions, in contrast, add *next themselves.
float value(Cpar* const* p, int i)
{
    return p[i]->getValue();
}

int index(Cpar* const* p, int i)
{
    return p[i]->getIndex();
}

void finish(SectionBlock& out, int from, bool tenSections)
{
    // Sections the model does not use must pass the signal unchanged; without this step they would
    // keep whatever the caller's buffer held. The block has ten sections or six, five words each.
    setIdentities(out, from, tenSections ? 10 : 6);
}

// ---------------------------------------------------------------------------------------------------------------------
// BRISA

enum Brisa
{
    // Offsets from the unit's first parameter, shared by defineBrisa and computeBrisa. A new entry
    // also has to be counted in brisaParamCount, by which defineBrisa moves *next; otherwise the
    // following parameters would overlap this unit's.
    brisaLf,
    brisaLg,
    brisaLmf,
    brisaLmf3,
    brisaLmq,
    brisaLmg,
    brisaHmf,
    brisaHmf3,
    brisaHmq,
    brisaHmg,
    brisaHf,
    brisaHg
};

/** The three knob rows of a [knob row][8] table read at one gain point, then interpolated over the knob. */
float overKnob(const float (&rows)[3][8], GainPoint g, float knob)
{
    return mapLinear3(knob, 0.0f, 10.0f, at(rows[0], g), at(rows[1], g), at(rows[2], g));
}

/** A swept bell of the BRISA tables: [frequency knob][Q knob][gain point][f, g, Q]. */
void brisaBell(SectionBlock& out, int k, const float (&table)[3][3][6][3], float freqKnob, float qKnob, float gain,
               float x)
{
    // The amount x scales the knob, and the table covers 0 to 5 only; what lies beyond goes into
    // e. Gain -4 with x = 2 gives t = 8, c = 5 and e = 1.6, so the level at the table's end is
    // multiplied by 1.6 and its Q by 2.56.
    const float t = x * std::abs(gain);
    const float c = std::min(t, 5.0f);
    const GainPoint g = gainPoint(c, 4);
    const float e = excessFactor(t, c);
    float setting[3];
    for (int o = 0; o < 3; ++o)
    {
        // For each of frequency, level and Q, the gain axis is resolved first, then the Q knob,
        // then the frequency knob. The step of 3 moves from one gain point to the next, since each
        // point stores three values side by side.
        float perFreqKnob[3];
        for (int fk = 0; fk < 3; ++fk)
            perFreqKnob[fk] = mapLinear3(qKnob, 0.0f, 10.0f, at(&table[fk][0][0][o], 3, g),
                                         at(&table[fk][1][0][o], 3, g), at(&table[fk][2][0][o], 3, g));
        setting[o] = mapLinear3(freqKnob, 0.0f, 10.0f, perFreqKnob[0], perFreqKnob[1], perFreqKnob[2]);
    }
    // The table serves boosts and cuts alike: the level is looked up from the size of the gain,
    // and the knob's sign is put back in the call below.
    const float level = setting[1] * e;
    out.matchedBell(k, setting[0], gain > 0.0f ? level : -level, setting[2] * e * e);
}

// ---------------------------------------------------------------------------------------------------------------------
// O88

enum O88
{
    // Offsets from the unit's first parameter, in the same role as the BRISA ones; they must agree
    // with defineO88 and o88ParamCount.
    o88Lf,
    o88Lg,
    o88Lq,
    o88Lt,
    o88Lmf,
    o88Lmg,
    o88Lmq,
    o88Hmf,
    o88Hmg,
    o88Hmq,
    o88Hf,
    o88Hg,
    o88Hq,
    o88Ht
};

// The position of "SHELV" in the type names of defineO88, used for both the LF and the HF switch.
// Reordering those names would swap shelf and bell.
constexpr int o88Shelf = 1;

/** The O88 bells' gain axis: c = t capped at 5, u = c up to 4 and 2 c - 4 above; E = t / c. */
struct O88Gain
{
    GainPoint point;
    float excess;
};

O88Gain o88Gain(float gain, float x)
{
    // Above 4 the table is twice as fine, so half a knob step moves a whole point: c = 4.5 gives
    // position 5 and c = 5 gives 6. Both formulas give 4 at c = 4, so the axis has no jump. Gain 5
    // with x = 1.5 gives position 6 and an excess of 1.5.
    const float t = x * std::abs(gain);
    const float c = std::min(t, 5.0f);
    return {gainPoint(c <= 4.0f ? c : 2.0f * c - 4.0f, 5), excessFactor(t, c)};
}

void o88Bell(SectionBlock& out, int k, float freq, const float* gainRow, float q, float gain, const O88Gain& g)
{
    // The row holds level magnitudes for boost and cut alike. The caller applies the excess to the
    // Q itself, because the exponent differs between the bands.
    const float level = at(gainRow, g.point) * g.excess;
    out.matchedBell(k, freq, gain > 0.0f ? level : -level, q);
}

// ---------------------------------------------------------------------------------------------------------------------
// O84

enum O84
{
    // Offsets from the unit's first parameter; they must agree with defineO84 and o84ParamCount.
    o84Gain,
    o84Lf,
    o84Lg,
    o84Mf,
    o84Mg,
    o84Mq,
    o84Hf,
    o84Hg
};

/** One record entry (frequency, gain, A, B, correction frequency, gain, Q) at a gain-axis position. */
struct O84Entry
{
    // Entries 0 to 3 feed the two-Q shelf and entries 4 to 6 the bell that corrects it.
    float v[7];
};

O84Entry o84Entry(const float (&record)[7][7], GainPoint g)
{
    O84Entry e{};
    // Each of the seven values is interpolated on its own between gain points; the step of 7 skips
    // from one gain point's row to the next.
    for (int k = 0; k < 7; ++k)
        e.v[k] = at(&record[0][k], 7, g);
    return e;
}

// ---------------------------------------------------------------------------------------------------------------------
// NORVO

enum Norvo
{
    // Offsets from the unit's first parameter; the 1 and 5 in the names tell EQ1 from EQ5, and
    // each group starts with its own switch. They must agree with defineNorvo and norvoParamCount.
    norvoEq1,
    norvo1lb,
    norvo1latt,
    norvo1lf,
    norvo1hw,
    norvo1hb,
    norvo1hf,
    norvo1hatt,
    norvo1hattf,
    norvoEq5,
    norvo5lb,
    norvo5lf,
    norvo5md,
    norvo5mf,
    norvo5hb,
    norvo5hf
};

/** Capacitance in farads and inductance in henries (the EQ1 low network: two capacitances). */
struct Parts
{
    float c;
    float l;
};

// In the order of the lowMid names in defineNorvo. The resonance is 1 / (2 pi sqrt(L C)): the
// first pair gives about 206 Hz for "200", the second about 301 Hz for "300".
constexpr Parts norvo5lfParts[] = {
    {1.18e-6f, 0.507f}, {7.34e-7f, 0.381f}, {3.8e-7f, 0.26f}, {1.947e-7f, 0.26f}, {1.947e-7f, 0.13f}};
// In the order of the mid names; the last pair resonates at about 6993 Hz for "7k".
constexpr Parts norvo5mfParts[] = {{1.403e-6f, 0.413f}, {9.943e-7f, 0.271f}, {7.812e-7f, 0.123f}, {3.886e-7f, 0.123f},
                                   {2.614e-7f, 0.092f}, {2.022e-7f, 0.052f}, {2.045e-7f, 0.03f},  {8.68e-8f, 0.031f},
                                   {5.05e-8f, 0.032f},  {2.9e-8f, 0.034f},   {1.4e-8f, 0.037f}};
// In the order of the highMid names; the first pair resonates at about 1483 Hz for "1k5".
constexpr Parts norvo5hfParts[] = {
    {2.01e-8f, 0.573f}, {1.02e-8f, 0.614f}, {6.0e-9f, 0.481f}, {3.1e-9f, 0.51f}, {1.8e-9f, 0.565f}};
// In the order of the lowFreq names. Both members are capacitances here, and they shrink as the
// chosen frequency rises.
constexpr Parts norvo1lfParts[] = {{1.0e-7f, 2.2e-6f}, {4.7e-8f, 1.0e-6f}, {2.2e-8f, 4.7e-7f}, {1.5e-8f, 3.3e-7f}};
// In the order of the highFreq names; the first pair resonates at about 3063 Hz for "3k".
constexpr Parts norvo1hfParts[] = {{1.8e-8f, 0.15f},  {1.8e-8f, 0.082f}, {1.5e-8f, 0.068f}, {8.2e-9f, 0.047f},
                                   {8.2e-9f, 0.033f}, {5.6e-9f, 0.033f}, {3.3e-9f, 0.027f}};

/** HF ATT first-order shelf points 0 to 15: frequency in Hz and gain in dB. */
struct ShelfPoint
{
    float freq;
    float gainDb;
};

// [fs above 46 kHz][1hattf "5k", "10k", "20k"][point]
constexpr ShelfPoint hfAttenuation[2][3][16] = {
    {{{5769, 0},
      {4633.1, -0.407},
      {3497, -1.185},
      {2813.1, -2.145},
      {2540.4, -3.269},
      {2463.2, -4.577},
      {2538.6, -6.027},
      {2827.7, -8.165},
      {3443.4, -10.801},
      {4805.5, -14.683},
      {8532.7, -21.162},
      {13255.1, -27.855},
      {15266, -31.651},
      {15874.4, -33.115},
      {16570.1, -35.138},
      {16899, -36.463}},
     {{9583, 0},
      {8318.4, -0.386},
      {7053.7, -1.122},
      {5754.2, -2.067},
      {5284.3, -3.114},
      {5039.3, -4.463},
      {5120.6, -5.909},
      {5608, -7.952},
      {6652.2, -10.494},
      {8621.2, -14.019},
      {11941.4, -18.924},
      {15154.6, -23.781},
      {17080.9, -28.029},
      {18137.8, -31.199},
      {18237.5, -32.512},
      {18287.5, -33.63}},
     {{13896, 0},
      {12448.2, -0.254},
      {11002.9, -0.942},
      {9552.4, -1.741},
      {8924, -2.78},
      {8891.9, -3.979},
      {8861.1, -5.369},
      {9319.2, -7.166},
      {10317.3, -9.343},
      {11788.3, -11.822},
      {13559.7, -14.797},
      {15127.5, -17.805},
      {16141.2, -20.47},
      {17178.9, -23.316},
      {17950.2, -26.013},
      {18489.4, -28.479}}},
    {{{5867, 0},
      {4633.1, -0.407},
      {3399.3, -1.185},
      {2813.1, -2.145},
      {2554.9, -3.283},
      {2463.2, -4.595},
      {2517.3, -6.027},
      {2830.3, -8.165},
      {3422.9, -10.797},
      {4833.6, -14.724},
      {8694.1, -21.28},
      {13798.3, -28.074},
      {16819.6, -32.744},
      {18768.5, -36.26},
      {20414.5, -40.57},
      {21567.5, -44.784}},
     {{6981, 0},
      {6967.3, -1.122},
      {6953, -1.122},
      {5764.9, -2.08},
      {5257.4, -3.129},
      {5182.4, -4.518},
      {5120.6, -5.909},
      {5760.5, -8.012},
      {6759.7, -10.539},
      {8735.4, -14.083},
      {12569.8, -19.201},
      {16051.1, -24.252},
      {18976.6, -29.724},
      {20617.5, -34.273},
      {21795.4, -39.102},
      {22645.9, -44.266}},
     {{13664, 0},
      {12289.6, -0.254},
      {10915, -0.955},
      {9537.5, -1.752},
      {9099.8, -2.837},
      {8781.9, -3.991},
      {9067.3, -5.474},
      {9467.6, -7.221},
      {10608.5, -9.457},
      {12245, -12.031},
      {14336.2, -15.22},
      {16074.8, -18.303},
      {17550.8, -21.437},
      {19052.8, -24.953},
      {20199.4, -28.483},
      {21142.3, -32.218}}},
};

// Shared by the three EQ5 sections. The gain offsets the network's loss: 16.963 * 1.2e10 /
// 2.036305e11 is about 0.9996, so a section is practically flat at DC and far above its resonance.
// Changing one of the three alone would shift the level of the whole band.
constexpr float networkGain = 16.963f;
constexpr float networkScale = 1.2e10f;
constexpr float networkDenominator = 2.036305e11f;

/** A knob of the NORVO section: its value times the amount, capped at 10, and the excess beyond the cap. */
struct NorvoKnob
{
    float value;
    float excess;
};

NorvoKnob norvoKnob(float knob, float x, float enabled = 1.0f)
{
    // Knob 8 with x = 1.5 gives t = 12, a value of 10 and an excess of 1.2. With enabled = 0 the
    // knob reads as 0 whatever its setting.
    const float t = knob * x * enabled;
    const float c = std::min(t, 10.0f);
    return {c, excessFactor(t, c)};
}

/** The bell that a network makes, found at four times the rate, as a matched bell. */
struct NetworkBell
{
    float freq;
    float levelDb;
    float width;
};

NetworkBell networkBell(float gain, const float (&n)[3], const float (&d)[3])
{
    NetworkBell b{};
    // Reduces the network to centre frequency, level in dB and width, so that callers can alter
    // level and width before designing the section at the driver's own rate.
    analogBiquadPeak(gain, 4.0f * currentSampleClock().fs, n, d, &b.freq, &b.levelDb, &b.width);
    return b;
}

/**
    Section k as the matched bell of a network; the prototype is the network itself, which the bell follows as long as
    neither a switched-off equaliser nor an excess factor changes the bell.
*/
void designNetworkBell(SectionBlock& out, int k, const NetworkBell& b, bool asNetwork, float gain, const float (&n)[3],
                       const float (&d)[3])
{
    // This call records a bell as the prototype, so recordNetwork has to come after it to put the
    // network in its place.
    out.matchedBell(k, b.freq, b.levelDb, b.width);
    if (asNetwork)
        out.recordNetwork(k, gain, n, d);
}

/**
    An EQ5 section: the resonance of the choice's L and C, whose s terms n1 and d1 the pot sets, as a matched bell.
    The knob's excess enlarges level and width; a switched-off EQ5 gives level 0.
*/
void eq5Section(SectionBlock& out, int k, Parts parts, float n1, float d1, const NorvoKnob& knob, bool on)
{
    // The constant and s squared terms of n and d have the same ratio, and the product of C and L
    // is common to both. At resonance these terms cancel, and the gain there is networkGain * n1 /
    // d1.
    const float n[3] = {networkScale, n1, networkScale * parts.c * parts.l};
    const float d[3] = {networkDenominator, d1, networkDenominator * parts.c * parts.l};
    NetworkBell b = networkBell(networkGain, n, d);
    // Switched off, the section is still designed, at level 0, so that it overwrites the previous
    // coefficients. The network then no longer describes the section, nor does it when the excess
    // has changed the bell.
    b.levelDb = on ? b.levelDb * knob.excess : 0.0f;
    b.width *= knob.excess;
    designNetworkBell(out, k, b, on && knob.excess == 1.0f, networkGain, n, d);
}

/** The MID DIP pot law: resistance fraction of the pot at knob position i (0 to 9.4). */
float midDipLaw(float i)
{
    // Two fourth-order fits, evaluated in double and joined at 5, where they give about 0.897 and
    // 0.896. The result runs from 0 at position 0 to about 0.988 at 9.4, so the pot never reaches
    // its full resistance.
    const double v = i;
    if (v <= 5.0)
        return (float) (0.0031323052 * v * v * v * v - 0.036580024 * v * v * v + 0.11630797 * v * v + 0.12089273 * v);
    return (float) (-0.00022916667 * v * v * v * v + 0.0084953703 * v * v * v - 0.11822917 * v * v + 0.73523677 * v -
                    0.74315079);
}
} // namespace

// ---------------------------------------------------------------------------------------------------------------------

void defineBrisa(Cpar** params, int* next)
{
    // p is taken before *next moves, so the enumerators count from this unit's first parameter.
    Cpar** p = params + *next;
    defineKnob(p[brisaLf], "lf", "LO FREQ");
    defineGainKnob(p[brisaLg], "lg", "LO GAIN");
    defineKnob(p[brisaLmf], "lmf", "LM FREQ");
    defineSwitch(p[brisaLmf3], "lmf3", "LM /3");
    defineKnob(p[brisaLmq], "lmq", "LM Q");
    defineGainKnob(p[brisaLmg], "lmg", "LM GAIN");
    defineKnob(p[brisaHmf], "hmf", "HM FREQ");
    defineSwitch(p[brisaHmf3], "hmf3", "HM x3");
    defineKnob(p[brisaHmq], "hmq", "HM Q");
    defineGainKnob(p[brisaHmg], "hmg", "HM GAIN");
    defineKnob(p[brisaHf], "hf", "HF FREQ");
    defineGainKnob(p[brisaHg], "hg", "HF GAIN");
    *next += brisaParamCount;
}

void computeBrisa(Cpar* const* p, float x, bool tenSections, float* coefficients, AnalogPrototype* prototype)
{
    // Each band multiplies its gain knob by x, so x = 0 reads every table at gain position 0;
    // frequency and Q knobs are used as set.
    SectionBlock out(coefficients, prototype);
    const BrisaTables& tb = brisaTables;

    // Sections 0 and 1: the two-Q low shelf and its first-order correction, on one gain axis.
    const float lg = value(p, brisaLg);
    const float lf = value(p, brisaLf);
    const GainPoint low = lowShelfPoint(x * std::abs(lg));
    // Rows 0 to 3 of the table supply frequency, gain and the two Qs. The lookup saw only the size
    // of the gain, so the last argument passes on the direction.
    twoQShelf(out, 0, false, overKnob(tb.lfShelf[0], low, lf), overKnob(tb.lfShelf[1], low, lf),
              overKnob(tb.lfShelf[2], low, lf), overKnob(tb.lfShelf[3], low, lf), lg >= 0.0f);
    // The correction takes its sign from the same knob as the shelf; both must also share the gain
    // point, since together they form one curve.
    const float correction = overKnob(tb.lfFirstOrder[1], low, lf);
    out.lowShelf1(1, overKnob(tb.lfFirstOrder[0], low, lf), lg > 0.0f ? correction : -correction);

    // Sections 2 and 3: the swept bells, each with its frequency-range switch.
    brisaBell(out, 2, tb.lm[index(p, brisaLmf3) > 0 ? 1 : 0], value(p, brisaLmf), value(p, brisaLmq),
              value(p, brisaLmg), x);
    // The switch picks another table instead of multiplying the frequency, so level and Q can
    // differ between the two ranges as well.
    brisaBell(out, 3, tb.hm[index(p, brisaHmf3) > 0 ? 1 : 0], value(p, brisaHmf), value(p, brisaHmq),
              value(p, brisaHmg), x);

    // Section 4: the two-Q high shelf.
    const float hg = value(p, brisaHg);
    const float hf = value(p, brisaHf);
    const GainPoint high = highShelfPoint(x * std::abs(hg));
    twoQShelf(out, 4, true, overKnob(tb.hfShelf[0], high, hf), overKnob(tb.hfShelf[1], high, hf),
              overKnob(tb.hfShelf[2], high, hf), overKnob(tb.hfShelf[3], high, hf), hg >= 0.0f);

    // Five sections are in use, so one identity follows in a block of six and five in a block of
    // ten.
    finish(out, 5, tenSections);
}

// ---------------------------------------------------------------------------------------------------------------------

void defineO88(Cpar** params, int* next)
{
    // Static storage keeps the names valid after this function returns. Their order is a contract
    // with computeO88: index 1 selects the second Q table and the shelf.
    static const char* const qNames[] = {"LOW", "HIGH"};
    static const char* const typeNames[] = {"BELL", "SHELV"};
    Cpar** p = params + *next;
    defineKnob(p[o88Lf], "lf", "LF FREQ");
    defineGainKnob(p[o88Lg], "lg", "LF GAIN");
    defineList(p[o88Lq], "lq", "LF Q", qNames);
    defineList(p[o88Lt], "lt", "LF TYPE", typeNames);
    defineKnob(p[o88Lmf], "lmf", "LM FREQ");
    defineGainKnob(p[o88Lmg], "lmg", "LM GAIN");
    defineKnob(p[o88Lmq], "lmq", "LM Q");
    defineKnob(p[o88Hmf], "hmf", "HM FREQ");
    defineGainKnob(p[o88Hmg], "hmg", "HM GAIN");
    defineKnob(p[o88Hmq], "hmq", "HM Q");
    defineKnob(p[o88Hf], "hf", "HF FREQ");
    defineGainKnob(p[o88Hg], "hg", "HF GAIN");
    defineList(p[o88Hq], "hq", "HF Q", qNames);
    defineList(p[o88Ht], "ht", "HF TYPE", typeNames);
    *next += o88ParamCount;
}

void computeO88(Cpar* const* p, float x, bool tenSections, float* coefficients, AnalogPrototype* prototype)
{
    SectionBlock out(coefficients, prototype);
    const O88Tables& tb = o88Tables;

    // Section 0: LF shelf or bell.
    const float lf = value(p, o88Lf);
    const float lg = value(p, o88Lg);
    const O88Gain low = o88Gain(lg, x);
    if (index(p, o88Lt) == o88Shelf)
    {
        // The knob contributes a factor from 0.0691 to 1 and the table the frequency at the knob's
        // upper end. Excess lowers the frequency: with gain 5 and x = 2 it is 2, and 2 to the
        // power -1.4 multiplies the frequency by about 0.38 while the level doubles.
        const float freq = mapLinear3(lf, 0.0f, 10.0f, 0.0691f, 0.3259f, 1.0f) * at(tb.lfShelf[0], low.point) *
                           std::pow(low.excess, -1.4f);
        twoQShelf(out, 0, false, freq, at(tb.lfShelf[1], low.point) * low.excess, at(tb.lfShelf[2], low.point),
                  at(tb.lfShelf[3], low.point), lg >= 0.0f);
    }
    else
    {
        // The LF Q switch is read only here, so it has no effect while the band is a shelf. In
        // this band the excess enters the Q squared, in the other bells with exponent 1.5.
        const float q = at(tb.lfBellQ[index(p, o88Lq) > 0 ? 1 : 0], low.point) * low.excess * low.excess;
        o88Bell(out, 0, mapLinear3(lf, 0.0f, 10.0f, 31.3f, 147.4f, 451.3f), tb.lfBellGain, q, lg, low);
    }

    // Section 1: LM bell; its Q follows the Q knob.
    const float lmg = value(p, o88Lmg);
    const O88Gain lm = o88Gain(lmg, x);
    const float lmq = mapLinear3(value(p, o88Lmq), 0.0f, 10.0f, at(tb.lmQ[0], lm.point), at(tb.lmQ[1], lm.point),
                                 at(tb.lmQ[2], lm.point));
    o88Bell(out, 1, mapLinear3(value(p, o88Lmf), 0.0f, 10.0f, 118.6f, 694.1f, 2155.2f), tb.lmGain,
            lmq * std::pow(lm.excess, 1.5f), lmg, lm);

    // Section 2: HM bell; its Q depends on both the Q and the frequency knob.
    const float hmf = value(p, o88Hmf);
    const float hmg = value(p, o88Hmg);
    const O88Gain hm = o88Gain(hmg, x);
    // Resolved from the inside out: gain point, then frequency knob for each of the three Q-knob
    // rows, then the Q knob. The frequency knob therefore moves both the centre and the Q of this
    // bell.
    float perQKnob[3];
    for (int qk = 0; qk < 3; ++qk)
        perQKnob[qk] = mapLinear3(hmf, 0.0f, 10.0f, at(tb.hmQ[qk][0], hm.point), at(tb.hmQ[qk][1], hm.point),
                                  at(tb.hmQ[qk][2], hm.point));
    const float hmq = mapLinear3(value(p, o88Hmq), 0.0f, 10.0f, perQKnob[0], perQKnob[1], perQKnob[2]);
    o88Bell(out, 2, mapLinear3(hmf, 0.0f, 10.0f, 764.7f, 2934.73f, 8794.9f), tb.hmGain, hmq * std::pow(hm.excess, 1.5f),
            hmg, hm);

    // Section 3: HF shelf (five knob rows, no excess) or bell.
    const float hf = value(p, o88Hf);
    const float hg = value(p, o88Hg);
    if (index(p, o88Ht) == o88Shelf)
    {
        // The shelf has its own gain axis, separate from the one of the bells, and leaves any
        // limiting to highShelfPoint. The loop gathers frequency, gain and the two Qs in that
        // order.
        const GainPoint high = highShelfPoint(x * std::abs(hg));
        float v[4];
        for (int k = 0; k < 4; ++k)
        {
            const auto& rows = tb.hfShelf[k];
            v[k] = mapLinear5(hf, 0.0f, 10.0f, at(rows[0], high), at(rows[1], high), at(rows[2], high),
                              at(rows[3], high), at(rows[4], high));
        }
        twoQShelf(out, 3, true, v[0], v[1], v[2], v[3], hg >= 0.0f);
    }
    else
    {
        // In bell mode the Q depends on the HF Q switch, the gain and the frequency knob; the
        // switch is not read in shelf mode.
        const O88Gain high = o88Gain(hg, x);
        const auto& rows = tb.hfBellQ[index(p, o88Hq) > 0 ? 1 : 0];
        const float q =
            mapLinear3(hf, 0.0f, 10.0f, at(rows[0], high.point), at(rows[1], high.point), at(rows[2], high.point));
        o88Bell(out, 3, mapLinear3(hf, 0.0f, 10.0f, 1490.35f, 7042.5f, 21562.3f), tb.hfBellGain,
                q * std::pow(high.excess, 1.5f), hg, high);
    }

    finish(out, 4, tenSections);
}

// ---------------------------------------------------------------------------------------------------------------------

void defineO84(Cpar** params, int* next)
{
    // The first half of each frequency list holds short names and the second half the same choices
    // with units, as defineLongList expects. The order sets the record number in computeO84, where
    // "OFF" comes first in the low list but last in the high one.
    static const char* const lfNames[] = {"OFF", "35", "60", "110", "220", "OFF", "35 Hz", "60 Hz", "110 Hz", "220 Hz"};
    static const char* const midNames[] = {"OFF", "350",    "700",    "1k6",    "3k2",    "4k8",    "7k2",
                                           "OFF", "350 Hz", "700 Hz", "1k6 Hz", "3k2 Hz", "4k8 Hz", "7k2 Hz"};
    static const char* const qNames[] = {"LOW", "HIGH"};
    static const char* const hfNames[] = {"10k", "12k", "16k", "OFF", "10 kHz", "12 kHz", "16 kHz", "OFF"};
    Cpar** p = params + *next;
    p[o84Gain]->defineLin("g", "GAIN", codeSection | ncl::unitDb, -20.0f, 20.0f, 0.5f, "%.1f", 0.0f);
    defineLongList(p[o84Lf], "lf", "LF FREQ", lfNames);
    defineGainKnob(p[o84Lg], "lg", "LF GAIN");
    defineLongList(p[o84Mf], "mf", "MID FREQ", midNames);
    defineGainKnob(p[o84Mg], "mg", "MID GAIN");
    defineList(p[o84Mq], "mq", "MID Q", qNames);
    defineLongList(p[o84Hf], "hf", "HF FREQ", hfNames);
    defineGainKnob(p[o84Hg], "hg", "HF GAIN");
    *next += o84ParamCount;
}

void computeO84(Cpar* const* p, float x, bool tenSections, float* coefficients, AnalogPrototype* prototype)
{
    SectionBlock out(coefficients, prototype);
    const O84Tables& tb = o84Tables;
    // The shape of each shelf depends on both frequency switches: one record per pair.
    const int record = 4 * std::min(index(p, o84Lf), 4) + 3 - std::min(index(p, o84Hf), 3);

    // Sections 0 and 1: LF shelf with the output gain riding on it, and its correction bell. The stored gains carry
    // the sign of a cut.
    const float lg = value(p, o84Lg);
    // record runs from 0 to 19. The default "35" and "16k" have indices 1 and 2, which gives 4 * 1
    // + 3 - 2 = 5; high "OFF" is the first record of each group of four.
    const O84Entry low = o84Entry(tb.lf[record], lowShelfPoint(x * std::abs(lg)));
    twoQShelf(out, 0, false, low.v[0], low.v[1], low.v[2], low.v[3], lg < 0.0f);
    // Must follow the shelf design, which rewrites the section and its prototype. x scales the
    // output gain too: -6 dB with x = 0.5 becomes -3 dB.
    out.scaleDb(0, x * value(p, o84Gain));
    // A cut uses the stored gain as it is and a boost its negative, the opposite of the other
    // models' tables.
    out.bell(1, low.v[4], lg < 0.0f ? low.v[5] : -low.v[5], low.v[6]);

    // Sections 2 and 3: HF shelf and its matched correction bell.
    const float hg = value(p, o84Hg);
    // The same record number and the same kind of gain axis as the low shelf, unlike the high
    // shelves of BRISA and O88, which use highShelfPoint.
    const O84Entry high = o84Entry(tb.hf[record], lowShelfPoint(x * std::abs(hg)));
    twoQShelf(out, 2, true, high.v[0], high.v[1], high.v[2], high.v[3], hg < 0.0f);
    out.matchedBell(3, high.v[4], hg < 0.0f ? high.v[5] : -high.v[5], high.v[6]);

    // Section 4: the mid, a two-Q high shelf whose lift comes from its diverging Qs.
    const float mg = value(p, o84Mg);
    const GainPoint mid = lowShelfPoint(x * std::abs(mg));
    // "OFF" is entry 0 and has a table of its own, so the section is designed in that case too.
    // Each gain point stores four values, hence the step of 4 below.
    const auto& entries = tb.mid[std::min(index(p, o84Mf), 6)][index(p, o84Mq) > 0 ? 1 : 0];
    twoQShelf(out, 4, true, at(&entries[0][0], 4, mid), at(&entries[0][1], 4, mid), at(&entries[0][2], 4, mid),
              at(&entries[0][3], 4, mid), mg < 0.0f);

    finish(out, 5, tenSections);
}

// ---------------------------------------------------------------------------------------------------------------------

void defineNorvo(Cpar** params, int* next)
{
    // Each list must keep the order of its parts table or of the hfAttenuation corners, because
    // computeNorvo uses the index directly. The arrays are static so that they outlive the call.
    static const char* const lowFreq[] = {"20", "30", "60", "100"};
    static const char* const highFreq[] = {"3k", "4k", "5k", "8k", "10k", "12k", "16k"};
    static const char* const attFreq[] = {"5k", "10k", "20k"};
    static const char* const lowMid[] = {"200", "300", "500", "700", "1k"};
    static const char* const mid[] = {"200", "300", "500", "700", "1k", "1k5", "2k", "3k", "4k", "5k", "7k"};
    static const char* const highMid[] = {"1k5", "2k", "3k", "4k", "5k"};
    Cpar** p = params + *next;
    defineSwitch(p[norvoEq1], "eq1", "EQ1 ON");
    defineKnob(p[norvo1lb], "1lb", "LF BOOST");
    defineKnob(p[norvo1latt], "1latt", "LF ATT");
    defineList(p[norvo1lf], "1lf", "LF FREQ", lowFreq, ncl::unitHz);
    defineKnob(p[norvo1hw], "1hw", "HF WID");
    defineKnob(p[norvo1hb], "1hb", "HF BOOST");
    defineList(p[norvo1hf], "1hf", "HF FREQ", highFreq, ncl::unitHz);
    defineKnob(p[norvo1hatt], "1hatt", "HF ATT");
    defineList(p[norvo1hattf], "1hattf", "HF ATT F", attFreq, ncl::unitHz);
    defineSwitch(p[norvoEq5], "eq5", "EQ5 ON");
    defineKnob(p[norvo5lb], "5lb", "LM BOOST");
    defineList(p[norvo5lf], "5lf", "LF FREQ", lowMid, ncl::unitHz);
    defineKnob(p[norvo5md], "5md", "MID DIP");
    defineList(p[norvo5mf], "5mf", "MID FREQ", mid, ncl::unitHz);
    defineKnob(p[norvo5hb], "5hb", "HM BOOST");
    defineList(p[norvo5hf], "5hf", "HF FREQ", highMid, ncl::unitHz);
    *next += norvoParamCount;
}

void computeNorvo(Cpar* const* p, float x, bool tenSections, float* coefficients, AnalogPrototype* prototype)
{
    SectionBlock out(coefficients, prototype);
    const float fs = currentSampleClock().fs;
    const bool eq1 = index(p, norvoEq1) > 0;
    const bool eq5 = index(p, norvoEq5) > 0;
    // The EQ1 switch has to zero these two knobs because section 3 is built straight from the
    // network. The resonant sections get level 0 instead, so their knobs are read without the
    // switch.
    const NorvoKnob lowBoost = norvoKnob(value(p, norvo1lb), x, eq1 ? 1.0f : 0.0f);
    const NorvoKnob lowAtt = norvoKnob(value(p, norvo1latt), x, eq1 ? 1.0f : 0.0f);
    const NorvoKnob highBoost = norvoKnob(value(p, norvo1hb), x);
    const NorvoKnob lowMidBoost = norvoKnob(value(p, norvo5lb), x);
    const NorvoKnob midDip = norvoKnob(value(p, norvo5md), x);
    const NorvoKnob highMidBoost = norvoKnob(value(p, norvo5hb), x);

    // Section 0: EQ5 LM BOOST, a series resonance across the boost pot.
    {
        const Parts k = norvo5lfParts[std::min(index(p, norvo5lf), 4)];
        // Pot resistance from 5 to 2455, never 0, so n1 and d1 do not vanish. It is a common
        // factor that cancels at resonance: 16.963 * n1 / d1 is about 1.001 at knob 0 and 4.18, or
        // 12.4 dB, at 10.
        const float w = (0.098f * lowMidBoost.value + 0.002f) * 2500.0f;
        const float d1 =
            (1510.0f * (2500.0f - w) + 510000.0f) * 17300.0f + (2500.0f - w + 1000.0f) * 2500.0f * 14800.0f;
        eq5Section(out, 0, k, networkScale * k.c * w, d1 * k.c * w, lowMidBoost, eq5);
    }

    // Section 1: EQ5 MID DIP.
    {
        const Parts k = norvo5mfParts[std::min(index(p, norvo5mf), 10)];
        // The factor 0.94 maps the knob's 0 to 10 onto the range 0 to 9.4 of the pot law.
        const float pot = 2500.0f * midDipLaw(0.94f * midDip.value);
        const float m = (2500.0f - pot) * pot + 675000.0f;
        // The dip comes from d1 growing faster than n1. At knob 0 the gain at resonance is about
        // 0.9996; at 10 the pot is about 2471 and the gain about 0.28, or -11 dB.
        const float d1 = 270.0f * 3500.0f * 14800.0f * pot +
                         (pot + 270.0f) * ((2500.0f - pot) * 3500.0f + 4285000.0f) * 14800.0f + 4285000.0f * m;
        eq5Section(out, 1, k, 4.8e6f * k.c * m, d1 * k.c, midDip, eq5);
    }

    // Section 2: EQ5 HM BOOST.
    {
        const Parts k = norvo5hfParts[std::min(index(p, norvo5hf), 4)];
        // Resistance from 100 to 10000. The gain at resonance goes from about 0.05 dB at knob 0 to
        // about 8.9 dB at 10.
        const float w = (0.099f * highMidBoost.value + 0.01f) * 10000.0f;
        const float d1 = (10000.0f - w + 2500.0f + 4800.0f) * 4285000.0f + (10000.0f - w + 4800.0f) * 8750000.0f;
        eq5Section(out, 2, k, networkScale * k.c * w, d1 * k.c * w, highMidBoost, eq5);
    }

    // Section 3: EQ1's low network, where boost and attenuation interact; transformed as it stands.
    {
        const Parts k = norvo1lfParts[std::min(index(p, norvo1lf), 3)];
        const float c1 = k.c;
        const float c2 = k.l;
        // An S-shaped pot law: rb goes from nearly 0 at knob 0 to about 9680 at 10. Past the cap,
        // the power takes over and enlarges it further; an excess of 1.5 multiplies it by 3. ra
        // follows the same pattern up to about 96500, with base 5.
        const float rb = (1.01128482f / (1.0f + 831.077988f * std::exp(-0.98649393f * lowBoost.value)) - 0.001215f) *
                         10000.0f * std::pow(3.0f, 2.0f * (lowBoost.excess - 1.0f));
        const float ra = (1.01704249f / (1.0f + 412.52141f * std::exp(-0.89963546f * lowAtt.value)) - 0.00244f) *
                         100000.0f * std::pow(5.0f, 2.0f * (lowAtt.excess - 1.0f));
        const float n[3] = {1e7f + rb * (ra + 12000.0f), 1e7f * c2 * rb + c1 * ra * (12000.0f * rb + 1e7f),
                            1e7f * c1 * c2 * rb * ra};
        const float d[3] = {(ra + 12000.0f) * (rb + 10000.0f) + 1000.0f * ra + 1e6f + 1e7f,
                            c1 * ra * ((rb + 11000.0f) * 11000.0f + (rb + 10000.0f) * 1000.0f) +
                                c2 * rb * ((ra + 11000.0f) * 11000.0f + 1e7f),
                            1.31e8f * c1 * c2 * rb * ra};
        // Off, both pots are nearly 0 and each term of n is about 1 / 13.1 of its partner in d,
        // which 13.11 makes up for. The section is then flat to about 0.01 dB, so the first-order
        // form is enough.
        out.network(3, eq1, 13.11f, n, d);
    }

    // Section 4: EQ1 HF ATT, a first-order shelf from the measured points of the chosen corner.
    {
        const auto& points = hfAttenuation[fs > 46000.0f ? 1 : 0][std::min(index(p, norvo1hattf), 2)];
        // Not capped at 10 like the other knobs: points 11 to 15 are reached with x above 1. At 48
        // kHz, "20k", knob 7.5 and x = 1, j is 7 and r is 0.5, giving about 10038 Hz and -8.34 dB.
        // j stops at 14 so that j + 1 stays inside the table; past 15 the last segment is
        // continued.
        const float position = x * value(p, norvo1hatt);
        const int j = std::min((int) position, 14);
        const float r = position - (float) j;
        const float freq = points[j].freq * (1.0f - r) + points[j + 1].freq * r;
        const float gain = points[j].gainDb * (1.0f - r) + points[j + 1].gainDb * r;
        out.highShelf1(4, freq, eq1 ? gain : 0.0f);
    }

    // Section 5: EQ1 HF BOOST, whose resonance the HF ATT pot loads.
    {
        const Parts k = norvo1hfParts[std::min(index(p, norvo1hf), 6)];
        const float rw = 1000.0f * highBoost.value;
        // The lower limit keeps the series resistance at 4.4 or more when the width knob is at 0.
        // The width is not scaled by x.
        const float rq = 220.0f * std::max(0.02f, value(p, norvo1hw));
        // x is limited to 1 here because the pot ends at 1000; a larger ah would make 1000 - ah
        // negative.
        const float ah = std::min(1.0f, x) * 100.0f * value(p, norvo1hatt);
        // The rest of the pot in series with ah parallel to 75. The floor of 0.0001 avoids a
        // division by zero at knob 0, where ro is about 1000; at full attenuation it falls to
        // about 70.
        const float ro = 1000.0f - ah + 1.0f / (1.0f / std::max(0.0001f, ah) + 0.013333333656f);
        const float v = 10000.0f * ro;
        const float n[3] = {v, (rw + rq) * k.c * v, v * k.c * k.l};
        const float d[3] = {
            10000.0f * (ro + 111000.0f) + 111000.0f * ro,
            k.c * ((10000.0f * rq + (10000.0f - rw) * rw) * (ro + 111000.0f) + 111000.0f * (rw + rq) * ro),
            k.c * k.l * (111000.0f * (ro + 10000.0f) + 10000.0f * ro)};
        // Makes up for the network's loss so that the band is nearly flat away from the resonance:
        // with ro = 1000, a is 122.1 and the gain at DC about 0.992, or -0.07 dB.
        const float a = (101000.0f * ro / (ro + 111000.0f) + 10000.0f) * (ro + 111000.0f) / v;
        NetworkBell b = networkBell(a, n, d);
        // Excess acts more mildly than in EQ5: the level grows with its square root, so 1.44 gives
        // 1.2 times the dB value. The width grows in proportion and stops at 50.
        b.levelDb = eq1 ? b.levelDb * std::sqrt(highBoost.excess) : 0.0f;
        b.width = std::min(50.0f, highBoost.excess * b.width);
        designNetworkBell(out, 5, b, eq1 && highBoost.excess == 1.0f, a, n, d);
    }

    // NORVO fills six sections itself, so a six-section block needs no identities.
    if (tenSections)
        setIdentities(out, 6, 10);
}
} // namespace eqSections
} // namespace ae::fxmodels
