// The bytes the bridge sends to a Dorvik surface: one builder per kind of message, so every send has one spelling.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace sfc::dorvik
{
/** The device byte of a main unit and of an extender, in the header of every system-exclusive block. */
constexpr uint8_t mainUnitDevice = 0x14;
constexpr uint8_t extenderDevice = 0x15;

/** Strips on one unit, characters per scribble-strip line, and the 12-character display. */
constexpr int stripCount = 8;
constexpr int lineLength = 7;
constexpr int displayLength = 12;
/** Pitch-bend channel of the master fader. */
constexpr int masterFader = 8;

/** LED velocities: plain LEDs are off or on; the transport, automix, repeat and solo-indicator LEDs also blink. */
constexpr int ledOff = 0;
constexpr int ledOn = 127;
constexpr int lampBlinking = 1;
constexpr int lampOn = 2;

/** Ring values: one lit position is 1 to 11; these two are sent for a ring without a parameter. */
constexpr int ringDark = 0;
constexpr int ringUnbound = 15;

using ShortMessage = std::array<uint8_t, 3>;
using MeterMessage = std::array<uint8_t, 2>;
using TextMessage = std::array<uint8_t, 15>;
using ColourMessage = std::array<uint8_t, 23>;

/** 90 nn vv: the LED of button (note) nn. */
ShortMessage ledMessage(int note, int velocity);
/** B0 (30 + s) vv: the V-pot ring of strip s. */
ShortMessage ringMessage(int strip, int value);
/** E0 + f, the 14-bit position p in two 7-bit bytes, low first. */
ShortMessage faderMessage(int fader, int position);
/** Position p of a parameter at that step index of steps: index * 16384 / steps, 0 without steps. */
int faderPosition(int index, int steps);
/** B0 cc vv for one character of the 12-character display; position 0 is the leftmost (cc 4B). Codes from 64 up
    are cut to their low five bits, as the display's character set wants. */
ShortMessage displayCharacterMessage(int position, char character);
/** D0 (s * 16 + level): the meter of strip s, level 0 to 14. */
MeterMessage meterMessage(int strip, int level);
/** The upper (s * 7) or lower (s * 7 + 56) line of strip s, padded with spaces and cut to 7 characters. */
TextMessage textMessage(uint8_t device, int strip, bool lower, std::string_view text);

/** A colour reduced to the surface's two bytes: c1 = green level << 4 | red level, c2 = blue level. */
struct ColourBytes
{
    uint8_t c1;
    uint8_t c2;
};
/** Each of red, green and blue's top three bits reduced to a level 0 to 4. */
ColourBytes encodeColour(uint32_t argb);
/** The scribble-strip colours of strips 0 to 7. */
ColourMessage colourMessage(uint8_t device, const std::array<uint32_t, stripCount>& argb);
} // namespace sfc::dorvik
