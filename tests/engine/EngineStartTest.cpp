// Engine start-up: first-run lines and files, periodic snapshots, restart restore, fallback, fixed values.
#include "engine/EngineStart.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cglobals.h"
#include "ae/Cio.h"
#include "ae/Csysconfig.h"
#include "ae/EditorPreferences.h"
#include "ce/CcontrolEngine.h"
#include "ce/ConsoleStateQuery.h"
#include "ce/MidiFaderPort.h"
#include "ce/midi/Cmidiengine.h"
#include "ce/midi/MidiMixing.h"
#include "ce/user/UserControlTargets.h"
#include "engine/StoragePeriods.h"
#include "link/Link.h"
#include "link/MeterHandler.h"
#include "models/ExclusiveSolo.h"
#include "models/MeterSubscription.h"
#include "models/MidiFeedback.h"
#include "models/dynamics/Cdynamics.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Clistener.h"
#include "support/ConsoleLines.h"
#include "support/ReferenceTimer.h"
#include "support/ScopedHome.h"
#include "support/TestEnvironment.h"
#include "support/ThreadStates.h"
#include "support/ThreadWakeups.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <zlib.h>

namespace
{
float lastGamma = -1.0f;
void recordGamma(float gamma)
{
    lastGamma = gamma;
}

constexpr int noPeriodicWrites = 3600000;

/** Gives each test its own HOME, so that the application-data folder starts empty; stops the engine after. */
class EngineStartTest : public ::testing::Test
{
protected:
    ~EngineStartTest() override { stopEngine(); }

    /** A short period lets the periodic writes show; a test that counts its own writes keeps them out. */
    void start(int snapshotPeriodMs = 100)
    {
        EngineStartOptions options;
        options.snapshotPeriodMs = snapshotPeriodMs;
        options.setPaletteGamma = &recordGamma;
        startEngine(options);
    }

    juce::File appData(const juce::String& name) const { return home.appData(name); }
    juce::File slot(int k) const { return appData(".state_data_file_2.bin." + juce::String(k)); }

    static ncl::Cpar& parameter(const char* path)
    {
        auto* node = audioEngine->resolvePath(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->asPar();
    }

    zarn::test::ScopedHome home;
};

std::vector<uint8_t> readAll(const juce::File& f)
{
    juce::MemoryBlock block;
    f.loadFileAsData(block);
    const auto* p = static_cast<const uint8_t*>(block.getData());
    return {p, p + block.getSize()};
}

uint32_t word(const std::vector<uint8_t>& b, size_t at)
{
    return (uint32_t) b[at] | (uint32_t) b[at + 1] << 8 | (uint32_t) b[at + 2] << 16 | (uint32_t) b[at + 3] << 24;
}
} // namespace

TEST_F(EngineStartTest, FirstRunPrintsItsLinesInOrderAndWritesTheFiles)
{
    zarn::test::ConsoleLines console;
    start();
    const auto text = console.text();
    const char* expected[] = {" nodes in ae", "FIO: persistent syscfg data could not be read.",
                              "Could not load console state.", "Initializing console state..."};
    size_t at = 0;
    for (const auto* line : expected)
    {
        const auto found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << text;
        at = found;
    }
    // The one path-hash collision of the tree is known and pinned by the root's tests; it is the only such line.
    const auto collision = text.find("Duplicated hash");
    EXPECT_EQ(collision, text.rfind("Duplicated hash"));
    for (const auto* bad : {"EXECJSON", "SNAP:"})
        EXPECT_EQ(text.find(bad), std::string::npos) << bad << "\n" << text;
    EXPECT_EQ(appData("persistent_data_file.txt").loadFileAsString(),
              "consolename=Zarn-Edit,logflags=,ipmode=DHCP,ip0=0,ip1=0,ip2=0,ip3=0,msk0=0,msk1=0,msk2=0,msk3=0,gw0=0,"
              "gw1=0,gw2=0,gw3=0,tcplock=0,usbh_spd=HS,opt_mod=NONE,");

    auto* config = getSystemConfig();
    EXPECT_STREQ(config->cnsmdl.getString()->getText(), "zarn");
    EXPECT_EQ(config->optMod.getIndex(), 0);
    EXPECT_EQ(CcontrolEngine::getLocal()->pageIndex->getIndex(), 24);
    EXPECT_FLOAT_EQ(lastGamma, 1.0f);

    // The storage thread writes one period later: whole blocks, header and checksum as zlib computes them.
    // The file is whole once the thread that writes it sleeps again.
    ASSERT_TRUE(zarn::test::pumpMessagesUntil(
        [&] { return slot(0).existsAsFile() && zarn::test::threadsNamedSleep("state storage"); }));
    const auto bytes = readAll(slot(0));
    ASSERT_GE(bytes.size(), 32768u);
    EXPECT_EQ(bytes.size() % 32768, 0u);
    EXPECT_EQ(word(bytes, 0), 1u);
    EXPECT_EQ(word(bytes, 8), 3u);
    const uint32_t size = word(bytes, 4);
    uLong crc = crc32(0L, Z_NULL, 0);
    for (size_t pos = 48; pos < size;)
    {
        const uint32_t length = word(bytes, pos + 8);
        crc = crc32(crc, bytes.data() + pos + 12, length);
        pos += 12 + length;
    }
    EXPECT_EQ(word(bytes, 12), (uint32_t) crc);

    // An unchanged state writes nothing more: four more periods, counted in the storage thread's own wake-ups.
    const auto wakeups = zarn::test::storageThreadWakeups();
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return zarn::test::storageThreadWakeups() >= wakeups + 4; }));
    EXPECT_FALSE(slot(1).exists());
}

