// The program's own window objects for one GUI test: the application, a command manager, the main window with its
// main component, the key mappings loaded and the floating windows restored as after start-up.
#pragma once

#include "app/FloatingWindowSlots.h"
#include "app/KeyMappingsFile.h"
#include "app/MainComponent.h"
#include "app/MainWindow.h"
#include "app/PopupLaunchers.h"
#include "ce/CcontrolEngine.h"
#include "support/AppWindows.h"
#include "support/ScopedPreferences.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <memory>
#include <optional>

namespace zarn::test
{
/**
    Builds the main window as the application does and runs its asynchronous start (key mappings, window restore)
    with no floating window marked, "winrestore" off and no key-mappings file, unless prepare() changes that first,
    and has the window's start-up events handled. Afterwards it closes the pop-ups and takes the windows down in the
    program's shut-down order and puts the preferences back as they were before prepare(). The engine keeps running
    between tests; the suite stops it.
*/
class EditorWindowRig
{
public:
    explicit EditorWindowRig(const std::function<void(Clocalprefs&)>& prepare = {})
    {
        window = std::make_unique<ZARNEditApplication::MainWindow>("ZARN-Edit", commandManager);
        // The engine runs from here on, so the application-data folder is known.
        keyMappingsFile().deleteFile();
        resetWindowPreferences();
        restored.emplace();
        if (prepare)
            prepare(preferences());
        pumpMessagesUntil([this] { return commands().getNumCommands() > 0; });
        pumpPostedMessages();
        settleWindowEvents();
    }

    ~EditorWindowRig()
    {
        closeAllPopups();
        window.reset();
        destroyWindowsLeftToExit();
        restored.reset();
        keyMappingsFile().deleteFile();
    }

    EditorWindowRig(const EditorWindowRig&) = delete;
    EditorWindowRig& operator=(const EditorWindowRig&) = delete;

    static Clocalprefs& preferences() { return *CcontrolEngine::getLocal()->localPrefs; }
    juce::ApplicationCommandManager& commands() { return commandManager; }
    MainComponent& main() { return *dynamic_cast<MainComponent*>(window->getContentComponent()); }

    /** A key pressed in the main window: its main component's key listener, the command mappings, sees it. */
    bool press(const char* key)
    {
        return commands().getKeyMappings()->keyPressed(juce::KeyPress::createFromDescription(key), &main());
    }

    /** A key pressed in another window, delivered by the platform's window as a real key press is. */
    static bool pressIn(juce::Component& floating, const char* key)
    {
        auto* peer = floating.getPeer();
        return peer != nullptr && peer->handleKeyPress(juce::KeyPress::createFromDescription(key));
    }

    /**
        Types a key into the main window through the display, as a keyboard does (XDisplay::typeKey: "plus" comes
        with Shift, "KP_Add" without), with the keyboard focus on the main component, until done() holds; false
        when it never does. Another program's window on the shared display may take the focus between the two, and
        a key that finds no focus runs no command: it is typed again. A key not yet heard may only be late, held in
        the display library's queue or behind a slow page on a loaded machine, so it is typed again only once every
        event sent before it has been handled without it: a key is never typed twice into the main component.
    */
    bool typeKey(const char* keysym, const std::function<bool()>& done)
    {
        XDisplay display;
        if (!display.isOpen())
            return false;
        struct Heard final : juce::KeyListener
        {
            bool keyPressed(const juce::KeyPress&, juce::Component*) override
            {
                ++presses;
                return false;
            }
            int presses = 0;
        } heard;
        main().addKeyListener(&heard);
        const auto id = (unsigned long) window->getWindowHandle();
        bool typed = false;
        for (int k = 0; k < typeTries && !typed; ++k)
        {
            main().grabKeyboardFocus();
            if (!pumpMessagesUntil([this] { return main().hasKeyboardFocus(true); }, settleWaitMs))
                continue;
            if (!display.typeKey(id, keysym))
                break;
            auto heardOrDone = [&] { return heard.presses > 0 || done(); };
            if (pumpMessagesUntil(heardOrDone, typeWaitMs))
                typed = true;
            else if (settleWindowEvents(typeSettleTries))
                typed = heardOrDone();
            else
                break; // whether the key arrived is unknown: typing it again might step twice
        }
        main().removeKeyListener(&heard);
        return typed && pumpMessagesUntil(done, doneWaitMs);
    }

    /**
        Has the toolkit handle every event the display has sent the program so far; a test calls it after opening a
        window and before it opens a pop-up. A real click reaches a window through the display, behind those events;
        a test's click goes straight to a component, ahead of them, and the display library may keep them queued
        until more arrive. A window's own early events handled while a pop-up is open look like a drag of its title
        bar, and the toolkit closes the pop-up. A pointer motion sent from another connection to a small window made
        for it comes behind them all, and that window hears it once they have been handled; false when it never
        does within the tries.
    */
    bool settleWindowEvents(int tries = settleTries)
    {
        XDisplay display;
        if (!display.isOpen())
            return false;
        struct Probe final : juce::Component
        {
            void mouseMove(const juce::MouseEvent& e) override { heard = e.getPosition() == marker; }
            const juce::Point<int> marker{2, 2};
            const juce::Point<int> offMarker{1, 1};
            bool heard = false;
        } probe;
        probe.setBounds(0, 0, 4, 4);
        probe.addToDesktop(juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowIgnoresKeyPresses);
        probe.setVisible(true);
        const auto id = (unsigned long) probe.getWindowHandle();
        // Sent again while unheard: the display library may take it into its queue unseen, as it did the others.
        for (int k = 0; k < tries && !probe.heard; ++k)
        {
            // The toolkit tells no component of a motion to where its pointer already stands, and an earlier probe
            // may have left it on the marker: each round moves it off first.
            display.sendPointerMotion(id, probe.offMarker.x, probe.offMarker.y);
            display.sendPointerMotion(id, probe.marker.x, probe.marker.y);
            pumpMessagesUntil([&] { return probe.heard; }, settleWaitMs);
        }
        return probe.heard;
    }

    // Declared first: the windows need them while they live. The application adds its quit command to the
    // manager, as in the program.
    ZARNEditApplication application;
    juce::ApplicationCommandManager commandManager;
    std::unique_ptr<ZARNEditApplication::MainWindow> window;

private:
    static constexpr int settleTries = 40;
    static constexpr int settleWaitMs = 50;
    static constexpr int typeTries = 5;
    static constexpr int typeWaitMs = 1000;
    static constexpr int typeSettleTries = 200;
    static constexpr int doneWaitMs = 10000;

    static void resetWindowPreferences()
    {
        auto& prefs = preferences();
        prefs.windowRestore->setIndex(0);
        for (int k = 0; k < Clocalprefs::windowSlots; ++k)
        {
            prefs.windows[k]->activePage->setIndex(0);
            prefs.windows[k]->state->setFromText("");
            prefs.windowOnTop[k]->setIndex(k >= 1 && k <= 7 ? 1 : 0);
        }
    }

    std::optional<ScopedPreferences> restored;
};
} // namespace zarn::test
