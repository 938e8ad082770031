// The CHAN and FX tabs over a started engine: what a selection shows, the LOAD questions and the engine calls they
// lead to, the pane slide, and SAVE into the open show only after a write that succeeded.
#include "LibraryWindowRig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ce/Cglobals.h"
#include "gui_modules/MouseGestures.h"
#include "library/FxPreset.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "popups/SnapshotScopeSubSelect.h"
#include "shell/FileTypeTable.h"
#include "support/CallOutRecorder.h"

namespace
{
using zarn::test::pumpPostedMessages;
namespace rules = presettabs;

// Strip indices count from zero, so channel 5 is 4. A unit's assigned channel and a scene's target
// hold the index plus one: bus 3 is 50 here and 51 there, which leaves 0 for no strip.
constexpr int bus1 = 48;
constexpr int bus3 = 50;
constexpr int channel5 = 4;

// Puts a recording engine behind both pages, so a test can compare the text of each engine call
// instead of its effect. Where a test sets engine.forward to false, it judges the page by the
// recorded call and by the result the engine is told to report.
class LibPresetTabsTest : public zarn::test::LibraryWindowRig
{
protected:
    // The rig must be set up first, because chan() and fx() fetch their pages through its window.
    void SetUp() override
    {
        LibraryWindowRig::SetUp();
        chan().setDocumentEngine(&engine);
        fx().setDocumentEngine(&engine);
        // With 0 the pages skip their general LOAD question. Tests that want the question set 1
        // themselves.
        local->globals->confirmLoad->setIndex(0);
    }

    void TearDown() override
    {
        local->globals->confirmLoad->setIndex(0);
        // The tests tie units to strips. A unit left assigned would look in use to a later test
        // and bring up a question it does not expect, so all 16 are freed while the rig is still
        // up.
        for (int u = 0; u < 16; ++u)
            audioEngine->fx->unit(u).assignedChannel().setIndex(0);
        LibraryWindowRig::TearDown();
    }

    LibChannel& chan() { return window->getChannelPage(); }
    LibFx& fx() { return window->getFxPage(); }

    // The extension carries its own dot: "drums" and ".bus" give drums.bus inside the rig's
    // folder. Nothing is created here.
    std::string path(const char* name, const char* extension) const
    {
        return (folder.getFullPathName() + "/" + name + extension).toStdString();
    }

    /** Tells page that the browser's file name of type is selected. */
    template <typename Page> void selectFile(Page& page, const char* name, uint32_t type, const char* extension)
    {
        FileListEntry file;
        std::snprintf(file.displayName, sizeof file.displayName, "%s", name);
        file.type = type;
        file.selected = 1;
        // A selection is a file entry, a scene entry or neither; this helper covers the file case.
        // The file need not exist: several tests select "vox" without saving it, since the type
        // alone decides which dots appear. The entry is a local that ends with this call, so the
        // posted messages are pumped before returning.
        page.setSelection(&file, nullptr, path(name, extension).c_str());
        pumpPostedMessages();
    }

    // Button 1 confirms and button 2 cancels. triggerClick() posts its click instead of running
    // it, so the alert's owner hears nothing until the messages are pumped.
    void answer(bool confirm)
    {
        (confirm ? alert->button1 : alert->button2)->triggerClick();
        pumpPostedMessages();
    }

    /** Another owner takes the alert under the page's code and confirms: true when that owner alone heard it. */
    bool anotherOwnerConfirms(int code)
    {
        struct Other : juce::Button::Listener
        {
            void buttonClicked(juce::Button*) override { ++heard; }
            int heard = 0;
        } other;
        // Reusing the page's own code is the point: a page that looked at the code alone would
        // take this answer for its own.
        alert->setQuestion(&other, code);
        answer(true);
        // This proves that the new owner heard one click. That the page stayed out of it is shown
        // by the callers, which check that engine.calls is still empty.
        return other.heard == 1;
    }

