// Engine start-up: brings the whole state model to life in its fixed order, and takes it down again.
#include "engine/EngineStart.h"

#include "ae/AudioEngineMeterTargets.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/CdummyAudioEngine.h"
#include "ae/Cglobals.h"
#include "ae/Csysconfig.h"
#include "ce/CcontrolEngine.h"
#include "console/NetworkStatus.h"
#include "docs/AppDataFiles.h"
#include "engine/AudioEngineTree.h"
#include "engine/EngineSeams.h"
#include "engine/FactoryDocuments.h"
#include "link/Link.h"
#include "ncl/Console.h"

#include <memory>

namespace
{
bool started = false;
std::unique_ptr<ce::Cstatestorage> ownedStorage;
std::unique_ptr<ae::AudioEngineMeterTargets> meterTargets;
std::unique_ptr<EngineSeams> seams;
ae::Csysconfig* systemConfig = nullptr;

/** One timer for both ticks of the running program. Every tick wakes the message thread, and two timers of the toolkit
    drift apart by a millisecond now and then, so they would wake it separately; the audio-engine tick (first after a
    second, then every 50 ms) and the editor-local control-engine tick (every 100 ms) are driven from here instead,
    at the same times, in one wake-up. The engines' own timers, which keep those times in a tree built without
    start-up, are stopped. */
class TickClock : public juce::Timer
{
public:
    TickClock(CaudioEngine& audioIn, CcontrolEngine& localIn) : audio(audioIn), local(localIn)
    {
        static_assert(CaudioEngine::firstTickMs % periodMs == 0 && CcontrolEngine::tickMs % periodMs == 0);
        audio.stopTimer();
        local.stopTimer();
        startTimer(periodMs);
    }

    ~TickClock() override { stopTimer(); }

    void timerCallback() override
    {
        // Counted in periods, as the engines' own timers count theirs.
        elapsedMs += periodMs;
        if (elapsedMs >= CaudioEngine::firstTickMs)
            audio.tick();
        if (elapsedMs % CcontrolEngine::tickMs == 0)
            local.tick();
    }

private:
    static constexpr int periodMs = CaudioEngine::tickMs;
    CaudioEngine& audio;
    CcontrolEngine& local;
    int64_t elapsedMs = 0;
};
std::unique_ptr<TickClock> tickClock;

void print(const char* text)
{
    if (consoleStream != nullptr)
        consoleStream->writeText(text);
}

ce::Cstatestorage& attachStateStorage(CcontrolEngine& local, int periodMs)
{
    if (local.stateStorage == nullptr)
    {
        ownedStorage = std::make_unique<ce::Cstatestorage>(periodMs);
        local.stateStorage = ownedStorage.get();
    }
    auto* mirror = CcontrolEngine::getMirror();
    ce::StateTrees trees;
    trees.audioEngine = audioEngine;
    trees.audioGlobals = audioEngine->globals;
    trees.localEngine = &local;
    trees.localGlobals = local.globals;
    trees.libraryActive = local.library != nullptr ? local.library->activeScene : nullptr;
    trees.mirror = mirror;
    trees.mirrorGlobals = mirror != nullptr ? mirror->globals : nullptr;
    local.stateStorage->setTrees(trees, local.globals != nullptr ? local.globals->noAutosave : nullptr);
    return *local.stateStorage;
}

void loadSystemConfig(ae::Csysconfig& config)
{
    if (!config.load())
    {
        print("FIO: persistent syscfg data could not be read.\n");
        config.resetToDefaults();
        config.saveIfChanged();
    }
    config.ipapply.notifyChange();
}
} // namespace

bool isEngineStarted()
{
    return started;
}

ae::Csysconfig* getSystemConfig()
{
    return systemConfig;
}

void startEngine(const EngineStartOptions& options)
{
    if (started)
        return;
    started = true;

    createConsoleStream();
    clearLogFlags();
    createPlatformCmds();
    initAppDataBaseFolder();
    if (audioEngineDriver == nullptr)
        createDummyDriver();
    createAudioEngine();
    seams = std::make_unique<EngineSeams>(*audioEngine);
    auto* local = CcontrolEngine::getLocal();
    tickClock = std::make_unique<TickClock>(*audioEngine, *local);
    auto& storage = attachStateStorage(*local, options.snapshotPeriodMs);

    audioEngine->start();
    audioEngine->execText("@", -1, ncl::editorSource, nullptr, false);
    audioEngine->waitIdle();
    ae::parseFactoryDocuments();

    auto* network = local->localState->setup->network;
    LinkSetup link;
    link.audioEngine = audioEngine;
    link.networkSync = network->sync;
    link.networkStatus = network->status;
    meterTargets = std::make_unique<ae::AudioEngineMeterTargets>(*audioEngine);
    link.meters = meterTargets.get();
    link.udpBindAddress = juce::SystemStats::getEnvironmentVariable(linkBindVariable, {});
    linkCreate(link);

    systemConfig = audioEngine->sysconfig;
    loadSystemConfig(*systemConfig);
    network->status->setInt(console::toInt(console::NetworkStatus::noConsole), ncl::noForce, ncl::editorSource);

    if (!storage.load(true))
    {
        print("Could not load console state.\n");
        print("Initializing console state...\n");
        applyFactoryDefaults(nullptr);
    }

    if (audioEngine->globals->startmute->isOn())
        for (auto* main : audioEngine->mains)
            main->mute->setIndex(1, ncl::noForce, ncl::editorSource);
    audioEngine->waitIdle();

    systemConfig->optMod.setIndex(0, ncl::noForce, ncl::editorSource);
    systemConfig->cnsmdl.setFromText("zarn", -1, ncl::noForce, ncl::editorSource);
    for (int layer = 0; layer < Clocal::editLayers; ++layer)
        local->localState->updateLayerStripCount(layer);
    if (options.setPaletteGamma != nullptr)
        options.setPaletteGamma(local->localPrefs->gamma->getValue());
    local->pageIndex->setIndex(24, ncl::noForce, ncl::editorSource);
}

void stopEngine()
{
    if (!started)
        return;
    tickClock.reset();
    linkDestroy();
    meterTargets.reset();
    if (auto* local = CcontrolEngine::getLocal(); local != nullptr && local->stateStorage == ownedStorage.get())
        local->stateStorage = nullptr;
    ownedStorage.reset();
    // The tree threads call through the seams: they stop before the providers go.
    audioEngine->stop();
    seams.reset();
    delete audioEngine;
    systemConfig = nullptr;
    started = false;
}
