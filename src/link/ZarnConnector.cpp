// Channel layer of the console link: framed, buffered sends and the demultiplexer of received chunks.
#include "link/ZarnConnector.h"

#include "ncl/Console.h"
#include "ncl/Croot.h"

namespace nrp
{
ZarnConnector::ZarnConnector(ZarnServer* serverIn)
    : TcpConnection(false), server(serverIn), encoder(&ZarnConnector::writeBuffer, this)
{
}

ZarnConnector::~ZarnConnector()
{
    // The reader calls into this object: it must end before the members go.
    disconnect(4000, false);
}

void ZarnConnector::send(int channel, const uint8_t* data, int length)
{
    const juce::ScopedLock lock(sendLock);
    encoder.send(channel, data, length);
}

void ZarnConnector::flush()
{
    const juce::ScopedLock lock(sendLock);
    encoder.flush();
}

void ZarnConnector::writeBuffer(void* self, const uint8_t* data, int length)
{
    auto& connector = *static_cast<ZarnConnector*>(self);
    const int result = connector.writeData(data, length);
    if (result != length)
    {
        if (consoleStream != nullptr)
            consoleStream->printf("SOCKET ERROR: %d!\n", result);
        // Bytes that did not go out would corrupt the console's view of the stream: the connection is over.
        if (result < 0)
            connector.reportWriteFailure();
    }
    // The pause paces the console's input; with no socket nothing went out and there is nothing to pace.
    if (result != 0)
        juce::Thread::sleep(pauseAfterWriteMs);
}

void ZarnConnector::connectionMade()
{
    {
        const juce::ScopedLock lock(sendLock);
        decoder.reset(true);
        encoder.reset();
    }
    onConnected();
}

void ZarnConnector::connectionLost()
{
    {
        const juce::ScopedLock lock(sendLock);
        decoder.reset(false);
        encoder.reset();
    }
    onDisconnected();
}

void ZarnConnector::messageReceived(const juce::MemoryBlock& data)
{
    // A received value can change a model, which takes the tree's lock; the tree's threads take the send lock under
    // it. Taking the tree's lock first keeps one order and no deadlock between them.
    const juce::ScopedLock tree(ncl::Croot::getCriticalSection());
    const juce::ScopedLock lock(sendLock);
    decoder.feed(static_cast<const uint8_t*>(data.getData()), (int) data.getSize(),
                 [this](int channel, uint8_t b) { onChannelByte(channel, b); });
}
} // namespace nrp
