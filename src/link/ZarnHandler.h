// The link object: the node protocol on channel 1, the audio-engine change sink and the full state push.
#pragma once

#include "link/ZarnConnector.h"
#include "ncl/Cbinarystream.h"
#include "ncl/Cparser.h"

namespace ncl
{
class Croot;
class Cnode;
} // namespace ncl

namespace nrp
{
class ZarnConnector;

/** A byte stream onto one channel of the link: put queues a byte (framed), flush writes the buffer out now. */
class Cnrpbinarystream : public Cbinarystream
{
public:
    Cnrpbinarystream(ZarnConnector* handlerIn, int channelIn) : handler(handlerIn), channel(channelIn) {}

    void put(uint8_t b) override { handler->send(channel, &b, 1); }
    bool get(uint8_t&) override { return false; }
    bool atEnd() override { return false; }
    void flush() override { handler->flush(); }

private:
    ZarnConnector* handler;
    int channel;
};

/**
    The link object the rest of the system talks to.

    - Channel 1 carries the node protocol both ways: what the console sends is decoded on the reader thread into
      the audio-engine tree with change source 1; every change of that tree that did not come from the console is
      written back as one record (hash jump and value token) by the change sink, which the root calls on its
      change thread while a connection stands (slot 1).
    - Each record, each decoder reply and the whole state push are written under the send lock, so none of them
      is split by another writer.
*/
class ZarnHandler : public ZarnConnector
{
public:
    static constexpr int nodeChannel = 1;
    static constexpr int controlChannel = 3;
    static constexpr int consoleSource = 1;

    ZarnHandler(ZarnServer* server, ncl::Croot* audioEngine);
    ~ZarnHandler() override;

    /** The change sink (context: the handler): a record per changed parameter of the audio-engine tree, and a
        flush at the end of each batch (node == the root). */
    static void sendChange(void* link, ncl::Cnode* node);

    /** Writes the editor's state on channel 1 (the PC-to-console synchronisation); the last partial buffer
        leaves with the next flush. */
    void pushState();

    /** The channel-1 stream (framed, buffered). */
    Cbinarystream& getNodeStream() { return nodeStream; }

    ncl::Croot* getAudioEngine() const { return audioEngine; }

    void onConnected() override;
    void onDisconnected() override;
    void onChannelByte(int channel, uint8_t byte) override;

private:
    void writeChange(ncl::Cnode& node);

    ncl::Croot* audioEngine;
    int clientId = 0;
    Cnrpbinarystream nodeStream;
    ncl::Cparser parser;
    juce::CriticalSection pushLock;
};
} // namespace nrp
