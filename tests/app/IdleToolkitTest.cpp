// The toolkit as patched for the editor (cmake/juce/): its timers wake the message thread once a round and nothing
// else, also while a timer's callback runs a message loop of its own, which leaves the callbacks of the other
// descriptors ready with it to be called each once, a message the message thread posts to itself costs no trip
// through the message socket, and a window knows whether it is minimised without asking the display each time. (That
// a text editor nobody types in keeps still is counted in IdleWindowTest.)
#include "support/AppWindows.h"
#include "support/MessageLoopSockets.h"
#include "support/ProgramLoop.h"
#include "support/TestEnvironment.h"
#include "support/ThreadWakeups.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <map>
#include <string>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using zarn::test::countersWhileRunning;
using zarn::test::wakeupsOf;
constexpr const char* messageThread = zarn::test::messageThreadKey;
/** Slow enough that a busy machine still serves each round in a wake-up of its own. */
constexpr int roundMs = 100;
constexpr int measureMs = 2000;
/** The wake-ups the measuring loop's own timer may add. */
constexpr int allowance = 3;

/** A timer that counts its rounds and runs an action on each. */
struct CountingTimer : juce::Timer
{
    explicit CountingTimer(std::function<void()> actionIn = {}) : action(std::move(actionIn)) {}
    ~CountingTimer() override { stopTimer(); }

    void timerCallback() override
    {
        ++rounds;
        if (action)
            action();
    }

    std::function<void()> action;
    int rounds = 0;
};

int bytesWaitingIn(int fd)
{
    int bytes = -1;
    ioctl(fd, FIONREAD, &bytes);
    return bytes;
}
} // namespace

TEST(IdleToolkit, TimersWakeOnlyTheMessageThreadOnceARoundAlsoWhenALaterTimerIsRestartedEveryRound)
{
    // The meter watchdog is restarted on every datagram. As the toolkit came, a thread of its own woke for every
    // round and posted it to the message thread, and woke again for each restart and each round's end.
    CountingTimer watchdog;
    CountingTimer ticks([&watchdog] { watchdog.startTimer(4000); });
    ticks.startTimer(roundMs);
    zarn::test::runAsTheProgramDoes(2 * roundMs);

    const int roundsBefore = ticks.rounds;
    const auto counted = countersWhileRunning(measureMs);
    const int rounds = ticks.rounds - roundsBefore;
    // Enough rounds that a thread waking for each would stand out.
    ASSERT_GT(rounds, 2 * allowance);
    EXPECT_LE(wakeupsOf(counted, messageThread), rounds + allowance) << rounds << " rounds";
    for (const auto& [thread, counters] : counted)
    {
        if (thread != messageThread)
        {
            EXPECT_LE(counters.wakeups, allowance) << thread << ", in " << rounds << " rounds";
        }
    }
    EXPECT_EQ(watchdog.rounds, 0);
}

TEST(IdleToolkit, TimersCalledTogetherStayInOneWakeUpAfterARoundThatCameLate)
{
    // The ticks and any other timer called in their rounds (a button's, a page's search) share their wake-ups. Here
    // the 50 ms timer's every other round comes 5 ms late, behind another timer's 10 ms of work: counted from when
    // it was served, the 50 ms timer would drift off the 100 ms one's rounds and wake the thread once more each time.
    CountingTimer hundred;
    CountingTimer fifty;
    CountingTimer busy;
    busy.action = [&busy]
    {
        busy.startTimer(100);
        const double until = juce::Time::getMillisecondCounterHiRes() + 10.0;
        while (juce::Time::getMillisecondCounterHiRes() < until)
        {
        }
    };
    hundred.startTimer(100);
    fifty.startTimer(50);
    busy.startTimer(45);
    zarn::test::runAsTheProgramDoes(200);

    const int roundsBefore = hundred.rounds;
    const auto counted = countersWhileRunning(measureMs);
    const int rounds = hundred.rounds - roundsBefore;
    ASSERT_GT(rounds, 2 * allowance);
    // One wake-up for the 100 ms and the 50 ms timer together, one for the busy timer and the late round after it.
    EXPECT_LE(wakeupsOf(counted, messageThread), 2 * rounds + allowance) << rounds << " rounds of 100 ms";
}

TEST(IdleToolkit, AMessageLoopRunFromATimersCallbackKeepsTheOtherTimersRunning)
{
    // A modal dialog opened from a timer's callback, a page's or a button's, runs a message loop of its own inside it:
    // the ticks and every other timer must go on meanwhile.
    CountingTimer ticks;
    CountingTimer opener;
    int ticksInTheLoop = -1;
    opener.action = [&]
    {
        opener.stopTimer();
        const int before = ticks.rounds;
        zarn::test::pumpMessagesUntil([&] { return ticks.rounds >= before + 5; });
        ticksInTheLoop = ticks.rounds - before;
    };
    ticks.startTimer(20);
    opener.startTimer(30);
    ASSERT_TRUE(zarn::test::runAsTheProgramDoesUntil([&] { return ticksInTheLoop >= 0; }));
    EXPECT_GE(ticksInTheLoop, 5);
}

