// POSIX implementation of the link's IPv4 socket layer.
#include "platform/Sockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform
{
namespace
{
// Wraps POSIX descriptors in two small socket classes. Host names and ports pass through
// toSockaddr, waits through pollFor and closing through closeFd, so both classes treat errors and
// interrupted calls alike. An fd of -1 means "no socket", and the operations test for it. A caller
// opens with connect or bind, waits with waitReadable and then reads without blocking; opening
// again closes the old descriptor first.
bool toSockaddr(const std::string& host, int port, sockaddr_in& out)
{
    std::memset(&out, 0, sizeof(out));
    out.sin_family = AF_INET;
    out.sin_port = htons((uint16_t) port);
    if (host.empty())
    {
        // An empty host becomes the wildcard address, as bind needs it. resolveIPv4 and sendTo
        // turn an empty host away before they get here.
        out.sin_addr.s_addr = htonl(INADDR_ANY);
        return true;
    }
    if (inet_pton(AF_INET, host.c_str(), &out.sin_addr) == 1)
        return true;

    // Only a host that is not a numeric address reaches the name lookup; the first IPv4 result is
    // taken.
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        return false;
    out.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

std::string dotted(const in_addr& address)
{
    char text[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &address, text, sizeof(text)) == nullptr)
        return {};
    return text;
}

// Returns 1 when ready, 0 on time-out and -1 on error. A hang-up alone counts as ready, so the
// caller goes on to read and learns there that the peer has closed.
int pollFor(int fd, short events, int timeoutMs)
{
    if (fd < 0)
        return -1;
    pollfd p{fd, events, 0};
    int r;
    do
        r = ::poll(&p, 1, timeoutMs);
    while (r < 0 && errno == EINTR);
    if (r < 0 || (p.revents & (POLLERR | POLLNVAL)) != 0)
        return -1;
    return r == 0 ? 0 : 1;
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    // Resetting the descriptor makes a second close harmless and keeps a number the system may
    // have given to another file from being closed by mistake.
    fd = -1;
}
} // namespace

std::string resolveIPv4(const std::string& host)
{
    sockaddr_in address{};
    if (host.empty() || !toSockaddr(host, 0, address))
        return {};
    return dotted(address.sin_addr);
}

TcpSocket::~TcpSocket()
{
    close();
}

bool TcpSocket::connect(const std::string& host, int port, int timeoutMs)
{
    close();
    sockaddr_in address{};
    if (!toSockaddr(host, port, address))
        return false;

    // Non-blocking for now, so that the connection attempt returns at once and pollFor can limit
    // the wait.
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;

    int r = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    if (r != 0 && errno == EINPROGRESS)
    {
        int error = 0;
        socklen_t length = sizeof(error);
        // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded. On
        // a time-out or an error r stays non-zero and the descriptor is closed below.
        if (pollFor(fd, POLLOUT, timeoutMs) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
            error == 0)
            r = 0;
    }
    if (r != 0)
    {
        closeFd(fd);
        return false;
    }

    // Blocking from here on: writes wait for room (bounded by the send time-out), reads pass MSG_DONTWAIT.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) & ~O_NONBLOCK);
    // TCP_NODELAY sends small messages at once instead of holding them back to be merged.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    // timeval takes seconds and microseconds: 2000 ms becomes 2 and 0, while 2500 ms would become
    // 2 and 500000.
    timeval sendTimeout{writeTimeoutMs / 1000, (writeTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof(sendTimeout));
    return true;
}

int TcpSocket::waitReadable(int timeoutMs)
{
    return pollFor(fd, POLLIN, timeoutMs);
}

int TcpSocket::read(void* buffer, int maxBytes)
{
    if (fd < 0)
        return readFailed;
    ssize_t n;
    do
        n = ::recv(fd, buffer, (size_t) maxBytes, MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? readWouldBlock : readFailed;
    // A count of 0 is the end of the stream and equals readClosed, so it needs no case of its own.
    return (int) n;
}

int TcpSocket::writeAll(const void* data, int len)
{
    if (fd < 0 || len < 0)
        return -1;
    const auto* bytes = static_cast<const uint8_t*>(data);
    int done = 0;
    while (done < len)
    {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE
        // could end the process.
        const ssize_t n = ::send(fd, bytes + done, (size_t) (len - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        // An expired send time-out also arrives here as a negative count. The caller gets -1 and
        // not the value of done, so it cannot tell where to resume the stream.
        if (n <= 0)
            return -1;
        done += (int) n;
    }
    return len;
}

void TcpSocket::shutdown()
{
    // The descriptor is neither closed nor reset, because another thread may be waiting on it;
    // closing it now could let its number be reused under that reader.
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
}

void TcpSocket::close()
{
    closeFd(fd);
}

std::string TcpSocket::peerAddress() const
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    if (fd < 0 || getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET)
        return {};
    return dotted(address.sin_addr);
}

UdpSocket::~UdpSocket()
{
    close();
}

bool UdpSocket::bind(const std::string& address, int port)
{
    close();
    sockaddr_in local{};
    if (!toSockaddr(address, port, local))
        return false;
    fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Without SO_BROADCAST the system refuses sends to a broadcast address, so a failure here
    // fails the whole bind.
    const int one = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof(one)) != 0 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0)
    {
        closeFd(fd);
        return false;
    }
    return true;
}

int UdpSocket::boundPort() const
{
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    if (fd < 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return -1;
    // After a bind to port 0 this is how the port chosen by the system becomes known.
    return ntohs(local.sin_port);
}

int UdpSocket::waitReadable(int timeoutMs)
{
    return pollFor(fd, POLLIN, timeoutMs);
}

int UdpSocket::receive(void* buffer, int maxBytes, std::string& senderAddress)
{
    if (fd < 0)
        return readFailed;
    sockaddr_in from{};
    socklen_t length = sizeof(from);
    ssize_t n;
    do
        n = ::recvfrom(fd, buffer, (size_t) maxBytes, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &length);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? readWouldBlock : readFailed;
    senderAddress = from.sin_family == AF_INET ? dotted(from.sin_addr) : std::string();
    // Unlike on the TCP stream, 0 here is an empty datagram and not a close.
    return (int) n;
}

int UdpSocket::sendTo(const std::string& host, int port, const void* data, int len)
{
    sockaddr_in to{};
    // An empty host has to be refused here, since toSockaddr would accept it as the wildcard
    // address.
    if (fd < 0 || host.empty() || !toSockaddr(host, port, to))
        return -1;
    const ssize_t n = ::sendto(fd, data, (size_t) len, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), sizeof(to));
    return (int) n;
}

void UdpSocket::close()
{
    closeFd(fd);
}
} // namespace platform
