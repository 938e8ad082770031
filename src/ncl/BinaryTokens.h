// Token bytes of the binary node protocol and the writers that put tokens on a byte stream.
#pragma once

#include "ncl/Cbinarystream.h"

#include <cstdint>

namespace ncl
{
class Cnode;

/** First bytes of the protocol's tokens (multi-byte numbers follow big-endian). */
namespace token
{
constexpr uint8_t smallIntLast = 0x3F; // 0x00-0x3F: the integer 0 to 63
constexpr uint8_t indexFirst = 0x40;   // 0x40-0x7F: child with index 1 to 64
constexpr uint8_t indexLast = 0x7F;
constexpr uint8_t shortStringFirst = 0x80; // 0x80-0xBF: string of 1 to 64 bytes
constexpr uint8_t shortStringLast = 0xBF;
constexpr uint8_t keyFirst = 0xC0; // 0xC0-0xCF: child with a key of 1 to 16 characters
constexpr uint8_t keyLast = 0xCF;
constexpr uint8_t emptyString = 0xD0;
constexpr uint8_t longString = 0xD1; // length - 1, then 1 to 256 bytes
constexpr uint8_t longIndex = 0xD2;  // index - 1 as 16 bits
constexpr uint8_t int16 = 0xD3;
constexpr uint8_t int32 = 0xD4;
constexpr uint8_t realValue = 0xD5; // IEEE single, real units
constexpr uint8_t position = 0xD6;  // IEEE single, normalised position
constexpr uint8_t hashJump = 0xD7;
constexpr uint8_t selectNext = 0xD8;
constexpr uint8_t stepBy = 0xD9; // signed byte
constexpr uint8_t toBase = 0xDA;
constexpr uint8_t up = 0xDB;
constexpr uint8_t dumpRequest = 0xDC;
constexpr uint8_t describeRequest = 0xDD;
constexpr uint8_t endMark = 0xDE;
constexpr uint8_t dataBlock = 0xDF; // also the first byte of every description record
constexpr uint8_t noOp = 0xE0;

constexpr int maxShortString = 64;
constexpr int maxString = 256;
constexpr int maxKey = 16;
constexpr int maxShortIndex = 64;
constexpr int maxIndex = 65536;
} // namespace token

/** The IEEE 754 bits of v, as the float tokens and description records carry them. */
uint32_t floatBits(float v);

/** Key token: 0xBF + length, then the characters. Keys longer than 16 characters are cut to 16; an empty or
    missing key writes nothing (it has no token). */
void writeName(Cbinarystream& out, const char* key);

/** Index token: 1 to 64 as one byte, up to 65536 as 0xD2 and (index - 1) in 16 bits. Other indexes have no token
    and write nothing. */
void writeIndex(Cbinarystream& out, int index);

/** Integer value token: 0 to 63 as one byte, else 16 bits when it fits (0xD3), else 32 bits (0xD4). */
void writeInt(Cbinarystream& out, int32_t v);

/** Real value token: 0xD5 and the IEEE bits of v. */
void writeFloat(Cbinarystream& out, float v);

/** Position value token: 0xD6 and the IEEE bits of p. */
void writePosition(Cbinarystream& out, float p);

/** Hash jump: 0xD7 and the hash. */
void writeHash(Cbinarystream& out, uint32_t hash);

/** String value token of a zero-terminated text (null counts as empty): 0xD0, 0x7F + length for 1 to 64 bytes,
    or 0xD1 and length - 1 for 65 to 256 bytes. Longer texts are cut to 256 bytes. */
void writeString(Cbinarystream& out, const char* text);

/** As writeString for length bytes that may hold zeros. */
void writeString(Cbinarystream& out, const uint8_t* bytes, int length);

/** The bytes as they are. */
void writeRaw(Cbinarystream& out, const uint8_t* bytes, int length);

/** The characters of text, and a 0 byte after them when terminate is set. */
void writeChars(Cbinarystream& out, const char* text, bool terminate);

/** The node's key token, or its index token when it has no key. */
void writeKeyToken(Cbinarystream& out, const Cnode& node);

/** The hash jump to the node's path hash. */
void writeHashToken(Cbinarystream& out, const Cnode& node);
} // namespace ncl
