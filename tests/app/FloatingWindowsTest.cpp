// The floating-window table: opening by key and closing by key, close button or Escape with the open marks, sizes,
// saved positions and on-top (followed at once while open), contents kept across openings, restore at start, and the
// shut-down order.
#include "app/FloatingWindow.h"
#include "app/PopupLaunchers.h"
#include "engine/EngineStart.h"
#include "gui_modules/MouseGestures.h"
#include "support/EditorWindowRig.h"

#include <gtest/gtest.h>

using zarn::test::EditorWindowRig;

namespace
{
// A window is reached by slot but its preferences by state index, and the two differ. Surfaces use
// states 1 to 7, the SD and USB recorders 8 and 9, custom controls 10 to 13, effects units 14 to
// 29 and the Dorvik panel 30.
class FloatingWindowsTest : public ::testing::Test
{
protected:
    // Runs once after the suite's last test, not after each one; the tests build and drop their
    // own rig.
    static void TearDownTestSuite() { stopEngine(); }

    // Reads the saved open mark, which is separate from whether a window exists: a recorder's mark
    // can be on with no window open.
    static bool mark(int stateIndex) { return EditorWindowRig::preferences().windows[stateIndex]->activePage->isOn(); }
    static FloatingWindow* window(int slot) { return getFloatingWindow(slot); }
};
} // namespace

TEST_F(FloatingWindowsTest, ShiftF5OpensTheLeftSurfaceOnTopAndClosesItAgainFromItsOwnWindow)
{
    EditorWindowRig rig;
    ASSERT_TRUE(rig.press("shift + F5"));
    auto* left = window(firstSurfaceSlot);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getName(), "LEFT SURFACE");
    EXPECT_EQ(left->getBounds().getWidth(), 966);
    EXPECT_EQ(left->getBounds().getHeight(), 512);
    EXPECT_TRUE(left->isAlwaysOnTop());
    EXPECT_TRUE(left->isVisible());
    EXPECT_TRUE(left->isUsingNativeTitleBar());
    // The window shows the component held in the contents table, which is why the component can
    // stay after the window closes.
    EXPECT_EQ(left->getContentComponent(), floatingContents[firstSurfaceSlot]);
    EXPECT_TRUE(mark(1));

    // The command keys work in the floating window too.
    EXPECT_TRUE(EditorWindowRig::pressIn(*left, "shift + F5"));
    EXPECT_EQ(window(firstSurfaceSlot), nullptr);
    EXPECT_FALSE(mark(1));
    // The content stays for the next opening.
    EXPECT_NE(floatingContents[firstSurfaceSlot], nullptr);
}

TEST_F(FloatingWindowsTest, AnOpenWindowFollowsItsOnTopSwitchAtOnce)
{
    EditorWindowRig rig;
    rig.main(); // the owner of the contents the table makes
    struct Case
    {
        const char* key;
        int slot;
        int stateIndex;
    };
    // One surface and one custom control window, as each kind has its own range of slots and state
    // indices.
    const Case cases[] = {{"shift + F5", firstSurfaceSlot, 1}, {"shift + F2", firstCustomControlSlot + 1, 11}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(rig.press(c.key));
        auto* open = window(c.slot);
        ASSERT_NE(open, nullptr) << c.key;
        auto& onTop = *EditorWindowRig::preferences().windowOnTop[c.stateIndex];
        const bool before = open->isAlwaysOnTop();
        EXPECT_EQ(before, onTop.isOn()) << c.key;
        // The switch is flipped away from its present value and back, so the test works whichever
        // way it was saved and leaves it as found. Each change arrives on the message loop, hence
        // the waits.
        onTop.setIndex(before ? 0 : 1);
        EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return open->isAlwaysOnTop() != before; })) << c.key;
        onTop.setIndex(before ? 1 : 0);
        EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return open->isAlwaysOnTop() == before; })) << c.key;
    }
}