TEST_F(EngineStartTest, RestartRestoresAnEditedValueAndFallsBackPastACorruptSlot)
{
    start(noPeriodicWrites);
    parameter("/ch.1.name").setFromText("KICK");
    writeStateSnapshotNow();
    parameter("/ch.1.name").setFromText("SNARE");
    writeStateSnapshotNow();
    ASSERT_TRUE(slot(1).existsAsFile());
    stopEngine();

    zarn::test::ConsoleLines console;
    start(noPeriodicWrites);
    EXPECT_TRUE(console.contains("SNAP: loading snapshot 00000002")) << console.text();
    EXPECT_FALSE(console.contains("Could not load console state."));
    EXPECT_FALSE(console.contains("persistent syscfg"));
    EXPECT_STREQ(parameter("/ch.1.name").getString()->getText(), "SNARE");
    stopEngine();

    auto bytes = readAll(slot(1));
    bytes[100] ^= 0x01;
    slot(1).replaceWithData(bytes.data(), bytes.size());
    console.clear();
    start(noPeriodicWrites);
    EXPECT_TRUE(console.contains("SNAP: failed loading snapshot #1")) << console.text();
    EXPECT_TRUE(console.contains("SNAP: loading snapshot 00000001"));
    EXPECT_STREQ(parameter("/ch.1.name").getString()->getText(), "KICK");
}

TEST_F(EngineStartTest, StartMuteAndFixedValuesWinOverTheRestoredState)
{
    start();
    audioEngine->globals->startmute->setInt(1);
    getSystemConfig()->optMod.setIndex(2);
    CcontrolEngine::getLocal()->pageIndex->setIndex(3);
    writeStateSnapshotNow();
    stopEngine();

    start();
    for (auto* main : audioEngine->mains)
        EXPECT_EQ(main->mute->getIndex(), 1);
    EXPECT_EQ(getSystemConfig()->optMod.getIndex(), 0);
    EXPECT_EQ(CcontrolEngine::getLocal()->pageIndex->getIndex(), 24);
}

TEST_F(EngineStartTest, PersistentConfigurationSurvivesTheResetAndIsNotRewritten)
{
    appData("persistent_data_file.txt").create();
    appData("persistent_data_file.txt").replaceWithText("consolename=STAGE,ipmode=STATIC,ip0=192,");
    zarn::test::ConsoleLines console;
    start();
    EXPECT_FALSE(console.contains("persistent syscfg"));
    EXPECT_STREQ(getSystemConfig()->consolename.getString()->getText(), "STAGE");
    EXPECT_EQ(getSystemConfig()->ip[0].getIndex(), 192);
    EXPECT_EQ(appData("persistent_data_file.txt").loadFileAsString(), "consolename=STAGE,ipmode=STATIC,ip0=192,");
}

