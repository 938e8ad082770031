// The solo configuration: its parameters, the solo evaluation, source solo and the exclusive listen switches.
#include "ae/Csolocfg.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Cmoncfg.h"
#include "ae/CparTag.h"
#include "ae/Cstat.h"
#include "console/ConsoleLayout.h"
#include "models/ExclusiveSolo.h"
#include "models/MeterSubscription.h"
#include "models/dspblocks/BusDspTable.h"
#include "models/dspblocks/BusRoutingWriters.h"
#include "models/dspblocks/ChannelDspTable.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynamics.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/eq/Cequalizer.h"
#include "ncl/NodeBuilder.h"

#include <algorithm>
#include <iterator>

namespace ae
{
namespace
{
// Turns the solo and listen switches of the strips and DCA groups into lamps, solo status, a
// monitor bus choice and the source list of the solo bus. Parameter changes and queued requests
// reach onUpdate as code bits, which decide whether evaluate or applySourceSolo runs and which
// strips and monitors are queued. evaluate looks for a listen switch first and then for soloed
// strips, from the inputs down to the DCA groups, in falling priority. setExclusiveSolo and
// clearAllSolos write switches and leave the evaluation to a later update.
const char* const modeNames[] = {"LIVE", "STUDIO", "SIP", "LIVE", "STUDIO", "IN-PLACE"};
const char* const monitorBusNames[] = {"PH", "SPK", "PH+SPK"};
// Two taps under two sets of names: the lists are built with a count of 2, so indices 2 and 3 are
// not taps of their own. modeNames is laid out the same way for its three modes.
const char* const tapNames[] = {"PFL", "AFL", "PRE FDR", "POST FDR"};
const char* const sourceSoloNames[] = {"OFF", "CH39", "AUX7"};

constexpr int noMeterValue = -30720;
constexpr int tapPfl = 0;
constexpr int tapAfl = 1;
constexpr int listLength = 32;
constexpr int channelListLength = 16;

/** The key-listen mode of a dynamics slot: the 19th model parameter for the two models that have one. */
int keyListenMode(Cdynamics* dynamics)
{
    if (dynamics == nullptr)
        return 0;
    const int model = dynamics->modelId(-1);
    return model == 6 || model == 32 ? dynamics->getParam(18).getIndex() : 0;
}

void setLamp(ncl::Cpar* lamp, int value)
{
    if (lamp != nullptr)
        lamp->setIndex(value, ncl::force, ncl::editorSource);
}

/** The solo source list: at most 32 codes, with a pre-fader mark. */
struct SourceList
{
    // Zero-filled, because evaluate hands over the whole array and not just the first count
    // entries.
    int codes[listLength] = {};
    int count = 0;
    bool pfl = false;

    void add(int code, bool preFader = false)
    {
        // Codes beyond the 32nd are dropped without notice, and a dropped code does not set the
        // pre-fader mark either.
        if (count >= listLength)
            return;
        codes[count++] = code;
        pfl = pfl || preFader;
    }
};

/** The evaluation's running state. */
struct SoloState
{
    // Monitor choice of the listening strip, -1 for none: a is for input channels alone, b for the
    // strip that wins over all kinds.
    int a = -1;
    int b = -1;
    bool band = false;
    bool wantA = false;
    bool wantB = false;

