// Tests of the link's channel framing: send vectors, buffer limits, receive vectors and a randomised round trip.
#include "link/ChannelFraming.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;
using nrp::ChannelDecoder;
using nrp::ChannelEncoder;

// Receives what a ChannelEncoder writes. The encoder takes a plain function and a pointer, so
// record() is static and gets the object back through self. Each write is copied into its own list
// entry, which lets tests check where writes are cut, while all() joins them into the wire stream.
struct Writes
{
    static void record(void* self, const uint8_t* data, int length)
    {
        static_cast<Writes*>(self)->list.emplace_back(data, data + length);
    }

    Bytes all() const
    {
        Bytes out;
        for (const auto& w : list)
            out.insert(out.end(), w.begin(), w.end());
        return out;
    }

    std::vector<Bytes> list;
};

// Collects bytes with their channels over several feed() calls, so the result does not show how
// the stream was cut into chunks.
struct Delivered
{
    std::vector<std::pair<int, uint8_t>> bytes;
    void feed(ChannelDecoder& decoder, const Bytes& chunk)
    {
        decoder.feed(chunk.data(), (int) chunk.size(), [this](int c, uint8_t b) { bytes.emplace_back(c, b); });
    }
};

// After a data byte 0xDF, a following 0xD0 to 0xDD would read as a channel selection, so 0xDE is
// put between: DF D3 goes out as DF DE D3. A data 0xDE is itself preceded by one, while 0x42, 0xE0
// or a second 0xDF need none. A 0xDF at the end gets its 0xDE too, as the next bytes on the wire
// could otherwise change its meaning.
TEST(ChannelFraming, SendEscapesDataAfterAnEscapeByte)
{
    const struct
    {
        Bytes data;
        Bytes wire;
    } cases[] = {
        {{0x41, 0xDF, 0x42}, {0x41, 0xDF, 0x42}},
        {{0xDF, 0xD3}, {0xDF, 0xDE, 0xD3}},
        {{0xDF}, {0xDF, 0xDE}},
        {{0xDF, 0xDF, 0xD1}, {0xDF, 0xDF, 0xDE, 0xD1}},
        {{0xDF, 0xDE}, {0xDF, 0xDE, 0xDE}},
        {{0xDF, 0xE0}, {0xDF, 0xE0}},
    };
    for (const auto& c : cases)
    {
        Writes writes;
        ChannelEncoder encoder(&Writes::record, &writes);
        encoder.send(1, c.data.data(), (int) c.data.size());
        encoder.flush();
        // A new encoder has no channel selected, so the first send is led by DF D1 for channel 1.
        Bytes expected{0xDF, 0xD1};
        expected.insert(expected.end(), c.wire.begin(), c.wire.end());
        EXPECT_EQ(writes.all(), expected);

        ChannelDecoder decoder;
        Delivered got;
        got.feed(decoder, writes.all());
        std::vector<std::pair<int, uint8_t>> want;
        for (auto b : c.data)
            want.emplace_back(1, b);
        EXPECT_EQ(got.bytes, want);
    }
}

TEST(ChannelFraming, ChannelSwitchWritesWhatWaitsFirst)
{
    Writes writes;
    ChannelEncoder encoder(&Writes::record, &writes);
    // 198 bytes and the two of the selection make the 200 pending ones; nothing is written until a
    // flush, a switch or a full buffer.
    const Bytes channelOne(198, 0x11);
    encoder.send(1, channelOne.data(), (int) channelOne.size());
    EXPECT_TRUE(writes.list.empty());
    EXPECT_EQ(encoder.getPending(), 200);

    const uint8_t control[] = {0x42};
    encoder.send(3, control, 1);
    // Switching to channel 3 writes the waiting 200 bytes by themselves; the new selection DF D3
    // starts the next write.
    ASSERT_EQ(writes.list.size(), 1u);
    EXPECT_EQ(writes.list[0].size(), 200u);
    encoder.flush();
    EXPECT_EQ(writes.list[1], (Bytes{0xDF, 0xD3, 0x42}));

    // The same channel again: no new selection.
    encoder.send(3, control, 1);
    encoder.flush();
    EXPECT_EQ(writes.list[2], (Bytes{0x42}));
}

