// The library's tabs in the running editor, tried as a new user would, with pictures of each: a show created, a
// snapshot saved into it and the show saved; a fader moved on the console simulator recorded and saved as a
// snippet; a bus saved as a channel preset and loaded into another bus with its insert aimed at a chosen FX slot;
// an FX preset saved and loaded.
#include "LibraryWindowRig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "app/PageViews.h"
#include "ce/Cglobals.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "popups/ChannelSelect.h"
#include "support/ComponentShot.h"
#include "support/ConsoleSimulator.h"
#include "support/EditorWindowRig.h"
#include "support/TickCounter.h"
#include "support/WindowShots.h"
#include "views/FxSlotSelect.h"

#include <cstring>
#include <gtest/gtest.h>
#include <optional>

using zarn::test::pumpMessages;
using zarn::test::pumpMessagesUntil;
using zarn::test::pumpPostedMessages;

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
            pumpPostedMessages();
        };
        const auto typeAndReturn = [](const char* text)
        {
            ASSERT_TRUE(pumpMessagesUntil([] { return zarn::test::openedCallOut<NameEditor>() != nullptr; }));
            auto* editor = zarn::test::openedCallOut<NameEditor>();
            editor->textField.insertTextAtCaret(text);
            editor->textField.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
            pumpPostedMessages();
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
        ASSERT_TRUE(pumpMessagesUntil([&] { return library->getShowPage().modified.getIndex() == 0; }));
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
        pumpPostedMessages();
    }
    folder.deleteRecursively();
}

namespace
{
/** The library window's tabs in the running editor with the console simulator connected. */
class LibraryTabsConsole : public zarn::test::ConnectionFixture
{
protected:
    void SetUp() override
    {
        ConnectionFixture::SetUp();
        folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("tabs", "");
        folder.createDirectory();
        audioEngine->clearRecord(true);
        audioEngine->clearRecord(false);
    }

    void TearDown() override
    {
        rig.reset();
        audioEngine->clearRecord(true);
        audioEngine->clearRecord(false);
        folder.deleteRecursively();
        ConnectionFixture::TearDown();
    }

    /** A left click on target through the main window, once it shows and takes clicks. */
    void click(juce::Component& target)
    {
        ASSERT_TRUE(pumpMessagesUntil([&] { return target.isShowing() && target.isEnabled(); }));
        zarn::test::clickThroughWindow(*rig->window, target, juce::ModifierKeys::leftButtonModifier);
        pumpPostedMessages();
    }

    /** A left click at point of on (its own coordinates) through the main window. */
    void clickAt(juce::Component& on, juce::Point<int> point)
    {
        zarn::test::dragThroughWindow(*rig->window, on, {point});
        pumpPostedMessages();
    }

    static void typeAndReturn(const char* text)
    {
        ASSERT_TRUE(pumpMessagesUntil([] { return zarn::test::openedCallOut<NameEditor>() != nullptr; }));
        auto* editor = zarn::test::openedCallOut<NameEditor>();
        editor->textField.insertTextAtCaret(text);
        editor->textField.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
        pumpPostedMessages();
    }

    /** The browser's row of name clicked, as the rig of the window's tests clicks it. */
    void selectFile(Library& library, const char* name)
    {
        auto& browser = library.getBrowser();
        browser.refresh(false);
        pumpPostedMessages();
        for (int i = 0; i < browser.getFileList().count; ++i)
            if (std::strcmp(browser.getFileList().entries[(size_t) i].fileName, name) == 0)
                postCallbackEvent(&browser, CallbackEvent::listRowClicked, i + 1, nullptr);
        pumpPostedMessages();
    }

    juce::File folder;
    std::optional<zarn::test::EditorWindowRig> rig;
};
} // namespace

