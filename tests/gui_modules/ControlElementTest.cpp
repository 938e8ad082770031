// The slider control base: modifier presses, the value editor, the one selected control, the wheel and the drag.
#include "gui_modules/ControlElement.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::ControlElement;
using namespace zarn::test;

/** A control as a subclass builds it: it shows its parameter and records what the base tells it. */
class ProbeControl : public ControlElement
{
public:
    ProbeControl(ncl::Cpar* par, bool valuePopup)
        : ControlElement(250, 24, par, ControlElement::horizontalKnob, valuePopup)
    {
        // listenCallback below asks the binding for its parameter, so the probe has to bind one
        // before it can follow any change.
        bindParameter(par);
    }

    // Copies the step index into the slider without a notification. A notifying setValue would
    // look like a user's move and write the value back to the parameter it has just come from.
    void listenCallback(int, ncl::Cnode*) override
    {
        if (auto* par = binding.getParameter())
            setValue(par->getIndex(), juce::dontSendNotification);
    }
    // Only logs the call; tests read the drawn state from the base's highlighted flag and the
    // order of calls from this log.
    void setHighlighted(bool on) override { highlightCalls.push_back(on); }

    std::vector<bool> highlightCalls;
};

/** Counts the notices of one node. */
struct NoticeCounter : ncl::ClistenCallbackHandler
{
    explicit NoticeCounter(ncl::Cnode& node) : listener(this, &node, 0) {}
    void listenCallback(int, ncl::Cnode*) override { ++notices; }
    ncl::Clistener listener;
    int notices = 0;
};

/** Hears the wheel events its children pass on. */
struct WheelParent : juce::Component
{
    // juce::Component by default hands an unhandled wheel event to its parent, so a child that
    // lets one through raises this count. Not calling the base ends the event here.
    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override { ++wheels; }
    int wheels = 0;
};

class ControlElementTest : public ::testing::Test
{
protected:
    ControlElementTest()
    {
        gui_modules::setPaletteGamma(1.0f);
        // The indexes run from 0 to 250 and the probes are 250 pixels wide, so one pixel of a drag
        // is one step.
        steps.defineInt("val", "VALUE", 0, 0, 250);
        steps.setIndex(120);
        other.defineInt("other", "OTHER", 0, 0, 250);
    }

    ~ControlElementTest() override
    {
        // The selected control is static state shared by all tests, so it is cleared here, as are
        // open call-out boxes, before the next test starts.
        ControlElement::selectElement(nullptr);
        closeCallOutBoxes();
    }

    /** Sets a local preference of a fresh editor-local control engine. */
    void setPreference(ncl::CparBool* Clocalprefs::*preference, bool on)
    {
        (local.localPrefs->*preference)->setIndex(on ? 1 : 0);
    }

    /** That engine's wheel and hold preferences, as a page hands them to its controls. */
    gui_modules::GesturePreferences gestures() const { return gui_modules::GesturePreferences::of(&local); }

    CcontrolEngine local{nullptr};
    // Declared before the two parameters because they take its address when built; it is also
    // destroyed after them.
    ncl::Cnode strip{nullptr, "ch", nullptr, 0};
    ncl::Cpar steps{&strip};
    ncl::Cpar other{&strip};
};
} // namespace

TEST_F(ControlElementTest, AControlWithoutNodeIgnoresEveryPress)
{
    ControlElement control(250, 24, nullptr, ControlElement::horizontalKnob, ControlElement::withValuePopup);
    EXPECT_EQ(control.getName(), "ZarnSlider");
    // With no node to give a range, the maximum is 1024 instead of a parameter's last step.
    EXPECT_EQ(control.getMaximum(), 1024.0);

    Gesture press(control, {10.0f, 10.0f});
    press.dragBy(100.0f, 0.0f);
    press.release();
    click(control, {10.0f, 10.0f}, mods::none, true);

    EXPECT_EQ(ControlElement::getSelectedElement(), nullptr);
    EXPECT_EQ(control.getValue(), 0.0);
    EXPECT_FALSE(control.isTimerRunning());
    EXPECT_EQ(openCallOutBoxes(), 0);
}

