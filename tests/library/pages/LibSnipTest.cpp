// The SNIP tab over a started engine: the counts and their colours (read on the tick only while the tab shows),
// recording by record focus, the scope keys, the engine calls and questions of every key, SAVE with its name rules
// and into the open show.
#include "LibraryWindowRig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ce/Cglobals.h"
#include "gui_modules/ListenerCount.h"
#include "library/ScopeMarking.h"
#include "library/Snippet.h"
#include "library/pages/SnapshotScopeEdit.h"
#include "shell/FileTypeTable.h"
#include "shell/ShowList.h"
#include "support/CallOutRecorder.h"
#include "support/PlacementChecks.h"
#include "support/ShownOnDesktop.h"
#include "support/TickCounter.h"

#include <utility>

namespace
{
using zarn::test::pumpPostedMessages;
using K = LibSnip::Child;

// Recording marks live in the global audio engine and not in the page, so they are cleared before
// and after each test; a leftover mark would shift every count checked here.
class LibSnipTest : public zarn::test::LibraryWindowRig
{
protected:
    void SetUp() override
    {
        LibraryWindowRig::SetUp();
        clearMarks();
        page().setDocumentEngine(&engine);
        local->globals->confirmLoad->setIndex(0);
    }

    void TearDown() override
    {
        callOuts.launches.clear();
        clearMarks();
        LibraryWindowRig::TearDown();
    }

    // The engine's record calls take a bool that picks one of two sets. Both are cleared, because
    // the tests read both counts.
    static void clearMarks()
    {
        audioEngine->clearRecord(true);
        audioEngine->clearRecord(false);
    }

    LibSnip& page() { return window->getSnipPage(); }

    void click(K key)
    {
        page().getKey(key).triggerClick();
        pumpPostedMessages();
    }

    void answer(bool confirm)
    {
        (confirm ? alert->button1 : alert->button2)->triggerClick();
        pumpPostedMessages();
    }

    void selectSnippet(const char* name)
    {
        FileListEntry file;
        // Names longer than displayName are cut, while the path argument keeps them whole.
        std::snprintf(file.displayName, sizeof file.displayName, "%s", name);
        file.type = FileTypeCode::snippet;
        file.selected = 1;
        page().setSelection(&file, nullptr, path(name).c_str());
    }

    void confirmScopeEditor()
    {
        // Reads the newest launch, so the key that opens the editor must be clicked before. The
        // scope has to be filled between that click and this call.
        auto* editor = callOuts.contentOf<SnapshotScopeEdit>(callOuts.launches.size() - 1);
        ASSERT_NE(editor, nullptr);
        editor->getActionButton().triggerClick();
        pumpPostedMessages();
    }

