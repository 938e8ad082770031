// The SNAP tab over a started engine: the keys a selection enables, the engine calls of every key through a
// recording engine, the questions and their colours, SAVE into the open show, and the active names.
#include "LibraryWindowRig.h"
#include "ce/Cglobals.h"
#include "library/pages/SnapshotScopeEdit.h"
#include "shell/FileTypeTable.h"
#include "support/CallOutRecorder.h"

namespace
{
using zarn::test::pumpPostedMessages;
using K = LibSnap::Key;

// The page gets a recording engine, so a key is judged by the text of the calls it makes. The
// confirmLoad setting belongs to the engine's globals and not to the page, so it is put back on
// both sides of a test.
class LibSnapTest : public zarn::test::LibraryWindowRig
{
protected:
    void SetUp() override
    {
        LibraryWindowRig::SetUp();
        page().setDocumentEngine(&engine);
        // With 0 a LOAD runs at once; tests that want the question set it to 1 themselves.
        local->globals->confirmLoad->setIndex(0);
    }

    void TearDown() override
    {
        callOuts.launches.clear();
        local->globals->confirmLoad->setIndex(0);
        LibraryWindowRig::TearDown();
    }

    LibSnap& page() { return window->getSnapPage(); }

    void click(K key)
    {
        // The click is only posted; the pump runs the handler, so call-outs and alerts exist when
        // this returns.
        page().getKey(key).triggerClick();
        pumpPostedMessages();
    }

    void answer(bool confirm)
    {
        (confirm ? alert->button1 : alert->button2)->triggerClick();
        pumpPostedMessages();
    }

    /** Tells the page that the browser's file name of type is selected. */
    void selectFile(const char* name, uint32_t type)
    {
        // The entry is a local handed over by pointer, so its address is good only during the
        // setSelection call. A name longer than displayName is cut by snprintf, while the path
        // passed beside it keeps the full name.
        FileListEntry file;
        std::snprintf(file.displayName, sizeof file.displayName, "%s", name);
        file.type = type;
        file.selected = 1;
        // Only the routing type gets ".rout"; any other type is given a ".snap" path.
        page().setSelection(&file, nullptr, path(name, type == FileTypeCode::routing ? ".rout" : ".snap").c_str());
    }

    /** The scope editor the last key opened, confirmed. */
    void confirmScopeEditor()
    {
        // Takes the newest launch, so a key that opens an editor must have been clicked first;
        // with no launches the index would name no entry.
        auto* editor = callOuts.contentOf<SnapshotScopeEdit>(callOuts.launches.size() - 1);
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_NE(editor, nullptr);
        editor->getActionButton().triggerClick();
        pumpPostedMessages();
    }

    // Keys come back in the order of the enum, so an expected list must follow that order to
    // compare equal.
    std::vector<K> enabledKeys()
    {
        std::vector<K> keys;
        for (int k = 0; k < LibSnap::keyCount; ++k)
            if (page().getKey((K) k).isEnabled())
                keys.push_back((K) k);
        return keys;
    }

    // Adds the extension itself: path("A") ends in "/A.snap".
    std::string path(const char* name, const char* extension = ".snap") const
    {
        return (folder.getFullPathName() + "/" + name + extension).toStdString();
    }
    static std::string textOf(ncl::CparStr* par) { return par->getText(false); }

    zarn::test::RecordingEngine engine;
    zarn::test::CallOutRecorder callOuts;
};
} // namespace

TEST_F(LibSnapTest, TheSelectionEnablesTheKeysForItsKind)
{
    // With nothing selected only the two save keys are on, since they need no existing file.
    EXPECT_EQ(enabledKeys(), (std::vector<K>{K::saveKey, K::saveScopeKey}));

    // A routing file can be loaded, whole or in part, but the update, scope edit and restore keys
    // stay off.
    selectFile("PATCH", FileTypeCode::routing);
    EXPECT_EQ(enabledKeys(), (std::vector<K>{K::saveKey, K::saveScopeKey, K::loadKey, K::partialLoadKey}));
    EXPECT_EQ(std::string(page().snapshotName.getText(false)), "PATCH");

    const std::vector<K> all{K::saveKey,      K::saveScopeKey, K::updateKey,      K::partialUpdateKey,
                             K::editScopeKey, K::loadKey,      K::partialLoadKey, K::restoreKey};
    selectFile("A", FileTypeCode::snapshot);
    EXPECT_EQ(enabledKeys(), all);
    ce::LibraryEntry scene{};
    std::strcpy(scene.name, "SCENE");
    scene.selected = 1;
    for (auto [kind, enabled] : {std::pair{fileTypeSnapshot, true}, {fileTypeFx, false}})
    {
        // A snapshot file is selected first in each pass, which turns all keys on. For the effect
        // scene the comparison can then be false only if the scene's own kind turned some of them
        // off.
        selectFile("A", FileTypeCode::snapshot);
        scene.kind = kind;
        page().setSelection(nullptr, &scene, path("SCENE").c_str());
        EXPECT_EQ(enabledKeys() == all, enabled) << kind;
    }
}

