// The strip's apply hook: group membership, surface solo LEDs, the strip's processing words, its effective fader
// and mute, the look of its output sources and the MIDI feedback.
#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Cstat.h"
#include "ae/Ctalkback.h"
#include "ae/Dorvik.h"
#include "ae/SourceLookup.h"
#include "console/ConsoleLayout.h"
#include "models/MidiFeedback.h"
#include "models/dspblocks/BusDspTable.h"
#include "models/dspblocks/ChannelDspTable.h"
#include "models/dynamics/Ccompxover.h"
#include "models/eq/Cequalizer.h"

namespace ae
{
namespace
{
// Turns changed strip settings into processing words, an effective fader and mute, and updates of
// dependent nodes. onUpdate treats the bits of codes as change groups and runs the helpers for the
// bits that are set; membership and solo LED come before the connected check, the rest after it.
// The effective fader and mute are stored as parameters, and writeLevel takes its level from them.
// Main 1 passes its state on by queueing the other mains, whose own updates then work it in.
constexpr float silent = -144.0f;
/** At or below this level a strip ignores its DCA groups. */
constexpr float dcaFloor = -140.0f;
/** The two input sources that carry bus-side strip i's output are 449 + 2i and the one after it. */
constexpr int firstOutputSource = 449;

// While the talkback uses this strip, its level and mute come from the talkback settings, whatever
// fader, groups and mute say.
bool isTalkbackStrip(CaudioEngine& engine, const Cchannel& strip)
{
    return engine.config->talkback->talkbackStrip(engine) == &strip;
}

bool isInputStrip(const Cchannel& strip)
{
    return strip.kind == stripChannel || strip.kind == stripAux;
}

/** Mains 2 to 4 follow main 1 up to the main link's setting. */
bool followsMainOne(CaudioEngine& engine, const Cchannel& strip)
{
    // Numbers count from 0: a mainlink index of 2 makes mains 1 and 2 follow main 0, and index 0
    // links none.
    return strip.kind == stripMain && strip.number >= 1 && strip.number <= engine.config->mainlink->getIndex();
}

/** The console-mirror control engine's "MUTEGROUP/SIP OVERRIDE". */
bool muteOverrideEnabled(CaudioEngine& engine)
{
    return ncl::isOn(engine.muteGroupOverride);
}
} // namespace

void Cchannel::onUpdate(uint16_t codes)
{
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
    {
        // Without a root only the look can be refreshed; everything further down needs the
        // engine's tables.
        if ((codes & 0x2000) != 0 && !ncl::isEditorConnected())
            updateActiveLook();
        return;
    }

    if ((codes & 0x800) != 0)
        if (auto* bridge = dorvikSeam.get(); bridge != nullptr && bridge->findStrip(stripNumber) >= 0)
            bridge->setSoloLed(stripNumber, solo->getIndex());
    // Must run before the fader and mute steps below: both read the member flags, so a tag change
    // (0x80) takes effect within the same pass.
    if ((codes & 0x80) != 0)
        updateMembership(*engine, codes);
    if (ncl::isEditorConnected())
        return;

    if ((codes & 0x8) != 0)
    {
        // Passing 0xffff sets every change bit, so these sends act as if all their settings had
        // changed. Entries can be null here because bus-side strips also take this path.
        for (auto* s : send)
            if (s != nullptr && ((s->mode != nullptr && s->mode->getIndex() == Cchsend::modePre && !s->preOn->isOn()) ||
                                 s->pre != nullptr))
                s->onUpdate(0xffff);
        for (auto* m : mainSend)
            if (m != nullptr && m->pre->isOn())
                m->onUpdate(0xffff);
    }
    if ((codes & 0x1C) != 0)
        writeLevel(*engine, codes);
    if ((codes & 0x10) != 0)
        applyPan(*engine, codes);
    // When a bus or matrix changes its mono switch, the send of each input strip that feeds it is
    // run again. sendTargetIndex picks that send; for a matrix it is already offset past the
    // preceding targets.
    if ((codes & 0x200) != 0 && (kind == stripBus || kind == stripMatrix))
        for (int s = 0; s < console::strips::inputs.count; ++s)
            if (auto* target = engine->strips[s]->send[sendTargetIndex])
                target->onUpdate(0);
    if (kind == stripChannel)
        applyChannelProcessing(*engine, codes);

    auto* solocfg = engine->config->solo;
    if ((codes & 0x800) != 0)
    {
        // Strip numbers start at 0, so channel 39 is strip 38. The solo button of the chosen strip
        // doubles as the source solo switch.
        const bool sourceSoloStrip =
            (solocfg->sourceSolo->getIndex() == Csolocfg::sourceSoloChannel39 && stripNumber == 38) ||
            (solocfg->sourceSolo->getIndex() == Csolocfg::sourceSoloAux7 && stripNumber == 46);
        if (sourceSoloStrip)
            solocfg->sourceSoloOn->setIndex(solo->getIndex(), ncl::noForce, ncl::editorSource);
        engine->enqueueUpdate(solocfg, 0x10);
    }
    if ((codes & 0x4000) != 0 && solo->isOn())
        engine->enqueueUpdate(solocfg, 0x10);
    // Bit 0x80 is in this mask and the next, so a tag change recomputes both fader and mute, while
    // 0x1 and 0x2 each recompute one.
    if ((codes & 0x81) != 0)
        updateEffectiveFader(*engine);
    if ((codes & 0x82) != 0)
        updateEffectiveMute(*engine);
    if ((codes & 0x1000) != 0 && presolo != nullptr)
        solocfg->setExclusiveSolo(presolo);
    if ((codes & 0x2000) != 0)
    {
        updateActiveLook();
        // Relies on the order of StripKind: bus, main and matrix come after the two input kinds.
        if (kind >= stripBus)
            pushLookToSources(*engine);
    }

    if ((codes & 0x1) != 0)
        midi::sendStripFader(stripNumber);
    if ((codes & 0x2) != 0)
        midi::sendStripMute(stripNumber);
    if ((codes & 0x10) != 0)
        midi::sendStripPan(stripNumber);
}

void Cchannel::updateMembership(CaudioEngine& engine, uint16_t)
{
    const bool tagged = tags->getTagCount() > 0;
    const bool connected = ncl::isEditorConnected();
    for (auto* group : engine.groups)
    {
        // Evaluated for each group, so a removed tag also clears its old flag; a strip without
        // tags gets 0 everywhere.
        const uint8_t member = tagged && tags->hasTag(group->tagHash) ? 1 : 0;
        // A strip joining or leaving a group changes what a soloed group feeds the solo bus.
        if (!connected && member != group->members[stripNumber] && engine.stat->solo->isOn())
            engine.enqueueUpdate(engine.config->solo->mode, 8);
        // Stored last, because the test above needs the old flag to notice a change.
        group->members[stripNumber] = member;
    }
}

void Cchannel::writeLevel(CaudioEngine& engine, uint16_t)
{
    // Both muted states, 1 and 2, give -144 dB.
    float level = effectiveMute->getIndex() > 0 ? silent : effectiveFdr->getValue();
    if (isTalkbackStrip(engine, *this))
        level = engine.config->talkback->isActive() ? engine.config->talkback->level->getValue() : silent;
    // Percent to factor: 100 becomes 1.0 and 50 becomes 0.5.
    const float width = wid->getValue() / 100.0f;
    switch (kind)
    {
        case stripChannel:
            // Channel and aux strips write pan 0 here; applyPan hands their pan to the linked
            // sends and reruns the main sends.
            engine.channelBlocks->getChannelBlock(number).writeMainLevelPan(level, 0.0f, width);
            break;
        case stripAux:
            engine.busBlocks->getAuxBlock(number).writeMainLevelPan(level, 0.0f, width);
            break;
        default:
            engine.busBlocks->getBusBlock(busSideIndex).writeMainLevelPan(level, pan->getValue() / 100.0f, width);
            break;
    }
}

void Cchannel::applyPan(CaudioEngine& engine, uint16_t)
{
    // The loops below use each send and main send without a null test, so bus-side strips must
    // leave here.
    if (!isInputStrip(*this))
        return;
    const float stripPan = pan->getValue();
    for (auto* s : send)
    {
        const int link = s->panLink->getIndex();
        // Link index 1 copies the strip's pan and a higher one mirrors it: 30 becomes -30. Index 0
        // leaves the send's own pan alone.
        if (link > 0)
            s->pan->setValue(link == 1 ? stripPan : -stripPan, ncl::force, ncl::editorSource);
    }
    if (kind == stripChannel)
        engine.channelBlocks->getChannelBlock(number).writePan(0.0f, tapwid->getValue() / 100.0f);
    for (auto* m : mainSend)
        m->onUpdate(0);
}

void Cchannel::applyChannelProcessing(CaudioEngine& engine, uint16_t codes)
{
    auto& block = engine.channelBlocks->getChannelBlock(number);
    if ((codes & 0x40) != 0)
    {
        for (auto* s : send)
            s->onUpdate(0xffff);
        block.writeSourceTap(ptap->getIndex());
    }
    if ((codes & 0x20) != 0)
    {
        // The order is written first, then the filter of a crossover or EQ solo that is still on.
        block.setProcessOrder(proc->getText(false));
        if (crossover->getSolo().isOn())
            block.writeXoverSoloFilter();
        if (ncl::isOn(eq->soloParam()))
            block.writeEqSoloFilter();
        for (int k = 0; k < CaudioEngine::fxUnitCount; ++k)
        {
            const int32_t entry = engine.fxInsertTable[k];
            // The low byte holds the strip number plus 1, so 0 matches no strip; the bits above it
            // go to the tap writer. An entry of 0x105 means strip 4 with value 1.
            if ((entry & 0xff) == stripNumber + 1)
                writeFxInputTap(engine.channelBlocks.get(), k, stripNumber, entry >> 8);
        }
    }
}

void Cchannel::updateEffectiveFader(CaudioEngine& engine)
{
    float level = fdr->getValue();
    // DCA faders add in dB: -10 with DCAs at -5 and +3 gives -12. A strip at or below -140 skips
    // this, so no DCA can lift a closed fader.
    if (tags->getTagCount() > 0 && level > dcaFloor)
    {
        // With dcamgrp off, a muted DCA silences the strip through its fader here; with it on,
        // updateEffectiveMute handles that mute instead.
        const bool dcaMutes = !engine.config->dcamgrp->isOn();
        for (auto* dca : engine.dcas)
        {
            // Tested again for each DCA: once the sum has fallen to the floor, a later DCA with a
            // raised fader can't bring it back.
            if (level <= dcaFloor)
                break;
            if (dca->members[stripNumber] == 0)
                continue;
            if (dcaMutes && dca->mute->isOn())
            {
                level = silent;
                break;
            }
            level += dca->fader->getValue();
        }
    }
    // Main 1's effective fader already contains its own DCAs, so a linked main receives those too.
    if (followsMainOne(engine, *this))
        level += engine.mains[0]->effectiveFdr->getValue();
    if (isTalkbackStrip(engine, *this))
        level = engine.config->talkback->isActive() ? engine.config->talkback->level->getValue() : silent;
    effectiveFdr->setValue(level, ncl::force, ncl::editorSource);
    queueLinkedMains(engine);
}

void Cchannel::updateEffectiveMute(CaudioEngine& engine)
{
    // 0 is open, 1 is muted by the strip's own switch, and 2 is held muted by something else.
    int result = 0;
    if (mute->isOn())
    {
        result = 1;
        muteOverride->setIndex(0, ncl::noForce, ncl::editorSource);
    }
    else
    {
        const auto* solocfg = engine.config->solo;
        // Only input strips are held this way, and those that are soloed or have solosafe on are
        // spared.
        bool held = engine.stat->sip->isOn() && solocfg->mode->getIndex() == Csolocfg::modeSip && isInputStrip(*this) &&
                    !solo->isOn() && !ncl::isOn(solosafe);
        if (!held && tags->getTagCount() > 0)
        {
            const bool dcasMute = engine.config->dcamgrp->isOn();
            for (auto* group : engine.groups)
                if ((dcasMute || group->kind == Cgroup::kindMuteGroup) && group->members[stripNumber] != 0 &&
                    group->mute->isOn())
                    held = true;
        }
        if (held && muteOverrideEnabled(engine))
        {
            // The override opens a held strip without touching the mute of the group that holds
            // it.
            result = muteOverride->isOn() ? 0 : 2;
        }
        else
        {
            result = held ? 2 : 0;
            // Once the hold ends, the override is cleared, so the next hold mutes the strip again.
            muteOverride->setIndex(0, ncl::noForce, ncl::editorSource);
        }
    }
    // Comes after the override, which therefore can't free a linked main from main 1's mute. It
    // tests main 1's own switch, not its effective mute.
    if (result == 0 && followsMainOne(engine, *this) && engine.mains[0]->mute->isOn())
        result = 2;
    if (isTalkbackStrip(engine, *this))
        result = engine.config->talkback->isActive() ? 0 : 1;
    effectiveMute->setInt(result, ncl::force, ncl::editorSource);
    queueLinkedMains(engine);
}

void Cchannel::queueLinkedMains(CaudioEngine& engine)
{
    // Only main 1 queues others, so the updates it causes don't queue further ones.
    if (kind != stripMain || number != 0 || engine.config->mainlink->getIndex() == 0)
        return;
    // Bit 0x80 reruns both effective values in onUpdate. Mains beyond the link setting are queued
    // too, but followsMainOne then adds nothing for them.
    for (int m = 1; m < CaudioEngine::mainCount; ++m)
        engine.enqueueUpdate(engine.mains[m]->tags, 0x80);
}

void Cchannel::pushLookToSources(CaudioEngine& engine)
{
    // Two sources per strip: bus-side index 3 gives 449 + 6, so 455 and 456.
    const int first = firstOutputSource + 2 * busSideIndex;
    for (int n = first; n <= first + 1; ++n)
    {
        auto* source = findInputSource(engine, n);
        if (source == nullptr)
            continue;
        auto par = [source](const char* key)
        {
            // Parameters are looked up by name, and one the source lacks is skipped.
            auto* node = source->findChild(key);
            return node != nullptr ? node->asPar() : nullptr;
        };
        if (auto* p = par("name"))
            p->copyValues(*name, ncl::force);
        if (auto* p = par("icon"))
            p->copyValues(*icon, ncl::force);
        if (auto* p = par("col"))
            p->copyValues(*col, ncl::force);
        if (auto* p = par("mode"))
            p->setIndex(busmono->isOn() ? 0 : 1, ncl::force, ncl::editorSource);
    }
}
} // namespace ae
