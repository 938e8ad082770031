// The application object: names the program, checks the command line and runs the start-up and shut-down order.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/**
    The one instance the framework creates. It owns the command manager and the main window and hands the manager
    down to the window, which hands it on to its content; nothing finds it by itself. The main window's content
    starts the state engine; with no display to show it on, the start says so and quits with status 1 first.
    Shut-down closes the open pop-ups, stores the main window's state in the local preferences, deletes the surface,
    custom-control and effects windows and writes the key mappings, writes a last state snapshot, deletes the main
    window and last the floating windows left (the Dorvik panel). Several instances may run at once.
*/
class ZARNEditApplication : public juce::JUCEApplication
{
public:
    class MainWindow;

    ZARNEditApplication();
    /** Destroys the main window if one is left, then the command manager. */
    ~ZARNEditApplication() override;

    const juce::String getApplicationName() override { return "ZARN-Edit"; }
    const juce::String getApplicationVersion() override { return "3.3.4"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String&) override {}
    void systemRequestedQuit() override { quit(); }
    void memoryWarningReceived() override {}
    bool backButtonPressed() override { return false; }

private:
    // Declared first so that it goes last: the windows hold on to its key mappings while they live. Made once the
    // display is known to be there: its key mappings open the toolkit's desktop, which writes below the home folder.
    std::unique_ptr<juce::ApplicationCommandManager> commandManager;
    std::unique_ptr<MainWindow> mainWindow;
};