TEST_F(ControlElementTest, ModifierPressesWriteTheLowestStepOrThePagesDoubleClickIndex)
{
    struct Case
    {
        int keys;
        double doubleClickIndex; // below 0: the page set none
        int written;
    };
    // Ctrl alone writes 0 even when the page set 40. Ctrl with Shift writes the page's 40, and
    // falls back to 0 when the page set none.
    const Case cases[] = {
        {mods::ctrl, 40.0, 0}, {mods::ctrl | mods::shift, 40.0, 40}, {mods::ctrl | mods::shift, -1, 0}};
    for (const auto& c : cases)
    {
        // Each case starts from 120, which none of them expects, so an index left by the previous
        // case can't pass for a write.
        steps.setIndex(120);
        ProbeControl control(&steps, ControlElement::withValuePopup);
        if (c.doubleClickIndex >= 0)
            control.setDoubleClickReturnValue(true, c.doubleClickIndex);

        // The write happens on the press itself; the index is checked before any drag or release.
        Gesture press(control, localCentre(control), c.keys);
        EXPECT_EQ(steps.getIndex(), c.written) << c.keys;
        // The slider never saw the press: a drag moves nothing and nothing becomes selected.
        press.dragBy(100.0f, 0.0f);
        press.release();
        EXPECT_EQ(steps.getIndex(), c.written) << c.keys;
        EXPECT_EQ(ControlElement::getSelectedElement(), nullptr);
        EXPECT_FALSE(control.isTimerRunning());
    }
}

TEST_F(ControlElementTest, ADragWritesTheStepIndexInProportionToThePointer)
{
    ProbeControl control(&steps, ControlElement::withValuePopup);
    EXPECT_EQ(control.getMaximum(), 250.0);
    steps.setIndex(0);
    // The new index reaches the control by a posted message, and the drag starts from the value
    // shown. If 120 were still shown, a drag of 125 pixels would end at 245 instead of 125.
    ASSERT_TRUE(pumpMessagesUntil([&] { return control.getValue() == 0.0; }));

    // 250 pixels move the whole range; the value follows the pointer's movement, not its position.
    Gesture press(control, {200.0f, 12.0f});
    press.dragBy(125.0f, 0.0f);
    EXPECT_EQ(steps.getIndex(), 125);
    // Distances count from the press point, not from the last drag: this is 25 pixels left of 200,
    // which gives 0 - 25 and is held at 0. Added to the first drag it would have given 100.
    press.dragBy(-25.0f, 0.0f);
    EXPECT_EQ(steps.getIndex(), 0);
    press.release();
}

