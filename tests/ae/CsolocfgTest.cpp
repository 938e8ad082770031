// Tests of the solo logic: lamps, status, monitor bus choice, the solo source list, source solo, exclusive listen.
#include "ae/Csolocfg.h"

#include "MixingTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "ae/Cstat.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/eq/Cequalizer.h"
#include "support/PlainWait.h"
#include "support/TestTime.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
using namespace zarn::test;
using ae::Csolocfg;

/** A node outside the tree that notes when the update thread reaches it. */
struct UpdateMarker : ncl::Cnode
{
    UpdateMarker() : Cnode(nullptr, "marker", nullptr, 0) {}
    // Called on the update thread while the test thread polls the flag, which is why the flag is
    // atomic.
    void onUpdate(uint16_t) override { reached.store(true); }
    std::atomic<bool> reached{false};
};

class CsolocfgTest : public AudioEngineTest
{
protected:
    Csolocfg& solo() { return *engine->config->solo; }
    // Strips are numbered from zero across the kinds: ch.5 is 4, bus.2 is 49 and mtx.2 is 69.
    int lamp(int strip) { return engine->strips[strip]->soloLed->getIndex(); }
    // Copies just the first sourceCount codes, so leftovers further along the array can't affect a
    // comparison.
    std::vector<int> list() { return std::vector<int>(solo().sourceCodes, solo().sourceCodes + solo().sourceCount); }
};

TEST_F(CsolocfgTest, LiveSoloOfOneChannel)
{
    // The channel's own monitor choice beats the general one: cfg.solo.mon says SPK, but
    // ch.5.mon=A brings the solo up on PH.
    run("/cfg.solo.mon=SPK,/ch.5.mon=A,/ch.5.$solo=1");
    EXPECT_EQ(lamp(4), 1);
    EXPECT_TRUE(engine->stat->solo->isOn());
    EXPECT_FALSE(engine->stat->sip->isOn());
    EXPECT_STREQ(solo().monitorBus->getText(false), "PH");
    EXPECT_EQ(list(), std::vector<int>{0x5000});
    EXPECT_EQ(solo().pflActive, 1);
    EXPECT_EQ(solo().listenActive, 0);

    // An input solo overrides a bus solo.
    run("/bus.2.$solo=1");
    EXPECT_EQ(lamp(49), 2);
    EXPECT_EQ(list(), std::vector<int>{0x5000});

    // A listen overrides every solo.
    run("/ch.3.eq.$solo=1");
    EXPECT_EQ(lamp(4), 2);
    EXPECT_EQ(solo().listenActive, 1);
    EXPECT_EQ(solo().pflActive, 1);
    EXPECT_TRUE(engine->stat->solo->isOn());

    run("/ch.3.eq.$solo=0,/ch.5.$solo=0,/bus.2.$solo=0");
    EXPECT_FALSE(engine->stat->solo->isOn());
    EXPECT_EQ(lamp(49), 0);
}

TEST_F(CsolocfgTest, AfterFaderTapsAndOtherKinds)
{
    run("/cfg.solo.chtap=AFL,/cfg.solo.bustap=PFL,/ch.2.$solo=1,/aux.3.$solo=1");
    // Inputs of different kinds are heard together, channels first. The last digit of these codes
    // is the strip's number from zero: 1 for ch.2 and 2 for aux.3.
    EXPECT_EQ(list(), (std::vector<int>{0x7001, 0x1102}));
    EXPECT_EQ(solo().pflActive, 0);
    // With the input solos gone the bus is heard and the PFL tap applies. The matrix ranks below
    // the bus, so its lamp shows 2 and it stays off the list.
    run("/ch.2.$solo=0,/aux.3.$solo=0,/bus.4.$solo=1,/mtx.2.$solo=1");
    EXPECT_EQ(list(), std::vector<int>{0x2003});
    EXPECT_EQ(solo().pflActive, 1);
    EXPECT_EQ(lamp(69), 2);
}

