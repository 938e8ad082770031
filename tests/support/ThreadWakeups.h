// Per-thread wake-ups and run time of a process, read from Linux's /proc: what an idle program costs.
#pragma once

#include "support/ThreadStates.h"

#include <cstdint>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace zarn::test
{
/** One thread's counters: wake-ups (the times it blocked and was woken again) and nanoseconds on a processor. A
    thread that is preempted while it runs did not sleep, so switches forced by a busy machine are not counted: they
    say how loaded the machine is, not how often the thread wakes. */
struct ThreadCounters
{
    int64_t wakeups = 0;
    int64_t runNs = 0;
    /** Every thread of the name was asleep (blocked in the system) at the reading. */
    bool sleeping = true;
};

/** The counters of every thread of process pid (0: this process), summed by thread name; the main thread's under
    mainThreadKey when one is given, apart from the threads whose own names are too long for the system, which
    carry the program's name as it does. */
inline std::map<std::string, ThreadCounters> threadCounters(int pid = 0, const std::string& mainThreadKey = {})
{
    std::map<std::string, ThreadCounters> byName;
    const std::string base = pid == 0 ? "/proc/self/task/" : "/proc/" + std::to_string(pid) + "/task/";
    const std::string mainTask = std::to_string(pid == 0 ? getpid() : pid);
    DIR* dir = opendir(base.c_str());
    if (dir == nullptr)
        return byName;
    while (auto* entry = readdir(dir))
    {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = base + entry->d_name;
        std::string name;
        std::getline(std::ifstream(task + "/comm"), name);
        if (!mainThreadKey.empty() && mainTask == entry->d_name)
            name = mainThreadKey;
        ThreadCounters c;
        std::ifstream status(task + "/status");
        for (std::string line; std::getline(status, line);)
        {
            std::istringstream fields(line);
            std::string key;
            int64_t value = 0;
            if (fields >> key >> value && key == "voluntary_ctxt_switches:")
                c.wakeups += value;
        }
        std::ifstream(task + "/schedstat") >> c.runNs;
        auto& sum = byName[name];
        sum.wakeups += c.wakeups;
        sum.runNs += c.runNs;
        sum.sleeping = sum.sleeping && statSaysAsleep(task + "/stat");
    }
    closedir(dir);
    return byName;
}

/** What each thread name added between two readings. */
inline std::map<std::string, ThreadCounters> countersSince(const std::map<std::string, ThreadCounters>& before,
                                                           const std::map<std::string, ThreadCounters>& after)
{
    std::map<std::string, ThreadCounters> delta;
    for (const auto& [name, c] : after)
    {
        const auto it = before.find(name);
        const ThreadCounters start = it != before.end() ? it->second : ThreadCounters{};
        delta[name] = {c.wakeups - start.wakeups, c.runNs - start.runNs, c.sleeping};
    }
    return delta;
}

/** The wake-ups counted for thread (0 where no thread of the name ran). */
inline int64_t wakeupsOf(const std::map<std::string, ThreadCounters>& counted, const std::string& thread)
{
    const auto it = counted.find(thread);
    return it != counted.end() ? it->second.wakeups : 0;
}
} // namespace zarn::test
