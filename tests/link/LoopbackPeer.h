// A bare TCP listener on 127.0.0.1 for the transport tests: accept, send, receive and close with bounded waits.
#pragma once

#include "support/LoopbackSockets.h"
#include "support/TestTime.h"

#include <cstdint>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace zarn::test
{
class LoopbackPeer
{
public:
    LoopbackPeer()
    {
        listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in a = loopbackAddress(0);
        ::bind(listenFd, reinterpret_cast<const sockaddr*>(&a), sizeof(a));
        ::listen(listenFd, 4);
        port = localPort(listenFd);
    }

    ~LoopbackPeer()
    {
        closeClient();
        ::close(listenFd);
    }

    /** A port on 127.0.0.1 where nothing listens (bound, then released). */
    static int closedPort()
    {
        LoopbackPeer gone;
        const int p = gone.port;
        return p;
    }

    /** Accepts the next connection; false when none came within timeoutMs (scaled), which only guards a hang. */
    bool accept(int timeoutMs = hangGuardMs)
    {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, scaledMs(timeoutMs)) != 1)
            return false;
        closeClient();
        client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        return client >= 0;
    }

    bool send(const std::vector<uint8_t>& bytes) { return sendAll(client, bytes); }

    /** Reads until count bytes arrived or timeoutMs (scaled) passed without any, which only guards a hang. */
    std::vector<uint8_t> receive(size_t count, int timeoutMs = hangGuardMs)
    {
        std::vector<uint8_t> out;
        uint8_t buffer[65536];
        while (out.size() < count)
        {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, scaledMs(timeoutMs)) != 1)
                break;
            const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
            if (n <= 0)
                break;
            out.insert(out.end(), buffer, buffer + n);
        }
        return out;
    }

    /** Aborts the accepted connection (the peer sends a reset instead of a close). */
    void reset()
    {
        linger hard{1, 0};
        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
        closeClient();
    }

    void closeClient()
    {
        if (client >= 0)
            ::close(client);
        client = -1;
    }

    int port = 0;

private:
    int listenFd = -1;
    int client = -1;
};
} // namespace zarn::test
