// The 32-bit text hash that addresses nodes by path and fingerprints string values.
#pragma once

#include <cstdint>

namespace ncl
{
/** Seed of the hash of a node's numeric path (without its leading "/"). */
constexpr uint32_t pathHashSeed = 0xcb21c6beu;

/** Seed of the hash of a string parameter's text. */
constexpr uint32_t stringHashSeed = 0xbeefbaafu;

/** Hashes length bytes of text: blanks are skipped, up to four other bytes are packed big-endian per block and
    each block (also a short or empty last one) goes through the 32-bit block step; the result is the state XOR the
    number of bytes hashed. With foldCase the letters a-z count as A-Z. Returns 0 for a null text or length <= 0. */
uint32_t hashText(const char* text, int length, bool foldCase, uint32_t seed) noexcept;
} // namespace ncl
