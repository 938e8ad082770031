// The one top-level window: hosts the main component, applies the GUI scale and restores its last position.
#include "app/MainWindow.h"

#include "app/FloatingWindowSlots.h"
#include "app/KeyMappingsFile.h"
#include "app/MainComponent.h"
#include "ce/CcontrolEngine.h"

namespace
{
// Palette grey6 at the default gamma; the opaque main component covers it.
const juce::Colour windowBackground(0xffc0c0c0);

Clocalprefs* localPreferences()
{
    auto* local = CcontrolEngine::getLocal();
    return local != nullptr ? local->localPrefs : nullptr;
}
} // namespace

ZARNEditApplication::MainWindow::MainWindow(const juce::String& title, juce::ApplicationCommandManager& commandsIn)
    // Put on the desktop only once the title bar is chosen: switching it on a desktop window would show the
    // window, empty and small, for the whole engine start-up.
    : juce::DocumentWindow(title, windowBackground, juce::DocumentWindow::allButtons, false), commands(commandsIn)
{
    setResizable(true, false);
    setResizeLimits(minimumWidth, minimumHeight, maximumWidth, maximumHeight);
    setOpaque(true);
    setUsingNativeTitleBar(true);
    addToDesktop(getDesktopWindowStyleFlags());
    setContentOwned(new MainComponent(*this, commands), true);

    if (auto* prefs = localPreferences())
        juce::Desktop::getInstance().setGlobalScaleFactor(prefs->guiScale->getValue());
    placeOnDesktop();

    setVisible(true);
    toFront(true);
    setWantsKeyboardFocus(true);
    triggerAsyncUpdate();
}

ZARNEditApplication::MainWindow::~MainWindow()
{
    cancelPendingUpdate();
    clearContentComponent();
}

void ZARNEditApplication::MainWindow::handleAsyncUpdate()
{
    auto* main = dynamic_cast<MainComponent*>(getContentComponent());
    if (main == nullptr)
        return;
    loadKeyMappings(*main, commands);
    restoreWindows(*main);
}

void ZARNEditApplication::MainWindow::focusGained(FocusChangeType)
{
    // The window wants the focus so that it has it as soon as it shows, but the keys belong to its content.
    if (auto* content = getContentComponent())
        content->grabKeyboardFocus();
}

void ZARNEditApplication::MainWindow::placeOnDesktop()
{
    juce::String saved;
    if (auto* prefs = localPreferences())
        saved = prefs->windows[0]->state->getString()->getText();
    if (saved.length() >= minimumStateLength && restoreWindowStateFromString(saved))
        return;

    juce::Rectangle<int> userArea;
    for (const auto& display : juce::Desktop::getInstance().getDisplays().displays)
        userArea = userArea.getUnion(display.userArea);
    if (userArea.getWidth() < MainComponent::defaultWidth || userArea.getHeight() < MainComponent::defaultHeight)
        setFullScreen(true);
    else
        centreWithSize(getWidth(), getHeight());
}

void ZARNEditApplication::MainWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}
