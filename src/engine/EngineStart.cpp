// Engine start-up: brings the whole state model to life in its fixed order, and takes it down again.
#include "engine/EngineStart.h"

#include "ae/AudioEngineMeterTargets.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/CdummyAudioEngine.h"
#include "ae/Cglobals.h"
#include "ae/Csysconfig.h"
#include "ce/CcontrolEngine.h"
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
    auto& storage = attachStateStorage(*local, options.snapshotPeriodMs);

    audioEngine->start();
    audioEngine->execText("@", -1, 0, nullptr, false);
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
    network->status->setInt(0, false, 0);

    if (!storage.load(true))
    {
        print("Could not load console state.\n");
        print("Initializing console state...\n");
        applyFactoryDefaults(nullptr);
    }

    if (audioEngine->globals->startmute->isOn())
        for (auto* main : audioEngine->mains)
            main->mute->setIndex(1, false, 0);
    audioEngine->waitIdle();

    systemConfig->optMod.setIndex(0, false, 0);
    systemConfig->cnsmdl.setFromText("zarn", -1, false, 0);
    for (int layer = 0; layer < Clocal::editLayers; ++layer)
        local->localState->updateLayerStripCount(layer);
    if (options.setPaletteGamma != nullptr)
        options.setPaletteGamma(local->localPrefs->gamma->getValue());
    local->pageIndex->setIndex(24, false, 0);
}

void stopEngine()
{
    if (!started)
        return;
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
