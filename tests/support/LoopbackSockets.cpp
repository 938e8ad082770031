// The socket steps the console stand-ins on 127.0.0.1 share: the address, the bound port, a whole send, and what the
// system still holds for a socket to read.
#include "support/LoopbackSockets.h"

#include <arpa/inet.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/socket.h>

namespace zarn::test
{
sockaddr_in loopbackAddress(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons((uint16_t) port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

int localPort(int fd)
{
    sockaddr_in a{};
    socklen_t len = sizeof(a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    return ntohs(a.sin_port);
}

bool sendAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += (size_t) n;
    }
    return true;
}
namespace
{
/** One socket of /proc/net/udp or /proc/net/tcp: its ports, its state and its two queues. */
struct SocketEntry
{
    int localPort, remotePort, state;
    long sendQueue, receiveQueue;
};

int portOf(const std::string& address)
{
    return std::stoi(address.substr(address.find(':') + 1), nullptr, 16);
}

void forEachSocket(const char* table, const std::function<void(const SocketEntry&)>& visit)
{
    std::ifstream file(table);
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line))
    {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues;
        if (!(fields >> slot >> local >> remote >> state >> queues))
            continue;
        const auto colon = queues.find(':');
        visit({portOf(local), portOf(remote), std::stoi(state, nullptr, 16),
               std::stol(queues.substr(0, colon), nullptr, 16), std::stol(queues.substr(colon + 1), nullptr, 16)});
    }
}
} // namespace

long unreadDatagramBytes(int port)
{
    long unread = -1;
    forEachSocket("/proc/net/udp",
                  [&](const SocketEntry& e)
                  {
                      if (e.localPort == port)
                          unread = e.receiveQueue;
                  });
    return unread;
}

long streamBytesInFlight(int serverPort)
{
    long inFlight = 0;
    forEachSocket("/proc/net/tcp",
                  [&](const SocketEntry& e)
                  {
                      // A listening socket's queues count connections, not bytes.
                      constexpr int listening = 0x0A;
                      if (e.state != listening && (e.localPort == serverPort || e.remotePort == serverPort))
                          inFlight += e.sendQueue + e.receiveQueue;
                  });
    return inFlight;
}
} // namespace zarn::test
