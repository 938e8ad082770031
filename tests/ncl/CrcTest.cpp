// Tests for the CRC-32 and CRC-16 against their standard check values and zlib, fed whole and in pieces.
#include "ncl/Crc.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

namespace
{
// Checks crc32Update and crc16Update, which keep the running checksum in a state owned by the
// caller, so data may arrive in pieces. The CRC-32 state starts at 0xFFFFFFFF and the function
// returns its complement, while the CRC-16 returns the state itself. Fixed check values anchor the
// results, and zlib serves as reference across alignments, lengths and splits.
const uint8_t* bytesOf(const std::string& s)
{
    return reinterpret_cast<const uint8_t*>(s.data());
}

/** The checksum as the snapshot files take it: start 0xFFFFFFFF, one update per piece, final call with len 0. */
uint32_t crc32OfPieces(const std::vector<std::string>& pieces)
{
    uint32_t state = 0xFFFFFFFF;

    for (const auto& p : pieces)
        crc32Update(&state, bytesOf(p), static_cast<int>(p.size()));

    // With length 0 no data is read, so the null pointer is fine and the call just returns the
    // complement; with no input that is ~0xFFFFFFFF = 0.
    return crc32Update(&state, nullptr, 0);
}
} // namespace

TEST(Crc32, StandardCheckValuesWholeAndSplit)
{
    struct Case
    {
        std::string message;
        uint32_t crc;
    };

    const Case cases[] = {
        {"", 0x00000000},
        {"abc", 0x352441C2},
        {"123456789", 0xCBF43926},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339},
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ(crc32OfPieces({c.message}), c.crc) << c.message;

        // The cut includes both ends, so an empty piece comes once before and once after the whole
        // message.
        for (size_t cut = 0; cut <= c.message.size(); ++cut)
            EXPECT_EQ(crc32OfPieces({c.message.substr(0, cut), c.message.substr(cut)}), c.crc)
                << c.message << " split at " << cut;
    }
}

TEST(Crc32, AgreesWithZlibAtEveryAlignmentLengthAndSplit)
{
    std::vector<uint8_t> data(4096 + 16);
    // The first term repeats every 256 bytes; the second shifts each block, so a block read twice
    // or skipped would show.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 131 + (i >> 8) * 7 + 3);

    // Lengths rise by one up to 40 and then run 81, 163 and on to 2623, so even offset 7 stays
    // inside the buffer.
    for (int offset = 0; offset < 8; ++offset)
        for (int len = 0; len <= 4096; len = len < 40 ? len + 1 : len * 2 + 1)
        {
            const uint8_t* start = data.data() + offset;
            const auto expected = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), start, static_cast<uInt>(len)));
            uint32_t state = 0xFFFFFFFF;
            crc32Update(&state, start, len);
            EXPECT_EQ(crc32Update(&state, nullptr, 0), expected) << "offset " << offset << ", length " << len;

            // The same bytes fed in pieces that end at every place of an eight-byte step.
            state = 0xFFFFFFFF;
            // Piece sizes cycle from 1 to 11, and the minimum shortens the last piece to what is
            // left.
            for (int at = 0, piece = 1; at < len; at += piece, piece = piece % 11 + 1)
                crc32Update(&state, start + at, std::min(piece, len - at));
            EXPECT_EQ(crc32Update(&state, nullptr, 0), expected)
                << "in pieces, offset " << offset << ", length " << len;
        }
}

TEST(Crc32, UpdateReturnsComplementAndZeroLengthKeepsState)
{
    uint32_t state = 0xFFFFFFFF;
    const uint32_t partial = crc32Update(&state, bytesOf("abc"), 3);
    EXPECT_EQ(partial, 0x352441C2u);
    // The state holds the uncomplemented value; storing the returned one in its place would break
    // the next update.
    EXPECT_EQ(state, ~0x352441C2u);

    const uint32_t before = state;
    EXPECT_EQ(crc32Update(&state, bytesOf("xyz"), 0), ~before);
    EXPECT_EQ(state, before);

    // A negative length feeds nothing rather than reading before the data.
    EXPECT_EQ(crc32Update(&state, bytesOf("xyz"), -4), ~before);
    EXPECT_EQ(state, before);
}

TEST(Crc16, CheckValuesForBothCommonStarts)
{
    struct Case
    {
        uint16_t initial;
        std::string message;
        uint16_t crc;
    };

    // The empty messages return their start value, which shows that no final complement is
    // applied.
    const Case cases[] = {
        {0x0000, "123456789", 0x31C3},
        {0xFFFF, "123456789", 0x29B1},
        {0x0000, "", 0x0000},
        {0x1D0F, "", 0x1D0F},
    };

    for (const auto& c : cases)
    {
        uint16_t state = c.initial;
        EXPECT_EQ(crc16Update(&state, bytesOf(c.message), static_cast<int>(c.message.size())), c.crc)
            << c.message << " from " << c.initial;
        EXPECT_EQ(state, c.crc);

        state = c.initial;

        // An empty message skips this loop, and the state must then still equal the start value.
        for (char ch : c.message)
            crc16Update(&state, reinterpret_cast<const uint8_t*>(&ch), 1);

        EXPECT_EQ(state, c.crc) << "byte at a time";
    }

    uint16_t state = 0x1234;
    EXPECT_EQ(crc16Update(&state, bytesOf("x"), -1), 0x1234);
}
