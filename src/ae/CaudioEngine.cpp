// The audio-engine root: construction of the whole tree in its fixed order, the read-back registrations and the tick.
#include "ae/CaudioEngine.h"

#include "ae/Caeconfig.h"
#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/CdummyAudioEngine.h"
#include "ae/Cglobals.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/CparTag.h"
#include "ae/Crtacfg.h"
#include "ae/Csolocfg.h"
#include "ae/Cstat.h"
#include "ae/Csysconfig.h"
#include "driver/CaudioEngineDriver.h"
#include "models/dspblocks/BusDspTable.h"
#include "models/dspblocks/ChannelDspTable.h"
#include "models/dspblocks/DspEngineBlock.h"
#include "models/dspblocks/FxDspBlock.h"
#include "models/fx/Cfx.h"
#include "ncl/NodeBuilder.h"

#include <cstdio>

// The constructor does not set this pointer, but the destructor clears it if it names the root
// being destroyed. Until it is set, tick() does nothing.
CaudioEngine* audioEngine = nullptr;

namespace
{
struct StripGroup
{
    const char* key;
    const char* label;
    unsigned kind;
    // Takes exactly one integer, the number counted from 1. The result has to fit eight bytes with
    // its terminator, or it is cut off.
    const char* shortNameFormat;
};

// The row order fixes the strip numbers, since buildStrips counts on from row to row: 40 channels
// take 0..39, so the first aux is strip 40. Swapping rows would renumber strips throughout the
// program.
const StripGroup stripGroups[] = {
    {"ch", "CHANNEL", ae::stripChannel, "%d"},  {"aux", "AUX CHANNEL", ae::stripAux, "A%d"},
    {"bus", "BUS", ae::stripBus, "B%d"},        {"main", "MAIN", ae::stripMain, "M%d"},
    {"mtx", "MATRIX", ae::stripMatrix, "MX%d"},
};

struct Readback
{
    uint32_t selector;
    bool flag;
    uint32_t address;
    uint32_t count;
    uint32_t width;
};

// Row i belongs to entry i of the destinations and triggers in registerReadbacks; the three lists
// must keep the same order and length. The first row's count of 256 matches readbackWords, the
// size of its destination buffer.
const Readback readbacks[9] = {
    {0x00010001, true, 0x000000, 256, 1},   {0x00040004, false, 0x0E3BAE, 80, 1},
    {0x00100010, false, 0x0E3C4E, 8, 1},    {0x00100010, false, 0x0E3BFE, 80, 1},
    {0x00400040, false, 0x0E3C56, 160, 2},  {0x01000100, false, 0x10E3036, 115, 1},
    {0x04000400, false, 0x10E30AA, 74, 2},  {0x10001000, false, 0x20E13C0, 106, 1},
    {0x40004000, false, 0x30E1448, 106, 1},
};

} // namespace

// The order of the steps matters twice: later parts take pointers to earlier ones, and the order
// in which nodes are added is their order in the tree.
CaudioEngine::CaudioEngine(const ControlEngineBuilder& buildControlEngines) : ncl::Croot("ae")
{
    // Blocks and triggers come before the read-backs, which pass pointers to both to the driver;
    // the configuration, strips and effects need the blocks too.
    buildBlocks();
    createDetachedParameters();
    registerReadbacks();

    stat = new ae::Cstat();
    owned.emplace_back(stat);
    config = new ae::Caeconfig(busBlocks.get());
    owned.emplace_back(config);
    // A builder without a parent puts its nodes on the owner list but attaches them nowhere;
    // sysconfig joins the tree only through the loop below.
    ncl::NodeBuilder detached(nullptr, owned);
    sysconfig = detached.keep(std::make_unique<ae::Csysconfig>());
    io = new ae::Cio();
    owned.emplace_back(io);
    for (auto* node : {(ncl::Cnode*) stat, (ncl::Cnode*) config, (ncl::Cnode*) sysconfig, (ncl::Cnode*) io})
        addChild(node);

    buildStrips();
    buildGroups();
    // Needs the configuration node, whose RTA settings are handed to the effects rack.
    buildEffects();

    ncl::NodeBuilder b(this, owned);
    cards = b.make<ae::Ccards>();
    player = b.make<ae::Caudioplayer>();
    recorder = b.make<ae::Caudiorecorder>();

    msdMode = detached.detached<ncl::CparInt>();
    msdMode->defineInt("MSD", "MSD MODE", 0, 0, 2);
    shutdownState = detached.detached<ncl::CparInt>();
    shutdownState->defineInt("SHUT", "SHUTDOWN", 0, 0, 2);

    // Called between the recorder and the globals, which gives the control engines their place
    // among the children. With an empty builder the control-engine members simply stay null.
    if (buildControlEngines)
        buildControlEngines(*this, b, detached);
    globals = b.make<ae::Cglobals>();

    // Has to follow the globals, because the driver's callbacks capture one of their parameters as
    // well as the status node.
    wireDriver();
    startTimer(firstTickMs);
}

