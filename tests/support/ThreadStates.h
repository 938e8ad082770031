// Whether a thread of this process sleeps, read from Linux's /proc: a thread blocked on a lock or waiting for work,
// as against one still running towards it.
#pragma once

#include <cstdint>
#include <dirent.h>
#include <fstream>
#include <set>
#include <string>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace zarn::test
{
/** The calling thread's id, as /proc/self/task names it. */
inline pid_t currentThreadId()
{
    return (pid_t)::syscall(SYS_gettid);
}

/** Whether the thread whose /proc stat file is at path sleeps (blocked in the system); false when it has ended. */
inline bool statSaysAsleep(const std::string& path)
{
    std::string stat;
    std::getline(std::ifstream(path), stat);
    // The state follows the name in parentheses, which may itself hold spaces and parentheses.
    const auto afterName = stat.rfind(')');
    return afterName != std::string::npos && afterName + 2 < stat.size() && stat[afterName + 2] == 'S';
}

/** Whether thread tid of this process sleeps; false when it has ended. */
inline bool threadSleeps(pid_t tid)
{
    return statSaysAsleep("/proc/self/task/" + std::to_string(tid) + "/stat");
}

/**
    Whether thread tid of this process sleeps in the wait for the lock at lockAddress, rather than anywhere else: its
    system call is a futex wait on the lock's own word. A toolkit CriticalSection is a bare pthread mutex, whose futex
    word is its first, so its address is the lock's.
*/
inline bool threadWaitsOnLock(pid_t tid, const void* lockAddress)
{
    // "202 0x7f... ..." while in a system call: its number, then its arguments; the futex's address is the first.
    std::ifstream file("/proc/self/task/" + std::to_string(tid) + "/syscall");
    long number = -1;
    std::string firstArgument;
    if (!(file >> number >> firstArgument) || number != SYS_futex)
        return false;
    return std::stoull(firstArgument, nullptr, 16) == (unsigned long long) (uintptr_t) lockAddress && threadSleeps(tid);
}

/** The ids of this process's threads now. */
inline std::set<pid_t> threadIds()
{
    std::set<pid_t> ids;
    if (DIR* dir = opendir("/proc/self/task"))
    {
        while (auto* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                ids.insert((pid_t) std::stoi(entry->d_name));
        closedir(dir);
    }
    return ids;
}

/** The threads of this process started since earlier was taken (and still there). */
inline std::set<pid_t> threadIdsSince(const std::set<pid_t>& earlier)
{
    std::set<pid_t> started;
    for (const pid_t id : threadIds())
        if (earlier.count(id) == 0)
            started.insert(id);
    return started;
}

/** Whether every thread of ids sleeps or has ended. */
inline bool threadsSleepOrEnded(const std::set<pid_t>& ids)
{
    for (const pid_t id : ids)
    {
        const std::string path = "/proc/self/task/" + std::to_string(id) + "/stat";
        if (std::ifstream(path) && !statSaysAsleep(path))
            return false;
    }
    return true;
}

/** Whether this process has a thread of that name and every one of them sleeps. */
inline bool threadsNamedSleep(const std::string& name)
{
    // The system keeps the first 15 bytes of a thread's name.
    const std::string kept = name.substr(0, 15);
    DIR* dir = opendir("/proc/self/task");
    if (dir == nullptr)
        return false;
    bool found = false, allSleep = true;
    while (auto* entry = readdir(dir))
    {
        if (entry->d_name[0] == '.')
            continue;
        std::string comm;
        std::getline(std::ifstream(std::string("/proc/self/task/") + entry->d_name + "/comm"), comm);
        if (comm != kept)
            continue;
        found = true;
        allSleep = allSleep && threadSleeps((pid_t) std::stoi(entry->d_name));
    }
    closedir(dir);
    return found && allSleep;
}
} // namespace zarn::test
