// The library page in the running editor, as a user reaches it: its page button shows the library window over the
// working folder in EDIT mode; a show of a dozen scenes opens in SHOW mode; the keyboard's show commands act on the
// editor's show as the window's keys do; a tab's SAVE that the disk cannot take says so in the window. Pictures of both
// views go to the test's home folder, or to the folder ZARN_SCREENSHOTS names.
#include "../gui_modules/MouseGestures.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "app/ChannelSection.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "library/ShowFile.h"
#include "library/pages/LibChannel.h"
#include "library/pages/LibFx.h"
#include "library/pages/LibSnap.h"
#include "library/pages/LibSnip.h"
#include "library/pages/Library.h"
#include "popups/AlertWin.h"
#include "popups/NameEditor.h"
#include "shell/ShowList.h"
#include "support/ConsoleLines.h"
#include "support/EditorWindowRig.h"
#include "support/FullDisk.h"
#include "support/ScopedHome.h"
#include "support/WindowShots.h"

#include <cstdlib>
#include <cstring>
#include <set>

namespace
{
using zarn::test::EditorWindowRig;
using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;

// Both tests build a fresh editor window and drive it by clicks and key presses, then wait with
// pumpMessagesUntil for the result, since the window reacts through the message loop. The two
// helpers are static and keep no state, but writeShow fills the local control engine's library, so
// a test that calls it has to empty that library again.
class LibraryPage : public ::testing::Test
{
protected:
    // Runs once after the last test of the suite, not after each.
    static void TearDownTestSuite() { stopEngine(); }

    /** The picture of the page, written as name; fails when it is blank or of one colour. */
    static void shoot(juce::Component& page, const juce::File& folder, const char* name)
    {
        const auto shot = page.createComponentSnapshot(page.getLocalBounds(), true, 1.0f);
        const char* chosen = std::getenv("ZARN_SCREENSHOTS");
        // A variable that is unset or set to an empty text leaves the pictures in folder.
        const auto target = chosen != nullptr && *chosen != 0 ? juce::File(juce::String(chosen)) : folder;
        const auto file = target.getChildFile(name);
        // A juce::FileOutputStream opened on an existing file writes on from its end, so an
        // earlier picture has to go first.
        file.deleteFile();
        {
            // The inner block closes the stream, so the file is complete before the colours are
            // counted. A failed ASSERT here leaves only shoot; the calling test goes on.
            juce::FileOutputStream out(file);
            ASSERT_TRUE(out.openedOk());
            EXPECT_TRUE(juce::PNGImageFormat().writeImageToStream(shot, out));
        }
        // Every third pixel of every third row is sampled, a ninth of the picture. Four different
        // colours among them are enough to pass.
        std::set<juce::uint32> colours;
        for (int y = 0; y < shot.getHeight(); y += 3)
            for (int x = 0; x < shot.getWidth(); x += 3)
                colours.insert(shot.getPixelAt(x, y).getARGB());
        EXPECT_GT(colours.size(), 3u) << name;
    }