TEST(ChannelFraming, WritesNeverExceedTheBufferAndAFullBufferGoesAtOnce)
{
    Writes writes;
    ChannelEncoder encoder(&Writes::record, &writes);
    // 1398 bytes and the two of the selection fill the buffer of 1400 exactly, so it is written
    // without a flush and nothing stays pending.
    const Bytes data(1398, 0x01);
    encoder.send(1, data.data(), (int) data.size());
    ASSERT_EQ(writes.list.size(), 1u);
    EXPECT_EQ(writes.list[0].size(), 1400u);
    EXPECT_EQ(encoder.getPending(), 0);
    encoder.send(1, data.data(), 1);
    EXPECT_EQ(encoder.getPending(), 1);

    // A third of the bytes are 0xDF and the rest lie between 0xD0 and 0xDF, so inserted bytes are
    // frequent and some should fall near the end of a buffer. The fixed seed keeps the data the
    // same in each run.
    std::mt19937 random(7);
    Bytes big(20000);
    for (auto& b : big)
        b = (uint8_t) (random() % 3 == 0 ? 0xDF : 0xD0 + random() % 16);
    encoder.send(2, big.data(), (int) big.size());
    encoder.flush();
    for (const auto& w : writes.list)
        EXPECT_LE(w.size(), (size_t) ChannelEncoder::bufferSize);
}

TEST(ChannelFraming, ReceiveVectors)
{
    // Bytes ahead of the first selection are not delivered, as the 0x41 in the third case. A 0xDF
    // at the end of a chunk is held until the next byte tells whether it begins a selection or is
    // data.
    const struct
    {
        std::vector<Bytes> chunks;
        std::vector<std::pair<int, uint8_t>> delivered;
    } cases[] = {
        {{{0xDF, 0xD1, 0x41}}, {{1, 0x41}}},
        {{{0xDF, 0xD3, 0x41}}, {{3, 0x41}}},
        {{{0x41, 0xDF, 0xD1, 0x42}}, {{1, 0x42}}},
        {{{0xDF}, {0xD1, 0x41}}, {{1, 0x41}}},
        {{{0xDF, 0xD1, 0xDF, 0x41}}, {{1, 0xDF}, {1, 0x41}}},
        {{{0xDF, 0xD1, 0xDF, 0xDF, 0xDE}}, {{1, 0xDF}, {1, 0xDF}}},
        {{{0xDF, 0xD1, 0x41, 0xDF}, {0xDE, 0x42}}, {{1, 0x41}, {1, 0xDF}, {1, 0x42}}},
        {{{0xDF, 0xDD, 0x01}}, {{13, 0x01}}},
    };
    for (const auto& c : cases)
    {
        // One decoder takes all chunks of a case, since its state has to carry over between them.
        ChannelDecoder decoder;
        Delivered got;
        for (const auto& chunk : c.chunks)
            got.feed(decoder, chunk);
        EXPECT_EQ(got.bytes, c.delivered);
    }
}

TEST(ChannelFraming, RandomSendsSurviveAnyChunking)
{
    std::mt19937 random(12345);
    for (int round = 0; round < 50; ++round)
    {
        Writes writes;
        ChannelEncoder encoder(&Writes::record, &writes);
        std::vector<std::pair<int, uint8_t>> sent;
        for (int s = 0; s < 40; ++s)
        {
            // Channels run from 0 to 13 because 0xDD is the highest selection byte; 0xDE is taken
            // by the escape.
            const int channel = (int) (random() % 14);
            // The size may be 0; such a send adds nothing to what is expected.
            Bytes data(random() % 300);
            for (auto& b : data)
            {
                // Bytes around the escape are the interesting ones.
                b = (uint8_t) (random() % 2 == 0 ? 0xD0 + random() % 16 : random());
                sent.emplace_back(channel, b);
            }
            encoder.send(channel, data.data(), (int) data.size());
        }
        encoder.flush();

        const Bytes wire = writes.all();
        ChannelDecoder decoder;
        Delivered got;
        size_t at = 0;
        while (at < wire.size())
        {
            // Chunks of 1 to 7 bytes cut selections and escapes at changing places; the minimum
            // keeps the last chunk within the wire data.
            const size_t n = std::min(wire.size() - at, (size_t) (1 + random() % 7));
            got.feed(decoder, Bytes(wire.begin() + (long) at, wire.begin() + (long) (at + n)));
            at += n;
        }
        // Compares channel and byte pairs in sending order, so bytes swapped between channels
        // would fail as well as lost ones.
        ASSERT_EQ(got.bytes, sent) << "round " << round;
    }
}
} // namespace
