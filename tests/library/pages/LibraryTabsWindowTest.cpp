// The SHOW and SNAP tabs in the running editor, tried as a new user would: a show created, a snapshot saved into
// it, the show saved, with pictures of both tabs.
#include "LibraryWindowRig.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "support/ComponentShot.h"
#include "support/EditorWindowRig.h"
#include "support/WindowShots.h"

#include <gtest/gtest.h>

using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

namespace
{
class LibraryTabsWindow : public ::testing::Test
{
protected:
    // The rig starts the engine: its threads stop before the program's statics go.
    static void TearDownTestSuite() { stopEngine(); }
};
} // namespace

TEST_F(LibraryTabsWindow, ANewUserCreatesAShowSavesASnapshotIntoItAndSavesTheShow)
{
    const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("tabs", "");
    folder.createDirectory();
    const auto show = folder.getChildFile("NEW SHOW.show");
    {
        zarn::test::EditorWindowRig rig;
        const auto click = [&rig](juce::Component& target)
        {
            ASSERT_TRUE(pumpMessagesUntil([&] { return target.isShowing() && target.isEnabled(); }));
            zarn::test::clickThroughWindow(*rig.window, target, juce::ModifierKeys::leftButtonModifier);
            pumpMessages(10);
        };
        const auto typeAndReturn = [](const char* text)
        {
            auto* editor = zarn::test::openedCallOut<NameEditor>();
            ASSERT_NE(editor, nullptr);
            editor->textField.insertTextAtCaret(text);
            editor->textField.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
            pumpMessages(10);
        };

        ASSERT_TRUE(rig.press("F8"));
        Library* library = zarn::test::shownLibrary(rig.main(), folder);
        ASSERT_NE(library, nullptr);

        click(library->getTab(libraryTabShow));
        click(library->getShowPage().getKey(LibShow::createKey));
        typeAndReturn("");
        ASSERT_TRUE(pumpMessagesUntil([&] { return show.existsAsFile(); }));

        click(library->getTab(libraryTabSnap));
        click(library->getSnapPage().getKey(LibSnap::saveKey));
        typeAndReturn("S1");
        ASSERT_TRUE(pumpMessagesUntil([&] { return folder.getChildFile("S1.snap").existsAsFile(); }));
        pumpMessages(20);
        EXPECT_GT(zarn::test::shoot(*library, "library-snap.png"), 20u);

        click(library->getTab(libraryTabShow));
        click(library->getShowPage().getKey(LibShow::saveKey));
        pumpMessages(20);
        EXPECT_GT(zarn::test::shoot(*library, "library-show.png"), 20u);

        const auto parsed = juce::JSON::parse(show.loadFileAsString());
        const auto scenes = parsed["scenes"];
        EXPECT_EQ((int) scenes["count"], 1);
        EXPECT_EQ(scenes["1"]["name"].toString(), "S1");
        EXPECT_EQ(scenes["1"]["file"].toString(), "S1.snap");
        // Type 0, a snapshot, as the show file writes it.
        EXPECT_EQ(scenes["1"]["type"].toString(), libraryFileTypeText(fileTypeSnapshot, true));
        EXPECT_EQ(library->getShowPage().modified.getIndex(), 0);

        library->getShowPage().getKey(LibShow::closeKey).triggerClick();
        pumpMessages(10);
    }
    folder.deleteRecursively();
}
