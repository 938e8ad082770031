// The CHAN and FX tabs over a started engine: what a selection shows, the LOAD questions and the engine calls they
// lead to, the pane slide, and SAVE into the open show only after a write that succeeded.
#include "LibraryWindowRig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ce/Cglobals.h"
#include "library/FxPreset.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "shell/FileTypeTable.h"

namespace
{
using zarn::test::pumpMessages;
namespace rules = presettabs;

constexpr int bus1 = 48;
constexpr int bus3 = 50;
constexpr int channel5 = 4;

class LibPresetTabsTest : public zarn::test::LibraryWindowRig
{
protected:
    void SetUp() override
    {
        LibraryWindowRig::SetUp();
        chan().setDocumentEngine(&engine);
        fx().setDocumentEngine(&engine);
        local->globals->confirmLoad->setIndex(0);
    }

    void TearDown() override
    {
        local->globals->confirmLoad->setIndex(0);
        for (int u = 0; u < 16; ++u)
            audioEngine->fx->unit(u).assignedChannel().setIndex(0);
        LibraryWindowRig::TearDown();
    }

    LibChannel& chan() { return window->getChannelPage(); }
    LibFx& fx() { return window->getFxPage(); }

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
        page.setSelection(&file, nullptr, path(name, extension).c_str());
        pumpMessages(5);
    }

    void answer(bool confirm)
    {
        (confirm ? alert->button1 : alert->button2)->triggerClick();
        pumpMessages(10);
    }

    CcontrolEngine* local = CcontrolEngine::getLocal();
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
    local->selectedStrip->setIndex(bus3);
    pumpMessages(5);
    EXPECT_EQ(chan().getChannelBox().getStripIndex(), bus3);
}

TEST_F(LibPresetTabsTest, ABusPresetShowsFeedAndLoadsWithThePagesScope)
{
    engine.forward = true;
    chan().targetChannel.setIndex(bus1);
    ASSERT_TRUE(saveChannelPreset(juce::File(path("drums", ".bus")), bus1));
    selectFile(chan(), "drums", FileTypeCode::channelPreset + rules::busPreset, ".bus");
    EXPECT_TRUE(chan().getDot(rules::feedDot).isVisible());
    EXPECT_TRUE(chan().getDot(rules::mainDot).isVisible());
    EXPECT_TRUE(chan().getKey(LibChannel::updateScopeKey).isVisible());
    EXPECT_FALSE(chan().getKey(LibChannel::updateScopeKey).isEnabled());

    // Editing a dot enables UPDATE SCOPE; turning it back disables it.
    chan().getDot(rules::connDot).setIn(true);
    pumpMessages(5);
    EXPECT_TRUE(chan().getKey(LibChannel::updateScopeKey).isEnabled());
    chan().getDot(rules::connDot).setIn(false);
    pumpMessages(5);
    EXPECT_FALSE(chan().getKey(LibChannel::updateScopeKey).isEnabled());

    // Into a channel the kind does not match; into another bus it loads.
    chan().targetChannel.setIndex(channel5);
    pumpMessages(5);
    EXPECT_FALSE(chan().getKey(LibChannel::loadKey).isEnabled());
    chan().targetChannel.setIndex(bus3);
    pumpMessages(5);
    ASSERT_TRUE(chan().getKey(LibChannel::loadKey).isEnabled());
    engine.forward = false;
    engine.calls.clear();
    chan().insertTargets[0]->setIndex(2);
    chan().getKey(LibChannel::loadKey).triggerClick();
    pumpMessages(5);
    ASSERT_EQ(engine.calls.size(), 1u);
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
    chan().insertTargets[0]->setIndex(3);
    auto& unit = audioEngine->fx->unit(2);
    unit.assignedChannel().setIndex(bus3 + 1);
    unit.assignedPosition().setIndex(0);
    local->globals->confirmLoad->setIndex(1);
    engine.forward = false;
    pumpMessages(5);

    chan().getKey(LibChannel::loadKey).triggerClick();
    pumpMessages(5);
    EXPECT_EQ(alert->line1Label->getText(), "LOAD CHANNEL");
    EXPECT_TRUE(engine.calls.empty());
    answer(true);
    EXPECT_EQ(alert->line1Label->getText(), "FX ENGINE IN USE");
    EXPECT_EQ(alert->line2Label->getText(), "BUS 3  PRE FX  WILL BE REMOVED");
    EXPECT_TRUE(engine.calls.empty());
    answer(false);
    EXPECT_TRUE(engine.calls.empty()) << "CANCEL loads nothing";
}

