// The trim and balance strip: its look at 0 dB, the two areas, drags, Ctrl-click and double-click, the wheel, the
// value editor, the hold timer, and the drag after a reset that moves only by the pointer's own movement.
#include "gui_modules/TrimBalance.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::TrimBalance;

// Operates the trim and balance control with synthetic mouse events and checks the parameters,
// labels and pop-up editor that result. The fixture builds the node tree the control looks
// through, binds the control to the strip and takes gesture preferences from a local engine.
// Events then go straight to the mouse handlers, with press remembering its point so that dragTo
// and release can refer to it. The expected values follow from the size: 366 - 60 = 306 pixels of
// trim travel and 276 - 60 = 216 of balance travel.
constexpr int w = 276;
constexpr int h = 366;

class TrimBalanceTest : public ::testing::Test
{
protected:
    TrimBalanceTest()
    {
        gui_modules::setPaletteGamma(1.0f);
        trim.defineLin("trim", "TRIM", ncl::unitDb, -18.0f, 18.0f, -0.1f, "%+.1f", 0.0f);
        trim.setValue(0.0f);
        balance.defineLin("bal", "BAL", ncl::unitDb, -9.0f, 9.0f, -0.1f, "%+.1f", 0.0f);
        balance.setValue(0.0f);
        // The control receives the strip alone and reaches both parameters through the nested
        // nodes, which are already built by now.
        control.setChannel(&strip);
        control.setGesturePreferences(gui_modules::GesturePreferences::of(local.get()));
    }

    void press(juce::Point<int> at, juce::ModifierKeys mods)
    {
        control.mouseDown(zarn::test::mouseAtScreen(control, at, at, mods));
        lastPress = at;
    }
    void dragTo(juce::Point<int> at, juce::ModifierKeys mods)
    {
        // The press point stays fixed over several drags, so each target is measured from the
        // press and not from the previous drag.
        control.mouseDrag(zarn::test::mouseAtScreen(control, at, lastPress, mods));
    }
    void release() { control.mouseUp(zarn::test::mouseAtScreen(control, lastPress, lastPress, {})); }
    void wheel(float deltaY, juce::ModifierKeys mods = {})
    {
        control.mouseWheelMove(zarn::test::mouseAtScreen(control, {100, 100}, {100, 100}, mods),
                               zarn::test::wheelBy(deltaY));
    }

    // The audio engine keeps a strip's trim and balance in its input node's "set" child.
    std::unique_ptr<CcontrolEngine> local = std::make_unique<CcontrolEngine>(nullptr);
    ncl::Cnode strip{nullptr, "ch", nullptr, 0};
    ncl::Cnode input{&strip, "in", "INPUT", 0};
    ncl::Cnode settings{&input, "set", "SETTINGS", 0};
    ncl::Cpar trim{&settings};
    ncl::Cpar balance{&settings};
    // Declared after the parameters, so it is destroyed first and can remove its listeners while
    // they still exist.
    TrimBalance control{w, h, nullptr};
    juce::Point<int> lastPress;
};

const juce::ModifierKeys ctrlClick = zarn::test::leftButton(juce::ModifierKeys::ctrlModifier);

TEST_F(TrimBalanceTest, AtZeroBothKnobsAreCentredAndTheLabelsQuiet)
{
    // (366 - 124) / 2 = 121 for the trim and (276 - 60) / 2 = 108 for the balance.
    EXPECT_FLOAT_EQ(control.getTrimPosition(), (h - 124) / 2);
    EXPECT_FLOAT_EQ(control.getBalancePosition(), (w - 60) / 2);
    // The trim knob is drawn at width / 2 - 20, the balance knob at B + 10, both 40 wide: centres at 138.
    EXPECT_EQ(w / 2, 138);
    EXPECT_EQ((int) control.getBalancePosition() + 30, 138);
    EXPECT_EQ(control.getTrimLabel().findColour(juce::Label::textColourId),
              gui_modules::paletteColour(gui_modules::grey4));
    EXPECT_EQ(control.getBalanceLabel().findColour(juce::Label::textColourId),
              gui_modules::paletteColour(gui_modules::grey4));
    EXPECT_TRUE(control.getTrimLabel().getText().startsWith("TRIM: "));

    balance.setValue(3.0f);
    // Called directly so that the label follows at once, without waiting for the message loop.
    control.listenCallback(1, &balance);
    EXPECT_EQ(control.getBalanceLabel().findColour(juce::Label::textColourId),
              juce::Colour(TrimBalance::balanceColour));
    EXPECT_TRUE(control.getBalanceLabel().getText().startsWith("BAL: +3.0"));
}

TEST_F(TrimBalanceTest, CtrlClickResetsTheParameterOfItsArea)
{
    trim.setValue(5.0f);
    balance.setValue(-4.0f);
    // y = 293 is the last row of the trim area; the next press, at y = 294, is on the first row of
    // the balance area.
    press({100, h - 73}, ctrlClick);
    release();
    EXPECT_FLOAT_EQ(trim.getValue(), 0.0f);
    EXPECT_FLOAT_EQ(balance.getValue(), -4.0f);
    press({100, h - 72}, ctrlClick);
    release();
    EXPECT_FLOAT_EQ(balance.getValue(), 0.0f);

    trim.setValue(7.0f);
    press({100, 100}, zarn::test::leftButton());
    // Sent between press and release, where the toolkit delivers a double-click.
    control.mouseDoubleClick(zarn::test::mouseAtScreen(control, {100, 100}, {100, 100}, zarn::test::leftButton()));
    EXPECT_FLOAT_EQ(trim.getValue(), 0.0f);
    release();
}

