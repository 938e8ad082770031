// The keyboard commands: the table in its order of registration with keys that parse, the keys the setup page edits
// being those of the manager the window was handed, what a key press runs (the first registered command of a shared
// key), identifiers that are no commands, and what each kind of command writes.
#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "ae/Csysconfig.h"
#include "ae/Ctalkback.h"
#include "app/ChannelSection.h"
#include "app/CommandTable.h"
#include "app/CommandTargets.h"
#include "app/MasterSection.h"
#include "ce/user/CuserControls.h"
#include "engine/EngineStart.h"
#include "library/LibraryFolder.h"
#include "models/dynamics/Cdynamics.h"
#include "models/eq/Cequalizer.h"
#include "popups/AlertWin.h"
#include "setup/KeymapEditor.h"
#include "setup/Setup.h"
#include "strips/ChannelStrip.h"
#include "support/ChangeCounter.h"
#include "support/ConsoleLines.h"
#include "support/DeliverNotices.h"
#include "support/EditorWindowRig.h"
#include "support/ScriptedMessageBoxes.h"
#include "views/HomeView.h"

#include <gtest/gtest.h>
#include <vector>

using namespace app;
using zarn::test::EditorWindowRig;

namespace
{
// Runs the editor's commands against a live editor window and reads back the parameters they
// write. A test gets at a command by key description (rig.press), by a key typed into the window
// (rig.typeKey) or by identifier (perform), then checks the parameter in the audio engine, the
// local control engine, the console mirror or the preferences. What the window shows follows the
// parameters through the message loop, so checks on views, widths and dialogs pump messages first.
// The engine is stopped once for the suite, so tests set the values they start from and often put
// changed ones back.
class CommandsTest : public ::testing::Test
{
protected:
    // GoogleTest calls this once, after the last test object and its rig have been destroyed, so
    // no window is left looking at the engine when it stops.
    static void TearDownTestSuite() { stopEngine(); }

    static CcontrolEngine& local() { return *CcontrolEngine::getLocal(); }
    static void selectStrip(int strip) { local().selectedStrip->setIndex(strip); }
    static int page() { return local().pageIndex->getIndex(); }
    // The layer of the last entry in the surfaces list, which is the one the alt layer keys move.
    static ncl::CparInt& editorLayer()
    {
        return *EditorWindowRig::preferences().surfaces[Clocalprefs::surfaceCount - 1]->layer;
    }
    // Goes straight to the window's command target without a key mapping, so it also reaches a
    // command whose key is taken by an earlier one. The result says whether the target accepted
    // the identifier.
    bool perform(int id) { return rig.main().perform(juce::ApplicationCommandTarget::InvocationInfo(id)); }

    EditorWindowRig rig;
};

// Both ends of a range are included and the ranges keep the order given: {0x2000, 0x2009} yields
// ten identifiers, {0x2025, 0x2025} just one.
std::vector<int> idsInRanges(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> ids;
    for (const auto& [from, to] : ranges)
        for (int id = from; id <= to; ++id)
            ids.push_back(id);
    return ids;
}
} // namespace

