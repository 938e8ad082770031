// Send side of the link's channel framing.
#include "link/ChannelFraming.h"

namespace nrp
{
void ChannelEncoder::send(int newChannel, const uint8_t* data, int length)
{
    if (channel != newChannel + 1)
    {
        channel = newChannel + 1;
        // A switch always opens a new write, so a write never mixes channels after its first bytes.
        flush();
        append(framing::escape);
        append((uint8_t) (framing::channelBase + newChannel));
    }

    bool afterEscape = false;
    for (int i = 0; i < length; ++i)
    {
        const uint8_t b = data[i];
        if (b == framing::escape)
        {
            append(b);
            afterEscape = true;
            continue;
        }
        // A data DF followed by D0..DE would read as a channel switch or a literal: keep them apart with DE.
        if (afterEscape && b >= framing::channelBase && b <= framing::literalEscape)
            append(framing::literalEscape);
        append(b);
        afterEscape = false;
    }
    if (afterEscape)
        append(framing::literalEscape);
}

void ChannelEncoder::flush()
{
    if (pending == 0)
        return;
    const int length = pending;
    pending = 0;
    writer(context, buffer, length);
}

void ChannelEncoder::reset()
{
    channel = 0;
    pending = 0;
}

void ChannelEncoder::append(uint8_t b)
{
    buffer[pending++] = b;
    if (pending >= bufferSize)
        flush();
}
} // namespace nrp