    /** A show of a dozen scenes in folder: linked, skipped, tagged, failed, with MIDI texts and each kind. */
    static juce::File writeShow(const juce::File& folder)
    {
        struct Scene
        {
            const char* name;
            const char* file;
            int kind;
            const char* tag;
            bool skip, link;
        };
        // The order matters: a scene's place here is the cursor number the test expects. Places 1
        // and 2 are linked, so a recall started at 1 runs on to 3; place 4 is skipped and linked
        // to 5, so the next stop after that is 6.
        const Scene scenes[] = {
            {"Doors", "Doors.snap", fileTypeSnapshot, "#1", false, false},
            {"Walk in", "act1/Walk in.snap", fileTypeSnapshot, "#1.2", false, true},
            {"Band on", "act1/Band.snap", fileTypeSnapshot, "", false, true},
            {"Click", "act1/click.wav", fileTypeAudio, "#0", false, false},
            {"Hall", "verb.fx", fileTypeFx, "", true, true},
            {"Plate", "plate.fx", fileTypeFx, "", false, false},
            {"Vocal", "Vocal.chn", fileTypeChannel, "#16385", false, false},
            {"Bass bus", "Bass.bus", fileTypeBus, "", false, false},
            {"Mains", "Mains.main", fileTypeMain, "#3", false, false},
            {"Snip", "Drums.snip", fileTypeSnippet, "", false, false},
            {"Encore", "Encore.snap", fileTypeSnapshot, "#128.128", false, false},
            {"Close", "Close.snap", fileTypeSnapshot, "", false, false},
        };
        auto& library = *CcontrolEngine::getLocal()->library;
        // Three of the scenes' files lie in act1, so it must exist before the loop writes them.
        folder.getChildFile("act1").createDirectory();
        int i = 0;
        for (const auto& s : scenes)
        {
            folder.getChildFile(s.file).replaceWithText("{}");
            auto& e = library.getEntry(i);
            // An entry may still hold an earlier scene. Clearing it also zeroes what the loop does
            // not set, which is why the MIDI text and the failed mark are written only after the
            // loop.
            std::memset(&e, 0, sizeof e);
            std::snprintf(e.name, sizeof e.name, "%s", s.name);
            std::snprintf(e.path, sizeof e.path, "%s/%s", folder.getFullPathName().toRawUTF8(), s.file);
            e.kind = s.kind;
            // The bus scene gets target 3, each other kind 2.
            e.target = s.kind == fileTypeBus ? 3 : 2;
            std::snprintf(e.tag, sizeof e.tag, "%s", s.tag);
            e.flagS = s.skip ? 1 : 0;
            e.flagL = s.link ? 1 : 0;
            ++i;
        }
        // Entry 2 is "Band on", and entry 6 below is "Vocal"; reordering the table would move both
        // marks to other scenes.
        std::snprintf(library.getEntry(2).midiText, 64, "B0 07 7F");
        library.getEntry(6).flagE = 1;
        // Here i is the number of scenes, 12, which the window later shows as "12 SCNS". The list
        // is rebuilt last, from the finished entries and count.
        library.setCount(i);
        library.rebuildList();
        const auto show = folder.getChildFile("tour.show");
        // An ASSERT cannot be used in a function that returns a value, so a failed save is
        // recorded and the caller still tries to load the file.
        EXPECT_TRUE(saveShowFile(show));
        return show;
    }
};

} // namespace

TEST_F(LibraryPage, ThePageButtonShowsTheWindowWhoseShowViewAndKeysWork)
{
    // Declared before the rig and so destroyed after it: the home outlasts the window.
    zarn::test::ScopedHome home("zarn-library-page");
    zarn::test::ConsoleLines quiet(zarn::test::ConsoleLines::discard);
    EditorWindowRig rig;
    auto* window = dynamic_cast<Library*>(&rig.main().getChannelSection().getPageView(app::PageView::library));
    ASSERT_NE(window, nullptr);
    auto& browser = window->getBrowser();
    EXPECT_EQ(browser.getBounds(), juce::Rectangle<int>(8, 64, 548, 372));
    EXPECT_EQ(libraryMode().getIndex(), libraryModeEdit);
    EXPECT_EQ(libraryTab().getIndex(), libraryTabSnap);

    // The working folder of "libhomedir", made at start; what a document writer adds shows at its notice.
    const auto libraryHome = juce::File(juce::String(ncl::textOf(EditorWindowRig::preferences().libraryHome)));
    ASSERT_TRUE(libraryHome.isDirectory());
    const auto folder = libraryHome.getChildFile("zarn-library-page-test");
    // Remains of a run that broke off would upset the count of five below.
    folder.deleteRecursively();
    folder.createDirectory();
    for (const char* name : {"Opening.snap", "Lead~vocal.chn", "verb.fx", "Drums.snip", "click.wav"})
        folder.getChildFile(name).replaceWithText("{}");
    browser.setFolder(folder.getFullPathName().toRawUTF8());
    // No message is pumped in between, so setFolder must have listed the folder by the time it
    // returns.
    ASSERT_EQ(browser.getFileList().count, 5);

    // triggerClick only posts the click; the page shows once the message loop has delivered it.
    rig.main().getChannelSection().getPageButton(7).triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return window->isShowing(); }));
    shoot(*window, home.folder, "library-edit.png");

    // writeShow runs first and leaves the same scenes in the library, so the load reads back what
    // memory already holds.
    ASSERT_TRUE(loadShowFile(writeShow(folder), Quiet::yes));
    ASSERT_TRUE(pumpMessagesUntil([&] { return window->isShowOpen(); }));
    EXPECT_EQ(window->getKey(Library::showKey).caption.getText(), "12 SCNS");
    window->getKey(Library::showKey).triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return window->isShowView(); }));
    EXPECT_TRUE(window->getLocalList().isVisible());
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(window->getLocalList().getRow(0).getContent().name, "Doors");
    shoot(*window, home.folder, "library-show.png");

    // The keyboard's show commands move the editor's cursor and recall, as NEXT and GO do.
    auto& library = *CcontrolEngine::getLocal()->library;
    // Back in EDIT mode, the key presses below have to work without the show view's mode.
    libraryMode().setIndex(libraryModeEdit);
    showlist::setCursor(library, 0);
    ASSERT_TRUE(rig.press("alt + cursor right"));
    EXPECT_EQ(showlist::cursorOf(library), 1);
    ASSERT_TRUE(rig.press("alt + G"));
    EXPECT_EQ(library.activeIndex->getIndex(), 4); // the chain 1 to 3 recalled to its end
    ASSERT_TRUE(rig.press("alt + cursor right"));
    EXPECT_EQ(showlist::cursorOf(library), 6); // past the chain's followers and the skipped chain

    // Empties the library and the show's name so that no scene stays behind for a later test. The
    // pump lets the window take in the change before the scenes' files are deleted.
    library.setCount(0);
    library.rebuildList();
    library.activeShow->setFromText("", -1, ncl::force);
    pumpMessages(20);
    folder.deleteRecursively();
}

