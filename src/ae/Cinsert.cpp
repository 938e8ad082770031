// Insert points: their parameters, the allocation of effects units and automixer slots, and the insert words.
#include "ae/Cinsert.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cautomix.h"
#include "ae/Cchannel.h"
#include "models/MeterSubscription.h"
#include "models/MidiFeedback.h"
#include "models/dspblocks/BusDspTable.h"
#include "models/dspblocks/BusRoutingWriters.h"
#include "models/dspblocks/ChannelDspTable.h"
#include "models/dspblocks/FxDspBlock.h"
#include "models/fx/Cfx.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
namespace
{
// Three short names are followed by the three long ones for the same indices, so the list is built
// with a count of 3. The order must match the Mode enum.
const char* const modeNames[] = {"FX", "AUTO_X", "AUTO_Y", "FX", "AUTO - X", "AUTO - Y"};
const char* const unitNames[] = {"NONE", "FX1",  "FX2",  "FX3",  "FX4",  "FX5",  "FX6",  "FX7", "FX8",
                                 "FX9",  "FX10", "FX11", "FX12", "FX13", "FX14", "FX15", "FX16"};
const char* const stateNames[] = {"-", "OK", "N/A"};

constexpr int fxUnits = CaudioEngine::fxUnitCount;
// Marks a post insert in an effects table entry. The post insert of strip 4 is stored as 4 + 1 +
// 256 = 261; reading it back, 261 & 0xff gives 5 and 261 >> 8 gives slot 1. An entry of 0 means
// the unit is free, which is why strips count from 1 here.
constexpr int postSlotBit = 256;

/** Effects-unit input modes. */
enum InputMode
{
    notInserted = 0,
    inChannel = 1,
    inBusSide = 2
};

// "$stat" is built with code 0, so showing a result here carries none of the bits that start
// another allocation.
void setState(Cinsert& insert, int state)
{
    insert.state->setIndex(state, ncl::force, ncl::editorSource);
}

/** Automixer slots go to the post inserts of the input channels in AUTO mode, in channel order. */
void allocateAutomixSlots(CaudioEngine& engine, int32_t (&entries)[fxUnits])
{
    int taken = 0;
    for (auto* channel : engine.channels)
    {
        auto* post = channel->postInsert;
        // Cleared on every channel, AUTO or not, because allocateEffectsUnits skips this reset for
        // channel post inserts.
        post->assignment = 0;
        if (!post->isAutomix())
            continue;
        // When all 16 slots are taken, further AUTO channels keep assignment 0 and show "N/A".
        if (taken < fxUnits)
        {
            // The minus sign tells automixer slots from effects units, and the 1 keeps slot 0
            // apart from "none". If the third AUTO channel has number 9, its assignment is -3 and
            // entries[2] becomes 10.
            post->assignment = -(taken + 1);
            entries[taken++] = channel->number + 1;
            setState(*post, Cinsert::stateOk);
        }
        else
        {
            setState(*post, Cinsert::stateUnavailable);
        }
    }
}

/** Effects units go to the first insert asking for them, strips visited from the last matrix down to channel 1. */
void allocateEffectsUnits(CaudioEngine& engine, int32_t (&entries)[fxUnits])
{
    for (int s = CaudioEngine::stripCount - 1; s >= 0; --s)
    {
        auto* strip = engine.strips[s];
        // The pre insert is asked first, so it wins when both inserts of a strip want the same
        // unit. Between strips the higher number wins: if strips 2 and 5 both ask for FX3, strip 5
        // gets it and strip 2 shows "N/A".
        for (auto* insert : {strip->preInsert, strip->postInsert})
        {
            // Aux channels have no post insert.
            if (insert == nullptr)
                continue;
            // The channels' post inserts keep the automixer slot just given.
            if (!(strip->kind == stripChannel && insert->insertSlot == 1))
                insert->assignment = 0;

            const int unit = insert->ins->getIndex();
            if (unit == 0)
            {
                // An AUTO insert already got its state from allocateAutomixSlots, which must not
                // be replaced by "-" here.
                if (!insert->isAutomix())
                    setState(*insert, Cinsert::stateNone);
            }
            else if (!insert->isAutomix())
            {
                if (entries[unit - 1] != 0)
                {
                    setState(*insert, Cinsert::stateUnavailable);
                }
                else
                {
                    setState(*insert, Cinsert::stateOk);
                    insert->assignment = unit;
                    entries[unit - 1] = strip->stripNumber + 1 + insert->insertSlot * postSlotBit;
                }
            }
            // Comparing with the last written value sends only real changes to the processing
            // blocks, including inserts that just lost their unit and fall back to 0.
            if (insert->assignment != insert->writtenAssignment)
                insert->writeRoutingNow();
        }
    }
}

/** The effects units whose inserting strip changed get their taps, switches and input mode. */
void applyEffectsUnits(CaudioEngine& engine, const int32_t (&entries)[fxUnits])
{
    for (int k = 0; k < fxUnits; ++k)
    {
        const int32_t entry = entries[k];
        // The root's table holds the result of the previous run, so a unit whose strip and slot
        // stayed the same is left alone.
        if (entry == engine.fxInsertTable[k])
            continue;
        auto& unit = engine.fx->unit(k);
        unit.assignedChannel().setInt(entry & 0xff, ncl::force, ncl::editorSource);
        unit.assignedPosition().setInt(entry >> 8, ncl::force, ncl::editorSource);

        int inputMode = notInserted;
        if (entry != 0)
        {
            // Takes off the 1 that the table adds, since strips are indexed from 0.
            const auto* strip = engine.strips[(entry & 0xff) - 1];
            const int slot = entry >> 8;
            const auto* insert = slot == 0 ? strip->preInsert : strip->postInsert;
            switch (strip->kind)
            {
                case stripChannel:
                    writeFxInputTap(engine.channelBlocks.get(), k, strip->number, slot);
                    writeChannelInsertSwitch(engine.channelBlocks.get(), k, insert->on->isOn(), false);
                    inputMode = inChannel;
                    break;
                case stripAux:
                    writeBusInsertTap(engine.busBlocks.get(), k, strip->number, true, slot);
                    // An aux channel has just the pre insert, so its switch takes no slot.
                    engine.busBlocks->getAuxBlock(strip->number).writeInsertSwitch(strip->preInsert->on->isOn());
                    inputMode = inBusSide;
                    break;
                default:
                    writeBusInsertTap(engine.busBlocks.get(), k, strip->busSideIndex, false, slot);
                    engine.busBlocks->getBusBlock(strip->busSideIndex).writeInsertSwitch(slot, insert->on->isOn());
                    inputMode = inBusSide;
                    break;
            }
        }
        // A freed unit has entry 0, skips the switch above and arrives here with notInserted.
        engine.fxBlocks[k]->writeInputSource(inputMode);
        engine.fxInsertTable[k] = entry;
    }
}

/** Freed automixer slots are silenced; when any slot changed, the AUTO inserts run again to rewrite their return. */
void applyAutomixSlots(CaudioEngine& engine, const int32_t (&entries)[fxUnits])
{
    bool changed = false;
    for (int k = 0; k < fxUnits; ++k)
    {
        if (entries[k] == engine.automixTable[k])
            continue;
        if (entries[k] == 0)
            writeFxReturn(engine.channelBlocks.get(), k, 0, 0, false, 0.0f);
        engine.automixTable[k] = entries[k];
        changed = true;
    }
    if (!changed)
        return;
    // Channels after a changed one may have moved to another slot, while onUpdate rewrites the
    // return of its own insert only. Announcing "mode" makes the others run too. The table is
    // already updated, so the runs that follow find no difference and the chain ends.
    for (auto* channel : engine.channels)
        if (channel->postInsert->isAutomix())
            channel->postInsert->mode->notifyChange();
}
} // namespace