    // Gathers the monitor choices of several strips; a wish once set stays. One strip on phones
    // and another on speakers give the same result as a single strip on both.
    void want(const ncl::Cpar* mon)
    {
        const int m = ncl::indexOf(mon);
        wantA = wantA || m == Csolocfg::busPhones || m == Csolocfg::busBoth;
        wantB = wantB || m == Csolocfg::busSpeakers || m == Csolocfg::busBoth;
    }
};

/** First channel with a listen switch on: that switch's listen path. */
void findChannelListen(CaudioEngine& engine, SoloState& st)
{
    // Within a channel the tests run in the order of listenSwitchesOf, and the first hit ends the
    // search. Channels after it are not looked at, so at most one channel's listen path is
    // written.
    for (auto* ch : engine.channels)
    {
        auto& block = engine.channelBlocks->getChannelBlock(ch->number);
        if (ncl::isOn(ch->eq->soloParam()))
        {
            ch->eq->pushBandSolo();
            st.band = true;
        }
        else if (ch->dynKey->getSolo().isOn())
        {
            block.writeSoloBypass(1, keyListenMode(ch->dynamics));
            st.band = true;
        }
        else if (ch->crossover->getSolo().isOn())
        {
            block.writeXoverSoloFilter();
            st.band = false;
        }
        else if (ch->gateKey->getSolo().isOn())
        {
            block.writeSoloBypass(0, keyListenMode(ch->gate));
            st.band = true;
        }
        else if (ch->presolo->isOn())
        {
            block.writePreEqSoloFilter();
            st.band = false;
        }
        else
        {
            continue;
        }
        st.a = ch->mon->getIndex();
        return;
    }
}

/** First aux channel, then first bus-side strip, with a listen switch on. */
void findOtherListens(CaudioEngine& engine, SoloState& st)
{
    // b starts as a copy of a, so a later test of b >= 0 covers channel listens too. An aux
    // replaces the channel's choice, and a bus-side strip replaces both: a channel on 1 with a
    // bus-side strip on 0 ends as a = 1, b = 0.
    st.b = st.a;
    for (auto* aux : engine.auxes)
    {
        if (ncl::isOn(aux->eq->soloParam()))
            aux->eq->pushBandSolo();
        else if (aux->dynKey->getSolo().isOn())
            engine.busBlocks->getAuxBlock(aux->number).writeSoloBypass();
        else
            continue;
        st.b = aux->mon->getIndex();
        st.band = true;
        break;
    }
    for (auto* strip : engine.busSide)
    {
        auto& block = engine.busBlocks->getBusBlock(strip->busSideIndex);
        if (ncl::isOn(strip->eq->soloParam()))
        {
            strip->eq->pushBandSolo();
            st.band = true;
        }
        else if (strip->dynKey->getSolo().isOn())
        {
            block.writeSoloBypass(keyListenMode(strip->dynamics));
            st.band = true;
        }
        else if (strip->crossover->getSolo().isOn())
        {
            block.writeXoverSoloFilter();
        }
        else
        {
            continue;
        }
        st.b = strip->mon->getIndex();
        return;
    }
}

/** Lamps of strips of one kind: 2 where a higher solo overrides them. Returns whether one of them solos. */
template <typename T> bool soloKind(T* const* strips, int count, bool overridden, SoloState& st)
{
    // The lamp shows the strip's own switch, while the result tells whether this kind is heard.
    // With one strip on and a higher solo active, its lamp is 2, its monitor wish still counts,
    // and the result is false.
    bool any = false;
    for (int i = 0; i < count; ++i)
    {
        auto* strip = strips[i];
        const bool on = strip->solo->isOn();
        setLamp(strip->soloLed, on ? (overridden ? 2 : 1) : 0);
        if (!on)
            continue;
        st.want(strip->mon);
        any = any || !overridden;
    }
    return any;
}

/** The kind code of a strip in a DCA's contribution to the source list. */
int dcaMemberCode(const Cchannel& strip)
{
    // Indexed by strip kind, so the entries must keep the order of the kind values. 0x1100 to
    // 0x4100 are the bases used in evaluate plus 256 * tapAfl: DCA members are taken after the
    // fader, whatever the tap settings say.
    static const int codes[5] = {0x7000, 0x1100, 0x2100, 0x3100, 0x4100};
    return codes[strip.kind] + strip.number;
}
} // namespace

Csolocfg::Csolocfg(ncl::Cnode* parent, const char* key, const char* label) : ncl::Cnode(parent, key, label, 0)
{
    meters[0] = meters[1] = noMeterValue;
    ncl::NodeBuilder b(this, owned);
    // The third argument is the code bit that a change delivers to onUpdate: 0x8 for the mode, 0x1
    // for the monitor controls, 0x2 for the taps, 0x20 and 0x40 for source solo. 0x10 belongs to
    // no parameter here; it is the request for an evaluation.
    mode = b.list("mode", "MODE", 0x8, 3, modeNames, true);
    monitorBus = b.list("mon", "MON BUS", 0x1, 3, monitorBusNames, false);
    mute = b.boolean("mute", "MUTE", 0x1);
    dim = b.boolean("$dim", "DIM", 0x1);
    mono = b.boolean("$mono", "MONO", 0x1);
    flip = b.boolean("$flip", "FLIP", 0x1);
    channelTap = b.list("chtap", "CH TAP", 0x2, 2, tapNames, true);
    busTap = b.list("bustap", "BUS TAP", 0x2, 2, tapNames, true);
    mainTap = b.list("maintap", "MAIN TAP", 0x2, 2, tapNames, true);
    matrixTap = b.list("mtxtap", "MTX TAP", 0x2, 2, tapNames, true);
    sourceSolo = b.list("srcsolo", "SOURCE SOLO ENABLE", 0x20, 3, sourceSoloNames, false);
    sourceSoloOn = b.boolean("$srcsolo", "SOURCE SOLO", 0x20);
    sourceSoloGroup = b.integer("$srcsgrp", "SOURCE SOLO GROUP", 0x40, 1, 13);
    sourceSoloInput = b.integer("$srcsin", "SOURCE SOLO IN", 0x40, 1, 64);
}

Csolocfg::~Csolocfg() = default;

Csolocfg::SourceSoloState Csolocfg::getSourceSoloState() const
{
    // Channel 39 and aux channel 7 are the strips that can carry source solo.
    constexpr int channel39Strip = 38;
    // Strip numbers count from 0. Both constants must stay in step with channels[38] and auxes[6]
    // in applySourceSolo, which name the same two strips.
    constexpr int aux7Strip = 46;
    SourceSoloState state;
    switch (sourceSolo->getIndex())
    {
        case sourceSoloChannel39:
            state.strip = channel39Strip;
            break;
        case sourceSoloAux7:
            state.strip = aux7Strip;
            break;
        default:
            return state;
    }
    // The strip is reported as soon as one is chosen, even while source solo is switched off, so
    // callers have to test on as well as strip.
    state.on = sourceSoloOn->isOn();
    state.group = (int) sourceSoloGroup->getValue();
    state.input = (int) sourceSoloInput->getValue();
    return state;
}

// Collects the switches that exist and returns their number; null ones leave no gap. A channel can
// fill all five places, an aux at most two and the other kinds at most three, so a further channel
// switch needs a larger array here and in the callers.
int listenSwitchesOf(Cchannel& strip, ncl::Cpar* (&switches)[5])
{
    int n = 0;
    auto add = [&](ncl::Cpar* p)
    {
        if (p != nullptr)
            switches[n++] = p;
    };
    add(strip.eq != nullptr ? strip.eq->soloParam() : nullptr);
    // A channel's key, crossover and gate key objects are used without a null test, so every
    // channel strip must own them. For the other kinds they may be missing.
    if (strip.kind == stripChannel)
    {
        add(&strip.dynKey->getSolo());
        add(&strip.crossover->getSolo());
        add(&strip.gateKey->getSolo());
        add(strip.presolo);
    }
    else
    {
        add(strip.dynKey != nullptr ? &strip.dynKey->getSolo() : nullptr);
        if (strip.kind != stripAux)
            add(strip.crossover != nullptr ? &strip.crossover->getSolo() : nullptr);
    }
    return n;
}

void Csolocfg::setExclusiveSolo(ncl::Cpar* listenSwitch)
{
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;
    // A switch that went off skips the loop and just queues an evaluation. So when a switch turned
    // off by this loop is reported here in its turn, it cannot clear the one that was turned on.
    if (listenSwitch == nullptr || listenSwitch->isOn())
    {
        for (auto* strip : engine->strips)
        {
            ncl::Cpar* switches[5] = {};
            const int n = listenSwitchesOf(*strip, switches);
            for (int i = 0; i < n; ++i)
                switches[i]->setValue(switches[i] == listenSwitch ? 1.0f : 0.0f, ncl::noForce, ncl::editorSource);
        }
    }
    // With null no evaluation is queued here.
    if (listenSwitch != nullptr)
        engine->enqueueUpdate(this, 0x10);
}

void Csolocfg::clearAllSolos()
{
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;
    for (auto* strip : engine->strips)
        strip->solo->setIndex(0, ncl::noForce, ncl::editorSource);
    // The DCA groups are not among the strips and need a loop of their own.
    for (auto* dca : engine->dcas)
        dca->solo->setIndex(0, ncl::noForce, ncl::editorSource);
    sourceSoloOn->setIndex(0, ncl::noForce, ncl::editorSource);
    setExclusiveSolo(nullptr);
}

void Csolocfg::onUpdate(uint16_t codes)
{
    auto* engine = CaudioEngine::of(*this);
    if (engine == nullptr)
        return;
    // A mode change makes the input and bus-side strips work out their state again. Since 0x8 is
    // also part of 0x18 below, it evaluates at once and once more when the queued 0x10 arrives.
    if ((codes & 0xC) != 0)
    {
        for (int s = 0; s < console::strips::inputs.count; ++s)
            engine->enqueueUpdate(engine->strips[s]->tags, 0x2);
        for (int bus = 0; bus < CaudioEngine::busCount; ++bus)
            engine->enqueueUpdate(engine->busSide[bus]->tags, 0x2);
        engine->enqueueUpdate(this, 0x10);
    }
    // The taps matter to the source codes alone, so without an active solo nothing has to be
    // redone; the next evaluation reads them anyway.
    if ((codes & 0x2) != 0 && (engine->stat->solo->isOn() || engine->stat->sip->isOn()))
        engine->enqueueUpdate(this, 0x10);
    if ((codes & 0x18) != 0)
        evaluate(*engine);
    // Runs after evaluate because the monitor hook reads the flags set there. The extra 0x1 is the
    // code of monitorBus, which evaluate writes itself: it refreshes the monitors but is not in
    // 0x18, so it starts no further evaluation.
    if ((codes & 0x19) != 0)
        for (auto* monitor : engine->config->monitor)
            engine->enqueueUpdate(monitor, 0x2);
    // A new source group or input is of interest only while a strip is chosen to carry source
    // solo.
    if ((codes & 0x20) != 0 || ((codes & 0x40) != 0 && sourceSolo->getIndex() != sourceSoloOff))
        applySourceSolo(*engine);
}

void Csolocfg::applySourceSolo(CaudioEngine& engine)
{
    const int which = sourceSolo->getIndex();
    // Comes before the switch is read below, so that choosing OFF also ends a running source solo.
    if (which == sourceSoloOff)
        sourceSoloOn->setIndex(0, ncl::noForce, ncl::editorSource);
    auto* channel39 = engine.channels[38];
    auto* aux7 = engine.auxes[6];
    // The values stay as they are, but their listeners are told to look again. Both strips are
    // covered, because one may have just lost source solo to the other.
    for (auto* strip : {channel39, aux7})
        if (auto* in = strip->input)
            for (ncl::Cpar* p : {(ncl::Cpar*) in->mainGroup, (ncl::Cpar*) in->altGroup, (ncl::Cpar*) in->altsrc})
                p->notifyChange();
    // Both solos are written each time, so the solo moves with the choice: with AUX7 chosen and
    // the switch on, channel 39 gets 0 and aux 7 gets 1.
    const int on = sourceSoloOn->getIndex();
    channel39->solo->setIndex(which == sourceSoloChannel39 ? on : 0, ncl::noForce, ncl::editorSource);
    aux7->solo->setIndex(which == sourceSoloAux7 ? on : 0, ncl::noForce, ncl::editorSource);
}

// Works out everything from the current switches; of the last result it uses just soloBusActive,
// to notice the solo bus coming on. The steps build on each other: listens, inputs, lower kinds,
// status, monitor bus, then the source list.
void Csolocfg::evaluate(CaudioEngine& engine)
{
    const int soloMode = mode->getIndex();
    SoloState st;
    findChannelListen(engine, st);
    findOtherListens(engine, st);
    const bool listen = st.b >= 0;

    // Input strips: a listen overrides them; without one they solo on the solo bus, or in place.
    bool inputSolo = false;
    bool sipSolo = false;
    bool channelPfl = false;
    bool channelAfl = false;
    const int chtap = channelTap->getIndex();
    for (int s = 0; s < console::strips::inputs.count; ++s)
    {
        auto* strip = engine.strips[s];
        const bool on = strip->solo->isOn();
        setLamp(strip->soloLed, on ? (listen ? 2 : 1) : 0);
        if (!on)
            continue;
        // Counted before the listen test, so an overridden strip still has a say in the monitor
        // bus.
        st.want(strip->mon);
        if (listen)
            continue;
        // In place, inputs set sipSolo instead of inputSolo: they do not override the kinds below,
        // but sipSolo keeps their solos off the solo bus.
        if (soloMode == modeSip)
        {
            sipSolo = true;
            continue;
        }
        inputSolo = true;
        // Aux channels solo as inputs but leave both channel flags alone; they enter the source
        // list through addSoloed.
        if (strip->kind == stripChannel)
        {
            channelPfl = channelPfl || chtap == tapPfl;
            channelAfl = channelAfl || chtap == tapAfl;
        }
    }
    // Each kind is overridden by the listens and by the kinds before it, so the order of these
    // calls is the priority. With a channel and a main strip soloed outside SIP, the main strip's
    // lamp is 2 and mainSolo is false.
    const bool busSolo = soloKind(engine.busSide, CaudioEngine::busCount, listen || inputSolo, st);
    const bool mainSolo = soloKind(engine.mains, CaudioEngine::mainCount, listen || inputSolo || busSolo, st);
    const bool mtxSolo =
        soloKind(engine.matrices, CaudioEngine::matrixCount, listen || inputSolo || busSolo || mainSolo, st);
    const bool dcaSolo =
        soloKind(engine.dcas, CaudioEngine::dcaCount, listen || inputSolo || busSolo || mainSolo || mtxSolo, st);

    const bool soloBus = listen || ((inputSolo || busSolo || mainSolo || mtxSolo || dcaSolo) && !sipSolo);
    engine.stat->solo->setIndex(soloBus ? 1 : 0, ncl::force, ncl::editorSource);
    engine.stat->sip->setIndex(sipSolo ? 1 : 0, ncl::force, ncl::editorSource);
    // Done whether or not a strip solos, so the strips are also updated when the last solo goes
    // off.
    if (soloMode == modeSip)
        for (int s = 0; s < console::strips::inputs.count; ++s)
            engine.enqueueUpdate(engine.strips[s]->tags, 0x2);
    // Must come before soloBusActive is overwritten: the levels are cleared on the step from
    // inactive to active, not on each evaluation.
    if (soloBus && soloBusActive == 0)
        clearMonitorLevels();
    soloBusActive = soloBus ? 1 : 0;

    // In LIVE mode the monitor bus follows the strips: a soloed strip on phones plus a listen on
    // speakers selects both. If no strip asks for a bus, the present choice stays.
    if (soloMode == modeLive)
    {
        const bool wantA = st.wantA || st.b == busPhones || st.b == busBoth;
        const bool wantB = st.wantB || st.b == busSpeakers || st.b == busBoth;
        if (wantA)
            monitorBus->setIndex(wantB ? busBoth : busPhones, ncl::force, ncl::editorSource);
        else if (wantB)
            monitorBus->setIndex(busSpeakers, ncl::force, ncl::editorSource);
    }

    SourceList list;
    // A listen counts as pre-fader, whichever strip it is on.
    list.pfl = listen;
    // Pre-fader channels go into a list of their own, at most 16, and take one place in the main
    // list as 0x5000. Channel number 5 becomes 0x1005 there.
    if (channelPfl)
    {
        int channelList[channelListLength] = {};
        int n = 0;
        for (auto* ch : engine.channels)
            if (ch->solo->isOn() && n < channelListLength)
                channelList[n++] = 0x1000 + 256 * chtap + ch->number;
        writeSoloSourceList(engine.channelBlocks.get(), channelList);
        list.add(0x5000, true);
    }
    else if (st.a >= 0)
    {
        list.add(0x5000);
    }
    // After the fader each channel takes its own place in the main list, without a tap part in the
    // code.
    if (channelAfl)
        for (auto* ch : engine.channels)
            if (ch->solo->isOn())
                list.add(0x7000 + ch->number);

    // The code is made of kind, tap and number: a bus with number 3 at tap 1 gives 0x2000 + 0x100
    // + 3 = 0x2103.
    auto addSoloed = [&list](Cchannel* const* strips, int count, int base, int tap)
    {
        for (int i = 0; i < count; ++i)
            if (strips[i]->solo->isOn())
                list.add(base + 256 * tap + strips[i]->number, tap == tapPfl);
    };
    if (inputSolo)
        addSoloed(engine.auxes, CaudioEngine::auxCount, 0x1000, chtap);
    if (busSolo)
        addSoloed(engine.busSide, CaudioEngine::busCount, 0x2000, busTap->getIndex());
    if (mainSolo)
        addSoloed(engine.mains, CaudioEngine::mainCount, 0x3000, mainTap->getIndex());
    if (mtxSolo)
        addSoloed(engine.matrices, CaudioEngine::matrixCount, 0x4000, matrixTap->getIndex());
    // A strip that belongs to two soloed DCA groups is added twice and uses two of the 32 places.
    if (dcaSolo)
        for (auto* dca : engine.dcas)
            if (dca->solo->isOn())
                for (int s = 0; s < CaudioEngine::stripCount; ++s)
                    if (dca->members[s] != 0)
                        list.add(dcaMemberCode(*engine.strips[s]));

    pflActive = list.pfl ? 1 : 0;
    listenActive = st.band ? 1 : 0;
    // With a listen on an aux or bus-side strip alone, every solo flag is false and the list is
    // empty. findOtherListens has already called that strip's writers, so the routing and the
    // stored codes are left as they were.
    if (!listen || st.a >= 0)
    {
        const float pans[listLength] = {};
        writeSoloRouting(engine.busBlocks.get(), list.codes, pans);
        std::copy(std::begin(list.codes), std::end(list.codes), sourceCodes);
        sourceCount = list.count;
    }
}

void Csolocfg::getMeters(int* left, int* right)
{
    *left = meters[0];
    *right = meters[1];
    // Each read renews the request, so a view has to keep reading to keep the levels coming.
    wantMeter(9, 0, 0);
}

void Csolocfg::setMeters(int left, int right)
{
    const bool connected = ncl::isEditorConnected();
    meters[0] = connected ? left : noMeterValue;
    meters[1] = connected ? right : noMeterValue;
}
} // namespace ae
