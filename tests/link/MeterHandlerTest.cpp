// Tests of the meter handler: subscription bytes, datagram routing, store bounds, the tick and the watchdog.
#include "link/MeterHandler.h"

#include "console/NetworkStatus.h"
#include "support/LinkTestSupport.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace
{
using nrp::MeterHandler;
using zarn::test::RecordingMeters;
using Bytes = std::vector<uint8_t>;

Bytes subscription(MeterHandler& h, uint32_t id, bool withList)
{
    uint8_t out[MeterHandler::maxMessage];
    const int n = h.buildSubscription(out, id, withList);
    return Bytes(out, out + n);
}

Bytes datagram(uint32_t id, const std::vector<int>& values)
{
    Bytes out{(uint8_t) (id >> 24), (uint8_t) (id >> 16), (uint8_t) (id >> 8), (uint8_t) id};
    for (int v : values)
    {
        out.push_back((uint8_t) ((uint16_t) v >> 8));
        out.push_back((uint8_t) v);
    }
    return out;
}

void parse(MeterHandler& h, const Bytes& d)
{
    h.parseDatagram(d.data(), (int) d.size());
}

std::vector<int> run(int first, int count)
{
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(first + i);
    return v;
}

TEST(MeterHandler, SubscriptionBytes)
{
    RecordingMeters meters;
    MeterHandler h(nullptr, &meters);
    EXPECT_EQ(subscription(h, 7, true), (Bytes{0xD4, 0, 0, 0, 7, 0xDC, 0xAB, 0x00, 0xDE}));
    EXPECT_EQ(subscription(h, 7, false), (Bytes{0xD4, 0, 0, 0, 7}));

    h.want(0, 2, 0);
    h.want(2, 2, 0);
    h.want(9, 0, 0);
    h.want(5, 20, 0); // bit 20 of the DCA group: the selector goes out, the index cannot
    h.want(11, 1, 0); // no such group
    h.want(0, 50, 1); // a strip number of the dynamics getters: 50 - 40 - 8 = 2
    EXPECT_EQ(h.getWantedMask(0), 0b101u);
    EXPECT_EQ(subscription(h, 0x01020304, true),
              (Bytes{0xD4, 1, 2, 3, 4, 0xDC, 0xAB, 0x00, 0x02, 0xAD, 0x02, 0xA5, 0xA9, 0xDE}));
}

TEST(MeterHandler, RoutesStripAndMonitorEntries)
{
    RecordingMeters meters;
    MeterHandler h(nullptr, &meters);
    meters.models[2] = 6; // the dual dynamic EQ on channel 3's gate
    h.want(0, 2, 0);
    h.want(2, 2, 0);
    h.want(9, 0, 0);
    subscription(h, 0, true);

    // Channel 0, channel 2, bus 2 (strip 50), then solo and the two monitors: 11 + 11 + 11 + 6 values.
    std::vector<int> v = run(100, 11);
    auto ch2 = run(200, 11);
    ch2[5] = 512;
    ch2[6] = -256;
    v.insert(v.end(), ch2.begin(), ch2.end());
    const auto bus = run(300, 11);
    v.insert(v.end(), bus.begin(), bus.end());
    const auto mon = run(-6, 6);
    v.insert(v.end(), mon.begin(), mon.end());
    parse(h, datagram(0, v));

    EXPECT_EQ(meters.strips[0], (std::array<int, 4>{100, 101, 102, 103}));
    EXPECT_EQ(meters.strips[2], (std::array<int, 4>{200, 201, 202, 203}));
    EXPECT_EQ(meters.strips[50], (std::array<int, 4>{300, 301, 302, 303}));
    EXPECT_EQ(meters.strips[1][0], -1);
    EXPECT_EQ(meters.inserts[50], 310);
    EXPECT_EQ(meters.solo, std::make_pair(-6, -5));
    EXPECT_EQ(meters.monitors[0], std::make_pair(-4, -3));
    EXPECT_EQ(meters.monitors[1], std::make_pair(-2, -1));
    const std::string dyn = meters.takeDynamics();
    EXPECT_NE(dyn.find("key/g2=204.00 b1/g2=2.00 b2/g2=-1.00 key/d2=207.00 gr/d2=0.81 state/d2=209.00"),
              std::string::npos)
        << dyn;
    EXPECT_EQ(meters.ticks, 1);
}

TEST(MeterHandler, RoutesGroupFxSourceOutputAndRtaEntries)
{
    RecordingMeters meters;
    meters.detector = 1; // RMS: the bands arrive halved
    MeterHandler h(nullptr, &meters);
    h.want(5, 3, 0);
    h.want(6, 15, 0);
    h.want(7, 9, 0);
    h.want(8, 10, 0);
    h.want(10, 0, 0);
    subscription(h, 0, true);

    // Channel 0 (the default), DCA 3, unit 15, source group 9 (4 sources from position 385), output group 10 (2
    // outputs from 372), the RTA.
    std::vector<int> v(11, 0);
    for (auto part : {run(1, 4), run(10, 10), run(-20, 4), run(-30, 2), run(1000, 120)})
        v.insert(v.end(), part.begin(), part.end());
    v.back() = 0x7000; // doubled with wrap-around
    parse(h, datagram(0, v));

    EXPECT_EQ(meters.dcas[6], std::make_pair(1, 2));
    EXPECT_EQ(meters.dcas[7], std::make_pair(3, 4));
    EXPECT_EQ(meters.fx[15], (std::array<int, 10>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(meters.inputs, (std::map<int, int>{{770, -20}, {772, -19}, {774, -18}, {776, -17}}));
    EXPECT_EQ(meters.outputs, (std::map<int, int>{{372, -30}, {373, -29}}));
    EXPECT_EQ(meters.rta[0], 2000);
    EXPECT_EQ(meters.rta[119], (int16_t) 0xE000);
    EXPECT_EQ(meters.rta[120], 0);
    EXPECT_EQ(meters.rtaUpdates, 1);
}

TEST(MeterHandler, OtherIdsAreStoredAndShortDatagramsReuseTheStore)
{
    RecordingMeters meters;
    MeterHandler h(nullptr, &meters);
    subscription(h, 0, true);

    // Another id: stored, not applied. The first datagram also re-subscribes (nothing was subscribed by the
    // parser yet) with the next id.
    parse(h, datagram(9, run(50, 11)));
    EXPECT_EQ(meters.strips[0][0], -1);
    EXPECT_EQ(h.getSubscriptionId(), 1u);

    // The current id with only two values: the rest comes from the store. The set is unchanged now.
    parse(h, datagram(1, {7, 8}));
    EXPECT_EQ(meters.strips[0], (std::array<int, 4>{7, 8, 52, 53}));
    EXPECT_EQ(meters.inserts[0], 60);
    EXPECT_EQ(h.getSubscriptionId(), 1u);

    // An odd trailing byte is ignored; fewer than four bytes change nothing.
    Bytes odd = datagram(1, {1, 2});
    odd.push_back(0x55);
    parse(h, odd);
    EXPECT_EQ(meters.strips[0][2], 52);
    const int ticks = meters.ticks;
    parse(h, {0, 0, 0});
    EXPECT_EQ(meters.ticks, ticks);
}

TEST(MeterHandler, ADatagramLargerThanTheStoreStaysInsideIt)
{
    RecordingMeters meters;
    MeterHandler h(nullptr, &meters);
    for (int group = 0; group <= 10; ++group)
        for (int index = 0; index < 64; ++index)
            h.want(group, index, 0);
    subscription(h, 0, true);

    // Every meter of every group needs 2100 values; the largest datagram read carries 2018, the store holds 2004.
    Bytes big = datagram(0, std::vector<int>(2018, 0x0101));
    ASSERT_EQ(big.size(), 4040u);
    parse(h, big);

    EXPECT_EQ(meters.strips[75][0], 0x0101);
    EXPECT_EQ(meters.monitors[1], std::make_pair(0x0101, 0x0101));
    EXPECT_EQ(meters.rtaUpdates, 0); // the RTA entry would read past the store
    EXPECT_EQ(meters.rta[0], 0);
}

TEST(MeterHandler, ASourceGroupWithoutSourcesIsSkippedWithoutTakingValues)
{
    RecordingMeters meters;
    meters.missingInputGroup = 0;
    MeterHandler h(nullptr, &meters);
    h.want(7, 0, 0);
    h.want(7, 12, 0);
    subscription(h, 0, true);
    std::vector<int> v(11, 0);
    v.push_back(-77);
    v.push_back(-78);
    parse(h, datagram(0, v));
    EXPECT_EQ(meters.inputs, (std::map<int, int>{{894, -77}, {896, -78}}));
}

TEST(MeterHandler, ReducedMeteringTicksOnEverySecondDatagram)
{
    RecordingMeters meters;
    meters.reduce = true;
    MeterHandler h(nullptr, &meters);
    subscription(h, 0, true);
    for (int i = 0; i < 5; ++i)
        parse(h, datagram(0, {}));
    EXPECT_EQ(meters.ticks, 3);
}

TEST(MeterHandler, AChangedSetResubscribesWithTheNextIdAndStartsAgainFromChannelOne)
{
    RecordingMeters meters;
    MeterHandler h(nullptr, &meters);
    h.want(4, 1, 0);
    subscription(h, 0, true);
    parse(h, datagram(0, {}));
    EXPECT_EQ(h.getSubscriptionId(), 1u);
    EXPECT_EQ(h.getWantedMask(4), 0u);
    EXPECT_EQ(h.getWantedMask(0), 1u);
    EXPECT_TRUE(h.isWatchdogRunning());
}

TEST(MeterHandler, TheWatchdogMarksTheConnectionLostOnlyWhileOnline)
{
    zarn::test::ConnectedScope online{false};
    ncl::Cpar sync(nullptr), status(nullptr);
    sync.defineInt("sync", nullptr, 0, 0, 1);
    status.defineInt("status", nullptr, 0, 0, 3);
    sync.setInt(1, ncl::noForce, ncl::editorSource);

    RecordingMeters meters;
    MeterHandler h(nullptr, &meters);
    h.setNetworkStatus(&sync, &status);
    h.watchdogExpired();
    EXPECT_EQ(status.getIndex(), console::toInt(console::NetworkStatus::noConsole));
    EXPECT_EQ(sync.getIndex(), 1);
    EXPECT_EQ(meters.ticks, 0);

    online.set(true);
    h.watchdogExpired();
    EXPECT_EQ(status.getIndex(), console::toInt(console::NetworkStatus::consolesListed));
    EXPECT_EQ(sync.getIndex(), 0);
    EXPECT_FALSE(h.isWatchdogRunning());
}

TEST(MeterHandler, TheWatchdogsTurnWaitsForTheDatagramsQueuedBeforeIt)
{
    zarn::test::ConnectedScope online{true};
    ncl::Cpar sync(nullptr), status(nullptr);
    sync.defineInt("sync", nullptr, 0, 0, 1);
    status.defineInt("status", nullptr, 0, 0, 3);
    const int connected = console::toInt(console::NetworkStatus::connected);
    sync.setInt(1, ncl::noForce, ncl::editorSource);
    status.setInt(connected, ncl::noForce, ncl::editorSource);
    RecordingMeters meters;
    MeterHandler h(nullptr, &meters);
    h.setNetworkStatus(&sync, &status);

    // A message thread busy for longer than the watchdog: a datagram that came in time still waits in the queue
    // when the timer is heard.
    juce::MessageManager::callAsync([&] { parse(h, datagram(0, {})); });
    h.timerCallback();
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    EXPECT_EQ(status.getIndex(), connected);
    EXPECT_EQ(sync.getIndex(), 1);
    EXPECT_TRUE(h.isWatchdogRunning());

    // Nothing waiting: the link is lost.
    h.timerCallback();
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    EXPECT_EQ(status.getIndex(), console::toInt(console::NetworkStatus::consolesListed));
    EXPECT_EQ(sync.getIndex(), 0);
}

TEST(MeterHandler, ALostLinkLaysEveryMeterToRestUntilDatagramsArriveAgain)
{
    zarn::test::ConnectedScope online{true};
    RecordingMeters meters;
    meters.missingInputGroup = 3;
    MeterHandler h(nullptr, &meters);
    for (int group = 0; group <= 10; ++group)
        h.want(group, 1, 0);
    subscription(h, 0, true);
    parse(h, datagram(0, std::vector<int>(1000, 77)));
    ASSERT_EQ(meters.strips[1][0], 77);
    const int ticks = meters.ticks;

    h.watchdogExpired();
    constexpr int unset = nrp::MeterTargets::unsetLevel;
    // Every strip, not only the subscribed ones: a meter that comes back on screen shows nothing either.
    for (int strip : {0, 1, 41, 75})
        EXPECT_EQ(meters.strips[(size_t) strip], (std::array<int, 4>{unset, unset, unset, unset})) << strip;
    EXPECT_EQ(meters.inserts[1], 0);
    EXPECT_NE(meters.takeDynamics().find("gr/g1=0.00 state/g1=0.00"), std::string::npos);
    EXPECT_EQ(meters.dcas[15 * 2 + 1], std::make_pair(unset, unset));
    EXPECT_EQ(meters.fx[1], (std::array<int, 10>{unset, unset, unset, unset, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(meters.inputs[2 * 537], unset);   // the last source of the last input group
    EXPECT_EQ(meters.inputs.count(2 * 81), 0u); // the group the I/O node does not have
    EXPECT_EQ(meters.outputs[373], unset);
    EXPECT_EQ(meters.solo, std::make_pair(unset, unset));
    EXPECT_EQ(meters.monitors[1], std::make_pair(unset, unset));
    EXPECT_EQ(meters.rta[0], 77); // the analyser is not a meter
    EXPECT_EQ(meters.ticks, ticks + 1);

    // The first datagram subscribed the set anew; its id's datagrams bring the levels back.
    parse(h, datagram(h.getSubscriptionId(), std::vector<int>(1000, 78)));
    EXPECT_EQ(meters.strips[1][0], 78);
}
} // namespace
