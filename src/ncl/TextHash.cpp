// The 32-bit hash of node paths and string parameter texts.
#include "ncl/TextHash.h"

namespace ncl
{
namespace
{
// Hashes text in blocks of up to four non-blank bytes, each mixed into one running 32-bit state
// that starts from the seed.
uint32_t rotateLeft(uint32_t x, int r)
{
    return (x << r) | (x >> (32 - r));
}
} // namespace

uint32_t hashText(const char* text, int count, bool foldCase, uint32_t seed)
{
    if (text == nullptr || count <= 0)
        return 0;
    uint32_t h = seed;
    uint32_t total = 0;
    int i = 0;
    do
    {
        // Packing restarts at 0 for each block, so "ab" without folding gives 0x6162; in "abcd "
        // the trailing blank still causes a second block with k = 0.
        uint32_t k = 0;
        int m = 0;
        while (m < 4 && i < count)
        {
            auto c = (unsigned char) text[i++];
            if (foldCase && c >= 'a' && c <= 'z')
                c = (unsigned char) (c - 'a' + 'A');
            if (c == ' ')
                continue;
            k = (k << 8) | c;
            ++m;
            ++total;
        }
        k *= 0xcc9e2d51u;
        k = rotateLeft(k, 15);
        k *= 0x1b873593u;
        h ^= k;
        h = rotateLeft(h, 13);
        h = h * 5 + 0xe6546b64u;
    } while (i < count);
    return h ^ total;
}
} // namespace ncl
