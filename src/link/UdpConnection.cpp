// UDP transport of the console link: the receive thread and the datagram sends.
#include "link/UdpConnection.h"

#include "link/TcpConnection.h"

UdpConnection::UdpConnection(juce::MessageListener* listenerIn, bool post)
    : juce::Thread("UDP connection"), listener(listenerIn), postEnabled(post)
{
}

UdpConnection::~UdpConnection()
{
    // The thread uses the members and its own base class, so it must have ended before either is
    // destroyed.
    stop();
}

void UdpConnection::start(const juce::String& hostIn, int portIn, const juce::String& bindAddress)
{
    {
        const juce::ScopedLock lock(socketLock);
        if (socket != nullptr)
            return;
        port = portIn;
        host = hostIn;
        auto newSocket = std::make_unique<platform::UdpSocket>();
        // A failed bind destroys the local socket and starts no thread. The new host and port stay
        // stored, and a later start may try again.
        if (!newSocket->bind(bindAddress.toStdString(), 0))
            return;
        socket = std::move(newSocket);
    }
    startThread();
}

void UdpConnection::stop()
{
    // The flag goes up before the wake: a thread woken first could find it still clear, loop and
    // sleep again in a wait without a timeout.
    signalThreadShouldExit();
    {
        const juce::ScopedLock lock(socketLock);
        if (socket != nullptr)
            socket->wake();
    }
    // The lock is free again here, because the thread may need it once more before it sees the
    // flag.
    stopThread(2000);
    const juce::ScopedLock lock(socketLock);
    socket.reset();
}

int UdpConnection::getBoundPort() const
{
    const juce::ScopedLock lock(socketLock);
    return socket != nullptr ? socket->boundPort() : -1;
}

bool UdpConnection::sendTo(const juce::String& toHost, const void* data, int len)
{
    const juce::ScopedLock lock(socketLock);
    if (socket == nullptr)
        return len == 0;
    return socket->sendTo(toHost.toStdString(), port, data, len) == len;
}

void UdpConnection::run()
{
    uint8_t buffer[maxDatagram];
    while (!threadShouldExit())
    {
        // Only this thread (on an error) and stop() (once this thread has ended) delete the socket, so the wait
        // may go on without the lock.
        platform::UdpSocket* waiting = nullptr;
        {
            const juce::ScopedLock lock(socketLock);
            waiting = socket.get();
        }
        if (waiting == nullptr)
            return;
        const int ready = waiting->waitReadable(-1);
        if (threadShouldExit())
            return;

        int count;
        std::string sender;
        {
            const juce::ScopedLock lock(socketLock);
            if (ready < 0)
            {
                // With the socket gone, getBoundPort gives -1 and start can bind anew.
                socket.reset();
                return;
            }
            if (ready == 0)
                continue;
            count = socket->receive(buffer, maxDatagram, sender);
        }
        // An empty or failed receive posts nothing. The message copies its bytes, as the next
        // datagram overwrites the buffer, and the message queue then owns it.
        if (count > 0 && postEnabled && listener != nullptr)
            listener->postMessage(
                new MyMessage(MyMessage::datagram, juce::MemoryBlock(buffer, (size_t) count), juce::String(sender)));
    }
}