TEST_F(LibPresetTabsTest, ThePaneSlidesUpInSixStepsAndDownWhenThePreviewsGo)
{
    selectFile(chan(), "vox", FileTypeCode::channelPreset, ".chn");
    chan().scopeContent.setFromText(rules::defaultContent);
    chan().insertTargets[0]->setIndex(1);
    chan().insertModels[0]->setIndex(1);
    pumpMessages(5);
    ASSERT_NE(chan().getPreview(0), -1);
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> bar(100.0f, 280.0f);
    const juce::MouseEvent press(juce::Desktop::getInstance().getMainMouseSource(), bar, juce::ModifierKeys(), 0.0f,
                                 0.0f, 0.0f, 0.0f, 0.0f, &chan(), &chan(), now, bar, now, 1, false);
    chan().mouseDown(press);
    EXPECT_EQ(chan().getPaneY(), rules::paneClosedY - rules::paneStep);
    for (int i = 0; i < 5; ++i)
        chan().timerCallback();
    EXPECT_EQ(chan().getPaneY(), rules::paneOpenY);
    EXPECT_TRUE(chan().getPane().isVisible());

    chan().insertModels[0]->setIndex(0);
    pumpMessages(5);
    EXPECT_EQ(chan().getPaneTarget(), rules::paneClosedY);
    for (int i = 0; i < 6; ++i)
        chan().timerCallback();
    EXPECT_FALSE(chan().getPane().isVisible());
}

TEST_F(LibPresetTabsTest, FxLoadAsksAboutAnInsertedUnitAndLoadsAFreeOneAtOnce)
{
    ASSERT_TRUE(saveFxPreset(juce::File(path("verb", ".fx")), 1));
    selectFile(fx(), "verb", FileTypeCode::fxPreset, ".fx");
    EXPECT_EQ(fx().slot.getIndex(), 1) << "the slot it was saved from";
    ASSERT_TRUE(fx().getKey(LibFx::loadKey).isEnabled());
    engine.forward = false;
    local->globals->confirmLoad->setIndex(1);

    fx().getKey(LibFx::loadKey).triggerClick();
    pumpMessages(5);
    ASSERT_EQ(engine.calls.size(), 1u) << "a free unit loads at once";
    EXPECT_EQ(engine.calls[0], "loadFx verb.fx unit 1");

    engine.calls.clear();
    auto& unit = audioEngine->fx->unit(1);
    unit.assignedChannel().setIndex(41 + 1);
    unit.assignedPosition().setIndex(1);
    audioEngine->strips[41]->name->setFromText("KEYS");
    fx().getKey(LibFx::loadKey).triggerClick();
    pumpMessages(5);
    EXPECT_EQ(alert->line1Label->getText(), "LOAD FX PRESET");
    EXPECT_EQ(alert->line2Label->getText(), "AUX 2  'KEYS'  INSERT POST WILL BE UPDATED");
    EXPECT_TRUE(engine.calls.empty());
    answer(true);
    EXPECT_EQ(engine.calls, std::vector<std::string>{"loadFx verb.fx unit 1"});
    audioEngine->strips[41]->name->setFromText("");
}

TEST_F(LibPresetTabsTest, AnUnknownModelOrAnotherSceneKindLeavesLoadOff)
{
    juce::File(path("odd", ".fx")).replaceWithText("{}");
    selectFile(fx(), "odd", FileTypeCode::fxPreset, ".fx");
    EXPECT_EQ(fx().getPreview(), -1);
    EXPECT_FALSE(fx().getKey(LibFx::loadKey).isEnabled());

    ce::LibraryEntry scene{};
    scene.kind = fileTypeSnapshot;
    scene.selected = 1;
    fx().setSelection(nullptr, &scene, "");
    EXPECT_FALSE(fx().getKey(LibFx::updateSceneKey).isVisible());
    EXPECT_FALSE(fx().getKey(LibFx::loadKey).isEnabled());

    scene.kind = fileTypeFx;
    scene.target = 4;
    fx().setSelection(nullptr, &scene, "");
    EXPECT_TRUE(fx().getKey(LibFx::updateSceneKey).isVisible());
    EXPECT_FALSE(fx().getKey(LibFx::updateSceneKey).isEnabled());
    fx().slot.setIndex(6);
    pumpMessages(5);
    EXPECT_TRUE(fx().getKey(LibFx::updateSceneKey).isEnabled());
    fx().getKey(LibFx::updateSceneKey).triggerClick();
    pumpMessages(5);
    EXPECT_EQ(scene.target, 7);
    EXPECT_FALSE(fx().getKey(LibFx::updateSceneKey).isEnabled());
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
    engine.result = false;
    postCallbackEvent(&fx(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
    pumpMessages(10);
    EXPECT_EQ(engine.calls, std::vector<std::string>{"saveFx hall.fx unit 0"});
    EXPECT_EQ(localLibrary->getCount(), 2) << "a failed write adds no scene";

    engine.forward = true;
    postCallbackEvent(&fx(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
    pumpMessages(10);
    ASSERT_EQ(localLibrary->getCount(), 3);
    EXPECT_EQ(localLibrary->getEntry(1).kind, fileTypeFx);
    EXPECT_EQ(localLibrary->getEntry(1).target, 1);

    // A typed name that would leave the folder is refused before anything is written.
    engine.calls.clear();
    chan().presetName.setFromText("../up");
    postCallbackEvent(&chan(), CallbackEvent::nameEditorDone, NameEditor::actionNotice, nullptr);
    pumpMessages(10);
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(alert->line2Label->getText(), "WRONG FILE NAME");
}
} // namespace
