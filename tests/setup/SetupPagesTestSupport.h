// A started engine for the setup pages' tests, a window on the desktop to show a page in, scripted message boxes,
// the preferences put back after each test, and the call-out boxes a page opens.
#pragma once

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "support/PlacementChecks.h"
#include "support/ScopedPreferences.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace zarn::test
{
/**
    One engine for the suite. Each test gets a window on the desktop (show() puts a page in it, sized as the setup
    window sizes its pages), scripted message boxes, and its preferences put back when it ends; the call-out boxes it
    opened are closed. Console values a test changes it puts back itself.
*/
class SetupPageFixture : public ::testing::Test
{
protected:
    /** The size the setup window gives its pages in the editor. */
    static constexpr int pageWidth = 1214;
    static constexpr int pageHeight = 396;

    static void SetUpTestSuite() { startEngine(); }
    static void TearDownTestSuite() { stopEngine(); }

    void SetUp() override
    {
        preferences.emplace();
        window.setBounds(0, 0, 1230, 600);
        window.addToDesktop(0);
        window.setVisible(true);
    }

    void TearDown() override
    {
        closeCallOutBoxes();
        shown.reset();
        preferences.reset();
        pumpMessages(20);
    }

    /** Shows the page in the window at (0, 0), sized as a setup page unless it set its own size. */
    template <typename Page> Page& show(std::unique_ptr<Page> page)
    {
        auto& kept = *page;
        if (kept.getWidth() == 0)
            kept.setSize(pageWidth, pageHeight);
        window.addAndMakeVisible(kept);
        shown = std::move(page);
        pumpPostedMessages();
        return kept;
    }

    /** The content of the only open call-out box as T, once it opened; null when none opened or it is another. */
    template <typename T> static T* openedCallOut()
    {
        if (!pumpMessagesUntil([] { return openCallOutBoxes() == 1; }))
            return nullptr;
        return dynamic_cast<T*>(openCallOutContent());
    }

    static CcontrolEngine& local() { return *CcontrolEngine::getLocal(); }
    static Clocalprefs& prefs() { return *local().localPrefs; }

    ScriptedMessageBoxes boxes;
    std::optional<ScopedPreferences> preferences;
    juce::Component window;
    std::unique_ptr<juce::Component> shown;
};
} // namespace zarn::test
