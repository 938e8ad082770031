// The link against the console simulator on 127.0.0.1: discovery, handshake, edits both ways, meters, losses.
#include "console/NetworkStatus.h"
#include "link/Link.h"
#include "link/MeterHandler.h"
#include "link/UdpConnection.h"
#include "link/ZarnServer.h"
#include "support/ConsoleLines.h"
#include "support/ConsoleSimulator.h"
#include "support/LinkTestSupport.h"
#include "support/LoopbackSockets.h"
#include "support/ReferenceTimer.h"
#include "support/TestEnvironment.h"
#include "support/ThreadStates.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace
{
using zarn::test::ConsoleSimulator;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using Bytes = std::vector<uint8_t>;

/** Records every change the root hands to sink slot 2 as (hash, source-less) and flags end-of-batch calls. */
struct OtherSink
{
    static void sink(void* self, ncl::Cnode* node)
    {
        auto& s = *static_cast<OtherSink*>(self);
        const std::lock_guard<std::mutex> lock(s.mutex);
        if (node != node->getRoot())
            s.hashes.push_back(node->getPathHash());
    }
    std::vector<uint32_t> take()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(hashes, {});
    }
    std::mutex mutex;
    std::vector<uint32_t> hashes;
};

class LinkWithConsole : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sync.defineInt("sync", nullptr, 0, 0, 1);
        status.defineInt("status", nullptr, 0, 0, 3);
        LinkSetup setup;
        setup.audioEngine = tree.root.get();
        setup.meters = &meters;
        setup.networkSync = &sync;
        setup.networkStatus = &status;
        setup.tcpPort = console.tcpPort();
        setup.discoveryPort = console.udpPort();
        setup.udpBindAddress = "127.0.0.1";
        linkCreate(setup);
        linkSetDeviceListener(&devices);
    }

    void TearDown() override
    {
        linkSetDeviceListener(nullptr);
        linkDestroy();
        tree.root->waitIdle();
    }

    /** The connection page's connect sequence up to the synchronisation. */
    void connectAndSubscribe()
    {
        online.set(true);
        ASSERT_TRUE(linkConnect("127.0.0.1"));
        linkSendUdpPort();
        linkStartMeters();
        ASSERT_TRUE(pumpMessagesUntil([&] { return console.subscriptions().size() == 1; }));
    }

    static bool waitFor(const std::function<bool()>& done) { return pumpMessagesUntil(done); }

    zarn::test::LinkTree tree;
    zarn::test::RecordingMeters meters;
    zarn::test::RecordingDevices devices;
    zarn::test::ConnectedScope online{false};
    ncl::Cpar sync{nullptr};
    ncl::Cpar status{nullptr};
    ConsoleSimulator console;
};

TEST_F(LinkWithConsole, DiscoveryProbeAndReply)
{
    linkSendDiscovery("127.0.0.1");
    ASSERT_TRUE(waitFor([&] { return devices.calls.size() == 1; }));
    EXPECT_EQ(console.probes(), (std::vector<Bytes>{{0x5A, 0x41, 0x52, 0x4E, 0x3F}}));
    EXPECT_EQ(devices.calls[0], "127.0.0.1|SIM|full|3.1");

    // A reply that names another console than its sender is not listed. The reply to a later probe comes after it
    // from the same socket, and is listed: by then the first has been handled.
    console.setDiscoveryReply("10.9.9.9,ROGUE,full,X1,1.0");
    linkSendDiscovery("127.0.0.1");
    ASSERT_TRUE(waitFor([&] { return console.probes().size() == 2; }));
    console.setDiscoveryReply("127.0.0.1,LATER,full,X1,3.2");
    linkSendDiscovery("127.0.0.1");
    ASSERT_TRUE(waitFor([&] { return devices.calls.size() >= 2; }));
    EXPECT_EQ(devices.calls, (std::vector<std::string>{"127.0.0.1|SIM|full|3.1", "127.0.0.1|LATER|full|3.2"}));
}

TEST_F(LinkWithConsole, ANewBroadcastAddressRestartsTheUdpConnection)
{
    // A restart binds a fresh ephemeral port, which the system may hand out again: one of three restarts must show.
    const int first = linkUdpConnection()->getBoundPort();
    bool rebound = false;
    for (const char* address : {"255.255.255.255", "127.255.255.255", "255.255.255.255"}) // the stored one starts empty
    {
        linkSetBroadcastAddress(address);
        EXPECT_GT(linkUdpConnection()->getBoundPort(), 0) << address;
        rebound = rebound || linkUdpConnection()->getBoundPort() != first;
    }
    EXPECT_TRUE(rebound);
    const int second = linkUdpConnection()->getBoundPort();
    linkSetBroadcastAddress("255.255.255.255");
    EXPECT_EQ(linkUdpConnection()->getBoundPort(), second) << "the same address keeps the connection";
}

