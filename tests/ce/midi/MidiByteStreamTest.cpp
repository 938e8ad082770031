// Tests of the MIDI byte-stream parser: running status, system common, system exclusive and real-time bytes.
#include "ce/midi/MidiByteStream.h"

#include "../UsbMidiDecoder.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace
{
std::vector<std::string> parse(std::initializer_list<int> bytes)
{
    std::vector<uint32_t> words;
    ce::MidiByteStream stream([&words](uint32_t w) { words.push_back(w); }, 2);
    for (int b : bytes)
        stream.put((uint8_t) b);
    for (uint32_t w : words)
        EXPECT_EQ(zarn::test::usbMidiFault(w), "") << std::hex << w;
    return zarn::test::usbMidiMessages(words);
}

using Messages = std::vector<std::string>;

TEST(MidiByteStream, MessagesFromBytes)
{
    // Running status for pairs and single data bytes; data without a status is dropped.
    EXPECT_EQ(parse({0x10, 0xB1, 0x07, 0x64, 0x0A, 0x20, 0xD3, 0x40, 0x41}),
              (Messages{"2: B1 07 64", "2: B1 0A 20", "2: D3 40", "2: D3 41"}));
    // Real-time bytes go at once, also inside a message; active sensing is dropped.
    EXPECT_EQ(parse({0x90, 0x3C, 0xF8, 0xFE, 0x7F}), (Messages{"2: F8", "2: 90 3C 7F"}));
    // System common: no running status after it; 0xF4 clears the status.
    EXPECT_EQ(parse({0xF1, 0x10, 0x11, 0xF3, 0x05, 0xC0, 0xF4, 0x01}), (Messages{"2: F1 10", "2: F3 05"}));
    // A system exclusive ends with 0xF7 or with any status but 0xF6, which counts as itself afterwards.
    EXPECT_EQ(parse({0xF0, 0x01, 0xF7}), (Messages{"2: F0 01 F7"}));
    EXPECT_EQ(parse({0xF0, 0xF7}), (Messages{"2: F0 F7"}));
    EXPECT_EQ(parse({0xF0, 0x01, 0x02, 0x90, 0x3C, 0x7F}), (Messages{"2: F0 01 02 F7", "2: 90 3C 7F"}));
    // What is incomplete at the end is dropped, and an open system exclusive stays open.
    EXPECT_EQ(parse({0x90, 0x3C}), Messages{});
    EXPECT_EQ(parse({0xF0, 0x01, 0x02, 0x03, 0x04}), (Messages{"2: F0 01 02 ..."}));
}

TEST(SceneMidiText, DigitsColonsAndPorts)
{
    struct Case
    {
        const char* text;
        int maxLength;
        Messages messages;
    };
    const Case cases[] = {
        {"903c7f", 100, {"0: 90 3C 7F"}},
        {"90 3C 7,", 100, {"0: 90 3C 07"}},
        {"9 0 3C 7F", 100, {}},
        {"U90 3C 7F", 100, {"0: 90 3C 7F"}},
        {"u:90 3C 7F d:90 3C 00", 100, {"4: 90 3C 7F", "0: 90 3C 00"}},
        {"7:90 3C 7F", 100, {"0: 90 3C 7F"}},
        {"90 3C 7F", 5, {}},
        {"90 3C 7", 100, {}},
    };
    for (const auto& c : cases)
    {
        std::vector<uint32_t> words;
        ce::MidiByteStream stream([&words](uint32_t w) { words.push_back(w); }, 0);
        ce::readSceneMidiText(c.text, c.maxLength, stream, 0, 4);
        EXPECT_EQ(zarn::test::usbMidiMessages(words), c.messages) << c.text;
    }
}
} // namespace
