// Termination requests from outside turned into an orderly quit: the signal handler only writes a byte into a pipe,
// whose other end the message loop watches.
#include "platform/QuitSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <juce_events/juce_events.h>
#include <unistd.h>

namespace platform
{
namespace
{
constexpr int routedSignals[] = {SIGTERM, SIGINT};

int pipeEnds[2] = {-1, -1};
std::function<void()> quitCallback;

// Runs inside the signal: only async-signal-safe calls.
void onSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    if (pipeEnds[1] >= 0)
        (void) ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

void onPipeReadable(int fd)
{
    char bytes[16];
    while (::read(fd, bytes, sizeof bytes) > 0)
    {
    }
    if (quitCallback)
        quitCallback();
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : routedSignals)
        sigaction(signalNumber, &action, nullptr);
}
} // namespace

void routeQuitSignals(std::function<void()> onQuit)
{
    quitCallback = std::move(onQuit);
    if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    juce::LinuxEventLoop::registerFdCallback(pipeEnds[0], onPipeReadable);
    setHandler(onSignal);
}

void restoreQuitSignals()
{
    setHandler(SIG_DFL);
    if (pipeEnds[0] >= 0)
    {
        juce::LinuxEventLoop::unregisterFdCallback(pipeEnds[0]);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        pipeEnds[0] = pipeEnds[1] = -1;
    }
    quitCallback = nullptr;
}
} // namespace platform
