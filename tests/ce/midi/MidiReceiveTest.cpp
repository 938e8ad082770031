// Tests of MIDI receive: channel and effects control with their dumps, external control, and the system exclusive
// remote channel with its limits.
#include "../FullTreeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Csysconfig.h"
#include "ce/midi/Cmidiengine.h"
#include "ce/midi/UsbMidi.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using Messages = std::vector<std::string>;
using ce::usbmidi::word;

class MidiReceiveTest : public zarn::test::FullTreeTest
{
protected:
    ce::Cmidiengine& midi() { return *local().midiEngine; }

    void controlChange(int port, int channel, int controller, int value)
    {
        midi().receive(port, word(0, 0xB, 0xB0 + channel, controller, value));
        engine->waitIdle();
    }

    /** A remote-channel message from the console's header on: command and argument text. */
    void remote(int port, int command, const std::string& argument)
    {
        std::vector<int> bytes = {0xF0};
        for (uint8_t b : ce::Cmidiengine::remoteHeader)
            bytes.push_back(b);
        bytes.push_back(command);
        for (char c : argument)
            bytes.push_back((uint8_t) c);
        bytes.push_back(0xF7);
        for (uint32_t w : zarn::test::usbMidiSysexWords(bytes))
            midi().receive(port, w);
        engine->waitIdle();
    }

    /** The reply as "cable: code text" from its words. */
    std::string takeReply()
    {
        const auto words = takeMidi();
        std::string reply;
        for (size_t w = 0; w < words.size(); ++w)
        {
            const int size = zarn::test::usbMidiSizes[(words[w] >> 24) & 0xF];
            for (int i = 0; i < size; ++i)
                reply.push_back((char) ((words[w] >> (16 - 8 * i)) & 0xFF));
        }
        if (words.empty() || reply.size() < 7 || (uint8_t) reply[0] != 0xF0 || (uint8_t) reply.back() != 0xF7)
            return words.empty() ? "" : "malformed";
        // F0, the four header bytes, the reply code, the text, F7.
        return std::to_string(words[0] >> 28) + ": " + std::to_string((int) reply[5]) + " " +
               reply.substr(6, reply.size() - 7);
    }
};

TEST_F(MidiReceiveTest, ChannelControlSetsTheStripsAndGroupsWithoutEchoingThem)
{
    midi().channelControl->setFromText("DIN");
    takeMidi();
    controlChange(0, 1, 12 + 4, 64);
    EXPECT_EQ(engine->strips[4]->mute->getIndex(), 1);
    controlChange(0, 1, 12 + 4, 63);
    EXPECT_EQ(engine->strips[4]->mute->getIndex(), 0);

    // A received fader value v gives step 8v, whose feedback is v again: nothing goes back.
    controlChange(0, 0, 102, 100);
    EXPECT_EQ(engine->strips[66]->fdr->getIndex(), 800);
    controlChange(0, 2, 12, 1);
    EXPECT_FLOAT_EQ(engine->strips[0]->pan->getValue(), -100.0f);
    controlChange(0, 3, 27, 127);
    EXPECT_EQ(engine->dcas[15]->fader->getIndex(), 1016);
    controlChange(0, 4, 47, 90);
    EXPECT_EQ(engine->muteGroups[7]->mute->getIndex(), 1);
    EXPECT_TRUE(takeMidi().empty());

    // Another port, a controller the map skips, and another service's channel change nothing.
    controlChange(1, 0, 12, 127);
    controlChange(0, 0, 0, 127);
    controlChange(0, 5, 12, 127);
    EXPECT_EQ(engine->strips[0]->fdr->getIndex(), 0);
    EXPECT_TRUE(takeMidi().empty());
}

TEST_F(MidiReceiveTest, DumpsAnswerWithEveryCurrentValue)
{
    midi().channelControl->setFromText("USB");
    takeMidi();
    controlChange(1, 0, 9, 0);
    const auto faders = takeMessages();
    ASSERT_EQ(faders.size(), 76u);
    EXPECT_EQ(faders.front(), "4: B0 0C 00");
    EXPECT_EQ(faders.back(), "4: B0 6F 00");
    // The caches did not change: real feedback still goes out.
    midi().sendStripFader(0);
    EXPECT_EQ(takeMessages(), (Messages{"4: B0 0C 00"}));
    controlChange(1, 4, 9, 0);
    EXPECT_EQ(takeMidi().size(), 24u);

    midi().fxControl->setFromText("DIN");
    takeMidi();
    controlChange(0, 8, 9, 9);
    const auto unit = takeMessages();
    ASSERT_GE(unit.size(), 2u);
    EXPECT_EQ(unit[0], "0: B9 47 7F");
    controlChange(0, 8, 9, 16);
    EXPECT_TRUE(takeMidi().empty());
}

