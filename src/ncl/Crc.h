// CRC-32 (used to check snapshot files) and CRC-16 over byte ranges, with the running state held by the caller.
#pragma once

#include <cstdint>

/**
    Feeds len bytes into the CRC-32 (IEEE 802.3, reflected) running state and returns the complement of the new
    state. A caller starts with *state = 0xFFFFFFFF, feeds each piece, and takes the checksum from a last call
    with len 0, which leaves the state alone. A negative len feeds nothing.
*/
uint32_t crc32Update(uint32_t* state, const uint8_t* data, int len);

/**
    Feeds len bytes into the CRC-16 running state (polynomial 0x1021, most significant bit first, no reflection,
    no final inversion) and returns the new state. The initial value is the caller's choice. A negative len feeds
    nothing.
*/
uint16_t crc16Update(uint16_t* state, const uint8_t* data, int len);
