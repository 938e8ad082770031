// The editor goes online against the console simulator on the loopback: discovery, the connection sequence in both
// synchronisation directions, edits both ways, meters, and a lost link with its reconnection.
#include "SetupTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Csysconfig.h"
#include "engine/ConnectionSequence.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/TxtButton.h"
#include "link/MeterHandler.h"
#include "link/UdpConnection.h"
#include "ncl/TextHash.h"
#include "support/ConsoleSimulator.h"
#include "support/TickCounter.h"

#include <algorithm>
#include <chrono>

namespace
{
using zarn::test::ConsoleSimulator;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

constexpr const char* reply = "127.0.0.1,FOH,kpl-full,x,3.2.1-7-release";
constexpr int16_t meterLevel = -1234;

/** The count of the editor's ticks when it last handled a meter datagram while online. */
class LastDatagram final : private juce::ChangeListener
{
public:
    LastDatagram(const zarn::test::TickCounter& ticksIn, const ncl::Cpar& statusIn) : ticks(ticksIn), status(statusIn)
    {
        audioEngine->meterTrigger->addChangeListener(this);
    }
    ~LastDatagram() override { audioEngine->meterTrigger->removeChangeListener(this); }

    int tick = 0;

private:
    void changeListenerCallback(juce::ChangeBroadcaster*) override
    {
        // The meters the watchdog lays to rest tick too, once it has marked the link lost.
        if (status.getIndex() == 2)
            tick = ticks.count();
    }

    const zarn::test::TickCounter& ticks;
    const ncl::Cpar& status;
};

class ConnectEndToEnd : public zarn::test::SetupFixture
{
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        ASSERT_TRUE(console.isBound());
        console.setDiscoveryReply(reply);
        linkTo(console.tcpPort(), console.udpPort());
    }

    void TearDown() override
    {
        console.stopMeterStream();
        SetupFixture::TearDown();
    }

    /** What a user does: type the address, SCAN, pick the console, CONNECT. */
    bool scanAndConnect(ConnectPage& connect)
    {
        connect.getAddressBox().setText("127.0.0.1");
        connect.getScanButton().triggerClick();
        if (!pumpMessagesUntil([&] { return connect.getDeviceCount() == 1; }))
            return false;
        connect.selectRow(0);
        connect.getConnectButton().triggerClick();
        return true;
    }

    size_t waitForEvents(size_t count)
    {
        pumpMessagesUntil([&] { return console.events().size() >= count; });
        return console.events().size();
    }

    bool hasRecord(uint32_t hash, const std::function<bool(const ConsoleSimulator::Record&)>& match)
    {
        const auto records = console.records();
        return std::any_of(records.begin(), records.end(), [&](const auto& r) { return r.hash == hash && match(r); });
    }

    static uint32_t hashOf(const char* path)
    {
        auto* node = audioEngine->resolvePath(path);
        return node != nullptr ? node->getPathHash() : 0;
    }

    ConsoleSimulator console;
};

/** The longest of a few pauses between connection steps taken on this thread now, in milliseconds: measured under
    the same load as the editor's, so it needs no scale of its own. */
long longestPause()
{
    using Clock = std::chrono::steady_clock;
    long longest = 0;
    for (int i = 0; i < 5; ++i)
    {
        const auto began = Clock::now();
        juce::Thread::sleep(ConnectionSequence::pauseMs);
        longest = std::max(longest,
                           (long) std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count());
    }
    return longest;
}
} // namespace

TEST_F(ConnectEndToEnd, ConnectsInOrderAndEditsAndMetersFlowBothWays)
{
    auto& connect = makePage(true);
    boxes.queueAnswer("Synchronize (recommended)", "Mixer -> PC");
    ASSERT_TRUE(scanAndConnect(connect));
    EXPECT_EQ(console.probes().back(), (std::vector<uint8_t>{'Z', 'A', 'R', 'N', '?'}));
    EXPECT_EQ(connect.getDeviceList().getChildElement(0)->getStringAttribute("FW"), "3.2.1-7-release");

    // Port announcement, subscription about 50 ms later, the state request, then the model's requests.
    ASSERT_EQ(waitForEvents(7), 7u);
    const auto events = console.events();
    EXPECT_EQ(events, (std::vector<std::string>{"port", "sub", "state", "values", "values", "describe", "describe"}));
    const int port = linkUdpConnection()->getBoundPort();
    const auto control = console.channelBytes(3);
    ASSERT_GE(control.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(control.begin(), control.begin() + 4),
              (std::vector<uint8_t>{0xD3, (uint8_t) (port >> 8), (uint8_t) port, 0xDE}));
    EXPECT_EQ(console.announcedPort(), port);
    const auto times = console.eventTimes();
    const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(times[1] - times[0]).count();
    // The pause between the two steps is a sleep inside one handler: no tick of the editor passes meanwhile. It is
    // bounded by the same sleep taken on this thread now, which a loaded machine wakes as late: a few such sleeps,
    // not a wait for anything else.
    EXPECT_GE(gap, 40);
    EXPECT_LE(gap, 5 * longestPause());
    const auto node = console.channelBytes(1);
    ASSERT_GE(node.size(), 2u);
    EXPECT_EQ(std::vector<uint8_t>(node.begin(), node.begin() + 2), (std::vector<uint8_t>{0xDA, 0xDC}));

    auto* sysconfig = getSystemConfig();
    ASSERT_TRUE(pumpMessagesUntil(
        [&] {
            return hasRecord(sysconfig->cnsmdl.getPathHash(), [](const auto& r) { return r.text == "ModelRequest"; });
        }));
    EXPECT_EQ(network->status->getIndex(), 2);
    EXPECT_EQ(network->sync->getIndex(), 1);
    EXPECT_FALSE(connect.getModelButton().isEnabled());

    // A fader moved in the editor reaches the console.
    auto* fader = audioEngine->strips[0]->fdr;
    fader->setValue(-12.0f, false, 0);
    ASSERT_TRUE(pumpMessagesUntil([&] { return hasRecord(fader->getPathHash(), [](const auto&) { return true; }); }));

    // A mute set on the console shows in the editor. The simulator program names it by its numeric path.
    auto* mute = audioEngine->strips[2]->mute;
    EXPECT_EQ(ncl::hashText("ch.3.mute", 9, true, ncl::pathHashSeed), mute->getPathHash());
    ASSERT_EQ(mute->getIndex(), 0);
    ASSERT_TRUE(console.sendNodeChange(mute->getPathHash(), 1.0f));
    ASSERT_TRUE(pumpMessagesUntil([&] { return mute->getIndex() == 1; }));

    // Meters from the console move the strip's meters.
    console.startMeterStream(50, [](int, int, int) { return meterLevel; });
    ASSERT_TRUE(pumpMessagesUntil(
        [&]
        {
            int left = 0, right = 0;
            audioEngine->strips[0]->getMeters(&left, &right, 0);
            return left == meterLevel && right == meterLevel;
        }));
}