TEST_F(FloatingWindowsTest, EscapeAndTheCloseButtonClearTheMarkOfEveryKind)
{
    EditorWindowRig rig;
    rig.main(); // the owner of the contents the table makes
    struct Case
    {
        const char* key;
        int slot;
        int stateIndex;
        const char* title;
    };
    // Each row ties a key to its slot, state index and title. For the effects window, unit 16 is
    // slot 15 and state 14 + 15 = 29.
    const Case cases[] = {{"shift + F11", firstSurfaceSlot + 6, 7, "VIRTUAL SURFACE"},
                          {"shift + F2", firstCustomControlSlot + 1, 11, "CUSTOM CONTROLS 2"},
                          {"ctrl + alt + 8", 15, 29, "FX16: NONE"}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(rig.press(c.key)) << c.key;
        ASSERT_NE(window(c.slot), nullptr) << c.key;
        EXPECT_EQ(window(c.slot)->getName(), c.title);
        EXPECT_EQ(window(c.slot)->getWindowStateIndex(), c.stateIndex);
        EXPECT_TRUE(mark(c.stateIndex));
        // Escape goes to the floating window itself, and the window is looked up again afterwards
        // because it should be gone.
        EXPECT_TRUE(EditorWindowRig::pressIn(*window(c.slot), "escape")) << c.key;
        EXPECT_EQ(window(c.slot), nullptr) << c.key;
        EXPECT_FALSE(mark(c.stateIndex)) << c.key;
    }
    toggleDorvikWindow(rig.main(), true);
    ASSERT_NE(window(dorvikPanelSlot), nullptr);
    EXPECT_EQ(window(dorvikPanelSlot)->getName(), "DORVIK CONTROL");
    EXPECT_TRUE(mark(30));
    // The close button has to take the same path as a key: the window leaves the table and its
    // mark is cleared.
    window(dorvikPanelSlot)->closeButtonPressed();
    EXPECT_EQ(window(dorvikPanelSlot), nullptr);
    EXPECT_FALSE(mark(30));

    // Close-all closes every kind and clears every mark.
    toggleSurfaceWindow(3, true);
    toggleEffectsWindow(rig.main(), 9, true);
    toggleDorvikWindow(rig.main(), true);
    // Surface 3, effects unit 9 and the Dorvik panel are open here, so one call has to deal with
    // different kinds. The whole table is then checked, not just these slots.
    closeAllWindows();
    for (int slot = 0; slot < floatingSlotCount; ++slot)
        EXPECT_EQ(window(slot), nullptr) << slot;
    for (int k = 1; k < Clocalprefs::windowSlots; ++k)
        EXPECT_FALSE(mark(k)) << k;
}

TEST_F(FloatingWindowsTest, SizesAreTheKindsWhateverTheSavedStateSaysAndThePositionIsKept)
{
    EditorWindowRig rig;
    auto& prefs = EditorWindowRig::preferences();
    // Widths by surface index; the height is 512 for all seven.
    const int widths[surfaceWindowCount] = {966, 674, 382, 966, 382, 674, 674};
    for (int i = 0; i < surfaceWindowCount; ++i)
    {
        // The text holds x, y, width and height. Only 40 60 is taken from it; 1200 700 gives way
        // to the kind's own size, so surface 2 opens at 40, 60 with 382 by 512.
        prefs.windows[1 + i]->state->setFromText("40 60 1200 700");
        toggleSurfaceWindow(i, true);
        ASSERT_NE(window(firstSurfaceSlot + i), nullptr);
        EXPECT_EQ(window(firstSurfaceSlot + i)->getBounds(), juce::Rectangle<int>(40, 60, widths[i], 512)) << i;
    }
    // Closing stores the state text; an unsaved window opens centred.
    toggleSurfaceWindow(2, false);
    // Surface 2 has state index 1 + 2 = 3. The text written on closing holds the real size, not
    // the 1200 700 put in above; only its start is compared.
    EXPECT_TRUE(juce::String(prefs.windows[3]->state->getString()->getText()).startsWith("40 60 382 512"));
    toggleCustomControlWindow(0, true);
    const auto display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    EXPECT_EQ(window(firstCustomControlSlot)->getBounds(), display.withSizeKeepingCentre(648, 260));
}

