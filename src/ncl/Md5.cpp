// MD5 compression function and the context operations around the shared block feeding.
#include "ncl/Md5.h"

#include "ncl/DigestBlocks.h"

#include <cstring>

namespace
{
// One additive constant for each of the 64 steps in compress, picked by the step number; changing
// or reordering an entry changes the digests.
constexpr uint32_t sineTable[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Rotation amounts: the row is the round, the column the step modulo 4. Step 21 is in round 1,
// column 1, and rotates by 9.
constexpr int shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n must lie in 1..31, because a shift by 32 is undefined; the shifts table stays within 4..23.
constexpr uint32_t rotl(uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

// Folds one 64-byte block into the four state words in place. The state comes as void* because
// digest_blocks calls this through a callback.
void compress(void* statePtr, const uint8_t* block)
{
    auto* state = static_cast<uint32_t*>(statePtr);
    uint32_t m[16];

    // Words are assembled low byte first whatever the host's byte order: 01 02 03 04 becomes
    // 0x04030201.
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<uint32_t>(block[4 * i]) | static_cast<uint32_t>(block[4 * i + 1]) << 8 |
               static_cast<uint32_t>(block[4 * i + 2]) << 16 | static_cast<uint32_t>(block[4 * i + 3]) << 24;

    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];

    for (int i = 0; i < 64; ++i)
    {
        const int round = i / 16;
        uint32_t f = 0;
        int g = 0;

        // Besides the mixing function, each round has its own order g of message words. Step 17
        // reads word (5 * 17 + 1) % 16 = 6. The factors are odd, so a round uses each word exactly
        // once.
        switch (round)
        {
            case 0:
                f = (b & c) | (~b & d);
                g = i;
                break;
            case 1:
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
                break;
        }

        // Must be computed before the registers move, since it needs the old a.
        const uint32_t rotated = rotl(a + f + sineTable[i] + m[g], shifts[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b += rotated;
    }

    // Adding to the earlier state chains the blocks; the sums wrap modulo 2^32 as the algorithm
    // requires.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

uint64_t bitCountOf(const Md5Context* ctx)
{
    return static_cast<uint64_t>(ctx->bitCount[1]) << 32 | ctx->bitCount[0];
}
} // namespace

void md5Init(Md5Context* ctx)
{
    std::memset(ctx, 0, sizeof(*ctx));
    ctx->state[0] = 0x67452301;
    ctx->state[1] = 0xefcdab89;
    ctx->state[2] = 0x98badcfe;
    ctx->state[3] = 0x10325476;
}

void md5Update(Md5Context* ctx, const uint8_t* data, uint32_t len)
{
    // The feeder returns the new message length in bits, which is split back into the two words
    // for the next call.
    const uint64_t count = digest_blocks::update(ctx->buffer, bitCountOf(ctx), data, len, compress, ctx->state);
    ctx->bitCount[0] = static_cast<uint32_t>(count);
    ctx->bitCount[1] = static_cast<uint32_t>(count >> 32);
}

void md5Final(Md5Context* ctx)
{
    digest_blocks::finish(ctx->buffer, bitCountOf(ctx), false, compress, ctx->state);

    // The digest takes each state word low byte first, so 0x67452301 would give 01 23 45 67.
    for (int i = 0; i < 16; ++i)
        ctx->digest[i] = static_cast<uint8_t>(ctx->state[i / 4] >> (8 * (i % 4)));
}

void md5CopyDigest(Md5Context* ctx, uint8_t out[16])
{
    std::memcpy(out, ctx->digest, sizeof(ctx->digest));
}

const uint8_t* md5Digest(Md5Context* ctx)
{
    return ctx->digest;
}

bool md5DigestEquals(const uint8_t* a, const uint8_t* b)
{
    return std::memcmp(a, b, 16) == 0;
}
