// The meter handler's targets over the real audio-engine tree.
#include "ae/AudioEngineMeterTargets.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ae/Cio.h"
#include "ae/Cmoncfg.h"
#include "ae/Crtacfg.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ae/EditorPreferences.h"
#include "models/dynamics/Cdynamics.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

#include <iterator>

namespace ae
{
namespace
{
// The upper bound is exclusive, so with 76 strips 75 passes and 76 fails. The index stays signed,
// so a negative number is refused instead of wrapping to a large one.
bool inRange(int i, int count)
{
    return i >= 0 && i < count;
}
} // namespace

AudioEngineMeterTargets::AudioEngineMeterTargets(CaudioEngine& e) : engine(e) {}

void AudioEngineMeterTargets::setStripMeters(int strip, unsigned pair, int left, int right)
{
    // The range test has to come first because it guards the table read that follows it. A pair
    // above 1 is clamped before the cast: 256 becomes 1, where the bare cast to eight bits would
    // give 0.
    if (inRange(strip, CaudioEngine::stripCount) && engine.strips[strip] != nullptr)
        engine.strips[strip]->setMeters(left, right, (uint8_t) (pair > 1 ? 1 : pair));
}

// The shared gate of the dynamics methods: a bad strip number, an absent strip, a bad block number
// and an empty slot all come back as null, so callers test only the pointer.
Cdynamics* AudioEngineMeterTargets::dynamicsOf(int strip, DynamicsBlock block) const
{
    // The block is compared as a plain number because an enum variable can hold a value outside
    // its named ones; only 0 and 1 may index the slots.
    if (!inRange(strip, CaudioEngine::stripCount) || engine.strips[strip] == nullptr || !inRange((int) block, 2))
        return nullptr;
    return engine.strips[strip]->dynamicsSlots[block];
}

int AudioEngineMeterTargets::dynamicsModel(int strip, DynamicsBlock block)
{
    // -1 reports that no dynamics model sits in this slot, whatever the reason dynamicsOf had for
    // returning null.
    const auto* dyn = dynamicsOf(strip, block);
    return dyn != nullptr ? dyn->modelId() : -1;
}

void AudioEngineMeterTargets::setKeyLevel(int strip, DynamicsBlock block, int value)
{
    if (auto* dyn = dynamicsOf(strip, block))
        dyn->setKeyLevel(value);
}

void AudioEngineMeterTargets::setGainReduction(int strip, DynamicsBlock block, float value)
{
    if (auto* dyn = dynamicsOf(strip, block))
        dyn->setGainReduction(value);
}

void AudioEngineMeterTargets::setBand1Gain(int strip, DynamicsBlock block, float value)
{
    if (auto* dyn = dynamicsOf(strip, block))
        dyn->setBand1Gain(value);
}

void AudioEngineMeterTargets::setBand2Gain(int strip, DynamicsBlock block, float value)
{
    if (auto* dyn = dynamicsOf(strip, block))
        dyn->setBand2Gain(value);
}

void AudioEngineMeterTargets::setMeterState(int strip, DynamicsBlock block, int value)
{
    if (auto* dyn = dynamicsOf(strip, block))
        dyn->setMeterState(value);
}

void AudioEngineMeterTargets::setInsertMeter(int strip, int value)
{
    // A strip may exist without a post insert, so that pointer needs its own test after the range
    // and strip tests.
    if (inRange(strip, CaudioEngine::stripCount) && engine.strips[strip] != nullptr &&
        engine.strips[strip]->postInsert != nullptr)
        engine.strips[strip]->postInsert->setMeter(value);
}

void AudioEngineMeterTargets::setGroupMeters(int dca, unsigned pair, int left, int right)
{
    // Same order and same clamp as for strips: index first, then the pointer, and any pair above 1
    // is written as pair 1.
    if (inRange(dca, CaudioEngine::dcaCount) && engine.dcas[dca] != nullptr)
        engine.dcas[dca]->setMeters(left, right, (uint8_t) (pair > 1 ? 1 : pair));
}

// Covers both the missing rack and a bad unit number. The rack's unit() yields an object, not a
// pointer, so its callers have no later chance to notice a missing unit and must ask here first.
bool AudioEngineMeterTargets::hasUnit(int unit) const
{
    return engine.fx != nullptr && inRange(unit, CaudioEngine::fxUnitCount);
}

void AudioEngineMeterTargets::setFxInputMeters(int unit, int left, int right)
{
    if (hasUnit(unit))
        engine.fx->unit(unit).setInputMeters(left, right);
}

void AudioEngineMeterTargets::setFxOutputMeters(int unit, int left, int right)
{
    if (hasUnit(unit))
        engine.fx->unit(unit).setOutputMeters(left, right);
}

void AudioEngineMeterTargets::setFxExtraMeter(int unit, int index, int value)
{
    // The meter index has its own limit, set by the unit class, and is tested apart from the unit
    // number.
    if (hasUnit(unit) && inRange(index, Cfxunit::extraMeterCount))
        engine.fx->unit(unit).setExtraMeter(index, value);
}

bool AudioEngineMeterTargets::hasInputGroup(int entry)
{
    // Meter entries follow the source groups under the I/O node's "in", named by their keys.
    static constexpr const char* groupKeys[] = {"LCL",  "AUX", "A",   "B",   "C",    "TX",    "USB",  "CRD",   "MOD",
                                                "PLAY", "AES", "USR", "OSC", "$BUS", "$MAIN", "$MTX", "$SEND", "$MON"};
    // The position in the key list is the entry number: 0 is "LCL", 17 is "$MON" and 18 is
    // refused. Reordering the list would tie entries to the wrong groups.
    if (!inRange(entry, (int) std::size(groupKeys)) || engine.io == nullptr || engine.io->inNode == nullptr)
        return false;
    // The group is looked up by key on each call, so an entry whose node is absent from the tree
    // answers false even though its number is in range.
    return engine.io->inNode->findChild(groupKeys[entry]) != nullptr;
}

int AudioEngineMeterTargets::inputSignal(int position)
{
    if (engine.io == nullptr)
        return -1;
    // The position is handed on unchecked and the answer tested for null. A result of -1 can be
    // passed straight to setInputLevel, which ignores negative signals.
    const Csource* source = engine.io->source(position);
    return source != nullptr ? source->monoSignal.load() : -1;
}

void AudioEngineMeterTargets::setInputLevel(int signal, int level)
{
    // The limit comes from the hold array itself, so resizing that array moves the check with it.
    if (engine.io != nullptr && inRange(signal, (int) std::size(engine.io->inputHold)))
        engine.io->setInputLevel(signal, level);
}

void AudioEngineMeterTargets::setOutputLevel(int output, int level)
{
    if (engine.io != nullptr && inRange(output, (int) std::size(engine.io->outputHold)))
        engine.io->setOutputLevel(output, level);
}

void AudioEngineMeterTargets::setSoloMeters(int left, int right)
{
    if (engine.config != nullptr && engine.config->solo != nullptr)
        engine.config->solo->setMeters(left, right);
}

void AudioEngineMeterTargets::setMonitorMeters(int monitor, int left, int right)
{
    // The 2 is the length of the configuration node's monitor array and has to change together
    // with it.
    if (engine.config != nullptr && inRange(monitor, 2) && engine.config->monitor[monitor] != nullptr)
        engine.config->monitor[monitor]->setMeters(left, right);
}

int16_t* AudioEngineMeterTargets::rtaBuffer()
{
    return engine.fx != nullptr ? engine.fx->rtaBuffer() : nullptr;
}

int AudioEngineMeterTargets::rtaDetector()
{
    // Each link of the chain may be absent, so they are tested from the outside in; index 0 is the
    // fallback when there is no detector to ask.
    if (engine.config == nullptr || engine.config->rta == nullptr || engine.config->rta->activeDetector == nullptr)
        return 0;
    return engine.config->rta->activeDetector->getIndex();
}

void AudioEngineMeterTargets::updateRtaDisplay()
{
    if (engine.fx != nullptr)
        engine.fx->updateRtaDisplay();
}

void AudioEngineMeterTargets::meterTick()
{
    // This is the same trigger that the root hands to the driver with one of its read-back areas,
    // so its listeners can be woken from either side.
    if (engine.meterTrigger != nullptr)
        engine.meterTrigger->notifyChange();
}

bool AudioEngineMeterTargets::reduceMeter()
{
    // The answer does not come from the engine root, so it is available whatever state the tree is
    // in.
    return reducesMeters();
}
} // namespace ae