Cinsert::Cinsert(ncl::Cnode* strip, int numberIn, int kindIn, int slot)
    : ncl::Cnode(strip, slot == 0 ? "preins" : "postins", slot == 0 ? "PRE INSERT" : "POST INSERT", 0),
      number(numberIn), kind(kindIn), insertSlot(slot)
{
    // Only this insert can join the automixer. Elsewhere "mode" and "w" stay null.
    const bool channelPost = kindIn == (int) stripChannel && slot == 1;
    ncl::NodeBuilder b(this, owned);
    on = b.boolean("on", "INSERT", 0x1);
    // Code 0xA joins 0x2, which runs the allocation, and 0x8, which onChange uses to recognise a
    // mode change.
    if (channelPost)
        mode = b.list("mode", "MODE", 0xA, 3, modeNames, true);
    ins = b.list("ins", "FX PROC", 0x2, 17, unitNames, false);
    if (channelPost)
        weight = b.linear("w", "WEIGHT", 0x4, -12.0f, 12.0f, -0.1f, "%+.1f", 0.0f);
    state = b.list("$stat", "STATE", 0, 3, stateNames, false);
}

Cinsert::~Cinsert() = default;

bool Cinsert::isAutomix() const
{
    // Returning false without a "mode" also tells callers that after a true result both mode and
    // weight exist.
    if (mode == nullptr)
        return false;
    const int m = mode->getIndex();
    return m == modeAutoX || m == modeAutoY;
}