TEST_F(LibraryPage, ATabsSaveThatTheDiskCannotTakeIsShownInTheWindow)
{
    zarn::test::ScopedHome home("zarn-library-full");
    zarn::test::ConsoleLines quiet(zarn::test::ConsoleLines::discard);
    EditorWindowRig rig;
    ASSERT_TRUE(rig.press("F8"));
    auto* window = dynamic_cast<Library*>(&rig.main().getChannelSection().getPageView(app::PageView::library));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return window->isShowing(); }));
    const auto folder = home.folder.getChildFile("full");
    ASSERT_TRUE(folder.createDirectory());
    window->getBrowser().setFolder(folder.getFullPathName().toRawUTF8());
    // A click through the window needs its target on screen and enabled, which may take some
    // messages after a tab change. The pump afterwards lets the click take effect, as the name
    // editor is looked up right after it.
    const auto click = [&rig](juce::Component& target)
    {
        ASSERT_TRUE(pumpMessagesUntil([&] { return target.isShowing() && target.isEnabled(); }));
        zarn::test::clickThroughWindow(*rig.window, target, juce::ModifierKeys::leftButtonModifier);
        pumpMessages(10);
    };

    // title is the alert's first line. A null message means the alert has no middle text, so "DISK
    // FULL" moves up from the third line to the second and the third stays empty, as for SNAP;
    // SNIP fills all three.
    struct Tab
    {
        int tab;
        juce::Component& saveKey;
        const char* file;
        const char* title;
        const char* message;
    };
    const Tab tabs[] = {
        {libraryTabSnap, window->getSnapPage().getKey(LibSnap::saveKey), "S1.snap", "SNAPSHOT SAVE ERROR", nullptr},
        {libraryTabSnip, window->getSnipPage().getKey(LibSnip::saveKey), "S1.snip", "FILE WRITE ERROR",
         "DURING SNIPPET SAVE"},
        {libraryTabFx, window->getFxPage().getKey(LibFx::saveKey), "S1.fx", "FX PRESET SAVE ERROR", nullptr},
        {libraryTabChan, window->getChannelPage().getKey(LibChannel::saveKey), "S1.chn", "CHANNEL PRESET SAVE ERROR",
         nullptr},
    };
    // A snippet holds what is recorded: one name, so that SNIP can save.
    audioEngine->strips[0]->name->setRecorded(true);
    for (const auto& tab : tabs)
    {
        SCOPED_TRACE(tab.file);
        // The tab must be chosen first, or its save key would not come on screen and the click
        // would wait in vain.
        libraryTab().setIndex(tab.tab);
        click(tab.saveKey);
        auto* editor = zarn::test::openedCallOut<NameEditor>();
        ASSERT_NE(editor, nullptr);
        editor->textField.insertTextAtCaret("S1");
        {
            // The disk is full only from the Return key until the alert shows, so a save carried
            // out in a later message still meets it. The block ends before the checks.
            zarn::test::FullDisk full;
            editor->textField.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
            ASSERT_TRUE(pumpMessagesUntil([] { return alertWin != nullptr && alertWin->isVisible(); }));
        }
        EXPECT_EQ(alertWin->line1Label->getText(), tab.title);
        EXPECT_EQ(alertWin->line2Label->getText(), tab.message != nullptr ? tab.message : "DISK FULL");
        EXPECT_EQ(alertWin->line3Label->getText(), tab.message != nullptr ? "DISK FULL" : "");
        // A failed save must not leave an empty or partial file under the chosen name.
        EXPECT_FALSE(folder.getChildFile(tab.file).exists());
        // An alert left visible would satisfy the next round's wait at once, with this round's
        // text still in it.
        alertWin->setVisible(false);
        // With the old name editor closed, the next round's lookup can only find the one its own
        // click opened.
        zarn::test::closeCallOutBoxes();
    }
    // Takes back the recording mark set before the loop, so it does not reach a later test.
    audioEngine->clearRecord(false);
}
