// Message padding and block feeding common to the MD5 and SHA-1 digests.
#include "ncl/DigestBlocks.h"

#include <cstring>

namespace digest_blocks
{
uint64_t update(uint8_t* buffer, uint64_t bitCount, const uint8_t* data, uint32_t len, Compress compress, void* state)
{
    if (len == 0)
        return bitCount;

    // The fill of the buffer is not stored but derived from the bit count, so the caller must pass
    // back the count returned last.
    auto used = static_cast<uint32_t>((bitCount >> 3) % blockSize);
    bitCount += static_cast<uint64_t>(len) << 3;

    uint32_t taken = 0;

    if (used > 0)
    {
        const uint32_t room = blockSize - used;

        // Data that exactly fills the room goes on to be compressed, so no full block stays in the
        // buffer between calls.
        if (len < room)
        {
            std::memcpy(buffer + used, data, len);
            return bitCount;
        }

        std::memcpy(buffer + used, data, room);
        compress(state, buffer);
        taken = room;
    }

    for (; len - taken >= blockSize; taken += blockSize)
        compress(state, data + taken);

    if (taken < len)
        std::memcpy(buffer, data + taken, len - taken);

    return bitCount;
}

void finish(uint8_t* buffer, uint64_t bitCount, bool bigEndianLength, Compress compress, void* state)
{
    auto used = static_cast<uint32_t>((bitCount >> 3) % blockSize);
    buffer[used++] = 0x80;

    // The length needs the last 8 bytes. A 55-byte message fits one block with its 0x80; 56 bytes
    // need a second.
    if (used > blockSize - 8)
    {
        std::memset(buffer + used, 0, blockSize - used);
        compress(state, buffer);
        used = 0;
    }

    std::memset(buffer + used, 0, blockSize - 8 - used);

    for (int i = 0; i < 8; ++i)
    {
        // SHA-1 stores the most significant byte first, MD5 the least significant.
        const int shift = bigEndianLength ? 8 * (7 - i) : 8 * i;
        buffer[blockSize - 8 + i] = static_cast<uint8_t>(bitCount >> shift);
    }

    compress(state, buffer);
}
} // namespace digest_blocks