TEST_F(LinkWithConsole, HandshakeGoesOutInOrder)
{
    connectAndSubscribe();
    linkRequestState();
    linkRequestNodeValues(tree.faders[0]);
    linkDescribeNode(tree.faders[0]->getParent());
    ASSERT_TRUE(waitFor([&] { return console.events().size() == 5; }));

    EXPECT_EQ(console.events(), (std::vector<std::string>{"port", "sub", "state", "values", "describe"}));
    EXPECT_EQ(console.announcedPort(), linkUdpConnection()->getBoundPort());
    const auto port = linkUdpConnection()->getBoundPort();
    const Bytes raw = console.rawReceived();
    ASSERT_GE(raw.size(), 6u);
    EXPECT_EQ(Bytes(raw.begin(), raw.begin() + 6),
              (Bytes{0xDF, 0xD3, 0xD3, (uint8_t) (port >> 8), (uint8_t) port, 0xDE}));
    EXPECT_EQ(console.subscriptions()[0].bytes, (Bytes{0xD4, 0, 0, 0, 0, 0xDC, 0xAB, 0x00, 0xDE}));
    EXPECT_EQ(console.requestHashes(),
              (std::vector<uint32_t>{tree.faders[0]->getPathHash(), tree.faders[0]->getParent()->getPathHash()}));
}

