// Tests for the byte streams: integer byte order, bounds of the buffer stream and the self-contained buffer.
#include "ncl/Cbin.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace
{
// Copies the bytes from the start up to the current position. It shows what was written only while
// the position stands at the end of the writes; after seek(0) it would return an empty vector.
std::vector<uint8_t> written(const Cbinbuf& buf)
{
    return std::vector<uint8_t>(buf.getData(), buf.getData() + buf.getPos());
}
} // namespace

TEST(CbinbufByteOrder, WritersPutBytesInTheirOrder)
{
    struct Case
    {
        // One pointer type fits all four writers because the 16-bit ones take a uint32_t too. That
        // also lets the table pass them values wider than 16 bits.
        void (Cbinarystream::*write)(uint32_t);
        uint32_t value;
        std::vector<uint8_t> bytes;
    };

    const Case cases[] = {
        {&Cbinarystream::writeU16BE, 0x1234, {0x12, 0x34}},
        {&Cbinarystream::writeU16LE, 0x1234, {0x34, 0x12}},
        {&Cbinarystream::writeU32BE, 0x01020304, {1, 2, 3, 4}},
        {&Cbinarystream::writeU32LE, 0x01020304, {4, 3, 2, 1}},
        // Only the low 16 bits count for the 16-bit writers.
        {&Cbinarystream::writeU16BE, 0xABCD1234, {0x12, 0x34}},
        {&Cbinarystream::writeU16LE, 0xABCD1234, {0x34, 0x12}},
    };

    for (const auto& c : cases)
    {
        // A new buffer for each case starts at position 0, so written() returns the bytes of this
        // case alone.
        Cbin<8> buf;
        (buf.*c.write)(c.value);
        EXPECT_EQ(written(buf), c.bytes) << std::hex << c.value;
    }
}

TEST(CbinbufByteOrder, ReadersGiveBackWhatWritersPut)
{
    // The capacity is exactly 2 + 2 + 4 + 4 bytes, so atEnd() after the last read proves that each
    // reader consumed as much as its writer put.
    Cbin<12> buf;
    buf.writeU16BE(0xBEEF);
    buf.writeU16LE(0xCAFE);
    buf.writeU32BE(0x89ABCDEF);
    buf.writeU32LE(0x01234567);
    // Reads and writes share one position; without this step the first read would start at the end
    // and fail.
    buf.seek(0);

    uint16_t u16 = 0;
    uint32_t u32 = 0;
    ASSERT_TRUE(buf.readU16BE(&u16));
    EXPECT_EQ(u16, 0xBEEF);
    ASSERT_TRUE(buf.readU16LE(&u16));
    EXPECT_EQ(u16, 0xCAFE);
    ASSERT_TRUE(buf.readU32BE(&u32));
    EXPECT_EQ(u32, 0x89ABCDEFu);
    ASSERT_TRUE(buf.readU32LE(&u32));
    EXPECT_EQ(u32, 0x01234567u);
    EXPECT_TRUE(buf.atEnd());
}

TEST(CbinbufByteOrder, ShortReadFailsLeavesOutputAndConsumesWhatItTook)
{
    std::array<uint8_t, 3> bytes{1, 2, 3};
    Cbinbuf buf(bytes.data(), 3);

    uint32_t out = 0xDEADBEEF;
    EXPECT_FALSE(buf.readU32BE(&out));
    EXPECT_EQ(out, 0xDEADBEEFu);
    EXPECT_TRUE(buf.atEnd());
    EXPECT_EQ(buf.getPos(), 3);

    // One byte is left from here, so the two-byte read takes it, fails and ends at position 3
    // again.
    buf.seek(2);
    uint16_t out16 = 0x5555;
    EXPECT_FALSE(buf.readU16LE(&out16));
    EXPECT_EQ(out16, 0x5555);
    EXPECT_TRUE(buf.atEnd());
}

