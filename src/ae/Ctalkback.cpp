// Talkback and talk channels: their parameters and the strips, sends and monitors they make recompute.
#include "ae/Ctalkback.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Cmoncfg.h"
#include "ae/CparTag.h"
#include "console/ConsoleLayout.h"
#include "ncl/NodeBuilder.h"

#include <cstring>

namespace ae
{
namespace
{
// The order follows Ctalkback::Assign, because talkbackStrip() switches on the index of the chosen
// entry.
const char* const assignNames[] = {"OFF", "CH40", "AUX8"};
const char* const talkModeNames[] = {"AUTO", "PUSH", "LATCH"};
// The position of a key is its destination number. The constructor, talking[] and the send and
// main numbers in the hooks use that same index, so "MX1" must stay at 16 and "M1" at 24.
const char* const destinationKeys[] = {"B1",  "B2",  "B3",  "B4",  "B5",  "B6",  "B7",  "B8",  "B9",  "B10",
                                       "B11", "B12", "B13", "B14", "B15", "B16", "MX1", "MX2", "MX3", "MX4",
                                       "MX5", "MX6", "MX7", "MX8", "M1",  "M2",  "M3",  "M4"};

uint32_t hashOf(const char* text)
{
    return CparTag::tagHash(text, (int) std::strlen(text));
}

// A send that is switched off is left alone, so a change of talk or dim recomputes just the sends
// that are on.
void applySendIfOn(Cchsend* send)
{
    if (send != nullptr && send->on->isOn())
        send->onUpdate(0);
}

void applyMainIfOn(Cchannel& strip, int main)
{
    if (auto* m = strip.mainSend[main]; m != nullptr && m->on->isOn())
        m->onUpdate(0);
}

/** Runs every send hook of the strip, bus and matrix sends first, then the main sends. */
void applyAllSends(Cchannel& strip)
{
    // Unlike applySendIfOn(), this does not look at the switches, so sends that are off are
    // recomputed as well.
    for (auto* send : strip.send)
        if (send != nullptr)
            send->onUpdate(0);
    for (auto* main : strip.mainSend)
        if (main != nullptr)
            main->onUpdate(0);
}
} // namespace

Ctalkbackch::Ctalkbackch(ncl::Cnode* parent, int talkIndexIn)
    : ncl::Cnode(parent, talkIndexIn == 0 ? "A" : "B", nullptr, 0), talkIndex(talkIndexIn),
      onTagHash(hashOf(talkIndexIn == 0 ? "TALKA.ON" : "TALKB.ON")),
      soloTagHash(hashOf(talkIndexIn == 0 ? "TALKA.S" : "TALKB.S"))
{
    ncl::NodeBuilder b(this, owned);
    on = b.boolean("$on", "ON", 0x4);
    mode = b.list("mode", "MODE", 0, 3, talkModeNames, false);
    monDim = b.linear("mondim", "MON DIM", 0x8 | ncl::unitDb, 40.0f, 0.0f, 1.0f, "%.f", 20.0f);
    busDim = b.linear("busdim", "BUS DIM", 0x10 | ncl::unitDb, 40.0f, 0.0f, 1.0f, "%.f", 20.0f);
    individual = b.boolean("indiv", "INDIVIDUAL TB SEND LEVELS", 0x4);
    for (int d = 0; d < destinationCount; ++d)
        destinations[d] = b.boolean(destinationKeys[d], nullptr, 0x20);
}

Ctalkbackch::~Ctalkbackch() = default;

// The cast is unchecked: a Ctalkbackch must have a Ctalkback as its parent.
Ctalkback& Ctalkbackch::talkback() const
{
    return *static_cast<Ctalkback*>(getParent());
}

// Each bit of codes selects one or more steps. "$on" and "indiv" both carry 0x4 and so run all
// steps but bus dim; a destination switch (0x20) runs just the destination step.
void Ctalkbackch::onUpdate(uint16_t codes)
{
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;
    // 0x42 joins the parent's re-routing (0x2) and talk tags (0x40), so the mutes and solos of
    // tagged strips follow "$on" at once.
    if ((codes & 0x4) != 0)
        talkback().onUpdate(0x42);
    if ((codes & 0x24) != 0)
        applyChangedDestinations(*engine);
    // Bus dim goes by talking[], so it has to come after the destination step, which brings that
    // array up to date when both codes arrive together.
    if ((codes & 0x10) != 0)
        applyBusDim(*engine);
    // The monitors are queued on the engine instead of being run here, unlike the sends above.
    if ((codes & 0xC) != 0)
        for (auto* monitor : engine->config->monitor)
            engine->enqueueUpdate(monitor, 0x2);
}

// Compares each destination with the state kept in talking[] and recomputes the sends of those
// that changed. If "B1" and "M1" are on when "$on" goes off, entries 0 and 24 drop to 0: send slot
// 0 of the inputs is recomputed, then main 0 of the inputs and buses.
void Ctalkbackch::applyChangedDestinations(CaudioEngine& engine)
{
    const bool active = on->isOn();
    for (int d = 0; d < destinationCount; ++d)
    {
        const uint8_t now = destinations[d]->isOn() && active ? 1 : 0;
        if (now == talking[d])
            continue;
        // Stored before the hooks run, so that whatever they read from talking[] is the new state.
        talking[d] = now;
        if (d < sendDestinations)
        {
            for (int s = 0; s < console::strips::inputs.count; ++s)
                applySendIfOn(engine.strips[s]->send[d]);
            continue;
        }
        for (int s = 0; s < console::strips::inputs.count; ++s)
            applyMainIfOn(*engine.strips[s], d - sendDestinations);
        // Buses feed the mains too, so a changed main destination also touches the main sends of
        // every bus.
        for (int bus = 0; bus < CaudioEngine::busCount; ++bus)
            applyMainIfOn(*engine.busSide[bus], d - sendDestinations);
    }
    // Runs even when no destination changed, since "indiv" arrives here with the same code. With
    // "assign" at "OFF" there is no strip to refresh.
    if (auto* strip = talkback().talkbackStrip(engine))
        applyAllSends(*strip);
}

// Recomputes what feeds the destinations now being talked to, without changing talking[].
void Ctalkbackch::applyBusDim(CaudioEngine& engine)
{
    auto* talkStrip = talkback().talkbackStrip(engine);
    for (int s = 0; s < console::strips::inputs.count; ++s)
    {
        auto* strip = engine.strips[s];
        // The strip that carries talkback is left out of the dim pass. With "assign" at "OFF"
        // talkStrip is null.
        if (strip == talkStrip)
            continue;
        for (int d = 0; d < sendDestinations; ++d)
            if (talking[d] != 0)
                applySendIfOn(strip->send[d]);
        for (int d = sendDestinations; d < destinationCount; ++d)
            if (talking[d] != 0)
                applyMainIfOn(*strip, d - sendDestinations);
    }
    for (int bus = 0; bus < CaudioEngine::busCount; ++bus)
        for (int d = sendDestinations; d < destinationCount; ++d)
            if (talking[d] != 0)
                applyMainIfOn(*engine.busSide[bus], d - sendDestinations);
}

Ctalkback::Ctalkback(ncl::Cnode* parent, const char* key, const char* label)
    : ncl::Cnode(parent, key, label, 0), onTagHash(hashOf("TALK.ON")), soloTagHash(hashOf("TALK.S"))
{
    ncl::NodeBuilder b(this, owned);
    assign = b.list("assign", "ASSIGN", 0x2, 3, assignNames, false);
    level = b.level("lvl", "TALK LVL", 0x1);
    // Index 0 must be A and 1 must be B: the index picks the node key and the tag names, and
    // applyTalkTags() relies on the same order.
    channels[0] = b.make<Ctalkbackch>(0);
    channels[1] = b.make<Ctalkbackch>(1);
}

Ctalkback::~Ctalkback() = default;

Cchannel* Ctalkback::talkbackStrip(CaudioEngine& engine) const
{
    switch (assign->getIndex())
    {
        case assignChannel40:
            return engine.channels[CaudioEngine::channelCount - 1];
        case assignAux8:
            return engine.auxes[CaudioEngine::auxCount - 1];
        default:
            return nullptr;
    }
}

bool Ctalkback::isActive() const
{
    return channels[0]->on->isOn() || channels[1]->on->isOn();
}

// The node's own parameters raise 0x1 and 0x2; 0x40 comes from a talk channel whose "$on" or
// "indiv" changed.
void Ctalkback::onUpdate(uint16_t codes)
{
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;
    auto* channel40 = engine->channels[CaudioEngine::channelCount - 1];
    auto* aux8 = engine->auxes[CaudioEngine::auxCount - 1];
    // Both candidate strips are refreshed whatever "assign" says now, so the one that has just
    // lost talkback is recomputed along with the one that gained it.
    if ((codes & 0x2) != 0)
    {
        channel40->onUpdate(0xB);
        aux8->onUpdate(0xB);
        for (int s = 0; s < Cchannel::sendSlots; ++s)
        {
            channel40->send[s]->onUpdate(0);
            aux8->send[s]->onUpdate(0);
        }
        for (int m = 0; m < Cchannel::mainSends; ++m)
        {
            channel40->mainSend[m]->onUpdate(0);
            aux8->mainSend[m]->onUpdate(0);
        }
    }
    if ((codes & 0x40) != 0)
        applyTalkTags(*engine);
    if ((codes & 0x1) != 0)
        if (auto* strip = talkbackStrip(*engine))
            strip->onUpdate(0x1);
}

// Drives mute and solo of the strips that carry talk tags; a strip without them keeps its
// settings. "TALK.ON" wins over the tags of a single channel: with "TALK.ON" and "TALKA.ON" on one
// strip and just B on, mute is set to 0.
void Ctalkback::applyTalkTags(CaudioEngine& engine)
{
    const auto& a = *channels[0];
    const auto& b = *channels[1];
    const bool aOn = a.on->isOn();
    const bool bOn = b.on->isOn();
    for (auto* strip : engine.strips)
    {
        const auto& tags = *strip->tags;
        const bool aTalk = tags.hasTag(a.onTagHash);
        const bool bTalk = tags.hasTag(b.onTagHash);
        if (tags.hasTag(onTagHash))
            strip->mute->setIndex(aOn || bOn ? 0 : 1, ncl::noForce, ncl::editorSource);
        else if (aTalk || bTalk)
            strip->mute->setIndex((aTalk && aOn) || (bTalk && bOn) ? 0 : 1, ncl::noForce, ncl::editorSource);

        // Solo works the opposite way to mute: it is 1 while a matching talk channel is on and 0
        // otherwise. "TALK.S" counts as both channel tags.
        const bool bothSolo = tags.hasTag(soloTagHash);
        const bool aSolo = tags.hasTag(a.soloTagHash);
        const bool bSolo = tags.hasTag(b.soloTagHash);
        if (bothSolo || aSolo || bSolo)
            strip->solo->setIndex(((bothSolo || aSolo) && aOn) || ((bothSolo || bSolo) && bOn) ? 1 : 0, ncl::noForce,
                                  ncl::editorSource);
    }
}
} // namespace ae
