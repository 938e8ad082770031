// Writers of the binary node protocol's tokens.
#include "ncl/BinaryTokens.h"

#include "ncl/Cnode.h"

#include <cstring>

namespace ncl
{
// Turns keys, indexes, values and strings into tokens on a stream the caller owns. Where a token
// has several forms, the number or length picks the shortest one, and the payload follows the
// first byte. The node writers take key, index or hash from a Cnode and pass them to the plain
// ones. No state is kept between calls and nothing is returned, so a key or index without a token
// leaves no trace on the stream.
uint32_t floatBits(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

void writeName(Cbinarystream& out, const char* key)
{
    // The scan stops after 16 characters, so a longer key is cut here and needs no terminator
    // within that range.
    const int length = key == nullptr ? 0 : static_cast<int>(strnlen(key, token::maxKey));
    if (length == 0)
        return;
    // A length of 1 gives 0xC0 and 16 gives 0xCF, so the first byte alone tells how many
    // characters follow.
    out.put(static_cast<uint8_t>(token::keyFirst - 1 + length));
    writeRaw(out, reinterpret_cast<const uint8_t*>(key), length);
}

void writeIndex(Cbinarystream& out, int index)
{
    if (index < 1 || index > token::maxIndex)
        return;
    if (index <= token::maxShortIndex)
    {
        out.put(static_cast<uint8_t>(token::indexFirst - 1 + index));
        return;
    }
    out.put(token::longIndex);
    // Index 65 is sent as 0x0040 and 65536 as 0xFFFF; without the subtraction the highest index
    // would not fit 16 bits.
    out.writeU16BE(static_cast<uint32_t>(index - 1));
}

void writeInt(Cbinarystream& out, int32_t v)
{
    if (v >= 0 && v <= token::smallIntLast)
    {
        out.put(static_cast<uint8_t>(v));
    }
    else if (v >= INT16_MIN && v <= INT16_MAX)
    {
        out.put(token::int16);
        // The stream keeps the low 16 bits, so -2 goes out as FF FE and has to be sign-extended
        // when read.
        out.writeU16BE(static_cast<uint32_t>(v));
    }
    else
    {
        out.put(token::int32);
        out.writeU32BE(static_cast<uint32_t>(v));
    }
}

void writeFloat(Cbinarystream& out, float v)
{
    out.put(token::realValue);
    out.writeU32BE(floatBits(v));
}

void writePosition(Cbinarystream& out, float p)
{
    out.put(token::position);
    out.writeU32BE(floatBits(p));
}

void writeHash(Cbinarystream& out, uint32_t hash)
{
    out.put(token::hashJump);
    out.writeU32BE(hash);
}

void writeString(Cbinarystream& out, const char* text)
{
    const auto length = text == nullptr ? 0 : static_cast<int>(strnlen(text, token::maxString));
    writeString(out, reinterpret_cast<const uint8_t*>(text), length);
}

void writeString(Cbinarystream& out, const uint8_t* bytes, int length)
{
    if (bytes == nullptr || length <= 0)
    {
        out.put(token::emptyString);
        return;
    }
    if (length > token::maxString)
        length = token::maxString;
    if (length <= token::maxShortString)
    {
        out.put(static_cast<uint8_t>(token::shortStringFirst - 1 + length));
    }
    else
    {
        out.put(token::longString);
        // 65 bytes give 0x40 and 256 give 0xFF, which is how the longest string still fits a
        // one-byte length.
        out.put(static_cast<uint8_t>(length - 1));
    }
    writeRaw(out, bytes, length);
}

void writeRaw(Cbinarystream& out, const uint8_t* bytes, int length)
{
    for (int i = 0; i < length; ++i)
        out.put(bytes[i]);
}

void writeChars(Cbinarystream& out, const char* text, bool terminate)
{
    if (text != nullptr)
        for (; *text != 0; ++text)
            out.put(static_cast<uint8_t>(*text));
    if (terminate)
        out.put(0);
}

void writeKeyToken(Cbinarystream& out, const Cnode& node)
{
    const char* key = node.getName();
    if (key != nullptr && key[0] != 0)
        writeName(out, key);
    else
        writeIndex(out, node.getNodeIndex());
}

void writeHashToken(Cbinarystream& out, const Cnode& node)
{
    writeHash(out, node.getPathHash());
}
} // namespace ncl