TEST_F(CommandsTest, TheTableRegistersInItsOrderWithoutTheGapAndEachKeyParsesAsWritten)
{
    // The order is not numeric: 0x2047 to 0x204E come before 0x2028, for example. It matters
    // because a key shared by two commands runs the one registered first. The ranges add up to 89
    // commands.
    const auto expected = idsInRanges({{0x2000, 0x2009},
                                       {0x2010, 0x2019},
                                       {0x2020, 0x2022},
                                       {0x2025, 0x2025},
                                       {0x2030, 0x2031},
                                       {0x2047, 0x204E},
                                       {0x2028, 0x2028},
                                       {0x2026, 0x2027},
                                       {0x2029, 0x202D},
                                       {0x2032, 0x2033},
                                       {0x2035, 0x2039},
                                       {0x2040, 0x2044},
                                       {0x2050, 0x2055},
                                       {0x2058, 0x205D},
                                       {0x203A, 0x203C},
                                       {0x2045, 0x2046},
                                       {0x2023, 0x2024},
                                       {0x2060, 0x206F}});
    // Fatal on a mismatch, because the loop below indexes expected with every position up to
    // commandCount.
    ASSERT_EQ((int) expected.size(), commandCount);
    auto& commands = rig.commands();
    ASSERT_EQ(commands.getNumCommands(), commandCount + 1);
    for (int i = 0; i < commandCount; ++i)
    {
        const auto& command = commandAt(i);
        EXPECT_EQ(command.id, expected[(size_t) i]) << i;
        // Compares addresses, not contents, so two table entries sharing an identifier would fail
        // here: the lookup can return only one of them.
        EXPECT_EQ(findCommand(command.id), &command);
        // A misspelt key name would silently become some letter key.
        juce::Array<juce::KeyPress> keys;
        // A command has up to two keys and a null one is skipped. The main key is added before the
        // shifted one, and the comparison with the registered default keys further down depends on
        // that order.
        for (const char* description : {command.key, command.shiftedKey})
        {
            if (description == nullptr)
                continue;
            keys.add(juce::KeyPress::createFromDescription(description));
            EXPECT_EQ(keys.getLast().getTextDescription(), juce::String(description)) << command.name;
        }
        const auto* registered = commands.getCommandForIndex(i);
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(registered->commandID, command.id);
        EXPECT_EQ(registered->shortName, juce::String(command.name));
        EXPECT_EQ(registered->description, "");
        EXPECT_EQ(registered->categoryName, juce::String(command.category));
        // No flags means the command is enabled, unticked, visible in the key editor and asks for
        // no key-up callbacks.
        EXPECT_EQ(registered->flags, 0);
        EXPECT_EQ(registered->defaultKeypresses, keys);
    }
    // The application's quit command comes last.
    const auto* quit = commands.getCommandForIndex(commandCount);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->commandID, juce::StandardApplicationCommandIDs::quit);
    EXPECT_EQ(quit->shortName, "Quit");
    EXPECT_EQ(quit->defaultKeypresses[0].getTextDescription(), "ctrl + Q");
    // The loop above only compares the registration with the table itself, so a changed text in
    // the table would pass it. These three literals pin the table's own texts, including the
    // trailing space of the INS2 name.
    EXPECT_STREQ(findCommand(0x2010)->name, "Toggle CUSTOM CONTROLS 1 window");
    EXPECT_STREQ(findCommand(0x202D)->name, "Toggle INS2 on/off ");
    EXPECT_STREQ(findCommand(toggleMasterWidth)->shiftedKey, "shift + +");
}

TEST_F(CommandsTest, IdentifiersWithoutACommandAreRefusedAndLeftAlone)
{
    // Two identifiers from the gap between 0x2019 and 0x2020, one between 0x2033 and 0x2035, one
    // just past 0x205D, and one on either side of the whole range.
    for (int id : {0x201A, 0x201F, 0x2034, 0x205E, 0x1FFF, 0x2070})
    {
        EXPECT_FALSE(perform(id)) << id;
        juce::ApplicationCommandInfo info(id);
        // A fresh info has no name and no keys, so finding both still empty shows that the window
        // wrote nothing for an unknown identifier.
        rig.main().getCommandInfo(id, info);
        EXPECT_TRUE(info.shortName.isEmpty()) << id;
        EXPECT_TRUE(info.defaultKeypresses.isEmpty()) << id;
    }
    juce::Array<juce::CommandID> all;
    rig.main().getAllCommands(all);
    EXPECT_FALSE(all.contains(0x201A));
    // With no next target, the window passes a command it refuses to nobody else in its chain.
    EXPECT_EQ(rig.main().getNextCommandTarget(), nullptr);
}

TEST_F(CommandsTest, TheSetupPageEditsTheKeysOfTheManagerTheWindowWasHanded)
{
    auto* setup = dynamic_cast<::Setup*>(&rig.main().getChannelSection().getPageView(PageView::setup));
    ASSERT_NE(setup, nullptr);
    // Clicked at once rather than through the message loop: a call-out box of a process without the focus closes
    // on its next timer, and the test programs share one display.
    setup->buttonClicked(&setup->getShortcutButton());
    auto& modal = *juce::ModalComponentManager::getInstance();
    ASSERT_EQ(modal.getNumModalComponents(), 1);
    auto* box = dynamic_cast<juce::CallOutBox*>(modal.getModalComponent(0));
    auto* editor = box != nullptr ? dynamic_cast<KeymapEditor*>(box->getChildComponent(0)) : nullptr;
    ASSERT_NE(editor, nullptr);
    // Identity matters here: an editor working on the mappings of another manager would show keys
    // and accept changes, yet the presses in this window would not follow them.
    EXPECT_EQ(&editor->keyMappingEditor.getMappings(), rig.commands().getKeyMappings());
    // The box finishes closing through the message loop, so messages are pumped while the window
    // it belongs to still exists.
    modal.cancelAllModalComponents();
    zarn::test::pumpMessages(5);
}

