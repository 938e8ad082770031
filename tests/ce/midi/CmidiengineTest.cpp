// Tests of the MIDI engine's sends: the controller map, channel-strip and effects feedback with its caches, scene
// change, show control, scene MIDI texts, and the feedback hooks the mixing nodes reach.
#include "ce/midi/Cmidiengine.h"

#include "../FullTreeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ce/user/CuserControls.h"
#include "console/ConsoleLayout.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <gtest/gtest.h>

namespace
{
using Messages = std::vector<std::string>;

class MidiTest : public zarn::test::FullTreeTest
{
protected:
    ce::Cmidiengine& midi() { return *local().midiEngine; }

    /** Sets a service's port selection by name and forgets what went out so far. */
    void use(ncl::Cpar* service, const char* port)
    {
        service->setFromText(port);
        takeMidi();
    }
};

TEST(MidiPositionMap, ControllersSkipTheReservedRanges)
{
    const int positions[][2] = {{0, 12},  {19, 31},  {20, 44},  {39, 63},  {40, 70},
                                {65, 95}, {66, 102}, {75, 111}, {83, 119}, {84, -1}};
    for (const auto& p : positions)
    {
        EXPECT_EQ(ce::controllerOfPosition(p[0]), p[1]) << p[0];
        if (p[1] >= 0)
        {
            EXPECT_EQ(ce::positionOfController(p[1]), p[0]);
        }
    }
    for (int controller : {0, 9, 11, 32, 43, 64, 69, 96, 101, 120, 127})
        EXPECT_EQ(ce::positionOfController(controller), -1) << controller;
}

TEST_F(MidiTest, StripFeedbackGoesOutOnlyWhenChanged)
{
    auto& m = midi();
    use(m.channelControl, "USB");
    // The caches start at 0xFF: the first unmuted strip is sent; the same state again is not.
    m.sendStripMute(0);
    m.sendStripMute(0);
    for (int strip : {19, 20, 40, 66})
        m.sendStripMute(strip);
    EXPECT_EQ(takeMessages(), (Messages{"4: B1 0C 00", "4: B1 1F 00", "4: B1 2C 00", "4: B1 46 00", "4: B1 66 00"}));

    // A fader at its top step sends 127; pans -100, 0 and 100 send 1, 64 and 127. The nodes' own hooks send first
    // (they are waited for), so the calls here find their values sent already.
    engine->strips[3]->fdr->setIndex(1023);
    engine->waitIdle();
    m.sendStripFader(3);
    for (float pan : {-100.0f, 0.0f, 100.0f})
    {
        engine->strips[5]->pan->setValue(pan);
        engine->waitIdle();
        m.sendStripPan(5);
    }
    engine->dcas[15]->fader->setIndex(512);
    engine->muteGroups[7]->mute->setIndex(1);
    engine->waitIdle();
    m.sendDcaFader(15);
    m.sendGroupMute(23);
    m.sendStripFader(76);
    m.sendGroupMute(24);
    EXPECT_EQ(takeMessages(),
              (Messages{"4: B0 0F 7F", "4: B2 11 01", "4: B2 11 40", "4: B2 11 7F", "4: B3 1B 40", "4: B4 2F 7F"}));

    // Nothing while the service is off, and the caches stay as they were.
    use(m.channelControl, "OFF");
    engine->strips[3]->fdr->setIndex(0);
    m.sendStripFader(3);
    EXPECT_TRUE(takeMidi().empty());
}

TEST_F(MidiTest, EffectsFeedbackPerItem)
{
    auto& m = midi();
    auto& unit = engine->fx->unit(1);
    unit.model().setIndex(1);
    engine->waitIdle();
    use(m.fxControl, "DIN");
    m.sendFxFeedback(9, 1);
    m.sendFxFeedback(1, 42);
    m.sendFxFeedback(9, 1);
    EXPECT_EQ(takeMessages(), (Messages{"0: B9 47 7F"}));

    // Item 3 sends every visible parameter of the unit, then only those that changed.
    Messages expected;
    for (int i = 0; i < console::fxParameterCount; ++i)
        if (unit.param(i)->isVisible())
        {
            char text[16];
            std::snprintf(text, sizeof text, "0: B9 %02X %02X", ce::controllerOfPosition(i + 3),
                          std::min((int) (unit.param(i)->getPosition() * 128.0f), 127));
            expected.emplace_back(text);
        }
    ASSERT_FALSE(expected.empty());
    m.sendFxFeedback(1, 3);
    EXPECT_EQ(takeMessages(), expected);
    m.sendFxFeedback(1, 17);
    EXPECT_TRUE(takeMidi().empty());
    unit.param(0)->setPositionChecked(1.0f);
    engine->waitIdle();
    m.sendFxFeedback(1, 3);
    EXPECT_EQ(takeMessages(), (Messages{"0: B9 0F 7F"}));

    // Insert on goes out at every call, and only for a unit that sits in an insert.
    m.sendFxFeedback(1, 0);
    engine->channels[0]->preInsert->ins->setFromText("FX2");
    engine->channels[0]->preInsert->on->setIndex(1);
    takeMidi();
    m.sendFxFeedback(1, 0);
    m.sendFxFeedback(1, 0);
    EXPECT_EQ(takeMessages(), (Messages{"0: B9 0C 7F", "0: B9 0C 7F"}));
}

TEST_F(MidiTest, SceneChangeAndShowControl)
{
    auto& m = midi();
    auto& library = *local().library;
    use(m.sceneChange, "DIN");
    use(m.showControl, "USB");
    library.setCount(200);
    m.sendSceneChange(130);
    library.setCount(100);
    m.sendSceneChange(5);
    m.sendSceneChange(100);
    m.sendSceneChange(-1);
    EXPECT_EQ(takeMessages(), (Messages{"0: B6 00 01", "0: C6 02", "0: C6 05"}));

    for (int number : {1, 0, 16385, 16384, INT_MIN, INT_MAX})
        m.sendShowControl(number);
    EXPECT_EQ(takeMessages(), (Messages{"4: B7 00 00", "4: C7 00", "4: B7 00 7F", "4: C7 7F"}));
}

TEST_F(MidiTest, SceneMidiTexts)
{
    auto& m = midi();
    use(m.sceneMidi, "DIN");
    struct Case
    {
        const char* text;
        Messages messages;
    };
    const Case cases[] = {
        {"90 3C 7F 3C 00", {"0: 90 3C 7F", "0: 90 3C 00"}},
        {"U:B0 07 64", {"4: B0 07 64"}},
        {"F0 7D 10 20 30 40 50 60 F7", {"0: F0 7D 10 20 30 40 50 60 F7"}},
        {"c0 5 7,C", {"0: C0 05", "0: C0 07"}},
        {"U:90 3C 7F D:80 3C 00 5:1", {"4: 90 3C 7F", "0: 80 3C 00"}},
        {"F0 01 F6 02 03 F7 FE F8", {"0: F6", "0: 02 03 F7", "0: F8"}},
        {"F2 01 02 03", {"0: F2 01 02"}},
        {"", {}},
    };
    for (const auto& c : cases)
    {
        m.sendSceneMidi(c.text, 1000);
        EXPECT_EQ(takeMessages(), c.messages) << c.text;
    }
    // A system exclusive goes out in words of CIN 4, 4 and 7.
    m.sendSceneMidi("F0 7D 10 20 30 40 50 60 F7", 1000);
    const auto words = takeMidi();
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0] >> 24, 0x04u);
    EXPECT_EQ(words[1] >> 24, 0x04u);
    EXPECT_EQ(words[2] >> 24, 0x07u);

    // Only the given length is read, whether or not a zero ends the text there.
    const char unterminated[] = {'9', '0', ' ', '4', '0', ' ', '7', 'F', ' ', '9', '0'};
    m.sendSceneMidi(unterminated, 9);
    EXPECT_EQ(takeMessages(), (Messages{"0: 90 40 7F"}));
    use(m.sceneMidi, "OFF");
    m.sendSceneMidi("90 3C 7F", 1000);
    EXPECT_TRUE(takeMidi().empty());
}