    void saveAs(const char* name)
    {
        // Plays only the end of naming: the text is set and the done notice posted, without a
        // click on SAVE. The page must therefore make its checks when the notice arrives.
        page().snippetName.setFromText(name, -1, ncl::force);
        postCallbackEvent(&page(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
        pumpPostedMessages();
    }

    /** The tab shown as its tab key shows it, with no other message handled meanwhile. */
    static void showTab(int tab)
    {
        libraryTab().setIndex(tab);
        // Only the tab parameter's own messages are delivered. Pumping the whole queue could let
        // some later refresh run and hide whether the page reads its count at the moment it shows.
        libraryTab().dispatchPendingMessages();
    }

    // Delivers the control engine's tick on the spot, so a test can count ticks instead of waiting
    // for a timer.
    static void tick() { zarn::test::tickNow(*CcontrolEngine::getLocal()->tickTrigger); }

    juce::Colour countColour() { return page().getCountLabel().findColour(juce::Label::textColourId); }
    juce::Colour recFocusFill() { return page().getKey(K::recFocusKey).backgroundColour; }

    std::string path(const char* name) const { return (folder.getFullPathName() + "/" + name + ".snip").toStdString(); }
    // Channels count from zero, as they index the strips directly.
    static ncl::Cpar& fader(int channel) { return *audioEngine->strips[channel]->fdr; }
    // Asks the audio engine and not the label, so the two can be compared while the label lags
    // behind.
    static int recordedCount() { return audioEngine->getRecordCount(false); }

    zarn::test::RecordingEngine engine;
    zarn::test::CallOutRecorder callOuts;
};
} // namespace

TEST_F(LibSnipTest, ChildrenStandWhereTheTablePutsThem)
{
    // The table is checked against a page of 538 by 308; an empty list means that no placement
    // problem was found.
    EXPECT_EQ(gui_modules::placementProblems(LibSnip::Layout::placements, 538, 308), std::vector<std::string>{});
    zarn::test::expectLaidOutFromTable(page(), LibSnip::Layout::placements);
    // The key starts 132 in from the right edge, at x = 406.
    EXPECT_EQ(page().getKey(K::clearAllKey).getX(), 538 - 132);
}

TEST_F(LibSnipTest, TheCountShowsTheRecordedSetInItsColours)
{
    // The tab is not shown in this test, so no tick reads the count; refresh() has to be called by
    // hand after each change of the marks.
    page().refresh();
    for (auto key : {K::saveKey, K::clearAllKey, K::removeItemsKey, K::stopKey})
        EXPECT_FALSE(page().getKey(key).isEnabled()) << key;
    EXPECT_EQ(page().getCountLabel().getText(), "0");
    EXPECT_EQ(countColour(), juce::Colour(LibSnip::emptyColour));

    // Marks the fader directly, without a value change and without REC running.
    fader(0).setRecorded(true);
    page().refresh();
    EXPECT_EQ(page().getCountLabel().getText(), "1");
    EXPECT_EQ(countColour(), juce::Colour(LibSnip::recordedColour));
    // Only exactly one takes the singular; zero reads PARAMETERS just as two does.
    for (const auto& [recorded, word] : {std::pair{0, "PARAMETERS"}, {1, "PARAMETER"}, {2, "PARAMETERS"}})
        EXPECT_STREQ(LibSnip::countCaptionText(recorded), word) << recorded;
    // STOP is not in this list: a recorded parameter turns on saving, clearing and removing, while
    // STOP belongs to a running recording.
    for (auto key : {K::saveKey, K::clearAllKey, K::removeItemsKey})
        EXPECT_TRUE(page().getKey(key).isEnabled()) << key;

    // CLEAR ALL asks; only its own question's answer clears.
    click(K::clearAllKey);
    EXPECT_EQ(alert->line1Label->getText(), "CLEAR SNIPPET DATA");
    answer(false);
    EXPECT_EQ(recordedCount(), 1);
    // Another owner's question under the same code takes the alert: its answer is not the page's.
    click(K::clearAllKey);
    struct Other : juce::Button::Listener
    {
        void buttonClicked(juce::Button*) override { ++heard; }
        int heard = 0;
    } other;
    // The code is the page's own clearQuestion but the listener is not, so a page that went by the
    // code alone would drop the mark here.
    alert->setQuestion(&other, LibSnip::clearQuestion);
    answer(true);
    EXPECT_EQ(other.heard, 1);
    EXPECT_EQ(recordedCount(), 1);
    // The page has to ask again before a confirmation counts; only now does the count fall from 1
    // to 0.
    click(K::clearAllKey);
    answer(true);
    EXPECT_EQ(recordedCount(), 0);
}

TEST_F(LibSnipTest, RecordingMarksChangesWithinTheFocusAndKeepsEarlierMarks)
{
    // Holds the window on the desktop until the end of the test, because the tab follows the tick
    // only while it shows.
    const zarn::test::ShownOnDesktop onScreen(*window);
    showTab(libraryTabSnip);
    // This mark is made before REC, to see that starting a recording does not empty the set.
    fader(70).setRecorded(true);
    click(K::recKey);
    EXPECT_FALSE(page().getKey(K::recKey).isEnabled());
    EXPECT_FALSE(page().getKey(K::recFocusKey).isEnabled());
    EXPECT_TRUE(page().getKey(K::stopKey).isEnabled());
    // The count is black while recording runs and goes back to the recorded colour after STOP.
    EXPECT_EQ(countColour(), juce::Colour(juce::Colours::black));
    EXPECT_TRUE((fader(70).getFlags() & ncl::flagRecorded) != 0) << "REC keeps what was recorded";

    // An ordinary value change is what recording catches: fader 3 joins fader 70, so the engine
    // counts 2 while the label still reads 1.
    fader(3).setValue(-30.0f);
    EXPECT_EQ(recordedCount(), 2);
    // The count waits for the tick and follows within five of them (the editor's own 100 ms tick may add one on a
    // slow machine, so only the bounds are checked).
    EXPECT_EQ(page().getCountLabel().getText(), "1");
    for (int t = 0; t < LibSnip::refreshTicks; ++t)
    {
        CcontrolEngine::getLocal()->tickTrigger->notifyChange();
        pumpPostedMessages();
    }
    EXPECT_EQ(page().getCountLabel().getText(), "2");

    click(K::stopKey);
    // STOP empties the running set only; the recorded one stays, which the label's colour below
    // confirms.
    EXPECT_EQ(audioEngine->getRecordCount(true), 0);
    EXPECT_TRUE(page().getKey(K::recKey).isEnabled());
    EXPECT_EQ(countColour(), juce::Colour(LibSnip::recordedColour));

    // An empty record focus: the INFO alert, nothing recorded.
    library::setScopeAll(&page().getRecordFocusScope(), false);
    click(K::recKey);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->line1Label->getText(), "NO ACTIVE RECORD FOCUS");
    EXPECT_EQ(alert->line2Label->getText(), "PLEASE EDIT RECORD FOCUS TO ENABLE RECORDING");
    EXPECT_EQ(audioEngine->getRecordCount(true), 0);
}

TEST_F(LibSnipTest, AHiddenTabReadsNoCountOnTheTickAndReadsItTheMomentItShowsAgain)
{
    const zarn::test::ShownOnDesktop onScreen(*window);
    showTab(libraryTabSnip);
    ASSERT_TRUE(page().isShowing());
    auto& trigger = *CcontrolEngine::getLocal()->tickTrigger;
    // One tick passes before the listeners are counted, so the number is taken with the shown tab
    // settled. It is the baseline for the two later counts.
    tick();
    const int heard = zarn::test::countListeners(trigger);
    EXPECT_EQ(page().getCountLabel().getText(), "0");

    showTab(libraryTabSnap);
    tick();
    // Exactly one listener fewer: the page left the trigger instead of being called and ignoring
    // the tick.
    EXPECT_EQ(zarn::test::countListeners(trigger), heard - 1);
    fader(3).setRecorded(true);
    // Three times the refresh interval passes, so a label that was merely late would have caught
    // up by now.
    for (int t = 0; t < 3 * LibSnip::refreshTicks; ++t)
        tick();
    EXPECT_EQ(page().getCountLabel().getText(), "0") << "out of sight nothing reads the root";

    // Shown, the tab reads the count before anything paints it, not on a later tick.
    showTab(libraryTabSnip);
    EXPECT_EQ(page().getCountLabel().getText(), "1");
    EXPECT_TRUE(page().getKey(K::saveKey).isEnabled());
    // Back at the baseline, neither lower nor higher: the page listens again, and only once.
    EXPECT_EQ(zarn::test::countListeners(trigger), heard);
}

TEST_F(LibSnipTest, RecFocusIsBlueWhileTheFocusIsNarrowed)
{
    // A reference to the page's live scope, so the edits below act on the focus that the key
    // shows.
    auto& scope = page().getRecordFocusScope();
    page().refresh();
    EXPECT_EQ(recFocusFill(), juce::Colour(LibSnip::bandColour));
    // A blank switches an item off and a plus switches it on. One blank channel is enough to count
    // as narrowed.
    scope.channels->setChar(7, ' ');
    pumpPostedMessages();
    EXPECT_EQ(recFocusFill(), juce::Colour(LibSnip::narrowedFocusColour));
    // The channel is restored and two send items are blanked before a single pump, so the band
    // colour shows that the sends alone do not narrow the focus.
    scope.channels->setChar(7, '+');
    scope.busSends->setChar(2, ' ');
    scope.mainSends->setChar(0, ' ');
    pumpPostedMessages();
    EXPECT_EQ(recFocusFill(), juce::Colour(LibSnip::bandColour)) << "the send items are not looked at";

    click(K::recFocusKey);
    auto* editor = callOuts.contentOf<SnapshotScopeEdit>(callOuts.launches.size() - 1);
    ASSERT_NE(editor, nullptr);
    // The record focus editor has no action button to press, so confirmScopeEditor() is not used
    // with it.
    EXPECT_FALSE(editor->getActionButton().isVisible());
}

TEST_F(LibSnipTest, TheSelectionEnablesTheSnippetKeys)
{
    const std::vector<K> snippetKeys{K::loadKey, K::partialLoadKey, K::updateKey, K::loadFocusKey};
    // Counts how many of the four snippet keys are on, so 4 means all and 0 means none.
    auto enabled = [&]
    {
        int n = 0;
        for (auto key : snippetKeys)
            n += page().getKey(key).isEnabled() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(enabled(), 0);
    selectSnippet("A");
    EXPECT_EQ(enabled(), 4);
    EXPECT_STREQ(page().snippetName.getText(false), "A");

    ce::LibraryEntry scene{};
    std::strcpy(scene.name, "SCENE");
    scene.selected = 1;
    for (auto [kind, keys] : {std::pair{fileTypeSnippet, 4}, {fileTypeSnapshot, 0}})
    {
        // The file is a snippet in both passes and only the scene's kind changes. A result of 0
        // for the snapshot scene shows that the scene decides when both are given.
        FileListEntry file;
        std::strcpy(file.displayName, "A");
        file.type = FileTypeCode::snippet;
        file.selected = 1;
        scene.kind = kind;
        page().setSelection(&file, &scene, path("SCENE").c_str());
        EXPECT_EQ(enabled(), keys) << kind;
    }
}

TEST_F(LibSnipTest, EveryKeyCallsTheEngineWithItsModes)
{
    // Nothing is forwarded, so file A need not exist and the recorded text is the whole result.
    engine.forward = false;
    selectSnippet("A");
    click(K::loadKey);
    click(K::loadFocusKey);
    click(K::partialLoadKey);
    confirmScopeEditor();
    // The flag moves the partial load from mode 2 to mode 3 and changes nothing else in the call.
    page().getItemsScope().flag->setIndex(1);
    click(K::partialLoadKey);
    confirmScopeEditor();
    page().getItemsScope().flag->setIndex(0);
    click(K::updateKey);
    answer(true);
    // Five clicks give six calls, because UPDATE makes two: it takes the set from the file first
    // and then saves that set with the current values.
    EXPECT_EQ(engine.calls, (std::vector<std::string>{
                                "load A.snip apply 0 stored 0 mode 2 routing 0",
                                "loadSnippet A.snip",
                                "load A.snip apply 1 stored 0 mode 2 routing 0",
                                "load A.snip apply 1 stored 0 mode 3 routing 0",
                                "loadSnippet A.snip",
                                "saveSnippet A.snip",
                            }));
    EXPECT_EQ(page().getActivePath(), path("A"));
}

TEST_F(LibSnipTest, AnUpdateOfAnotherSnippetIsRedUntilTheQuestionCloses)
{
    engine.forward = false;
    selectSnippet("A");
    const auto normal = alert->line1Label->findColour(juce::Label::textColourId);
    // No snippet has been loaded yet, so A differs from the active one and the question comes in
    // red.
    click(K::updateKey);
    EXPECT_EQ(alert->line1Label->findColour(juce::Label::textColourId), juce::Colour(LibSnip::differentFileColour));
    EXPECT_EQ(alert->line3Label->getText(), LibSnip::differentFileText);
    answer(false);
    EXPECT_TRUE(engine.calls.empty());
    // CLEAR ALL is off at a count of zero, so one mark and a refresh are needed before its
    // question can be raised.
    fader(0).setRecorded(true);
    page().refresh();
    click(K::clearAllKey);
    EXPECT_EQ(alert->line1Label->findColour(juce::Label::textColourId), normal);
    answer(false);
}

TEST_F(LibSnipTest, ItemsAreAddedAndRemovedByScope)
{
    click(K::addItemsKey);
    // The page empties this scope when the key opens the editor, so items must be set after the
    // click; set before it, they would be lost.
    auto& items = page().getItemsScope();
    EXPECT_TRUE(items.channels->noFlagsSet()) << "emptied before the editor opens";
    // One channel and one content item together pick a single parameter, hence the count of 1.
    items.channels->setChar(0, '+');
    items.contents->setChar(13, '+');
    confirmScopeEditor();
    EXPECT_EQ(recordedCount(), 1);
    // REMOVE ITEMS is enabled only once the page has read a count above zero.
    page().refresh();
    click(K::removeItemsKey);
    items.channels->setChar(0, '+');
    items.contents->setChar(13, '+');
    confirmScopeEditor();
    EXPECT_EQ(recordedCount(), 0);
}

TEST_F(LibSnipTest, LoadFocusTakesTheSnippetsSetAndSaveWritesItBack)
{
    for (int c = 0; c < 12; ++c)
        fader(c).setRecorded(true);
    // Writes a real file holding the twelve marked faders, for the page to read back.
    ASSERT_TRUE(saveSnippet(juce::File(path("TWELVE"))));
    audioEngine->clearRecord(false);
    // A stray mark outside the file: a count of 12 and not 13 after LOAD FOCUS shows that the set
    // is replaced, not added to.
    fader(20).setRecorded(true);
    const float before = fader(0).getValue();

    selectSnippet("TWELVE");
    click(K::loadFocusKey);
    EXPECT_EQ(recordedCount(), 12);
    EXPECT_EQ(fader(0).getValue(), before);

    page().refresh();
    // Drops the call made by LOAD FOCUS, so the list below holds the save alone.
    engine.calls.clear();
    saveAs("AGAIN");
    ASSERT_EQ(engine.calls, std::vector<std::string>{"saveSnippet AGAIN.snip"});
    unsigned count = 0;
    // Read back from disk: the file written under the new name carries the same twelve parameters.
    readSnippetInfo(juce::File(path("AGAIN")), &count);
    EXPECT_EQ(count, 12u);

    // UPDATE keeps the file's set and drops other marks.
    fader(30).setRecorded(true);
    fader(0).setValue(-5.0f);
    click(K::updateKey);
    answer(true);
    EXPECT_EQ(recordedCount(), 12);
    EXPECT_FALSE((fader(30).getFlags() & ncl::flagRecorded) != 0);
}

TEST_F(LibSnipTest, ANameThatLeavesTheFolderIsRefused)
{
    // One mark is recorded, so a missing engine call can be put down to the name and not to an
    // empty set.
    fader(0).setRecorded(true);
    page().refresh();
    // Both separators, a step to the parent folder, a colon and a control character are each
    // turned down before the engine is called.
    for (const char* name : {"../up", "a/b", "a\\b", "c:d", "tab\tname"})
    {
        engine.calls.clear();
        alert->setVisible(false);
        saveAs(name);
        EXPECT_TRUE(engine.calls.empty()) << name;
        EXPECT_EQ(alert->line1Label->getText(), "FILE I/O ERROR") << name;
        EXPECT_EQ(alert->line2Label->getText(), "WRONG FILE NAME") << name;
    }
}

TEST_F(LibSnipTest, SaveInShowModeAddsTheSnippetAfterTheCursorWithItsCount)
{
    openShow(2);
    localLibrary->setShowFolder((folder.getFullPathName() + "/").toRawUTF8());
    // The mode decides where SAVE goes; the pump lets the key take its second line before it is
    // read.
    libraryMode().setIndex(libraryModeShow);
    pumpPostedMessages();
    EXPECT_EQ(page().getKey(K::saveKey).line1->getText() + "|" + page().getKey(K::saveKey).line2->getText(),
              "SAVE|+ADD");
    // Three marks, which return as "3 PARS" in the info text of the new scene.
    for (int c = 0; c < 3; ++c)
        fader(c).setRecorded(true);
    page().refresh();

    saveAs("SN");
    EXPECT_TRUE(juce::File(path("SN")).existsAsFile());
    // The snippet goes in at index 1, between the two scenes that were there.
    ASSERT_EQ(localLibrary->getCount(), 3);
    EXPECT_STREQ(localLibrary->getEntry(1).name, "SN");
    EXPECT_EQ(localLibrary->getEntry(1).kind, fileTypeSnippet);
    EXPECT_STREQ(localLibrary->getEntry(1).info, "3 PARS");
    EXPECT_EQ(window->getShowPage().modified.getIndex(), 1);

    // Over the existing file: the question first.
    engine.calls.clear();
    // The same name a second time: the file exists now, so the engine is called only after the
    // confirmation.
    saveAs("SN");
    EXPECT_EQ(alert->line1Label->getText(), "SNIPPET EXISTS");
    answer(true);
    EXPECT_EQ(engine.calls, std::vector<std::string>{"saveSnippet SN.snip"});
}
