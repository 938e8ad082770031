// The toolkit as patched for the editor (cmake/juce/): its timer thread wakes once a round, and a window knows whether
// it is minimised without asking the display each time. (That a text editor nobody types in keeps still is counted on
// the running editor, in AppProcessTest, on a display of its own.)
#include "support/AppWindows.h"
#include "support/ProgramLoop.h"
#include "support/TestEnvironment.h"
#include "support/ThreadWakeups.h"

#include <functional>
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <map>
#include <string>

namespace
{
constexpr const char* timerThread = "JUCE Timer";
constexpr const char* messageThread = "message thread";
/** Long enough that a busy machine rarely holds the message thread past a round, which would cost another wake-up. */
constexpr int roundMs = 100;
constexpr int measureMs = 2000;
/** The wake-ups the measuring loop's own timer and a late round or two may add. */
constexpr int allowance = 5;

/** A timer that counts its rounds and runs an action on each. */
struct CountingTimer : juce::Timer
{
    explicit CountingTimer(std::function<void()> actionIn = {}) : action(std::move(actionIn)) {}
    ~CountingTimer() override { stopTimer(); }

    void timerCallback() override
    {
        ++rounds;
        late.round();
        if (action)
            action();
    }

    std::function<void()> action;
    int rounds = 0;
    zarn::test::LateRounds late{roundMs};
};

/** What this process's threads did while its message loop ran for ms as the program's does, by name (the main
    thread as messageThread). */
std::map<std::string, zarn::test::ThreadCounters> countersWhileRunning(int ms)
{
    const auto before = zarn::test::threadCounters(0, messageThread);
    zarn::test::runAsTheProgramDoes(ms);
    return zarn::test::countersSince(before, zarn::test::threadCounters(0, messageThread));
}

int64_t wakeupsOf(const std::map<std::string, zarn::test::ThreadCounters>& counted, const char* thread)
{
    return counted.count(thread) != 0 ? counted.at(thread).wakeups : 0;
}
} // namespace

TEST(IdleToolkit, TheTimerThreadWakesOnceARoundAlsoWhenALaterTimerIsRestartedEveryRound)
{
    // The meter watchdog is restarted on every datagram; as the toolkit came, each restart woke the timer thread, as
    // did the end of every round.
    CountingTimer watchdog;
    CountingTimer ticks([&watchdog] { watchdog.startTimer(4000); });
    ticks.startTimer(roundMs);
    zarn::test::runAsTheProgramDoes(2 * roundMs);

    const int roundsBefore = ticks.rounds;
    const int lateBefore = ticks.late.wakeups();
    const auto counted = countersWhileRunning(measureMs);
    const int rounds = ticks.rounds - roundsBefore;
    const int late = ticks.late.wakeups() - lateBefore;
    EXPECT_GE(rounds, 1);
    EXPECT_LE(wakeupsOf(counted, timerThread), rounds + late + allowance) << rounds << " rounds, " << late << " late";
    EXPECT_EQ(watchdog.rounds, 0);
}

TEST(IdleToolkit, AWindowKnowsWhetherItIsMinimisedWithoutAskingTheDisplayEachTime)
{
    juce::Component window;
    window.setBounds(100, 100, 200, 100);
    window.addToDesktop(juce::ComponentPeer::windowIsTemporary);
    window.setVisible(true);
    auto* peer = window.getPeer();
    ASSERT_NE(peer, nullptr);
    EXPECT_FALSE(peer->isMinimised());

    // A meter asks on every tick; each question the display answered would block the message thread for its reply.
    const auto before = zarn::test::threadCounters(0, messageThread);
    for (int i = 0; i < 200; ++i)
        EXPECT_FALSE(peer->isMinimised());
    const auto asked = zarn::test::countersSince(before, zarn::test::threadCounters(0, messageThread));
    EXPECT_LE(wakeupsOf(asked, messageThread), 2);

    // A window manager minimises and restores a window through its WM_STATE; the answer follows each change.
    const zarn::test::XDisplay display;
    ASSERT_TRUE(display.isOpen());
    const auto handle = (unsigned long) (juce::pointer_sized_uint) peer->getNativeHandle();
    display.setMinimisedState(handle, true);
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return peer->isMinimised(); }));
    display.setMinimisedState(handle, false);
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return !peer->isMinimised(); }));
}