TEST_F(CommandsTest, ShiftORunsTheSecondInsertWhichIsRegisteredBeforeTheUsbStop)
{
    // The lookup returns the first mapping that holds the key, so this depends on the registration
    // order that the table test checks.
    EXPECT_EQ(
        rig.commands().getKeyMappings()->findCommandForKeyPress(juce::KeyPress::createFromDescription("shift + O")),
        toggleInsert2);
    selectStrip(0);
    auto& insert = *audioEngine->strips[0]->postInsert->on;
    auto& player = audioEngine->player->action;
    const int before = insert.getIndex();
    // Puts the player's action at a known index, so the check after the press can tell that the
    // player was left alone.
    player.setIndex(2);
    EXPECT_TRUE(rig.press("shift + O"));
    EXPECT_NE(insert.getIndex(), before);
    EXPECT_EQ(player.getIndex(), 2);
    // A second press toggles the insert back to where it was.
    rig.press("shift + O");
}

TEST_F(CommandsTest, PageKeysSetTheirPagesAndTheViewKeysStayWithinTheChannelViews)
{
    // The entry at f - 1 is the page of key F f: F1 opens page 0, F2 page 24 and F10 page 21.
    const int pages[] = {0, 24, 14, 15, 16, 19, 22, 20, 27, 21};
    for (int f = 1; f <= 10; ++f)
    {
        EXPECT_TRUE(rig.press(("F" + std::to_string(f)).c_str()));
        EXPECT_EQ(page(), pages[f - 1]) << f;
    }
    // Pages 0 and 8 are the two ends of the channel views, where a further step changes nothing.
    // Page 9 lies outside them and is left alone, not pulled back to 8.
    local().pageIndex->setInt(0);
    rig.press("page up");
    EXPECT_EQ(page(), 0);
    local().pageIndex->setInt(8);
    rig.press("page down");
    EXPECT_EQ(page(), 8);
    local().pageIndex->setInt(9);
    rig.press("page up");
    EXPECT_EQ(page(), 9);
    // Only a page above 3 is asked for, since this test selects no strip and the next view depends
    // on what the strip has: on the bus of the next test, 3 is followed by 5. Stepping back must
    // still return to 3.
    local().pageIndex->setInt(3);
    rig.press("page down");
    EXPECT_GT(page(), 3);
    rig.press("page up");
    EXPECT_EQ(page(), 3);
}

TEST_F(CommandsTest, PageDownThroughABusShowsOnlyTheViewsItHas)
{
    auto& home = dynamic_cast<HomeView&>(rig.main().getChannelSection().getPageView(PageView::home));
    selectStrip(48);
    local().pageIndex->setInt(0);
    // The home page rebuilds its views for the bus: on a loaded sanitizer build that can take seconds.
    ASSERT_TRUE(zarn::test::pumpMessagesUntil(
        [&] { return home.getEditorStrip().getChannel() == 48 && home.getCurrentPage() == 0; }));
    // Typed through the window: the bus has no gate (view 2), and its pre insert (5) comes before its EQ (4).
    for (int expected : {1, 3, 5, 4, 6, 7, 8})
    {
        // "Next" is the X11 name of page down and "Prior" that of page up. The wait covers both
        // the page parameter and the home view's own page, because the view follows the parameter
        // only after messages have been handled.
        ASSERT_TRUE(rig.typeKey("Next", [&] { return page() == expected && home.getCurrentPage() == expected; }))
            << "to " << expected << " from " << page();
        auto* view = home.getView(expected);
        ASSERT_NE(view, nullptr) << expected;
        EXPECT_TRUE(view->isVisible()) << "a blank view at " << expected;
    }
    // Starts from view 8, where the loop above ended, and takes the same order backwards, so 4
    // comes before 5 here and the missing gate view is skipped again.
    for (int expected : {7, 6, 4, 5, 3, 1})
    {
        ASSERT_TRUE(rig.typeKey("Prior", [&] { return page() == expected && home.getCurrentPage() == expected; }))
            << "to " << expected << " from " << page();
        EXPECT_TRUE(home.getView(expected)->isVisible()) << "a blank view at " << expected;
    }
    selectStrip(0);
    local().pageIndex->setInt(0);
}