TEST_F(ConnectEndToEnd, PcToMixerPushesThenAsksForTheConsoleOnlyValuesInOrder)
{
    auto& connect = makePage(true);
    boxes.queueAnswer("Synchronize (recommended)", "PC -> Mixer");
    boxes.queueAnswer("Synchronize from PC", "Continue");
    ASSERT_TRUE(scanAndConnect(connect));

    const std::vector<const char*> statusPaths = {
        "/play.$pos",      "/play.$total",      "/play.$actlist",   "/play.$actidx", "/play.$format",
        "/play.$channels", "/play.$resolution", "/play.$rate",      "/play.$song",   "/play.$actfile",
        "/play.$actstate", "/rec.$time",        "/rec.$actstate",   "/rec.$actfile", "/$syscfg.$usbspd_act",
        "/$stat.A.stat",   "/$stat.A.dev",      "/$stat.B.stat",    "/$stat.B.dev",  "/$stat.C.stat",
        "/$stat.C.dev",    "/$stat.tx_stat",    "/$stat.tx_devices"};
    std::vector<uint32_t> expected;
    for (const char* path : statusPaths)
        if (auto hash = hashOf(path); hash != 0)
            expected.push_back(hash);
    ASSERT_GE(expected.size(), 20u);
    expected.push_back(hashOf("/cards.$type"));
    expected.push_back(getSystemConfig()->optMod.getPathHash());
    expected.push_back(hashOf("/play.$songs"));
    expected.push_back(hashOf("/$ctl.lib.$scenes"));

    ASSERT_TRUE(pumpMessagesUntil([&] { return console.requestHashes().size() >= expected.size(); }));
    EXPECT_EQ(console.requestHashes(), expected);
    const auto events = console.events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "port");
    EXPECT_EQ(events[1], "sub");
    EXPECT_EQ(std::count(events.begin(), events.end(), "state"), 0);
    EXPECT_EQ(prefs->syncDirection->getIndex(), 1);
    // The push carried the editor's values: the first fader's record among them.
    EXPECT_TRUE(hasRecord(audioEngine->strips[0]->fdr->getPathHash(), [](const auto&) { return true; }));
}

TEST_F(ConnectEndToEnd, ALostLinkIsReportedThenProbingResumesAndAutoConnectReconnects)
{
    prefs->showDisconnect->setIndex(1, false, 0);
    prefs->autoConnect->setIndex(1, false, 0);
    prefs->autoSync->setIndex(1, false, 0);
    auto& connect = makePage(true);
    ASSERT_TRUE(scanAndConnect(connect));
    ASSERT_TRUE(pumpMessagesUntil([&] { return network->status->getIndex() == 2; }));
    console.startMeterStream(50, [](int, int, int) { return meterLevel; });
    ASSERT_TRUE(pumpMessagesUntil([&] { return console.datagramsSent() > 3; }));

    // Never before the watchdog's four silent seconds; after them within a second, counted in ticks of the editor's
    // clock from the last datagram the editor handled, which a loaded machine may handle late.
    zarn::test::TickCounter ticks(*audioEngine->tickTrigger);
    const LastDatagram lastDatagram(ticks, *network->status);
    console.stopMeterStream();
    const auto stopped = juce::Time::getMillisecondCounter();
    probes.clear();
    ASSERT_TRUE(pumpMessagesUntil([&] { return boxes.titles().contains("    Lost connection!"); }));
    EXPECT_GE((int) (juce::Time::getMillisecondCounter() - stopped), 3800);
    EXPECT_LE(ticks.count() - lastDatagram.tick, (nrp::MeterHandler::watchdogMs + 1000) / CaudioEngine::tickMs);
    EXPECT_EQ(boxes.shown().back().message, "Auto reconnect is active.");

    // Status 1 was the watchdog's mark; the page then went back to 0, emptied the list and searched again, at the
    // typed address too. The console's reply there reconnected without a question, and the notice closed.
    ASSERT_TRUE(pumpMessagesUntil([&] { return console.acceptedCount() == 2 && network->status->getIndex() == 2; }));
    ASSERT_GE(probes.size(), 2);
    EXPECT_EQ(probes[0], "192.168.1.1");
    EXPECT_TRUE(probes.contains("127.0.0.1"));
    EXPECT_EQ(local->localState->tryReconnect->getIndex(), 0);
    EXPECT_FALSE(boxes.titles().contains("Connect to ZARN"));
    EXPECT_TRUE(boxes.openBoxes().empty());
    EXPECT_TRUE(local->isConnected());
}
