// The editor's one datagram socket: discovery probes out, discovery replies and meter datagrams in.
#pragma once

#include "platform/Sockets.h"

#include <juce_events/juce_events.h>
#include <memory>

/**
    Binds a UDP socket to a free local port and waits for datagrams on the thread "UDP connection"; each datagram
    (at most maxDatagram bytes, a longer one is cut) is posted to the listener as a MyMessage of kind 1 with the
    sender's address. The thread sleeps in the socket's wait until a datagram arrives or stop() wakes it, so an idle
    link costs nothing. The socket pointer is guarded by a lock of its own, so a send on the message thread never
    meets the receive thread forgetting its socket after an error; the thread does not hold it while it waits.
*/
class UdpConnection : public juce::Thread
{
public:
    static constexpr int maxDatagram = 4040;

    UdpConnection(juce::MessageListener* listener, bool post);
    ~UdpConnection() override;

    /** Binds a new socket and starts the thread, unless a socket exists already (then nothing changes).
        host and port are where sendTo's port comes from; bindAddress empty means every interface. */
    void start(const juce::String& host, int port, const juce::String& bindAddress = {});

    /** Stops the thread (waiting up to 2000 ms) and deletes the socket. */
    void stop();

    /** The bound local port; -1 without a socket. */
    int getBoundPort() const;

    /** Sends one datagram to host at the stored port; true when all len bytes went. Without a socket: true
        exactly when len is 0. */
    bool sendTo(const juce::String& host, const void* data, int len);

    void run() override;

private:
    juce::MessageListener* listener;
    bool postEnabled;
    int port = 0;
    juce::String host;
    juce::CriticalSection socketLock;
    std::unique_ptr<platform::UdpSocket> socket;
};