CaudioEngine::~CaudioEngine()
{
    // The timer and the tree's threads are stopped before any member is destroyed, so neither can
    // reach nodes that are already gone.
    stopTimer();
    stop();
    // Only a driver that is still the process-wide one is known to be alive.
    if (wiredDriver != nullptr && wiredDriver == audioEngineDriver)
    {
        // Both callbacks hold pointers into this tree, and the driver can outlive it, so they are
        // emptied here.
        wiredDriver->readStreamSplit = nullptr;
        wiredDriver->writeStreamCounts = nullptr;
    }
    // Destroying some other root must leave the program's pointer alone.
    if (audioEngine == this)
        audioEngine = nullptr;
}

CaudioEngine* CaudioEngine::of(const ncl::Cnode& node)
{
    // The cast also yields null when the node has no root or its root is of another class.
    return dynamic_cast<CaudioEngine*>(node.getRoot());
}

void CaudioEngine::buildBlocks()
{
    channelBlocks = std::make_unique<ChannelDspTable>();
    createChannelDspBlocks(channelBlocks.get());
    busBlocks = std::make_unique<BusDspTable>();
    createBusDspBlocks(busBlocks.get());
    for (int i = 0; i < 2; ++i)
    {
        // The list owns the blocks and the array gives access by number. When the list grows, only
        // the owning pointers move, so the raw pointers taken here stay valid.
        ownedEngineBlocks.push_back(std::make_unique<DspEngineBlock>(i));
        dspEngines[i] = ownedEngineBlocks.back().get();
    }
    for (int unit = 0; unit < fxUnitCount; ++unit)
    {
        ownedFxBlocks.push_back(std::make_unique<FxDspBlock>(unit));
        fxBlocks[unit] = ownedFxBlocks.back().get();
    }
}

void CaudioEngine::createDetachedParameters()
{
    ncl::NodeBuilder detached(nullptr, owned);
    auto trigger = [&detached]
    {
        auto* t = detached.detached<ncl::CparTrigger>();
        t->defineInt("", nullptr, ncl::flagNotifyAlways, 0, 1);
        return t;
    };
    meterTrigger = trigger();
    tickTrigger = trigger();
    auto toggle = [&detached]
    {
        auto* s = detached.detached<ncl::CparBool>();
        s->defineInt("", nullptr, 0, 0, 1);
        return s;
    };
    switch0 = toggle();
    // The loop variable is a reference to the array slot; with a plain copy the parameters would
    // be created but the table would stay null.
    for (auto*& s : switches)
        s = toggle();
}

void CaudioEngine::registerReadbacks()
{
    // Without a driver nothing is registered and the tree is still built in full.
    auto* driver = audioEngineDriver;
    if (driver == nullptr)
        return;
    void* destinations[9] = {readbackBuffer,
                             channelBlocks->readbackRegions[0],
                             channelBlocks->readbackRegions[1],
                             channelBlocks->readbackRegions[2],
                             channelBlocks->readbackRegions[3],
                             busBlocks->readbackRegions[0],
                             busBlocks->readbackRegions[1],
                             dspEngines[0]->dataArea(),
                             dspEngines[1]->dataArea()};
    // Only two areas notify anyone: the second carries the tick trigger and the seventh the meter
    // trigger.
    ncl::CparTrigger* triggers[9] = {nullptr, tickTrigger,  nullptr, nullptr, nullptr,
                                     nullptr, meterTrigger, nullptr, nullptr};
    for (int i = 0; i < 9; ++i)
    {
        const auto& r = readbacks[i];
        driver->registerReadback(r.selector, r.flag, r.address, r.count, r.width, destinations[i], triggers[i]);
    }
}

