// USB-MIDI event words: the form in which every MIDI message of the control engine travels.
#pragma once

#include <cstdint>

namespace ce
{
/**
    A word as in the USB MIDI 1.0 device class: cable number in bits 28-31, code index number (CIN) in bits 24-27,
    the three MIDI bytes in bits 16-23, 8-15 and 0-7. Bytes a message does not use are 0.
*/
namespace usbmidi
{
/** Code index numbers. A channel message's CIN is its status byte's upper nibble (0x8..0xE). */
enum Cin : int
{
    cinCommon2 = 0x2,
    cinCommon3 = 0x3,
    cinSysexStart = 0x4,
    cinSysexEnd1 = 0x5,
    cinSysexEnd2 = 0x6,
    cinSysexEnd3 = 0x7,
    cinNoteOff = 0x8,
    cinNoteOn = 0x9,
    cinPolyPressure = 0xA,
    cinControlChange = 0xB,
    cinProgramChange = 0xC,
    cinChannelPressure = 0xD,
    cinPitchBend = 0xE,
    cinSingleByte = 0xF
};

/** One-byte system common messages and sysex endings share CIN 5. */
constexpr int cinCommon1 = cinSysexEnd1;

constexpr uint32_t word(int cable, int cin, int byte1, int byte2 = 0, int byte3 = 0)
{
    return ((uint32_t) (cable & 0xF) << 28) | ((uint32_t) (cin & 0xF) << 24) | ((uint32_t) (byte1 & 0xFF) << 16) |
           ((uint32_t) (byte2 & 0xFF) << 8) | (uint32_t) (byte3 & 0xFF);
}

/** A channel message: the CIN is taken from the status byte. */
constexpr uint32_t channelMessage(int cable, int status, int data1, int data2 = 0)
{
    return word(cable, (status >> 4) & 0xF, status, data1, data2);
}

constexpr uint32_t withCable(uint32_t w, int cable)
{
    return (w & 0x0FFFFFFFu) | ((uint32_t) (cable & 0xF) << 28);
}

constexpr int cable(uint32_t w)
{
    return (int) (w >> 28);
}

constexpr int cin(uint32_t w)
{
    return (int) ((w >> 24) & 0xF);
}

constexpr int byte1(uint32_t w)
{
    return (int) ((w >> 16) & 0xFF);
}

constexpr int byte2(uint32_t w)
{
    return (int) ((w >> 8) & 0xFF);
}

constexpr int byte3(uint32_t w)
{
    return (int) (w & 0xFF);
}

/** How many MIDI bytes a word of this CIN carries in a system exclusive (4: three, 5: one, 6: two, 7: three). */
constexpr int sysexByteCount(int c)
{
    return c == cinSysexStart || c == cinSysexEnd3 ? 3 : (c == cinSysexEnd2 ? 2 : (c == cinSysexEnd1 ? 1 : 0));
}

/** Hands one word to the engine driver's MIDI-out; nothing while there is no driver. */
void send(uint32_t w);
} // namespace usbmidi
} // namespace ce