TEST_F(CommandsTest, PlusTypedOnTheMainKeyboardOrTheKeypadNarrowsAndWidensTheMasterSection)
{
    auto& compact = *EditorWindowRig::preferences().mainCompact;
    auto& master = rig.main().getMasterSection();
    // Starts from the wide layout and waits until the section has taken it, so the width changes
    // checked below come from the typed keys.
    compact.setIndex(0);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return master.getWidth() == MainComponent::fullMasterWidth; }));
    // A main keyboard types "+" as Shift and "=", the keypad as a key of its own.
    EXPECT_TRUE(
        rig.typeKey("plus", [&] { return compact.isOn() && master.getWidth() == MainComponent::compactMasterWidth; }));
    EXPECT_TRUE(
        rig.typeKey("KP_Add", [&] { return !compact.isOn() && master.getWidth() == MainComponent::fullMasterWidth; }));
}

TEST_F(CommandsTest, LayerAndSizeKeysStopAtTheirEnds)
{
    // The first press goes from 9 to 10, the last layer, and the second has to stay there. The
    // other end is 0, while alt + U and alt + V jump straight to 9 and 10.
    editorLayer().setIndex(9);
    rig.press("alt + cursor down");
    EXPECT_EQ(editorLayer().getIndex(), 10);
    rig.press("alt + cursor down");
    EXPECT_EQ(editorLayer().getIndex(), 10);
    editorLayer().setIndex(0);
    rig.press("alt + cursor up");
    EXPECT_EQ(editorLayer().getIndex(), 0);
    rig.press("alt + U");
    EXPECT_EQ(editorLayer().getIndex(), 9);
    rig.press("alt + V");
    EXPECT_EQ(editorLayer().getIndex(), 10);
    editorLayer().setIndex(0);

    auto& scale = *EditorWindowRig::preferences().guiScale;
    // A scale of 3.0 is the upper end, so ctrl and plus leave it unchanged. One step down takes
    // off 0.005 * 2.7 = 0.0135, giving 2.9865, and ctrl + 1 returns to exactly 1.
    scale.setValue(3.0f);
    rig.press("ctrl + +");
    EXPECT_FLOAT_EQ(scale.getValue(), 3.0f);
    rig.press("ctrl + -");
    EXPECT_NEAR(scale.getValue(), 3.0f - 0.005f * 2.7f, 0.001f);
    rig.press("ctrl + 1");
    EXPECT_EQ(scale.getValue(), 1.0f);
}

TEST_F(CommandsTest, SelectedStripSwitchesToggleWhereTheStripHasTheBlock)
{
    // Pairs a key with a function that finds the parameter it should toggle on a given strip. The
    // function returns null where the strip lacks the block, so the table can serve channels and
    // buses alike.
    struct Row
    {
        const char* key;
        ncl::Cpar* (*of)(ae::Cchannel&);
    };
    const Row rows[] = {
        {"shift + M", [](ae::Cchannel& s) { return s.mute; }},
        {"shift + S", [](ae::Cchannel& s) { return s.solo; }},
        {"shift + Q", [](ae::Cchannel& s) -> ncl::Cpar* { return s.eq ? &s.eq->onSwitch() : nullptr; }},
        {"shift + G", [](ae::Cchannel& s) -> ncl::Cpar* { return s.gate ? &s.gate->getOn() : nullptr; }},
        {"shift + C", [](ae::Cchannel& s) -> ncl::Cpar* { return s.dynamics ? &s.dynamics->getOn() : nullptr; }},
        {"shift + I", [](ae::Cchannel& s) -> ncl::Cpar* { return s.preInsert ? s.preInsert->on : nullptr; }},
        {"shift + O", [](ae::Cchannel& s) -> ncl::Cpar* { return s.postInsert ? s.postInsert->on : nullptr; }},
    };
    for (int strip : {0, 48})
    {
        selectStrip(strip);
        auto& s = *audioEngine->strips[strip];
        for (const auto& row : rows)
        {
            auto* parameter = row.of(s);
            const int before = ncl::indexOf(parameter, -1);
            // The press must count as handled even when the strip lacks the block. Only the toggle
            // check is skipped then, so the fallback of -1 in before is not used.
            EXPECT_TRUE(rig.press(row.key)) << row.key;
            if (parameter == nullptr)
                continue;
            // Works from either starting state: 0 must become 1 and 1 must become 0. The press
            // that follows restores the first value.
            EXPECT_EQ(parameter->getIndex(), 1 - before) << row.key << " on strip " << strip;
            rig.press(row.key);
        }
    }
    // A bus has no gate: the key does nothing, harmlessly.
    EXPECT_EQ(audioEngine->strips[48]->gate, nullptr);

    // The fader moves 12 steps while the faders show the strips themselves.
    selectStrip(0);
    auto& fader = *audioEngine->strips[0]->fdr;
    fader.setIndex(100);
    rig.press("shift + cursor up");
    EXPECT_EQ(fader.getIndex(), 112);
    rig.press("shift + cursor down");
    EXPECT_EQ(fader.getIndex(), 100);
}