TEST_F(CsolocfgTest, SoloInPlaceMutesTheOtherInputs)
{
    // Solo in place works by muting the other inputs, so the sip status lights instead of solo.
    // The soloed channel and the solo-safe one stay open, auxes are held like channels, and buses
    // are left alone.
    run("/cfg.solo.mode=SIP,/ch.5.$solo=1,/ch.6.solosafe=1");
    EXPECT_TRUE(engine->stat->sip->isOn());
    EXPECT_FALSE(engine->stat->solo->isOn());
    EXPECT_EQ(lamp(4), 1);
    EXPECT_EQ(engine->channels[4]->effectiveMute->getIndex(), 0);
    EXPECT_EQ(engine->channels[5]->effectiveMute->getIndex(), 0);
    EXPECT_EQ(engine->channels[0]->effectiveMute->getIndex(), 2);
    EXPECT_EQ(engine->auxes[7]->effectiveMute->getIndex(), 2);
    EXPECT_EQ(engine->busSide[0]->effectiveMute->getIndex(), 0);

    // Releasing the last solo lifts the holds even though the mode is still SIP.
    run("/ch.5.$solo=0");
    EXPECT_EQ(engine->channels[0]->effectiveMute->getIndex(), 0);
}

TEST_F(CsolocfgTest, DcaSoloListsItsMembers)
{
    run("/ch.1.tags=#D2,/bus.3.tags=#D2,/dca.2.$solo=1");
    // A DCA solo brings in its members across kinds: the channel doesn't push the bus off the
    // list, as a channel's own solo would.
    EXPECT_EQ(list(), (std::vector<int>{0x7000, 0x2102}));
    EXPECT_EQ(engine->dcas[1]->soloLed->getIndex(), 1);
    EXPECT_TRUE(engine->stat->solo->isOn());
}

TEST_F(CsolocfgTest, SourceSoloDrivesItsStrip)
{
    run("/cfg.solo.srcsolo=CH39,/cfg.solo.$srcsolo=1");
    EXPECT_TRUE(engine->channels[38]->solo->isOn());
    run("/cfg.solo.$srcsolo=0");
    EXPECT_FALSE(engine->channels[38]->solo->isOn());

    run("/cfg.solo.srcsolo=AUX7");
    // The link works both ways: soloing the chosen strip directly also turns the source solo
    // switch on.
    run("/aux.7.$solo=1");
    EXPECT_TRUE(solo().sourceSoloOn->isOn());
    // Choosing OFF while the switch is on must also release the strip, or aux 7 would stay soloed
    // with nothing selected to clear it.
    run("/cfg.solo.srcsolo=OFF");
    EXPECT_FALSE(solo().sourceSoloOn->isOn());
    EXPECT_FALSE(engine->auxes[6]->solo->isOn());
}

TEST_F(CsolocfgTest, ListenSwitchesAreExclusive)
{
    auto* eq3 = engine->channels[2]->eq->soloParam();
    auto& busKey = engine->busSide[1]->dynKey->getSolo();
    run("/ch.3.eq.$solo=1");
    EXPECT_TRUE(eq3->isOn());
    run("/ch.4.$presolo=1");
    EXPECT_FALSE(eq3->isOn());
    EXPECT_TRUE(engine->channels[3]->presolo->isOn());
    // Set directly on the parameter instead of through a command, so the test itself waits for the
    // hooks before checking that the earlier listen was released.
    busKey.setValue(1.0f);
    engine->waitIdle();
    EXPECT_FALSE(engine->channels[3]->presolo->isOn());
    EXPECT_TRUE(busKey.isOn());

    // The bus key listen is still on, so the clear below has to release a listen, a strip solo and
    // a DCA solo together.
    run("/ch.7.$solo=1,/dca.1.$solo=1");
    solo().clearAllSolos();
    engine->waitIdle();
    EXPECT_FALSE(busKey.isOn());
    EXPECT_FALSE(engine->channels[6]->solo->isOn());
    EXPECT_FALSE(engine->dcas[0]->solo->isOn());
    EXPECT_FALSE(engine->stat->solo->isOn());
}

