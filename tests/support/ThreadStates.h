// Whether a thread of this process sleeps, read from Linux's /proc: a thread blocked on a lock or waiting for work,
// as against one still running towards it.
#pragma once

#include <dirent.h>
#include <fstream>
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

/** Whether this process has a thread of that name and every one of them sleeps. */
inline bool threadsNamedSleep(const std::string& name)
{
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
        if (comm != name)
            continue;
        found = true;
        allSleep = allSleep && threadSleeps((pid_t) std::stoi(entry->d_name));
    }
    closedir(dir);
    return found && allSleep;
}
} // namespace zarn::test