TEST(IdleToolkit, DescriptorsReadyTogetherAreCalledBackOncePerPollThatFoundThemWhenOneOfThemRunsAMessageLoop)
{
    // A modal dialog opened from a descriptor's callback (a timer's: they run on the loop's timer descriptor) runs a
    // message loop in the middle of the loop's calls to the callbacks of every descriptor its poll found ready. That
    // loop polls and calls callbacks of its own; the outer calls then go on with theirs.
    struct Descriptors
    {
        std::array<int, 4> fds{};
        Descriptors()
        {
            for (auto& fd : fds)
                fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
            // The loop calls the callbacks of the descriptors it found ready in the order of their numbers.
            std::sort(fds.begin(), fds.end());
        }
        ~Descriptors()
        {
            for (const int fd : fds)
            {
                juce::LinuxEventLoop::unregisterFdCallback(fd);
                close(fd);
            }
        }
    } descriptors;
    const auto& fds = descriptors.fds;
    ASSERT_GE(fds[0], 0);
    // The first runs the loop, two are ready behind it, and the last becomes ready only inside that loop.
    const int opener = fds[0];
    const int late = fds[3];
    const auto makeReady = [](int fd)
    {
        const uint64_t one = 1;
        return write(fd, &one, sizeof one) == (ssize_t) sizeof one;
    };
    std::map<int, int> calls;
    for (const int fd : fds)
        juce::LinuxEventLoop::registerFdCallback(fd,
                                                 [&, fd](int)
                                                 {
                                                     ++calls[fd];
                                                     uint64_t count = 0;
                                                     [[maybe_unused]] const auto bytes = read(fd, &count, sizeof count);
                                                     if (fd == opener && makeReady(late))
                                                         zarn::test::pumpMessagesUntil([&] { return calls[late] > 0; });
                                                 });
    for (const int fd : {fds[0], fds[1], fds[2]})
        ASSERT_TRUE(makeReady(fd));
    ASSERT_TRUE(zarn::test::runAsTheProgramDoesUntil([&] { return calls[opener] > 0; }));

    // The outer poll found the first three ready, the inner one the other three: the two still unread and the late
    // one. A callback called for the outer poll after the inner loop ran finds its descriptor read; none is called
    // for a descriptor the outer poll did not find ready, nor twice for one poll.
    EXPECT_EQ(calls, (std::map<int, int>{{fds[0], 1}, {fds[1], 2}, {fds[2], 2}, {fds[3], 1}}));
}

TEST(IdleToolkit, AMessageTheMessageThreadPostsItselfWakesNoPollAndIsDeliveredInTurnBeforeTheLoopSleeps)
{
    // Every tick's timer sends change notices. As the toolkit came, each wrote a byte into the message socket, which
    // the loop's next poll found and the message's delivery read back.
    const int socket = zarn::test::loopSocket(zarn::test::LoopSocket::messages);
    ASSERT_GE(socket, 0);
    zarn::test::runAsTheProgramDoes(roundMs);
    ASSERT_EQ(bytesWaitingIn(socket), 0);

    std::vector<int> delivered;
    const auto post = [&delivered](int n)
    { juce::MessageManager::callAsync([&delivered, n] { delivered.push_back(n); }); };
    post(1);
    EXPECT_EQ(bytesWaitingIn(socket), 0);
    const auto before = zarn::test::threadCounters(0, messageThread);
    EXPECT_TRUE(zarn::test::runAsTheProgramDoesUntil([&delivered] { return delivered.size() == 1; }));
    const auto counted = zarn::test::countersSince(before, zarn::test::threadCounters(0, messageThread));
    // Delivered without a sleep before it: the loop looked for it before it polled.
    EXPECT_EQ(wakeupsOf(counted, messageThread), 0);

    // Another thread's message still wakes the loop through the socket, and all keep the order they were posted in.
    post(2);
    std::thread([&post] { post(3); }).join();
    EXPECT_EQ(bytesWaitingIn(socket), 1);
    post(4);
    EXPECT_EQ(bytesWaitingIn(socket), 1);
    EXPECT_TRUE(zarn::test::runAsTheProgramDoesUntil([&delivered] { return delivered.size() == 4; }));
    EXPECT_EQ(delivered, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(bytesWaitingIn(socket), 0);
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
