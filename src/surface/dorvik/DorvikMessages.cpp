// The bytes the bridge sends to a Dorvik surface.
#include "surface/dorvik/DorvikMessages.h"

#include <algorithm>

namespace sfc::dorvik
{
namespace
{
// Builds the bytes for lamps, rings, faders, display characters, meters, text lines and strip
// colours. The functions keep no state and send nothing: the caller passes on the array it gets
// back. Strip numbers are folded to 0 to 7, and both system-exclusive builders let putHeader fill
// the two ends of the block before they write the payload between them.
constexpr uint8_t noteOn = 0x90;
constexpr uint8_t controlChange = 0xB0;
constexpr uint8_t pitchBend = 0xE0;
constexpr uint8_t channelPressure = 0xD0;
constexpr uint8_t sysexStart = 0xF0;
constexpr uint8_t sysexEnd = 0xF7;
constexpr uint8_t textCommand = 0x12;
constexpr uint8_t colourCommand = 0x73;
constexpr uint8_t firstRingController = 0x30;
constexpr uint8_t leftmostCharacterController = 0x4B;
constexpr int lowerLineOffset = 56;

uint8_t dataByte(int value)
{
    return (uint8_t) (value & 0x7F);
}

// Manufacturer header and device byte, shared by every system-exclusive block.
template <size_t N> void putHeader(std::array<uint8_t, N>& block, uint8_t device, uint8_t command)
{
    block[0] = sysexStart;
    block[1] = 0x00;
    block[2] = 0x00;
    block[3] = 0x66;
    block[4] = device;
    block[5] = command;
    // The end byte takes the last element, so N has to be header, payload and one more: 6 + 1 + 7
    // + 1 = 15 for text, 6 + 16 + 1 = 23 for colours.
    block[N - 1] = sysexEnd;
}

// Only bits 5 to 7 of the argument count, so callers may leave higher colour bytes in place after
// their shift. Top bits 7 give 1036 >> 8 = 4, and 4 gives 592 >> 8 = 2.
uint8_t colourLevel(uint32_t component)
{
    const uint32_t top = (component >> 5) & 7;
    return (uint8_t) ((top * 148) >> 8);
}
} // namespace

ShortMessage ledMessage(int note, int velocity)
{
    return {noteOn, dataByte(note), dataByte(velocity)};
}

ShortMessage ringMessage(int strip, int value)
{
    return {controlChange, (uint8_t) (firstRingController + (strip & 7)), dataByte(value)};
}

ShortMessage faderMessage(int fader, int position)
{
    return {(uint8_t) (pitchBend + (fader & 0x0F)), dataByte(position), dataByte(position >> 7)};
}

int faderPosition(int index, int steps)
{
    if (steps <= 0)
        return 0;
    // The product is taken in 64 bits so that it cannot overflow. An index equal to steps gives
    // 16384, which the clamp brings back to 16383, the largest 14-bit value.
    return std::clamp((int) ((int64_t) index * 16384 / steps), 0, 16383);
}

ShortMessage displayCharacterMessage(int position, char character)
{
    const int code = (unsigned char) character;
    return {controlChange, (uint8_t) (leftmostCharacterController - position),
            (uint8_t) (code < 64 ? code : code & 0x1F)};
}

MeterMessage meterMessage(int strip, int level)
{
    return {channelPressure, (uint8_t) ((strip & 7) * 16 + std::clamp(level, 0, 14))};
}

TextMessage textMessage(uint8_t device, int strip, bool lower, std::string_view text)
{
    TextMessage block{};
    putHeader(block, device, textCommand);
    block[6] = (uint8_t) ((strip & 7) * lineLength + (lower ? lowerLineOffset : 0));
    for (size_t k = 0; k < (size_t) lineLength; ++k)
        block[7 + k] = k < text.size() ? dataByte(text[k]) : (uint8_t) ' ';
    return block;
}

ColourBytes encodeColour(uint32_t argb)
{
    const uint8_t red = colourLevel(argb >> 16);
    const uint8_t green = colourLevel(argb >> 8);
    const uint8_t blue = colourLevel(argb);
    return {(uint8_t) (green << 4 | red), blue};
}

ColourMessage colourMessage(uint8_t device, const std::array<uint32_t, stripCount>& argb)
{
    ColourMessage block{};
    putHeader(block, device, colourCommand);
    for (size_t s = 0; s < argb.size(); ++s)
    {
        const ColourBytes bytes = encodeColour(argb[s]);
        block[6 + 2 * s] = bytes.c1;
        block[7 + 2 * s] = bytes.c2;
    }
    return block;
}
} // namespace sfc::dorvik
