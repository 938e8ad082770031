// The 32-bit hash of node paths and string parameter texts.
#pragma once

#include <cstdint>

namespace ncl
{
/** Seed of the hash of a node's numeric path. */
constexpr uint32_t pathHashSeed = 0xcb21c6beu;
/** Seed of the hash of a string parameter's text. */
constexpr uint32_t stringHashSeed = 0xbeefbaafu;

/**
    Hashes count bytes of text: blanks are skipped, up to four other bytes are packed big-endian into a block,
    and every block (a short or empty last one too) goes through the MurmurHash3 x86-32 block step; the result is
    the hash XOR the number of bytes packed. foldCase maps a to z onto A to Z first. 0 when count <= 0.
*/
uint32_t hashText(const char* text, int count, bool foldCase, uint32_t seed);
} // namespace ncl