TEST_F(EngineStartTest, EverySeamIsInstalledAndServesTheRealTrees)
{
    start();
    EXPECT_TRUE(ncl::connectionSeam.isInstalled());
    EXPECT_TRUE(ae::exclusiveSoloSeam.isInstalled());
    EXPECT_TRUE(ae::meterSubscriptionSeam.isInstalled());
    EXPECT_TRUE(ae::fxSourceLinkSeam.isInstalled());
    EXPECT_TRUE(ce::consoleStateSeam.isInstalled());
    // The MIDI seams are served by the editor-local MIDI engine.
    EXPECT_EQ(ae::midiFeedbackSeam.get(), CcontrolEngine::getLocal()->midiEngine);
    EXPECT_EQ(ce::midiFaderPortSeam.get(), CcontrolEngine::getLocal()->midiEngine);
    // The MIDI engine and the user controls reach the program's trees through the surface layer.
    ASSERT_TRUE(ce::midiMixingSeam.isInstalled());
    ASSERT_TRUE(ce::userControlTargetSeam.isInstalled());
    audioEngine->strips[3]->mute->setIndex(1);
    EXPECT_EQ(ce::midiMixingSeam.get()->getValue(ce::midiStripMute, 3), 127);
    audioEngine->strips[3]->mute->setIndex(0);
    EXPECT_STREQ(ce::userControlTargetSeam.get()->getStripLabel(40), audioEngine->auxes[0]->getLabel());

    // The parameters' echo rule follows the editor-local engine's connected flag.
    auto* local = CcontrolEngine::getLocal();
    EXPECT_FALSE(ncl::isEditorConnected());
    local->setConnected(true);
    EXPECT_TRUE(ncl::isEditorConnected());
    local->setConnected(false);

    // The processing side follows the editor-local preferences and the mirror's mute-group override.
    EXPECT_TRUE(ae::editorPreferencesSeam.isInstalled());
    EXPECT_TRUE(ae::Cio::isFullSize());
    local->localPrefs->consoleModel->setIndex(modelRack);
    EXPECT_FALSE(ae::Cio::isFullSize());
    local->localPrefs->consoleModel->setIndex(modelFull);
    EXPECT_FALSE(ae::reducesMeters());
    local->localPrefs->reduceMeter->setIndex(1);
    EXPECT_TRUE(ae::reducesMeters());
    local->localPrefs->reduceMeter->setIndex(0);
    EXPECT_EQ(audioEngine->muteGroupOverride, audioEngine->controlEngine->config->muteOverride);

    // The meter getters of the strips and of the dynamics nodes reach the link's subscription.
    int left = 0, right = 0;
    audioEngine->strips[49]->getMeters(&left, &right, 0);
    audioEngine->channels[2]->dynamics->getKeyLevel();
    EXPECT_NE(linkMeterHandler()->getWantedMask(2) & (1u << 1), 0u);
    EXPECT_NE(linkMeterHandler()->getWantedMask(0) & (1u << 2), 0u);

    // A DCA spill in the mirror: DCA 2 holds channels 3 and 5 and bus 1.
    ASSERT_EQ(audioEngine->execText("/ch.3.tags=#D2,/ch.5.tags=#D2,/bus.1.tags=#D2"), 0);
    audioEngine->waitIdle();
    auto& area = *audioEngine->controlEngine->getArea(0);
    area.selected->setIndex(2);
    audioEngine->waitIdle();
    area.spillSelection->setIndex(2);
    audioEngine->waitIdle();
    auto& spill = *area.getLayer(ce::spillLayer);
    const std::vector<std::pair<int, int>> expected = {{ce::faderChannel, 3}, {ce::faderChannel, 5}, {ce::faderBus, 1}};
    for (int f = 0; f < ce::spillFaderCount; ++f)
    {
        const auto want = f < (int) expected.size() ? expected[(size_t) f] : std::make_pair((int) ce::faderOff, -1);
        EXPECT_EQ(spill.getFader(f)->type->getIndex(), want.first) << "fader " << f;
        if (want.second >= 0)
        {
            EXPECT_EQ(spill.getFader(f)->index->getIndex(), want.second) << "fader " << f;
        }
    }
    EXPECT_EQ(area.selected->getIndex(), ce::spillLayer);
    area.spillSelection->setIndex(0);
    audioEngine->waitIdle();
    EXPECT_EQ(area.selected->getIndex(), 2);

    // Turning the mirror's mute override off re-checks every strip: the overridden mute-group mute holds again.
    ASSERT_EQ(audioEngine->execText("/$ctl.cfg.muteovr=1,/ch.7.tags=#M1,/mgrp.1.mute=1"), 0);
    audioEngine->waitIdle();
    ASSERT_EQ(audioEngine->execText("/ch.7.$muteovr=1"), 0);
    audioEngine->waitIdle();
    EXPECT_EQ(audioEngine->channels[6]->effectiveMute->getIndex(), 0);
    ASSERT_EQ(audioEngine->execText("/$ctl.cfg.muteovr=0"), 0);
    audioEngine->waitIdle();
    EXPECT_EQ(audioEngine->channels[6]->effectiveMute->getIndex(), 2);
}

