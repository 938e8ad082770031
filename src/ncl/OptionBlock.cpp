// Device option blocks: header checks, the empty block and the key lookups.
#include "ncl/OptionBlock.h"

#include "ncl/Cstrref.h"

#include <algorithm>
#include <cstring>

// Validates option blocks held in the caller's memory, resets them and looks up their keys.
// blockTextLength() decides what counts as a block, both when read-only text is opened and in
// measure(). The lookups go through findValue(), which returns a pointer into the text and the end
// of the value; characters are copied only when readString() or readItem() fills the caller's
// buffer. Because findValue() trusts the stored length, measure() has to run after opening and
// again whenever the text has changed its length.
OptionBlock* systemOptionBlock = nullptr;

namespace
{
constexpr int headerSize = 9;
constexpr int maxBlockSize = 0x100000;
const char emptyBlock[OptionBlock::emptyBlockSize] = ":KPLFEED~";

// The characters of a valid block (terminating zero within maxLen bytes), or -1 when text is not one.
int blockTextLength(const char* text, int maxLen)
{
    if (text == nullptr || maxLen <= 0)
        return -1;
    // strnlen returns maxLen when it meets no zero, so n >= maxLen means unterminated text; the
    // nine-character empty block therefore needs a maxLen of at least 10. The minimum length is
    // tested before text[8] is read.
    const int n = static_cast<int>(strnlen(text, static_cast<size_t>(maxLen)));
    if (n >= maxLen || n < headerSize || std::strncmp(text, ":KPL", 4) != 0 || text[8] != '~')
        return -1;
    return n;
}

int readHeaderValue(const char* text)
{
    int value = 0;
    Cstrref digits(text + 4, 4);
    digits.readHex(&value, 4);
    return value;
}

int digitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isSeparatorBetweenNumbers(char c, bool hex)
{
    const auto u = static_cast<unsigned char>(c);
    const bool space = c == ' ' || (c >= '\t' && c <= '\r');
    const bool punctuation =
        (u >= 0x21 && u <= 0x2F) || (u >= 0x3A && u <= 0x40) || (u >= 0x5B && u <= 0x60) || (u >= 0x7B && u <= 0x7E);
    // A minus sign starts the next decimal number rather than separating it, so that "1,-2" keeps its sign.
    return space || (punctuation && c != '~' && (hex || c != '-'));
}

void copyText(const char* from, const char* to, char* dst, int dstSize)
{
    if (dst == nullptr || dstSize <= 0)
        return;
    // One place is kept for the zero, so "HELLO" with dstSize 4 becomes "HEL". A null from leaves
    // just the zero.
    const int n = from == nullptr ? 0 : static_cast<int>(std::min<long long>(to - from, dstSize - 1));
    if (n > 0)
        std::memcpy(dst, from, static_cast<size_t>(n));
    dst[n] = 0;
}
} // namespace

OptionBlock::OptionBlock(const char* blockText) : text(blockText)
{
    if (blockTextLength(text, maxBlockSize) >= 0)
        headerValue = readHeaderValue(text);
}

OptionBlock::OptionBlock(char* buffer, int bufferCapacity) : text(buffer), capacity(bufferCapacity), readOnly(false)
{
    // Only a buffer that can hold the whole empty block is reset; a smaller one is left untouched.
    if (buffer != nullptr && bufferCapacity >= emptyBlockSize)
        writeEmptyOptionBlock(buffer);
}

int OptionBlock::measure()
{
    // A writable buffer is searched only up to its own capacity. Read-only text comes without a
    // size, so a fixed maximum bounds the search.
    const int n = blockTextLength(text, readOnly ? maxBlockSize : std::min(capacity, maxBlockSize));
    length = std::max(n, 0);
    return length;
}