TEST_F(CommandsTest, MasterTalkbackAndRecorderKeysWriteTheirSwitchesAndActions)
{
    auto& prefs = EditorWindowRig::preferences();
    // Nothing is reset first: the checks need mainCompact to be off when the test begins, and the
    // two presses leave it off again.
    rig.press("+");
    EXPECT_TRUE(prefs.mainCompact->isOn());
    rig.press("+");
    EXPECT_FALSE(prefs.mainCompact->isOn());

    auto& talkA = *audioEngine->config->talkback->channels[0]->on;
    // Read alongside A to show that the key for A does not switch B on as well.
    auto& talkB = *audioEngine->config->talkback->channels[1]->on;
    rig.press("ctrl + A");
    EXPECT_TRUE(talkA.isOn());
    EXPECT_FALSE(talkB.isOn());
    rig.press("ctrl + A");
    EXPECT_FALSE(talkA.isOn());

    auto& player = *audioEngine->player;
    auto& recorder = *audioEngine->recorder;
    // The key decides by the player's reported state and not by the last action: while playing it
    // writes PAUSE, while paused it writes PLAY.
    player.actstate.setIndex(1, ncl::force); // PLAY
    rig.press("shift + spacebar");
    EXPECT_STREQ(player.action.getText(false), "PAUSE");
    player.actstate.setIndex(2, ncl::force); // PAUSE
    rig.press("shift + spacebar");
    EXPECT_STREQ(player.action.getText(false), "PLAY");
    rig.press("shift + P");
    EXPECT_STREQ(player.action.getText(false), "PREV");
    rig.press("shift + N");
    EXPECT_STREQ(player.action.getText(false), "NEXT");
    // Shift++ is "+" as a main keyboard types it: the master width, registered first, takes it from REC.
    EXPECT_EQ(
        rig.commands().getKeyMappings()->findCommandForKeyPress(juce::KeyPress::createFromDescription("shift + +")),
        toggleMasterWidth);
    // Run by identifier, because the lookup above gives the key to the master width.
    EXPECT_TRUE(perform(usbRecord));
    EXPECT_STREQ(recorder.action.getText(false), "REC");
    // One stop command writes STOP to the player and the recorder alike.
    EXPECT_TRUE(perform(usbStop));
    EXPECT_STREQ(player.action.getText(false), "STOP");
    EXPECT_STREQ(recorder.action.getText(false), "STOP");
}

TEST_F(CommandsTest, SdKeysStepTheSessionTheConsolesWayAndDriveTheCardsControl)
{
    auto& cards = *ae::Ccards::getInstance();
    struct Card
    {
        int card;
        const char* prefix;
    };
    // The same keys serve both cards: ctrl alone drives card 0, ctrl with shift drives card 1.
    for (const Card& c : {Card{0, "ctrl + "}, Card{1, "ctrl + shift + "}})
    {
        auto& stat = cards.stat(c.card);
        auto& control = cards.ctl(c.card).control;
        const auto key = [&](const char* k) { return rig.press((std::string(c.prefix) + k).c_str()); };
        // With three sessions and position 1, the key labelled PREV raises the position to 2 and
        // the one labelled NEXT lowers it to 1. The labels therefore run against the numbers.
        stat.sessions.setInt(3, ncl::force);
        stat.sessionpos.setInt(1, ncl::force);
        key("F10"); // "Select PREV SESSION"
        EXPECT_EQ(stat.sessionpos.getIndex(), 2) << c.card;
        key("F12"); // "Select NEXT SESSION"
        EXPECT_EQ(stat.sessionpos.getIndex(), 1) << c.card;

        // F11 is one key with two meanings: it writes PPAUSE while the card plays and PLAY once it
        // has stopped, so the state is set before each press.
        stat.state.setIndex(ae::Czarnlive_stat::statePlay, ncl::force);
        key("F11");
        EXPECT_STREQ(control.getText(false), "PPAUSE");
        stat.state.setIndex(ae::Czarnlive_stat::stateStop, ncl::force);
        key("F11");
        EXPECT_STREQ(control.getText(false), "PLAY");
        key("end");
        EXPECT_STREQ(control.getText(false), "STOP");
        stat.sessions.setInt(0, ncl::force);
    }
}