TEST_F(LibSnapTest, EveryKeyCallsTheEngineWithItsPathScopesAndMode)
{
    engine.forward = false;
    selectFile("A", FileTypeCode::snapshot);
    click(K::loadKey); // "cf_load" off: at once
    // RESTORE asks although confirmLoad is off, so it needs an answer where LOAD did not.
    click(K::restoreKey);
    answer(true);
    click(K::updateKey);
    answer(true);
    click(K::editScopeKey);
    confirmScopeEditor();
    click(K::partialUpdateKey);
    confirmScopeEditor();
    click(K::partialLoadKey);
    confirmScopeEditor();
    // The flag changes one number: the partial load is recorded with mode 0 before and mode 1
    // after.
    page().getScope().flag->setIndex(1);
    click(K::partialLoadKey);
    confirmScopeEditor();
    // Set back so that the flag does not carry over into the loads further down.
    page().getScope().flag->setIndex(0);
    // Seven clicks give nine calls. A load with mode 5 stands before the first and the second
    // save, but not before the third.
    EXPECT_EQ(engine.calls, (std::vector<std::string>{
                                "load A.snap apply 0 stored 1 mode 0 routing 0",
                                "load A.snap apply 0 stored 1 mode 4 routing 0",
                                "load A.snap apply 0 stored 1 mode 5 routing 0",
                                "save A.snap scope 1 kind 2",
                                "load A.snap apply 0 stored 1 mode 5 routing 0",
                                "save A.snap scope 1 kind 1",
                                "save A.snap scope 1 kind 2",
                                "load A.snap apply 1 stored 0 mode 0 routing 0",
                                "load A.snap apply 1 stored 0 mode 1 routing 0",
                            }));

    // A routing file loads as one and leaves the active names alone; "cf_load" on asks first.
    engine.calls.clear();
    // A marker text: if the routing load touched the active name, KEPT would be gone.
    localLibrary->activeScene->setFromText("KEPT", -1, ncl::force);
    local->globals->confirmLoad->setIndex(1);
    selectFile("PATCH", FileTypeCode::routing);
    click(K::loadKey);
    // The list was cleared above, so an empty one shows that the load waits for the answer.
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(alert->line1Label->getText(), "LOAD SNAPSHOT");
    answer(true);
    EXPECT_EQ(engine.calls, std::vector<std::string>{"load PATCH.rout apply 0 stored 1 mode 0 routing 1"});
    EXPECT_EQ(textOf(localLibrary->activeScene), "KEPT");

    // A failed load empties the editor's active name.
    engine.result = false;
    // The question is switched off again, so the failing load runs on the click itself.
    local->globals->confirmLoad->setIndex(0);
    selectFile("A", FileTypeCode::snapshot);
    click(K::loadKey);
    EXPECT_EQ(textOf(localLibrary->activeScene), "");
}