TEST(CbinbufBounds, PutsPastTheEndAreDropped)
{
    // A guard byte after the stream's three proves nothing is written outside them.
    std::array<uint8_t, 4> bytes{0, 0, 0, 0xAA};
    Cbinbuf buf(bytes.data(), 3);

    // The fourth byte, 0x44, is dropped and does not advance the position, which stays at 3.
    for (uint8_t b : {0x11, 0x22, 0x33, 0x44})
        buf.put(b);

    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{0x11, 0x22, 0x33, 0xAA}));
    EXPECT_EQ(buf.getPos(), 3);
    EXPECT_TRUE(buf.atEnd());

    uint8_t b = 0x77;
    EXPECT_FALSE(buf.get(b));
    EXPECT_EQ(b, 0x77);
}

TEST(CbinbufBounds, SeekAndSetSizeStayInsideTheBuffer)
{
    std::array<uint8_t, 5> bytes{1, 2, 3, 4, 0xAA};
    Cbinbuf buf(bytes.data(), 4);

    buf.seek(-3);
    EXPECT_EQ(buf.getPos(), 0);
    buf.seek(99);
    EXPECT_EQ(buf.getPos(), 4);

    // Shrinking pulls the position along: it stood at 4 and becomes 2. A negative size counts as
    // 0.
    buf.setSize(2);
    EXPECT_EQ(buf.getSize(), 2);
    EXPECT_EQ(buf.getPos(), 2);
    buf.setSize(-1);
    EXPECT_EQ(buf.getSize(), 0);
    EXPECT_EQ(buf.getPos(), 0);

    // Growing past the buffer the stream was given would let it write into foreign memory.
    buf.setSize(100);
    // The size comes back to 4 even after it was set to 0, so the limit is the size given at
    // construction and not the latest one.
    EXPECT_EQ(buf.getSize(), 4);
    buf.seek(4);
    buf.put(0x55);
    EXPECT_EQ(bytes[4], 0xAA);
}

TEST(CbinbufBounds, ClearZeroesOnlyTheBuffer)
{
    std::array<uint8_t, 4> bytes{1, 2, 3, 0xAA};
    Cbinbuf buf(bytes.data(), 3);
    buf.seek(2);
    buf.clear();
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{0, 0, 0, 0xAA}));
    EXPECT_EQ(buf.getPos(), 0);
}

TEST(CbinbufBounds, EmptyAndNegativeSizesHoldNothing)
{
    uint8_t guard = 0xAA;
    Cbinbuf negative(&guard, -5);
    EXPECT_EQ(negative.getSize(), 0);
    EXPECT_TRUE(negative.atEnd());
    negative.put(1);
    negative.clear();
    EXPECT_EQ(guard, 0xAA);

    Cbinbuf input(Cbinbuf::InputMark{}, &guard, 1);
    EXPECT_TRUE(input.hasInputMark());
    EXPECT_FALSE(negative.hasInputMark());
}

TEST(Cbin, FreshBufferIsZeroedAndAtStart)
{
    // Built over memory full of 0xFF, so only the constructor's own clearing can make it zero.
    alignas(Cbin<128>) unsigned char raw[sizeof(Cbin<128>)];
    std::memset(raw, 0xFF, sizeof(raw));
    // No parentheses after the type: with empty ones the language itself may zero the storage of
    // some classes before the constructor runs, which would hide a missing clear.
    auto* buf = new (raw) Cbin<128>;

    EXPECT_EQ(buf->getPos(), 0);
    EXPECT_EQ(buf->getSize(), 128);
    EXPECT_FALSE(buf->atEnd());
    EXPECT_TRUE(std::all_of(buf->getData(), buf->getData() + 128, [](uint8_t b) { return b == 0; }));

    // Placement new has no matching delete, so the destructor is called by hand; the storage
    // belongs to the stack frame.
    buf->~Cbin<128>();
}

TEST(Cbin, FillsToCapacityAndReportsOverflowThroughPos)
{
    Cbin<6> buf;
    buf.writeU32BE(0x01020304);
    buf.writeU32BE(0x05060708);
    // The second write stores 5 and 6 and drops 7 and 8. A buffer filled exactly to its end gives
    // the same position, so equality means full and not necessarily overflowed.
    EXPECT_EQ(buf.getPos(), buf.getSize());
    EXPECT_EQ(written(buf), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}
