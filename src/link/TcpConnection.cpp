// TCP transport of the console link: connect, reader thread, writes and the once-per-connection reports.
#include "link/TcpConnection.h"

// The reader thread: run only enters the owner's runThread, so the owner must outlive it.
class TcpConnection::ConnectionThread : public juce::Thread
{
public:
    explicit ConnectionThread(TcpConnection& ownerIn) : juce::Thread("ZARN NRP Connection"), owner(ownerIn) {}
    void run() override { owner.runThread(); }

private:
    TcpConnection& owner;
};

// Guards the callbacks posted to the message thread. Each queued message holds a reference, so
// this object can outlive the connection, and owner is used only while safe is true. The lock is
// held through the callback: setSafe(false) on another thread waits for a running one, while a
// callback may itself disconnect, because the lock is re-entrant.
struct TcpConnection::SafeAction : public juce::ReferenceCountedObject
{
    explicit SafeAction(TcpConnection* ownerIn) : owner(ownerIn) {}

    template <typename Fn> void call(Fn&& fn)
    {
        const juce::ScopedLock lock(section);
        if (safe)
            fn(*owner);
    }

    void setSafe(bool on)
    {
        const juce::ScopedLock lock(section);
        safe = on;
    }

    juce::CriticalSection section;
    TcpConnection* owner;
    bool safe = false;
};

class TcpConnection::ConnectionStateMessage : public juce::MessageManager::MessageBase
{
public:
    ConnectionStateMessage(SafeAction* guardIn, bool madeIn) : guard(guardIn), made(madeIn) {}

    void messageCallback() override
    {
        guard->call([this](TcpConnection& c) { made ? c.connectionMade() : c.connectionLost(); });
    }

private:
    juce::ReferenceCountedObjectPtr<SafeAction> guard;
    bool made;
};

// Carries its own copy of the bytes, since the reader's buffer is gone by the time the message
// thread gets to them.
class TcpConnection::DataDeliveryMessage : public juce::MessageManager::MessageBase
{
public:
    DataDeliveryMessage(SafeAction* guardIn, const uint8_t* bytes, int length)
        : guard(guardIn), data(bytes, (size_t) length)
    {
    }

    void messageCallback() override
    {
        guard->call([this](TcpConnection& c) { c.messageReceived(data); });
    }

private:
    juce::ReferenceCountedObjectPtr<SafeAction> guard;
    juce::MemoryBlock data;
};

TcpConnection::TcpConnection(bool callbacksOnMessageThread)
    : useMessageThread(callbacksOnMessageThread), thread(std::make_unique<ConnectionThread>(*this)),
      guard(new SafeAction(this))
{
}

TcpConnection::~TcpConnection()
{
    // Cleared first, so that a reader ending during the disconnect reports no loss: the subclass
    // part is already destroyed here.
    connectionState = false;
    disconnect(4000, false);
    thread.reset();
}

bool TcpConnection::connectToSocket(const juce::String& host, int port, int timeoutMs)
{
    // A timeout of -1 waits without limit: the old reader must have ended before the same thread
    // object is started again.
    disconnect(-1, true);

    auto newSocket = std::make_unique<platform::TcpSocket>();
    if (!newSocket->connect(host.toStdString(), port, timeoutMs))
        return false;
    initialiseWithSocket(std::move(newSocket));
    return true;
}

void TcpConnection::initialiseWithSocket(std::unique_ptr<platform::TcpSocket> newSocket)
{
    {
        const juce::ScopedWriteLock lock(socketLock);
        // Read before the move, which leaves newSocket null.
        peerAddress = newSocket->peerAddress();
        socket = std::move(newSocket);
    }
    // Opened before the report, whose message would otherwise find the guard closed and do
    // nothing. The thread starts last, so the connection is reported before any data is read.
    guard->setSafe(true);
    threadRunning.exchange(true);
    // Reported outside the socket lock: the subclass's locks always come first.
    connectionMadeInt();
    thread->startThread();
}