TEST_F(FloatingWindowsTest, RecordersOpenOnlyWhileConnectedAtTheirFixedSizeAndTheirOnTopSwitch)
{
    EditorWindowRig rig;
    auto& engine = *CcontrolEngine::getLocal();
    ASSERT_FALSE(engine.isConnected());
    // While disconnected the key and the command still count as handled, yet neither recorder
    // window opens.
    EXPECT_TRUE(rig.press("F11"));
    EXPECT_TRUE(rig.main().perform(juce::ApplicationCommandTarget::InvocationInfo(0x2022)));
    EXPECT_EQ(window(usbRecorderSlot), nullptr);
    EXPECT_EQ(window(sdRecorderSlot), nullptr);

    engine.setConnected(true);
    // Set before the window opens, so that it has to come up on top from the start.
    EditorWindowRig::preferences().windowOnTop[8]->setIndex(1);
    // A value other than 0, so that the check below shows that opening the recorder resets it.
    engine.recorderMessageIndex->setIndex(5);
    EXPECT_TRUE(rig.press("F12"));
    // The connection is needed only at the moment of opening: the window is still there once it
    // has been dropped.
    engine.setConnected(false);
    auto* sd = window(sdRecorderSlot);
    ASSERT_NE(sd, nullptr);
    EXPECT_EQ(sd->getName(), "SD RECORDER");
    EXPECT_EQ(sd->getBounds().getWidth(), 1280);
    EXPECT_EQ(sd->getBounds().getHeight(), 636);
    // The smallest width and the greatest height both equal the window's size, so it can be
    // neither narrowed nor made taller.
    EXPECT_EQ(sd->getConstrainer()->getMinimumWidth(), 1280);
    EXPECT_EQ(sd->getConstrainer()->getMaximumHeight(), 636);
    EXPECT_TRUE(sd->isAlwaysOnTop());
    EXPECT_EQ(engine.recorderMessageIndex->getIndex(), 0);
    EXPECT_TRUE(mark(8));
}

TEST_F(FloatingWindowsTest, AnEffectsWindowOpenedTwiceReusesItsContentAndOutOfRangeIndicesDoNothing)
{
    EditorWindowRig rig;
    // The key counts units from 1 and the table from 0, so Alt+3 is slot 2.
    EXPECT_TRUE(rig.press("alt + 3"));
    ASSERT_NE(window(2), nullptr);
    auto* content = floatingContents[2];
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(window(2)->getContentComponent(), content);
    EXPECT_EQ(window(2)->getBounds().getWidth(), 1184);
    EXPECT_EQ(window(2)->getBounds().getHeight(), 348);
    EXPECT_TRUE(rig.press("alt + 3"));
    EXPECT_EQ(window(2), nullptr);
    EXPECT_TRUE(rig.press("alt + 3"));
    ASSERT_NE(window(2), nullptr);
    // The same pointer as before closing: the second opening takes the kept content instead of
    // building another.
    EXPECT_EQ(floatingContents[2], content);

    // Just past either end: effects units run from 0 to 15, surfaces from 0 to 6 and custom
    // controls from 0 to 3. Closing surface 0, which is not open, must do nothing either, so slot
    // 2 stays the only one filled.
    toggleEffectsWindow(rig.main(), 16, true);
    toggleEffectsWindow(rig.main(), -1, true);
    toggleSurfaceWindow(7, true);
    toggleCustomControlWindow(4, true);
    toggleSurfaceWindow(0, false);
    for (int slot = 0; slot < floatingSlotCount; ++slot)
        EXPECT_EQ(window(slot) != nullptr, slot == 2) << slot;
}

TEST_F(FloatingWindowsTest, WithoutWinrestoreTheMarksAreClearedExceptTheRecorders)
{
    // The callback marks every window as open in the preferences the editor starts with, leaving
    // the restore preference alone.
    EditorWindowRig rig(
        [](Clocalprefs& prefs)
        {
            for (int k = 1; k < Clocalprefs::windowSlots; ++k)
                prefs.windows[k]->activePage->setIndex(1);
        });
    // The recorders at 8 and 9 keep their marks although, as the next loop shows, no window opens
    // for them.
    for (int k = 1; k < Clocalprefs::windowSlots; ++k)
        EXPECT_EQ(mark(k), k == 8 || k == 9) << k;
    for (int slot = 0; slot < floatingSlotCount; ++slot)
        EXPECT_EQ(window(slot), nullptr) << slot;
}

