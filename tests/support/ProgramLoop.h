// The message loop run as the program runs it, and the processor share this process takes meanwhile: what a
// benchmark or the tour measures of a running editor.
#pragma once

#include "support/TestTime.h"
#include "support/ThreadWakeups.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <juce_events/juce_events.h>
#include <map>
#include <string>

namespace juce
{
// The toolkit's own step of its message loop (it has no public declaration): one event handled, or a sleep until
// the next one.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

namespace zarn::test
{
namespace detail
{
/** Runs the message loop as the program's own loop runs it until done() holds or ms have passed, as they are. */
inline bool runAsTheProgramDoesFor(const std::function<bool()>& done, int ms)
{
    struct End : juce::Timer
    {
        bool reached = false;
        void timerCallback() override
        {
            reached = true;
            stopTimer();
        }
    } end;
    end.startTimer(ms);
    while (!done() && !end.reached)
        juce::dispatchNextMessageOnSystemQueue(false);
    return done();
}
} // namespace detail

/**
    Runs the message loop as the program's own loop runs it, asleep until an event comes, until done() holds or
    guardMs (multiplied by the time scale) have passed; says whether done() held. The toolkit's timed loop wakes every
    millisecond to look at the clock, which would be counted as the editor's work.
*/
inline bool runAsTheProgramDoesUntil(const std::function<bool()>& done, int guardMs = hangGuardMs)
{
    return detail::runAsTheProgramDoesFor(done, scaledMs(guardMs));
}

/** Runs the message loop for ms as the program's own loop runs it: a span measured, so never scaled. */
inline void runAsTheProgramDoes(int ms)
{
    detail::runAsTheProgramDoesFor([] { return false; }, ms);
}

/** The name under which this process's counters list its main thread, the message thread. */
constexpr const char* messageThreadKey = "message thread";

/** What this process's threads did while its message loop ran for ms as the program's does, by name (the main thread
    under messageThreadKey). */
inline std::map<std::string, ThreadCounters> countersWhileRunning(int ms)
{
    const auto before = threadCounters(0, messageThreadKey);
    runAsTheProgramDoes(ms);
    return countersSince(before, threadCounters(0, messageThreadKey));
}

/** The share of one core (in per cent) this process used while its message loop ran for ms as the program's does. */
inline double coreShareWhileRunning(int ms)
{
    const auto before = threadCounters();
    const auto begin = std::chrono::steady_clock::now();
    runAsTheProgramDoes(ms);
    const auto counted = countersSince(before, threadCounters());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    int64_t runNs = 0;
    for (const auto& [thread, counters] : counted)
        runNs += counters.runNs;
    return 100.0 * (double) runNs / 1e9 / seconds;
}

/** This process's resident memory in kB (0 where the system does not say). */
inline int64_t residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;)
    {
        if (key == "VmRSS:")
        {
            int64_t kb = 0;
            status >> kb;
            return kb;
        }
        std::getline(status, key);
    }
    return 0;
}
} // namespace zarn::test
