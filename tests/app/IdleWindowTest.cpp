// An idle window lets the toolkit's timer thread sleep, and still paints at once when asked to.
#include "support/OwnDisplay.h"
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

    /** The toolkit timer's wake-ups in a second of an idle window; a second in which the window painted (exposed by
        another program's window) is measured again. */
    int64_t idleTimerWakeupsPerSecond()
    {
        int64_t wakeups = 0;
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            waitUntilIdle();
            const int paints = content.paints;
            wakeups = timerWakeupsDuring(1000);
            if (content.paints == paints)
                break;
        }
        return wakeups;
    }

    static int64_t timerWakeupsDuring(int ms)
    {
        const auto before = zarn::test::threadCounters();
        zarn::test::pumpMessages(ms);
        const auto after = zarn::test::countersSince(before, zarn::test::threadCounters());
        return after.count("JUCE Timer") != 0 ? after.at("JUCE Timer").wakeups : 0;
    }

    /**
        Ticks of a timer of the toolkit started now at 20 Hz, slower than any display rate: a window that paints at the
        display rate does so before it has ticked twice. Both run on the toolkit's one timer thread and message loop,
        so a slow machine delays them alike, and a merged late round calls each of them once.
    */
    static zarn::test::TickCounter::OwnTimer referenceTicks() { return {50}; }

    CountingComponent content;
};
} // namespace

TEST_F(IdleWindowTest, SleepsOnceNothingIsLeftToPaintAndPaintsARepaintRequestAtOnce)
{
    // At the display rate the timer thread would wake at least 60 times in this second (twice per vblank); left
    // alone, it only looks at its clock every 100 ms.
    EXPECT_LT(idleTimerWakeupsPerSecond(), 30);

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
    // the timer thread wakes for the ticks alone; at the display rate it would wake at least 60 times a second more.
    waitUntilIdle();
    struct Repainter : juce::Timer
    {
        explicit Repainter(juce::Component& c) : target(c) {}
        void timerCallback() override
        {
            ++ticks;
            late.round();
            target.repaint(0, 0, 10, 10);
        }
        juce::Component& target;
        int ticks = 0;
        zarn::test::LateRounds late{50};
    } repainter(content);
    // Counted once the ticks run and the first paint has made the back buffer and started the timer that releases
    // it: starting a timer wakes the timer thread, and on a busy machine it may wake again at once, to wait for the
    // lock the starting thread still holds. A window that paints at the display rate pays on every tick.
    repainter.startTimer(50);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([&] { return repainter.ticks >= 2; }));
    const int paintsBefore = content.paints;
    const int ticksBefore = repainter.ticks;
    const int lateBefore = repainter.late.wakeups();
    const auto before = zarn::test::threadCounters();
    zarn::test::pumpMessagesUntil([&] { return repainter.ticks >= ticksBefore + 20; });
    repainter.stopTimer();
    const auto counted = zarn::test::countersSince(before, zarn::test::threadCounters());
    const int64_t timerWakeups = counted.count("JUCE Timer") != 0 ? counted.at("JUCE Timer").wakeups : 0;
    const int ticks = repainter.ticks - ticksBefore;
    const int late = repainter.late.wakeups() - lateBefore;

    EXPECT_GE(content.paints - paintsBefore, ticks - 1);
    EXPECT_LE(timerWakeups, ticks + late + 5) << ticks << " ticks, " << late << " wake-ups for late rounds";
}
