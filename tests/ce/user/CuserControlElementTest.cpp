// Tests of a user-control element: re-typing, display texts, and MIDI value sharing and sending.
#include "ce/user/CuserControlElement.h"

#include "../FullTreeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ce/midi/UsbMidi.h"

#include <atomic>
#include <gtest/gtest.h>

namespace
{
using ElementTest = zarn::test::FullTreeTest;

/** Records the MIDI words; the first word with value 127 then writes 0 to a control's value on the sending thread,
    as a release does that the message thread writes while the update thread is still sending its press. */
class ReleaseWhileSending final : public zarn::test::RecordingDriver
{
public:
    void sendMidi(uint32_t word) override
    {
        RecordingDriver::sendMidi(word);
        if ((word & 0x7F) != 127)
            return;
        if (auto* control = released.exchange(nullptr))
            control->setIndex(0, ncl::noForce, ncl::editorSource);
    }

    std::atomic<ncl::Cpar*> released{nullptr};
};

TEST_F(ElementTest, RetypingKeepsPositionsAndHidesUnusedParameters)
{
    auto& b = button();
    assign(b, "MUTE", {4});
    EXPECT_STREQ(b.params[0]->getName(), "ch");
    EXPECT_EQ(b.params[0]->getCode(), 0x2);
    EXPECT_EQ(functionName(b), "|5 MUTE");
    EXPECT_EQ(targetOf(b), engine->strips[4]->effectiveMute);

    assign(b, "OFF");
    EXPECT_FALSE(b.params[0]->isVisible());
    EXPECT_EQ(functionName(b), "");
    EXPECT_EQ(targetOf(b), nullptr);

    assign(b, "MUTE");
    EXPECT_TRUE(b.params[0]->isVisible());
    EXPECT_EQ(b.params[0]->getIndex(), 4);
    EXPECT_EQ(functionName(b), "|5 MUTE");

    // The local engine re-types too, but has no update thread: its display text stays empty.
    auto& localButton = element(local(), zarn::test::numberedLayer, 0, 1);
    assign(localButton, "SOLO", {2});
    EXPECT_STREQ(localButton.params[0]->getName(), "ch");
    EXPECT_EQ(functionName(localButton), "");
}

TEST_F(ElementTest, SecondParameterFollowsTheFirstOfPageAndOther)
{
    auto& b = button();
    assign(b, "PAGE", {13});
    EXPECT_STREQ(b.params[1]->getName(), "send");
    EXPECT_EQ(b.params[1]->getSteps(), 28);
    assign(b, "PAGE", {13, 4});
    EXPECT_EQ(functionName(b), "|B5 SENDS");
    assign(b, "PAGE", {6});
    EXPECT_FALSE(b.params[1]->isVisible());
    EXPECT_EQ(functionName(b), "|LIB");

    // Back on "SENDV" the second parameter takes the index it had before: the hidden one's 0.
    assign(b, "PAGE", {13});
    EXPECT_EQ(b.params[1]->getIndex(), 0);

    assign(b, "OTHER", {27, 17});
    EXPECT_STREQ(b.params[1]->getName(), "CCBK");
    EXPECT_EQ(functionName(b), "CC +1");
    assign(b, "OTHER", {7});
    EXPECT_FALSE(b.params[1]->isVisible());
    EXPECT_EQ(functionName(b), "MON DIM");
}

TEST_F(ElementTest, DisplayTexts)
{
    struct Case
    {
        bool encoder;
        const char* type;
        std::initializer_list<int> indices;
        const char* text;
    };
    const Case cases[] = {
        {false, "GPIO", {5}, "GPIO *B"},
        {false, "GPIO", {14}, "DLY 30S"},
        {false, "GPIO", {0}, "GPIO A"},
        {true, "FSND", {65, 2}, "|M2 -> B3N/A"},
        {true, "FSND", {65, 21}, "|M2 -> MX2"},
        {true, "SSND", {20}, "SEND |MX1"},
        {true, "FDR", {40}, "|A1 FDR"},
        {true, "FX", {2, 40}, "|FX3 MIX"},
        {true, "MON", {2}, "TALKBACK"},
        {true, "OTHER", {1}, "GLOW"},
        {true, "MIDICC", {4, 7}, "CC 5:7"},
        {true, "SD B", {2}, "|SD-2 SESSION"},
        {true, "DAWMCU", {24}, "|DAW JOG"},
        {false, "SOF", {0}, "|1 |SOF"},
        {false, "FSTART", {75}, "|MX8 START"},
        {false, "SPILL", {1, 33}, "|BUS2 > C"},
        {false, "DAWBTN", {12}, "|DAW RTZ"},
        {false, "DAWENC", {26}, "|DAW M3"},
        {false, "CHPAGE", {0, 5}, "|1 |EQ"},
        {false, "FDRPAGE", {7, 20}, "|FDR ZEDIT/21"},
        {false, "VIEWPAGE", {0, 0}, "|VIEW L/1"},
        {false, "SHOWCTL", {4}, "|SCN GONEXT"},
        {false, "SCENES", {127}, "|SCENE 128"},
        {false, "MIDINP", {15, 60}, "NOTE 16:60"},
        {false, "MIDIPGM", {0, 127}, "PGM 1:128"},
        {false, "USBPR", {10}, "|REC NEW"},
        {false, "SDRECB", {7}, "|SD-2 PREV M"},
        {false, "SESSIONA", {19}, "|SD-1 S20"},
        {false, "MARKERB", {0}, "|SD-2 RTZ"},
        {false, "MARKERA", {20}, "|SD-1 M20"},
    };
    for (const auto& c : cases)
    {
        auto& e = c.encoder ? encoder() : button();
        assign(e, c.type, c.indices);
        EXPECT_EQ(functionName(e), c.text) << c.type;
    }

    // Group names are live, and a text is cut at 15 characters.
    engine->dcas[0]->name->setFromText("ABCDEFGHIJKLMNOP");
    assign(encoder(), "DCA", {0});
    EXPECT_EQ(functionName(encoder()), "|DCA ABCDEFGHIJ");
    EXPECT_STREQ(encoder().params[0]->getText(false), "ABCDEFGHIJKLMNOP");
    engine->muteGroups[2]->name->setFromText("VOX");
    assign(button(), "MGRP", {2});
    EXPECT_EQ(functionName(button()), "|MGRP VOX");
}

TEST_F(ElementTest, ControllersShareTheirValueAndSendOnlyChanges)
{
    auto& ext = local().midiEngine->externalControl;
    ext->setFromText("USB");
    auto& first = encoder(0);
    auto& second = button(1);
    assign(first, "MIDICC", {4, 7, 90});
    auto words = takeMidi();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0], ce::usbmidi::word(4, 0xB, 0xB4, 7, 90));

    // The second control on channel 5, controller 7 starts with the first one's value (notes are not shared).
    assign(second, "MIDINT", {4, 7});
    EXPECT_EQ(second.params[2]->getIndex(), 0);
    takeMidi();
    assign(second, "MIDICCT");
    EXPECT_EQ(second.params[2]->getIndex(), 90);
    EXPECT_EQ(second.getLastMidiValue(), 90);
    EXPECT_TRUE(takeMidi().empty());

    // A value equal to the last one sent goes nowhere; a new one goes out once and reaches the other control.
    second.params[2]->setIndex(90);
    EXPECT_TRUE(takeMidi().empty());
    second.params[2]->setIndex(20);
    words = takeMidi();
    EXPECT_EQ(words, (std::vector<uint32_t>{ce::usbmidi::word(4, 0xB, 0xB4, 7, 20)}));
    EXPECT_EQ(first.params[2]->getIndex(), 20);
    EXPECT_EQ(first.getLastMidiValue(), 20);

    // A new channel or note sends the next value even when it equals the current one.
    assign(second, "MIDINP", {4, 7});
    EXPECT_EQ(second.getLastMidiValue(), -1);
    second.params[2]->setIndex(20);
    EXPECT_EQ(takeMidi(), (std::vector<uint32_t>{ce::usbmidi::word(4, 0x9, 0x94, 7, 20)}));
}

