// The expansion-card node and its SD recorder and MADI card nodes: children, ranges and the status lists' routing.
#include "ae/Ccards.h"

#include "ncl/DataBlock.h"

namespace ae
{
namespace
{
// Builds the parameter tree of the expansion card and ties it to the console's data blocks. Ccards
// defines its own children first, then creates the control, settings and status nodes of each SD
// slot, and only after that registers the status lists as block receivers. Its last step is to
// publish itself in instance, where getInstance finds it. The destructor withdraws the pointer and
// the receivers while the slot nodes still exist.
constexpr float maxTimeMs = 360000000.0f;

// Serves both the command "control" and the status "state", so the order must match the Control
// and State enums: index 2 is PLAY in each.
const char* const transportNames[] = {"STOP", "PPAUSE", "PLAY", "REC"};
// Three short names, then the three long ones in the same order: value 1 is "16" or "16 CH".
// Tables defined with a last argument of true are laid out this way, so a new value needs an entry
// in both halves.
const char* const trackNames[] = {"32", "16", "8", "32 CH", "16 CH", "8 CH"};
const char* const playModeNames[] = {"PLAY", "A->B", "LOOP"};
// The order must match the SdState enum, where sdProtect = 2 selects "PROTECT".
const char* const sdStateNames[] = {"NONE", "READY", "PROTECT", "ERASE", "ERROR"};
const char* const rateNames[] = {"44.1", "48"};
const char* const cardTypeNames[] = {"NONE",    "ZLIVE",     "ZDANTE",     "ZMADI",     "ZDWSG",
                                     "NO CARD", "ZARN LIVE", "ZARN DANTE", "ZARN MADI", "ZARN DWSG"};
const char* const linkNames[] = {"IND", "PAR", "INDIVIDUAL", "PARALLEL"};
const char* const batteryNames[] = {"NONE", "GOOD", "LOW"};
const char* const autoInputNames[] = {"OFF", "1", "2", "OFF", "SD-CARD 1", "SD-CARD 2"};
const char* const autoSwitchNames[] = {"KEEP", "MAIN", "ALT"};
const char* const madiModeNames[] = {"SFP1",       "SFP2",       "BNC", "SFP1/2",      "SFP1/BNC",
                                     "SFP SLOT 1", "SFP SLOT 2", "BNC", "SFP 1/2 RED", "SFP 1/BNC RED"};

// Gives the status times one common range and step: 0 to 360,000,000 ms, which is 100 hours, in
// steps of 10 ms. A caller that passes no default gets noDefault; etime is the one that starts
// from 0.
void defineTime(ncl::Cpar& par, const char* key, const char* label, float defaultValue = ncl::Cpar::noDefault)
{
    par.defineLin(key, label, 0, 0.0f, maxTimeMs, 10.0f, "%t", defaultValue);
}
} // namespace

Czarnlive_ctl::Czarnlive_ctl(ncl::Cnode* slotNode, int slotIndex)
    : ncl::Cnode(slotNode, "$ctl", nullptr, 0), slot(slotIndex)
{
    control.defineEnum("control", nullptr, 0, 4, transportNames, false);
    opensession.defineInt("opensession", nullptr, 0, 0, 100);
    editmarker.defineInt("editmarker", nullptr, 0, 0, 100);
    // Reaches one past the 100 markers, because 101 stands for the start of the session.
    gotomarker.defineInt("gotomarker", nullptr, 0, 0, sessionStart);
    deletemarker.defineInt("deletemarker", nullptr, 0, 0, 100);
    deletesession.defineInt("deletesession", nullptr, 0, 0, 100);
    stime.defineLin("stime", nullptr, ncl::unitMs, 0.0f, maxTimeMs, 1.0f, "%.0f", 0.0f);
    namesession.defineString("namesession", nullptr, 0, 19);
    setmarker.defineInt("setmarker", nullptr, ncl::flagNotifyAlways, 0, 1);
    formatsdcard.defineInt("formatsdcard", nullptr, ncl::flagNotifyAlways, 0, 1);
}

Czarnlive_cfg::Czarnlive_cfg(ncl::Cnode* slotNode, int slotIndex)
    : ncl::Cnode(slotNode, "cfg", nullptr, 0), slot(slotIndex)
{
    rectracks.defineEnum("rectracks", "REC TRACKS", 0, 3, trackNames, true);
    playmode.defineEnum("playmode", "PLAY MODE", 0, 3, playModeNames, false);
}

Czarnlive_stat::Czarnlive_stat(ncl::Cnode* slotNode, int slotIndex)
    : ncl::Cnode(slotNode, "$stat", nullptr, 0), slot(slotIndex)
{
    state.defineEnum("state", "STATE", 0, 4, transportNames, false);
    defineTime(etime, "etime", "POSITION", 0.0f);
    defineTime(sdfree, "sdfree", "SD FREE");
    sdsize.defineInt("sdsize", "SD SIZE", 0, 0, 1024);
    sdstate.defineEnum("sdstate", "SD STATE", 0, 5, sdStateNames, false);
    sessions.defineInt("sessions", "SESSION COUNT", ncl::flagNotifyAlways, 0, 100);
    markers.defineInt("markers", "MARKER COUNT", 0, 0, 100);
    defineTime(sessionlen, "sessionlen", "SESSIONLEN");
    sessionpos.defineInt("sessionpos", "POSITION", 0, 0, 100);
    markerpos.defineInt("markerpos", "POSITION", 0, 0, 100);
    tracks.defineEnum("tracks", "TRACKS", 0, 3, trackNames, true);
    rate.defineEnum("rate", "SRATE", 0, 2, rateNames, false);
    linkedpos.defineInt("linkedpos", "POSITION", 0, 0, 100);
    defineTime(start, "start", "START");
    defineTime(stop, "stop", "STOP");
    errormessage.defineString("errormessage", "SD ERROR MESSAGE", 0, 32);
    errorcode.defineInt("errorcode", "SD ERROR CODE", 0, 0, 34);
}

Czarnmadi::Czarnmadi(ncl::Cnode* parent) : ncl::Cnode(parent, "zmadi", nullptr, 0)
{
    // Five modes with two names each, so value 3 reads "SFP1/2" or "SFP 1/2 RED".
    mode.defineEnum("mode", "MODE", 0, 5, madiModeNames, true);
    rxclock.defineInt("rxclock", "USE RX CLOCK FOR TX", 0, 0, 1);
    sfp1stat.defineInt("$sfp1stat", "SFP 1 STATUS", 0, 0, 2);
    sfp2stat.defineInt("$sfp2stat", "SFP 2 STATUS", 0, 0, 2);
    bncstat.defineInt("$bncstat", "BNC STATUS", 0, 0, 2);
}

std::atomic<Ccards*> Ccards::instance{nullptr};

Ccards::Ccards(ncl::Cnode* parent) : ncl::Cnode(parent, "cards", "EXPANSION CARDS", 0)
{
    type.defineEnum("$type", "CARD TYPE", 0, 5, cardTypeNames, true);
    ver.defineString("$ver", "CARD VERSION", 0, 32);
    sync.defineInt("sync", nullptr, 0, 0, 1);
    rxfifo.defineInt("rxfifo", nullptr, 0, 0, 1);
    // Must follow defineInt, which sets up the 0..1 range this index is chosen from.
    rxfifo.setIndex(1);
    txfifo.defineInt("txfifo", nullptr, 0, 0, 1);

    sdlink.defineEnum("sdlink", "PARALLEL MODE", 0, 2, linkNames, true);
    actlink.defineEnum("$actlink", "LINKED", 0, 2, linkNames, true);
    battstate.defineEnum("$battstate", "BATTERY STATE", 0, 3, batteryNames, false);
    autoin.defineEnum("autoin", "AUTO INPUT SELECT", 0, 3, autoInputNames, true);
    meters.defineInt("meters", "SHOW METERS", 0, 0, 1);
    meters.setIndex(1);
    autoStop.defineEnum("auto_stop", "[ STOP ]  INPUT", 0, 3, autoSwitchNames, false);
    autoPlay.defineEnum("auto_play", "[ PLAY ]  INPUT", 0, 3, autoSwitchNames, false);
    autoRec.defineEnum("auto_rec", "[ RECORD ]  INPUT", 0, 3, autoSwitchNames, false);

    // s counts from 0 while the tree nodes are numbered 1 and 2, so slot 0 hangs its three nodes
    // under node 1. Their creation order is also their order in the tree.
    for (int s = 0; s < slotCount; ++s)
    {
        ctlNodes[s] = std::make_unique<Czarnlive_ctl>(&slotNodes[s], s);
        cfgNodes[s] = std::make_unique<Czarnlive_cfg>(&slotNodes[s], s);
        statNodes[s] = std::make_unique<Czarnlive_stat>(&slotNodes[s], s);
    }

    // Each list is both the key and the receiver of its own blocks. The helper dereferences
    // statNodes, so this has to come after the loop; two slots with three lists each make six
    // registrations.
    forEachStatusList([](Cstringlist& list) { ncl::registerDataBlockReceiver(&list, &list); });

    // Stored last with release order, which pairs with the acquire load in getInstance: a caller
    // on another thread that gets the pointer also sees the finished nodes.
    instance.store(this, std::memory_order_release);
}

Ccards::~Ccards()
{
    Ccards* self = this;
    // Clears the pointer only if it still names this node. If a second Ccards was built before
    // this one goes, the exchange fails and the newer node stays reachable. The expected value is
    // a local copy because a failed exchange overwrites it.
    instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    // Runs in the destructor body because the lists live in statNodes, which are destroyed right
    // after it.
    forEachStatusList([](Cstringlist& list) { ncl::unregisterDataBlockReceiver(&list); });
}
} // namespace ae