TEST_F(CommandsTest, ShowKeysStepTheConsolesSceneCursorAndGoRecallsUnderIt)
{
    auto& library = *CcontrolEngine::getMirror()->library;
    // The library window starts in EDIT mode; MIXER mode looks at the console's show.
    ce::getLibraryWindowMode().setIndex(0);
    // Five scenes leave room to move: two steps right go from 0 to 2, and one step left ends on 1.
    library.setCount(5);
    library.rebuildList();
    library.listPosition->setIndex(0);
    rig.press("alt + cursor right");
    rig.press("alt + cursor right");
    EXPECT_EQ(library.listPosition->getIndex(), 2);
    rig.press("alt + cursor left");
    EXPECT_EQ(library.listPosition->getIndex(), 1);
    // Clears the action first, so that the GO read below must come from the key press.
    library.action->setIndex(0);
    rig.press("alt + G");
    // In this listing the recalled index is one more than the cursor: position 1 recalls 2. The
    // next-scene key moves the cursor to 2 and recalls 3, and the previous-scene key goes back to
    // 2.
    EXPECT_EQ(library.actionIndex->getIndex(), 2);
    EXPECT_STREQ(library.action->getText(false), "GO");
    rig.press("alt + N");
    EXPECT_EQ(library.listPosition->getIndex(), 2);
    EXPECT_EQ(library.actionIndex->getIndex(), 3);
    rig.press("alt + P");
    EXPECT_EQ(library.actionIndex->getIndex(), 2);

    // With the library window on the editor's own show, the console's cursor stays where it is.
    ce::getLibraryWindowMode().setIndex(1);
    rig.press("alt + cursor right");
    EXPECT_EQ(library.listPosition->getIndex(), 1);
    // Returns to MIXER mode and empties the listing, so that later tests do not inherit the five
    // scenes.
    ce::getLibraryWindowMode().setIndex(0);
    library.setCount(0);
    library.rebuildList();
}

TEST_F(CommandsTest, TheSnapshotDialogsTakeTheChosenNameWithTheSnapExtension)
{
    const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("snaps", "");
    ASSERT_TRUE(folder.createDirectory());
    auto& name = *audioEngine->strips[6]->name;
    // Kept as a copy, since the strip's name is overwritten several times before it is put back at
    // the end.
    const juce::String before = name.getText(false);
    name.setFromText("SAVED");
    ASSERT_TRUE(saveChosenSnapshot(folder.getChildFile("Evening.txt")));
    EXPECT_TRUE(folder.getChildFile("Evening.snap").existsAsFile());
    EXPECT_FALSE(folder.getChildFile("Evening.txt").exists());

    // Changes the name after saving, so reading SAVED again proves that the file was applied. The
    // .json ending is replaced by .snap, just as .txt was on saving.
    name.setFromText("LATER");
    ASSERT_TRUE(loadChosenSnapshot(folder.getChildFile("Evening.json")));
    audioEngine->waitIdle();
    EXPECT_STREQ(name.getText(false), "SAVED");
    EXPECT_STREQ(local().library->activeScene->getText(false), "Evening");

    // No such snapshot: a warning box and nothing applied.
    EXPECT_FALSE(loadChosenSnapshot(folder.getChildFile("Morning.snap")));
    auto& modal = *juce::ModalComponentManager::getInstance();
    EXPECT_EQ(modal.getNumModalComponents(), 1);
    modal.cancelAllModalComponents();
    // The box's answer and whatever it would apply are posted: all of it is handled before the check.
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return modal.getNumModalComponents() == 0; }));
    zarn::test::deliverNotices();
    EXPECT_STREQ(name.getText(false), "SAVED");
    name.setFromText(before.toRawUTF8());
    folder.deleteRecursively();
}

