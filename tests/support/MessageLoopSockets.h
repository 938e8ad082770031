// The message loop's own local sockets among the descriptors it polls, for tests that look at what goes through them.
#pragma once

#include <juce_events/juce_events.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#include <sys/socket.h>

namespace zarn::test
{
enum class LoopSocket
{
    /** The read end of the toolkit's message socket: one of an unnamed pair, its peer has no name. */
    messages,
    /** The toolkit's connection to the display, whose peer, the server's socket, has a name. */
    display
};

/** That socket's descriptor; -1 when the loop polls none. */
inline int loopSocket(LoopSocket which)
{
    for (const int fd : juce::LinuxEventLoopInternal::getRegisteredFds())
    {
        int type = 0;
        socklen_t typeLength = sizeof type;
        sockaddr_storage peer{};
        socklen_t peerLength = sizeof peer;
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) == 0 && type == SOCK_STREAM &&
            getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0 && peer.ss_family == AF_UNIX &&
            (peerLength > sizeof(sa_family_t)) == (which == LoopSocket::display))
            return fd;
    }
    return -1;
}
} // namespace zarn::test
