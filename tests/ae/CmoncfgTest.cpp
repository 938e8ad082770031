// Tests of the monitor outputs and talkback: effective monitor level, group membership and talk tags.
#include "ae/Cmoncfg.h"

#include "MixingTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "ae/Ctalkback.h"

namespace
{
using namespace zarn::test;
using ae::Cmoncfg;

class CmoncfgTest : public AudioEngineTest
{
protected:
    void SetUp() override
    {
        AudioEngineTest::SetUp();
        // With both stored levels at 0 dB, a dim or DCA offset can be read straight off the
        // effective level: a 20 dB dim shows as -20.
        run("/cfg.mon.1.lvl=0,/cfg.mon.2.lvl=0");
    }

    // The index counts from zero, so level(0) belongs to cfg.mon.1, the phones, and level(1) to
    // cfg.mon.2, the speakers.
    float level(int monitor) { return engine->config->monitor[monitor]->activeLevel->getValue(); }
};

TEST_F(CmoncfgTest, ShapeAndDefaults)
{
    auto& a = *engine->config->monitor[0];
    EXPECT_EQ(childKeys(a),
              (std::vector<std::string>{"$lvl", "lvl", "inv", "pan", "wid", "eq", "lim", "dly", "dim", "pfldim",
                                        "eqbdtrim", "srclvl", "srcmix", "src", "dirin", "$lvlact", "tags"}));
    EXPECT_STREQ(a.level->getLabel(), "PHONES");
    EXPECT_STREQ(engine->config->monitor[1]->level->getLabel(), "SPEAKERS");
    EXPECT_EQ(a.dim->getValue(), 20.0f);
    EXPECT_EQ(a.dim->getPosition(), 0.5f);
    EXPECT_EQ(a.width->getValue(), 100.0f);
    EXPECT_NEAR(a.delay->distance->getValue(), 0.1f, 1e-6f);
    EXPECT_EQ(a.source->getSteps(), 37);
    EXPECT_EQ(a.directInput->getSteps(), 77);
    EXPECT_EQ(a.meters[0], -30720);
}

TEST_F(CmoncfgTest, TalkChannelsDimTheMonitorsByTheLargerDim)
{
    // Dims don't add up: with 20 dB and 10 dB both active the result is -20, not -30. Releasing A
    // leaves B's 10 dB in force.
    run("/cfg.talk.A.mondim=20,/cfg.talk.B.mondim=10,/cfg.talk.A.$on=1,/cfg.talk.B.$on=1");
    EXPECT_NEAR(level(0), -20.0f, 0.05f);
    EXPECT_NEAR(level(1), -20.0f, 0.05f);
    run("/cfg.talk.A.$on=0");
    EXPECT_NEAR(level(0), -10.0f, 0.05f);
    run("/cfg.talk.B.$on=0");
    EXPECT_NEAR(level(0), 0.0f, 0.05f);
}

TEST_F(CmoncfgTest, SoloModeAndMonitorBusCutTheOtherMonitor)
{
    // Choosing PH in LIVE mode cuts nothing by itself; the speakers drop to the -144 floor once a
    // solo is active.
    run("/cfg.solo.mode=LIVE,/cfg.solo.mon=PH");
    EXPECT_NEAR(level(0), 0.0f, 0.05f);
    EXPECT_NEAR(level(1), 0.0f, 0.05f);

    run("/bus.3.$solo=1");
    EXPECT_NEAR(level(0), 0.0f, 0.05f);
    EXPECT_EQ(level(1), -144.0f);
    run("/cfg.solo.mon=PH+SPK");
    EXPECT_NEAR(level(1), 0.0f, 0.05f);

    // In STUDIO mode the choice applies without a solo: bus 3 is released here, yet the phones are
    // cut.
    run("/bus.3.$solo=0,/cfg.solo.mode=STUDIO,/cfg.solo.mon=SPK");
    EXPECT_EQ(level(0), -144.0f);
    EXPECT_NEAR(level(1), 0.0f, 0.05f);
}

TEST_F(CmoncfgTest, TaggedMonitorFollowsItsDca)
{
    // The DCA moves before the monitor is tagged, which shows that membership, not the fader
    // alone, lowers the level.
    run("/dca.3.fdr=-5");
    EXPECT_NEAR(level(0), 0.0f, 0.05f);
    for (auto* group : engine->groups)
        EXPECT_EQ(group->members[Cmoncfg::memberBase], 0);

    // Tagging must apply the DCA's present fader at once: 0 dB plus -5 dB gives -5, with no
    // further fader move.
    run("/cfg.mon.1.tags=#D3");
    EXPECT_EQ(engine->dcas[2]->members[Cmoncfg::memberBase], 1);
    EXPECT_NEAR(level(0), -5.0f, 0.05f);
    run("/dca.3.mute=1");
    EXPECT_EQ(level(0), -144.0f);
    EXPECT_NEAR(level(1), 0.0f, 0.05f);
}

TEST_F(CmoncfgTest, WhileConnectedTheLevelIsLeftToTheConsole)
{
    ConnectedScope connected;
    run("/cfg.mon.1.lvl=-12");
    EXPECT_NEAR(level(0), 0.0f, 0.05f);
}

TEST_F(CmoncfgTest, TalkTagsMuteAndSoloStrips)
{
    // TALKA.ON holds the strip muted until A talks, TALK.S solos it for either talk channel, and
    // TALKB.S solos it for B alone. Channel 4 has no tag and must stay untouched.
    engine->channels[0]->tags->addTags("TALKA.ON", -1);
    engine->channels[1]->tags->addTags("TALK.S", -1);
    run("/ch.3.tags=TALKB.S");
    run("/cfg.talk.B.$on=1");
    EXPECT_TRUE(engine->channels[0]->mute->isOn());
    EXPECT_TRUE(engine->channels[1]->solo->isOn());
    EXPECT_TRUE(engine->channels[2]->solo->isOn());

    run("/cfg.talk.B.$on=0,/cfg.talk.A.$on=1");
    EXPECT_FALSE(engine->channels[0]->mute->isOn());
    EXPECT_TRUE(engine->channels[1]->solo->isOn());
    EXPECT_FALSE(engine->channels[2]->solo->isOn());
    EXPECT_FALSE(engine->channels[3]->mute->isOn());
}
} // namespace
