// The standard parametric equaliser: parameters, coefficient sections, defaults, response and band listen of its
// channel and bus forms.
#include "models/eq/StandardEq.h"

#include "models/eq/Cequalizer.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/FilterMath.h"
#include "models/filters/MatchedDesigns.h"
#include "models/filters/ResponseEvaluation.h"

#include <algorithm>
#include <cmath>

namespace ae::eqmodels
{
namespace
{
using ncl::Cpar;

// Turns band parameters into chained biquad sections of 5 floats each, for a channel form with
// four bells and a bus form with six bells and a tilt. Form fixes where each parameter lies among
// the band slots, and defining, loading defaults, computing and soloing all rely on that one
// layout. Computing reads the slots and fills the node's coefficient area, from which the response
// is later evaluated, so the curve shows the sections last computed. Soloing builds a separate
// filter in the listen sections and then asks the node to write it.
constexpr unsigned layout = layoutB2B0B1A2A1;
constexpr float butterworthQ = 0.70710677f;
// Marks gain, frequency and Q of the two outer bands. It contains the bit of codeBand, which the
// bells and the mode selectors carry alone.
constexpr uint32_t codeShelfBand = 0x101;
constexpr uint32_t codeBand = 1;

// Short names come first, then the long ones in the same order, so a list holds twice the mode
// count passed to defineEnum.
const char* const channelModeNames[] = {"PEQ", "SHV", "PARAMETRIC", "SHELVING"};
const char* const auxModeNames[] = {"PEQ", "SHV", "CUT", "PARAMETRIC", "SHELVING", "CUT"};
// Thirteen modes. Index 3 and up are crossover slopes, passed to the crossover design as index
// minus 2: BW6 becomes 1 and LR48 becomes 10.
const char* const busModeNames[] = {
    "PEQ",          "SHV",          "CUT",          "BW6",          "BW12",         "BS12",         "LR12",
    "BW18",         "BW24",         "BS24",         "LR24",         "BW48",         "LR48",         "PARAMETRIC",
    "SHELVING",     "CUT",          "BW 6 dB/Oct",  "BW 12 dB/Oct", "BS 12 dB/Oct", "LR 12 dB/Oct", "BW 18 dB/Oct",
    "BW 24 dB/Oct", "BS 24 dB/Oct", "LR 24 dB/Oct", "BW 48 dB/Oct", "LR 48 dB/Oct"};

// Indexed by bell number minus 1; the channel form uses the first four entries of each list.
const char* const bellGainKeys[] = {"1g", "2g", "3g", "4g", "5g", "6g"};
const char* const bellFreqKeys[] = {"1f", "2f", "3f", "4f", "5f", "6f"};
const char* const bellQKeys[] = {"1q", "2q", "3q", "4q", "5q", "6q"};
const char* const bellGainLabels[] = {"GAIN 1", "GAIN 2", "GAIN 3", "GAIN 4", "GAIN 5", "GAIN 6"};
const char* const bellFreqLabels[] = {"FREQ 1", "FREQ 2", "FREQ 3", "FREQ 4", "FREQ 5", "FREQ 6"};
const char* const bellQLabels[] = {"Q 1", "Q 2", "Q 3", "Q 4", "Q 5", "Q 6"};

// The length must match the bell count of the form that points to it.
const float channelBellDefaults[] = {200.0f, 600.0f, 1500.0f, 4000.0f};
const float busBellDefaults[] = {130.0f, 300.0f, 700.0f, 1500.0f, 3000.0f, 6000.0f};

/** Where the parameters of a form lie among the band slots. */
struct Form
{
    int bells;
    int sections;
    const float* bellDefaults;
    float lowDefault;

