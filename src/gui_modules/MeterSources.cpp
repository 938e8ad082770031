// What each meter slot shows, read from the audio-engine model's meter stores; every read also keeps the meter
// subscribed, so a meter that is on screen keeps its values coming.
#include "gui_modules/MeterSources.h"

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

namespace graphs::meters
{
namespace
{
// The test is half open, from 0 up to but not including count. Negative indexes fail it, so the -1
// a meter holds while it has no source never reaches a table.
bool inRange(int i, int count)
{
    return i >= 0 && i < count;
}

// Null stands for an index outside the table as well as for an empty entry, so callers need a
// single null check.
ae::Cchannel* stripAt(CaudioEngine& engine, int strip)
{
    return inRange(strip, console::strips::count) ? engine.strips[strip] : nullptr;
}

/** The present flag of one side of a source (false for none). */
bool present(const ae::Csource* source, int side)
{
    if (source == nullptr)
        return false;
    // The getter fills both flags in one call; side then picks the one to return.
    bool left = false;
    bool right = false;
    source->getSignalPresentLR(&left, &right);
    return side == 0 ? left : right;
}

/** The hold flag of a strip's input meter: the linked source's, once the main link has a source. */
bool inputHold(const ae::Cchannel& strip, int side)
{
    const auto* input = strip.input;
    if (input == nullptr || input->mainLink.source.load() == nullptr)
        return false;
    // The alternate link counts only while it is active and has a source; otherwise the main link
    // decides.
    const auto& link =
        input->altLink.isActive() && input->altLink.source.load() != nullptr ? input->altLink : input->mainLink;
    // The source is loaded again here and may differ from the one tested above. If it has become
    // null meanwhile, present() answers false.
    return present(link.source.load(), side);
}

/** The hold flag of a strip's output meter: any signal of either linked source. */
bool outputHold(const ae::Cchannel& strip)
{
    const auto* input = strip.input;
    if (input == nullptr)
        return false;
    // One present flag on either side of either link is enough, so both members of an output pair
    // show the same hold flag. A link without a source adds nothing.
    for (const auto* link : {&input->mainLink, &input->altLink})
        for (int side : {0, 1})
            if (present(link->source.load(), side))
                return true;
    return false;
}

/** The side's member of a pair getter's result. */
template <typename Getter> LevelReading pairMember(int side, Getter&& get)
{
    // The getters deliver left and right together, so both are fetched and one is dropped. The
    // hold flag stays false here; a caller that has one sets it afterwards.
    int left = 0;
    int right = 0;
    get(&left, &right);
    return {true, side == 0 ? left : right, false};
}

// Goes from the source position to the source, then to its signal number, and reads the level by
// that number.
LevelReading sourceLevel(ae::Cio& io, int position, int side)
{
    const auto* source = io.source(position);
    if (source == nullptr)
        return {};
    // A mono source ignores side, so both members of a meter pair show the same signal.
    const int signal = source->isStereo() ? (side == 0 ? source->leftSignal.load() : source->rightSignal.load())
                                          : source->monoSignal.load();
    // The signal number comes from the source, not from the caller, so it needs its own range
    // check before it is used.
    if (!inRange(signal, ae::signalTableSize))
        return {};
    // Only valid is given; level and hold start at 0 and false until the call below fills them.
    LevelReading reading{true};
    io.getInputLevel(signal, &reading.level, &reading.hold, source->group);
    return reading;
}

// Takes no side: each output is a single signal, so the source index alone selects it.
LevelReading outputLevel(ae::Cio& io, int output)
{
    if (!inRange(output, ae::ioOutputCount) || io.outputs[output] == nullptr)
        return {};
    LevelReading reading{true};
    io.getOutputLevel(output, &reading.level, &reading.hold, io.outputs[output]->outputGroup);
    return reading;
}
} // namespace

// Each case checks its owner object, the index and the table entry before it reads. A failed check
// gives a default LevelReading, whose valid is false.
LevelReading readLevel(CaudioEngine& engine, int slot, int source, int side)
{
    switch (slot)
    {
        case stripInput:
        case stripOutput:
        {
            auto* strip = stripAt(engine, source);
            if (strip == nullptr)
                return {};
            auto reading =
                pairMember(side, [&](int* l, int* r) { strip->getMeters(l, r, slot == stripInput ? 0 : 1); });
            // pairMember left the hold flag false. For strips it comes from the linked sources
            // rather than from the strip's own meters.
            reading.hold = slot == stripInput ? inputHold(*strip, side) : outputHold(*strip);
            return reading;
        }
        case inputSource:
            return engine.io != nullptr ? sourceLevel(*engine.io, source, side) : LevelReading{};
        case outputSignal:
            return engine.io != nullptr ? outputLevel(*engine.io, source) : LevelReading{};
        case monitorPair:
            // The order matters: the config pointer is tested before it is followed, and the index
            // before it is used on the table.
            if (engine.config == nullptr || !inRange(source, 2) || engine.config->monitor[source] == nullptr)
                return {};
            return pairMember(side, [&](int* l, int* r) { engine.config->monitor[source]->getMeters(l, r); });
        case fxInput:
        case fxOutput:
        {
            if (engine.fx == nullptr || !inRange(source, console::fxUnitCount))
                return {};
            auto& unit = engine.fx->unit(source);
            if (slot == fxInput)
                return pairMember(side, [&](int* l, int* r) { unit.getInputMeters(l, r); });
            return pairMember(side, [&](int* l, int* r) { unit.getOutputMeters(l, r); });
        }
        case dcaInput:
        case dcaOutput:
            if (!inRange(source, console::dcaCount) || engine.dcas[source] == nullptr)
                return {};
            return pairMember(side,
                              [&](int* l, int* r) { engine.dcas[source]->getMeters(l, r, slot == dcaInput ? 0 : 1); });
        case soloBus:
            if (engine.config == nullptr || engine.config->solo == nullptr)
                return {};
            return pairMember(side, [&](int* l, int* r) { engine.config->solo->getMeters(l, r); });
        // The gain slots 4, 5 and 7 end here too; readGain and readInsertMeter serve them.
        default:
            return {};
    }
}

// Rejects other slots first, so the choice of block below has just two cases left.
GainReading readGain(CaudioEngine& engine, int slot, int strip)
{
    auto* channel = stripAt(engine, strip);
    if (channel == nullptr || (slot != gateGain && slot != dynamicsGain))
        return {};
    auto* block = slot == gateGain ? channel->gate : channel->dynamics;
    if (block == nullptr)
        return {};
    // A block that is switched off still gives a valid reading, with on false; the caller decides
    // how to show that.
    return {true, block->getGainReduction(), block->getOn().isOn()};
}

// On false, value is left untouched, so the caller must test the result before using it.
bool readInsertMeter(CaudioEngine& engine, int strip, int& value)
{
    auto* channel = stripAt(engine, strip);
    if (channel == nullptr || channel->postInsert == nullptr)
        return false;
    value = channel->postInsert->getMeter();
    return true;
}
} // namespace graphs::meters
