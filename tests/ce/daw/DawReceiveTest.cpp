// Tests of the DAW engine's further controls and of what it reads from a DAW in both emulations.
#include "../FullTreeTestSupport.h"
#include "ce/daw/Cdawengine.h"
#include "ce/midi/UsbMidi.h"
#include "ncl/OptionBlock.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace
{
using Messages = std::vector<std::string>;
using ce::usbmidi::word;

class DawReceiveTest : public zarn::test::FullTreeTest
{
protected:
    ce::Cdawengine& daw() { return *local().dawEngine; }

    void setUp(const char* connection, const char* emulation)
    {
        daw().enable->setIndex(1);
        daw().connection->setFromText(connection);
        daw().emulation->setFromText(emulation);
        daw().dawOn->setIndex(1);
        takeMidi();
    }

    /** Sends a system exclusive message, F0 and F7 included, from the unit. */
    void receiveSysex(bool hui, int unit, std::initializer_list<int> bytes)
    {
        for (uint32_t w : zarn::test::usbMidiSysexWords(bytes))
            receive(hui, unit, w);
    }

    void receive(bool hui, int unit, uint32_t w)
    {
        if (hui)
            daw().receiveHui(unit, w);
        else
            daw().receiveMackie(unit, w);
    }
};

TEST_F(DawReceiveTest, FadersAndEncodersGoOutInTheirEmulation)
{
    auto& d = daw();
    setUp("DIN", "MCU");
    d.sendFader(d.strips[0], 3000);
    d.sendFader(d.strips[ce::Cdawengine::masterStrip], 4095);
    d.turnEncoder(3, 20);
    EXPECT_EQ(d.getAccumulator(4), 4);
    d.turnEncoder(5, 8);
    d.turnEncoder(-1, -9);
    d.sendAssignButton(11, true);
    EXPECT_EQ(takeMessages(),
              (Messages{"0: E0 60 5D", "0: E8 7C 7F", "0: B0 13 01", "0: B0 13 01", "0: B0 3C 41", "0: 90 28 7F"}));

    // The wheel rests while the DAW plays, with DISABLE WHEEL DURING PLAY on; V-pots do not.
    d.disableJog->setIndex(1);
    d.lights[54]->setIndex(1);
    d.turnEncoder(-1, 50);
    d.dawOn->setIndex(0);
    d.sendFader(d.strips[1], 100);
    EXPECT_TRUE(takeMidi().empty());

    setUp("DIN", "HUI");
    d.sendFader(d.strips[2], 3000);
    d.turnEncoder(1, -9);
    d.sendAssignButton(6, false);
    EXPECT_EQ(takeMessages(), (Messages{"0: B0 02 5D", "0: B0 22 60", "0: B0 41 01", "0: B0 0F 0A", "0: B0 2F 01"}));
}

TEST_F(DawReceiveTest, MackieLightsRingsFadersMetersAndDisplay)
{
    auto& d = daw();
    setUp("USB", "MCU");
    d.receiveMackie(0, word(0, 9, 0x90, 0x5E, 0x01));
    d.receiveMackie(1, word(0, 9, 0x90, 0x1A, 0x7F));
    d.receiveMackie(1, word(0, 8, 0x80, 0x1A, 0x40));
    d.receiveMackie(0, word(0, 9, 0x90, 0x09, 0x7F));
    d.receiveMackie(0, word(0, 0xB, 0xB0, 0x32, 0x45));
    d.receiveMackie(0, word(0, 0xB, 0xB0, 0x39, 0x11));
    d.receiveMackie(0, word(0, 0xE, 0xE3, 0x60, 0x5D));
    d.receiveMackie(0, word(0, 0xE, 0xE8, 0x00, 0x7F));
    d.receiveMackie(0, word(0, 0xD, 0xD0, 0x2B, 0));
    d.receiveMackie(0, word(1, 9, 0x90, 0x5D, 0x7F));
    EXPECT_EQ(d.lights[54]->getIndex(), 2);
    EXPECT_EQ(d.lights[53]->getIndex(), 0);
    EXPECT_EQ(d.strips[10]->states[ce::DawStrip::stateSelect]->getIndex(), 0);
    EXPECT_EQ(d.strips[1]->states[ce::DawStrip::stateSolo]->getIndex(), 1);
    EXPECT_EQ(d.strips[2]->ring->getIndex(), 0x45);
    EXPECT_EQ(d.strips[2]->ringCentre->getIndex(), 1);
    EXPECT_EQ(d.displayValues[1]->getIndex(), 0x11);
    EXPECT_EQ(d.strips[3]->fader->getIndex(), 3000);
    EXPECT_EQ(d.strips[ce::Cdawengine::masterStrip]->fader->getIndex(), 127 * 32);
    EXPECT_EQ(d.strips[2]->meterPatterns[0], 0x3E);
    EXPECT_EQ(d.strips[2]->holdCounts[1], 7);

    // Timecode characters arrive from the right: 0x4B is position 0, 0x40 position 11.
    d.receiveMackie(0, word(0, 0xB, 0xB0, 0x4B, 0x33));
    d.receiveMackie(0, word(0, 0xB, 0xB3, 0x4A, 0x01));
    d.receiveMackie(0, word(0, 0xB, 0xB0, 0x40, 0x39));
    EXPECT_STREQ(d.assignmentText->getString()->getText(), "3A");
    EXPECT_EQ(std::string(d.getDisplay(), 12), "3A         9");
    EXPECT_STREQ(d.timecodeText->getString()->getText(), "         9");
}

TEST_F(DawReceiveTest, MackieSystemExclusive)
{
    auto& d = daw();
    setUp("USB", "MCU");
    d.configuration->setFromText("MSTR2EXT");
    // Scribble strips of unit 1 from the LCD: row one at 0, row two at 56, characters below 0x21 as blanks.
    receiveSysex(false, 1, {0xF0, 0x00, 0x00, 0x66, 0x15, 0x12, 0x07, 'K', 'I', 'C', 'K', 0x01, 'x', 'y', 0xF7});
    EXPECT_STREQ(d.strips[9]->upperText->getString()->getText(), "KICK xy");
    EXPECT_EQ(std::string(d.getLcd(1), 16), "       KICK xy  ");

    // Queries: device (no MAC entry: ten zeros), 0x1A, and the version of a build text without a point.
    receiveSysex(false, 0, {0xF0, 0x00, 0x00, 0x66, 0x14, 0x00, 0xF7});
    receiveSysex(false, 2, {0xF0, 0x00, 0x00, 0x66, 0x15, 0x1A, 0x00, 0xF7});
    receiveSysex(false, 0, {0xF0, 0x00, 0x00, 0x66, 0x14, 0x13, 0xF7});
    // Another maker's header is ignored, and so is what follows until the next start.
    receiveSysex(false, 0, {0xF0, 0x00, 0x00, 0x67, 0x14, 0x13, 0xF7});
    EXPECT_EQ(takeMessages(), (Messages{"1: F0 00 00 66 14 01 30 30 30 30 30 30 30 30 30 30 30 F7",
                                        "3: F0 00 00 66 15 1B 70 F7", "1: F0 00 00 66 14 14 56 30 2E 30 30 F7"}));

    // With a MAC entry in the option block the identity carries its numbers 1 to 5.
    char text[] = ":KPL0000~MAC=00:11:22:aa:bb:CC~";
    OptionBlock block(text);
    block.measure();
    systemOptionBlock = &block;
    receiveSysex(false, 0, {0xF0, 0x00, 0x00, 0x66, 0x14, 0x00, 0xF7});
    systemOptionBlock = nullptr;
    EXPECT_EQ(takeMessages(), (Messages{"1: F0 00 00 66 14 01 30 31 31 32 32 41 41 42 42 43 43 F7"}));
}

TEST_F(DawReceiveTest, HuiFadersPortsMetersPingAndTexts)
{
    auto& d = daw();
    setUp("DIN", "HUI");
    d.receiveHui(0, word(0, 0xB, 0xB0, 0x02, 0x40));
    d.receiveHui(0, word(0, 0xB, 0xB0, 0x22, 0x7C));
    EXPECT_EQ(d.strips[2]->fader->getIndex(), 2079);

    // Port messages: the zone first, then the port with its state in bit 6.
    d.receiveHui(1, word(0, 0xB, 0xB0, 0x2C, 0x42));
    d.receiveHui(1, word(0, 0xB, 0xB0, 0x0C, 0x03));
    d.receiveHui(1, word(0, 0xB, 0xB0, 0x2C, 0x42));
    d.receiveHui(1, word(0, 0xB, 0xB0, 0x0C, 0x0E));
    d.receiveHui(1, word(0, 0xB, 0xB0, 0x2C, 0x44));
    d.receiveHui(0, word(0, 0xA, 0xA0, 0x05, 0x1C));
    d.receiveHui(0, word(0, 9, 0x90, 0x00, 0x00));
    EXPECT_EQ(d.strips[11]->states[ce::DawStrip::stateMute]->getIndex(), 1);
    EXPECT_EQ(d.lights[52]->getIndex(), 1);
    EXPECT_EQ(d.strips[5]->meterPatterns[1], 0x3E);
    EXPECT_EQ(d.strips[5]->meterPatterns[0], 0);
    EXPECT_EQ(takeMessages(), (Messages{"0: 90 00 7F"}));

    receiveSysex(true, 0,
                 {0xF0, 0x00, 0x00, 0x66, 0x05, 0x00, 0x10, 0x01, 'B', 'A', 'S', 'S', 0x08, 'P', 'N', ' ', ' ', 0xF7});
    receiveSysex(true, 0, {0xF0, 0x00, 0x00, 0x66, 0x05, 0x00, 0x11, 0x01, 0x02, 0x0F, 0xF7});
    receiveSysex(
        true, 0,
        {0xF0, 0x00, 0x00, 0x66, 0x05, 0x00, 0x12, 0x03, 'P', 'L', 'U', 'G', '-', 'I', 'N', ' ', 'E', 'Q', 0xF7});
    EXPECT_STREQ(d.strips[1]->upperText->getString()->getText(), " BASS  ");
    EXPECT_STREQ(d.assignmentText->getString()->getText(), "PN");
    EXPECT_STREQ(d.timecodeText->getString()->getText(), "       F21");
    EXPECT_STREQ(d.zoneTexts[3]->getString()->getText(), "PLUG-IN EQ");
}
} // namespace