TEST_F(LibraryTabsConsole, ANewUserRecordsAFaderMovedOnTheConsoleAndSavesItAsASnippet)
{
    zarn::test::ConsoleSimulator console;
    ASSERT_TRUE(console.isBound());
    rig.emplace();
    linkTo(console.tcpPort(), console.udpPort());
    ASSERT_TRUE(linkConnect("127.0.0.1"));
    ASSERT_TRUE(pumpMessagesUntil([&] { return console.hasClient(); }));

    ASSERT_TRUE(rig->press("F8"));
    Library* library = zarn::test::shownLibrary(rig->main(), folder);
    ASSERT_NE(library, nullptr);
    click(library->getTab(libraryTabSnip));
    auto& page = library->getSnipPage();
    click(page.getKey(LibSnip::recKey));
    EXPECT_GT(audioEngine->getRecordCount(true), 0) << "the whole record focus";
    EXPECT_TRUE(page.getKey(LibSnip::stopKey).isEnabled());
    EXPECT_EQ(page.getCountLabel().getText(), "0");

    // The editor's own 100 ms ticks from the moment the console's change is in the tree.
    zarn::test::TickCounter ticks(*CcontrolEngine::getLocal()->tickTrigger);
    ASSERT_TRUE(console.type("ch.1.fdr -10.5"));
    ASSERT_TRUE(pumpMessagesUntil([] { return audioEngine->getRecordCount(false) == 1; }));
    // Five ticks are 500 ms; a tick on its way when the change came counts as one of them.
    EXPECT_TRUE(ticks.holdsWithin(LibSnip::refreshTicks + 1, [&] { return page.getCountLabel().getText() == "1"; }));
    EXPECT_NE(audioEngine->strips[0]->fdr->getFlags() & ncl::flagRecorded, 0u);
    EXPECT_GT(zarn::test::shoot(*library, "library-snip-recording.png"), 20u);

    click(page.getKey(LibSnip::stopKey));
    EXPECT_EQ(audioEngine->getRecordCount(true), 0);
    click(page.getKey(LibSnip::saveKey));
    typeAndReturn("T");
    const auto saved = folder.getChildFile("T.snip");
    ASSERT_TRUE(pumpMessagesUntil([&] { return saved.existsAsFile(); }));
    const auto parsed = juce::JSON::parse(saved.loadFileAsString());
    EXPECT_EQ(parsed["type"].toString(), "snippet.11");
    EXPECT_EQ((int) parsed["num_pars"], 1);
    pumpMessagesUntil([&] { return page.getKey(LibSnip::recKey).isEnabled(); });
    EXPECT_GT(zarn::test::shoot(*library, "library-snip-recorded.png"), 20u);
    linkDisconnect();
}

