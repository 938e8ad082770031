// What each meter slot shows, read from an audio-engine root's meter stores.
#include "ae/MeterReadings.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Cmoncfg.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "console/ConsoleLayout.h"
#include "models/dynamics/Cdynamics.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

namespace ae
{
using namespace graphs::meters;

namespace
{
using Level = MeterReadings::Level;

bool inRange(int i, int count)
{
    return i >= 0 && i < count;
}

// The result can be null for a valid index too, when the engine's table holds no strip there, so
// callers test the pointer and not the index.
Cchannel* stripAt(CaudioEngine& engine, int strip)
{
    return inRange(strip, console::strips::count) ? engine.strips[strip] : nullptr;
}

/** The present flag of one side of a source (false for none). */
bool present(const Csource* source, int side)
{
    if (source == nullptr)
        return false;
    // Both sides come from one call, and the false defaults stand for a side the getter leaves
    // unset.
    bool left = false;
    bool right = false;
    source->getSignalPresentLR(&left, &right);
    return side == 0 ? left : right;
}

/** The hold flag of a strip's input meter: the linked source's, once the main link has a source. */
bool inputHold(const Cchannel& strip, int side)
{
    const auto* input = strip.input;
    if (input == nullptr || input->mainLink.source.load() == nullptr)
        return false;
    // The alternate link counts only while it is active and has a source; otherwise the main link
    // is used, so an active but unpatched alternate does not blank the flag.
    const auto& link =
        input->altLink.isActive() && input->altLink.source.load() != nullptr ? input->altLink : input->mainLink;
    // The source is loaded again after the tests above, and present() turns a null into false.
    return present(link.source.load(), side);
}

/** The hold flag of a strip's output meter: any signal of either linked source. */
bool outputHold(const Cchannel& strip)
{
    const auto* input = strip.input;
    if (input == nullptr)
        return false;
    // Unlike inputHold(), this looks at both links whether or not the alternate is active, and at
    // both sides, so the left and right output meters share one flag.
    for (const auto* link : {&input->mainLink, &input->altLink})
        for (int side : {0, 1})
            if (present(link->source.load(), side))
                return true;
    return false;
}

/** The side's member of a pair getter's result. */
template <typename Getter> Level pairMember(int side, Getter&& get)
{
    // The model's getters deliver left and right together, so both are read and one is kept. Hold
    // stays false unless the caller sets it afterwards, as the strip slots do.
    int left = 0;
    int right = 0;
    get(&left, &right);
    return {true, side == 0 ? left : right, false};
}

Level sourceLevel(Cio& io, int position, int side)
{
    const auto* source = io.source(position);
    if (source == nullptr)
        return {};
    // A mono source has one signal, so side 0 and side 1 read the same level.
    const int signal = source->isStereo() ? (side == 0 ? source->leftSignal.load() : source->rightSignal.load())
                                          : source->monoSignal.load();
    // The signal number indexes a table of 512, so anything outside 0 to 511 is reported as not
    // valid before the meter store is asked.
    if (!inRange(signal, signalTableSize))
        return {};
    Level reading{true};
    io.getInputLevel(signal, &reading.level, &reading.hold, source->group);
    return reading;
}

Level outputLevel(Cio& io, int output)
{
    if (!inRange(output, ioOutputCount) || io.outputs[output] == nullptr)
        return {};
    // Marked valid up front; the call below fills level and hold through the pointers.
    Level reading{true};
    io.getOutputLevel(output, &reading.level, &reading.hold, io.outputs[output]->outputGroup);
    return reading;
}
} // namespace

// Keeps the bare pointer without owning it, so the root has to outlive this object and its copies.
MeterReadings::MeterReadings(CaudioEngine* engineIn) : engine(engineIn) {}

ncl::Cpar* MeterReadings::tick() const
{
    return engine != nullptr ? engine->meterTrigger : nullptr;
}

MeterReadings::Level MeterReadings::level(int slot, int source, int side) const
{
    if (engine == nullptr)
        return {};
    auto& root = *engine;
    switch (slot)
    {
        case stripInput:
        case stripOutput:
        {
            auto* strip = stripAt(root, source);
            if (strip == nullptr)
                return {};
            // One getter serves both meters of the strip: its last argument is 0 for the input and
            // 1 for the output.
            auto reading =
                pairMember(side, [&](int* l, int* r) { strip->getMeters(l, r, slot == stripInput ? 0 : 1); });
            // Has to come after pairMember(), which returns the hold flag as false.
            reading.hold = slot == stripInput ? inputHold(*strip, side) : outputHold(*strip);
            return reading;
        }
        case inputSource:
            return root.io != nullptr ? sourceLevel(*root.io, source, side) : Level{};
        // An output carries a single signal, so side is not passed on.
        case outputSignal:
            return root.io != nullptr ? outputLevel(*root.io, source) : Level{};
        case monitorPair:
            // Config, index and entry are tested in this order because each test relies on the one
            // before; the lambda below then dereferences without checks.
            if (root.config == nullptr || !inRange(source, 2) || root.config->monitor[source] == nullptr)
                return {};
            return pairMember(side, [&](int* l, int* r) { root.config->monitor[source]->getMeters(l, r); });
        case fxInput:
        case fxOutput:
        {
            if (root.fx == nullptr || !inRange(source, console::fxUnitCount))
                return {};
            auto& unit = root.fx->unit(source);
            if (slot == fxInput)
                return pairMember(side, [&](int* l, int* r) { unit.getInputMeters(l, r); });
            return pairMember(side, [&](int* l, int* r) { unit.getOutputMeters(l, r); });
        }
        case dcaInput:
        case dcaOutput:
            // The index is checked before the table is read, and an empty entry gives a reading
            // that is not valid.
            if (!inRange(source, console::dcaCount) || root.dcas[source] == nullptr)
                return {};
            return pairMember(side,
                              [&](int* l, int* r) { root.dcas[source]->getMeters(l, r, slot == dcaInput ? 0 : 1); });
        // There is one solo bus, so source is ignored and any index gives the same reading.
        case soloBus:
            if (root.config == nullptr || root.config->solo == nullptr)
                return {};
            return pairMember(side, [&](int* l, int* r) { root.config->solo->getMeters(l, r); });
        // Gain and insert slots land here too, since gain() and insertMeter() read those.
        default:
            return {};
    }
}

MeterReadings::Gain MeterReadings::gain(int slot, int strip) const
{
    auto* channel = engine != nullptr ? stripAt(*engine, strip) : nullptr;
    // The slot is tested as well, because the choice below treats anything but gateGain as
    // dynamics.
    if (channel == nullptr || (slot != gateGain && slot != dynamicsGain))
        return {};
    auto* block = slot == gateGain ? channel->gate : channel->dynamics;
    if (block == nullptr)
        return {};
    // The gain is reported even when the block is off; the on flag lets the caller decide how to
    // show it.
    return {true, block->getGainReduction(), block->getOn().isOn()};
}

bool MeterReadings::insertMeter(int strip, int& value) const
{
    auto* channel = engine != nullptr ? stripAt(*engine, strip) : nullptr;
    if (channel == nullptr || channel->postInsert == nullptr)
        return false;
    // Written only on success, so after a false return the caller's variable keeps its old value.
    value = channel->postInsert->getMeter();
    return true;
}
} // namespace ae
