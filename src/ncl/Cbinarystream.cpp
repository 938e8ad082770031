// Fixed-width integer helpers shared by every byte stream; they use nothing but put and get.
#include "ncl/Cbinarystream.h"

// Splits integers into bytes and joins them again through the virtual put and get, so the same
// code serves every kind of stream. The public functions only fix width and byte order for the two
// private loops.
void Cbinarystream::writeUnsigned(uint32_t v, int numBytes, bool bigEndian)
{
    for (int i = 0; i < numBytes; ++i)
    {
        // Big-endian 0x1234 in two bytes takes byte 1 (0x12) first, then byte 0 (0x34);
        // little-endian reverses that.
        const int byteIndex = bigEndian ? numBytes - 1 - i : i;
        put(static_cast<uint8_t>(v >> (8 * byteIndex)));
    }
}

bool Cbinarystream::readUnsigned(uint32_t& v, int numBytes, bool bigEndian)
{
    uint32_t result = 0;

    for (int i = 0; i < numBytes; ++i)
    {
        uint8_t b = 0;

        if (!get(b))
            return false;

        const int byteIndex = bigEndian ? numBytes - 1 - i : i;
        result |= static_cast<uint32_t>(b) << (8 * byteIndex);
    }

    // Stored only after the last byte has arrived. The 32-bit readers pass the caller's variable
    // straight in and rely on this to leave it unchanged on failure.
    v = result;
    return true;
}

void Cbinarystream::writeU16BE(uint32_t v)
{
    writeUnsigned(v, 2, true);
}

void Cbinarystream::writeU32BE(uint32_t v)
{
    writeUnsigned(v, 4, true);
}

void Cbinarystream::writeU16LE(uint32_t v)
{
    writeUnsigned(v, 2, false);
}

void Cbinarystream::writeU32LE(uint32_t v)
{
    writeUnsigned(v, 4, false);
}

bool Cbinarystream::readU16BE(uint16_t* out)
{
    uint32_t v = 0;

    if (!readUnsigned(v, 2, true))
        return false;

    *out = static_cast<uint16_t>(v);
    return true;
}

bool Cbinarystream::readU16LE(uint16_t* out)
{
    uint32_t v = 0;

    if (!readUnsigned(v, 2, false))
        return false;

    *out = static_cast<uint16_t>(v);
    return true;
}

bool Cbinarystream::readU32BE(uint32_t* out)
{
    return readUnsigned(*out, 4, true);
}

bool Cbinarystream::readU32LE(uint32_t* out)
{
    return readUnsigned(*out, 4, false);
}
