// A USB-MIDI 1.0 event decoder written from the class's code-index table, independent of the code under test:
// it checks every word a test sees and reassembles the MIDI messages the words carry.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace zarn::test
{
/** The MIDI bytes that a word of each code index number carries (0 and 1 are reserved). */
constexpr int usbMidiSizes[16] = {0, 0, 2, 3, 3, 1, 2, 3, 3, 3, 3, 3, 2, 2, 3, 1};

/** Empty when the word keeps the table's rules, else what it breaks. */
inline std::string usbMidiFault(uint32_t word)
{
    const int cin = (int) ((word >> 24) & 0xF);
    const int b[3] = {(int) ((word >> 16) & 0xFF), (int) ((word >> 8) & 0xFF), (int) (word & 0xFF)};
    const int size = usbMidiSizes[cin];
    if (size == 0)
        return "reserved code index";
    for (int i = size; i < 3; ++i)
        if (b[i] != 0)
            return "unused byte not 0";
    auto data = [&](int from, int to)
    {
        for (int i = from; i < to; ++i)
            if (b[i] >= 0x80)
                return false;
        return true;
    };
    switch (cin)
    {
        case 0x2:
            return (b[0] == 0xF1 || b[0] == 0xF3) && data(1, 2) ? "" : "bad two-byte system common";
        case 0x3:
            return b[0] == 0xF2 && data(1, 3) ? "" : "bad three-byte system common";
        case 0x4:
            return (b[0] == 0xF0 || b[0] < 0x80) && data(1, 3) ? "" : "bad system exclusive start or continuation";
        case 0x5:
            return b[0] == 0xF6 || b[0] == 0xF7 ? "" : "bad single-byte common or sysex end";
        case 0x6:
            return (b[0] == 0xF0 || b[0] < 0x80) && b[1] == 0xF7 ? "" : "bad sysex end with two bytes";
        case 0x7:
            return (b[0] == 0xF0 || b[0] < 0x80) && data(1, 2) && b[2] == 0xF7 ? "" : "bad sysex end with three bytes";
        case 0xF:
            return b[0] >= 0xF8 ? "" : "bad single byte";
        default:
            // Channel messages: the code index is the status byte's upper nibble.
            return (b[0] >> 4) == cin && data(1, size) ? "" : "channel message does not match its code index";
    }
}

/**
    The MIDI messages the words carry, one text per message, "cable: XX XX ..."; a system exclusive is gathered from
    its words into one message.
*/
inline std::vector<std::string> usbMidiMessages(const std::vector<uint32_t>& words)
{
    std::vector<std::string> messages;
    std::string sysex;
    for (uint32_t word : words)
    {
        const int cin = (int) ((word >> 24) & 0xF);
        const auto join = [word, cin](std::string text)
        {
            for (int i = 0; i < usbMidiSizes[cin]; ++i)
            {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02X", (unsigned) ((word >> (16 - 8 * i)) & 0xFF));
                if (text.back() != ' ')
                    text += ' ';
                text += hex;
            }
            return text;
        };
        const std::string cable = std::to_string(word >> 28) + ": ";
        if (cin == 0x4)
            sysex = join(sysex.empty() ? cable : sysex);
        else if ((cin == 0x5 || cin == 0x6 || cin == 0x7) && !sysex.empty())
            messages.push_back(join(std::exchange(sysex, std::string())));
        else
            messages.push_back(join(cable));
    }
    if (!sysex.empty())
        messages.push_back(sysex + " ...");
    return messages;
}
/** The words of a whole system exclusive message (0xF0 to 0xF7) on cable 0: three bytes a word, the last CIN 5..7. */
inline std::vector<uint32_t> usbMidiSysexWords(const std::vector<int>& bytes)
{
    std::vector<uint32_t> words;
    for (size_t i = 0; i < bytes.size(); i += 3)
    {
        const int count = (int) std::min<size_t>(3, bytes.size() - i);
        const bool last = i + 3 >= bytes.size();
        uint32_t word = (uint32_t) (last ? 4 + count : 4) << 24;
        for (int k = 0; k < count; ++k)
            word |= (uint32_t) (bytes[i + (size_t) k] & 0xFF) << (16 - 8 * k);
        words.push_back(word);
    }
    return words;
}
} // namespace zarn::test