TEST_F(LibraryTabsConsole, ANewUserSavesABusPresetAndLoadsItIntoAnotherBusThenSavesAndLoadsAnFxPreset)
{
    constexpr int bus1 = 48, bus3 = 50;
    auto& source = *audioEngine->strips[bus1];
    auto& units = *audioEngine->fx;
    units.unit(0).model().setIndex(1);
    units.unit(1).model().setIndex(5);
    source.preInsert->ins->setIndex(1);
    // A bus's post insert has no automixer mode: it always holds an effects unit.
    ASSERT_EQ(source.postInsert->mode, nullptr);
    source.postInsert->ins->setIndex(2);
    source.fdr->setValue(-12.0f);
    CcontrolEngine::getLocal()->globals->confirmLoad->setIndex(0);
    CcontrolEngine::getLocal()->selectedStrip->setIndex(bus1);
    rig.emplace();
    ASSERT_TRUE(pumpMessagesUntil([&] { return ncl::indexOf(&units.unit(1).assignedChannel()) == bus1 + 1; }));

    ASSERT_TRUE(rig->press("F8"));
    Library* library = zarn::test::shownLibrary(rig->main(), folder);
    ASSERT_NE(library, nullptr);
    click(library->getTab(libraryTabChan));
    auto& chan = library->getChannelPage();
    click(chan.getKey(LibChannel::saveKey));
    typeAndReturn("drums");
    ASSERT_TRUE(pumpMessagesUntil([&] { return folder.getChildFile("drums.bus").existsAsFile(); }));

    selectFile(*library, "drums.bus");
    ASSERT_EQ(chan.getPresetKind(), presettabs::busPreset);
    EXPECT_TRUE(chan.getDot(presettabs::feedDot).isShowing());
    EXPECT_NE(chan.getPreview(0), -1);
    EXPECT_NE(chan.getPreview(1), -1);
    EXPECT_GT(zarn::test::shoot(*library, "library-chan-scope.png"), 20u);

    // The bar under the dots opens the pane with the two inserts.
    clickAt(chan, {100, 280});
    ASSERT_TRUE(pumpMessagesUntil([&] { return chan.getPaneY() == presettabs::paneOpenY; }));
    pumpMessages(10);
    EXPECT_GT(zarn::test::shoot(*library, "library-chan-pane.png"), 20u);

    // The pre insert's frame opens the channel section's chooser; FX 6 becomes the pre insert's slot.
    click(chan.getPane().getFrame(0));
    auto* chooser = dynamic_cast<FxSlotSelect*>(fxSlotChooser);
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(pumpMessagesUntil([&] { return chooser->isShowing(); }));
    click(chooser->getFrame(5));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(ncl::indexOf(chan.insertTargets[0]), 6);

    // The channel box picks bus 3.
    clickAt(chan, {400, 50});
    auto* picker = zarn::test::openedCallOut<ChannelSelect>();
    ASSERT_NE(picker, nullptr);
    zarn::test::clickThroughWindow(*picker->getTopLevelComponent(), picker->getBox(bus3),
                                   juce::ModifierKeys::leftButtonModifier);
    ASSERT_TRUE(pumpMessagesUntil([&] { return ncl::indexOf(&chan.targetChannel) == bus3; }));
    // The picker closes after its choice; until its window has gone it covers the keys below it.
    ASSERT_TRUE(pumpMessagesUntil([] { return zarn::test::openedCallOut<ChannelSelect>() == nullptr; }));

    // Bus 1 holds FX 2 in its post insert: the load asks first.
    click(chan.getKey(LibChannel::loadKey));
    ASSERT_TRUE(pumpMessagesUntil([] { return alertWin->isShowing(); }));
    EXPECT_EQ(alertWin->line1Label->getText(), "FX ENGINE IN USE");
    EXPECT_EQ(alertWin->line2Label->getText(), "BUS 1  POST FX  WILL BE REMOVED");
    click(*alertWin->button1);
    auto& target = *audioEngine->strips[bus3];
    EXPECT_TRUE(pumpMessagesUntil([&] { return target.preInsert->ins->getIndex() == 6; }));
    EXPECT_EQ(target.postInsert->ins->getIndex(), 2);
    EXPECT_FLOAT_EQ(target.fdr->getValue(), -12.0f);

    // FX tab: unit 1 saved, its model changed, and the preset loaded back.
    click(library->getTab(libraryTabFx));
    auto& fx = library->getFxPage();
    fx.slot.setIndex(0);
    click(fx.getKey(LibFx::saveKey));
    typeAndReturn("verb");
    ASSERT_TRUE(pumpMessagesUntil([&] { return folder.getChildFile("verb.fx").existsAsFile(); }));
    selectFile(*library, "verb.fx");
    ASSERT_NE(fx.getPreview(), -1);
    EXPECT_EQ(fx.getModelLabel().getText(), units.unit(0).model().getItemText(1, false));
    units.unit(0).model().setIndex(3);
    click(fx.getKey(LibFx::loadKey));
    EXPECT_TRUE(pumpMessagesUntil([&] { return units.unit(0).model().getIndex() == 1; }));
    pumpMessages(10);
    EXPECT_GT(zarn::test::shoot(*library, "library-fx.png"), 20u);

    for (auto* insert : {source.preInsert, source.postInsert, target.preInsert, target.postInsert})
        insert->ins->setIndex(0);
    for (auto* strip : {&source, &target})
        strip->fdr->setValue(-90.0f);
}