TEST_F(MidiTest, ControlsOfCustomControlsAndTheGeneralSend)
{
    auto& m = midi();
    auto& note = button();
    assign(note, "MIDINT", {0, 60});
    takeMidi();
    // With "enmidicc" off nothing goes out, but the note buttons still take the value.
    m.sendNote(0, 60, 100, nullptr);
    m.sendProgramChange(0, 5);
    EXPECT_TRUE(takeMidi().empty());
    EXPECT_EQ(note.params[2]->getIndex(), 100);
    EXPECT_EQ(note.getLastMidiValue(), 100);

    use(m.externalControl, "DIN");
    m.sendProgramChange(3, 127);
    m.sendProgramChange(3, 128);
    m.sendPositionCc(2, 15, 83, 300);
    m.sendPositionCc(1, 0, 0, -4);
    m.sendPositionCc(0, 0, 0, 1);
    m.sendPositionCc(1, 16, 0, 1);
    m.sendPositionCc(1, 0, 84, 1);
    EXPECT_EQ(takeMessages(), (Messages{"0: C3 7F", "4: BF 77 7F", "0: B0 0C 00"}));
}

TEST_F(MidiTest, TheMixingNodesReachTheFeedbackThroughTheInstalledHooks)
{
    use(midi().channelControl, "DIN");
    use(midi().fxControl, "USB");
    engine->strips[2]->fdr->setIndex(1023);
    engine->dcas[0]->mute->setIndex(1);
    engine->fx->unit(0).fxMix().setValue(0.0f);
    const auto messages = takeMessages();
    for (const char* expected : {"0: B0 0E 7F", "0: B4 0C 7F", "4: B8 0D 00"})
        EXPECT_NE(std::find(messages.begin(), messages.end(), expected), messages.end()) << expected;
}
} // namespace