TEST_F(MidiReceiveTest, EffectsControlSetsTheUnits)
{
    midi().fxControl->setFromText("USB");
    auto& unit3 = engine->fx->unit(2);
    auto& unit11 = engine->fx->unit(10);
    controlChange(1, 10, 13, 64);
    EXPECT_FLOAT_EQ(unit3.fxMix().getValue(), 50.0f);
    controlChange(1, 10, 14, 2);
    EXPECT_EQ(unit3.model().getIndex(), 2);
    controlChange(1, 10, 15, 64);
    EXPECT_FLOAT_EQ(unit3.param(0)->getPosition(), 0.5f);
    controlChange(1, 10, 71, 1);
    EXPECT_FLOAT_EQ(unit11.fxMix().getValue(), 0.0f);
}

TEST_F(MidiReceiveTest, ExternalControlReachesTheCustomControls)
{
    midi().externalControl->setFromText("DIN");
    assign(encoder(), "MIDICC", {3, 7});
    assign(button(), "MIDINP", {3, 60});
    midi().receive(0, word(0, 0xB, 0xB3, 7, 99));
    midi().receive(0, word(0, 9, 0x93, 60, 45));
    engine->waitIdle();
    EXPECT_EQ(encoder().params[2]->getIndex(), 99);
    EXPECT_EQ(button().params[2]->getIndex(), 45);
    midi().receive(0, word(0, 8, 0x83, 60, 45));
    engine->waitIdle();
    EXPECT_EQ(button().params[2]->getIndex(), 0);
}

TEST_F(MidiReceiveTest, TheRemoteChannelIdentifiesGetsDescribesAndRuns)
{
    auto& m = midi();
    m.sysexControl->setFromText("USB");
    takeMidi();
    remote(1, 0x00, "");
    EXPECT_EQ(takeReply(), "4: 1 ZARN,0.0.0.0,,zarn,,VERSION_FULL");

    engine->channels[0]->name->setFromText("KICK");
    remote(1, 0x03, "/ch.1.name");
    EXPECT_EQ(takeReply(), "4: 4 KICK");
    remote(1, 0x03, "/ch.99.name");
    EXPECT_EQ(takeReply(), "4: 7 NODE NOT FOUND");
    remote(1, 0x05, "/ch.1.mute");
    EXPECT_EQ(takeReply().rfind("4: 6 ", 0), 0u);

    // A channel fader may be written; the system configuration may not, and the refusal answers as an error.
    remote(1, 0x02, "/ch.1.fdr=0");
    EXPECT_EQ(takeReply(), "");
    EXPECT_FLOAT_EQ(engine->channels[0]->fdr->getValue(), 0.0f);
    for (const char* command : {"/$syscfg.ip0=10", "/$syscfg.tcplock=1"})
    {
        remote(1, 0x02, command);
        EXPECT_EQ(takeReply().rfind("4: 7 ", 0), 0u) << command;
    }
    if (auto* config = dynamic_cast<ae::Csysconfig*>(engine->sysconfig))
    {
        EXPECT_EQ(config->ip[0].getIndex(), 0);
        EXPECT_EQ(config->tcplock.getIndex(), 0);
    }
    for (const char* command : {"/$syscfg@", "/ch.1.fdr=-10,/$syscfg@"})
    {
        remote(1, 0x02, command);
        EXPECT_EQ(takeReply(), "4: 7 READ ONLY") << command;
    }
    EXPECT_FLOAT_EQ(engine->channels[0]->fdr->getValue(), -10.0f);
    remote(1, 0x02, "/ch.1.nothing=1");
    EXPECT_EQ(takeReply(), "4: 7 NODE NOT FOUND");
}

TEST_F(MidiReceiveTest, TheRemoteChannelKeepsToItsPortItsHeaderAndItsBuffer)
{
    auto& m = midi();
    // Off, or on the other port: nothing runs and nothing answers.
    remote(1, 0x02, "/ch.1.fdr=0");
    m.sysexControl->setFromText("DIN");
    remote(1, 0x02, "/ch.1.fdr=0");
    EXPECT_FLOAT_EQ(engine->channels[0]->fdr->getValue(), -144.0f);
    EXPECT_TRUE(takeMidi().empty());

    // Another header is ignored.
    m.receive(0, word(0, 4, 0xF0, 0x00, 0x20));
    m.receive(0, word(0, 4, 0x32, 0x5A, 0x03));
    m.receive(0, word(0, 6, '/', 0xF7));
    EXPECT_TRUE(takeMidi().empty());

    // A reply of six characters ends with 0xF7 alone; one that fills the buffer becomes "BUFFER OVERFLOW".
    engine->channels[1]->name->setFromText("SNARE1");
    remote(0, 0x03, "/ch.2.name");
    const auto words = takeMidi();
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.back(), word(0, 5, 0xF7));
    remote(0, 0x03, "/");
    EXPECT_EQ(takeReply(), "0: 7 BUFFER OVERFLOW");
}
} // namespace