TEST_F(LinkWithConsole, AnEditGoesOutAsOneRecord)
{
    online.set(true);
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    tree.faders[0]->setValue(-10.0f, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(waitFor([&] { return console.records().size() == 1; }));

    const float value = tree.faders[0]->getValue();
    EXPECT_EQ(console.rawReceived(),
              ConsoleSimulator::frame(1, ConsoleSimulator::changeRecord(tree.faders[0]->getPathHash(), value)));
    const auto record = console.records()[0];
    EXPECT_EQ(record.hash, tree.faders[0]->getPathHash());
    EXPECT_EQ(record.token, 0xD5);
    EXPECT_FLOAT_EQ(record.real, value);
    EXPECT_NEAR(value, -10.0f, 0.2f);

    // Changes of internal parameters go out too (the console mirrors them); a tree the link does not serve does
    // not reach it at all.
    ncl::Croot other("ce");
    ncl::Cpar otherPar(&other);
    otherPar.defineInt("x", nullptr, 0, 0, 9);
    other.start();
    otherPar.setInt(3, ncl::noForce, ncl::editorSource);
    other.waitIdle();
    tree.mutes[1]->setInt(1, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(waitFor([&] { return console.records().size() == 2; }));
    EXPECT_EQ(console.records()[1].hash, tree.mutes[1]->getPathHash());
    EXPECT_EQ(console.records()[1].integer, 1);
    other.stop();
}

TEST_F(LinkWithConsole, AConsoleChangeReachesTheTreeAndIsNotEchoed)
{
    OtherSink other;
    tree.root->registerSink(2, &other, &OtherSink::sink);
    online.set(true);
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    ASSERT_TRUE(waitFor([&] { return console.hasClient(); }));

    ASSERT_TRUE(console.sendNodeChange(tree.faders[1]->getPathHash(), -20.0f));
    ASSERT_TRUE(waitFor([&] { return std::abs(tree.faders[1]->getValue() + 20.0f) < 0.2f; }));
    tree.root->waitIdle();
    EXPECT_EQ(other.take(), (std::vector<uint32_t>{tree.faders[1]->getPathHash()}));
    // An echo would have gone out before the record of a later edit in the editor.
    tree.mutes[0]->setInt(1, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(waitFor([&] { return !console.records().empty(); }));
    ASSERT_EQ(console.records().size(), 1u);
    EXPECT_EQ(console.records()[0].hash, tree.mutes[0]->getPathHash());
    tree.root->registerSink(2, nullptr, nullptr);
}

TEST_F(LinkWithConsole, MetersReachTheStripsAndTheWatchdogNoticesSilence)
{
    connectAndSubscribe();
    meters.onTick = [] { linkWantMeter(2, 3, 0); };
    linkWantMeter(2, 3, 0);
    console.startMeterStream(50, [](int group, int index, int k) { return (int16_t) (group * 1000 + index * 20 + k); });

    // The first datagram re-subscribes with the bus wanted; from then on both strips receive values.
    ASSERT_TRUE(waitFor([&] { return meters.strips[51][0] == 2060; }));
    EXPECT_EQ(meters.strips[0], (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(meters.strips[51], (std::array<int, 4>{2060, 2061, 2062, 2063}));
    EXPECT_GT(meters.ticks, 0);
    EXPECT_EQ(console.subscriptions().size(), 2u);

    // With the set unchanged, the subscription is renewed about every 4 s. Times are taken where the console sees
    // the messages, so a slow test thread does not shorten them; the waits only bound a hang.
    using std::chrono::milliseconds;
    ASSERT_TRUE(waitFor([&] { return console.renewals() == 1; }));
    const auto sinceSubscription = console.renewalArrivals()[0] - console.subscriptions()[1].received;
    EXPECT_GE(sinceSubscription, milliseconds(3500));
    EXPECT_EQ(console.subscriptions().size(), 2u);

    // The watchdog counts from the last datagram that arrived: never sooner than its time after it, and before a
    // timer of twice that time started after it, which a loaded machine delays as it delays the watchdog's.
    console.stopMeterStream();
    const zarn::test::ReferenceTimer twiceTheWatchdog(2 * nrp::MeterHandler::watchdogMs);
    const auto lost = [&] { return status.getIndex() == console::toInt(console::NetworkStatus::consolesListed); };
    ASSERT_TRUE(waitFor([&] { return lost() || twiceTheWatchdog.count() > 0; }));
    EXPECT_TRUE(lost());
    const auto silence = ConsoleSimulator::Clock::now() - console.lastDatagramSent();
    EXPECT_GE(silence, milliseconds(3900));
    EXPECT_EQ(sync.getIndex(), 0);
}

TEST_F(LinkWithConsole, ClosingTheConsoleSocketReportsTheConnectionLost)
{
    online.set(true);
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    ASSERT_TRUE(waitFor([&] { return console.hasClient(); }));
    EXPECT_EQ(tree.root->getSlotsInUse(), 1);

    console.closeClient();
    ASSERT_TRUE(waitFor([&] { return !linkIsConnected(); }));
    EXPECT_EQ(tree.root->getSlotsInUse(), 0);

    // A later change goes nowhere, and reconnecting works.
    tree.faders[0]->setValue(-5.0f, ncl::noForce, ncl::editorSource);
    tree.root->waitIdle();
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    ASSERT_TRUE(waitFor([&] { return console.acceptedCount() == 2; }));
    tree.faders[0]->setValue(-6.0f, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(waitFor([&] { return console.records().size() == 1; }));
}

TEST_F(LinkWithConsole, AFailedConnectPushesNothing)
{
    zarn::test::ConsoleLines output;
    linkDestroy();
    LinkSetup setup;
    setup.audioEngine = tree.root.get();
    setup.meters = &meters;
    setup.tcpPort = 1; // nothing listens there
    setup.udpBindAddress = "127.0.0.1";
    setup.discoveryPort = console.udpPort();
    linkCreate(setup);

    online.set(true);
    EXPECT_FALSE(linkConnect("127.0.0.1"));
    linkSendUdpPort();
    linkStartMeters();
    linkPushState();
    linkRequestState();
    EXPECT_FALSE(linkIsConnected());
    EXPECT_EQ(tree.root->getSlotsInUse(), 0);
    EXPECT_EQ(output.take(), "");
    linkDisconnect();
}

TEST_F(LinkWithConsole, TheStatePushCarriesTheTreeAndTheNamedParameters)
{
    online.set(true);
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    tree.usbSpeed->setInt(2, ncl::noForce, ncl::editorSource);
    tree.userPars[1]->setInt(4, ncl::noForce, ncl::editorSource);
    tree.root->waitIdle();
    ASSERT_TRUE(waitFor([&] { return console.records().size() == 2; }));

    linkPushState();
    linkRequestState(); // its flush takes the last partial buffer of the push along
    ASSERT_TRUE(waitFor(
        [&]
        {
            const auto e = console.events();
            return !e.empty() && e.back() == "state";
        }));

    std::vector<uint32_t> pushed;
    for (const auto& r : console.records())
        pushed.push_back(r.hash);
    pushed.erase(pushed.begin(), pushed.begin() + 2);
    std::vector<uint32_t> expected;
    for (int i = 0; i < 2; ++i)
        for (auto* p : {tree.faders[(size_t) i], tree.mutes[(size_t) i]})
        {
            expected.push_back(p->getPathHash());
            if (p == tree.mutes[(size_t) i])
                expected.push_back(tree.root->resolvePath(i == 0 ? "ch.1.name" : "ch.2.name")->getPathHash());
        }
    for (auto* p : tree.bankPars)
        expected.push_back(p->getPathHash());
    for (auto* p :
         {tree.usbSpeed, tree.layerIndex, tree.userPars[0], tree.userPars[1], tree.masterFader, tree.usbState})
        expected.push_back(p->getPathHash());
    EXPECT_EQ(pushed, expected);
}

TEST_F(LinkWithConsole, RecordsNeverInterleaveUnderConcurrentWriters)
{
    online.set(true);
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    ASSERT_TRUE(waitFor([&] { return console.hasClient(); }));

    std::set<uint32_t> known;
    ncl::forEachChild(*tree.root->resolvePath("bank"), [&](ncl::Cnode& n) { known.insert(n.getPathHash()); });
    for (auto* list : {&tree.faders, &tree.mutes})
        for (auto* p : *list)
            known.insert(p->getPathHash());
    for (const char* path : {"ch.1.name", "ch.2.name", "$syscfg.usbh_spd", "$stat.usbstate", "$ctl.layer.L.i",
                             "$ctl.user.1.x", "$ctl.user.2.x", "$ctl.cfg.mfdr"})
        known.insert(tree.root->resolvePath(path)->getPathHash());

    // The console asks for dumps (answered on the reader thread), the change thread sends edits and the message
    // thread pushes the state, all at once; every record the console parses must be whole.
    const Bytes dumpAll = ConsoleSimulator::frame(1, {0xDA, 0xDC});
    for (int round = 0; round < 6; ++round)
    {
        for (int i = 0; i < 4; ++i)
            console.sendRaw(dumpAll);
        for (int i = 0; i < 120; ++i)
            tree.bankPars[(size_t) i]->setInt((round * 7 + i) % 100, ncl::noForce, ncl::editorSource);
        linkPushState();
        pumpMessages(5);
    }
    linkRequestState();
    tree.root->waitIdle();
    ASSERT_TRUE(waitFor(
        [&]
        {
            const auto e = console.events();
            return !e.empty() && e.back() == "state";
        }));
    // A later edit's record arrives behind what the change thread sent before it. The dumps answered on the reader
    // thread may still be going out beside it: every record that has arrived by then is checked.
    const size_t before = console.records().size();
    tree.faders[0]->setValue(-7.0f, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(waitFor(
        [&]
        {
            const auto r = console.records();
            return std::any_of(r.begin() + (std::ptrdiff_t) std::min(before, r.size()), r.end(),
                               [&](const auto& record) { return record.hash == tree.faders[0]->getPathHash(); });
        }));

    const auto records = console.records();
    EXPECT_GT(records.size(), 1000u);
    for (const auto& r : records)
    {
        ASSERT_TRUE(known.count(r.hash) == 1) << std::hex << r.hash;
        ASSERT_TRUE(r.token <= 0x3F || r.token == 0xD5 || r.token == 0xD0 || r.token == 0xD3);
    }
    EXPECT_TRUE(linkIsConnected());
}
TEST_F(LinkWithConsole, RandomStreamBytesAndDatagramsNeitherCrashNorHang)
{
    const auto threadsBefore = zarn::test::threadIds();
    connectAndSubscribe();
    // The connection's reader thread: the system does not keep its name, which is longer than it holds.
    const auto reader = zarn::test::threadIdsSince(threadsBefore);
    ASSERT_FALSE(reader.empty());
    std::mt19937 random(99);
    for (int round = 0; round < 40; ++round)
    {
        Bytes chunk(1 + random() % 2000);
        for (auto& b : chunk)
            b = (uint8_t) (random() % 3 == 0 ? 0xD0 + random() % 16 : random());
        ASSERT_TRUE(console.sendRaw(chunk));
        Bytes datagram(random() % 4100);
        for (auto& b : datagram)
            b = (uint8_t) random();
        console.sendDatagram(datagram);
        pumpMessages(2);
    }
    // All of it has been read and handled: nothing waits in either socket, the link's reader and UDP threads sleep
    // again, and what they posted has been delivered.
    const int udpPort = linkUdpConnection()->getBoundPort();
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            return zarn::test::streamBytesInFlight(console.tcpPort()) == 0 &&
                   zarn::test::unreadDatagramBytes(udpPort) == 0 && zarn::test::threadsSleepOrEnded(reader) &&
                   zarn::test::threadsNamedSleep("UDP connection");
        }));
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    EXPECT_TRUE(linkIsConnected());

    // A fresh connection starts the decoder afresh: both directions work again.
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    ASSERT_TRUE(waitFor([&] { return console.acceptedCount() == 2; }));
    ASSERT_TRUE(console.sendNodeChange(tree.faders[1]->getPathHash(), -30.0f));
    ASSERT_TRUE(waitFor([&] { return std::abs(tree.faders[1]->getValue() + 30.0f) < 0.3f; }));
    const size_t before = console.records().size();
    tree.mutes[0]->setInt(tree.mutes[0]->getIndex() == 0 ? 1 : 0, ncl::noForce, ncl::editorSource);
    ASSERT_TRUE(waitFor([&] { return console.records().size() == before + 1; }));
}
} // namespace