TEST_F(ElementTest, AReleaseWrittenWhileItsPressIsSentStandsAndGoesOut)
{
    using ce::usbmidi::word;
    local().midiEngine->externalControl->setFromText("USB");
    auto& fader = *mirror().getArea(1)->getLayer(0)->getFader(3);
    fader.assign(ce::faderMidi, 9, 4, ncl::noForce);
    assign(button(1), "MIDICCP", {4, 8});
    assign(button(2), "MIDINP", {4, 60});
    struct Case
    {
        const char* name;
        ncl::Cpar* value;
        uint32_t press, release;
    };
    const Case cases[] = {
        {"MIDICCP", button(1).params[2], word(4, 0xB, 0xB4, 8, 127), word(4, 0xB, 0xB4, 8, 0)},
        {"MIDINP", button(2).params[2], word(4, 0x9, 0x94, 60, 127), word(4, 0x9, 0x94, 60, 0)},
        {"MIDI fader slot", fader.value, word(4, 0xB, 0xB4, 9, 127), word(4, 0xB, 0xB4, 9, 0)},
    };

    ReleaseWhileSending releasing;
    const zarn::test::ScopedDriver use(releasing);
    for (const auto& c : cases)
    {
        releasing.clear();
        releasing.released = c.value;
        c.value->setIndex(127, ncl::noForce, ncl::editorSource);
        engine->waitIdle();
        EXPECT_EQ(c.value->getIndex(), 0) << c.name;
        EXPECT_EQ(releasing.midiOut, (std::vector<uint32_t>{c.press, c.release})) << c.name;
    }
}

TEST_F(ElementTest, AControllerTakesTheValueOfAMidiFaderSlot)
{
    auto& fader = *mirror().getArea(1)->getLayer(0)->getFader(3);
    fader.assign(ce::faderMidi, 7, 4, ncl::noForce);
    fader.value->setIndex(90);
    engine->waitIdle();
    assign(encoder(), "MIDICC", {4, 7});
    EXPECT_EQ(encoder().params[2]->getIndex(), 90);

    // With no other control on the controller the value stays.
    encoder().params[2]->setIndex(33);
    engine->waitIdle();
    assign(encoder(), "MIDICC", {4, 9});
    EXPECT_EQ(encoder().getLastMidiValue(), -1);
    EXPECT_EQ(encoder().params[2]->getIndex(), 33);
}
} // namespace
