// Status node "$stat": its children, their values at construction and the stage-box stream counts.
#include "ae/Cstat.h"

#include "ae/CaudioEngine.h"
#include "ae/Cio.h"
#include "ae/Ciostat.h"
#include "ae/Csource.h"
#include "ncl/NodeBuilder.h"

namespace ae
{
namespace
{
// Builds the console's status node and ties its TELLIX children to the I/O node. The constructor
// makes the children through one node builder and then gives some of them starting values. When
// "tx_uprout" changes, the update hook announces the mode of each TELLIX source again, while the
// two stream-count setters first tell the I/O node how many sources or outputs exist and then
// publish the number. These three methods find the engine through the parent, so without an engine
// they leave the I/O node alone.
const char* const usbStateNames[] = {"-", "ERR", "IDLE", "BUSY"};
const char* const txStatNames[] = {"-", "OK", "ERR"};
const char* const portKeys[] = {"A", "B", "C"};
const char* const remoteKeys[] = {"rmt_a", "rmt_b", "rmt_c"};
} // namespace

Cstat::Cstat() : ncl::Cnode(nullptr, "$stat", "STATE", 0)
{
    ncl::NodeBuilder b(this, owned);
    for (int i = 0; i < 3; ++i)
        portStatus[i] = b.make<Ciostat>(portKeys[i]);

    lock = b.boolean("lock", "CLOCK LOCK", 0);
    ppm = b.integer("ppm", "CLOCK PPM", 0, -200, 200);
    solo = b.boolean("solo", "SOLO", 0);
    sip = b.boolean("sip", "SIP", 0);
    rtcerr = b.boolean("rtcerr", "RTC ERROR", 0);
    time = b.string("time", "TIME", 0, 12);
    date = b.string("date", "DATE", 0, 12);
    // The step count must match the length of the name array, here 4, because the array is passed
    // as a bare pointer.
    usbstate = b.list("usbstate", nullptr, 0, 4, usbStateNames, false);
    usbvolname = b.string("usbvolname", nullptr, 0, 20);
    usbcnt = b.detached<ncl::CparInt>();
    usbcnt->defineInt("usbcnt", "USB STREAMS", ncl::flagReadOnly, 0, 48);
    txStat = b.list("tx_stat", "TX STATUS", 0, 3, txStatNames, false);
    txDevices = b.string("tx_devices", nullptr, 0, 128);
    txDevc = b.detached<ncl::CparStr>();
    txDevc->defineString("tx_devc", nullptr, 0, 16);
    txUpcnt = b.integer("tx_upcnt", "TX UPSTREAMS", 0, 0, 32);
    txDncnt = b.integer("tx_dncnt", "TX DOWNSTREAMS", 0, 0, 32);
    txUprout = b.string("tx_uprout", nullptr, 0x1, 32);
    for (int i = 0; i < 3; ++i)
        remote[i] = b.string(remoteKeys[i], nullptr, 0, 16);

    lock->setIndex(1, ncl::force, ncl::editorSource);
    ppm->setValue(0.0f, ncl::force, ncl::editorSource);
    usbvolname->setFromText("NO DRIVE", -1, ncl::force, ncl::editorSource);
    // The text has 9 digits and 23 letters, which exactly fills the 32 characters this string was
    // defined with.
    txUprout->setFromText("123456789ABCDEFGHIJKLMNOPQRSTUVW", -1, ncl::noForce, ncl::editorSource);
}

Cstat::~Cstat() = default;

void Cstat::onUpdate(uint16_t codes)
{
    // The TELLIX sources take their signals from "tx_uprout": re-announcing their mode makes them read it again.
    auto* engine = dynamic_cast<CaudioEngine*>(getParent());
    // The node is built without a parent, so an update that comes before it sits under an engine
    // with an I/O node has no sources to reach.
    if ((codes & 0x1) == 0 || engine == nullptr || engine->io == nullptr)
        return;
    const auto& tellix = sourceGroup(tellixSourceGroup);
    for (int w = tellix.start; w < tellix.start + tellix.count; ++w)
        engine->io->sources[w]->mode->notifyChange();
}

void Cstat::setTellixUpstreamCount(int n)
{
    if (auto* engine = dynamic_cast<CaudioEngine*>(getParent()); engine != nullptr && engine->io != nullptr)
        engine->io->setSourcesExisting(tellixSourceGroup, n);
    // Runs even without an engine. Coming after the sources are switched, it lets a listener to
    // the count find them already up to date.
    txUpcnt->setIndex(n, ncl::force, ncl::editorSource);
}

void Cstat::setTellixDownstreamCount(int n)
{
    if (auto* engine = dynamic_cast<CaudioEngine*>(getParent()); engine != nullptr && engine->io != nullptr)
        engine->io->setOutputsExisting(tellixOutputGroup, n);
    txDncnt->setIndex(n, ncl::force, ncl::editorSource);
}
} // namespace ae