TEST_F(LibSnapTest, AnUpdateOfAnotherFileIsRedAndTheNextAlertIsNot)
{
    engine.forward = false;
    selectFile("A", FileTypeCode::snapshot);
    // B is active while A is selected, so UPDATE would write over a file other than the active
    // one.
    localLibrary->activeScene->setFromText(path("B").c_str(), -1, ncl::force);
    // Read before the click, as the reference for the alerts that must not be red.
    const auto normal = alert->line1Label->findColour(juce::Label::textColourId);
    click(K::updateKey);
    EXPECT_EQ(alert->line1Label->findColour(juce::Label::textColourId), juce::Colour(LibSnap::differentFileColour));
    EXPECT_EQ(alert->line3Label->getText(), LibSnap::differentFileText);
    answer(false);
    EXPECT_FALSE(alert->isVisible());
    // Cancelling leaves no call at all, so UPDATE reads nothing from the file before the answer
    // either.
    EXPECT_TRUE(engine.calls.empty());

    // The next alert of another page.
    openShow(1);
    // The show page raises its question on the same alert object, so a colour or third line left
    // over from UPDATE would show up here.
    window->getShowPage().markModified();
    window->getShowPage().getKey(LibShow::closeKey).triggerClick();
    pumpPostedMessages();
    ASSERT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->line1Label->findColour(juce::Label::textColourId), normal);
    EXPECT_EQ(alert->line3Label->getText(), "");
    answer(false);

    // The active file itself: no red line.
    localLibrary->activeScene->setFromText(path("A").c_str(), -1, ncl::force);
    // The active name now equals the selected path in full, so the question comes in the normal
    // colour.
    click(K::updateKey);
    EXPECT_EQ(alert->line1Label->findColour(juce::Label::textColourId), normal);
    answer(false);
}

TEST_F(LibSnapTest, SaveInShowModeWritesIntoTheShowFolderAndAddsAfterTheCursor)
{
    openShow(2);
    localLibrary->setShowFolder((folder.getFullPathName() + "/").toRawUTF8());
    // The mirror gets a text of its own, so that its later emptying can be seen.
    mirrorLibrary->activeScene->setFromText("ON CONSOLE", -1, ncl::force);
    libraryMode().setIndex(libraryModeShow);
    pumpPostedMessages();
    // Both caption lines are joined with a bar, so one comparison covers them.
    EXPECT_EQ(page().getKey(K::saveKey).line1->getText() + "|" + page().getKey(K::saveKey).line2->getText(),
              "SAVE|+ADD");

    click(K::saveKey);
    // The name and the notice stand in for a user's typing; the call-out opened by the key is not
    // used.
    page().snapshotName.setFromText("S1", -1, ncl::force);
    postCallbackEvent(&page(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
    pumpPostedMessages();
    EXPECT_TRUE(juce::File(path("S1")).existsAsFile());
    // Two scenes become three. The new one lands at index 1, between the old two, and the cursor
    // then stands on it.
    ASSERT_EQ(localLibrary->getCount(), 3);
    EXPECT_STREQ(localLibrary->getEntry(1).name, "S1");
    EXPECT_EQ(std::string(localLibrary->getEntry(1).path), path("S1"));
    EXPECT_EQ(localLibrary->getEntry(1).kind, fileTypeSnapshot);
    EXPECT_EQ(showlist::cursorOf(*localLibrary), 1);
    // Adding a scene counts as a change to the show, so the show page must carry the mark.
    EXPECT_EQ(window->getShowPage().modified.getIndex(), 1);
    EXPECT_EQ(textOf(localLibrary->activeScene), path("S1"));
    EXPECT_EQ(textOf(mirrorLibrary->activeScene), "") << "not connected";

    // Over the existing file: the question; its CANCEL writes nothing and hides the alert.
    engine.calls.clear();
    // The name is still "S1" and its file now exists, so the same notice leads to the question
    // instead of a write.
    postCallbackEvent(&page(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
    pumpPostedMessages();
    EXPECT_EQ(alert->line1Label->getText(), "SNAPSHOT EXISTS");
    answer(false);
    EXPECT_FALSE(alert->isVisible());
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(localLibrary->getCount(), 3);
}

TEST_F(LibSnapTest, ALoadWhileConnectedLeavesTheConsolesActiveName)
{
    engine.forward = false;
    selectFile("A", FileTypeCode::snapshot);
    for (bool connected : {true, false})
    {
        // Written anew in each pass, so neither pass depends on what the other left behind.
        mirrorLibrary->activeScene->setFromText("ON CONSOLE", -1, ncl::force);
        local->setConnected(connected);
        click(K::loadKey);
        // Connected, the mirror keeps its name; not connected, the load empties it. The local name
        // becomes A's path in both cases.
        EXPECT_EQ(textOf(mirrorLibrary->activeScene), connected ? "ON CONSOLE" : "") << connected;
        EXPECT_EQ(textOf(localLibrary->activeScene), path("A"));
    }
}
