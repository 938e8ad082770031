// Byte transport under the console link: one TCP stream, its reader thread and the connection callbacks.
#pragma once

#include "platform/Sockets.h"

#include <atomic>
#include <juce_events/juce_events.h>
#include <memory>

/**
    A message carrying a copy of some bytes to the message thread; kind 1 is a received UDP datagram, which also
    carries the sender's dotted address.
*/
class MyMessage : public juce::Message
{
public:
    MyMessage(int kindIn, const juce::MemoryBlock& dataIn, juce::String senderIn = {})
        : kind(kindIn), data(dataIn), sender(std::move(senderIn))
    {
    }

    static constexpr int datagram = 1;

    const int kind;
    const juce::MemoryBlock data;
    const juce::String sender;
};

/**
    One TCP stream socket with a reader thread ("ZARN NRP Connection") and three callbacks into the subclass. What
    arrives is handed up in the chunks in which it came, at most readChunkSize bytes each; what the owner writes
    goes out unchanged. No framing of any kind.

    Threads and locks:
    - connectToSocket and disconnect run on the owner's thread (the message thread); writeData on any thread.
    - The socket lock guards the socket pointer: reading, writing and shutting the socket down take it shared,
      storing or deleting it exclusive. No callback runs while this object holds the socket lock, so a subclass
      may take its own locks first and then write (its locks always come before the socket lock).
    - With callbacks on their own threads: connectionMade runs on the connecting thread before the reader starts;
      messageReceived on the reader thread; connectionLost on the reader thread (failed wait or read, the peer
      closed) or on the thread that disconnects with notification, or on a writer that met a failure (through
      reportWriteFailure). A flag keeps it to one report per connection.
    - With callbacks on the message thread, all three are posted and checked against a guard first, so a message
      posted before disconnect calls nothing after it.
*/
class TcpConnection
{
public:
    static constexpr int readChunkSize = 1514;
    static constexpr int readWaitMs = 100;

    explicit TcpConnection(bool callbacksOnMessageThread);
    /** Makes no connection-lost report. A subclass must disconnect in its own destructor. */
    virtual ~TcpConnection();

    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    /**
        Closes any current connection (reporting it lost), then connects to host:port within timeoutMs. On success
        connection made has been reported and the reader runs; on failure nothing is reported and false returned.
    */
    bool connectToSocket(const juce::String& host, int port, int timeoutMs);

    /** Stops the reader (waiting up to timeoutMs, -1 without limit), deletes the socket and, with notify,
        reports connection lost unless that was already reported. */
    void disconnect(int timeoutMs, bool notify);

    /** Writes every byte: len on success, a negative value when the socket failed, 0 when there is no socket. */
    int writeData(const void* data, int len);

    /** True between the report of connection made and that of connection lost. */
    bool isConnected() const { return connectionState.load(); }

    /** The peer's dotted IPv4 address while a socket exists, else empty. */
    juce::String getPeerAddress() const;

    virtual void connectionMade() = 0;
    virtual void connectionLost() = 0;
    virtual void messageReceived(const juce::MemoryBlock& data) = 0;

protected:
    /** Shuts the socket down after a failed write, so the reader ends, and reports connection lost once. */
    void reportWriteFailure();

private:
    class ConnectionThread;
    struct SafeAction;
    class ConnectionStateMessage;
    class DataDeliveryMessage;

    void initialiseWithSocket(std::unique_ptr<platform::TcpSocket> newSocket);
    void deleteSocket();
    void connectionMadeInt();
    void connectionLostInt();
    void deliver(const uint8_t* data, int length);
    void runThread();
    bool readNextMessage();

    juce::ReadWriteLock socketLock;
    std::atomic<bool> connectionState{false};
    const bool useMessageThread;
    std::unique_ptr<ConnectionThread> thread;
    std::atomic<bool> threadRunning{false};
    juce::ReferenceCountedObjectPtr<SafeAction> guard;
    std::unique_ptr<platform::TcpSocket> socket;
    juce::String peerAddress;
};
