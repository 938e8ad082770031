// Table-driven CRC-32 and CRC-16, one byte per step; the tables are built at compile time.
#include "ncl/Crc.h"

#include <array>

namespace
{
constexpr std::array<uint32_t, 256> makeCrc32Table()
{
    std::array<uint32_t, 256> table{};

    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t c = i;

        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;

        table[i] = c;
    }

    return table;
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

constexpr auto crc32Table = makeCrc32Table();
constexpr auto crc16Table = makeCrc16Table();
} // namespace

uint32_t crc32Update(uint32_t* state, const uint8_t* data, int len)
{
    uint32_t c = *state;

    for (int i = 0; i < len; ++i)
        c = crc32Table[(c ^ data[i]) & 0xFF] ^ (c >> 8);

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
