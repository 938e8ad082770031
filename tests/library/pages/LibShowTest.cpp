// The SHOW tab over a started engine: CREATE and its refused names, SAVE and SAVE AS with their folders and the
// engine's real results, the questions of CLOSE and OPEN, and the scene's tag and MIDI text.
#include "LibraryWindowRig.h"
#include "support/CallOutRecorder.h"
#include "support/ScriptedMessageBoxes.h"

namespace
{
using zarn::test::pumpPostedMessages;

// Each helper acts and then pumps the posted messages, so a check placed after a helper sees what
// the page did with the action. Tests that turn the engine's forward off pick the outcome through
// result and read the requests back from calls.
class LibShowTest : public zarn::test::LibraryWindowRig
{
protected:
    void SetUp() override
    {
        // The base goes first because page() reaches the tab through window.
        LibraryWindowRig::SetUp();
        page().setDocumentEngine(&engine);
    }

    void TearDown() override
    {
        // The recorded call-outs are dropped before the base TearDown, so the recorder holds none
        // of them past it.
        callOuts.launches.clear();
        LibraryWindowRig::TearDown();
    }

    LibShow& page() { return window->getShowPage(); }

    void click(LibShow::Key key)
    {
        // triggerClick only posts the click, so without the pump the handler would not have run
        // when the test goes on.
        page().getKey(key).triggerClick();
        pumpPostedMessages();
    }

