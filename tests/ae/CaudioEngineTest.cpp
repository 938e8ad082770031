// Tests of the audio-engine root: tree shape and tables, start-up walk, reset, read-back registrations and ticks.
#include "AeTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cchannel.h"
#include "ae/Cglobals.h"
#include "ae/Cgroup.h"
#include "ae/Crtacfg.h"
#include "ae/Cstat.h"
#include "ae/Csysconfig.h"
#include "ae/IoGroups.h"
#include "ce/CcontrolEngine.h"
#include "models/fx/Cfx.h"
#include "ncl/Cstr.h"
#include "support/ReferenceTimer.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace
{
using namespace zarn::test;

// Builds the engine and its seams but does not start the tree, so a test can look at it as
// constructed or call start itself and watch the walk.
class CaudioEngineShapeTest : public AudioEngineTest
{
protected:
    // GoogleTest constructs the fixture before it calls SetUp, which therefore already sees the
    // flag cleared.
    CaudioEngineShapeTest() { startTree = false; }
};

TEST_F(CaudioEngineShapeTest, RootChildrenComeInTheirFixedOrder)
{
    const std::vector<std::string> expected = {"$stat", "cfg",  "$syscfg", "io",   "ch",      "aux",
                                               "bus",   "main", "mtx",     "dca",  "mgrp",    "fx",
                                               "cards", "play", "rec",     "$ctl", "$globals"};
    // Compares the whole list, so a child added, removed or moved fails here.
    EXPECT_EQ(childKeys(*engine), expected);
    EXPECT_STREQ(engine->getName(), "ae");
    EXPECT_EQ(engine->getLabel(), nullptr);
}

// Checks that the tables are views of the same nodes. The strips run channels from 0, auxes from
// 40, buses from 48, mains from 64 and matrices from 68, so MX8 is 68 + 7 = 75.
TEST_F(CaudioEngineShapeTest, StripAndGroupTablesShareTheTreeNodes)
{
    auto* ch = engine->findChild("ch");
    ASSERT_NE(ch, nullptr);
    const auto keys = childKeys(*ch);
    // An assertion, since the loop below indexes 40 keys.
    ASSERT_EQ(keys.size(), 40u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(keys[(size_t) i], std::to_string(i + 1));

    EXPECT_STREQ(engine->strips[40]->getLabel(), "A1");
    EXPECT_EQ(engine->strips[40], engine->auxes[0]);
    EXPECT_STREQ(engine->strips[75]->getLabel(), "MX8");
    EXPECT_STREQ(engine->strips[48]->getLabel(), "B1");
    EXPECT_STREQ(engine->strips[64]->getLabel(), "M1");
    // busSide begins at the first bus, strip 48: entry 16 is strip 64, the first main, and entry
    // 20 is strip 68, the first matrix.
    EXPECT_EQ(engine->busSide[16], engine->strips[64]);
    EXPECT_EQ(engine->busSide[20], engine->strips[68]);
    EXPECT_EQ(engine->busSide[16], engine->mains[0]);
    EXPECT_EQ(engine->busSide[20], engine->matrices[0]);
    // The mute groups follow the 16 DCAs in the common table.
    EXPECT_EQ(engine->groups[16], engine->muteGroups[0]);
    EXPECT_EQ(engine->groups[0], engine->dcas[0]);
    // findChildByIndex counts from 1 where the tables count from 0, so child 1 is muteGroups[0]
    // and, below, effect 16 is unit(15).
    EXPECT_EQ(engine->findChild("mgrp")->findChildByIndex(1), static_cast<ncl::Cnode*>(engine->muteGroups[0]));

    for (int i = 0; i < CaudioEngine::stripCount; ++i)
        EXPECT_EQ(engine->strips[i]->stripNumber, i);

    EXPECT_EQ(engine->fx->findChildByIndex(16), &engine->fx->unit(15));
    // There are two control engines: the mirror hangs in the tree as $ctl, while the local one has
    // no parent.
    EXPECT_EQ(engine->findChild("$ctl"), engine->controlEngine);
    EXPECT_EQ(CcontrolEngine::getMirror(), engine->controlEngine);
    EXPECT_EQ(CcontrolEngine::getLocal(), engine->localControlEngine);
    EXPECT_EQ(engine->localControlEngine->getParent(), nullptr);
    EXPECT_STREQ(engine->fx->getLabel(), "EFFECTS");
}

// The tree is not started here, so the nine registrations are already made when the engine is
// built. Their order counts: each is compared by its position.
TEST_F(CaudioEngineShapeTest, ReadbacksAreRegisteredInOrderWithTheirTriggers)
{
    ASSERT_EQ(driver.readbacks.size(), 9u);
    const uint32_t selectors[9] = {0x00010001, 0x00040004, 0x00100010, 0x00100010, 0x00400040,
                                   0x01000100, 0x04000400, 0x10001000, 0x40004000};
    const uint32_t addresses[9] = {0x000000,  0x0E3BAE,  0x0E3C4E,  0x0E3BFE, 0x0E3C56,
                                   0x10E3036, 0x10E30AA, 0x20E13C0, 0x30E1448};
    for (size_t i = 0; i < 9; ++i)
    {
        EXPECT_EQ(driver.readbacks[i].selector, selectors[i]) << i;
        EXPECT_EQ(driver.readbacks[i].address, addresses[i]) << i;
        EXPECT_NE(driver.readbacks[i].destination, nullptr) << i;
        // Only the first registration carries the flag.
        EXPECT_EQ(driver.readbacks[i].flag, i == 0) << i;
    }
    EXPECT_EQ(driver.readbacks[0].destination, engine->readbackBuffer);
    EXPECT_EQ(driver.readbacks[1].trigger, engine->tickTrigger);
    EXPECT_EQ(driver.readbacks[6].trigger, engine->meterTrigger);
    EXPECT_EQ(driver.readbacks[4].width, 2u);
}

/** The "Duplicated hash: a, b" lines of a start-up walk's output, as "a, b". */
std::vector<std::string> duplicatedHashes(const std::string& text)
{
    static const std::string mark = "Duplicated hash: ";
    std::vector<std::string> pairs;
    // The search resumes one character after the last hit, so the same mark is not found twice.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
    {
        const size_t start = at + mark.size();
        // On a last line without a newline, find gives npos and the count becomes huge; substr
        // then stops at the end of the text.
        pairs.push_back(text.substr(start, text.find('\n', start) - start));
    }
    return pairs;
}

TEST_F(CaudioEngineShapeTest, StartupWalkFindsNoOverlongPathAndOnlyTheKnownHashCollision)
{
    // Must exist before start, whose output it collects.
    ConsoleLines console;
    engine->start();
    EXPECT_EQ(console.text().find("too long"), std::string::npos) << console.text();
    EXPECT_NE(console.text().find("nodes in ae"), std::string::npos);
    // The index counts as many entries as the tree has nodes, so the two paths that share a hash
    // are both counted.
    EXPECT_EQ(engine->getIndexCount(), engine->getNodeCount());

    // Two paths of the editor's own fader area share a 32-bit path hash; nothing else in the tree does.
    const std::vector<std::string> expected = {"/$ctl.layer.ZEDIT.7.24, /$ctl.layer.ZEDIT.7.39.i"};
    // Compares the full list: a new collision fails, and so does the disappearance of the known
    // one.
    EXPECT_EQ(duplicatedHashes(console.text()), expected) << console.text();
}

TEST_F(CaudioEngineShapeTest, DetachedParametersStayOutsideTheTree)
{
    engine->start();
    // The casts give the braced list the single element type it needs.
    for (auto* p : {(ncl::Cpar*) engine->tickTrigger, (ncl::Cpar*) engine->meterTrigger, (ncl::Cpar*) engine->switch0,
                    (ncl::Cpar*) engine->msdMode, (ncl::Cpar*) engine->shutdownState})
    {
        EXPECT_EQ(p->getParent(), nullptr);
        EXPECT_EQ(p->getRoot(), nullptr);
    }
    EXPECT_NE(engine->tickTrigger->getFlags() & ncl::flagNotifyAlways, 0u);
    EXPECT_STREQ(engine->msdMode->getName(), "MSD");
    EXPECT_EQ(engine->shutdownState->getSteps(), 3);
    EXPECT_EQ(engine->resolvePath("/$stat.usbcnt"), nullptr);
    EXPECT_EQ(engine->resolvePath("/$stat.tx_devc"), nullptr);

    // The analyser display reads the freeze switch although no path reaches it.
    EXPECT_FALSE(engine->fx->readRtaSettings().freeze);
    // The switch is set through its pointer, as no path leads to it.
    engine->config->rta->freeze->setIndex(1);
    EXPECT_TRUE(engine->fx->readRtaSettings().freeze);
}

TEST_F(AudioEngineTest, SystemConfigurationMirrorsTheConsoleByPathHash)
{
    // The console addresses "$syscfg" by hash like any node, and its changes go out to the link's sink.
    auto& name = engine->sysconfig->consolename;
    EXPECT_EQ(engine->resolvePath("/$syscfg.consolename"), &name);
    EXPECT_EQ(engine->findByHash(name.getPathHash()), &name);
    EXPECT_EQ(engine->findByHash(engine->sysconfig->getPathHash()), engine->sysconfig);

    // Static, so the lambda can use it without a capture, and therefore set to 0 again for a
    // repeated run. Atomic, as the sink may be called on another thread.
    static std::atomic<int> sent{0};
    sent = 0;
    // The node's address also serves as the context, so the sink counts this node's changes and no
    // others.
    engine->registerSink(1, &name,
                         [](void* context, ncl::Cnode* node)
                         {
                             if (node == context)
                                 ++sent;
                         });
    // Returns only when the tree threads are idle, so the count is final when it is read.
    run("/$syscfg.consolename=STAGE");
    engine->registerSink(1, nullptr, nullptr);
    EXPECT_EQ(sent.load(), 1);
}

// Moves values away from their defaults on both sides, then resets: the channel's mute and name go
// back, while those under $stat and $globals keep what was set.
TEST_F(AudioEngineTest, ResetPassesOverTheDollarChildren)
{
    run("/$stat.solo=1,/$globals.clkrate=44100,/$globals.startmute=1,/ch.1.mute=1,/ch.1.name=Kick");
    ASSERT_NE(engine->controlEngine->getFirstChild(), nullptr);
    run("@");
    EXPECT_TRUE(engine->stat->solo->isOn());
    EXPECT_TRUE(engine->stat->lock->isOn());
    EXPECT_EQ(engine->globals->clkrate->getValue(), 44100.0f);
    EXPECT_TRUE(engine->globals->startmute->isOn());
    EXPECT_FALSE(engine->channels[0]->mute->isOn());
    EXPECT_STREQ(engine->channels[0]->name->getText(false), "");
}

// SetUp has already started and reset the tree, but a reset passes over $stat, so its values are
// still those of construction.
TEST_F(AudioEngineTest, StatusValuesAtConstruction)
{
    EXPECT_TRUE(engine->stat->lock->isOn());
    EXPECT_EQ(engine->stat->ppm->getValue(), 0.0f);
    EXPECT_STREQ(engine->stat->usbvolname->getText(false), "NO DRIVE");
    EXPECT_STREQ(engine->stat->txUprout->getText(false), "123456789ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(childKeys(*engine->config),
              (std::vector<std::string>{"mainlink", "dcamgrp", "mon", "solo", "rta", "mtr", "talk", "amix"}));
}

/** Records the times at which a parameter's change messages arrive, and the periods of a reference timer then. */
class TickRecorder : public juce::ChangeListener
{
public:
    explicit TickRecorder(const ReferenceTimer* referenceIn = nullptr) : reference(referenceIn) {}

    void changeListenerCallback(juce::ChangeBroadcaster*) override
    {
        // A ChangeBroadcaster delivers its messages later on the message thread, so this is the
        // time of arrival, not of sending.
        times.push_back(clock::now());
        periods.push_back(reference != nullptr ? reference->count() : 0);
    }

    using clock = std::chrono::steady_clock;
    std::vector<clock::time_point> times;
    std::vector<int> periods;

private:
    // Not owned, and must outlive the recorder; without one, every recorded period is 0.
    const ReferenceTimer* reference;
};

TEST(CaudioEngineTickTest, FirstTickAfterOneSecondThenEvery50Ms)
{
    ScopedSampleRate rate(48000.0f);
    // Taken before the engine is built, so building time can only lengthen the measured wait,
    // never make the first tick look early.
    const auto built = TickRecorder::clock::now();
    auto engine = makeAudioEngine();
    // The engine's timer callback sends no tick while this pointer is null, as the next test
    // shows.
    audioEngine = engine.get();
    // A toolkit timer at the tick's period: a loaded machine delays it as it delays the engine's own timer.
    const ReferenceTimer reference(CaudioEngine::tickMs);
    TickRecorder ticks(&reference);
    engine->tickTrigger->addChangeListener(&ticks);

    pumpMessages(800);
    EXPECT_TRUE(ticks.times.empty());
    // The result is asserted only after the listener is removed and the engine destroyed. A failed
    // assertion returns at once, and ticks would then be destroyed while still registered with the
    // engine.
    const bool sixTicks = pumpMessagesUntil([&ticks] { return ticks.times.size() >= 6; });
    engine->tickTrigger->removeChangeListener(&ticks);
    engine.reset();

    ASSERT_TRUE(sixTicks);
    using std::chrono::milliseconds;
    EXPECT_GE(ticks.times[0] - built, milliseconds(950));
    // Five intervals at 50 ms: never less than 200 ms, and about five of the reference's periods.
    EXPECT_GE(ticks.times[5] - ticks.times[0], milliseconds(200));
    // Counted in reference periods, not milliseconds: five are expected, and 3 to 7 leaves two
    // either way for a loaded machine.
    const int periods = ticks.periods[5] - ticks.periods[0];
    EXPECT_GE(periods, 3);
    EXPECT_LE(periods, 7);
    // Destroying the engine clears the global pointer.
    EXPECT_EQ(audioEngine, nullptr);
}

TEST(CaudioEngineTickTest, NoTickWithoutTheGlobalRootPointer)
{
    ScopedSampleRate rate(48000.0f);
    CaudioEngine engine;
    TickRecorder ticks;
    engine.tickTrigger->addChangeListener(&ticks);
    // Called directly, so the test needs no wait for the timer.
    engine.timerCallback();
    // Change messages arrive asynchronously; unless the queue is emptied first, the empty list
    // would prove nothing.
    ASSERT_TRUE(pumpPostedMessages());
    EXPECT_TRUE(ticks.times.empty());
    engine.tickTrigger->removeChangeListener(&ticks);
}

TEST(CaudioEngineNamesTest, ExpansionCardNamesReachTheirThreeTables)
{
    // A reference to the table entry, so each check below sees the latest name.
    auto& clock = ae::Cglobals::clockSourceNames[ae::Cglobals::clockSourceCardLongName];
    // A null long name falls back to EXP CARD, while the other two names are taken as given.
    setExpansionCardNames(nullptr, "X", "Y");
    EXPECT_STREQ(clock, "EXP CARD");
    EXPECT_STREQ(ae::streamSelectorGroupNames[1], "X");
    // The third name goes to two tables at different places, entry 17 + 8 = 25 for channels and 19
    // + 8 = 27 for outputs.
    EXPECT_STREQ(ae::channelSourceGroupNames[17 + 8], "Y");
    EXPECT_STREQ(ae::outputSourceGroupNames[19 + 8], "Y");
    setExpansionCardNames("MADI", "MADI SEL", "MADI IN");
    EXPECT_STREQ(clock, "MADI");
    EXPECT_STREQ(ae::streamSelectorGroupNames[1], "MADI SEL");
    // The neighbouring entry must stay untouched.
    EXPECT_STREQ(ae::streamSelectorGroupNames[2], "MODULE");
    EXPECT_STREQ(ae::outputSourceGroupNames[19 + 8], "MADI IN");
    // The tables outlive the test, so the name is put back for those that run later.
    setExpansionCardNames("EXP CARD", "EXP CARD", "EXP CARD");
}
} // namespace