const char* OptionBlock::findValue(const char* key, const char** valueEnd) const
{
    if (key == nullptr || length <= headerSize)
        return nullptr;
    const char* const end = text + length;
    const char* p = text + headerSize;
    if (*p == '~' || *p == 0)
        return nullptr;
    while (p < end && *p != 0)
    {
        const char* q = p;
        const char* k = key;
        while (*k != 0 && q < end && *q == *k)
            ++q, ++k;
        // The character after the match must end the key: looking for "AB" in "ABC=1~AB=2", next
        // is 'C' in the first entry, so the scan moves on and finds "2". With duplicate keys the
        // first entry wins, and a key without "=" yields an empty value rather than null.
        const char next = q < end ? *q : 0;
        if (*k == 0 && (next == '=' || next == '~' || next == 0))
        {
            const char* value = next == '=' ? q + 1 : q;
            const char* e = value;
            while (e < end && *e != '~' && *e != 0)
                ++e;
            *valueEnd = e;
            return value;
        }
        while (p < end && *p != '~' && *p != 0)
            ++p;
        if (p >= end || *p != '~')
            break;
        ++p;
    }
    return nullptr;
}

const char* OptionBlock::find(const char* key) const
{
    const char* end = nullptr;
    return findValue(key, &end);
}

bool OptionBlock::has(const char* key) const
{
    return find(key) != nullptr;
}

bool OptionBlock::readString(const char* key, char* dst, int dstSize) const
{
    const char* end = nullptr;
    const char* value = findValue(key, &end);
    // A dstSize of 1 has room only for the zero, so no value is copied, yet the result still tells
    // whether the key exists.
    copyText(dstSize < 2 ? nullptr : value, end, dst, dstSize);
    return value != nullptr;
}

bool OptionBlock::readIntList(const char* key, int* out, int skip, int count) const
{
    return readNumberList(key, out, skip, count, false);
}

bool readOptionHexList(const OptionBlock* block, const char* key, int* out, int skip, int count)
{
    return block != nullptr && block->readNumberList(key, out, skip, count, true);
}

bool OptionBlock::readNumberList(const char* key, int* out, int skip, int count, bool hex) const
{
    const char* end = nullptr;
    const char* p = findValue(key, &end);
    if (p == nullptr)
        return false;
    const unsigned radix = hex ? 16 : 10;
    const long long total = static_cast<long long>(std::max(skip, 0)) + std::max(count, 0);
    for (long long i = 0; i < total; ++i)
    {
        if (p >= end)
            return false;
        bool negative = false;
        while (!hex && p < end && *p == '-')
        {
            negative = true;
            ++p;
        }
        unsigned value = 0;
        while (p < end && digitValue(*p, hex) >= 0)
            value = value * radix + static_cast<unsigned>(digitValue(*p++, hex));
        // Steps over whatever character ended the digits, even a letter, so each pass moves
        // forward.
        if (p < end)
            ++p;
        while (p < end && isSeparatorBetweenNumbers(*p, hex))
            ++p;
        // For "1,-2" with skip 1 and count 1, pass 0 parses 1 and discards it, and pass 1 stores
        // -2 in out[0]. Numbers stored before the value runs out stay in out even though the
        // result is then false.
        if (i >= skip && out != nullptr)
            out[i - skip] = static_cast<int>(negative ? 0u - value : value);
    }
    return true;
}

bool OptionBlock::readItem(const char* key, char* dst, int dstSize, int index) const
{
    const char* end = nullptr;
    const char* p = findValue(key, &end);
    bool found = p != nullptr;
    for (int i = 0; found && i < index; ++i)
    {
        // A run of commas counts as one separator: index 1 of "a,,b" is "b", while index 1 of "a,"
        // is missing because nothing follows the comma.
        while (p < end && *p != ',')
            ++p;
        while (p < end && *p == ',')
            ++p;
        found = p < end;
    }
    if (!found)
    {
        copyText(nullptr, nullptr, dst, dstSize);
        return false;
    }
    const char* itemEnd = p;
    while (itemEnd < end && (index < 0 || *itemEnd != ','))
        ++itemEnd;
    copyText(p, itemEnd, dst, dstSize);
    return true;
}

void writeEmptyOptionBlock(char* buffer)
{
    if (buffer != nullptr)
        std::memcpy(buffer, emptyBlock, sizeof(emptyBlock));
}

int checkOptionBlock(const char* text, int maxLen)
{
    if (blockTextLength(text, maxLen) >= 0)
        readHeaderValue(text);
    return 0;
}