TEST_F(CsolocfgTest, StripSoloReachesTheSurface)
{
    ScopedSurface bridge;
    bridge.surface.shown = {12};
    run("/ch.13.$solo=1");
    // Calling back() on an empty list is undefined, so the test must stop here if the surface was
    // told nothing.
    ASSERT_FALSE(bridge.surface.soloLeds.empty());
    EXPECT_EQ(bridge.surface.soloLeds.back(), std::make_pair(12, 1));
}

TEST_F(CsolocfgTest, ChangeBurstsSettle)
{
    const char* const linkNames[] = {"OFF", "2", "2-3", "2-4"};
    // No wait separates the rounds, so hooks from one may still be pending when the next set of
    // changes arrives.
    for (int round = 0; round < 20; ++round)
    {
        char text[512];
        // The values cycle at different rates to mix the settings. Round 5, for example, mutes DCA
        // 6, tags ch.6 with #D6, solos ch.36 (5 * 7 + 1), picks STUDIO and links main 2. As 7 and
        // 40 share no factor, the twenty rounds write the solo of twenty different channels.
        std::snprintf(text, sizeof text,
                      "/dca.%d.mute=%d,/dca.%d.$solo=%d,/mgrp.%d.mute=%d,/ch.%d.tags=#D%d,/ch.%d.$solo=%d,"
                      "/cfg.solo.mode=%s,/cfg.talk.A.$on=%d,/cfg.mon.%d.tags=#M%d,/cfg.dcamgrp=%d,/cfg.mainlink=%s",
                      round % 16 + 1, round & 1, (round + 3) % 16 + 1, (round >> 1) & 1, round % 8 + 1,
                      (round >> 1) & 1, round % 40 + 1, round % 16 + 1, (round * 7) % 40 + 1, round & 1,
                      round % 3 == 0   ? "LIVE"
                      : round % 3 == 1 ? "SIP"
                                       : "STUDIO",
                      round & 1, round % 2 + 1, round % 8 + 1, (round >> 2) & 1, linkNames[round % 4]);
        ASSERT_EQ(engine->execText(text), 0) << text;
    }
    // The waits give up after a thousand sleeps of a millisecond, however long those take: one that returns sooner
    // found the tree idle, and a tree that never settles never lets one return sooner.
    using clock = std::chrono::steady_clock;
    const auto foundIdle = [this]
    {
        const auto began = clock::now();
        engine->waitIdle();
        return clock::now() - began < std::chrono::milliseconds(1000);
    };
    // Before scaling, the limit is shorter than the 1000 ms a wait takes to give up, so a single
    // wait that gives up already uses the time.
    const auto settleLimit = scaled(std::chrono::milliseconds(900));
    const auto start = clock::now();
    bool settled = false;
    while (!settled && clock::now() - start < settleLimit)
        settled = foundIdle();
    EXPECT_TRUE(settled);
    // Checked apart from settled, because a wait begun within the limit can find the tree idle
    // after it has passed.
    EXPECT_LT(clock::now() - start, settleLimit);

    // Nothing is still going on: no hook writes anything more. A marker queued for the update thread now runs after
    // every hook still owed or still running, so a write any of them makes comes before the marker is reached.
    const size_t writes = driver.writes.size();
    // This local hides the fixture's solo() for the rest of the test. It keeps the settled status,
    // to be compared once the marker has been reached.
    const int solo = engine->stat->solo->getIndex();
    UpdateMarker marker;
    engine->enqueueUpdate(&marker, 1);
    ASSERT_TRUE(waitWithoutMessages([&] { return marker.reached.load(); }));
    // The tree must be idle again before the counts are compared, since the marker itself went
    // through the update queue.
    EXPECT_TRUE(foundIdle());
    EXPECT_EQ(driver.writes.size(), writes);
    EXPECT_EQ(engine->stat->solo->getIndex(), solo);
}
} // namespace
