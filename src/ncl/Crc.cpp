// Table-driven CRC-32, eight bytes per step, and CRC-16, one byte per step; the tables are built at compile time.
#include "ncl/Crc.h"

#include <array>

namespace
{
using Crc32Tables = std::array<std::array<uint32_t, 256>, 8>;

/** Table k gives the CRC of a byte followed by k zero bytes, so that eight bytes can be taken in one step. */
constexpr Crc32Tables makeCrc32Tables()
{
    Crc32Tables tables{};

    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t c = i;

        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;

        tables[0][i] = c;
    }

    for (size_t k = 1; k < tables.size(); ++k)
        for (size_t i = 0; i < 256; ++i)
            tables[k][i] = tables[0][tables[k - 1][i] & 0xFF] ^ (tables[k - 1][i] >> 8);

    return tables;
}

uint32_t littleEndianWord(const uint8_t* p)
{
    return (uint32_t) p[0] | ((uint32_t) p[1] << 8) | ((uint32_t) p[2] << 16) | ((uint32_t) p[3] << 24);
}

constexpr std::array<uint16_t, 256> makeCrc16Table()
{
    std::array<uint16_t, 256> table{};

    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t c = i << 8;

        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x8000) != 0 ? (c << 1) ^ 0x1021u : c << 1;

        table[i] = static_cast<uint16_t>(c);
    }

    return table;
}

constexpr auto crc32Tables = makeCrc32Tables();
constexpr auto crc16Table = makeCrc16Table();
} // namespace

uint32_t crc32Update(uint32_t* state, const uint8_t* data, int len)
{
    const auto& t = crc32Tables;
    uint32_t c = *state;
    int i = 0;

    // The snapshot is checked every period over all its text: eight bytes a step take a fraction of the time.
    for (; i + 8 <= len; i += 8)
    {
        const uint32_t low = c ^ littleEndianWord(data + i);
        const uint32_t high = littleEndianWord(data + i + 4);
        c = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
            t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }

    for (; i < len; ++i)
        c = t[0][(c ^ data[i]) & 0xFF] ^ (c >> 8);

    *state = c;
    return ~c;
}

uint16_t crc16Update(uint16_t* state, const uint8_t* data, int len)
{
    uint16_t c = *state;

    for (int i = 0; i < len; ++i)
        c = static_cast<uint16_t>((c << 8) ^ crc16Table[((c >> 8) ^ data[i]) & 0xFF]);

    *state = c;
    return c;
}