void Cinsert::onChange(uint16_t code)
{
    // With "ins" back at "NONE", an insert that later returns to FX mode does not claim its former
    // unit again.
    if ((code & 0x8) != 0 && !ncl::isEditorConnected() && isAutomix())
        ins->setIndex(0, ncl::force, ncl::editorSource);
}

void Cinsert::onUpdate(uint16_t codes)
{
    if (ncl::isEditorConnected())
        return;
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;

    if ((codes & 0x2) != 0)
    {
        // Each run rebuilds both tables from nothing. Automixer slots come first because the
        // effects pass keeps them and then writes the routing for both. The hardware steps follow
        // once all assignments are final.
        int32_t automixEntries[fxUnits] = {};
        int32_t unitEntries[fxUnits] = {};
        allocateAutomixSlots(*engine, automixEntries);
        allocateEffectsUnits(*engine, unitEntries);
        applyEffectsUnits(*engine, unitEntries);
        applyAutomixSlots(*engine, automixEntries);
    }
    // Runs after the allocation so that the switch goes to the unit the insert holds now.
    if ((codes & 0x3) != 0)
        writeSwitch(*engine);
    if ((codes & 0x7) != 0)
        writeAutomixReturn(*engine);
    // Automixer slots are negative and "none" is 0, so feedback goes out just for inserts that
    // hold an effects unit. Units count from 0 in the call.
    if ((codes & 0x1) != 0 && writtenAssignment >= 1 && writtenAssignment <= fxUnits)
        midi::sendFxFeedback(writtenAssignment - 1, 0);
}

void Cinsert::writeRoutingNow()
{
    auto* engine = CaudioEngine::of(*this);
    // Leaving writtenAssignment as it was keeps the difference visible, so a later allocation
    // tries the write again.
    if (engine == nullptr)
        return;
    switch (kind)
    {
        case stripChannel:
            engine->channelBlocks->getChannelBlock(number).setInsertRouting(insertSlot, assignment);
            break;
        case stripAux:
            engine->busBlocks->getAuxBlock(number).writeInsertSource(assignment);
            break;
        default:
            engine->busBlocks->getBusBlock(busSideIndex()).writeInsertSource(insertSlot, assignment);
            break;
    }
    writtenAssignment = assignment;
}

int Cinsert::busSideIndex() const
{
    return Cchannel::busSideIndexOf((unsigned) kind, number);
}

void Cinsert::writeSwitch(CaudioEngine& engine)
{
    switch (kind)
    {
        case stripChannel:
            // On an input channel the switch is addressed by effects unit, so there is nothing to
            // write without one. The aux and bus blocks have a switch of their own and are written
            // whatever the assignment is.
            if (assignment >= 1 && assignment <= fxUnits)
                writeChannelInsertSwitch(engine.channelBlocks.get(), assignment - 1, on->isOn(), false);
            break;
        case stripAux:
            engine.busBlocks->getAuxBlock(number).writeInsertSwitch(on->isOn());
            break;
        default:
            engine.busBlocks->getBusBlock(busSideIndex()).writeInsertSwitch(insertSlot, on->isOn());
            break;
    }
}

void Cinsert::writeAutomixReturn(CaudioEngine& engine)
{
    // From here on the assignment is a slot from -1 to -16 and the mode and weight pointers are
    // valid.
    if (assignment >= 0 || !isAutomix())
        return;
    const bool groupY = mode->getIndex() == modeAutoY;
    const auto* automix = engine.config->automix;
    const bool enabled = groupY ? automix->y->isOn() : automix->x->isOn();
    // Assignment -3 addresses slot 2. The return is on only if both the insert and its automixer
    // group are on.
    writeFxReturn(engine.channelBlocks.get(), -assignment - 1, number, groupY ? 1 : 0, on->isOn() && enabled,
                  weight->getValue());
}

int Cinsert::getMeter()
{
    // The request names the strip and not the slot, so both inserts of a strip ask for the same
    // record.
    wantMeter(kind, number, 0);
    return meter;
}

void Cinsert::setMeter(int value)
{
    meter = ncl::isEditorConnected() ? value : 0;
}
} // namespace ae
