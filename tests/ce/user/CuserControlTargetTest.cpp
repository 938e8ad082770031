// Tests of what user-control assignments act on, and of the DAW buttons they press.
#include "../FullTreeTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "ae/Ccards.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ae/Cmoncfg.h"
#include "ae/Csolocfg.h"
#include "ae/Ctalkback.h"
#include "ce/midi/UsbMidi.h"
#include "ce/user/CuserControls.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

#include <gtest/gtest.h>

namespace
{
using TargetTest = zarn::test::FullTreeTest;
using ce::usbmidi::word;

// Gives the fixture's encoder and button one assignment after another and compares the parameter
// each acts on with the expected object in the engine, the local tree or the mirror tree. In both
// tables assign() sets type and indices, targetOf() resolves the pointer, and nullptr stands for
// an assignment without a target. Targets are compared by address, so a parameter with the same
// value in the wrong tree fails. The last test also presses DAW buttons and compares the MIDI
// words that takeMidi() hands over and clears, so what one step sends has to be taken before the
// next is judged.
TEST_F(TargetTest, EncoderTargets)
{
    auto& e = encoder();
    auto* main2 = engine->mains[1];

    // The selected-send encoder works on the selected strip: main 2 sends only to the matrices.
    local().selectedStrip->setIndex(65);
    // Strip 65 is main 2. Destination 2 is a bus, which a main cannot feed, so there is no target.
    // Destination 21 is the second matrix, and its send slot is 21 - 4 = 17 because the four mains
    // at 16 to 19 take no slot.
    assign(e, "SSND", {2});
    EXPECT_EQ(targetOf(e), nullptr);
    assign(e, "SSND", {21});
    EXPECT_EQ(targetOf(e), main2->send[17]->level);
    // Strip 70 is a matrix and has no such send. The encoder is not assigned again, which shows
    // that the target follows the selection at the time of the query.
    local().selectedStrip->setIndex(70);
    EXPECT_EQ(targetOf(e), nullptr);

    struct Case
    {
        const char* type;
        std::initializer_list<int> indices;
        ncl::Cpar* target;
    };
    auto& fx3 = engine->fx->unit(2);
    // FSND takes a strip and a destination: 18 is main 18 - 16 = 2 and so lands on mainSend[2],
    // while 3 stays send[3]. Strip 66 is a main and has no bus send. PAN 75 is matrix 75 - 68 = 7.
    // The letter of an SD type picks index 0 for A and 1 for B.
    const Case cases[] = {
        {"FSND", {4, 18}, engine->channels[4]->mainSend[2]->level},
        {"FSND", {4, 3}, engine->channels[4]->send[3]->level},
        {"FSND", {66, 3}, nullptr},
        {"FX", {2, 40}, &fx3.fxMix()},
        {"FX", {2, 0}, fx3.param(0)},
        {"MON", {2}, engine->config->talkback->level},
        {"MON", {1}, engine->config->monitor[1]->level},
        {"OTHER", {0}, local().config->lights->lamp},
        {"DCA", {15}, engine->dcas[15]->fader},
        {"PAN", {75}, engine->matrices[7]->pan},
        {"SD A", {0}, &ae::Ccards::getInstance()->stat(0).etime},
        {"SD B", {1}, local().userControls->markerPosition[1]},
        {"SD B", {2}, local().userControls->sessionPosition[1]},
    };
    for (const auto& c : cases)
    {
        assign(e, c.type, c.indices);
        EXPECT_EQ(targetOf(e), c.target) << c.type << " " << *c.indices.begin();
    }
    // A MIDI controller assignment has no console parameter behind it, so the encoder acts on its
    // own third parameter, the one that holds the value.
    assign(e, "MIDICC", {1, 2});
    EXPECT_EQ(targetOf(e), e.params[2]);

    // The outputs start with values that no correct result leaves in place, so a resolveTarget()
    // that fails to fill one of them shows up. The parameters handed back are the element's own
    // and not copies.
    unsigned function = 99;
    ncl::Cpar* params[3] = {};
    ncl::Cpar* target = nullptr;
    e.resolveTarget(&target, &function, params);
    EXPECT_EQ(function, (unsigned) ce::encoderMidiCc);
    EXPECT_EQ(params[1], e.params[1]);
}

TEST_F(TargetTest, ButtonTargets)
{
    auto& b = button();
    auto* solo = engine->config->solo;
    struct Case
    {
        const char* type;
        std::initializer_list<int> indices;
        ncl::Cpar* target;
    };
    // Strip 40 is the first aux, which has a pre insert but no post insert, hence nullptr for INS2
    // and a target for INS1. GPIO 0 and 4 share one state parameter, while from 8 on the index
    // counts switches: 14 is switch 14 - 8 = 6. OTHER 4, 5 and 6 share one parameter as well, so
    // the target alone does not tell these buttons apart.
    const Case cases[] = {
        {"INS2", {40}, nullptr},
        {"INS2", {0}, engine->channels[0]->postInsert->on},
        {"INS1", {40}, engine->auxes[0]->preInsert->on},
        {"SOLO", {3}, engine->strips[3]->soloLed},
        {"FSTART", {2}, engine->strips[2]->effectiveFdr},
        {"MGRP", {7}, engine->muteGroups[7]->mute},
        {"DCAMUTE", {3}, engine->dcas[3]->mute},
        {"GPIO", {0}, local().gpio[0]->gpioState},
        {"GPIO", {4}, local().gpio[0]->gpioState},
        {"GPIO", {8}, engine->switches[0]},
        {"GPIO", {14}, engine->switches[6]},
        {"OTHER", {4}, solo->monitorBus},
        {"OTHER", {5}, solo->monitorBus},
        {"OTHER", {6}, solo->monitorBus},
        {"OTHER", {1}, engine->config->talkback->channels[1]->on},
        {"OTHER", {3}, local().dawEngine->dawOn},
        {"OTHER", {12}, local().userControls->fixedFader},
        {"OTHER", {20}, solo->mainTap},
        {"OTHER", {27}, local().userControls->selectedLayer},
        {"SPILL", {3}, local().getArea(3)->spillSelection},
        {"CHPAGE", {0}, local().pageIndex},
        {"SOF", {9}, local().sendsOnFader},
        {"DAWENC", {26}, local().dawEngine->strips[2]->ringCentre},
        {"DAWENC", {2}, local().dawEngine->commonPush},
        {"DAWENC", {48}, local().dawEngine->commonPush},
        {"MIDIPGM", {0}, local().userControls->programChange},
        {"USBPR", {6}, &engine->player->actstate},
        {"USBPR", {7}, &engine->recorder->actstate},
        {"SDRECA", {6}, &ae::Ccards::getInstance()->stat(0).markerpos},
        {"SDRECA", {11}, local().userControls->sessionPosition[0]},
        {"SDRECB", {12}, &ae::Ccards::getInstance()->stat(1).sessionpos},
        {"MARKERB", {3}, &ae::Ccards::getInstance()->stat(1).markerpos},
    };
    for (const auto& c : cases)
    {
        assign(b, c.type, c.indices);
        EXPECT_EQ(targetOf(b), c.target) << c.type << " " << *c.indices.begin();
    }

    // Show control follows the library window's mode: the console's library in "MIXER", the editor's otherwise.
    assign(b, "SHOWCTL");
    // The mode does not belong to either tree and is changed after the assignment, so the button
    // has to look it up at each query. It stays at 0 for the SCENES check below, which therefore
    // expects the mirror's library.
    auto& libraryMode = ce::getLibraryWindowMode();
    libraryMode.setIndex(1);
    EXPECT_EQ(targetOf(b), local().library->activeShow);
    libraryMode.setIndex(0);
    EXPECT_EQ(targetOf(b), mirror().library->activeShow);
    assign(b, "SCENES");
    EXPECT_EQ(targetOf(b), mirror().library->activeId);
}

TEST_F(TargetTest, DawButtonsFollowTheEmulation)
{
    auto& b = button();
    auto& daw = *local().dawEngine;
    auto& user = *mirror().userControls;
    daw.enable->setIndex(1);
    // Drops anything queued by switching the DAW link on, so that the comparisons below see only
    // what the presses send.
    takeMidi();

    // SHUTTLE has no Mackie note: no target, not available, and a press sends nothing.
    assign(b, "DAWBTN", {11});
    EXPECT_EQ(targetOf(b), nullptr);
    EXPECT_FALSE(daw.hasButton(11));
    user.pressDawButton(11, true);
    EXPECT_TRUE(takeMidi().empty());

    // In HUI it lights button 46 (zone 13, port 6) and a press sends switch 110.
    daw.emulation->setFromText("HUI");
    EXPECT_EQ(targetOf(b), daw.lights[46]);
    EXPECT_TRUE(daw.hasButton(11));
    user.pressDawButton(11, true);
    user.pressDawButton(11, false);
    // Each change takes two controller messages: 0x0F selects the zone, then 0x2F carries the
    // port, with 0x40 added for a press. Switch 110 is 13 * 8 + 6, so the press ends in 0x46 and
    // the release in 0x06.
    EXPECT_EQ(takeMidi(), (std::vector<uint32_t>{word(0, 0xB, 0xB0, 0x0F, 13), word(0, 0xB, 0xB0, 0x2F, 0x46),
                                                 word(0, 0xB, 0xB0, 0x0F, 13), word(0, 0xB, 0xB0, 0x2F, 0x06)}));

    // "AUTO [SEL]" holds while the button is down in HUI and does not exist in MCU.
    user.pressDawButton(115, true);
    EXPECT_EQ(daw.buttonSelectAuto->getIndex(), 1);
    user.pressDawButton(115, false);
    EXPECT_EQ(daw.buttonSelectAuto->getIndex(), 0);
    daw.emulation->setFromText("MCU");
    EXPECT_FALSE(daw.hasButton(115));
    // The parameter was left at 0 by the release above, so a press that still reached it in MCU
    // would show as 1.
    user.pressDawButton(115, true);
    EXPECT_EQ(daw.buttonSelectAuto->getIndex(), 0);

    // "FADER TOUCH" in MCU toggles on each press, ignores the release and sends nothing.
    assign(b, "DAWBTN", {112});
    EXPECT_EQ(targetOf(b), daw.buttonSelectTouch);
    user.pressDawButton(112, true);
    user.pressDawButton(112, false);
    EXPECT_EQ(daw.buttonSelectTouch->getIndex(), 1);
    user.pressDawButton(112, true);
    EXPECT_EQ(daw.buttonSelectTouch->getIndex(), 0);
    EXPECT_TRUE(takeMidi().empty());

    // STOP over USB goes to the master unit on cable 1; nothing at all while DAW ENABLE is off.
    daw.connection->setFromText("USB");
    daw.enable->setIndex(1);
    user.pressDawButton(0, true);
    // A single note-on for note 93 at full velocity. The 1 in front is the cable number, where the
    // HUI words above had 0.
    EXPECT_EQ(takeMidi(), (std::vector<uint32_t>{word(1, 0x9, 0x90, 93, 0x7F)}));
    // Pressing button 0 goes by its number and does not touch the assignment of b, which still
    // names button 112.
    EXPECT_EQ(targetOf(b), daw.buttonSelectTouch);
    daw.enable->setIndex(0);
    user.pressDawButton(0, true);
    EXPECT_FALSE(daw.hasButton(0));
    EXPECT_TRUE(takeMidi().empty());
    // Nothing is compared after this press: the test only needs the call to return while the DAW
    // link is off.
    user.pressDawButton(118, true);
}
} // namespace