    /** The name editor's action with text typed into what it edits. */
    void type(ncl::CparStr& target, const char* text)
    {
        // The text must be in place before the notice is posted, since the notice itself carries
        // none. The target has to be what the last key edits: showName after CREATE or SAVE AS,
        // sceneTag after the tag key, midiText after the MIDI key.
        target.setFromText(text, -1, ncl::force);
        postCallbackEvent(&page(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
        pumpPostedMessages();
    }

    // button1 confirms and button2 declines; a question must be up for the answer to mean
    // anything.
    void answer(bool confirm)
    {
        (confirm ? alert->button1 : alert->button2)->triggerClick();
        pumpPostedMessages();
    }

    // An empty string stands for no open show, which is how the tests check that a CLOSE went
    // through.
    std::string active() const { return localLibrary->activeShow->getText(false); }
    // The name must bring its own extension, as in path("C.show").
    std::string path(const char* name) const { return (folder.getFullPathName() + "/" + name).toStdString(); }

    zarn::test::RecordingEngine engine;
    zarn::test::CallOutRecorder callOuts;
};
} // namespace

TEST_F(LibShowTest, CreateWithAnEmptyNameWritesNewShowAndOpensIt)
{
    EXPECT_FALSE(page().getKey(LibShow::saveKey).isEnabled());
    click(LibShow::createKey);
    ASSERT_NE(callOuts.contentOf<NameEditor>(), nullptr);
    // An empty name is not refused: the page falls back to NEW SHOW and adds the extension.
    type(page().showName, "");

    const auto file = folder.getChildFile("NEW SHOW.show");
    ASSERT_TRUE(file.existsAsFile());
    // The engine still forwards here, so this parses a file really written to disk.
    const auto parsed = juce::JSON::parse(file.loadFileAsString());
    EXPECT_EQ(parsed["type"].toString(), "showfile.1");
    EXPECT_EQ(active(), path("NEW SHOW.show"));
    EXPECT_EQ(libraryMode().getIndex(), libraryModeShow);
    for (auto [key, enabled] : {std::pair{LibShow::createKey, false},
                                {LibShow::folderKey, false},
                                {LibShow::closeKey, true},
                                {LibShow::saveAsKey, true},
                                {LibShow::saveKey, false}})
        EXPECT_EQ(page().getKey(key).isEnabled(), enabled) << key;
    // The fresh show has nothing to save; only the mark turns SAVE on, and the key is read after a
    // pump because its state may follow by message.
    page().markModified();
    pumpPostedMessages();
    EXPECT_TRUE(page().getKey(LibShow::saveKey).isEnabled());

    // With a show open, a triggered click on CREATE or SELECT FOLDER opens nothing.
    zarn::test::ScriptedMessageBoxes dialogs;
    // The list already holds the CREATE call-out from above, so the check compares with this count
    // and not with zero.
    const auto launched = callOuts.launches.size();
    // Both keys are off while a show is open, and a disabled JUCE button drops a triggered click.
    // Forcing them on lets the click through, so the handler itself has to refuse.
    page().getKey(LibShow::createKey).setEnabled(true);
    page().getKey(LibShow::folderKey).setEnabled(true);
    click(LibShow::createKey);
    click(LibShow::folderKey);
    EXPECT_EQ(callOuts.launches.size(), launched);
    EXPECT_TRUE(dialogs.choices().empty());
}

TEST_F(LibShowTest, ANameThatIsNoFileNameIsRefusedAndLeavesTheLibraryAsItWas)
{
    // The list covers both path separators, the parent directory alone and inside a path, a drive
    // colon and a control character.
    for (const char* name : {"a/b", "../../x", "..", "C:x", "a\\b", "tab\there"})
    {
        click(LibShow::createKey);
        type(page().showName, name);
        EXPECT_TRUE(alert->isVisible()) << name;
        EXPECT_EQ(alert->line1Label->getText(), "FILE I/O ERROR") << name;
        EXPECT_EQ(alert->line2Label->getText(), "WRONG FILE NAME") << name;
        EXPECT_EQ(active(), "") << name;
        EXPECT_EQ(libraryMode().getIndex(), libraryModeEdit) << name;
        // Hidden by hand, so that in the next pass a visible alert can only come from that pass's
        // name.
        alert->setVisible(false);
    }
    EXPECT_TRUE(engine.calls.empty());
    // Directories are counted too: "a/b" must not leave a folder "a" behind.
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
}

TEST_F(LibShowTest, SaveAsOffersTheFileNameAndWritesIntoTheModesFolder)
{
    engine.forward = false;
    const auto sub = folder.getChildFile("sub");
    sub.createDirectory();
    // The extension is cut only in its lower-case spelling: "A.show" is offered as "A", while
    // "A.SHOW" is offered whole.
    for (auto [show, offered] : {std::pair{"A.show", "A"}, {"A.SHOW", "A.SHOW"}})
    {
        localLibrary->activeShow->setFromText((sub.getFullPathName() + "/" + show).toRawUTF8(), -1, ncl::force);
        click(LibShow::saveAsKey);
        EXPECT_EQ(std::string(page().showName.getText(false)), offered);
    }
    // The show folder becomes sub while the library's own folder stays the parent. The same key
    // therefore writes sub/B.show in show mode and C.show beside sub in edit mode.
    localLibrary->setShowFolder((sub.getFullPathName() + "/").toRawUTF8());

    libraryMode().setIndex(libraryModeShow);
    click(LibShow::saveAsKey);
    type(page().showName, "B");
    libraryMode().setIndex(libraryModeEdit);
    click(LibShow::saveAsKey);
    type(page().showName, "C");
    // The recorded saveShow entries carry full paths, which is what tells the two folders apart.
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"saveShow " + sub.getFullPathName().toStdString() + "/B.show",
                                                      "saveShow " + path("C.show")}));
    EXPECT_EQ(active(), path("C.show"));

    // A write that fails keeps the mark and the show where they were.
    engine.result = false;
    // Both SAVE and SAVE AS fail from here on, so the mark must still read 1 and D must not become
    // the active show.
    page().markModified();
    click(LibShow::saveKey);
    click(LibShow::saveAsKey);
    type(page().showName, "D");
    EXPECT_EQ(page().modified.getIndex(), 1);
    EXPECT_EQ(active(), path("C.show"));
    engine.result = true;
    click(LibShow::saveKey);
    EXPECT_EQ(page().modified.getIndex(), 0);
    // The retried SAVE goes to C.show, which shows that the failed SAVE AS left no trace of D as
    // the target.
    EXPECT_EQ(engine.calls.back(), "saveShow " + path("C.show"));
}

