// The link's channel framing: the DF escape that multiplexes numbered channels over one byte stream.
#pragma once

#include <cstdint>

namespace nrp
{
/** Bytes of the framing. DF followed by D0 + n selects channel n (0..13); DF DE carries one data byte DF. */
namespace framing
{
constexpr uint8_t escape = 0xDF;
constexpr uint8_t channelBase = 0xD0;
constexpr uint8_t lastChannel = 13;
constexpr uint8_t literalEscape = 0xDE;
} // namespace framing

/**
    Receive side: splits a byte stream into channel bytes. The selected channel and an open escape carry over
    from one chunk to the next; bytes that arrive before any channel selection are dropped.
*/
class ChannelDecoder
{
public:
    /** Calls deliver(channel, byte) for every data byte of the chunk that belongs to a selected channel. */
    template <typename Deliver> void feed(const uint8_t* data, int length, Deliver&& deliver)
    {
        for (int i = 0; i < length; ++i)
        {
            const uint8_t b = data[i];
            if (!escapeOpen)
            {
                if (b == framing::escape)
                    escapeOpen = true;
                else
                    emit(b, deliver);
            }
            else if (b == framing::escape)
            {
                emit(framing::escape, deliver);
            }
            else if (b == framing::literalEscape)
            {
                escapeOpen = false;
                emit(framing::escape, deliver);
            }
            else if (b >= framing::channelBase && b <= framing::channelBase + framing::lastChannel)
            {
                escapeOpen = false;
                channel = b - framing::channelBase + 1;
            }
            else
            {
                escapeOpen = false;
                emit(framing::escape, deliver);
                emit(b, deliver);
            }
        }
    }

    /** The selected channel, -1 when none. */
    int getChannel() const { return channel - 1; }
    bool isEscapeOpen() const { return escapeOpen; }

    /** Forgets the selected channel; with clearEscape also an open escape. */
    void reset(bool clearEscape)
    {
        channel = 0;
        if (clearEscape)
            escapeOpen = false;
    }

private:
    template <typename Deliver> void emit(uint8_t b, Deliver& deliver)
    {
        if (channel != 0)
            deliver(channel - 1, b);
    }

    bool escapeOpen = false;
    int channel = 0; // 0 none, n + 1 channel n
};

/**
    Send side: frames the data of each send into a fixed buffer and hands the buffer to its writer whenever it
    fills, and before a channel switch, so no write is longer than bufferSize. The owner serialises the calls.
*/
class ChannelEncoder
{
public:
    static constexpr int bufferSize = 1400;

    /** Receives each full or flushed buffer. */
    using Writer = void (*)(void* context, const uint8_t* data, int length);

    ChannelEncoder(Writer writerIn, void* contextIn) : writer(writerIn), context(contextIn) {}

    /** Frames length bytes on channel (0..13); writes out only what fills the buffer. */
    void send(int channel, const uint8_t* data, int length);

    /** Writes out what is buffered, if anything. */
    void flush();

    /** Forgets the send channel and drops what is buffered. */
    void reset();

    int getPending() const { return pending; }

private:
    void append(uint8_t b);

    Writer writer;
    void* context;
    int channel = 0; // 0 none yet, n + 1 channel n
    int pending = 0;
    uint8_t buffer[bufferSize] = {};
};
} // namespace nrp
