// The application object: names the program, checks the command line and runs the start-up and shut-down order.
#include "app/ZARNEditApplication.h"

#include "app/DisplayCheck.h"
#include "app/FloatingWindowSlots.h"
#include "app/MainWindow.h"
#include "app/PopupLaunchers.h"
#include "ce/CcontrolEngine.h"
#include "engine/Cstatestorage.h"
#include "engine/EngineStart.h"
#include "platform/QuitSignals.h"
#include "resources/ImageCatalogue.h"
#include "shell/CommandLine.h"

ZARNEditApplication::ZARNEditApplication() = default;

ZARNEditApplication::~ZARNEditApplication() = default;

void ZARNEditApplication::initialise(const juce::String& commandLine)
{
    if (commandLine.isNotEmpty() && !parseCommandLine(getCommandLineParameterArray()))
    {
        quit();
        return;
    }
    // With nowhere to show a window the editor would run on unseen: it says so and stops before anything writes a
    // file, the engine or the toolkit's desktop.
    if (!checkDisplay("ZARN-Edit", "start ZARN-Edit from a desktop session"))
    {
        setApplicationReturnValue(1);
        quit();
        return;
    }
    // A termination request quits the way closing the window does: window state, final snapshot, exit code 0.
    platform::routeQuitSignals([this] { systemRequestedQuit(); });
    commandManager = std::make_unique<juce::ApplicationCommandManager>();
    mainWindow = std::make_unique<MainWindow>(getApplicationName(), *commandManager);
}

void ZARNEditApplication::shutdown()
{
    platform::restoreQuitSignals();
    // First: a pop-up left open is bound to the trees and may point at the windows' components.
    closeAllPopups();
    if (mainWindow == nullptr)
        return;

    if (auto* local = CcontrolEngine::getLocal(); local != nullptr && local->localPrefs != nullptr)
        local->localPrefs->windows[0]->state->setFromText(mainWindow->getWindowStateAsString().toRawUTF8());
    destroyWindowsAndSaveKeys(*commandManager);
    // The snapshot holds the window states just stored.
    writeStateSnapshotNow();
    mainWindow.reset();
    // Still before the toolkit shuts down: a window, tree or image destroyed at process exit would outlive it.
    destroyWindowsLeftToExit();
    stopEngine();
    resources::releaseImages();
}
