// 64-bit block cipher whose key advances after every block, so equal blocks of a stream encrypt differently.
#pragma once

#include <cstdint>

/** Key schedule state of one cipher stream; set it up with blockCipherInit. */
struct BlockCipherContext
{
    int32_t rounds;
    /** The key of the next block. */
    uint32_t key[4];
    /** The key as set up, for blockCipherRestart. */
    uint32_t savedKey[4];
    /** Bytes 31-24, 23-16, 15-8 and 7-0 are added to key words 0, 1, 2 and 3 after each block. */
    uint32_t increment;
};

/** Stores rounds, the key (as working and saved key) and the per-block key increment. */
void blockCipherInit(BlockCipherContext* ctx, int rounds, const uint32_t key[4], uint32_t increment);

/** Returns the working key to the key given to blockCipherInit, to process a stream again from its start. */
void blockCipherRestart(BlockCipherContext* ctx);

/** Advances the working key as n blocks would. */
void blockCipherSkip(BlockCipherContext* ctx, uint32_t n);

/**
    Encrypts words 32-bit words from in to out (which may be the same array) as 64-bit blocks of two words,
    advancing the key after each block. A last odd word is combined with the first half of an encrypted zero block
    (with that block's key), so it encrypts to exactly one word and decrypts back. words <= 0 does nothing.
*/
void blockCipherEncrypt(BlockCipherContext* ctx, uint32_t* out, const uint32_t* in, int words);

/** Reverses blockCipherEncrypt; a stream is decrypted in the order in which it was encrypted. */
void blockCipherDecrypt(BlockCipherContext* ctx, uint32_t* out, const uint32_t* in, int words);
