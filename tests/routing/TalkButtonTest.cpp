// The talk key by the talk channel's mode: AUTO latches on a short press and is momentary after a drag or a long
// hold, PUSH is on while held, LATCH toggles on the press.
#include "routing/TalkButton.h"

#include "ae/Caeconfig.h"
#include "ae/Ctalkback.h"
#include "strips/StripTestSupport.h"
#include "support/RepaintRecorder.h"

namespace
{
class TalkButtonTest : public zarn::test::StripTest
{
protected:
    ae::Ctalkbackch& channel() { return *engine->config->talkback->channels[1]; }

    /** A press, a drag of dx pixels (none when 0) and a release on the key. */
    void pressAndRelease(TalkButton& key, int dx, bool checkHeld, bool heldOn)
    {
        const auto at = key.getScreenBounds().getCentre();
        key.mouseDown(zarn::test::mouseAtScreen(key, at, at));
        if (checkHeld)
        {
            EXPECT_EQ(channel().on->isOn(), heldOn);
        }
        const auto to = at + juce::Point<int>(dx, 0);
        if (dx != 0)
            key.mouseDrag(zarn::test::mouseAtScreen(key, to, at));
        key.mouseUp(zarn::test::mouseAtScreen(key, to, at));
    }

    /**
        Runs the message loop until a press made just before is held past the latch time. The key's latch timer
        ends on the toolkit's timer schedule, which a loaded machine keeps late; a timer started after it and due
        later is called after it, so once that one has fired the key's has too.
    */
    static void holdPastTheLatchTime()
    {
        struct Later final : juce::Timer
        {
            void timerCallback() override { stopTimer(); }
        } later;
        later.startTimer(TalkButton::autoLatchMs + 150);
        zarn::test::pumpMessagesUntil([&] { return !later.isTimerRunning(); }, TalkButton::autoLatchMs + 5000);
    }
};
} // namespace

TEST_F(TalkButtonTest, EachModeSwitchesTalkbackItsOwnWay)
{
    TalkButton key(36, 36, 1, juce::Image(), {});
    struct Case
    {
        int mode;
        int dx;
        bool heldOn;
        bool afterRelease;
    };
    const Case cases[] = {{0, 0, true, true},    // AUTO, short press: latches on
                          {0, 0, false, false},  // ... and the next short press latches off
                          {0, 6, true, false},   // AUTO dragged beyond 5 pixels: momentary
                          {0, 5, true, true},    // ... 5 pixels still latches
                          {1, 0, true, false},   // PUSH: on while held
                          {2, 0, true, true},    // LATCH: on at the press, nothing on release
                          {2, 6, false, false}}; // ... off at the next press; a drag changes nothing
    channel().on->setIndex(0);
    for (const auto& c : cases)
    {
        if (c.mode == 1)
            channel().on->setIndex(0);
        channel().mode->setIndex(c.mode);
        pressAndRelease(key, c.dx, true, c.heldOn);
        EXPECT_EQ(channel().on->isOn(), c.afterRelease) << "mode " << c.mode << " dx " << c.dx;
    }
}

TEST_F(TalkButtonTest, AnAutoPressHeldPastTheLatchTimeIsMomentary)
{
    TalkButton key(36, 36, 1, juce::Image(), {});
    channel().on->setIndex(0);
    channel().mode->setIndex(0);
    const auto at = key.getScreenBounds().getCentre();
    key.mouseDown(zarn::test::mouseAtScreen(key, at, at));
    EXPECT_TRUE(channel().on->isOn());
    holdPastTheLatchTime();
    key.mouseUp(zarn::test::mouseAtScreen(key, at, at));
    EXPECT_FALSE(channel().on->isOn());
}

TEST_F(TalkButtonTest, AModeChangeWhileHeldAppliesToTheRelease)
{
    TalkButton key(36, 36, 1, juce::Image(), {});
    const auto at = key.getScreenBounds().getCentre();
    struct Case
    {
        int pressMode;
        int releaseMode;
        bool afterRelease;
    };
    for (const auto& c : {Case{2, 1, false}, Case{1, 2, true}, Case{2, 0, false}})
    {
        channel().on->setIndex(0);
        channel().mode->setIndex(c.pressMode);
        key.mouseDown(zarn::test::mouseAtScreen(key, at, at));
        EXPECT_TRUE(channel().on->isOn());
        channel().mode->setIndex(c.releaseMode);
        // Past the latch time, so an AUTO release is momentary.
        holdPastTheLatchTime();
        key.mouseUp(zarn::test::mouseAtScreen(key, at, at));
        EXPECT_EQ(channel().on->isOn(), c.afterRelease) << c.pressMode << " then " << c.releaseMode;
    }
}

TEST_F(TalkButtonTest, AChangeMadeElsewhereRepaintsEveryKeyOfThatChannel)
{
    TalkButton first(36, 36, 1, juce::Image(), {});
    TalkButton second(52, 44, 1, juce::Image(), "TALK B");
    TalkButton other(52, 44, 0, juce::Image(), "TALK A");
    std::vector<zarn::test::RepaintRecorder*> recorders;
    for (auto* key : {&first, &second, &other})
    {
        // Hidden components ask for no repaint.
        key->setVisible(true);
        recorders.push_back(new zarn::test::RepaintRecorder(*key));
        key->setCachedComponentImage(recorders.back());
    }
    for (auto* r : recorders)
        r->areas.clear();
    apply(channel().on->isOn() ? "/cfg.talk.B.$on=0" : "/cfg.talk.B.$on=1");
    EXPECT_FALSE(recorders[0]->areas.empty());
    EXPECT_FALSE(recorders[1]->areas.empty());
    EXPECT_TRUE(recorders[2]->areas.empty()) << "talk A did not change";
}
