// A bare TCP listener on 127.0.0.1 for the transport tests: accept, send, receive and close with bounded waits.
#pragma once

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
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
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        ::listen(listenFd, 4);
        socklen_t len = sizeof(a);
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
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

    bool accept(int timeoutMs = 2000)
    {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1)
            return false;
        closeClient();
        client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        return client >= 0;
    }

    bool send(const std::vector<uint8_t>& bytes)
    {
        size_t done = 0;
        while (done < bytes.size())
        {
            const ssize_t n = ::send(client, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += (size_t) n;
        }
        return true;
    }

    /** Reads until count bytes arrived or timeoutMs passed without any. */
    std::vector<uint8_t> receive(size_t count, int timeoutMs = 2000)
    {
        std::vector<uint8_t> out;
        uint8_t buffer[65536];
        while (out.size() < count)
        {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) != 1)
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
