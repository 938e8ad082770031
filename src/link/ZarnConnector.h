// The link's channel layer over the TCP transport: framed sends through a 1400-byte buffer, demultiplexed receives.
#pragma once

#include "link/ChannelFraming.h"
#include "link/TcpConnection.h"

namespace nrp
{
class ZarnServer;

/**
    Multiplexes the link's channels over one TCP stream (DF escape framing) and keeps a 1400-byte send buffer.

    Threads and locks: send and flush take the send lock (recursive) for the whole call; a caller that must keep
    several sends together (one record, a reply, the state push) holds getSendLock() around them. Received chunks
    are demultiplexed on the reader thread under the tree's lock and the send lock, so a reply the decoder writes
    leaves whole. Lock order everywhere: the tree's lock (held by the tree's threads around the sinks that send, and
    by model changes the received values make), the send lock, then the transport's socket lock. Every flush pauses
    2 ms with the send lock held, so consecutive writes are at least 2 ms apart.
*/
class ZarnConnector : public TcpConnection
{
public:
    static constexpr int pauseAfterWriteMs = 2;

    explicit ZarnConnector(ZarnServer* server);
    ~ZarnConnector() override;

    /** Frames length bytes on channel (0..13) into the send buffer; only a full buffer is written here. */
    void send(int channel, const uint8_t* data, int length);

    /** Writes the send buffer out now. A failed write prints "SOCKET ERROR: %d!" and, when a connection stood,
        reports it lost; the buffer's bytes are dropped either way. */
    void flush();

    /** Held around a group of sends that must not interleave with other writers. */
    juce::CriticalSection& getSendLock() { return sendLock; }

    void connectionMade() override;
    void connectionLost() override;
    void messageReceived(const juce::MemoryBlock& data) override;

    virtual void onConnected() {}
    virtual void onDisconnected() {}
    virtual void onChannelByte(int /*channel*/, uint8_t /*byte*/) {}

protected:
    ZarnServer* server;

private:
    static void writeBuffer(void* self, const uint8_t* data, int length);

    juce::CriticalSection sendLock;
    ChannelDecoder decoder;
    ChannelEncoder encoder;
};
} // namespace nrp
