// A gate or dynamics slot of a strip: model change and re-typing, update of the model's words, reset and meters.
#include "models/dynamics/Cdynamics.h"

#include "console/ConsoleLayout.h"
#include "models/ExclusiveSolo.h"
#include "models/MeterSubscription.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/dynamics/DynFormulas.h"
#include "models/dynamics/DynamicsBlockPort.h"
#include "ncl/Croot.h"

#include <algorithm>

namespace ae
{
namespace
{
// Change codes of the node's children, as bits of the gathered update codes.
constexpr uint16_t codeModel = 1;
// Carried by the on switch too, because computeDsp takes the on state as an input.
constexpr uint16_t codeModelParams = 2;
// Carried by the model choice too, so a model change also rewrites the mix words once the block
// knows the new model.
constexpr uint16_t codeOnMixGain = 4;
constexpr uint16_t codePage = 8;

constexpr int firstAuxStrip = console::strips::aux.first;
constexpr int firstBusSideStrip = console::strips::destinations.first;

constexpr int meterGroupStrips = 0;
constexpr int meterModeStrip = 1;

// Gives a parameter a range of one value and none of the four change codes, so leftovers of a
// former model cannot trigger a computation.
void defineUnused(ncl::Cpar& par)
{
    par.defineInt("n/a", nullptr, ncl::flagHidden, 0, 0);
}

// A reading that arrives after the editor has disconnected is stored as 0, so no old level stays
// on display.
float storedMeter(float v)
{
    return ncl::isEditorConnected() ? v : 0.0f;
}
} // namespace

int dynamicsStripNumber(int slotType, int blockIndex)
{
    // Gate and channel slots both take the default branch: channels are numbered from 0, so their
    // block index already is the strip number.
    switch (slotType)
    {
        case dynSlotAux:
            return firstAuxStrip + blockIndex;
        case dynSlotBus:
            return firstBusSideStrip + blockIndex;
        default:
            return blockIndex;
    }
}

int dynamicsMeterState(const Cdynamics* node)
{
    return node->getMeterState();
}

Cdynamics::Cdynamics(ncl::Cnode* strip, int slotTypeIn, int blockIndexIn, DynamicsBlockPort* blockIn)
    : ncl::Cnode(strip, slotTypeIn == dynSlotGate ? "gate" : "dyn", slotTypeIn == dynSlotGate ? "GATE" : "DYNAMICS", 0),
      on(this), model(this), mix(this), gain(this), blockIndex(blockIndexIn), slotType(slotTypeIn),
      stripNumber(dynamicsStripNumber(slotTypeIn, blockIndexIn)), block(blockIn)
{
    // The list must exist before the model parameter is defined, as its count and names come from
    // it.
    buildModelList();
    on.defineInt("on", "DYNAMICS", codeOnMixGain | codeModelParams, 0, 1);
    model.defineEnum("mdl", "MODEL", codeModel | codeOnMixGain, list->count, list->names, true);
    mix.defineLin("mix", "MIX", codeOnMixGain | ncl::unitPercent, 0.0f, 100.0f, 1.0f, "%.f", 100.0f);
    gain.defineLin("gain", "GAIN", codeOnMixGain | ncl::unitDb, -6.0f, 12.0f, 0.5f, "%.1f", 0.0f);
    for (int i = 0; i < dynParamCount; ++i)
    {
        // The array generic owns the objects and params holds plain pointers to them. A model
        // change redefines the objects in place, so these pointers stay valid for the node's life.
        generic[i] = std::make_unique<ncl::CparVar>(this, i + 1);
        params[i] = generic[i].get();
        defineUnused(*params[i]);
    }
}

void Cdynamics::buildModelList()
{
    if (list == nullptr)
        list = &dynModelList(slotType);
}

int Cdynamics::modelId(int listIndex) const
{
    // This reads the chosen list entry, while row holds the catalogue row of the parameters now
    // defined; the two numberings differ.
    const int index = listIndex < 0 ? model.getIndex() : listIndex;
    if (index >= list->count)
        return -1;
    return dynModelInfo(list->rows[index]).modelId;
}

ncl::Cpar* Cdynamics::mainKnob(int k) const
{
    if (k < 0 || k >= 4)
        k = 0;
    // A negative entry in the catalogue means that the model has no control in this position.
    const int index = dynModelInfo(row).mainKnobs[k];
    return index < 0 ? nullptr : params[index];
}

float Cdynamics::transferCurve(float inputDb) const
{
    const auto curve = dynModelInfo(row).callbacks.transferCurve;
    // The row starts at 0 before any model is defined, so modelDefined keeps the curve from
    // running on "n/a" parameters.
    if (!modelDefined || curve == nullptr)
        return 0.0f;
    return curve(inputDb, const_cast<ncl::Cpar**>(params));
}

void Cdynamics::wantMeters() const
{
    wantMeter(meterGroupStrips, stripNumber, meterModeStrip);
}

int Cdynamics::getKeyLevel() const
{
    wantMeters();
    return keyLevel;
}

float Cdynamics::getGainReduction() const
{
    wantMeters();
    return gainReduction;
}

void Cdynamics::setKeyLevel(int v)
{
    keyLevel = ncl::isEditorConnected() ? v : 0;
}

void Cdynamics::setGainReduction(float v)
{
    gainReduction = storedMeter(v);
}

void Cdynamics::setMeterState(int v)
{
    meterState = ncl::isEditorConnected() ? v : 0;
}

void Cdynamics::setBand1Gain(float v)
{
    band1Gain = storedMeter(v);
}

void Cdynamics::setBand2Gain(float v)
{
    // Band gains are offsets from unity, so 0 means no change: -0.5 and 0 multiply to 0.5. Band 1
    // has to be set first, because only this setter derives the combined value.
    band2Gain = storedMeter(v);
    // The dual dynamic EQ shows both bands as one needle: -1 for 15 dB or more of cut, +1 for as much boost.
    gainReduction = bipolarScale15((1.0f + band2Gain) * (1.0f + band1Gain));
}

void Cdynamics::setKeyFilter(Cdynsidechain* node)
{
    keyFilter = node;
    if (node != nullptr)
        node->setOwner(this);
}

void Cdynamics::setCrossover(Ccompxover* node)
{
    crossover = node;
    if (node != nullptr)
        node->setOwner(this);
}

// Re-typing happens at once on the writer's thread, so values written after the model choice meet
// the new definitions. Loading the program waits for onUpdate.
void Cdynamics::onChange(uint16_t code)
{
    if ((code & codeModel) != 0)
        changeModel();
}

void Cdynamics::changeModel()
{
    // The update thread holds this lock for a whole batch: an update either finishes with the old definitions or
    // starts with the new ones.
    const juce::ScopedLock lock(ncl::Croot::getCriticalSection());

    // The clamp keeps an index outside the list from reading past its rows.
    row = list->rows[std::clamp(model.getIndex(), 0, list->count - 1)];
    const DynModelCallbacks& callbacks = dynModelInfo(row).callbacks;
    keyUsed = dynRowUsesKey(row);
    keyFilterOffered = dynRowOffersKeyFilter(row);
    crossoverIgnored = dynRowIgnoresCrossover(row);
    crossoverAreaOwned = dynRowOwnsCrossoverArea(row);

    // The block is told that no model runs until onUpdate has reset the new program and reports
    // its id. The cleared state likewise belongs to no model until resetDsp fills it.
    if (block != nullptr)
        block->setDynamicsModel(slotType, -1);
    modelState = {};

    // The model defines its parameters from the front and leaves the number used in next. With 5
    // defined, 5 to 18 turn into hidden "n/a" entries.
    int next = 0;
    if (callbacks.defineParams != nullptr)
        callbacks.defineParams(params, &next);
    for (int i = next; i < dynParamCount; ++i)
        defineUnused(*params[i]);
    modelDefined = true;

    // While connected the console sends the new model's values itself.
    if (ncl::isEditorConnected())
        return;
    if (callbacks.applyPreset != nullptr)
        callbacks.applyPreset(this);
    // Set after the preset, so a new model starts at full mix and 0 dB whatever the preset wrote.
    mix.setValue(100.0f, ncl::force, ncl::editorSource);
    gain.setValue(0.0f, ncl::force, ncl::editorSource);
    params[0]->notifyChange();
    // Has the crossover node design its section again under the new model's ownership flag.
    if (crossover != nullptr)
        crossover->getType().notifyChange();
}

// Works through the gathered codes in a fixed order: reset the program, name the model to the
// block, write the mix, compute the parameter words, then bring the neighbouring nodes into line.
void Cdynamics::onUpdate(uint16_t codes)
{
    const juce::ScopedLock lock(ncl::Croot::getCriticalSection());

    const DynModelInfo& info = dynModelInfo(row);
    const DynModelCallbacks& callbacks = info.callbacks;
    // Before the first model change there is nothing to load: the slot keeps its model word at "none".
    const bool hasProgram = modelDefined && callbacks.resetDsp != nullptr;
    float* state = modelState.words;

    if ((codes & codeModel) != 0 && hasProgram)
    {
        callbacks.resetDsp(slot(), state);
        // The program starts on its initial words; the block must know it before the first computation, because a
        // bus block takes the warmth model's own mix words only while the warmth program runs.
        if (block != nullptr)
            block->setDynamicsModel(slotType, info.modelId);
    }
    // The mix goes out as a fraction: 50 % becomes 0.5.
    if ((codes & codeOnMixGain) != 0 && block != nullptr)
        block->writeDynamicsMix(slotType, on.isOn(), mix.getValue() / 100.0f, gain.getValue());
    // A model change alone also runs this, since a freshly reset program holds only its initial
    // words. The state persists between calls, so the model can keep values from one computation
    // to the next.
    if ((codes & (codeModel | codeModelParams)) != 0 && hasProgram && callbacks.computeDsp != nullptr)
        callbacks.computeDsp(slot(), on.isOn(), params, codes, state);

    if ((codes & codeModel) != 0)
    {
        // The key node decides by usesKey whether its section takes effect, so it has to run again
        // for the new model. A listen switch left on is released with the model it was set for.
        if (keyFilter != nullptr)
        {
            keyFilter->getType().notifyChange();
            if (keyFilter->getSolo().isOn())
                keyFilter->getSolo().setIndex(0, ncl::noForce, ncl::editorSource);
        }
        if (crossover != nullptr)
        {
            crossover->getType().notifyChange();
            if ((slotType == dynSlotChannel || slotType == dynSlotBus) && crossover->getSolo().isOn())
                crossover->getSolo().setIndex(0, ncl::noForce, ncl::editorSource);
        }
    }

    // The two rows whose page switch re-asserts a key solo.
    if ((codes & codePage) != 0 && (row == dynRowDualDynamicEq || row == dynRowThreeBand) && keyFilter != nullptr &&
        keyFilter->getSolo().isOn())
        setExclusiveSolo(&keyFilter->getSolo());
}

// Choosing entry 0 re-types the parameters through onChange if the model changes. The controls of
// the neighbouring nodes are then reset one by one.
void Cdynamics::resetToDefaults()
{
    on.setIndex(0, ncl::noForce, ncl::editorSource);
    model.setIndex(0, ncl::noForce, ncl::editorSource);
    mix.setValue(100.0f, ncl::noForce, ncl::editorSource);
    gain.setValue(0.0f, ncl::noForce, ncl::editorSource);

    if (keyFilter != nullptr && slotType != dynSlotAux)
    {
        keyFilter->getType().setIndex(0, ncl::noForce, ncl::editorSource);
        keyFilter->getFreq().setValue(1000.0f, ncl::noForce, ncl::editorSource);
        keyFilter->getQ().setValue(1.5f, ncl::noForce, ncl::editorSource);
        keyFilter->getSource().setIndex(0, ncl::noForce, ncl::editorSource);
        // Tap 1 is "FILT" on a channel and "DYN" on the bus side; source 0 is "SELF".
        keyFilter->getTap().setIndex(1, ncl::noForce, ncl::editorSource);
    }
    if (crossover != nullptr && (slotType == dynSlotChannel || slotType == dynSlotBus))
    {
        crossover->getDepth().setValue(0.0f, ncl::noForce, ncl::editorSource);
        crossover->getType().setIndex(0, ncl::noForce, ncl::editorSource);
        crossover->getFreq().setValue(1000.0f, ncl::noForce, ncl::editorSource);
    }

    // The preset is applied here as well because changeModel skips it while an editor is
    // connected, and because entry 0 may already have been chosen with edited parameters. The lock
    // keeps row and the definitions together during the call; it is re-entrant, so the setters may
    // take it again on this thread.
    const juce::ScopedLock lock(ncl::Croot::getCriticalSection());
    const auto preset = dynModelInfo(row).callbacks.applyPreset;
    if (modelDefined && preset != nullptr)
        preset(this);
}
} // namespace ae
