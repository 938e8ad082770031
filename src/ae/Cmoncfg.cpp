// Monitor outputs: their parameters, group membership and the effective monitor level.
#include "ae/Cmoncfg.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Cstat.h"
#include "ae/Ctalkback.h"
#include "models/MeterSubscription.h"
#include "models/dspblocks/BusRoutingWriters.h"
#include "models/eq/Cequalizer.h"
#include "ncl/NodeBuilder.h"

#include <algorithm>

namespace ae
{
namespace
{
// The position is the value handed to writeMonitorSource: "MAIN.1" is 1, "MTX.1" 5, "BUS.1" 13 and
// "AUX.1" 29.
const char* const sourceNames[] = {"OFF",    "MAIN.1", "MAIN.2", "MAIN.3", "MAIN.4", "MTX.1", "MTX.2",  "MTX.3",
                                   "MTX.4",  "MTX.5",  "MTX.6",  "MTX.7",  "MTX.8",  "BUS.1", "BUS.2",  "BUS.3",
                                   "BUS.4",  "BUS.5",  "BUS.6",  "BUS.7",  "BUS.8",  "BUS.9", "BUS.10", "BUS.11",
                                   "BUS.12", "BUS.13", "BUS.14", "BUS.15", "BUS.16", "AUX.1", "AUX.2",  "AUX.3",
                                   "AUX.4",  "AUX.5",  "AUX.6",  "AUX.7",  "AUX.8"};

// This order differs from the monitor sources above: "BUS.1" is 49 and "MAIN.1" 65 here, so an
// index from one list must not be used with the other.
const char* const directInputNames[] = {
    "OFF",    "CH.1",   "CH.2",   "CH.3",   "CH.4",   "CH.5",   "CH.6",   "CH.7",   "CH.8",   "CH.9",   "CH.10",
    "CH.11",  "CH.12",  "CH.13",  "CH.14",  "CH.15",  "CH.16",  "CH.17",  "CH.18",  "CH.19",  "CH.20",  "CH.21",
    "CH.22",  "CH.23",  "CH.24",  "CH.25",  "CH.26",  "CH.27",  "CH.28",  "CH.29",  "CH.30",  "CH.31",  "CH.32",
    "CH.33",  "CH.34",  "CH.35",  "CH.36",  "CH.37",  "CH.38",  "CH.39",  "CH.40",  "AUX.1",  "AUX.2",  "AUX.3",
    "AUX.4",  "AUX.5",  "AUX.6",  "AUX.7",  "AUX.8",  "BUS.1",  "BUS.2",  "BUS.3",  "BUS.4",  "BUS.5",  "BUS.6",
    "BUS.7",  "BUS.8",  "BUS.9",  "BUS.10", "BUS.11", "BUS.12", "BUS.13", "BUS.14", "BUS.15", "BUS.16", "MAIN.1",
    "MAIN.2", "MAIN.3", "MAIN.4", "MTX.1",  "MTX.2",  "MTX.3",  "MTX.4",  "MTX.5",  "MTX.6",  "MTX.7",  "MTX.8"};

constexpr float silent = -144.0f;
constexpr int noMeterValue = -30720;
} // namespace

Cmondly::Cmondly(ncl::Cnode* parent, int monitorIndexIn)
    : ncl::Cnode(parent, "dly", "DELAY", 0), monitorIndex(monitorIndexIn)
{
    ncl::NodeBuilder b(this, owned);
    on = b.boolean("on", "DELAY", 0);
    // The default lies below the range: a reset lands on the lowest step, 0.1 m.
    distance = b.linear("m", "DIST", ncl::unitMeter, 0.1f, 100.0f, 0.1f, "%.1f", 0.0f);
}

Cmondly::~Cmondly() = default;

// The codes given here choose the branch of onUpdate: 0x2 for what enters the level, 0x4 for tags,
// 0x8 for the direct input. A new parameter that affects the level needs 0x2, or its edits leave
// the processing block unchanged.
Cmoncfg::Cmoncfg(ncl::Cnode* parent, int monitorIndexIn, BusDspTable* busBlocks)
    : ncl::Cnode(parent, monitorIndexIn + 1, nullptr, 0), monitorIndex(monitorIndexIn)
{
    meters[0] = meters[1] = noMeterValue;
    ncl::NodeBuilder b(this, owned);
    ownLevel = b.level("$lvl", "LEVEL", 0x2);
    level = b.level("lvl", monitorIndexIn == 0 ? "PHONES" : "SPEAKERS", 0x2);
    invert = b.boolean("inv", "PHASE INV", 0x2);
    pan = b.linear("pan", "PAN", 0x2, -100.0f, 100.0f, -1.0f, "%+.f", 0.0f);
    width = b.linear("wid", "WIDTH", 0x2 | ncl::unitPercent, -150.0f, 150.0f, 5.0f, "%.f", 100.0f);
    eq = b.make<Cequalizer>(4u, monitorIndexIn, busBlocks);
    limiter = b.linear("lim", "LIMITER", 0x2 | ncl::unitDb, -40.0f, 0.0f, 1.0f, "%.f", 0.0f);
    delay = b.make<Cmondly>(monitorIndexIn);
    // Dim amounts are positive dB, listed from 40 down to 0, and updateLevel subtracts them: 20
    // lowers the level by 20 dB.
    dim = b.linear("dim", "DIM", 0x2 | ncl::unitDb, 40.0f, 0.0f, 1.0f, "%.f", 20.0f);
    pflDim = b.linear("pfldim", "PFL DIM", 0x2 | ncl::unitDb, 40.0f, 0.0f, 1.0f, "%.f", 20.0f);
    bandSoloTrim = b.linear("eqbdtrim", "BAND SOLO", 0x2 | ncl::unitDb, 0.0f, 24.0f, 1.0f, "%.f", 0.0f);
    sourceLevel = b.level("srclvl", "SRC LEVEL", 0x2);
    sourceMix = b.level("srcmix", "SRC MIX", 0x2);
    source = b.list("src", "SOURCE", 0x2, 37, sourceNames, false);
    directInput = b.list("dirin", "DIRECT INPUT", 0x8, 77, directInputNames, false);
    activeLevel = b.level("$lvlact", nullptr, 0);
    tags = b.make<CparTag>((uint16_t) 0x4);
}

Cmoncfg::~Cmoncfg() = default;

void Cmoncfg::onUpdate(uint16_t codes)
{
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;
    if ((codes & 0x4) != 0)
    {
        const bool tagged = tags->getTagCount() > 0;
        // Every group is written, with 0 as well as 1, so removing a tag also takes the monitor
        // out of that group. Without any tag all entries become 0.
        for (auto* group : engine->groups)
            group->members[memberBase + monitorIndex] = tagged && tags->hasTag(group->tagHash) ? 1 : 0;
    }
    // 0x6 covers 0x2 and 0x4, because DCA and mute-group membership enters the level too. The
    // direct input below is written whether connected or not.
    if ((codes & 0x6) != 0 && !ncl::isEditorConnected())
        updateLevel();
    if ((codes & 0x8) != 0)
        writeMonitorDirectInput(engine->busBlocks.get(), monitorIndex, directInput->getIndex());
}

// Works out three dB figures: l for the monitor output, s for the solo path and r for the source,
// then writes them together. The engine is dereferenced unchecked, so call this only after
// onUpdate has found one.
void Cmoncfg::updateLevel()
{
    auto& engine = *CaudioEngine::of(*this);
    const auto& solo = *engine.config->solo;
    const auto& talk = *engine.config->talkback;
    const int member = memberBase + monitorIndex;

    float l = solo.mute->isOn() ? silent : level->getValue();
    // Mono is reached by a width of 0; otherwise percent becomes a factor, so 150 gives 1.5.
    const float w = solo.mono->isOn() ? 0.0f : width->getValue() / 100.0f;
    const bool flip = solo.flip->isOn();
    float talkDim = 0.0f;
    // The largest dim among the open talkback channels counts, not their sum: 20 dB and 30 dB
    // together lower the level by 30 dB.
    for (const auto* channel : talk.channels)
        if (channel->on->isOn())
            talkDim = std::max(talkDim, channel->monDim->getValue());
    if (solo.dim->isOn())
        l -= dim->getValue();

    const bool active = engine.stat->solo->isOn();
    // The solo path stands at 0 dB while a solo is active. With PFL active and a PFL dim of 20 it
    // becomes -20, and a band solo trim of 6 then raises it to -14.
    float s = active ? 0.0f : silent;
    if (solo.pflActive)
        s -= pflDim->getValue();
    if (solo.listenActive)
        s += bandSoloTrim->getValue();
    l -= talkDim;

    const int bus = solo.monitorBus->getIndex();
    // Outside live mode, or while a solo is active, only the monitor chosen as solo bus keeps its
    // level, unless both are chosen. With bus 0 and a solo active, monitor 1 goes silent; in live
    // mode without a solo the choice has no effect.
    if ((solo.mode->getIndex() != Csolocfg::modeLive || active) && bus != monitorIndex && bus != Csolocfg::busBoth)
        l = silent;
    // Each DCA this monitor belongs to adds its fader in dB, so a level of -10 with faders at -5
    // and -3 ends at -18.
    for (const auto* dca : engine.dcas)
        if (dca->members[member] != 0)
            l = dca->mute->isOn() ? silent : l + dca->fader->getValue();
    // Mute groups come last because a DCA fader adds to whatever level it finds; here nothing can
    // raise the silenced level again.
    for (const auto* group : engine.muteGroups)
        if (group->members[member] != 0 && group->mute->isOn())
            l = silent;

    const float r = active ? sourceMix->getValue() : sourceLevel->getValue();
    // This parameter has code 0, which matches no branch of onUpdate, so publishing the result
    // does not start another calculation.
    activeLevel->setValue(l, ncl::force, ncl::editorSource);
    auto* table = engine.busBlocks.get();
    writeMonitorSource(table, monitorIndex, source->getIndex());
    // Pan is scaled from -100..100 to -1..1. Flip negates the width, so 100 percent becomes -1; in
    // mono the width is 0 and flip changes nothing.
    writeMonitorLevels(table, monitorIndex, l, s, r, pan->getValue() / 100.0f, flip ? -w : w, invert->isOn(),
                       limiter->getValue());
}

void Cmoncfg::getMeters(int* left, int* right)
{
    *left = meters[0];
    *right = meters[1];
    wantMeter(9, 0, 0);
}

void Cmoncfg::setMeters(int left, int right)
{
    // The connection is read once, so the pair holds either two levels or two "no value" entries,
    // not a mix.
    const bool connected = ncl::isEditorConnected();
    meters[0] = connected ? left : noMeterValue;
    meters[1] = connected ? right : noMeterValue;
}
} // namespace ae
