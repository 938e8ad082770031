// The equaliser node: children by type, model change, update hook, band reset, band listen and the cached response.
#include "models/eq/Cequalizer.h"

#include "console/ConsoleLayout.h"
#include "models/ExclusiveSolo.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/MatchedDesigns.h"
#include "models/filters/ResponseEvaluation.h"

#include <algorithm>

namespace ae
{
namespace
{
using ncl::Cpar;

// These codes are separate bits because onUpdate receives a mask in which several changes may be
// joined, and tests each bit on its own.
constexpr int codeBand = 1;
constexpr int codeModel = 2;
constexpr int codeOn = 4;
constexpr int codeSolo = 8;
constexpr int codeSoloBand = 16;
// Bit 0 is codeBand, so a shelf edit also passes the codeBand test in onUpdate and recomputes the
// sections as a bell edit does.
constexpr uint32_t codeShelfBand = 0x101;
constexpr float butterworthQ = 0.70710677f;

// The count must not exceed maxBandSlots, which the bus type fills exactly with 27. The pre EQ has
// 3 bands of 3 slots, and the monitor 2 + 6 * 3 + 2 = 22.
int slotsOfType(unsigned eqType)
{
    switch (eqType)
    {
        case eqTypeChannel:
        case eqTypeAux:
            return 20;
        case eqTypeBus:
            return 27;
        case eqTypePre:
            return 9;
        default:
            return 22;
    }
}

void defineGain(Cpar& p, const char* key, const char* label, uint32_t code)
{
    p.defineLin(key, label, code | ncl::unitDb, -15.0f, 15.0f, -0.1f, "%+.1f", 0.0f);
}

void defineQ(Cpar& p, const char* key, const char* label, uint32_t code)
{
    p.defineLog(key, label, code, 0.442f, 10.0f, 181, "%.2f", 2.0f);
}

// The order is gain, frequency, Q for each band, so entry i belongs to band i / 3. computePreEq
// and resetPreBand index the slots by the same rule, and a new order here would have to be made
// there too.
const char* const preKeys[9] = {"1g", "1f", "1q", "2g", "2f", "2q", "3g", "3f", "3q"};
const char* const preLabels[9] = {"GAIN 1", "FREQ 1", "Q 1", "GAIN 2", "FREQ 2", "Q 2", "GAIN 3", "FREQ 3", "Q 3"};
const float preFrequencyDefaults[3] = {100.0f, 1000.0f, 10000.0f};

const char* const monitorBandKeys[18] = {"1g", "1f", "1q", "2g", "2f", "2q", "3g", "3f", "3q",
                                         "4g", "4f", "4q", "5g", "5f", "5q", "6g", "6f", "6q"};
const char* const monitorBandLabels[18] = {"GAIN 1", "FREQ 1", "Q 1", "GAIN 2", "FREQ 2", "Q 2",
                                           "GAIN 3", "FREQ 3", "Q 3", "GAIN 4", "FREQ 4", "Q 4",
                                           "GAIN 5", "FREQ 5", "Q 5", "GAIN 6", "FREQ 6", "Q 6"};
// A reset spreads the six bells over the range with these values, whereas buildMonitorBands
// defines each of them with 1000 Hz.
const float monitorBellResetFrequencies[6] = {130.0f, 300.0f, 700.0f, 1500.0f, 3000.0f, 6000.0f};

/** The monitor's slots: low shelf gain and frequency, six bells of gain, frequency and Q, high shelf. */
constexpr int monitorLowGain = 0;
constexpr int monitorLowFreq = 1;
// Bell k starts at slot 2 + 3 * k, so the last one (k = 5) takes slots 17 to 19 and ends just
// before the high shelf at 20.
constexpr int monitorFirstBell = 2;
constexpr int monitorHighGain = 20;
constexpr int monitorHighFreq = 21;
} // namespace

// A null block becomes a null target, for which the delegated constructor makes a detached one, so
// the node works the same without a DSP block. The type decides which of the channel's two
// equalisers is addressed.
Cequalizer::Cequalizer(ncl::Cnode* parent, unsigned type, int strip, ChannelDspBlock* block)
    : Cequalizer(parent, type, strip,
                 block == nullptr               ? nullptr
                 : type == (unsigned) eqTypePre ? EqDspTarget::channelPreEq(*block)
                                                : EqDspTarget::channelEq(*block))
{
}

Cequalizer::Cequalizer(ncl::Cnode* parent, unsigned type, int strip, BusDspBlock* block)
    : Cequalizer(parent, type, strip, block == nullptr ? nullptr : EqDspTarget::busEq(*block))
{
}

Cequalizer::Cequalizer(ncl::Cnode* parent, unsigned type, int strip, AuxDspBlock* block)
    : Cequalizer(parent, type, strip, block == nullptr ? nullptr : EqDspTarget::auxEq(*block))
{
}

// The monitors share one table, so the strip index is also needed to pick the target inside it.
Cequalizer::Cequalizer(ncl::Cnode* parent, unsigned type, int strip, BusDspTable* dspTable)
    : Cequalizer(parent, type, strip, dspTable == nullptr ? nullptr : EqDspTarget::monitorEq(*dspTable, strip))
{
}

Cequalizer::Cequalizer(ncl::Cnode* parent, unsigned type, int strip, std::unique_ptr<EqDspTarget> dspTarget)
    : ncl::Cnode(parent, type == (unsigned) eqTypePre ? "peq" : "eq", type == (unsigned) eqTypePre ? "PRE EQ" : "EQ",
                 0),
      eqType(type), stripIndex(strip), bandSlots(slotsOfType(type)), table(eqModelTable((int) type)),
      target(std::move(dspTarget))
{
    if (target == nullptr)
    {
        // These counts must cover what the compute methods write, five floats a section: the
        // monitor needs 8 for its two shelves and six bells, the pre EQ 3. Too small a count would
        // let them write past the detached storage.
        const int sections = type == (unsigned) eqTypeBus       ? 10
                             : type == (unsigned) eqTypePre     ? 3
                             : type == (unsigned) eqTypeMonitor ? 8
                                                                : 6;
        target = EqDspTarget::detached(sections, table.count > 0);
    }
    build();
}

Cequalizer::~Cequalizer() = default;

void Cequalizer::build()
{
    on = std::make_unique<ncl::CparBool>(this);
    on->defineInt("on", "EQ", codeOn, 0, 1);
    modeNotice = std::make_unique<ncl::CparTrigger>(this);
    modeNotice->defineInt("", nullptr, ncl::flagNotifyAlways, 0, 1);

    // Types with an empty model table never get mdl, mix, solo or soloBand. Code that can run for
    // those types has to test the pointers or the table count first.
    if (table.count > 0)
    {
        mdl = std::make_unique<ncl::CparEnum>(this);
        mdl->defineEnum("mdl", "MODEL", codeModel, table.count, table.names, true);
        mix = std::make_unique<ncl::CparLinFloat>(this);
        mix->defineLin("mix", "MIX", codeBand | ncl::unitPercent, 0.0f, 125.0f, 1.0f, "%.f", 100.0f);
        solo = std::make_unique<ncl::CparBool>(this);
        solo->defineInt("$solo", "EQ SOLO", codeSolo, 0, 1);
        soloBand = std::make_unique<ncl::CparInt>(this);
        // The band number counts from 1 for the user; pushBandSolo takes 1 off before it calls the
        // model.
        soloBand->defineInt("$solobd", "SOLO BAND", codeSoloBand, 1, eqType == (unsigned) eqTypeBus ? 8 : 6);
        for (int i = 0; i < bandSlots; ++i)
        {
            // The slots start as hidden placeholders. A model change redefines these same objects
            // instead of replacing them, so the pointers in bands stay valid.
            bandStore[i] = std::make_unique<ncl::CparVar>(this, i + 1);
            bandStore[i]->defineInt("n/a", nullptr, ncl::flagHidden, 0, 0);
        }
    }
    else if (eqType == (unsigned) eqTypePre)
        buildPreBands();
    else
        buildMonitorBands();

    // The model callbacks take a plain array of pointers, so bands mirrors bandStore, which keeps
    // the ownership. It is filled last, once each slot in use has its object.
    for (int i = 0; i < bandSlots; ++i)
        bands[i] = bandStore[i].get();
}

void Cequalizer::buildPreBands()
{
    for (int i = 0; i < 9; ++i)
    {
        // Slot 4, for example, is band 1 and part 1: key "2f", with a default of 1000 Hz.
        const int band = i / 3;
        switch (i % 3)
        {
            case 0:
                bandStore[i] = std::make_unique<ncl::CparLinFloat>(this);
                defineGain(*bandStore[i], preKeys[i], preLabels[i], codeBand);
                break;
            case 1:
                bandStore[i] = std::make_unique<ncl::CparLogFloat>(this);
                bandStore[i]->defineLog(preKeys[i], preLabels[i], codeBand | ncl::unitHz, 20.0f, 20000.0f, 960, "%kf",
                                        preFrequencyDefaults[band]);
                break;
            default:
                bandStore[i] = std::make_unique<ncl::CparLogFloat>(this);
                defineQ(*bandStore[i], preKeys[i], preLabels[i], codeBand);
                break;
        }
    }
}

void Cequalizer::buildMonitorBands()
{
    bandStore[monitorLowGain] = std::make_unique<ncl::CparLinFloat>(this);
    defineGain(*bandStore[monitorLowGain], "lsg", "GAIN L", codeShelfBand);
    bandStore[monitorLowFreq] = std::make_unique<ncl::CparLogFloat>(this);
    bandStore[monitorLowFreq]->defineLog("lsf", "FREQ L", codeShelfBand | ncl::unitHz, 20.0f, 2000.0f, 641, "%k.1f",
                                         100.0f);
    // The key tables count from the first bell and the slots from the low shelf. Entry 7 ("3f")
    // therefore lands in slot 9, the frequency of the third bell.
    for (int i = 0; i < 18; ++i)
    {
        const int slot = monitorFirstBell + i;
        switch (i % 3)
        {
            case 0:
                bandStore[slot] = std::make_unique<ncl::CparLinFloat>(this);
                defineGain(*bandStore[slot], monitorBandKeys[i], monitorBandLabels[i], codeBand);
                break;
            case 1:
                bandStore[slot] = std::make_unique<ncl::CparLogFloat>(this);
                bandStore[slot]->defineLog(monitorBandKeys[i], monitorBandLabels[i], codeBand | ncl::unitHz, 20.0f,
                                           20000.0f, 961, "%k.1f", 1000.0f);
                break;
            default:
                bandStore[slot] = std::make_unique<ncl::CparLogFloat>(this);
                defineQ(*bandStore[slot], monitorBandKeys[i], monitorBandLabels[i], codeBand);
                break;
        }
    }
    bandStore[monitorHighGain] = std::make_unique<ncl::CparLinFloat>(this);
    defineGain(*bandStore[monitorHighGain], "hsg", "GAIN H", codeShelfBand);
    bandStore[monitorHighFreq] = std::make_unique<ncl::CparLogFloat>(this);
    bandStore[monitorHighFreq]->defineLog("hsf", "FREQ H", codeShelfBand | ncl::unitHz, 200.0f, 20000.0f, 641, "%k.1f",
                                          10000.0f);
}

const EqModelInfo* Cequalizer::currentModel() const
{
    if (mdl == nullptr)
        return nullptr;
    // The clamp keeps an index outside the table from reading past its rows. It needs at least one
    // row, which holds because mdl exists only when the table has some.
    return &table.rows[std::clamp(mdl->getIndex(), 0, table.count - 1)];
}

// A negative row means the current model, and a row past the end falls back to the first row's id
// instead of failing.
int Cequalizer::modelId(int row) const
{
    if (table.count == 0)
        return 0;
    if (row < 0)
        return currentModel()->modelId;
    return row < table.count ? table.rows[row].modelId : table.rows[0].modelId;
}

int Cequalizer::modelStripIndex() const
{
    return eqType == (unsigned) eqTypeAux ? console::strips::aux.first + stripIndex : stripIndex;
}

// The member pointer is named through this class, but its type is that of the base declaring the
// setter, so it can be applied to another object such as par. Mode 3 gives the mask 0xf00 and the
// value 0x300; higher bits of mode are cut off so that they can't spill into other flags.
void Cequalizer::setBandModeBits(Cpar& par, unsigned mode)
{
    // The flags word belongs to the tree and changes only under its spin lock, through the node's own setter.
    const auto change = &Cequalizer::changeFlags;
    (par.*change)(0xfu << 8, (mode & 0xfu) << 8);
}

// This runs on the writer's thread, so the costly work on the other codes is left to onUpdate. The
// test of mdl keeps out the types without a model.
void Cequalizer::onChange(uint16_t code)
{
    if ((code & codeModel) != 0 && mdl != nullptr)
        changeModel();
}

void Cequalizer::changeModel()
{
    // The slots must have the new model's types before its defaults are loaded, or the values
    // would meet the old model's parameters.
    retypeForModel();
    // While connected the console sends the values of the re-typed parameters itself.
    if (!ncl::isEditorConnected())
        loadModelDefaults();
}

void Cequalizer::retypeForModel()
{
    const EqModelInfo& row = *currentModel();
    // The id is atomic because the writer's thread stores it here while the update thread reads it
    // in writeOnState and onUpdate.
    currentModelId.store(row.modelId);
    // The countdown starts before the slots are re-typed. From here writeOnState holds a channel
    // or bus equaliser off, so that half-changed bands are not heard, until countdownTick has
    // counted the three steps down.
    modelChangeCountdown.store(3);

    // The callback moves next past the slots it uses, and the rest are hidden. If a bus model used
    // 20 of the 27 slots, 20 to 26 would become placeholders; without a callback the whole array
    // does.
    int next = 0;
    if (row.defineParams != nullptr)
        row.defineParams(bands, &next, (int) eqType);
    for (int i = next; i < bandSlots; ++i)
        bands[i]->defineInt("n/a", nullptr, ncl::flagHidden, 0, 0);
}

// This may be called only for types with a model table, since mix and solo are used without a
// test. They are set after the preset, so a preset can't leave another mix or an active solo
// behind.
void Cequalizer::loadModelDefaults()
{
    const EqModelInfo& row = *currentModel();
    if (row.loadDefaults != nullptr)
        row.loadDefaults(bands, this, (int) eqType, -1);
    mix->setValue(100.0f, ncl::noForce, ncl::editorSource);
    solo->setIndex(0, ncl::noForce, ncl::editorSource);
}

void Cequalizer::resetToModelDefaults()
{
    // The fixed types have no model to re-type; their bands go back to their defaults, the on switch stays.
    if (table.count == 0)
    {
        if (eqType == (unsigned) eqTypePre)
            resetPreBand(-1);
        else
            resetMonitorBand(-1);
        return;
    }
    retypeForModel();
    loadModelDefaults();
}

// The switch and the countdown meet here, so each caller gets the same gating. Aux, pre and
// monitor equalisers follow the switch alone, even though a model change starts the countdown on
// an aux as well. The second argument is true only for a channel on model id 6, the id for which
// onUpdate also chooses mode 2.
void Cequalizer::writeOnState()
{
    const bool isOn = on->isOn();
    const bool counting = modelChangeCountdown.load() != 0;
    switch (eqType)
    {
        case eqTypeChannel:
            target->writeSections(isOn && !counting, currentModelId.load() == 6);
            break;
        case eqTypeBus:
            target->writeSections(isOn && !counting, false);
            break;
        default:
            target->writeSections(isOn, false);
            break;
    }
}

void Cequalizer::onUpdate(uint16_t codes)
{
    if ((codes & codeOn) != 0)
        writeOnState();

    if ((codes & codeBand) != 0)
    {
        if (eqType == (unsigned) eqTypePre)
        {
            // The coefficients have to be in the target's area before writeOnState passes the
            // sections on; the other branches keep the same order.
            computePreEq();
            writeOnState();
            // The pre EQ's listen path is rewritten only while the parent's "$presolo" is on, so
            // that listening follows the edit. A missing parent or parameter simply skips the
            // step.
            auto* parentNode = getParent();
            auto* tapSolo = parentNode != nullptr ? parentNode->findChild("$presolo") : nullptr;
            if (tapSolo != nullptr && ncl::isOn(tapSolo->asPar()))
                target->writeListenFilter();
        }
        else if (eqType == (unsigned) eqTypeMonitor)
        {
            computeMonitorEq();
            writeOnState();
        }
        else
        {
            const EqModelInfo& row = *currentModel();
            // A MIX of 100 gives the amount 1.0, and the maximum of 125 gives 1.25. A model
            // without this callback leaves the coefficients as they were.
            if (row.computeCoefficients != nullptr)
                row.computeCoefficients(*this, bands, mix->getValue() / 100.0f, codes, (int) eqType, coefficientArea());
            writeOnState();
            // The listen filter may depend on the band values just changed, so an active solo is
            // pushed again.
            if (solo->isOn())
                pushBandSolo();
        }
    }

    // Only a channel has an equaliser mode to switch. It is set before the on state is written,
    // and a running band solo is ended because it was set up under the previous model.
    if ((codes & codeModel) != 0 && eqType == (unsigned) eqTypeChannel)
    {
        target->setEqMode(currentModelId.load() == 6 ? 2 : 0);
        writeOnState();
        if (solo->isOn())
            solo->setIndex(0);
    }

    // The switch and the band number share one path, so choosing another band during a solo goes
    // through the exclusive handling as well. solo is null for the types without models.
    if ((codes & (codeSolo | codeSoloBand)) != 0 && solo != nullptr)
        setExclusiveSolo(solo.get());

    // The mark is set for each update, whatever its codes, and only after the writes above; set
    // earlier, a graph could cache the old sections as current.
    response.markDirty();
}

// The slots hold gain, frequency, Q, but the design takes the frequency first, hence the crossed
// indices: band 1 reads slots 4, 3 and 5 and fills floats 5 to 9. The word order differs from the
// other types and must match the one in responseDb.
void Cequalizer::computePreEq()
{
    float* s = coefficientArea();
    for (int k = 0; k < 3; ++k)
        designPeakingMatched(s + 5 * k, bands[3 * k + 1]->getValue(), bands[3 * k]->getValue(),
                             bands[3 * k + 2]->getValue(), (int) layoutA1A2B1B0B2);
}

// The eight sections lie in a row, five floats each: the low shelf at 0, the bells at 5 to 34 and
// the high shelf at 35. Bell k = 2 reads slots 8 to 10 and writes from float 15. Only the low
// shelf is given a Q here, the Butterworth value.
void Cequalizer::computeMonitorEq()
{
    float* s = coefficientArea();
    designLowShelf2(s, bands[monitorLowFreq]->getValue(), bands[monitorLowGain]->getValue(), butterworthQ,
                    layoutB2B0B1A2A1);
    for (int k = 0; k < 6; ++k)
    {
        const int slot = monitorFirstBell + 3 * k;
        designPeakingMatched(s + 5 * (k + 1), bands[slot + 1]->getValue(), bands[slot]->getValue(),
                             bands[slot + 2]->getValue(), (int) layoutB2B0B1A2A1);
    }
    designHighShelf2Corrected(s + 35, bands[monitorHighFreq]->getValue(), bands[monitorHighGain]->getValue(),
                              layoutB2B0B1A2A1);
}

void Cequalizer::pushBandSolo()
{
    // Types without a model have no solo and must leave here, because currentModel returns null
    // for them and is dereferenced next.
    if (!ncl::isOn(solo.get()))
        return;
    const EqModelInfo& row = *currentModel();
    if (row.bandSolo != nullptr)
        row.bandSolo(*this, bands, (int) soloBand->getValue() - 1, (int) eqType);
}

// Each type must be read in the word order its compute method wrote, or the same five floats would
// describe another filter. A model without a response callback draws a flat 0 dB line.
float Cequalizer::responseDb(float freqHz) const
{
    switch (eqType)
    {
        case eqTypePre:
            return cascadeResponseDb(freqHz, coefficientArea(), 3, layoutA1A2B1B0B2);
        case eqTypeMonitor:
            return cascadeResponseDb(freqHz, coefficientArea(), 8, layoutB2B0B1A2A1);
        default:
        {
            const EqModelInfo& row = *currentModel();
            return row.responseDb != nullptr ? row.responseDb(*this, freqHz, (int) eqType) : 0.0f;
        }
    }
}

float Cequalizer::responseAt(float position)
{
    // The cache is given only a function from frequency to dB; the mapping from graph position and
    // the choice when to recompute stay with it.
    return response.valueAt(position, [this](float f) { return responseDb(f); });
}

void Cequalizer::resetToDefaults()
{
    resetBand(-1);
}

void Cequalizer::resetBand(int band)
{
    // Only a reset of the whole equaliser turns the switch off. Resetting one band leaves the
    // switch, the model and MIX alone.
    if (band < 0)
        on->setIndex(0);

    if (table.count > 0)
    {
        if (band < 0)
        {
            // The model goes back to row 0 first, so that currentModel below yields that row. The
            // defaults are then loaded explicitly, because changeModel skips them while an editor
            // is connected.
            mdl->setIndex(0);
            mix->setValue(100.0f);
        }
        const EqModelInfo& row = *currentModel();
        if (row.loadDefaults != nullptr)
            row.loadDefaults(bands, this, (int) eqType, band < 0 ? -1 : band);
    }
    else if (eqType == (unsigned) eqTypePre)
        resetPreBand(band);
    else
        resetMonitorBand(band);
}

void Cequalizer::resetPreBand(int band)
{
    for (int k = 0; k < 3; ++k)
    {
        // -1 takes all three bands and 0 to 2 just one; another number matches no band and changes
        // nothing.
        if (band != -1 && band != k)
            continue;
        bands[3 * k]->setValue(0.0f);
        bands[3 * k + 1]->setValue(preFrequencyDefaults[k]);
        bands[3 * k + 2]->setValue(1.0f);
    }
}

// Bands are numbered 0 for the low shelf, 1 to 6 for the bells and 7 for the high shelf, hence k +
// 1 below. Band 3 is bell k = 2, which starts at slot 8 and returns to 700 Hz.
void Cequalizer::resetMonitorBand(int band)
{
    if (band == 0 || band == -1)
    {
        bands[monitorLowGain]->setValue(0.0f);
        bands[monitorLowFreq]->setValue(60.0f);
    }
    for (int k = 0; k < 6; ++k)
    {
        if (band != -1 && band != k + 1)
            continue;
        const int slot = monitorFirstBell + 3 * k;
        bands[slot]->setValue(0.0f);
        bands[slot + 1]->setValue(monitorBellResetFrequencies[k]);
        bands[slot + 2]->setValue(1.0f);
    }
    if (band == 7 || band == -1)
    {
        bands[monitorHighGain]->setValue(0.0f);
        bands[monitorHighFreq]->setValue(12000.0f);
    }
}

void Cequalizer::countdownTick()
{
    int current = modelChangeCountdown.load();
    // A failed exchange reloads current, so a restart to 3 by a model change on another thread is
    // counted from the new value and not overwritten. At 0 the loop is skipped, and the counter
    // never goes negative.
    while (current > 0 && !modelChangeCountdown.compare_exchange_weak(current, current - 1))
    {
    }
    // current holds the value before the decrement, so 1 means that this very call reached 0. The
    // announcement is thus made once for each finished countdown and not on idle ticks.
    if (current == 1)
    {
        // The notices make the update thread write the on state again, now without the hold. One
        // band is enough to stand for them all, since a band change recomputes the complete set of
        // sections.
        on->notifyChange();
        bands[0]->notifyChange();
    }
}
} // namespace ae
