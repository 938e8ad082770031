// Tests of the DCA and mute groups and of the strip apply hook's effective fader and mute.
#include "ae/Cgroup.h"

#include "MixingTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cchannel.h"
#include "ae/CparTag.h"
#include "ncl/Cstrref.h"
#include "support/SeamRecorders.h"

#include <vector>

namespace
{
using namespace zarn::test;
using ae::Cgroup;

TEST(CgroupShapeTest, TagsNumbersAndParameters)
{
    // The constructor takes a zero-based index, while tag and node index count from one: index 2
    // gives "#D3" and node 3.
    Cgroup dca3(2, Cgroup::kindDca, ae::CparTag::dcaTagFormat);
    EXPECT_STREQ(dca3.tagText.getText(), "#D3");
    EXPECT_EQ(dca3.tagHash, ae::CparTag::tagHash("#d3", 3));
    EXPECT_EQ(dca3.groupNumber, 2);
    EXPECT_EQ(dca3.getNodeIndex(), 3);
    EXPECT_EQ(childKeys(dca3),
              (std::vector<std::string>{"name", "col", "icon", "led", "mute", "fdr", "$solo", "$sololed", "mon"}));

    Cgroup mute2(1, Cgroup::kindMuteGroup, ae::CparTag::muteGroupTagFormat);
    EXPECT_STREQ(mute2.tagText.getText(), "#M2");
    // Group numbers run on from the 16 DCAs into the mute groups, so the mute group with index 1
    // has number 16 + 1 = 17. nameText is looked up with this common number.
    EXPECT_EQ(mute2.groupNumber, 17);
    EXPECT_EQ(childKeys(mute2), (std::vector<std::string>{"name", "mute"}));
    EXPECT_EQ(Cgroup::nameText(17), mute2.name->getString());
}

TEST(CgroupShapeTest, MetersAreKeptOnlyWhileConnected)
{
    Cgroup mute1(0, Cgroup::kindMuteGroup, ae::CparTag::muteGroupTagFormat);
    int l = 0, r = 0;
    mute1.getMeters(&l, &r, 1);
    EXPECT_EQ(l, -32768);

    // Without a connection the passed levels are dropped: the entry reads -30720 and not -10. The
    // same call inside the connected scope stores them unchanged.
    mute1.setMeters(-10, -20, 0);
    EXPECT_EQ(mute1.meters[0][0], -30720);
    ConnectedScope connected;
    mute1.setMeters(-10, -20, 0);
    EXPECT_EQ(mute1.meters[0][1], -20);
}

class CgroupTest : public AudioEngineTest
{
protected:
    // The helpers take the channel number as used in the paths, counted from one, and subtract one
    // for the engine's array.
    ae::Cchannel& channel(int n) { return *engine->channels[n - 1]; }
    float fdr(int n) { return channel(n).effectiveFdr->getValue(); }
    // The index tells where a mute comes from: 0 is not muted, 1 the strip's own mute, 2 a mute
    // from a group or a linked main.
    int mute(int n) { return channel(n).effectiveMute->getIndex(); }
};

TEST_F(CgroupTest, MembershipFollowsTheTags)
{
    channel(3).tags->addTags("#D1,#M2", -1);
    run("/bus.1.tags=#D16");
    // Member entries are indexed by the zero-based strip number across strip kinds: channel 3 is
    // entry 2 and bus 1 is entry 48.
    EXPECT_EQ(engine->dcas[0]->members[2], 1);
    EXPECT_EQ(engine->muteGroups[1]->members[2], 1);
    EXPECT_EQ(engine->dcas[1]->members[2], 0);
    EXPECT_EQ(engine->dcas[15]->members[48], 1);
    run("/ch.3.tags=");
    EXPECT_EQ(engine->dcas[0]->members[2], 0);
}

TEST_F(CgroupTest, DcaFaderAndMute)
{
    run("/ch.1.tags=#D1,/ch.1.fdr=0,/dca.1.fdr=-10");
    EXPECT_NEAR(fdr(1), -10.0f, 0.01f);

    // By default a DCA mute works through the fader: the member drops to -144 dB and its mute
    // index stays 0. With dcamgrp on it acts like a mute group instead, so the fader returns to
    // -10 dB and the mute index becomes 2.
    run("/dca.1.mute=1");
    EXPECT_EQ(fdr(1), -144.0f);
    EXPECT_EQ(mute(1), 0);

    run("/cfg.dcamgrp=1");
    EXPECT_NEAR(fdr(1), -10.0f, 0.01f);
    EXPECT_EQ(mute(1), 2);

    // The strip's own mute takes precedence in the index: it reads 1 although the DCA mute is
    // still on.
    run("/ch.1.mute=1");
    EXPECT_EQ(mute(1), 1);
}

TEST_F(CgroupTest, StripAtTheFloorIgnoresItsDcas)
{
    // A fader at minus infinity stays at -144 dB and does not become -139 through the DCA's +5.
    // Above the floor the values add: -20 + 5 = -15.
    run("/ch.2.tags=#D1,/dca.1.fdr=5,/ch.2.fdr=-oo");
    EXPECT_EQ(fdr(2), -144.0f);
    run("/ch.2.fdr=-20");
    EXPECT_NEAR(fdr(2), -15.0f, 0.05f);
}

TEST_F(CgroupTest, MuteGroupClearsTheOverrideOfItsMembers)
{
    // The override is set before the group mutes, and the mute clears it. Releasing the group then
    // leaves the channel open. In the next test the override comes after the mute and lifts it.
    run("/ch.7.tags=#M1,/ch.7.$muteovr=1");
    run("/mgrp.1.mute=1");
    EXPECT_EQ(mute(7), 2);
    EXPECT_EQ(channel(7).muteOverride->getIndex(), 0);
    run("/mgrp.1.mute=0");
    EXPECT_EQ(mute(7), 0);
}

TEST_F(CgroupTest, MuteOverrideOfTheControlEngineLiftsAGroupMute)
{
    run("/$ctl.cfg.muteovr=1,/ch.8.tags=#M3,/mgrp.3.mute=1");
    EXPECT_EQ(mute(8), 2);
    run("/ch.8.$muteovr=1");
    EXPECT_EQ(mute(8), 0);
    EXPECT_EQ(channel(8).muteOverride->getIndex(), 1);
    run("/ch.8.$muteovr=0");
    EXPECT_EQ(mute(8), 2);
    run("/mgrp.3.mute=0");
    EXPECT_EQ(mute(8), 0);
}

TEST_F(CgroupTest, SoloOfADcaLightsTheSurfaceStripThatShowsIt)
{
    ScopedSurface bridge;
    // The surface reports strip 79 as shown, which is DCA 4, and only a shown strip can have its
    // solo light set here.
    bridge.surface.shown = {79};
    run("/dca.4.$solo=1");
    ASSERT_FALSE(bridge.surface.soloLeds.empty());
    EXPECT_EQ(bridge.surface.soloLeds.back(), std::make_pair(79, 1));
}

TEST_F(CgroupTest, FeedbackGoesToTheControlEngineWhenItExists)
{
    // This change runs before the recorder exists and must not appear in the list. The recorded
    // numbers are the zero-based group numbers: DCA 2 is 1 and mute group 4 is 16 + 3 = 19.
    run("/dca.2.fdr=-5");
    RecordedMidiFeedback feedback;
    run("/dca.2.fdr=-6,/mgrp.4.mute=1");
    const std::vector<RecordedMidiFeedback::Call> expected = {{RecordedMidiFeedback::dcaFader, 1, 0},
                                                              {RecordedMidiFeedback::groupMute, 19, 0}};
    EXPECT_EQ(feedback.take(), expected);
}

TEST_F(CgroupTest, WhileConnectedOnlyTheMembershipIsKept)
{
    run("/dca.1.fdr=-10");
    // The value is taken before connecting, because the effective fader must stay as it was even
    // though tag, fader and mute all change. Only the member entry follows.
    const float before = fdr(9);
    ConnectedScope connected;
    run("/ch.9.tags=#D1,/ch.9.fdr=-3,/ch.9.mute=1");
    EXPECT_EQ(engine->dcas[0]->members[8], 1);
    EXPECT_EQ(fdr(9), before);
    EXPECT_EQ(mute(9), 0);
}

TEST_F(CgroupTest, TalkbackStripFollowsTheTalkChannels)
{
    // Assigned as talkback, the strip is closed while no talk channel is on, whatever its fader
    // says. Once talk B is on, it takes the talk level of -5 dB instead of its own fader at 0 and
    // ignores its own mute.
    run("/cfg.talk.assign=CH40,/cfg.talk.lvl=-5,/ch.40.fdr=0");
    EXPECT_EQ(mute(40), 1);
    EXPECT_EQ(fdr(40), -144.0f);
    run("/cfg.talk.B.$on=1,/ch.40.mute=1");
    EXPECT_EQ(mute(40), 0);
    EXPECT_NEAR(fdr(40), -5.0f, 0.01f);
}

TEST_F(CgroupTest, LinkedMainsAddMainOne)
{
    // The link covers mains 2 and 3, so main 3 gets -2 + -4 = -6 dB, while main 4 keeps its -2.
    // The mute of main 1 reaches the linked mains in the same way, as index 2.
    run("/main.1.fdr=-4,/main.3.fdr=-2,/main.4.fdr=-2,/cfg.mainlink=2-3");
    EXPECT_NEAR(engine->mains[2]->effectiveFdr->getValue(), -6.0f, 0.02f);
    EXPECT_NEAR(engine->mains[3]->effectiveFdr->getValue(), -2.0f, 0.02f);
    run("/main.1.mute=1");
    EXPECT_EQ(engine->mains[1]->effectiveMute->getIndex(), 2);
    EXPECT_EQ(engine->mains[3]->effectiveMute->getIndex(), 0);
}
} // namespace
