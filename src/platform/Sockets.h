// Small IPv4 socket layer under the console link: a TCP stream and a UDP datagram socket.
#pragma once

#include <string>

/*
    The link needs a few things the toolkit's sockets do not give on this platform: writes that can neither raise
    SIGPIPE nor stop half-way, a read that tells "the peer closed" from "nothing yet", the peer's and a datagram
    sender's numeric address. Each object is used by one thread at
    a time, except shutdown(), which another thread may call to wake a reader waiting in waitReadable().
*/
namespace platform
{
/** Results of the read operations besides a byte count. */
enum ReadResult : int
{
    readClosed = 0,      // the peer closed the stream
    readFailed = -1,     // socket error or no socket
    readWouldBlock = -2, // nothing waiting after all
};

/** The dotted IPv4 address of host (a name or a numeric address); empty when it cannot be resolved. */
std::string resolveIPv4(const std::string& host);

/** A connected TCP stream. Blocking writes with a bounded wait, non-blocking reads. */
class TcpSocket
{
public:
    TcpSocket() = default;
    ~TcpSocket();

    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /** Connects to host:port, giving up after timeoutMs; false on failure (the socket stays closed). */
    bool connect(const std::string& host, int port, int timeoutMs);

    /** Waits up to timeoutMs for data or the peer's close: 1 readable, 0 timed out, -1 error or no socket. */
    int waitReadable(int timeoutMs);

    /** Reads what is waiting, at most maxBytes, without waiting: a count above 0, or a ReadResult. */
    int read(void* buffer, int maxBytes);

    /**
        Writes every byte, going on after short writes, and waits at most writeTimeoutMs for room each time.
        Returns len, or -1 when the socket failed, timed out or is closed; what went out before that stays sent.
    */
    int writeAll(const void* data, int len);

    /** Ends both directions, which wakes a reader in waitReadable; the descriptor stays valid until close(). */
    void shutdown();
    void close();
    bool isOpen() const { return fd >= 0; }

    /** The peer's dotted IPv4 address; empty when not connected. */
    std::string peerAddress() const;

    static constexpr int writeTimeoutMs = 2000;

private:
    int fd = -1;
};

/** A UDP socket bound to a local port, able to send broadcasts. */
class UdpSocket
{
public:
    UdpSocket() = default;
    ~UdpSocket();

    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    /** Binds to address (empty: every interface) and port (0: a free one), allowing broadcast sends. */
    bool bind(const std::string& address, int port);

    /** The bound local port, -1 when not bound. */
    int boundPort() const;

    /** As TcpSocket::waitReadable. */
    int waitReadable(int timeoutMs);

    /**
        Reads one datagram without waiting; a longer datagram is cut to maxBytes. Returns the count (0 for an
        empty datagram) or readFailed / readWouldBlock, and the sender's dotted address.
    */
    int receive(void* buffer, int maxBytes, std::string& senderAddress);

    /** Sends one datagram; the count sent, or -1. */
    int sendTo(const std::string& host, int port, const void* data, int len);

    void close();
    bool isOpen() const { return fd >= 0; }

private:
    int fd = -1;
};
} // namespace platform
