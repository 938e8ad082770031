// Tests for the per-block-keyed block cipher: known vectors, round trips, key stepping and the odd last word.
#include "ncl/BlockCipher.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace
{
const uint32_t testKey[4] = {0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F};

// Each caller gets its own context by value, so the key stepping of one cannot disturb another.
BlockCipherContext makeContext(uint32_t increment, int rounds = 32)
{
    BlockCipherContext ctx{};
    blockCipherInit(&ctx, rounds, testKey, increment);
    return ctx;
}
} // namespace

TEST(BlockCipher, ZeroIncrementMatchesPublishedVectors)
{
    struct Case
    {
        std::array<uint32_t, 4> key;
        std::array<uint32_t, 2> plain;
        std::array<uint32_t, 2> cipher;
    };

    const Case cases[] = {
        {{0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F}, {0x41424344, 0x45464748}, {0x497DF3D0, 0x72612CB5}},
        {{0, 0, 0, 0}, {0, 0}, {0xDEE9D4D8, 0xF7131ED9}},
    };

    for (const auto& c : cases)
    {
        BlockCipherContext ctx{};
        // With an increment of 0 the key stays the same for every block, which is what makes the
        // result comparable with fixed-key vectors.
        blockCipherInit(&ctx, 32, c.key.data(), 0);
        std::array<uint32_t, 2> out{};
        blockCipherEncrypt(&ctx, out.data(), c.plain.data(), 2);
        EXPECT_EQ(out, c.cipher);

        blockCipherRestart(&ctx);
        std::array<uint32_t, 2> back{};
        blockCipherDecrypt(&ctx, back.data(), out.data(), 2);
        EXPECT_EQ(back, c.plain);
    }
}

TEST(BlockCipher, RoundTripsAnyWordCountIncludingOddOnes)
{
    // A block is two words, so 1 to 7 covers a lone word, whole blocks, and whole blocks followed
    // by an odd word.
    for (int words = 1; words <= 7; ++words)
    {
        SCOPED_TRACE(words);
        std::vector<uint32_t> input;

        for (int i = 0; i < words; ++i)
            input.push_back(0x11111111u * static_cast<uint32_t>(i + 1));

        auto ctx = makeContext(0x01020304);
        // One guard word after the output proves an odd count writes only its own words.
        std::vector<uint32_t> encrypted(input.size() + 1, 0xA5A5A5A5);
        blockCipherEncrypt(&ctx, encrypted.data(), input.data(), words);
        EXPECT_EQ(encrypted.back(), 0xA5A5A5A5u);
        // The last word must change too: an odd one is encrypted, not copied through.
        EXPECT_NE(encrypted[static_cast<size_t>(words - 1)], input.back());

        // Encrypting has moved the key on, so decryption must first go back to the starting key or
        // the blocks would not match.
        blockCipherRestart(&ctx);
        std::vector<uint32_t> decrypted(input.size() + 1, 0x5A5A5A5A);
        blockCipherDecrypt(&ctx, decrypted.data(), encrypted.data(), words);
        EXPECT_EQ(decrypted.back(), 0x5A5A5A5Au);
        // Drops the guard word so that both vectors have the same length.
        decrypted.pop_back();
        EXPECT_EQ(decrypted, input);
    }
}

TEST(BlockCipher, KeyStepsPerBlockSoEqualBlocksDiffer)
{
    const uint32_t plain[4] = {7, 8, 7, 8};
    uint32_t out[4];

    // Only the top byte of the increment is set, and it belongs to key word 0. Two blocks
    // therefore add 2 to that word and leave key[1] alone.
    auto stepping = makeContext(0x01000000);
    blockCipherEncrypt(&stepping, out, plain, 4);
    EXPECT_TRUE(out[0] != out[2] || out[1] != out[3]);
    EXPECT_EQ(stepping.key[0], testKey[0] + 2);
    EXPECT_EQ(stepping.key[1], testKey[1]);

    auto fixed = makeContext(0);
    blockCipherEncrypt(&fixed, out, plain, 4);
    EXPECT_EQ(out[0], out[2]);
    EXPECT_EQ(out[1], out[3]);
}

TEST(BlockCipher, StreamMayBeProcessedInPiecesOrSkipped)
{
    const uint32_t plain[6] = {1, 2, 3, 4, 5, 6};
    uint32_t whole[6];
    auto ctx = makeContext(0x0A0B0C0D);
    blockCipherEncrypt(&ctx, whole, plain, 6);

    blockCipherRestart(&ctx);
    uint32_t pieces[6];
    // The pieces are split at a block boundary, 2 + 4 words, and the key carries over from one
    // call to the next.
    blockCipherEncrypt(&ctx, pieces, plain, 2);
    blockCipherEncrypt(&ctx, pieces + 2, plain + 2, 4);
    EXPECT_TRUE(std::equal(whole, whole + 6, pieces));

    blockCipherRestart(&ctx);
    // The skip counts blocks, not words: 2 blocks are 4 words, so decryption resumes at whole + 4.
    blockCipherSkip(&ctx, 2);
    uint32_t third[2];
    blockCipherDecrypt(&ctx, third, whole + 4, 2);
    EXPECT_EQ(third[0], 5u);
    EXPECT_EQ(third[1], 6u);

    // Each key word advances by n times its own byte of the increment, wrapping modulo 2^32.
    blockCipherRestart(&ctx);
    // The product for key[0] is 0xA0000000, which gives 0xA0010203, and for key[3] it is
    // 0xD0000000, which gives 0xDC0D0E0F. The restart before it matters, since the calls above had
    // already moved the key.
    blockCipherSkip(&ctx, 0x10000000);
    EXPECT_EQ(ctx.key[0], testKey[0] + 0x10000000u * 0x0A);
    EXPECT_EQ(ctx.key[3], testKey[3] + 0x10000000u * 0x0D);
}

TEST(BlockCipher, InPlaceAndEmptyCalls)
{
    uint32_t data[3] = {0xCAFEBABE, 0xDEADBEEF, 0x01234567};
    auto ctx = makeContext(0x01010101);
    // Input and output are the same array, and three words take in both a whole block and the odd
    // last word.
    blockCipherEncrypt(&ctx, data, data, 3);
    blockCipherRestart(&ctx);
    blockCipherDecrypt(&ctx, data, data, 3);
    EXPECT_EQ(data[0], 0xCAFEBABEu);
    EXPECT_EQ(data[1], 0xDEADBEEFu);
    EXPECT_EQ(data[2], 0x01234567u);

    // Back to the starting key, so that the last check can show that a count of 0 or below steps
    // no key as well as changing no data.
    blockCipherRestart(&ctx);
    blockCipherEncrypt(&ctx, data, data, 0);
    blockCipherDecrypt(&ctx, data, data, -2);
    EXPECT_EQ(data[0], 0xCAFEBABEu);
    EXPECT_EQ(ctx.key[0], testKey[0]);
}