void TcpConnection::disconnect(int timeoutMs, bool notify)
{
    thread->signalThreadShouldExit();
    {
        // A read lock is enough to shut the socket down, and it can be had while the reader waits
        // under its own read lock; a write lock could not.
        const juce::ScopedReadLock lock(socketLock);
        if (socket != nullptr)
            socket->shutdown();
    }
    // The reader wakes within its 100 ms wait and is never killed; a late one holds the socket lock until done.
    thread->waitForThreadToExit(timeoutMs);
    deleteSocket();
    if (notify)
        connectionLostInt();
    connectionState = false;
    guard->setSafe(false);
}

int TcpConnection::writeData(const void* data, int len)
{
    // Shared with the reader's wait, so a write need not hold off until data arrives. It does not
    // keep two writers apart.
    const juce::ScopedReadLock lock(socketLock);
    if (socket == nullptr)
        return 0;
    return socket->writeAll(data, len);
}

juce::String TcpConnection::getPeerAddress() const
{
    const juce::ScopedReadLock lock(socketLock);
    return socket != nullptr ? peerAddress : juce::String();
}

void TcpConnection::reportWriteFailure()
{
    {
        const juce::ScopedReadLock lock(socketLock);
        // Only shut down, not deleted, as this holds just the read lock; the reader then wakes and
        // deletes the socket.
        if (socket != nullptr)
            socket->shutdown();
    }
    connectionLostInt();
}

void TcpConnection::deleteSocket()
{
    const juce::ScopedWriteLock lock(socketLock);
    socket.reset();
}

void TcpConnection::connectionMadeInt()
{
    if (connectionState.exchange(true))
        return;
    if (useMessageThread)
        (new ConnectionStateMessage(guard.get(), true))->post();
    else
        connectionMade();
}

void TcpConnection::connectionLostInt()
{
    // The exchange lets one caller through, so a failed write, the reader and a disconnect
    // together report a single loss.
    if (!connectionState.exchange(false))
        return;
    if (useMessageThread)
        (new ConnectionStateMessage(guard.get(), false))->post();
    else
        connectionLost();
}

void TcpConnection::deliver(const uint8_t* data, int length)
{
    if (useMessageThread)
    {
        (new DataDeliveryMessage(guard.get(), data, length))->post();
        return;
    }
    const juce::MemoryBlock block(data, (size_t) length);
    messageReceived(block);
}

void TcpConnection::runThread()
{
    while (!thread->threadShouldExit())
    {
        int ready;
        {
            const juce::ScopedReadLock lock(socketLock);
            if (socket == nullptr)
                break;
            // The read lock is held for up to readWaitMs, which is how long deleteSocket on
            // another thread may have to wait.
            ready = socket->waitReadable(readWaitMs);
        }
        if (ready < 0)
        {
            deleteSocket();
            connectionLostInt();
            break;
        }
        if (ready == 0)
        {
            // No lock is held during this pause, which gives a waiting deleteSocket its chance at
            // the write lock.
            thread->wait(1);
            continue;
        }
        if (thread->threadShouldExit() || !readNextMessage())
            break;
    }
    threadRunning.exchange(false);
}

// Reads one chunk and returns whether the reader should go on. TCP keeps no message boundaries, so
// a chunk may hold part of a message or several, and the receiver has to join them.
bool TcpConnection::readNextMessage()
{
    uint8_t buffer[readChunkSize] = {};
    int count;
    {
        const juce::ScopedReadLock lock(socketLock);
        if (socket == nullptr)
            return false;
        count = socket->read(buffer, readChunkSize);
    }
    if (count > 0)
    {
        // Delivered without the socket lock, so the subclass can take its send lock before any socket lock.
        deliver(buffer, count);
        return true;
    }
    // Nothing to read after all is no error; the loop simply waits again.
    if (count == platform::readWouldBlock)
        return true;

    // A failed read and the peer's close (zero bytes) both end the connection, and both are reported once.
    deleteSocket();
    connectionLostInt();
    return false;
}