TEST_F(LibShowTest, CloseAndOpenAskOnlyWhenModifiedWithScenesAndRunOnlyOnTheirOwnAnswer)
{
    // An empty show closes without a question, modified or not.
    openShow(0);
    // The mark alone is not enough for a question; with zero scenes there is nothing to lose.
    page().markModified();
    click(LibShow::closeKey);
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(active(), "");

    openShow(2);
    page().markModified();
    click(LibShow::closeKey);
    ASSERT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->line1Label->getText(), "CLOSE SHOW");
    EXPECT_EQ(alert->line2Label->getText(), "THERE ARE UNSAVED CHANGES");
    // Another owner's question takes the alert: its answer is not the page's.
    struct Other : juce::Button::Listener
    {
        void buttonClicked(juce::Button*) override { ++heard; }
        int heard = 0;
    } other;
    // The question code is the page's own and only the listener differs. A page that went by the
    // code alone would close the show on the answer below.
    alert->setQuestion(&other, LibShow::closeQuestion);
    answer(true);
    EXPECT_EQ(other.heard, 1);
    EXPECT_NE(active(), "");

    // The click asks afresh, now with the page as listener, so the same confirmation closes the
    // show, returns to edit mode and clears the mark.
    click(LibShow::closeKey);
    answer(true);
    EXPECT_EQ(active(), "");
    EXPECT_EQ(libraryMode().getIndex(), libraryModeEdit);
    EXPECT_EQ(page().modified.getIndex(), 0);

    // OPEN asks with its third line and, confirmed, opens the show selected when the repeated click runs.
    engine.forward = false;
    addFiles({"first.show", "second.show"});
    openShow(1);
    page().markModified();
    selectFile("first.show");
    click(LibShow::openKey);
    EXPECT_EQ(alert->line1Label->getText(), "OPEN SHOW");
    EXPECT_EQ(alert->line3Label->getText(), "THESE WILL BE LOST WHEN YOU OPEN A SHOW NOW");
    // The selection changes while the question is still up. The call list below holds second.show
    // alone, so the first click sent nothing to the engine.
    selectFile("second.show");
    answer(true);
    EXPECT_EQ(engine.calls, std::vector<std::string>{"loadShow second.show"});
    EXPECT_EQ(libraryMode().getIndex(), libraryModeShow);

    // A failed OPEN closes the show that was open.
    engine.result = false;
    // No answer follows this click: OPEN runs at once, the engine reports failure, and no show is
    // left active.
    click(LibShow::openKey);
    EXPECT_EQ(active(), "");
}

TEST_F(LibShowTest, ATagOrMidiTextEqualToTheScenesChangesNothing)
{
    openShow(1);
    auto& entry = localLibrary->getEntry(0);
    // Tag and MIDI text are written straight into the entry, past the page, so the modified mark
    // is still 0 when the edits start.
    std::strcpy(entry.tag, "#5");
    std::strcpy(entry.midiText, "C0 05");
    entry.selected = 1;
    page().setSelection(nullptr, &entry, path("S1.snap").c_str());
    EXPECT_TRUE(page().getKey(LibShow::editTagKey).isEnabled());

    click(LibShow::editTagKey);
    // The done notice arrives as for a real edit, but the text equals the stored "#5", so the mark
    // must stay at 0.
    type(page().sceneTag, "#5");
    click(LibShow::sendMidiKey);
    type(page().midiText, "C0 05");
    EXPECT_EQ(page().modified.getIndex(), 0);

    click(LibShow::editTagKey);
    // A different text must reach the entry itself, read below through the same reference, and set
    // the mark.
    type(page().sceneTag, "#7");
    click(LibShow::sendMidiKey);
    type(page().midiText, "C0 07");
    EXPECT_STREQ(entry.tag, "#7");
    EXPECT_STREQ(entry.midiText, "C0 07");
    EXPECT_EQ(page().modified.getIndex(), 1);
}
