// The one top-level window: hosts the main component, applies the GUI scale and restores its last position.
#pragma once

#include "app/ZARNEditApplication.h"

/**
    Resizable within 400 x 300 to 12000 x 10000 with the platform's title bar. A saved state text of 11 characters
    or more restores position, size and full-screen mode; otherwise the window is centred at the main component's
    size, or goes full screen when the displays' user area is smaller than that. Once it is on screen it loads the
    key mappings into the command manager it was handed and reopens the floating windows. Closing it quits the
    program.
*/
class ZARNEditApplication::MainWindow : public juce::DocumentWindow, private juce::AsyncUpdater
{
public:
    static constexpr int minimumWidth = 400;
    static constexpr int minimumHeight = 300;
    static constexpr int maximumWidth = 12000;
    static constexpr int maximumHeight = 10000;
    /** A saved state text shorter than this is ignored. */
    static constexpr int minimumStateLength = 11;

    /** commands: the application's command manager, handed on to the content; it outlives the window. */
    MainWindow(const juce::String& title, juce::ApplicationCommandManager& commands);
    ~MainWindow() override;

    /** Asks the running application to quit; the shut-down sequence stores what has to be stored. */
    void closeButtonPressed() override;

    /** Hands the focus on to the main component, which carries the command keys and Escape. */
    void focusGained(FocusChangeType cause) override;

private:
    /** Loads the key mappings, then restores the floating windows. */
    void handleAsyncUpdate() override;

    void placeOnDesktop();

    juce::ApplicationCommandManager& commands;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainWindow)
};