void CaudioEngine::buildStrips()
{
    ncl::NodeBuilder b(this, owned);
    // Runs on across the groups while n restarts in each. Bus 3 has n = 2 and place 40 + 8 + 2 =
    // 50, and is named "B3".
    int place = 0;
    for (const auto& group : stripGroups)
    {
        auto* groupNode = b.node(group.key, group.label);
        const int count = ae::Cchannel::countOf(group.kind);
        for (int n = 0; n < count; ++n)
        {
            char shortName[8];
            std::snprintf(shortName, sizeof shortName, group.shortNameFormat, n + 1);
            auto* strip = new ae::Cchannel(n, group.kind, shortName, channelBlocks.get(), busBlocks.get());
            owned.emplace_back(strip);
            strips[place++] = strip;
            switch (group.kind)
            {
                case ae::stripChannel:
                    channels[n] = strip;
                    break;
                case ae::stripAux:
                    auxes[n] = strip;
                    break;
                case ae::stripMain:
                    mains[n] = strip;
                    break;
                case ae::stripMatrix:
                    matrices[n] = strip;
                    break;
                // Buses have no table of their own; they are reached through strips and busSide.
                default:
                    break;
            }
            // Relies on the numbering of the kinds: bus, main and matrix at or above stripBus,
            // channel and aux below it.
            if (group.kind >= ae::stripBus)
                busSide[strip->busSideIndex] = strip;
            groupNode->addChild(strip);
        }
    }
}

void CaudioEngine::buildGroups()
{
    ncl::NodeBuilder b(this, owned);
    auto build = [this](ncl::Cnode* parent, unsigned number, int kind, const char* tagFormat)
    {
        auto* group = new ae::Cgroup(number, kind, tagFormat);
        owned.emplace_back(group);
        parent->addChild(group);
        return group;
    };
    dcaNode = b.node("dca", "DCA");
    // Each group is entered in two tables that share one object; the mute groups follow the DCAs
    // in the common one, so with 16 DCAs mute group 1 sits at index 16.
    for (int i = 0; i < dcaCount; ++i)
        groups[i] = dcas[i] = build(dcaNode, (unsigned) i, ae::Cgroup::kindDca, ae::CparTag::dcaTagFormat);

    muteGroupNode = b.node("mgrp", "MUTE GROUP");
    for (int i = 0; i < muteGroupCount; ++i)
        groups[dcaCount + i] = muteGroups[i] =
            build(muteGroupNode, (unsigned) i, ae::Cgroup::kindMuteGroup, ae::CparTag::muteGroupTagFormat);
}

void CaudioEngine::buildEffects()
{
    ncl::NodeBuilder b(this, owned);
    fx = b.make<ae::Cfx>(fxBlocks, dspEngines[0], dspEngines[1]);
    fx->setRtaConfig(config->rta, config->rta->freeze);
}

void CaudioEngine::reinitFxUnits()
{
    fx->reinitUnits();
}

void CaudioEngine::wireDriver()
{
    // The simulated driver derives the stream counts from the globals' split and writes them into the status node.
    auto* dummy = dynamic_cast<CdummyAudioEngine*>(audioEngineDriver);
    // With any other driver wiredDriver stays null, and the destructor then has nothing to undo.
    if (dummy == nullptr)
        return;
    auto* txcfg = globals->txcfg;
    auto* status = stat;
    // The callbacks capture the nodes themselves rather than the root, and stay usable only as
    // long as those nodes live.
    dummy->readStreamSplit = [txcfg] { return txcfg->getIndex(); };
    dummy->writeStreamCounts = [status](const CdummyAudioEngine::StreamCounts& counts)
    {
        status->setTellixUpstreamCount(counts.upstreams);
        status->setTellixDownstreamCount(counts.downstreams);
    };
    wiredDriver = dummy;
}

void CaudioEngine::timerCallback()
{
    // Restarting a running timer at its own period would change nothing but redo the toolkit's timer bookkeeping.
    if (getTimerInterval() != tickMs)
        startTimer(tickMs);
    // Runs on the first callback too, so the first tick comes after 1000 ms and the following ones
    // every 50 ms.
    tick();
}

void CaudioEngine::tick()
{
    // Tests the program's pointer, not this object: ticks that fall between construction and the
    // setting of that pointer are dropped.
    if (audioEngine != nullptr)
        tickTrigger->notifyChange();
}

// Works without any root, since it touches only shared name tables and never the tree.
void setExpansionCardNames(const char* clockSourceName, const char* selectorGroupName, const char* inputGroupName)
{
    // A null text would leave a hole in a list that views read at any time: only the clock name may be skipped, and
    // the other two keep their text when none is given.
    if (clockSourceName != nullptr)
        ae::Cglobals::clockSourceNames[ae::Cglobals::clockSourceCardLongName] = clockSourceName;
    if (selectorGroupName != nullptr)
        ae::setCardSelectorGroupName(selectorGroupName);
    if (inputGroupName != nullptr)
        ae::setCardInputGroupName(inputGroupName);
}
