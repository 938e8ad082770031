// SHA-1 compression function and the context operations around the shared block feeding.
#include "ncl/Sha1.h"

#include "ncl/DigestBlocks.h"

#include <cstring>

namespace
{
// Computes SHA-1 digests in a context the caller holds. sha1Init() sets the start state,
// sha1Update() passes message bytes to the shared block feeding together with compress() and the
// state, and sha1Final() completes the message and writes the digest bytes that the remaining
// functions return or copy. The calls must come in that order, and a context needs sha1Init()
// again before it takes a new message.
constexpr uint32_t rotl(uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

void compress(void* statePtr, const uint8_t* block)
{
    auto* state = static_cast<uint32_t*>(statePtr);
    uint32_t w[80];

    for (int i = 0; i < 16; ++i)
        w[i] = static_cast<uint32_t>(block[4 * i]) << 24 | static_cast<uint32_t>(block[4 * i + 1]) << 16 |
               static_cast<uint32_t>(block[4 * i + 2]) << 8 | static_cast<uint32_t>(block[4 * i + 3]);

    // Each later word mixes four earlier ones, so the 16 message words must be in place first;
    // w[16] comes from w[13], w[8], w[2] and w[0].
    for (int i = 16; i < 80; ++i)
        w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);

    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];

    for (int i = 0; i < 80; ++i)
    {
        uint32_t f = 0;
        uint32_t k = 0;

        if (i < 20)
        {
            f = (b & c) | (~b & d);
            k = 0x5a827999;
        }
        else if (i < 40)
        {
            f = b ^ c ^ d;
            k = 0x6ed9eba1;
        }
        else if (i < 60)
        {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8f1bbcdc;
        }
        else
        {
            f = b ^ c ^ d;
            k = 0xca62c1d6;
        }

        const uint32_t t = rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rotl(b, 30);
        b = a;
        a = t;
    }

    // The result is added to the old state rather than replacing it, which chains each block to
    // those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}
} // namespace

void sha1Init(Sha1Context* ctx)
{
    std::memset(ctx, 0, sizeof(*ctx));
    ctx->state[0] = 0x67452301;
    ctx->state[1] = 0xefcdab89;
    ctx->state[2] = 0x98badcfe;
    ctx->state[3] = 0x10325476;
    ctx->state[4] = 0xc3d2e1f0;
}

void sha1Update(Sha1Context* ctx, const uint8_t* data, uint32_t len)
{
    ctx->bitCount = digest_blocks::update(ctx->buffer, ctx->bitCount, data, len, compress, ctx->state);
}

void sha1Final(Sha1Context* ctx)
{
    digest_blocks::finish(ctx->buffer, ctx->bitCount, true, compress, ctx->state);

    // State words go out high byte first: i = 5 takes state[1] >> 16, the second byte of that
    // word.
    for (int i = 0; i < 20; ++i)
        ctx->digest[i] = static_cast<uint8_t>(ctx->state[i / 4] >> (8 * (3 - i % 4)));
}

void sha1CopyDigest(Sha1Context* ctx, uint8_t out[20])
{
    std::memcpy(out, ctx->digest, sizeof(ctx->digest));
}

const uint8_t* sha1Digest(Sha1Context* ctx)
{
    return ctx->digest;
}

bool sha1DigestEquals(const uint8_t* a, const uint8_t* b)
{
    return std::memcmp(a, b, 20) == 0;
}
