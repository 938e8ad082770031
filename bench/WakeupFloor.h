// What a running editor's threads cost, and the floor it is held against: the same toolkit doing only what the
// design's ticks and the console's meters need, measured in the same run.
#pragma once

#include "support/ProgramLoop.h"
#include "support/ThreadWakeups.h"

#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <map>
#include <string>

namespace wakeups
{
/** The key the counters give a process's main thread, the toolkit's message thread. */
constexpr const char* messageThread = "message thread";

/** What the threads of a process did while wait() ran, by name; a thread whose name is too long for the system (the
    link's TCP reader) carries its program's. */
struct Costs
{
    std::map<std::string, zarn::test::ThreadCounters> byThread;
    double seconds = 0.0;
};

/** The threads of process pid (0: this one) while wait() runs; threads named ignored are left out (a load generator
    of the benchmark's own). */
inline Costs measure(int pid, const std::function<void()>& wait, const std::string& ignored = {})
{
    const auto before = zarn::test::threadCounters(pid, messageThread);
    const auto begin = std::chrono::steady_clock::now();
    wait();
    Costs costs;
    costs.byThread = zarn::test::countersSince(before, zarn::test::threadCounters(pid, messageThread));
    costs.byThread.erase(ignored);
    costs.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return costs;
}

/**
    Reports costs as counters named after what they measured (prefix, such as "MIXVIEW " or "floor "): wake-ups per
    second of each thread that woke and of all threads, and the share of one core that each thread that ran and the
    whole process used.
*/
inline void report(benchmark::State& state, const std::string& prefix, const Costs& costs)
{
    int64_t wakeups = 0;
    int64_t runNs = 0;
    for (const auto& [name, counters] : costs.byThread)
    {
        wakeups += counters.wakeups;
        runNs += counters.runNs;
        if (counters.wakeups > 0)
            state.counters[prefix + "wake-ups/s " + name] = (double) counters.wakeups / costs.seconds;
        if (counters.runNs > 0)
            state.counters[prefix + "% of one core " + name] = 100.0 * (double) counters.runNs / 1e9 / costs.seconds;
    }
    state.counters[prefix + "wake-ups/s all threads"] = (double) wakeups / costs.seconds;
    state.counters[prefix + "% of one core"] = 100.0 * (double) runNs / 1e9 / costs.seconds;
}

/**
    The floor: a bare toolkit window with one 50 ms timer, the one wake-up every 50 ms that serves both of the
    design's ticks. With meters on, a console thread of the benchmark's own sends a datagram of new levels every
    50 ms, as the console does, a receive thread takes each from its socket and posts it to the message thread, and
    the window repaints the bars of a meter strip whose level changed: the least the editor's meters can cost.
*/
class FloorWindow
{
public:
    static constexpr int periodMs = 50;
    static constexpr const char* consoleThread = "floor console";

    explicit FloorWindow(bool meters)
    {
        window.setBounds(100, 100, MeterStrip::width, MeterStrip::height);
        window.addAndMakeVisible(strip);
        window.addToDesktop(juce::ComponentPeer::windowIsTemporary);
        window.setVisible(true);
        ticks.startTimer(periodMs);
        if (meters && socket.bindToPort(0, "127.0.0.1"))
        {
            receiver = std::make_unique<Receiver>(socket, strip);
            console = std::make_unique<Console>(socket.getBoundPort());
        }
    }

    ~FloorWindow()
    {
        console.reset();
        socket.shutdown();
        receiver.reset();
        ticks.stopTimer();
    }

    FloorWindow(const FloorWindow&) = delete;
    FloorWindow& operator=(const FloorWindow&) = delete;

    /** Its costs over ms of the message loop run as the program runs it, once ms have passed for its start. */
    Costs measure(int settleMs, int ms)
    {
        zarn::test::runAsTheProgramDoes(settleMs);
        return wakeups::measure(
            0, [ms] { zarn::test::runAsTheProgramDoes(ms); }, consoleThread);
    }

private:
    static constexpr int bars = 16;
    using Levels = std::array<int16_t, bars>;

    struct Ticks : juce::Timer
    {
        void timerCallback() override {}
    };

    /** Bars that light from the bottom; a new level repaints the span between the old and the new top only. */
    struct MeterStrip : juce::Component
    {
        static constexpr int barWidth = 8;
        static constexpr int width = bars * barWidth;
        static constexpr int height = 120;

        MeterStrip() { setBounds(0, 0, width, height); }

        void show(const Levels& levels)
        {
            for (int i = 0; i < bars; ++i)
            {
                const int top = height - juce::jlimit(0, height, (levels[(size_t) i] + 6000) / 50);
                if (top == tops[(size_t) i])
                    continue;
                repaint(i * barWidth, std::min(top, tops[(size_t) i]), barWidth, std::abs(top - tops[(size_t) i]));
                tops[(size_t) i] = top;
            }
        }

        void paint(juce::Graphics& g) override
        {
            g.fillAll(juce::Colours::black);
            g.setColour(juce::Colours::green);
            for (int i = 0; i < bars; ++i)
                g.fillRect(i * barWidth, tops[(size_t) i], barWidth - 2, height - tops[(size_t) i]);
        }

        std::array<int, bars> tops{};
    };

    /** Takes each datagram from the socket and posts it to the message thread. */
    struct Receiver : juce::Thread
    {
        Receiver(juce::DatagramSocket& socketIn, MeterStrip& stripIn)
            : juce::Thread("floor UDP"), socket(socketIn), strip(&stripIn)
        {
            startThread();
        }
        ~Receiver() override { stopThread(2000); }

        void run() override
        {
            while (!threadShouldExit() && socket.waitUntilReady(true, -1) == 1)
            {
                Levels levels{};
                if (socket.read(levels.data(), (int) sizeof(levels), false) != (int) sizeof(levels))
                    continue;
                // A message still queued when the window has gone finds no strip.
                juce::MessageManager::callAsync(
                    [target = strip, levels]
                    {
                        if (target != nullptr)
                            target->show(levels);
                    });
            }
        }

        juce::DatagramSocket& socket;
        const juce::Component::SafePointer<MeterStrip> strip;
    };

    /** New levels every period, each bar moving a little differently, as the console simulator sends them. */
    struct Console : juce::Thread
    {
        explicit Console(int portIn) : juce::Thread(consoleThread), port(portIn) { startThread(); }
        ~Console() override { stopThread(2000); }

        void run() override
        {
            juce::DatagramSocket out(false);
            for (int k = 0; !threadShouldExit(); ++k)
            {
                Levels levels{};
                for (int i = 0; i < bars; ++i)
                    levels[(size_t) i] = (int16_t) (-2400.0 + 1800.0 * std::sin(0.1 * k + 0.7 * i));
                out.write("127.0.0.1", port, levels.data(), (int) sizeof(levels));
                wait(periodMs);
            }
        }

        const int port;
    };

    juce::Component window;
    MeterStrip strip;
    Ticks ticks;
    juce::DatagramSocket socket{false};
    std::unique_ptr<Receiver> receiver;
    std::unique_ptr<Console> console;
};
} // namespace wakeups
