// A full disk as a file writer meets it, for tests: no file may grow past a few bytes while a FullDisk lives.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace zarn::test
{
/**
    Lowers the process's file-size limit to 16 bytes and ignores the signal its excess raises, so every write past
    it fails as on a full volume, without a volume of its own or root rights (and as root, whom no folder's
    permissions stop). The limit and the signal's handler come back when it goes. Files already larger stay as they
    are; nothing else in the process should write files meanwhile.
*/
class FullDisk
{
public:
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved;
        tiny.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};
} // namespace zarn::test
