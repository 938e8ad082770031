// The scope editor in the running editor, opened as a user opens it: the top bar's GLOBAL key edits the console's
// safes, SETUP then INIT CONSOLE asks for the initialisation's scope; a screenshot of each, closed with CANCEL; and
// INIT over channel 1 alone.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "app/ChannelSection.h"
#include "app/TopView.h"
#include "engine/EngineStart.h"
#include "gui_modules/ActionButton.h"
#include "gui_modules/MouseGestures.h"
#include "library/ScopeGate.h"
#include "library/pages/SnapshotScopeEdit.h"
#include "setup/Setup.h"
#include "support/EditorWindowRig.h"
#include "support/WindowShots.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using L = SnapshotScopeEdit::Layout;

// Works the real window from outside: a page key is pressed, messages are pumped until the target
// shows, and the SnapshotScopeEdit is then taken from the open call-out box. gtest builds a new
// fixture, and so a new window, for each test, while the engine is stopped after the suite's last
// one. Scope texts and strip names are engine state, so TearDown resets the scopes between tests.
// An editor pointer is good until its box closes; the next opening has to fetch a new one.
class ScopeEditorWindowTest : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { stopEngine(); }

    void TearDown() override
    {
        // TearDown runs before the rig member is destroyed, so a box left open by a failed ASSERT
        // closes while its window still stands.
        zarn::test::closeCallOutBoxes();
        if (auto* mirror = CcontrolEngine::getMirror())
            library::forEachScopeString(*mirror->scopes, [](ncl::CparStr* s) { s->setFromText("", -1); });
    }

    /** The window with the editor's box over it, written as name in the home folder and in ZARN_SCREENSHOTS. */
    void shoot(SnapshotScopeEdit& editor, const char* name)
    {
        auto* box = dynamic_cast<juce::CallOutBox*>(editor.getParentComponent());
        ASSERT_NE(box, nullptr);
        const auto shot = zarn::test::writeShotWithBox(*rig.window->getContentComponent(), *box, name);
        if (const char* chosen = std::getenv("ZARN_SCREENSHOTS"); chosen != nullptr && *chosen != 0)
        {
            // The window, and the whole panel, which reaches past a small test window.
            const juce::File folder{juce::String(chosen)};
            const std::pair<juce::String, juce::Image> shots[] = {
                {name, shot},
                {juce::String("panel-") + name, editor.createComponentSnapshot(editor.getLocalBounds(), true, 1.0f)}};
            for (const auto& [file, image] : shots)
            {
                juce::FileOutputStream out(folder.getChildFile(file));
                // FileOutputStream opens an existing file at its end, so without the rewind and
                // the cut a second run would append its picture to the old one.
                out.setPosition(0);
                out.truncate();
                juce::PNGImageFormat().writeImageToStream(image, out);
            }
        }
    }

    /** Closes the editor with its CANCEL key and waits for the box to go. */
    static void cancel(SnapshotScopeEdit& editor)
    {
        auto& close = editor.getButton(L::closeButton);
        EXPECT_EQ(close.caption.getText(), "CANCEL");
        close.triggerClick();
        // triggerClick posts the click instead of running it, so the box stays open until messages
        // are pumped.
        EXPECT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));
    }

    ::Setup& setupPage()
    {
        rig.main().getChannelSection().getPageButton(app::setupButton).triggerClick();
        pumpMessagesUntil([this] { return page().isShowing(); });
        return page();
    }

    ::Setup& page()
    {
        // The leading :: matters: testing::Test has a member named Setup, there to catch a
        // misspelt SetUp, and it would hide the page's class inside this fixture.
        return *dynamic_cast<::Setup*>(&rig.main().getChannelSection().getPageView(app::PageView::setup));
    }

    zarn::test::EditorWindowRig rig;
};

TEST_F(ScopeEditorWindowTest, GlobalEditsTheConsoleSafes)
{
    auto* mirror = CcontrolEngine::getMirror();
    // The mark's position names the channel: two blanks and a plus mark index 2, channel 3, which
    // dot 2 has to show as covered.
    mirror->scopes->channels->setFromText("  +", -1);
    rig.main().getChannelSection().getPageButton(app::libraryButton).triggerClick();
    auto& top = rig.main().getChannelSection().getTopView();
    ASSERT_TRUE(pumpMessagesUntil([&] { return top.getGlobalSafesButton().isShowing(); }));
    top.buttonClicked(&top.getGlobalSafesButton());
    auto* editor = zarn::test::openedCallOut<SnapshotScopeEdit>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getMode(), scopes::consoleSafes);
    EXPECT_FALSE(editor->getActionButton().isVisible());
    EXPECT_EQ(editor->getDot(2).getState(), scopes::covered);
    // Compares pointers, not texts: the dot must hold the mirror's own string, and an equal copy
    // would fail here.
    EXPECT_EQ(editor->getDot(2).getScope(), mirror->scopes->channels);

    shoot(*editor, "scope-editor-global.png");
    cancel(*editor);
}

TEST_F(ScopeEditorWindowTest, InitConsoleAsksForItsScopeAndInitialisesOnlyChannelOne)
{
    auto* first = audioEngine->strips[0]->name;
    auto* second = audioEngine->strips[1]->name;
    first->setFromText("KICK", -1);
    second->setFromText("SNARE", -1);
    auto& setup = setupPage();

    setup.buttonClicked(&setup.getInitButton());
    auto* editor = zarn::test::openedCallOut<SnapshotScopeEdit>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getMode(), scopes::consoleInit);
    EXPECT_TRUE(editor->getDot(scopes::safesDot).isVisible());
    shoot(*editor, "scope-editor-init.png");
    cancel(*editor);
    EXPECT_STREQ(first->getText(false), "KICK");

    setup.buttonClicked(&setup.getInitButton());
    // The first editor went with its box, so the pointer is fetched again before use.
    editor = zarn::test::openedCallOut<SnapshotScopeEdit>();
    ASSERT_NE(editor, nullptr);
    zarn::test::click(*editor, editor->getDot(0).getBounds().getCentre().toFloat());
    editor->buttonClicked(&editor->getButton(L::smallAll));
    editor->buttonClicked(&editor->getActionButton());
    ASSERT_TRUE(pumpMessagesUntil([&] { return juce::String(first->getText(false)) != "KICK"; }));
    // Read after channel 1 has changed; before that, SNARE would stand whether or not the scope
    // was kept.
    EXPECT_STREQ(second->getText(false), "SNARE");
    EXPECT_TRUE(pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));
}
} // namespace