TEST_F(TrimBalanceTest, DragsCoverTheRangeOverTheirTravel)
{
    trim.setValue(-18.0f);
    press({100, 300 - 20}, zarn::test::leftButton());
    // Half the travel, 153 pixels up, takes the trim from -18 to the middle of its range, 0 dB.
    // The tolerance of 0.11 allows one step of 0.1, and the sideways drift must not count.
    dragTo({104, 300 - 20 - (h - 60) / 2}, zarn::test::leftButton());
    EXPECT_NEAR(trim.getValue(), 0.0f, 0.11f);
    dragTo({90, 300 - 20 - (h - 60)}, zarn::test::leftButton());
    EXPECT_FLOAT_EQ(trim.getValue(), 18.0f);
    release();
    EXPECT_FLOAT_EQ(balance.getValue(), 0.0f);

    const float centre = balance.getPosition();
    press({138, h - 30}, zarn::test::leftButton());
    // 216 / 4 = 54 pixels to the right are a quarter of the range. The pointer also rises to y =
    // 306, which must not matter.
    dragTo({138 + (w - 60) / 4, h - 60}, zarn::test::leftButton());
    EXPECT_NEAR(balance.getPosition(), centre + 0.25f, 0.002f);
    release();
}

TEST_F(TrimBalanceTest, ADragAfterAResetMovesOnlyByThePointersOwnMovement)
{
    trim.setValue(6.0f);
    press({120, 200}, ctrlClick);
    ASSERT_FLOAT_EQ(trim.getValue(), 0.0f);
    const float zero = trim.getPosition();
    // The drag has to start from the reset value: 10 pixels up add 10 / 306, about 0.033. A start
    // remembered from 6 dB would make the trim jump back up.
    dragTo({120, 190}, ctrlClick);
    EXPECT_NEAR(trim.getPosition(), zero + 10.0f / (h - 60), 0.002f);
    release();

    press({60, h - 20}, ctrlClick);
    const float centre = balance.getPosition();
    // The same rule sideways: 6 pixels add 6 / 216, about 0.028 of the balance range.
    dragTo({66, h - 20}, ctrlClick);
    EXPECT_NEAR(balance.getPosition(), centre + 6.0f / (w - 60), 0.002f);
    release();
}

TEST_F(TrimBalanceTest, TheWheelStepsTheTrimOrWithCtrlTheBalance)
{
    // A wheel movement of 0.2 is one step of 0.1 dB.
    wheel(0.2f);
    EXPECT_NEAR(trim.getValue(), 0.1f, 1e-5f);
    wheel(-0.2f, juce::ModifierKeys(juce::ModifierKeys::ctrlModifier));
    EXPECT_NEAR(balance.getValue(), -0.1f, 1e-5f);
    // The right button selects the balance just as Ctrl does, so this step up cancels the step
    // down before it.
    wheel(0.2f, juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier));
    EXPECT_NEAR(balance.getValue(), 0.0f, 1e-5f);

    local->localPrefs->mouseWheelOn->setIndex(0);
    wheel(0.2f);
    // Still 0.1 from the first step: with the wheel preference at index 0 the last movement is
    // ignored.
    EXPECT_NEAR(trim.getValue(), 0.1f, 1e-5f);
}

TEST_F(TrimBalanceTest, ARightClickOpensTheValueEditorAtOnceAndAHoldOpensItLater)
{
    press({60, h - 20}, juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier));
    auto* editor = control.getOpenEditor();
    ASSERT_NE(editor, nullptr);
    // y = 346 lies in the balance area, so the editor must be bound to the balance and take its
    // colour.
    EXPECT_EQ(editor->getParameter(), &balance);
    EXPECT_EQ(editor->findColour(juce::TextEditor::highlightColourId),
              juce::Colour(TrimBalance::balanceColour).withAlpha(0.4f));
    EXPECT_FALSE(control.isHoldTimerRunning());
    release();
    auto* box = dynamic_cast<juce::CallOutBox*>(editor->getParentComponent());
    ASSERT_NE(box, nullptr);
    box->dismiss();
    // Dismissing takes effect later, through the message loop. One listener left, the control's
    // own, shows that the editor is gone before the next press.
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return zarn::test::countListeners(balance) == 1; }));

    // A plain press starts the hold; moving more than 5 pixels turns it into a drag.
    press({120, 100}, zarn::test::leftButton());
    EXPECT_TRUE(control.isHoldTimerRunning());
    // From y = 100 to 94 is 6 pixels, just over the limit.
    dragTo({120, 94}, zarn::test::leftButton());
    EXPECT_FALSE(control.isHoldTimerRunning());
    release();

    local->localPrefs->touchHoldOn->setIndex(0);
    press({120, 100}, zarn::test::leftButton());
    EXPECT_FALSE(control.isHoldTimerRunning());
    release();
}

TEST_F(TrimBalanceTest, NoListenerIsLeftBehind)
{
    {
        TrimBalance other(w, h, nullptr);
        other.setChannel(&strip);
        // One listener belongs to the fixture's control and one to this second control.
        EXPECT_EQ(zarn::test::countListeners(trim), 2);
        other.setChannel(nullptr);
        // A null channel keeps the current binding, so the count stays at 2 until the control is
        // destroyed.
        EXPECT_EQ(zarn::test::countListeners(trim), 2);
    }
    EXPECT_EQ(zarn::test::countListeners(trim), 1);
    EXPECT_EQ(zarn::test::countListeners(balance), 1);
}
} // namespace