TEST_F(EngineStartTest, TheStartedEngineSleepsWhileNothingHappens)
{
    start(noPeriodicWrites);
    audioEngine->waitIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto before = zarn::test::threadCounters();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const auto idle = zarn::test::countersSince(before, zarn::test::threadCounters());
    for (const char* thread : {"change", "update", "UDP connection", "state storage"})
    {
        ASSERT_EQ(idle.count(thread), 1u) << thread;
        EXPECT_LE(idle.at(thread).wakeups, 2) << thread;
    }
}

TEST_F(EngineStartTest, BothTicksComeFromOneClockAtTheirOwnTimes)
{
    // Each tick wakes the message thread: the program serves both ticks in one wake-up, so every control tick comes
    // with an audio-engine tick. Both notices are then posted in one timer callback, before either is delivered: a
    // message the audio tick's delivery posts is still waiting when the control tick of the same wake-up arrives.
    struct Ticks : ncl::ClistenCallbackHandler
    {
        explicit Ticks(const zarn::test::ReferenceTimer& referenceIn) : reference(referenceIn) {}

        void listenCallback(int tag, ncl::Cnode*) override
        {
            if (tag == 0)
            {
                audioMs.push_back(juce::Time::getMillisecondCounterHiRes());
                audio.push_back(reference.count());
                order += 'a';
                *wakeUpOpen = true;
                juce::MessageManager::callAsync([open = wakeUpOpen] { *open = false; });
                return;
            }
            if (!audio.empty() && !*wakeUpOpen)
                ++controlOnItsOwn;
            controlMs.push_back(juce::Time::getMillisecondCounterHiRes());
            control.push_back(reference.count());
            order += 'c';
        }

        const zarn::test::ReferenceTimer& reference;
        /** When each tick came, the reference's periods at each tick, and the ticks in their order. */
        std::vector<double> audioMs, controlMs;
        std::vector<int> audio, control;
        std::string order;
        std::shared_ptr<bool> wakeUpOpen = std::make_shared<bool>(false);
        int controlOnItsOwn = 0;
    };
    // A toolkit timer at the audio-engine tick's period, served by the same toolkit timers and message loop: a loaded
    // machine delays it as it delays the ticks.
    const zarn::test::ReferenceTimer reference(CaudioEngine::tickMs);
    Ticks ticks(reference);
    const double started = juce::Time::getMillisecondCounterHiRes();
    start(noPeriodicWrites);
    auto* local = CcontrolEngine::getLocal();
    EXPECT_FALSE(audioEngine->isTimerRunning());
    EXPECT_FALSE(local->isTimerRunning());
    ncl::Clistener audioTicks(&ticks, audioEngine->tickTrigger, 0);
    ncl::Clistener controlTicks(&ticks, local->tickTrigger, 1);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return ticks.audio.size() >= 12; }));
    audioTicks.setNode(nullptr);
    controlTicks.setNode(nullptr);

    // The first audio-engine tick after a second: never sooner, and on the tenth control tick, which comes every
    // 100 ms from the start; from then on an audio-engine tick every 50 ms, two to each control tick and one with it.
    EXPECT_GE(ticks.audioMs.front() - started, 950.0);
    std::string expected(9, 'c');
    for (int period = 20; expected.size() < ticks.order.size(); ++period)
        expected += period % 2 == 0 ? "ac" : "a";
    expected.resize(ticks.order.size());
    EXPECT_EQ(ticks.order, expected);
    EXPECT_EQ(ticks.controlOnItsOwn, 0) << "a control tick came in a wake-up of its own";
    // Ten audio-engine periods take no less than 350 ms, and about ten of the reference's periods (the bounds the
    // wall clock once allowed, 500 ms give or take 150).
    EXPECT_GE(ticks.audioMs[11] - ticks.audioMs[1], 350.0);
    const int referencePeriods = ticks.audio[11] - ticks.audio[1];
    EXPECT_GE(referencePeriods, 7);
    EXPECT_LE(referencePeriods, 13);
    // Ten control periods, six of them before the first audio-engine tick, take no less than 750 ms, and about twenty
    // of the reference's periods (1,000 ms give or take 250).
    ASSERT_GE(ticks.controlMs.size(), 14u);
    EXPECT_GE(ticks.controlMs[13] - ticks.controlMs[3], 750.0);
    const int referencePeriodsOfControl = ticks.control[13] - ticks.control[3];
    EXPECT_GE(referencePeriodsOfControl, 15);
    EXPECT_LE(referencePeriodsOfControl, 25);
}
