// The application object: names the program, checks the command line and runs the start-up and shut-down order.
#include "app/ZARNEditApplication.h"

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "ce/CcontrolEngine.h"
#include "engine/Cstatestorage.h"
#include "platform/QuitSignals.h"

ZARNEditApplication::ZARNEditApplication() = default;

ZARNEditApplication::~ZARNEditApplication() = default;

juce::ApplicationCommandManager& ZARNEditApplication::getCommandManager()
{
    auto* app = dynamic_cast<ZARNEditApplication*>(juce::JUCEApplicationBase::getInstance());
    jassert(app != nullptr);
    return app->commandManager;
}

void ZARNEditApplication::initialise(const juce::String& commandLine)
{
    if (commandLine.isNotEmpty() && !parseCommandLine(getCommandLineParameterArray()))
    {
        quit();
        return;
    }
    // A termination request quits the way closing the window does: window state, final snapshot, exit code 0.
    platform::routeQuitSignals([this] { systemRequestedQuit(); });
    mainWindow = std::make_unique<MainWindow>(getApplicationName());
}

void ZARNEditApplication::shutdown()
{
    platform::restoreQuitSignals();
    if (mainWindow == nullptr)
        return;

    if (auto* local = CcontrolEngine::getLocal(); local != nullptr && local->localPrefs != nullptr)
        local->localPrefs->windows[0]->state->setFromText(mainWindow->getWindowStateAsString().toRawUTF8());
    // The snapshot holds the window state just stored.
    writeStateSnapshotNow();
    mainWindow.reset();
}
