// Tests of the bus, matrix and main sends: their parameters and the send words with talkback routing and dim.
#include "ae/Cchsend.h"

#include "MixingTestSupport.h"
#include "ae/Cchannel.h"
#include "models/dspblocks/DspAddressTables.h"
#include "models/dspblocks/PanLaw.h"

#include <cmath>

namespace
{
using namespace zarn::test;

class CchsendTest : public AudioEngineTest
{
protected:
    /** The left level word of send b from source s on route, as last written; NaN when never written. */
    float sendLeft(SendRoute route, int s, int b)
    {
        const auto& area = sendArea(route);
        // Sources are stored in pairs. Each pair takes levelStride words, with four words per send
        // inside it, and the odd source of the pair uses the upper two. For source 3 and send 2
        // the offset is one stride plus 8 plus 2.
        const uint32_t address =
            area.levelBase + area.levelStride * (uint32_t) (s >> 1) + 4u * (uint32_t) b + 2u * (uint32_t) (s & 1);
        // NaN fails any tolerance check, so a word that was never written cannot pass as silence.
        return driver.floatAt(address).value_or(std::nanf(""));
    }

    /** The left level word of a centred send at levelDb. */
    static float centred(float levelDb) { return panLaw(0.0f).left * std::pow(10.0f, levelDb / 20.0f); }
};

// Sends from a channel have a mode and a pan, whereas those from a bus have just a switch, a level
// and a pre setting.
TEST_F(CchsendTest, ParametersByKind)
{
    auto* channelSend = engine->channels[0]->send[16];
    EXPECT_STREQ(channelSend->getName(), "MX1");
    EXPECT_EQ(childKeys(*channelSend), (std::vector<std::string>{"on", "lvl", "pon", "mode", "plink", "pan"}));
    EXPECT_EQ(channelSend->pan->getSteps(), 201);
    EXPECT_EQ(childKeys(*engine->busSide[0]->send[3]), (std::vector<std::string>{"on", "lvl", "pre"}));
    EXPECT_STREQ(engine->busSide[0]->mainSend[2]->level->getLabel(), "MAIN 3");

    // The send of bus 5 to itself exists, so the slots stay aligned with the targets, but its
    // parameters are read-only. The send to bus 6 next to it can be changed.
    auto* own = engine->busSide[4]->send[4];
    EXPECT_TRUE(own->on->isReadOnly());
    EXPECT_TRUE(own->level->isReadOnly());
    EXPECT_TRUE(own->pre->isReadOnly());
    EXPECT_FALSE(engine->busSide[4]->send[5]->on->isReadOnly());
}

// In GRP mode the level of -20 dB is ignored and the word is that of a 0 dB send. The on switch
// still counts.
TEST_F(CchsendTest, GroupModeSendsUnityWhateverTheLevel)
{
    run("/ch.2.send.3.lvl=-20,/ch.2.send.3.mode=GRP,/ch.2.send.3.on=1");
    EXPECT_NEAR(sendLeft(SendRoute::channelToBus, 1, 2), centred(0.0f), 1e-5f);
    run("/ch.2.send.3.on=0");
    EXPECT_NEAR(sendLeft(SendRoute::channelToBus, 1, 2), 0.0f, 1e-6f);
}

// A send in PRE mode goes silent with the channel's mute unless pon is set, which brings it back
// at its own level of -6 dB with the mute still on.
TEST_F(CchsendTest, PreSendWithoutPreOnFollowsTheMute)
{
    run("/ch.4.send.1.lvl=-6,/ch.4.send.1.mode=PRE,/ch.4.send.1.on=1");
    EXPECT_NEAR(sendLeft(SendRoute::channelToBus, 3, 0), centred(-6.0f), 1e-5f);
    run("/ch.4.mute=1");
    EXPECT_NEAR(sendLeft(SendRoute::channelToBus, 3, 0), 0.0f, 1e-6f);
    run("/ch.4.send.1.pon=1");
    EXPECT_NEAR(sendLeft(SendRoute::channelToBus, 3, 0), centred(-6.0f), 1e-5f);
}

// With talkback assigned to channel 40, switching it on opens that channel's send to bus 4 at 0
// dB. The sends of other channels and auxes to the same bus drop by busdim, here from 0 to -10 dB.
TEST_F(CchsendTest, TalkbackRoutesChannel40AndDimsTheOtherSends)
{
    run("/ch.1.send.4.on=1,/ch.1.send.4.lvl=0,/aux.2.send.4.on=1,/aux.2.send.4.lvl=0");
    run("/cfg.talk.assign=CH40,/cfg.talk.A.busdim=10,/cfg.talk.A.B4=1,/cfg.talk.A.$on=1");
    EXPECT_NEAR(sendLeft(SendRoute::channelToBus, 39, 3), centred(0.0f), 1e-5f);
    EXPECT_NEAR(sendLeft(SendRoute::channelToBus, 0, 3), centred(-10.0f), 1e-5f);
    EXPECT_NEAR(sendLeft(SendRoute::auxToBus, 1, 3), centred(-10.0f), 1e-5f);

    run("/cfg.talk.A.$on=0");
    // Switching off undoes both effects: channel 40 leaves the bus and the dimmed send returns to
    // its own level.
    EXPECT_NEAR(sendLeft(SendRoute::channelToBus, 39, 3), 0.0f, 1e-6f);
    EXPECT_NEAR(sendLeft(SendRoute::channelToBus, 0, 3), centred(0.0f), 1e-5f);
}

// With plink at 2 the send's pan mirrors the strip's: 30 becomes -30. It is taken over when the
// link is set and again with each later move of the strip's pan.
TEST_F(CchsendTest, LinkedPanFollowsTheStrip)
{
    run("/ch.6.pan=30,/ch.6.send.2.plink=2");
    EXPECT_EQ(engine->channels[5]->send[1]->pan->getValue(), -30.0f);
    run("/ch.6.pan=-40");
    EXPECT_EQ(engine->channels[5]->send[1]->pan->getValue(), 40.0f);
}

TEST_F(CchsendTest, BusSendIsSilencedByTheBusMute)
{
    run("/bus.2.send.MX3.on=1,/bus.2.send.MX3.lvl=-3");
    // The bus to matrix word is the plain level, without the pan law factor used for channels: -3
    // dB is about 0.708.
    EXPECT_NEAR(sendLeft(SendRoute::busToMatrix, 1, 2), std::pow(10.0f, -3.0f / 20.0f), 1e-5f);
    run("/bus.2.mute=1");
    EXPECT_NEAR(sendLeft(SendRoute::busToMatrix, 1, 2), 0.0f, 1e-6f);
}
} // namespace
