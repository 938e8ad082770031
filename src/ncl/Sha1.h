// SHA-1 message digest (FIPS 180-4) with a caller-held context.
#pragma once

#include <cstdint>

/** Running state of one SHA-1 computation; set it up with sha1Init. */
struct Sha1Context
{
    uint32_t state[5];
    /** Message length in bits. */
    uint64_t bitCount;
    uint8_t buffer[64];
    /** Valid after sha1Final. */
    uint8_t digest[20];
};

void sha1Init(Sha1Context* ctx);

/** Feeds len bytes of the message; may be called any number of times between sha1Init and sha1Final. */
void sha1Update(Sha1Context* ctx, const uint8_t* data, uint32_t len);

/** Pads the message and stores the 20-byte digest in the context. */
void sha1Final(Sha1Context* ctx);

/** Copies the digest computed by sha1Final to out. */
void sha1CopyDigest(Sha1Context* ctx, uint8_t out[20]);

/** The 20 digest bytes held by the context (valid after sha1Final). */
const uint8_t* sha1Digest(Sha1Context* ctx);

/** True when the 20 bytes at a and b are equal. */
bool sha1DigestEquals(const uint8_t* a, const uint8_t* b);
