// The bound button base: its click modes, the display rule, binding and unbinding, and the hold-to-confirm frame.
#include "gui_modules/ZarnButton.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "gui_modules/HoldToConfirm.h"
#include "gui_modules/Palette.h"
#include "gui_modules/jButton.h"
#include "ncl/Cpar.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::ZarnButton;

// Presses bound and unbound buttons through the toolkit's mouse handlers and checks the index
// written, the lit state and the clicks that owners hear. The fixture supplies a two-step and a
// four-step parameter, and its press and release helpers can be used apart, which shows on which
// of the two a mode writes. Changes made elsewhere arrive through the message loop, so those tests
// pump it. The last two tests cover the hold frame: setHoldProgress sets what paintHoldProgress
// draws, and HoldToConfirm advances it tick by tick until it confirms or is cancelled.
class ZarnButtonTest : public ::testing::Test
{
protected:
    ZarnButtonTest()
    {
        gui_modules::setPaletteGamma(1.0f);
        onOff.defineInt("on", "ON", 0, 0, 1);
        fourWay.defineInt("mode", "MODE", 0, 0, 3);
    }

    /** A left press at the button's centre, through the toolkit's own mouse handling. */
    static void press(juce::Component& button)
    {
        button.mouseDown(event(button, zarn::test::localCentre(button), true));
    }

    static void release(juce::Component& button)
    {
        button.mouseUp(event(button, zarn::test::localCentre(button), false));
    }

    static juce::MouseEvent event(juce::Component& c, juce::Point<float> at, bool down)
    {
        // One time serves as both event time and press time, so the event describes a single click
        // with no delay.
        const auto now = juce::Time::getCurrentTime();
        // On release no button is given as held, only on the press.
        return zarn::test::mouseEvent(c, at, down ? zarn::test::leftButton() : juce::ModifierKeys(), at, now, now, 1);
    }

    // Declared before the parameters that point to it, so it outlives them.
    ncl::Cnode strip{nullptr, "ch", nullptr, 0};
    ncl::Cpar onOff{&strip};
    ncl::Cpar fourWay{&strip};
};

/** Counts the clicks an owner's own listener hears. */
struct ClickCounter : juce::Button::Listener
{
    void buttonClicked(juce::Button*) override { ++clicks; }
    int clicks = 0;
};
} // namespace

TEST_F(ZarnButtonTest, ATwoStepParameterCyclesAndTheButtonShowsIt)
{
    ZarnButton button(96, 32, &onOff);
    EXPECT_EQ(button.getName(), "ZarnButton");
    EXPECT_EQ(button.getWidth(), 96);
    EXPECT_EQ(button.onColour, juce::Colour(0xfffac536));
    EXPECT_EQ(button.offColour, juce::Colour(0xffc0c0c0));
    EXPECT_FALSE(button.getToggleState());

    std::vector<int> seen;
    for (int k = 0; k < 3; ++k)
    {
        press(button);
        release(button);
        seen.push_back(onOff.getIndex());
        // The button already agrees with the parameter after its own click, with no need to pump
        // the loop.
        EXPECT_EQ(button.getToggleState(), onOff.isOn());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));

    // A change from elsewhere shows once the message loop has delivered it.
    onOff.setIndex(0);
    zarn::test::pumpMessagesUntil([&] { return !button.getToggleState(); });
    EXPECT_FALSE(button.getToggleState());
}