TEST_F(ControlElementTest, PressingBAfterAMovesTheSelectionAndNotifiesTheTriggerOnce)
{
    ProbeControl a(&steps, ControlElement::noValuePopup);
    ProbeControl b(&other, ControlElement::noValuePopup);
    NoticeCounter trigger(ControlElement::getSelectionTrigger());

    click(a, localCentre(a));
    // Trigger notices arrive through the message queue, so the count rises only once messages are
    // pumped.
    ASSERT_TRUE(pumpMessagesUntil([&] { return trigger.notices == 1; }));
    EXPECT_EQ(ControlElement::getSelectedElement(), &a);
    EXPECT_TRUE(a.highlighted);

    click(b, localCentre(b));
    ASSERT_TRUE(pumpMessagesUntil([&] { return trigger.notices == 2; }));
    // Lets any surplus notice arrive; without this, a second notice for the same press could go
    // unseen by the check below.
    pumpPostedMessages();
    EXPECT_EQ(trigger.notices, 2);
    EXPECT_EQ(ControlElement::getSelectedElement(), &b);
    EXPECT_FALSE(a.highlighted);
    // The first control is told once that it is selected and once that it no longer is, with no
    // repeated calls.
    EXPECT_EQ(a.highlightCalls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(b.highlighted);

    // Leaving the selected control clears its drawn highlight; it stays selected.
    b.mouseExit(hoverEvent(b));
    EXPECT_FALSE(b.highlighted);
    EXPECT_EQ(ControlElement::getSelectedElement(), &b);
    b.mouseEnter(hoverEvent(b));
    EXPECT_TRUE(b.highlighted);
}

TEST_F(ControlElementTest, ARightClickOpensTheValueEditorAtOnceAndAStillHoldAfter750Ms)
{
    ProbeControl control(&steps, ControlElement::withValuePopup);
    control.setBounds(100, 100, 250, 24);
    control.addToDesktop(0);

    click(control, localCentre(control), mods::none, true);
    EXPECT_EQ(openCallOutBoxes(), 1);
    EXPECT_EQ(countListeners(steps), 2);
    EXPECT_EQ(ControlElement::getSelectedElement(), nullptr);
    // The box must be gone before the hold, or the wait for one open box would succeed at once.
    ASSERT_TRUE(closeCallOutBoxes());

    {
        Gesture hold(control, localCentre(control));
        EXPECT_TRUE(control.isTimerRunning());
        EXPECT_EQ(control.getTimerInterval(), 750);
        ASSERT_TRUE(pumpMessagesUntil([] { return openCallOutBoxes() == 1; }));
        // The timer stops once it has opened the editor, so one hold opens it only once.
        EXPECT_FALSE(control.isTimerRunning());
        hold.release();
    }
    ASSERT_TRUE(closeCallOutBoxes());

    // 5 pixels are still a hold, 6 a drag; the release ends a hold too.
    Gesture moved(control, localCentre(control));
    // The distance is measured diagonally: 3 across and 4 down make exactly 5 pixels, the longest
    // move that still counts as a hold.
    moved.dragBy(3.0f, 4.0f);
    EXPECT_TRUE(control.isTimerRunning());
    moved.dragBy(6.0f, 0.0f);
    EXPECT_FALSE(control.isTimerRunning());
    moved.release();
    Gesture released(control, localCentre(control));
    released.release();
    EXPECT_FALSE(control.isTimerRunning());
    control.removeFromDesktop();
}

TEST_F(ControlElementTest, WithTouchHoldOffOnlyTheRightClickOpensTheEditorAndWithoutValuePopupNeither)
{
    setPreference(&Clocalprefs::touchHoldOn, false);
    ProbeControl control(&steps, ControlElement::withValuePopup);
    control.setGesturePreferences(gestures());
    click(control, localCentre(control));
    Gesture hold(control, localCentre(control));
    EXPECT_FALSE(control.isTimerRunning());
    hold.release();
    click(control, localCentre(control), mods::none, true);
    EXPECT_EQ(openCallOutBoxes(), 1);
    ASSERT_TRUE(closeCallOutBoxes());

    // Switched on again so that the missing value popup is the only reason left for the plain
    // control to start no timer.
    setPreference(&Clocalprefs::touchHoldOn, true);
    ProbeControl plain(&steps, ControlElement::noValuePopup);
    plain.setGesturePreferences(gestures());
    Gesture plainHold(plain, localCentre(plain));
    EXPECT_FALSE(plain.isTimerRunning());
    plainHold.release();
    click(plain, localCentre(plain), mods::none, true);
    EXPECT_EQ(openCallOutBoxes(), 0);
}

TEST_F(ControlElementTest, TheWheelMovesTheValueOnlyWhileMousewheelonIsOnAndIsNeverPassedOn)
{
    WheelParent parent;
    parent.setSize(300, 50);
    ProbeControl control(&steps, ControlElement::withValuePopup);
    control.setGesturePreferences(gestures());
    parent.addAndMakeVisible(control);

    // 0.15 of the range (250 steps) per notch: 120 + 37.5, rounded to the step.
    turnWheel(control, 1.0f);
    EXPECT_EQ(steps.getIndex(), 158);

    // The preferences aren't handed over again: the control follows a change made after
    // setGesturePreferences.
    setPreference(&Clocalprefs::mouseWheelOn, false);
    turnWheel(control, 1.0f);
    EXPECT_EQ(steps.getIndex(), 158);
    // Covers both turns, so even the wheel event that moved nothing was kept from the parent.
    EXPECT_EQ(parent.wheels, 0);
}

TEST_F(ControlElementTest, AnAttachedParameterTakesTheWritesWhileTheShownNodeStays)
{
    {
        ProbeControl control(&steps, ControlElement::withValuePopup);
        control.attachParameter(&other);
        EXPECT_EQ(control.getParameter(), &other);
        EXPECT_EQ(control.getMaximum(), 250.0);

        other.setIndex(10);
        // The synchronous notification makes the write happen inside this call, so the index can
        // be checked without pumping messages.
        control.setValue(30.0, juce::sendNotificationSync);
        EXPECT_EQ(other.getIndex(), 30);
        EXPECT_EQ(steps.getIndex(), 120);

        // A Ctrl-press writes the shown node, as before.
        click(control, localCentre(control), mods::ctrl);
        EXPECT_EQ(steps.getIndex(), 0);
        EXPECT_EQ(other.getIndex(), 30);

        // Selects the control just before the block destroys it; its destruction must clear the
        // static pointer, which would otherwise dangle.
        click(control, localCentre(control));
        EXPECT_EQ(ControlElement::getSelectedElement(), &control);
    }
    EXPECT_EQ(ControlElement::getSelectedElement(), nullptr);
    // Both the shown and the attached parameter must be free of listeners, since they outlive the
    // control.
    EXPECT_EQ(countListeners(steps), 0);
    EXPECT_EQ(countListeners(other), 0);
}
