// Bus, matrix and main sends of a strip: their parameters and the send words with the talkback routing.
#include "ae/Cchsend.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Ctalkback.h"
#include "console/ConsoleLayout.h"
#include "models/dspblocks/BusRoutingWriters.h"
#include "ncl/NodeBuilder.h"

#include <algorithm>

namespace ae
{
namespace
{
// Builds the parameters of a strip's bus, matrix and main sends and turns each bus or matrix send
// into one block write. The update hook ignores which parameter changed: it rereads the send, the
// strip's mute and the talkback settings, then writes the complete send again. Talkback comes
// first, because on the strip it is assigned to it replaces the send's own settings, while on
// other channels and aux channels it only lowers the level.
const char* const sendModeNames[] = {"PRE", "POST", "GRP", "PRE", "POST", "GROUP"};
// Indexed by send slot: slots 0 to 15 are the buses and 16 to 23 the matrices, so slot 16 has the
// key "MX1".
const char* const sendKeys[] = {"1",  "2",  "3",  "4",  "5",   "6",   "7",   "8",   "9",   "10",  "11",  "12",
                                "13", "14", "15", "16", "MX1", "MX2", "MX3", "MX4", "MX5", "MX6", "MX7", "MX8"};
constexpr float silent = -144.0f;
// The strips talkback can be assigned to, by their number within their kind: channel 40 and aux 8.
constexpr int lastChannel = CaudioEngine::channelCount - 1;
constexpr int lastAux = CaudioEngine::auxCount - 1;

bool isInputKind(unsigned kind)
{
    return kind == stripChannel || kind == stripAux;
}

/** The level that talkback puts on send slot s and the dim it gives the other sends there. */
struct TalkbackSend
{
    float level = silent;
    float dim = 0.0f;
};

// Combines the talk channels that are on and have this slot as a destination. The largest level
// and the largest dim win, they are not added: dims of 10 and 20 give 20. With none active the
// level stays silent and the dim 0.
TalkbackSend talkbackOn(const Ctalkback& talk, const Cchsend& send)
{
    TalkbackSend t;
    if (talk.assign->getIndex() == Ctalkback::assignOff)
        return t;
    for (const auto* channel : talk.channels)
    {
        if (!channel->on->isOn() || !channel->destinations[send.sendSlot]->isOn())
            continue;
        // A channel without individual levels talks at 0; otherwise the send's own level counts,
        // and only while that send is on.
        if (!channel->individual->isOn())
            t.level = std::max(t.level, 0.0f);
        else if (send.on->isOn())
            t.level = std::max(t.level, send.level->getValue());
        // The dim applies even when an individual send is off and adds no level.
        t.dim = std::max(t.dim, channel->busDim->getValue());
    }
    return t;
}
} // namespace

Cchmain::Cchmain(ncl::Cnode* parent, int busSideIndexIn, int mainNumberIn, int kindIn)
    : ncl::Cnode(parent, mainNumberIn + 1, nullptr, 0), busSideIndex(busSideIndexIn), mainNumber(mainNumberIn),
      kind(kindIn)
{
    static const char* const levelLabels[] = {"MAIN 1", "MAIN 2", "MAIN 3", "MAIN 4"};
    ncl::NodeBuilder b(this, owned);
    on = b.boolean("on", "ON", 0);
    level = b.level("lvl", levelLabels[mainNumberIn & 3], 0);
    pre = b.boolean("pre", "PRE", 0);
}

Cchmain::~Cchmain() = default;

Cchsend::Cchsend(ncl::Cnode* parent, int numberIn, int sendSlotIn, unsigned kindIn)
    : ncl::Cnode(parent, sendKeys[sendSlotIn], nullptr, 0), number(numberIn), sendSlot(sendSlotIn), kind(kindIn)
{
    ncl::NodeBuilder b(this, owned);
    on = b.boolean("on", "ON", 0x1);
    level = b.level("lvl", "SEND LVL", 0x1);
    // The pointers of the other kind stay null, so code that uses mode, pan or pre must check the
    // kind first.
    if (isInputKind(kindIn))
    {
        preOn = b.boolean("pon", "PRE ON", 0x1);
        mode = b.list("mode", "SEND MODE", 0x2, 3, sendModeNames, true);
        panLink = b.integer("plink", "PAN LINK", 0x2, 0, 2);
        pan = b.linear("pan", "PAN", 0x1, -100.0f, 100.0f, -1.0f, "%+.f", 0.0f);
    }
    else
    {
        pre = b.boolean("pre", "PRE", 0x1);
    }
    // A bus does not send to itself.
    if (kindIn == stripBus && sendSlotIn == numberIn)
        for (ncl::Cnode* p : {(ncl::Cnode*) on, (ncl::Cnode*) level, (ncl::Cnode*) pre})
            p->setReadOnly(true);
}

Cchsend::~Cchsend() = default;

Cchannel* Cchsend::strip() const
{
    return getParent() != nullptr ? dynamic_cast<Cchannel*>(getParent()->getParent()) : nullptr;
}

void Cchsend::onChange(uint16_t code)
{
    // Setting the pan below raises code 0x1, which this test rejects, so the hook does not
    // retrigger itself.
    if ((code & 0x2) == 0 || panLink == nullptr || ncl::isEditorConnected())
        return;
    const int link = panLink->getIndex();
    auto* owner = strip();
    if (link == 0 || owner == nullptr)
        return;
    const float stripPan = owner->pan->getValue();
    // Link 1 copies the strip's pan and link 2 mirrors it: a strip pan of 30 gives -30.
    pan->setValue(link == 1 ? stripPan : -stripPan, ncl::force, ncl::editorSource);
}

void Cchsend::onUpdate(uint16_t)
{
    auto* engine = CaudioEngine::of(*this);
    auto* owner = strip();
    if (engine == nullptr || owner == nullptr)
        return;
    auto* busBlocks = engine->busBlocks.get();
    const auto& talk = *engine->config->talkback;
    const auto t = talkbackOn(talk, *this);

    const int assign = talk.assign->getIndex();
    if (assign == Ctalkback::assignChannel40 && kind == stripChannel && number == lastChannel)
    {
        // The talkback strip bypasses its own on switch, mute, mode and pan.
        writeStripSend(busBlocks, number, sendSlot, false, t.level, 0.0f);
        return;
    }
    if (assign == Ctalkback::assignAux8 && kind == stripAux && number == lastAux)
    {
        writeStripSend2(busBlocks, number, sendSlot, false, t.level, 0.0f);
        return;
    }

    const bool muted = owner->effectiveMute->getIndex() > 0;
    if (isInputKind(kind))
    {
        const auto* target = console::sends::buses.contains(sendSlot)
                                 ? engine->busSide[sendSlot]
                                 : engine->matrices[console::sends::matrices.offsetOf(sendSlot)];
        // A mono target gets centre pan; otherwise -100..100 becomes -1..1, so 50 gives 0.5.
        const float p = target->busmono->isOn() ? 0.0f : pan->getValue() / 100.0f;
        const int m = mode->getIndex();
        float l = on->isOn() ? (m == modeGroup ? 0.0f : level->getValue()) : silent;
        // Only a pre send is silenced here by the strip's mute, and PRE ON exempts it.
        if (m == modePre && muted && !preOn->isOn())
            l = silent;
        // Dim is subtracted last: level -10 with dim 20 is written as -30.
        if (kind == stripChannel)
            writeStripSend(busBlocks, number, sendSlot, m == modePre, l - t.dim, p);
        else
            writeStripSend2(busBlocks, number, sendSlot, m == modePre, l - t.dim, p);
        return;
    }

    // On buses and mains the mute silences the send whether it is pre or post, and no dim applies.
    const float l = on->isOn() && !muted ? level->getValue() : silent;
    if (kind == stripBus)
    {
        if (console::sends::buses.contains(sendSlot))
            writeBusSend(number, sendSlot, l, pre->isOn());
        else
            writeBusMatrixSend(number, console::sends::matrices.offsetOf(sendSlot), l, pre->isOn());
    }
    else if (kind == stripMain && console::sends::matrices.contains(sendSlot))
    {
        // A main has no write for bus slots, so those fall through without effect.
        writeMainMatrixSend(number, console::sends::matrices.offsetOf(sendSlot), l, pre->isOn());
    }
}
} // namespace ae
