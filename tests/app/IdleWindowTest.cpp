// An idle window lets the message thread sleep between the timers it serves, and still paints at once when asked to;
// a text editor nobody types in keeps it asleep too.
#include "support/OwnDisplay.h"
#include "support/ProgramLoop.h"
#include "support/TestEnvironment.h"
#include "support/ThreadWakeups.h"
#include "support/TickCounter.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
struct CountingComponent : juce::Component
{
    int paints = 0;
    void paint(juce::Graphics& g) override
    {
        ++paints;
        g.fillAll(juce::Colours::darkgrey);
    }
};

class IdleWindowTest : public ::testing::Test
{
protected:
    IdleWindowTest()
    {
        content.setBounds(100, 100, 300, 200);
        content.addToDesktop(juce::ComponentPeer::windowIsTemporary);
        content.setVisible(true);
    }

    // The window paints once; its back buffer is released three seconds after the last paint. Run beside other tests
    // in one program, it shares their display, whose windows can expose this one and make it paint again later.
    void waitUntilIdle()
    {
        ASSERT_TRUE(zarn::test::pumpMessagesUntil([this] { return content.paints > 0; }));
        int paints = -1;
        while (paints != content.paints)
        {
            paints = content.paints;
            zarn::test::pumpMessages(3500);
        }
    }

    /** The message thread's wake-ups in a second of an idle window; a second in which the window painted (exposed by
        another program's window) is measured again. */
    int64_t idleMessageThreadWakeupsPerSecond()
    {
        int64_t wakeups = 0;
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            waitUntilIdle();
            const int paints = content.paints;
            wakeups = messageThreadWakeupsDuring(1000);
            if (content.paints == paints)
                break;
        }
        return wakeups;
    }

    static int64_t messageThreadWakeupsDuring(int ms)
    {
        return zarn::test::wakeupsOf(zarn::test::countersWhileRunning(ms), zarn::test::messageThreadKey);
    }

    static int64_t messageThreadWakeupsSince(const std::map<std::string, zarn::test::ThreadCounters>& before)
    {
        const auto key = zarn::test::messageThreadKey;
        return zarn::test::wakeupsOf(zarn::test::countersSince(before, zarn::test::threadCounters(0, key)), key);
    }

    /**
        Ticks of a timer of the toolkit started now at 20 Hz, slower than any display rate: a window that paints at the
        display rate does so before it has ticked twice. Both run on the toolkit's timers and message loop,
        so a slow machine delays them alike, and a merged late round calls each of them once.
    */
    static zarn::test::TickCounter::OwnTimer referenceTicks() { return {50}; }

    CountingComponent content;
};
} // namespace

TEST_F(IdleWindowTest, SleepsOnceNothingIsLeftToPaintAndPaintsARepaintRequestAtOnce)
{
    // At the display rate the message thread would wake at least 60 times in this second; left alone, it sleeps
    // through it but for the measuring loop's own timer.
    EXPECT_LT(idleMessageThreadWakeupsPerSecond(), 30);

    const int before = content.paints;
    content.repaint();
    zarn::test::TickCounter ticks(referenceTicks());
    EXPECT_TRUE(ticks.holdsWithin(2, [&] { return content.paints > before; }));
}

TEST_F(IdleWindowTest, AVBlankListenerAttachedWhileIdleIsCalled)
{
    waitUntilIdle();
    int calls = 0;
    juce::VBlankAttachment attachment(&content, [&calls] { ++calls; });
    zarn::test::TickCounter ticks(referenceTicks());
    EXPECT_TRUE(ticks.holdsWithin(3, [&] { return calls >= 3; }));
}

TEST_F(IdleWindowTest, ARepaintOnEveryTickIsPaintedWithoutTheDisplayRateTimer)
{
    // A meter repainted on each datagram: each request is painted in the turn of the message loop that made it, so
    // the message thread wakes for the ticks alone; at the display rate it would wake at least 60 times a second
    // more.
    waitUntilIdle();
    struct Repainter : juce::Timer
    {
        explicit Repainter(juce::Component& c) : target(c) {}
        void timerCallback() override
        {
            ++ticks;
            target.repaint(0, 0, 10, 10);
        }
        juce::Component& target;
        int ticks = 0;
    } repainter(content);
    // Counted once the ticks run and the first paint has made the back buffer and started the timer that releases
    // it. A window that paints at the display rate pays on every tick.
    repainter.startTimer(50);
    ASSERT_TRUE(zarn::test::runAsTheProgramDoesUntil([&] { return repainter.ticks >= 2; }));
    const int paintsBefore = content.paints;
    const int ticksBefore = repainter.ticks;
    const auto before = zarn::test::threadCounters(0, zarn::test::messageThreadKey);
    ASSERT_TRUE(zarn::test::runAsTheProgramDoesUntil([&] { return repainter.ticks >= ticksBefore + 20; }));
    repainter.stopTimer();
    const int64_t wakeups = messageThreadWakeupsSince(before);
    const int ticks = repainter.ticks - ticksBefore;

    EXPECT_GE(content.paints - paintsBefore, ticks - 1);
    EXPECT_LE(wakeups, ticks + 5) << ticks << " ticks";
}

TEST_F(IdleWindowTest, ATextEditorWithoutTheKeyboardFocusLeavesTheMessageThreadAsleep)
{
    // The caret's timer is seen through its calls to set the caret's visibility, made on each of its rounds.
    struct CountingLook : juce::LookAndFeel_V4
    {
        struct Caret : juce::CaretComponent
        {
            Caret(juce::Component* owner, int& callsIn) : juce::CaretComponent(owner), calls(callsIn) {}
            void setVisible(bool shouldBeVisible) override
            {
                ++calls;
                juce::CaretComponent::setVisible(shouldBeVisible);
            }
            int& calls;
        };
        juce::CaretComponent* createCaretComponent(juce::Component* owner) override { return new Caret(owner, calls); }
        int calls = 0;
    } look;
    juce::TextEditor field;
    field.setLookAndFeel(&look);
    field.setBounds(10, 10, 200, 24);
    juce::Component other;
    other.setWantsKeyboardFocus(true);
    other.setBounds(10, 50, 200, 24);
    content.addAndMakeVisible(field);
    content.addAndMakeVisible(other);
    field.grabKeyboardFocus();
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return field.hasKeyboardFocus(false); }));
    other.grabKeyboardFocus();
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return other.hasKeyboardFocus(false); }));

    // Blinking, the caret sets its visibility on every round of 380 ms; without the focus it does so once more, to
    // hide, and stops.
    const int callsBefore = look.calls;
    zarn::test::TickCounter blinks(zarn::test::TickCounter::OwnTimer{380});
    ASSERT_TRUE(blinks.await(3));
    EXPECT_LE(look.calls - callsBefore, 1);

    // Nor does the desktop poll the pointer for it, ten times a second, as it would for a global mouse listener.
    EXPECT_LT(idleMessageThreadWakeupsPerSecond(), 5);
}
