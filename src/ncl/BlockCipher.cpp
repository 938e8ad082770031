// Feistel block cipher over two 32-bit halves, with a key that steps forward per block.
#include "ncl/BlockCipher.h"

namespace
{
// The golden-ratio round constant and a zero start make a stream with a zero increment match the widely
// published test vectors of this round function.
constexpr uint32_t startSum = 0;
constexpr uint32_t roundConstant = 0x9E3779B9;

uint32_t mix(uint32_t v)
{
    return ((v << 4) ^ (v >> 5)) + v;
}

void encryptBlock(const BlockCipherContext& ctx, uint32_t& v0, uint32_t& v1)
{
    uint32_t sum = startSum;

    for (int32_t i = 0; i < ctx.rounds; ++i)
    {
        v0 += mix(v1) ^ (sum + ctx.key[sum & 3]);
        sum += roundConstant;
        v1 += mix(v0) ^ (sum + ctx.key[(sum >> 11) & 3]);
    }
}

void decryptBlock(const BlockCipherContext& ctx, uint32_t& v0, uint32_t& v1)
{
    if (ctx.rounds <= 0)
        return;

    uint32_t sum = startSum + static_cast<uint32_t>(ctx.rounds) * roundConstant;

    for (int32_t i = 0; i < ctx.rounds; ++i)
    {
        v1 -= mix(v0) ^ (sum + ctx.key[(sum >> 11) & 3]);
        sum -= roundConstant;
        v0 -= mix(v1) ^ (sum + ctx.key[sum & 3]);
    }
}

void advanceKey(BlockCipherContext& ctx, uint32_t blocks)
{
    for (int i = 0; i < 4; ++i)
        ctx.key[i] += blocks * ((ctx.increment >> (24 - 8 * i)) & 0xFF);
}

void process(BlockCipherContext* ctx, uint32_t* out, const uint32_t* in, int words, bool encrypt)
{
    int i = 0;

    for (; i + 1 < words; i += 2)
    {
        uint32_t v0 = in[i];
        uint32_t v1 = in[i + 1];

        if (encrypt)
            encryptBlock(*ctx, v0, v1);
        else
            decryptBlock(*ctx, v0, v1);

        out[i] = v0;
        out[i + 1] = v1;
        advanceKey(*ctx, 1);
    }

    if (i < words)
    {
        // Encrypting (word, 0) and keeping one half would lose the other half the decryption needs, so a lone
        // word is masked with the block's key stream instead; the same step undoes it.
        uint32_t pad0 = 0;
        uint32_t pad1 = 0;
        encryptBlock(*ctx, pad0, pad1);
        out[i] = in[i] ^ pad0;
        advanceKey(*ctx, 1);
    }
}
} // namespace

void blockCipherInit(BlockCipherContext* ctx, int rounds, const uint32_t key[4], uint32_t increment)
{
    ctx->rounds = rounds;

    for (int i = 0; i < 4; ++i)
    {
        ctx->key[i] = key[i];
        ctx->savedKey[i] = key[i];
    }

    ctx->increment = increment;
}

void blockCipherRestart(BlockCipherContext* ctx)
{
    for (int i = 0; i < 4; ++i)
        ctx->key[i] = ctx->savedKey[i];
}

void blockCipherSkip(BlockCipherContext* ctx, uint32_t n)
{
    advanceKey(*ctx, n);
}

void blockCipherEncrypt(BlockCipherContext* ctx, uint32_t* out, const uint32_t* in, int words)
{
    process(ctx, out, in, words, true);
}

void blockCipherDecrypt(BlockCipherContext* ctx, uint32_t* out, const uint32_t* in, int words)
{
    process(ctx, out, in, words, false);
}
