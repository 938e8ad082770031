// The 32-bit text hash that addresses nodes by path and fingerprints string values.
#include "ncl/PathHash.h"

namespace ncl
{
namespace
{
inline uint32_t rotateLeft(uint32_t x, int r) noexcept
{
    return (x << r) | (x >> (32 - r));
}

inline uint32_t mixBlock(uint32_t h, uint32_t k) noexcept
{
    k *= 0xcc9e2d51u;
    k = rotateLeft(k, 15);
    k *= 0x1b873593u;
    h ^= k;
    h = rotateLeft(h, 13);
    return h * 5u + 0xe6546b64u;
}
} // namespace

uint32_t hashText(const char* text, int length, bool foldCase, uint32_t seed) noexcept
{
    if (text == nullptr || length <= 0)
        return 0;

    uint32_t h = seed;
    uint32_t total = 0;
    int i = 0;

    // The stored hashes on the console side depend on this exact block layout: no tail step, no final mix, and an
    // empty block is still mixed when only blanks follow a full one.
    for (;;)
    {
        uint32_t k = 0;
        int m = 0;

        while (i < length && m < 4)
        {
            auto c = static_cast<unsigned char>(text[i++]);

            if (foldCase && c >= 'a' && c <= 'z')
                c = static_cast<unsigned char>(c - 'a' + 'A');

            if (c == ' ')
                continue;

            k = (k << 8) | c;
            ++m;
            ++total;
        }

        h = mixBlock(h, k);

        if (i >= length)
            break;
    }

    return h ^ total;
}
} // namespace ncl