    static constexpr int lowGain = 0;
    static constexpr int lowFreq = 1;
    static constexpr int lowQ = 2;
    static constexpr int lowMode = 3;
    // Bells count from 1 and take three slots each, gain, frequency and Q: bell 1 starts at slot
    // 4, bell 2 at slot 7.
    static constexpr int bellGain(int k) { return 4 + 3 * (k - 1); }
    // The high band follows the last bell: slot 16 with four bells, slot 22 with six.
    int highGain() const { return 4 + 3 * bells; }
    int highFreq() const { return highGain() + 1; }
    int highQ() const { return highGain() + 2; }
    int highMode() const { return highGain() + 3; }
    // Slot 26 in the bus form. In the channel form this would be slot 20, one past its last
    // parameter, so it must not be used there.
    int tilt() const { return highGain() + 4; }
};

constexpr Form channelForm{4, 6, channelBellDefaults, 80.0f};
constexpr Form busForm{6, 10, busBellDefaults, 60.0f};

void defineGain(Cpar& p, const char* key, const char* label, uint32_t code)
{
    p.defineLin(key, label, code | ncl::unitDb, -15.0f, 15.0f, -0.1f, "%+.1f", 0.0f);
}

void defineFreq(Cpar& p, const char* key, const char* label, uint32_t code)
{
    p.defineLog(key, label, code | ncl::unitHz, 20.0f, 20000.0f, 961, "%k.1f", 1000.0f);
}

void defineQ(Cpar& p, const char* key, const char* label, uint32_t code)
{
    p.defineLog(key, label, code, 0.442f, 10.0f, 181, "%.2f", 2.0f);
}

// b must already point at the model's first slot, as the Form offsets count from there. modeCount
// has to be half the length of modeNames.
void defineForm(const Form& form, Cpar** b, int modeCount, const char* const* modeNames)
{
    defineGain(*b[Form::lowGain], "lg", "GAIN L", codeShelfBand);
    defineFreq(*b[Form::lowFreq], "lf", "FREQ L", codeShelfBand);
    defineQ(*b[Form::lowQ], "lq", "Q L", codeShelfBand);
    b[Form::lowMode]->defineEnum("leq", "EQ L", codeBand, modeCount, modeNames, true);
    for (int k = 1; k <= form.bells; ++k)
    {
        const int g = Form::bellGain(k);
        defineGain(*b[g], bellGainKeys[k - 1], bellGainLabels[k - 1], codeBand);
        defineFreq(*b[g + 1], bellFreqKeys[k - 1], bellFreqLabels[k - 1], codeBand);
        defineQ(*b[g + 2], bellQKeys[k - 1], bellQLabels[k - 1], codeBand);
    }
    defineGain(*b[form.highGain()], "hg", "GAIN H", codeShelfBand);
    defineFreq(*b[form.highFreq()], "hf", "FREQ H", codeShelfBand);
    defineQ(*b[form.highQ()], "hq", "Q H", codeShelfBand);
    b[form.highMode()]->defineEnum("heq", "EQ H", codeBand, modeCount, modeNames, true);
}

float value(Cpar* const* b, int i)
{
    return b[i]->getValue();
}

/** A low shelf is designed no higher than 8 kHz, at whole hertz. */
float lowShelfFrequency(float f)
{
    return f > 8000.0f ? 8000.0f : std::trunc(f);
}

/** A high shelf is designed no lower than 50 Hz, at whole hertz. */
float highShelfFrequency(float f)
{
    return f < 50.0f ? 50.0f : std::trunc(f);
}

/** Keeps the mode bits of an outer band's gain, frequency and Q in step with its mode, announcing a change. */
void syncModeBits(ae::Cequalizer& eq, Cpar* const* b, int gainSlot, unsigned mode)
{
    // The gain slot stands for all three, since their bits are set together below. Returning here
    // keeps an unchanged mode from being announced on each computation.
    if (ae::Cequalizer::bandModeBits(*b[gainSlot]) == mode)
        return;
    for (int i = 0; i < 3; ++i)
        ae::Cequalizer::setBandModeBits(*b[gainSlot + i], mode);
    eq.announceBandMode();
}

// MIX scales the gain in dB and leaves frequency and Q alone: +6 dB at amount 0.5 is designed as
// +3 dB.
void bell(float* s, Cpar* const* b, int gainSlot, float amount)
{
    designPeakingMatched(s, value(b, gainSlot + 1), amount * value(b, gainSlot), value(b, gainSlot + 2), (int) layout);
}

// The gain is not used, so a bell set to 0 dB can still be listened to.
void soloBell(float* s, Cpar* const* b, int gainSlot)
{
    designPeakingSoloBandPass(s, value(b, gainSlot + 1), value(b, gainSlot + 2), layout);
}

/** Clears the listen sections to silence + identity; a band that builds nothing stays silent. */
float* startListen(ae::Cequalizer& eq)
{
    float* listen = eq.listenSections();
    if (listen == nullptr)
        return nullptr;
    // One zero section silences the whole chain until a solo design overwrites it; the two
    // identity sections then pass that design through unchanged.
    biquadSetZero(listen);
    biquadSetIdentity(listen + 5, layout);
    biquadSetIdentity(listen + 10, layout);
    return listen;
}

// Band 0 is the low band, 1 to bells are the bells and bells + 1 is the high band; -1 resets all
// of them. Any other number changes nothing.
void loadFormDefaults(const Form& form, Cpar** b, int band)
{
    const bool all = band == -1;
    if (all || band == 0)
    {
        b[Form::lowGain]->setValue(0.0f);
        b[Form::lowFreq]->setValue(form.lowDefault);
        b[Form::lowQ]->setValue(1.0f);
        // Index 1 is the shelf in all three mode lists.
        b[Form::lowMode]->setIndex(1);
    }
    for (int k = 1; k <= form.bells; ++k)
    {
        if (!all && band != k)
            continue;
        const int g = Form::bellGain(k);
        b[g]->setValue(0.0f);
        b[g + 1]->setValue(form.bellDefaults[k - 1]);
        b[g + 2]->setValue(1.0f);
    }
    // Band 5 in the channel form, band 7 in the bus form.
    if (all || band == form.bells + 1)
    {
        b[form.highGain()]->setValue(0.0f);
        b[form.highFreq()]->setValue(12000.0f);
        b[form.highQ()]->setValue(1.0f);
        b[form.highMode()]->setIndex(1);
    }
    // The tilt belongs to no single band, so it is reset only together with everything else. The
    // test on six bells keeps the channel form away from a slot it does not have.
    if (all && form.bells == 6)
        b[form.tilt()]->setValue(0.0f);
}

/** Sections a crossover mode (3..12) of the bus form takes; 0 for bell, shelf and plain cut. */
int cutSections(int mode)
{
    return mode >= 3 ? crossoverSectionCount((unsigned) (mode - 2)) : 0;
}
} // namespace

namespace standardEqChannel
{
void defineParams(Cpar** bands, int* next, int eqType)
{
    // The aux form gets the cut as a third mode; the channel form offers bell and shelf.
    if (eqType == eqTypeChannel)
        defineForm(channelForm, bands + *next, 2, channelModeNames);
    else
        defineForm(channelForm, bands + *next, 3, auxModeNames);
    *next += paramCount;
}

void computeCoefficients(ae::Cequalizer& eq, Cpar** b, float x, unsigned, int, float* s)
{
    // Any index above 2 counts as the cut, so the mode bits and the design below agree.
    const int lowMode = std::min(b[Form::lowMode]->getIndex(), 2);
    const int highMode = std::min(b[channelForm.highMode()]->getIndex(), 2);
    syncModeBits(eq, b, Form::lowGain, (unsigned) lowMode);
    syncModeBits(eq, b, channelForm.highGain(), (unsigned) highMode);

    switch (lowMode)
    {
        case 0:
            bell(s, b, Form::lowGain, x);
            break;
        case 1:
            // The shelf uses a fixed Q; the band's own Q matters in bell mode only.
            designLowShelf2(s, lowShelfFrequency(value(b, Form::lowFreq)), x * value(b, Form::lowGain), butterworthQ,
                            layout);
            break;
        default:
            // A cut has no gain to scale, so it stays fully active even when MIX is 0.
            designHighPass2(s, value(b, Form::lowFreq), butterworthQ, layout);
            break;
    }
    // Bells 1 to 4 fill sections 1 to 4, between the low band in section 0 and the high band in
    // section 5.
    for (int k = 1; k <= 4; ++k)
        bell(s + 5 * k, b, Form::bellGain(k), x);

    float* high = s + 25;
    const int hg = channelForm.highGain();
    switch (highMode)
    {
        case 0:
            bell(high, b, hg, x);
            break;
        case 1:
            designHighShelf2Corrected(high, highShelfFrequency(value(b, hg + 1)), x * value(b, hg), layout);
            break;
        default:
            designLowPass2Matched(high, value(b, hg + 1), butterworthQ, layout);
            break;
    }
}

void loadDefaults(Cpar** bands, ae::Cequalizer*, int, int band)
{
    loadFormDefaults(channelForm, bands, band);
}

float responseDb(const ae::Cequalizer& eq, float freqHz, int)
{
    // The sections run in series, so their responses add up in dB.
    return cascadeResponseDb(freqHz, eq.coefficientArea(), sectionCount, layout);
}

void bandSolo(ae::Cequalizer& eq, Cpar** b, int band, int)
{
    float* s0 = startListen(eq);
    if (s0 == nullptr)
        return;
    const int hg = channelForm.highGain();
    if (band >= 1 && band <= 4)
        soloBell(s0, b, Form::bellGain(band));
    else if (band == 0)
    {
        // Outside bell mode the low band is heard through a low-pass at its corner, which for a
        // cut is roughly the part that the cut removes.
        switch (b[Form::lowMode]->getIndex())
        {
            case 0:
                soloBell(s0, b, Form::lowGain);
                break;
            case 1:
                // Uses the same limited frequency as the shelf itself: 9000 Hz becomes 8000 Hz and
                // 120.7 Hz becomes 120 Hz.
                designLowPass2(s0, lowShelfFrequency(value(b, Form::lowFreq)), butterworthQ, layout);
                break;
            default:
                designLowPass2(s0, value(b, Form::lowFreq), butterworthQ, layout);
                break;
        }
    }
    else if (band == 5)
    {
        switch (b[channelForm.highMode()]->getIndex())
        {
            case 0:
                soloBell(s0, b, hg);
                break;
            case 1:
                designHighPass2Corrected(s0, highShelfFrequency(value(b, hg + 1)), layout);
                break;
            default:
                designHighPass2Corrected(s0, value(b, hg + 1), layout);
                break;
        }
    }
    // Must come after the design. A band number that matched nothing still gets here and writes
    // the silent sections.
    eq.writeListenFilter();
}
} // namespace standardEqChannel

namespace standardEqBus
{
// The sign is dropped, so +3 dB and -3 dB of tilt share one corner frequency.
float tiltFrequency(float tiltDb)
{
    return mapLinear3(std::abs(tiltDb), 0.0f, 6.0f, 650.0f, 780.0f, 925.0f);
}

void defineParams(Cpar** bands, int* next, int)
{
    Cpar** b = bands + *next;
    defineForm(busForm, b, 13, busModeNames);
    b[busForm.tilt()]->defineLin("tilt", "TILT", codeBand | ncl::unitDb, -6.0f, 6.0f, -0.25f, "%+.2f");
    *next += paramCount;
}

// The ten sections are laid out as 0 and 1 for the low band, 2 to 7 for bells 1 to 6, 8 for the
// high band and 9 for the tilt.
void computeCoefficients(ae::Cequalizer& eq, Cpar** b, float x, unsigned, int, float* s)
{
    const int lowMode = std::min(b[Form::lowMode]->getIndex(), 12);
    const int highMode = std::min(b[busForm.highMode()]->getIndex(), 12);
    syncModeBits(eq, b, Form::lowGain, (unsigned) lowMode);
    syncModeBits(eq, b, busForm.highGain(), (unsigned) highMode);

    // The bells first, so that a steep cut can take their sections below.
    for (int k = 1; k <= 6; ++k)
        bell(s + 5 * (k + 1), b, Form::bellGain(k), x);

    const float lf = value(b, Form::lowFreq);
    switch (lowMode)
    {
        case 0:
            bell(s, b, Form::lowGain, x);
            // With one section in use, the second must be made neutral, or coefficients of an
            // earlier two-section cut would keep running.
            biquadSetIdentity(s + 5, layout);
            break;
        case 1:
            designLowShelf2(s, lowShelfFrequency(lf), x * value(b, Form::lowGain), butterworthQ, layout);
            biquadSetIdentity(s + 5, layout);
            break;
        case 2:
            // The plain low cut runs the same high-pass twice, which doubles its attenuation in
            // dB; the plain high cut has a single section.
            designHighPass2Corrected(s, lf, layout);
            designHighPass2Corrected(s + 5, lf, layout);
            break;
        default:
        {
            // Set before the copy, because a one-section crossover would not overwrite it.
            biquadSetIdentity(s + 5, layout);
            // Room for four sections of 5 floats, the most a crossover may take here.
            float cut[20];
            designCrossover(cut, lowMode - 2, false, lf);
            const int n = cutSections(lowMode);
            // Fills upwards from section 0. With n = 4 it covers sections 0 to 3 and so replaces
            // bells 1 and 2.
            std::copy(cut, cut + 5 * n, s);
            break;
        }
    }

    const int hg = busForm.highGain();
    const float hf = value(b, hg + 1);
    switch (highMode)
    {
        case 0:
            bell(s + 40, b, hg, x);
            break;
        case 1:
            designHighShelf2Corrected(s + 40, highShelfFrequency(hf), x * value(b, hg), layout);
            break;
        case 2:
            designLowPass2Matched(s + 40, hf, butterworthQ, layout);
            break;
        default:
        {
            float cut[20];
            designCrossover(cut, highMode - 2, true, hf);
            const int n = cutSections(highMode);
            // Fills downwards from section 8, leaving the tilt in section 9 alone. With n = 4 it
            // takes sections 8 to 5 and replaces bells 6, 5 and 4, so bell 3 in section 4 survives
            // even two such cuts.
            for (int j = 0; j < n; ++j)
                std::copy(cut + 5 * j, cut + 5 * j + 5, s + 5 * (8 - j));
            break;
        }
    }

    // The tilt raises the lows and lowers the highs by t dB around its corner; MIX does not scale it.
    const float t = value(b, busForm.tilt());
    float* tilt = s + 45;
    // The shelf drops the highs by twice the tilt and the scaling then lifts everything by it. For
    // t = 3 the lows end at +3 dB and the highs at -6 + 3 = -3 dB.
    designHighShelf2(tilt, tiltFrequency(t), -2.0f * t, 0.2f, layout);
    biquadScaleDb(tilt, t, layout);
}

void loadDefaults(Cpar** bands, ae::Cequalizer*, int, int band)
{
    loadFormDefaults(busForm, bands, band);
}

float responseDb(const ae::Cequalizer& eq, float freqHz, int)
{
    return cascadeResponseDb(freqHz, eq.coefficientArea(), sectionCount, layout);
}

void bandSolo(ae::Cequalizer& eq, Cpar** b, int band, int)
{
    float* s0 = startListen(eq);
    if (s0 == nullptr)
        return;
    const int lowMode = b[Form::lowMode]->getIndex();
    const int hg = busForm.highGain();
    const int highMode = b[busForm.highMode()]->getIndex();
    // With four sections at each end the test below becomes 2 < band < 4, which leaves bell 3. A
    // two-section high cut gives band < 6 and silences bell 6 alone. A refused bell leaves the
    // listen path silent.
    if (band >= 1 && band <= 6)
    {
        // A bell whose section a steep cut has taken has nothing to listen to.
        if (cutSections(lowMode) - 2 < band && band < 8 - cutSections(highMode))
            soloBell(s0, b, Form::bellGain(band));
    }
    else if (band == 0)
    {
        const float lf = value(b, Form::lowFreq);
        // All cut slopes are heard through the same low-pass, with the corner cut to whole hertz;
        // the shelf also keeps its 8 kHz limit.
        if (lowMode == 0)
            soloBell(s0, b, Form::lowGain);
        else
            designLowPass2(s0, lowMode == 1 ? lowShelfFrequency(lf) : std::trunc(lf), butterworthQ, layout);
    }
    else if (band == 7)
    {
        const float hf = value(b, hg + 1);
        if (highMode == 0)
            soloBell(s0, b, hg);
        else
            designHighPass2Corrected(s0, highMode == 1 ? highShelfFrequency(hf) : std::trunc(hf), layout);
    }
    // Reached for refused bells and unknown bands too, so a previous solo filter does not stay in
    // place.
    eq.writeListenFilter();
}
} // namespace standardEqBus
} // namespace ae::eqmodels