TEST_F(ZarnButtonTest, ValueIndexFixedIndexAndMomentaryModesWriteWhatTheyStandFor)
{
    // One row holds the button's settings, the index the parameter starts at, and the index and
    // lit state expected after a press.
    struct Case
    {
        const char* mode;
        int valueIndex, releaseIndex;
        bool fixed;
        int start;
        int written;
        bool shownOn;
    };
    // In value-index mode a press at the value writes the release index, so 2 becomes 0 or 3 and
    // the button goes dark; from elsewhere it writes the value. In fixed-index mode a press writes
    // 2 whatever the start, so it never switches off.
    const Case cases[] = {
        {"value index, at its value", 2, 0, false, 2, 0, false},
        {"value index, elsewhere", 2, 0, false, 1, 2, true},
        {"value index, release index 3", 2, 3, false, 2, 3, false},
        {"fixed index, at its value", 2, 0, true, 2, 2, true},
        {"fixed index, elsewhere", 2, 0, true, 0, 2, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        fourWay.setIndex(c.start);
        ZarnButton button(96, 32, nullptr);
        button.valueIndex = c.valueIndex;
        button.releaseIndex = c.releaseIndex;
        button.fixedIndexMode = c.fixed;
        button.fixedIndex = c.valueIndex;
        // Bound after the modes are set, so that the first display already follows the value
        // index.
        button.setParameter(&fourWay);
        EXPECT_EQ(button.getToggleState(), c.start == c.valueIndex);

        press(button);
        EXPECT_EQ(fourWay.getIndex(), c.written);
        EXPECT_EQ(button.getToggleState(), c.shownOn);
        release(button);
        // These modes write on the press; the release must not write again.
        EXPECT_EQ(fourWay.getIndex(), c.written);
    }
}

TEST_F(ZarnButtonTest, MomentaryReleaseWritesEvenWhenClickableWasClearedDuringThePress)
{
    ZarnButton button(96, 32, &onOff);
    button.momentary = true;

    press(button);
    EXPECT_EQ(onOff.getIndex(), 1);
    // Cleared while the button is down. If the release obeyed it, the parameter would stay stuck
    // at 1.
    button.clickable = false;
    release(button);
    EXPECT_EQ(onOff.getIndex(), 0);

    // Not clickable: the press writes nothing.
    press(button);
    EXPECT_EQ(onOff.getIndex(), 0);
}

TEST_F(ZarnButtonTest, UnbindingKeepsLookAndVisibilityAndLaterPressesWriteNothing)
{
    ZarnButton button(96, 32, nullptr);
    button.setVisible(false);
    onOff.setIndex(1);
    button.setParameter(&onOff);
    // Binding alone shows the button, although it was hidden just before.
    EXPECT_TRUE(button.isVisible());
    EXPECT_TRUE(button.getToggleState());

    ClickCounter owner;
    button.addListener(&owner);
    // Unbinding removes the listener from the parameter but leaves the button visible and lit as
    // it was.
    button.setParameter(nullptr);
    EXPECT_TRUE(button.isVisible());
    EXPECT_TRUE(button.getToggleState());
    EXPECT_EQ(zarn::test::countListeners(onOff), 0);

    press(button);
    release(button);
    EXPECT_EQ(onOff.getIndex(), 1);
    // The owner still hears the click although no parameter is bound.
    EXPECT_EQ(owner.clicks, 1);

    button.setParameter(&fourWay);
    EXPECT_FALSE(button.getToggleState());
    EXPECT_EQ(zarn::test::countListeners(fourWay), 1);
    // The counter is declared after the button and so is destroyed first; removing it keeps the
    // button from holding a dead pointer.
    button.removeListener(&owner);
}

TEST_F(ZarnButtonTest, RebindingAndDestroyingLeaveNoListenerBehind)
{
    {
        ZarnButton button(96, 32, &onOff);
        EXPECT_EQ(zarn::test::countListeners(onOff), 1);
        button.setParameter(&fourWay);
        // Binding the same parameter twice must not register a second listener.
        button.setParameter(&fourWay);
        EXPECT_EQ(zarn::test::countListeners(onOff), 0);
        EXPECT_EQ(zarn::test::countListeners(fourWay), 1);
    }
    EXPECT_EQ(zarn::test::countListeners(onOff), 0);
    EXPECT_EQ(zarn::test::countListeners(fourWay), 0);

    // A notice already posted finds no listener of the destroyed button.
    onOff.setIndex(1);
    // Runs the loop after the button's end, so a notice sent to a listener left behind would
    // surface here.
    zarn::test::pumpPostedMessages();
}

TEST_F(ZarnButtonTest, UnboundButtonsOnlyInformTheirOwners)
{
    // The toolkit takes presses only on shown buttons; binding is what shows a ZarnButton, so these are shown here.
    ZarnButton button(96, 32, nullptr);
    button.setVisible(true);
    gui_modules::jButton area;
    area.setSize(40, 40);
    area.setVisible(true);
    // This button triggers on the press, so the single press below counts as a click without a
    // release.
    EXPECT_TRUE(area.getTriggeredOnMouseDown());

    ClickCounter buttonOwner, areaOwner;
    button.addListener(&buttonOwner);
    area.addListener(&areaOwner);
    press(button);
    press(area);
    EXPECT_EQ(buttonOwner.clicks, 1);
    EXPECT_EQ(areaOwner.clicks, 1);
    EXPECT_EQ(onOff.getIndex(), 0);
    button.removeListener(&buttonOwner);
    area.removeListener(&areaOwner);
}

TEST_F(ZarnButtonTest, HoldProgressFourSegmentsRunFromTheTopCentreDownTheRightSide)
{
    ZarnButton button(96, 32, nullptr);
    button.setHoldProgress(true, 4);

    // Starts fully transparent, so red pixels can come only from the hold frame.
    juce::Image image(juce::Image::ARGB, 96, 32, true);
    {
        juce::Graphics g(image);
        button.paintHoldProgress(g);
    }
    const auto red = juce::Colour(ZarnButton::holdColour);
    auto lit = [&](int x, int y) { return image.getPixelAt(x, y) == red; };

    // Segment 1: the right half of the top edge; 2 and 3: the right edge; 4: the right third of the bottom.
    EXPECT_TRUE(lit(48, 0) && lit(95, 2));
    // The top edge splits at 96 / 2 = 48, so x = 47 already belongs to the dark left half.
    EXPECT_FALSE(lit(47, 0));
    EXPECT_TRUE(lit(93, 10) && lit(95, 31));
    EXPECT_TRUE(lit(64, 31) && lit(90, 29));
    // The bottom edge's right third starts at 96 * 2 / 3 = 64, which leaves x = 63 dark.
    EXPECT_FALSE(lit(63, 31));
    // Segments 5 to 9 stay dark: the rest of the bottom, the left edge, the left half of the top.
    EXPECT_FALSE(lit(40, 31));
    EXPECT_FALSE(lit(0, 20));
    EXPECT_FALSE(lit(10, 0));

    // The inactive flag wins over the count: with 4 segments still given, nothing is drawn.
    button.setHoldProgress(false, 4);
    juce::Image hidden(juce::Image::ARGB, 96, 32, true);
    {
        juce::Graphics g(hidden);
        button.paintHoldProgress(g);
    }
    EXPECT_EQ(hidden.getPixelAt(95, 31).getAlpha(), 0);
}

TEST_F(ZarnButtonTest, AFullHoldConfirmsAfterTheNinthSegmentAndAnEarlyReleaseDoesNot)
{
    ZarnButton button(96, 32, nullptr);
    int confirmed = 0;
    // Declared after the button and the counter it refers to, so it is destroyed before them.
    gui_modules::HoldToConfirm hold(button, [&] { ++confirmed; });

    hold.start();
    for (int k = 1; k <= ZarnButton::holdSegmentCount; ++k)
    {
        // Ticks are called by hand to make the steps exact: tick k lights segment k, up to 9.
        hold.tick();
        EXPECT_EQ(button.holdSegments, k);
        EXPECT_TRUE(button.holdActive);
    }
    EXPECT_EQ(confirmed, 0);
    // The tenth tick confirms and clears the frame, so the full frame stays visible for one tick
    // first.
    hold.tick();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(button.holdActive);
    EXPECT_EQ(button.holdSegments, 0);
    EXPECT_FALSE(hold.isHolding());

    hold.start();
    hold.tick();
    hold.tick();
    // Cancelling after two ticks clears the frame and leaves the count at 1.
    hold.cancel();
    EXPECT_FALSE(button.holdActive);
    EXPECT_EQ(confirmed, 1);

    // The timer drives it at its own pace: a full hold takes ten ticks.
    hold.start();
    // No tick is called here: the count reaches 2 only if the timer runs the whole hold while the
    // loop is pumped.
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return confirmed == 2; }));
}