    /** A press on the CHAN page at the first point, a drag through the others and the release at the last. */
    void drag(const std::vector<juce::Point<int>>& path)
    {
        auto& page = chan();
        const auto now = juce::Time::getCurrentTime();
        // Every event repeats the press position and time, as JUCE does for the moves and the
        // release that belong to one press.
        const auto down = path.front().toFloat();
        page.mouseDown(zarn::test::mouseEvent(page, down, zarn::test::leftButton(), down, now, now, 1));
        // The loop starts with the pressed point itself, so a list of one point still sends a drag
        // on the spot. A dot must not react twice to that.
        for (const auto point : path)
            page.mouseDrag(zarn::test::mouseEvent(page, point.toFloat(), zarn::test::leftButton(), down, now, now, 1));
        page.mouseUp(zarn::test::mouseEvent(page, path.back().toFloat(), {}, down, now, now, 1));
        pumpPostedMessages();
    }

    // getBounds() is relative to the dot's parent, and drag() hands the result on as page
    // coordinates.
    juce::Point<int> centreOf(int dot) { return chan().getDot(dot).getBounds().getCentre(); }

    CcontrolEngine* local = CcontrolEngine::getLocal();
    // The pages are given this object's address. gtest calls TearDown() before it destroys the
    // fixture, so the engine outlives the rig's teardown.
    zarn::test::RecordingEngine engine;
};

TEST_F(LibPresetTabsTest, NothingSelectedHidesTheScopeAndFollowsTheSelectedStrip)
{
    chan().setSelection(nullptr, nullptr, "");
    EXPECT_FALSE(chan().getKey(LibChannel::loadKey).isEnabled());
    EXPECT_FALSE(chan().getKey(LibChannel::updateScopeKey).isVisible());
    EXPECT_FALSE(chan().getKey(LibChannel::updateSceneKey).isVisible());
    for (int d = 0; d < rules::dotCount; ++d)
        EXPECT_FALSE(chan().getDot(d).isVisible()) << d;
    // With no scene selected the page follows the editor's strip. The change arrives through a
    // posted message, hence the pump before the check.
    local->selectedStrip->setIndex(bus3);
    pumpPostedMessages();
    EXPECT_EQ(chan().getChannelBox().getStripIndex(), bus3);
}

TEST_F(LibPresetTabsTest, ABusPresetShowsFeedAndLoadsWithThePagesScope)
{
    engine.forward = true;
    chan().targetChannel.setIndex(bus1);
    ASSERT_TRUE(saveChannelPreset(juce::File(path("drums", ".bus")), bus1));
    // The type is a base code plus the preset kind; a plain channel preset uses the base code
    // alone. Scenes follow the same scheme from a different base, fileTypeChannel.
    selectFile(chan(), "drums", FileTypeCode::channelPreset + rules::busPreset, ".bus");
    EXPECT_TRUE(chan().getDot(rules::feedDot).isVisible());
    EXPECT_TRUE(chan().getDot(rules::mainDot).isVisible());
    EXPECT_TRUE(chan().getKey(LibChannel::updateScopeKey).isVisible());
    // The file has just been read, so the page's scope equals the stored one and there is nothing
    // to update.
    EXPECT_FALSE(chan().getKey(LibChannel::updateScopeKey).isEnabled());

    // Editing a dot enables UPDATE SCOPE; turning it back disables it.
    chan().getDot(rules::connDot).setIn(true);
    pumpPostedMessages();
    EXPECT_TRUE(chan().getKey(LibChannel::updateScopeKey).isEnabled());
    chan().getDot(rules::connDot).setIn(false);
    pumpPostedMessages();
    EXPECT_FALSE(chan().getKey(LibChannel::updateScopeKey).isEnabled());

    // Into a channel the kind does not match; into another bus it loads.
    chan().targetChannel.setIndex(channel5);
    pumpPostedMessages();
    EXPECT_FALSE(chan().getKey(LibChannel::loadKey).isEnabled());
    chan().targetChannel.setIndex(bus3);
    pumpPostedMessages();
    ASSERT_TRUE(chan().getKey(LibChannel::loadKey).isEnabled());
    // From here just the recorded call matters. Clearing the list makes the count of one below
    // belong to this LOAD.
    engine.forward = false;
    engine.calls.clear();
    chan().insertTargets[0]->setIndex(2);
    chan().getKey(LibChannel::loadKey).triggerClick();
    pumpPostedMessages();
    ASSERT_EQ(engine.calls.size(), 1u);
    // The strip is passed as the plain index, 50 for bus 3, not as index plus one. "slots 2 0" is
    // the first insert target set above, followed by the second, left at 0.
    EXPECT_EQ(engine.calls[0], std::string("loadChannel drums.bus kind 2 strip 50 [") +
                                   chan().scopeContent.getText(false) + "][" + chan().scopeMain.getText(false) + "][" +
                                   chan().scopeSend.getText(false) + "][" + chan().scopeFeed.getText(false) +
                                   "] slots 2 0");
}

TEST_F(LibPresetTabsTest, AnotherStripsInsertAsksFirstAndOnlyItsOwnAnswerLoads)
{
    selectFile(chan(), "vox", FileTypeCode::channelPreset, ".chn");
    chan().targetChannel.setIndex(channel5);
    chan().scopeContent.setFromText(rules::defaultContent);
    // Insert targets count from one because 0 means no unit, so target 3 is unit(2), the one given
    // to bus 3 below.
    chan().insertTargets[0]->setIndex(3);
    auto& unit = audioEngine->fx->unit(2);
    unit.assignedChannel().setIndex(bus3 + 1);
    // Position 0 is worded PRE in the question; the FX test uses 1 and gets POST.
    unit.assignedPosition().setIndex(0);
    // With the general question on, LOAD asks twice: first whether to load at all, then whether to
    // take the unit from the other strip.
    local->globals->confirmLoad->setIndex(1);
    engine.forward = false;
    pumpPostedMessages();

    chan().getKey(LibChannel::loadKey).triggerClick();
    pumpPostedMessages();
    EXPECT_EQ(alert->line1Label->getText(), "LOAD CHANNEL");
    EXPECT_TRUE(engine.calls.empty());
    // The first yes leads to the second question and must not reach the engine yet.
    answer(true);
    EXPECT_EQ(alert->line1Label->getText(), "FX ENGINE IN USE");
    EXPECT_EQ(alert->line2Label->getText(), "BUS 3  PRE FX  WILL BE REMOVED");
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_TRUE(anotherOwnerConfirms(LibChannel::engineQuestion));
    EXPECT_TRUE(engine.calls.empty()) << "another owner's answer loads nothing";
    // The earlier run ended with the other owner's answer, so LOAD starts again from the first
    // question.
    chan().getKey(LibChannel::loadKey).triggerClick();
    pumpPostedMessages();
    answer(true);
    ASSERT_EQ(alert->line1Label->getText(), "FX ENGINE IN USE");
    answer(false);
    EXPECT_TRUE(engine.calls.empty()) << "CANCEL loads nothing";
}

TEST_F(LibPresetTabsTest, ThePaneSlidesUpInSixStepsAndDownWhenThePreviewsGo)
{
    selectFile(chan(), "vox", FileTypeCode::channelPreset, ".chn");
    chan().scopeContent.setFromText(rules::defaultContent);
    chan().insertTargets[0]->setIndex(1);
    chan().insertModels[0]->setIndex(1);
    pumpPostedMessages();
    // The pane opens for a preview, so without this one the press below would prove nothing.
    ASSERT_NE(chan().getPreview(0), -1);
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> bar(100.0f, 280.0f);
    const juce::MouseEvent press(juce::Desktop::getInstance().getMainMouseSource(), bar, juce::ModifierKeys(), 0.0f,
                                 0.0f, 0.0f, 0.0f, 0.0f, &chan(), &chan(), now, bar, now, 1, false);
    // The press itself takes the first step, which is why the Y is already one paneStep above the
    // closed position before any timer tick.
    chan().mouseDown(press);
    EXPECT_EQ(chan().getPaneY(), rules::paneClosedY - rules::paneStep);
    EXPECT_TRUE(chan().isPaneSliding());
    // Five ticks plus the step taken by the press make the six. Calling timerCallback() directly
    // keeps the test independent of real time.
    for (int i = 0; i < 5; ++i)
        chan().timerCallback();
    EXPECT_EQ(chan().getPaneY(), rules::paneOpenY);
    EXPECT_TRUE(chan().getPane().isVisible());
    EXPECT_FALSE(chan().isPaneSliding()) << "a resting pane does not wake the editor";

    // Clearing the model removes the preview and turns the target back to closed without a press.
    chan().insertModels[0]->setIndex(0);
    pumpPostedMessages();
    EXPECT_EQ(chan().getPaneTarget(), rules::paneClosedY);
    // No press takes a step on the way down, so all six come from the timer.
    for (int i = 0; i < 6; ++i)
        chan().timerCallback();
    EXPECT_FALSE(chan().getPane().isVisible());
    EXPECT_FALSE(chan().isPaneSliding());
}

TEST_F(LibPresetTabsTest, ADragFromADotGivesEveryDotItCrossesTheOppositeOfTheFirst)
{
    selectFile(chan(), "vox", FileTypeCode::channelPreset, ".chn");
    // Fifteen positions, '+' for in and a space for out: 0, 1 and 3 start out. CONN is position 0
    // and IN position 1. Four dots are crossed but three positions are out, so a dot that is
    // already in has to be set, not toggled.
    chan().scopeContent.setFromText("  + +++++++++++");
    chan().scopeMain.setFromText("+ + ");
    pumpPostedMessages();
    drag({centreOf(rules::connDot), centreOf(rules::inDot), centreOf(rules::filterDot), centreOf(rules::delayDot)});
    EXPECT_STREQ(chan().scopeContent.getText(false), "+++++++++++++++") << "CONN was out: all four go in";

    // From TAGS (in) straight to MAIN: both go out, MAIN in every main send; the dots between are not crossed.
    drag({centreOf(rules::tagsDot), centreOf(rules::mainDot)});
    // TAGS is position 11, the one space in the expected text.
    EXPECT_STREQ(chan().scopeContent.getText(false), "+++++++++++ +++");
    // MAIN stands for four positions that began mixed as "+ + ". The drag gives them one common
    // state.
    EXPECT_STREQ(chan().scopeMain.getText(false), "    ");
    EXPECT_STREQ(chan().scopeSend.getText(false), std::string(rules::sendLength, '+').c_str());

    // A later move without a press paints nothing.
    chan().mouseDrag(zarn::test::mouseEvent(chan(), centreOf(rules::inDot).toFloat(), zarn::test::leftButton(),
                                            centreOf(rules::inDot).toFloat(), juce::Time(), juce::Time(), 1));
    // IN, at position 1, was brought in by the first drag. Had the stray move painted, it could
    // have gone out.
    EXPECT_EQ(chan().scopeContent.getText(false)[1], '+');
}

TEST_F(LibPresetTabsTest, TheWholeTextDotsOpenTheirSubSelectionAtTheDot)
{
    zarn::test::CallOutRecorder callOuts;
    struct Case
    {
        uint32_t type;
        const char* extension;
        int dot;
        // The main and channel cases share group 3 and its height; they differ in how many items
        // are available.
        int group, height;
        int firstAvailable; // the first send or feed item not marked N/A
    };
    const Case cases[] = {
        {FileTypeCode::mainPreset, ".main", rules::sendDot, 3, 282, 16},
        {FileTypeCode::channelPreset, ".chn", rules::sendDot, 3, 282, 0},
        {FileTypeCode::busPreset, ".bus", rules::feedDot, 4, 454, 0},
        {FileTypeCode::auxPreset, ".aux", rules::mainDot, 2, 166, 0},
    };
    for (const auto& c : cases)
    {
        // Each case then finds its own call-out at index 0.
        callOuts.launches.clear();
        selectFile(chan(), "p", c.type, c.extension);
        ASSERT_TRUE(chan().getDot(c.dot).isVisible()) << c.extension;
        // Copied into a string, because the pointer from getText() may refer to text that the
        // press changes.
        const auto before = std::string(chan().getDot(c.dot).getScope()->getText(false));
        // A press, a drag on the spot and a release must together open one call-out, not two.
        drag({centreOf(c.dot)});
        ASSERT_EQ(callOuts.launches.size(), 1u) << c.extension;
        auto* popup = callOuts.contentOf<SnapshotScopeSubSelect>(0);
        ASSERT_NE(popup, nullptr) << c.extension;
        EXPECT_EQ(popup->getGroup(), c.group) << c.extension;
        EXPECT_EQ(popup->getBounds().getWidth(), 472) << c.extension;
        EXPECT_EQ(popup->getHeight(), c.height) << c.extension;
        EXPECT_EQ(callOuts.launches[0].screenArea, chan().getDot(c.dot).getScreenBounds()) << c.extension;
        // The loop includes the first available item to pin the boundary. For the main preset
        // items 0 to 15 read N/A and 16 does not; where the value is 0, item 0 alone is checked.
        for (int i = 0; i <= c.firstAvailable; ++i)
            EXPECT_EQ(popup->getDot(i).getCaptionLabel().getText() == "N/A", i < c.firstAvailable)
                << c.extension << " item " << i;
        EXPECT_EQ(std::string(chan().getDot(c.dot).getScope()->getText(false)), before) << "a press opens, not paints";
    }
}

TEST_F(LibPresetTabsTest, AScenesChannelOrScopeChangedIsStoredByUpdateScene)
{
    engine.forward = false;
    ce::LibraryEntry scene{};
    std::strcpy(scene.name, "DRUMS");
    scene.kind = fileTypeChannel + rules::busPreset;
    scene.selected = 1;
    scene.target = bus1 + 1;
    // The scope fields are filled by length with no terminator written.
    std::memcpy(scene.scopeContent, rules::defaultContent, rules::contentLength);
    std::memset(scene.scopeMain, '+', rules::mainLength);
    std::memset(scene.scopeSend, '+', rules::sendLength);
    std::memset(scene.scopeFeed, '+', rules::feedLength);
    openShow(1);
    localLibrary->getEntry(0) = scene;
    // The page receives the address of the show's own entry, so UPDATE SCENE changes the show in
    // place. An entry must therefore outlive its selection.
    chan().setSelection(nullptr, &localLibrary->getEntry(0), "");
    auto& update = chan().getKey(LibChannel::updateSceneKey);
    EXPECT_TRUE(update.isVisible());
    EXPECT_FALSE(update.isEnabled());
    // The stored target 49 comes back as index 48.
    EXPECT_EQ(chan().targetChannel.getIndex(), bus1);

    // The editor's strip selection no longer moves the target while a scene is selected; the picker does.
    local->selectedStrip->setIndex(channel5);
    pumpPostedMessages();
    EXPECT_EQ(chan().targetChannel.getIndex(), bus1);
    chan().targetChannel.setIndex(bus3);
    pumpPostedMessages();
    EXPECT_TRUE(update.isEnabled());
    // UPDATE SCENE depends on a comparison with the stored scene, not on whether something was
    // touched, so returning to bus 1 turns it off.
    chan().targetChannel.setIndex(bus1);
    pumpPostedMessages();
    EXPECT_FALSE(update.isEnabled()) << "back as stored";

    chan().targetChannel.setIndex(bus3);
    chan().getDot(rules::connDot).setIn(true);
    pumpPostedMessages();
    update.triggerClick();
    pumpPostedMessages();
    const auto& stored = localLibrary->getEntry(0);
    EXPECT_EQ(stored.target, bus3 + 1);
    EXPECT_EQ(stored.scopeContent[0], '+');
    // After storing, page and scene agree again, which disables the key.
    EXPECT_FALSE(update.isEnabled());
    EXPECT_EQ(window->getShowPage().modified.getIndex(), 1);
    EXPECT_TRUE(engine.calls.empty()) << "a scene changes the show, not the file";

    // An AUX scene has no post insert to aim at: selecting it clears the entry's.
    auto& aux = localLibrary->getEntry(0);
    aux.kind = fileTypeChannel + rules::auxPreset;
    // Values other than 0 are planted so that the clearing can be seen. It happens within
    // setSelection(), without any click on UPDATE SCENE.
    aux.postInsertTarget = 4;
    aux.postInsertModel = 2;
    chan().setSelection(nullptr, &aux, "");
    EXPECT_EQ(aux.postInsertTarget, 0);
    EXPECT_EQ(aux.postInsertModel, 0);
    EXPECT_FALSE(chan().getDot(rules::postDot).isVisible());
    chan().setSelection(nullptr, nullptr, "");
}

TEST_F(LibPresetTabsTest, FxLoadAsksAboutAnInsertedUnitAndLoadsAFreeOneAtOnce)
{
    ASSERT_TRUE(saveFxPreset(juce::File(path("verb", ".fx")), 1));
    selectFile(fx(), "verb", FileTypeCode::fxPreset, ".fx");
    EXPECT_EQ(fx().slot.getIndex(), 1) << "the slot it was saved from";
    ASSERT_TRUE(fx().getKey(LibFx::loadKey).isEnabled());
    engine.forward = false;
    // The general question is on, yet the first LOAD below asks nothing: for FX it depends on the
    // unit being inserted somewhere.
    local->globals->confirmLoad->setIndex(1);

    fx().getKey(LibFx::loadKey).triggerClick();
    pumpPostedMessages();
    ASSERT_EQ(engine.calls.size(), 1u) << "a free unit loads at once";
    EXPECT_EQ(engine.calls[0], "loadFx verb.fx unit 1");

    engine.calls.clear();
    auto& unit = audioEngine->fx->unit(1);
    // Strip 41 is AUX 2, stored as 42. Position 1 gives the POST in the expected line.
    unit.assignedChannel().setIndex(41 + 1);
    unit.assignedPosition().setIndex(1);
    // A named strip adds its name in quotes to the question; the unnamed bus 3 in the channel test
    // shows none.
    audioEngine->strips[41]->name->setFromText("KEYS");
    fx().getKey(LibFx::loadKey).triggerClick();
    pumpPostedMessages();
    EXPECT_EQ(alert->line1Label->getText(), "LOAD FX PRESET");
    EXPECT_EQ(alert->line2Label->getText(), "AUX 2  'KEYS'  INSERT POST WILL BE UPDATED");
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_TRUE(anotherOwnerConfirms(LibFx::loadQuestion));
    EXPECT_TRUE(engine.calls.empty()) << "another owner's answer loads nothing";
    fx().getKey(LibFx::loadKey).triggerClick();
    pumpPostedMessages();
    answer(true);
    EXPECT_EQ(engine.calls, std::vector<std::string>{"loadFx verb.fx unit 1"});
    // TearDown() frees the units but leaves strip names alone, so the name is taken back here.
    audioEngine->strips[41]->name->setFromText("");
}

TEST_F(LibPresetTabsTest, AnUnknownModelOrAnotherSceneKindLeavesLoadOff)
{
    // An empty JSON object names no model, so the page has no preview to show and nothing to load.
    juce::File(path("odd", ".fx")).replaceWithText("{}");
    selectFile(fx(), "odd", FileTypeCode::fxPreset, ".fx");
    EXPECT_EQ(fx().getPreview(), -1);
    EXPECT_FALSE(fx().getKey(LibFx::loadKey).isEnabled());

    // Another scene kind clears a preview that a good preset showed.
    ASSERT_TRUE(saveFxPreset(juce::File(path("verb", ".fx")), 1));
    selectFile(fx(), "verb", FileTypeCode::fxPreset, ".fx");
    ASSERT_NE(fx().getPreview(), -1);
    ce::LibraryEntry scene{};
    scene.kind = fileTypeSnapshot;
    scene.selected = 1;
    fx().setSelection(nullptr, &scene, "");
    EXPECT_EQ(fx().getPreview(), -1);
    EXPECT_FALSE(fx().getKey(LibFx::updateSceneKey).isVisible());
    EXPECT_FALSE(fx().getKey(LibFx::loadKey).isEnabled());

    // The same entry is turned into an FX scene and selected again, because the page reads the
    // kind when it is selected.
    scene.kind = fileTypeFx;
    scene.target = 4;
    fx().setSelection(nullptr, &scene, "");
    EXPECT_TRUE(fx().getKey(LibFx::updateSceneKey).isVisible());
    EXPECT_FALSE(fx().getKey(LibFx::updateSceneKey).isEnabled());
    // The stored target 4 is slot index 3. Moving to index 6 makes the page differ from the scene,
    // and UPDATE SCENE then stores 7.
    fx().slot.setIndex(6);
    pumpPostedMessages();
    EXPECT_TRUE(fx().getKey(LibFx::updateSceneKey).isEnabled());
    fx().getKey(LibFx::updateSceneKey).triggerClick();
    pumpPostedMessages();
    EXPECT_EQ(scene.target, 7);
    EXPECT_FALSE(fx().getKey(LibFx::updateSceneKey).isEnabled());
    // The scene is a local of this test and the page still has its address, so it is deselected
    // before the scene goes out of scope.
    fx().setSelection(nullptr, nullptr, "");
}

TEST_F(LibPresetTabsTest, SaveJoinsTheShowOnlyAfterAWriteThatSucceeded)
{
    openShow(2);
    localLibrary->setShowFolder((folder.getFullPathName() + "/").toRawUTF8());
    libraryMode().setIndex(libraryModeShow);
    fx().slot.setIndex(0);
    fx().presetName.setFromText("hall");
    engine.forward = false;
    // The engine records the save but reports failure, and the page must then leave the show as it
    // is.
    engine.result = false;
    // Stands in for the user closing the name editor; the typed name was put into presetName
    // beforehand.
    postCallbackEvent(&fx(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
    pumpPostedMessages();
    EXPECT_EQ(engine.calls, std::vector<std::string>{"saveFx hall.fx unit 0"});
    EXPECT_EQ(localLibrary->getCount(), 2) << "a failed write adds no scene";

    // The save now goes through to a real write. The result is still false, so success here comes
    // from that write.
    engine.forward = true;
    postCallbackEvent(&fx(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
    pumpPostedMessages();
    ASSERT_EQ(localLibrary->getCount(), 3);
    // The new scene lands at index 1, right after the cursor on the first scene, not at the end of
    // the list.
    EXPECT_EQ(localLibrary->getEntry(1).kind, fileTypeFx);
    EXPECT_EQ(localLibrary->getEntry(1).target, 1);

    // The CHAN tab's preset joins after the cursor with its strip and the page's scope; a failed write adds nothing.
    engine.calls.clear();
    engine.forward = false;
    engine.result = false;
    chan().targetChannel.setIndex(bus3);
    chan().presetName.setFromText("kick");
    postCallbackEvent(&chan(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
    pumpPostedMessages();
    // The page picks the extension from the target strip: bus 3 gives .bus.
    EXPECT_EQ(engine.calls, std::vector<std::string>{"saveChannel kick.bus strip 50"});
    EXPECT_EQ(localLibrary->getCount(), 3);
    engine.forward = true;
    postCallbackEvent(&chan(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
    pumpPostedMessages();
    ASSERT_EQ(localLibrary->getCount(), 4);
    // Index 2 follows "hall" at 1, so the cursor moved on to the scene added last and the next one
    // joins after it.
    const auto& kick = localLibrary->getEntry(2);
    EXPECT_STREQ(kick.name, "kick");
    EXPECT_EQ(kick.kind, fileTypeChannel + rules::busPreset);
    EXPECT_EQ(kick.target, bus3 + 1);
    EXPECT_EQ(juce::String(kick.path), folder.getChildFile("kick.bus").getFullPathName());
    EXPECT_EQ(localLibrary->getEntry(0).kind, fileTypeSnapshot) << "the show's first scene stays first";

    // A typed name that would leave the folder is refused before anything is written.
    engine.calls.clear();
    chan().presetName.setFromText("../up");
    postCallbackEvent(&chan(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
    pumpPostedMessages();
    // The refusal comes before the engine is called, so no save is recorded at all.
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(alert->line2Label->getText(), "WRONG FILE NAME");
}
} // namespace
