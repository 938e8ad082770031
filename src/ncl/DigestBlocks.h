// Block buffering and length padding shared by the 64-byte-block message digests (MD5, SHA-1).
#pragma once

#include <cstdint>

namespace digest_blocks
{
constexpr int blockSize = 64;

/** Compresses one 64-byte block into the digest's state. */
using Compress = void (*)(void* state, const uint8_t* block);

/**
    Appends len bytes to a message of which bitCount bits have been fed so far: fills the partial block kept in
    buffer, compresses every block that completes, and keeps the rest. Returns the new bit count.
*/
uint64_t update(uint8_t* buffer, uint64_t bitCount, const uint8_t* data, uint32_t len, Compress compress, void* state);

/**
    Pads the message (one 0x80 byte, zeros, then the 64-bit bit count in the given byte order) and compresses the
    last block or two.
*/
void finish(uint8_t* buffer, uint64_t bitCount, bool bigEndianLength, Compress compress, void* state);
} // namespace digest_blocks