TEST_F(CommandsTest, TheSnapshotChoosersOfTheKeysAndTheMasterSectionGoThroughTheDialogLayer)
{
    const auto temp = juce::File::getSpecialLocation(juce::File::tempDirectory);
    const auto folder = temp.getNonexistentChildFile("choosers", "");
    const auto other = temp.getNonexistentChildFile("elsewhere", "");
    ASSERT_TRUE(folder.createDirectory());
    ASSERT_TRUE(other.createDirectory());
    // The dialogs start in the library folder, wherever the editor was started from.
    const auto startFolder = library::getLibraryFolder();
    EXPECT_EQ(startFolder, juce::File(juce::String::fromUTF8(ncl::textOf(EditorWindowRig::preferences().libraryHome))));
    // Set only after the original folder has been noted, because this and the saves below change
    // it for the whole process.
    library::setLibraryFolder(folder);
    auto& name = *audioEngine->strips[6]->name;
    const juce::String before = name.getText(false);
    auto& localActive = *local().library->activeScene;
    auto& mirrorActive = *CcontrolEngine::getMirror()->library->activeScene;
    zarn::test::ScriptedMessageBoxes dialogs;
    auto& master = rig.main().getMasterSection();
    // Waits for a chooser to open, answers it, then handles the posted work so the caller can
    // check results at once. It returns nothing because ASSERT_TRUE needs a void function, and a
    // failed wait leaves only this lambda.
    const auto answer = [&](const juce::File& chosen)
    {
        ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return dialogs.openChoiceCount() > 0; }));
        dialogs.answerChoice(chosen);
        zarn::test::pumpPostedMessages();
    };

    // Ctrl+S offers "Snapshot.snap" in the library folder; the file holds the short header and the two trees only.
    name.setFromText("SAVED");
    // Gives the mirror's active scene a name beforehand, so that the empty text checked after the
    // save shows the save cleared it.
    mirrorActive.setFromText("ON CONSOLE", -1, ncl::force);
    ASSERT_TRUE(rig.press("ctrl + S"));
    ASSERT_EQ(dialogs.choices().size(), 1u);
    EXPECT_EQ(dialogs.choices()[0].title, "Save Snapshot file...");
    EXPECT_EQ(dialogs.choices()[0].kind, popups::FileChoice::Kind::saveFile);
    EXPECT_EQ(dialogs.choices()[0].start, folder.getChildFile("Snapshot.snap"));
    EXPECT_EQ(dialogs.choices()[0].pattern, "*.snap");
    answer(folder.getChildFile("Evening.txt"));
    const auto saved = juce::JSON::parse(folder.getChildFile("Evening.snap").loadFileAsString());
    juce::StringArray keys;
    for (const auto& member : saved.getDynamicObject()->getProperties())
        keys.add(member.name.toString());
    // The comparison is sensitive to order as well as content, so a member added, dropped or moved
    // in the file's header fails here.
    EXPECT_EQ(keys, juce::StringArray(
                        {"type", "creator", "creator_vers", "creator_model", "creator_name", "ae_data", "ce_data"}));
    EXPECT_EQ(saved["type"].toString(), "snapshot.11");
    EXPECT_EQ(saved["creator"].toString(), "ZARN Edit");
    EXPECT_EQ(saved["creator_vers"].toString(), "3.3.4");
    EXPECT_EQ(saved["creator_model"].toString(), "zarn");
    EXPECT_FALSE(saved["ae_data"]["cfg"]["rta"].hasProperty("rtasrc"));
    EXPECT_EQ(std::string(localActive.getText(false)), "Evening");
    EXPECT_EQ(std::string(mirrorActive.getText(false)), "");

    // Saving over a file of another folder moves the library folder there, after the overwrite question; so does a
    // first save into a new file, and the next dialog, Ctrl+L too, opens in that file's folder.
    EXPECT_EQ(library::getLibraryFolder(), folder);
    // Points the library folder elsewhere first, so that its return to the first folder can only
    // come from the save. Evening.snap already exists from the save above, which is why the
    // overwrite question appears.
    library::setLibraryFolder(other);
    master.getSaveButton().triggerClick();
    answer(folder.getChildFile("Evening.snap"));
    ASSERT_EQ(dialogs.openBoxes().size(), 1u);
    EXPECT_EQ(dialogs.openBoxes()[0].box.title, juce::String(popups::overwriteTitle));
    dialogs.answer(popups::overwriteButton);
    EXPECT_EQ(library::getLibraryFolder(), folder);
    ASSERT_TRUE(rig.press("ctrl + S"));
    EXPECT_EQ(dialogs.choices().back().start, folder.getChildFile("Snapshot.snap"));
    // This file does not exist yet, so the save goes through without a question and the folder
    // moves at once.
    answer(other.getChildFile("New.snap"));
    EXPECT_TRUE(other.getChildFile("New.snap").existsAsFile());
    EXPECT_EQ(library::getLibraryFolder(), other);
    ASSERT_TRUE(rig.press("ctrl + L"));
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return dialogs.openChoiceCount() > 0; }));
    EXPECT_EQ(dialogs.choices().back().title, "Please select Snapshot file...");
    EXPECT_EQ(dialogs.choices().back().start, other);
    // An empty file stands for a cancelled dialog. The active name is still "New" and the folder
    // still the same in the checks that follow.
    dialogs.answerChoice(juce::File());
    zarn::test::pumpPostedMessages();

    // A failed write says so in the window and on the console, leaves the active name and the folder, and still
    // tells the browsers.
    {
        zarn::test::ChangeCounter changes(*local().localState->trigger);
        zarn::test::ConsoleLines console;
        ASSERT_TRUE(rig.press("ctrl + S"));
        // The chosen path treats the existing file Evening.snap as a folder, so the write has to
        // fail whatever rights the test runs with.
        answer(folder.getChildFile("Evening.snap").getChildFile("inside.snap"));
        EXPECT_EQ(console.text(), "FIO error \n");
        EXPECT_EQ(std::string(localActive.getText(false)), "New");
        EXPECT_EQ(library::getLibraryFolder(), other);
        EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return changes.count > 0; }));
        ASSERT_NE(alertWin, nullptr);
        EXPECT_TRUE(alertWin->isVisible());
        EXPECT_EQ(alertWin->line1Label->getText(), "SNAPSHOT SAVE ERROR");
        EXPECT_EQ(alertWin->line2Label->getText(), "FOLDER NOT WRITABLE");
        // Hides the alert again so that it does not stay open over the rest of the test.
        alertWin->setVisible(false);
    }

    // The master section's LOAD takes "x.txt" as "x.snap" and applies parameters only: "$syscfg" stays out of reach.
    folder.getChildFile("Hacked.snap")
        .replaceWithText(R"({"type":"snapshot.11","ae_data":{"ch":{"7":{"name":"HACKED"}}},)"
                         R"("$syscfg":{"consolename":"TAKEN"},"ce_data":{"$syscfg":{"consolename":"TAKEN"}}})");
    mirrorActive.setFromText("ON CONSOLE", -1, ncl::force);
    library::setLibraryFolder(folder);
    master.getLoadButton().triggerClick();
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return dialogs.openChoiceCount() > 0; }));
    EXPECT_EQ(dialogs.choices().back().title, "Please select Snapshot file...");
    EXPECT_EQ(dialogs.choices().back().start, library::getLibraryFolder());
    answer(folder.getChildFile("Hacked.txt"));
    audioEngine->waitIdle();
    // The file addresses the channel as "7", counting from one, which is strips[6] here. The
    // console name must keep its value although the file offers another both at the top level and
    // inside ce_data.
    EXPECT_EQ(std::string(name.getText(false)), "HACKED");
    EXPECT_STREQ(getSystemConfig()->consolename.getString()->getText(), "Zarn-Edit");
    EXPECT_EQ(std::string(localActive.getText(false)), "Hacked");
    EXPECT_EQ(std::string(mirrorActive.getText(false)), "") << "not connected";

    // Ctrl+L of a name with no snapshot beside it: the warning box, nothing applied.
    ASSERT_TRUE(rig.press("ctrl + L"));
    answer(folder.getChildFile("Morning.txt"));
    // Fatal when empty, because the lines below read the last box shown.
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().title, "Failed to open Snapshot file...");
    EXPECT_EQ(dialogs.shown().back().message, "This wasn't a valid file...");
    EXPECT_EQ(std::string(name.getText(false)), "HACKED");

    // Puts the name and the library folder back before deleting the two directories, so the
    // library folder is not left pointing at one that is gone.
    name.setFromText(before.toRawUTF8());
    library::setLibraryFolder(startFolder);
    folder.deleteRecursively();
    other.deleteRecursively();
}
