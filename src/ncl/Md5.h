// MD5 message digest (RFC 1321) with a caller-held context.
#pragma once

#include <cstdint>

/** Running state of one MD5 computation; set it up with md5Init. */
struct Md5Context
{
    uint32_t state[4];
    /** Message length in bits, low word first. */
    uint32_t bitCount[2];
    uint8_t buffer[64];
    /** Valid after md5Final. */
    uint8_t digest[16];
};

void md5Init(Md5Context* ctx);

/** Feeds len bytes of the message; may be called any number of times between md5Init and md5Final. */
void md5Update(Md5Context* ctx, const uint8_t* data, uint32_t len);

/** Pads the message and stores the 16-byte digest in the context. */
void md5Final(Md5Context* ctx);

/** Copies the digest computed by md5Final to out. */
void md5CopyDigest(Md5Context* ctx, uint8_t out[16]);

/** The 16 digest bytes held by the context (valid after md5Final). */
const uint8_t* md5Digest(Md5Context* ctx);

/** True when the 16 bytes at a and b are equal. */
bool md5DigestEquals(const uint8_t* a, const uint8_t* b);