TEST_F(FloatingWindowsTest, WithWinrestoreTheMarkedWindowsReopenButNeverTheRecorders)
{
    // One mark of each kind: surface 1, both recorders, custom control 2, effects slot 5 (state 14
    // + 5 = 19) and the Dorvik panel.
    const int marked[] = {2, 8, 9, 12, 14 + 5, 30};
    EditorWindowRig rig(
        [&](Clocalprefs& prefs)
        {
            prefs.windowRestore->setIndex(1);
            for (int k : marked)
                prefs.windows[k]->activePage->setIndex(1);
        });
    for (int slot = 0; slot < floatingSlotCount; ++slot)
    {
        // Slots and state indices are ordered differently, so the mapping is asked for each slot
        // before deciding whether it should have reopened.
        const int k = windowStateIndexOfSlot(slot);
        const bool reopens = k == 2 || k == 12 || k == 19 || k == 30;
        EXPECT_EQ(window(slot) != nullptr, reopens) << slot;
    }
    EXPECT_TRUE(mark(8));
    EXPECT_TRUE(mark(9));
}

TEST_F(FloatingWindowsTest, ShutDownKeepsTheMarksStoresTheStatesAndDeletesTheRestLast)
{
    EditorWindowRig rig;
    auto& main = rig.main();
    toggleSurfaceWindow(0, true);
    toggleCustomControlWindow(3, true);
    toggleEffectsWindow(main, 0, true);
    toggleDorvikWindow(main, true);
    // The recorder opens only while connected, so the connection is raised just for this call.
    CcontrolEngine::getLocal()->setConnected(true);
    toggleUsbRecorderWindow(true);
    CcontrolEngine::getLocal()->setConnected(false);
    ASSERT_NE(window(usbRecorderSlot), nullptr);
    // Moved after opening, so the stored state must come from the window's position at shut-down.
    window(firstSurfaceSlot)->setTopLeftPosition(30, 40);

    // First of three stages: the surface, custom control and effects windows go and their
    // positions are saved, while the recorder and the Dorvik panel stay open.
    destroyWindowsAndSaveKeys(rig.commands());
    for (int slot : {firstSurfaceSlot, firstCustomControlSlot + 3, 0})
        EXPECT_EQ(window(slot), nullptr) << slot;
    EXPECT_NE(window(usbRecorderSlot), nullptr);
    EXPECT_NE(window(dorvikPanelSlot), nullptr);
    // Unlike a close by the user, shut-down leaves the marks on, which is what lets a later start
    // reopen the windows. These are surface 0, custom control 3, effects unit 0, the USB recorder
    // and the Dorvik panel.
    for (int k : {1, 13, 14, 9, 30})
        EXPECT_TRUE(mark(k)) << k;
    auto& prefs = EditorWindowRig::preferences();
    EXPECT_TRUE(juce::String(prefs.windows[1]->state->getString()->getText()).startsWith("30 40 966 512"));
    EXPECT_TRUE(keyMappingsFile().existsAsFile());

    // The main component takes the recorders and the effects contents with it; the Dorvik panel outlives it.
    rig.window.reset();
    EXPECT_EQ(window(usbRecorderSlot), nullptr);
    EXPECT_TRUE(mark(9));
    EXPECT_EQ(floatingContents[0], nullptr);
    EXPECT_EQ(floatingContents[usbRecorderSlot], nullptr);
    ASSERT_NE(window(dorvikPanelSlot), nullptr);
    ASSERT_NE(floatingContents[dorvikPanelSlot], nullptr);

    // Last stage, run after the main window is gone: it removes the panel's window and its
    // content, again without touching the mark.
    destroyWindowsLeftToExit();
    EXPECT_EQ(window(dorvikPanelSlot), nullptr);
    EXPECT_EQ(floatingContents[dorvikPanelSlot], nullptr);
    EXPECT_TRUE(mark(30));
}

TEST_F(FloatingWindowsTest, ShutDownFirstDeletesTheOpenPopUpsBeforeTheWindowsAndTheEngineGo)
{
    EditorWindowRig rig;
    // Bound to the console's card node: left to the toolkit's own shut-down, it would go after the engine.
    showMadiConfig({100, 100, 60, 20});
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 1; }));
    // A SafePointer turns null when its component is deleted, so the check after shut-down tells
    // real deletion from mere hiding.
    const juce::Component::SafePointer<juce::Component> popup(zarn::test::openCallOutContent());
    ASSERT_NE(popup, nullptr);

    // Shut-down has to delete the pop-up before it returns; no messages are pumped between this
    // call and the checks.
    rig.application.shutdown();
    EXPECT_EQ(popup, nullptr);
    EXPECT_EQ(zarn::test::openCallOutBoxes(), 0);
}
