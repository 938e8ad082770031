// Tests of the input sources: headamp ranges, stereo partners, TELLIX signals, mute states and source links.
#include "IoTestSupport.h"
#include "ae/Cgroup.h"
#include "ae/CparTag.h"
#include "ae/Cstat.h"

namespace zarn::test
{
namespace
{
using CsourceTest = IoTest;

struct Range
{
    float minimum;
    float maximum;
    float step;
};

void expectGainRange(const ncl::Cpar& gain, Range r, const char* what)
{
    EXPECT_FLOAT_EQ(gain.getMinimum(), r.minimum) << what;
    EXPECT_FLOAT_EQ(gain.getStep(), r.step) << what;
    EXPECT_FLOAT_EQ(gain.getMinimum() + gain.getStep() * (float) (gain.getSteps() - 1), r.maximum) << what;
}

TEST_F(CsourceTest, HeadampKindsAndGainRanges)
{
    EXPECT_EQ(source(1).headampType->getIndex(), 3);
    expectGainRange(*source(1).gain, {-2.5f, 45.0f, 2.5f}, "local input");
    EXPECT_EQ(source(33).headampType->getIndex(), 1);
    expectGainRange(*source(33).gain, {-3.0f, 45.5f, 0.5f}, "AES50 input");
    EXPECT_EQ(source(177).headampType->getIndex(), 1);
    EXPECT_NE(source(177).findChild("rmt"), nullptr);

    // A line input keeps gain, phantom and headamp type outside the tree.
    auto& line = source(209);
    EXPECT_EQ(line.findChild("g"), nullptr);
    EXPECT_EQ(line.findChild("vph"), nullptr);
    EXPECT_EQ(line.findChild("rmt"), nullptr);
    ASSERT_NE(line.gain, nullptr);
    EXPECT_EQ(line.gain->getParent(), nullptr);
    EXPECT_EQ(childKeys(source(1)),
              (std::vector<std::string>{"mode", "g", "vph", "mute", "pol", "col", "name", "icon", "tags", "$ha", "rmt",
                                        "$ract", "$rdest", "rcvc", "$mute"}));
    EXPECT_EQ(childKeys(source(447)),
              (std::vector<std::string>{"mode", "mute", "col", "name", "icon", "tags", "$mute", "osc"}));
    EXPECT_EQ(childKeys(source(449)), (std::vector<std::string>{"mode", "col", "name", "icon", "tags"}));
}

TEST_F(CsourceTest, HeadampTypeChangeRerangesAndKeepsTheGain)
{
    auto& s = source(33);
    s.gain->setValue(20.5f);
    s.setHeadampType(5);
    expectGainRange(*s.gain, {-4.0f, 55.0f, 1.0f}, "type 5");
    EXPECT_FLOAT_EQ(s.gain->getValue(), 21.0f) << "the nearest step of the new range";

    // A type written into "$ha" re-ranges through the update hook.
    s.headampType->setInt(4, ncl::force);
    engine->waitIdle();
    expectGainRange(*s.gain, {-3.0f, 42.0f, 3.0f}, "type 4");
    EXPECT_FLOAT_EQ(s.gain->getValue(), 21.0f);
}

TEST_F(CsourceTest, StereoSwitchOfflineCopiesIntoThePartner)
{
    run("/io.in.LCL.3.name=Vox,/io.in.LCL.3.col=5,/io.in.LCL.3.icon=12,/io.in.LCL.3.g=20,/io.in.LCL.3.vph=1,"
        "/io.in.LCL.3.mute=1,/io.in.LCL.3.tags=Lead");
    run("/io.in.LCL.3.mode=ST");
    auto& partner = source(4);
    EXPECT_EQ(partner.mode->getIndex(), 1);
    // The update thread writes the partner's texts.
    EXPECT_EQ(ncl::copiedText(partner.name), "Vox");
    EXPECT_EQ((int) partner.colour->getValue(), 5);
    EXPECT_EQ(partner.icon->getIndex(), 12);
    EXPECT_FLOAT_EQ(partner.gain->getValue(), 20.0f);
    EXPECT_TRUE(partner.phantom->isOn());
    EXPECT_TRUE(partner.mute->isOn());
    EXPECT_EQ(ncl::copiedText(partner.tags), "Lead");
    for (int w : {3, 4})
    {
        EXPECT_EQ(source(w).leftSignal, 498) << w;
        EXPECT_EQ(source(w).rightSignal, 499) << w;
    }

    // While the pair is stereo, a change of either side reaches the other; back to mono both go.
    run("/io.in.LCL.4.name=Pair");
    EXPECT_EQ(ncl::copiedText(source(3).name), "Pair");
    run("/io.in.LCL.4.mode=M");
    EXPECT_EQ(source(3).mode->getIndex(), 0);
    EXPECT_EQ(source(3).rightSignal, 498);
    EXPECT_EQ(source(4).leftSignal, 499);
}

// A snapshot load writes both mutes of a pair soon after each one's phantom power. Should the update thread handle the
// second source's phantom switch between the two mute writes, the mute it works out again on that switch is still the
// old one, and handing it to the partner would undo the first mute; the partner's hook would then carry that back.
TEST_F(CsourceTest, APhantomSwitchLeavesANewerMuteOfThePartnerAlone)
{
    run("/io.in.LCL.13.mode=M/S");
    auto& first = source(13);
    auto& second = source(14);
    ASSERT_GE(second.headampType->getIndex(), 2) << "a type whose phantom switch re-derives the mute";
    {
        // Holding the batches' lock keeps the update thread out while the hook runs here as it would run there.
        const juce::ScopedLock noBatches(ncl::Croot::getCriticalSection());
        first.mute->setIndex(1);
        second.onUpdate(second.phantom->getCode());
        EXPECT_TRUE(first.mute->isOn());
        second.mute->setIndex(1);
    }
    engine->waitIdle();
    EXPECT_TRUE(first.mute->isOn());
    EXPECT_TRUE(second.mute->isOn());
}

TEST_F(CsourceTest, OnlineModeChangeLeavesThePartnerToTheConsole)
{
    ConnectedScope online;
    run("/io.in.LCL.3.mode=ST");
    EXPECT_EQ(source(4).mode->getIndex(), 0);
    EXPECT_EQ(source(3).rightSignal, 499);
}

TEST_F(CsourceTest, TellixSignalsComeFromTheUpstreamMap)
{
    auto& first = source(177);
    EXPECT_EQ(first.monoSignal, 336);
    run("/io.in.TX.3.mode=ST");
    EXPECT_EQ(source(179).leftSignal, 338);
    EXPECT_EQ(source(179).rightSignal, 339);

    // Position 2 now maps to 'W' (367) and position 3 to an unknown character (the off signal).
    run("/$stat.tx_uprout=12W?");
    EXPECT_EQ(source(179).leftSignal, 367);
    EXPECT_EQ(source(179).rightSignal, ae::Cio::offSignal());
    EXPECT_EQ(source(181).monoSignal, ae::Cio::offSignal()) << "beyond the text";
    EXPECT_EQ(first.monoSignal, 336);
    EXPECT_EQ(source(33).monoSignal, 16) << "other groups keep their signals";
}

TEST_F(CsourceTest, EffectiveMuteFromOwnMuteAndMuteGroups)
{
    auto& s = source(40);
    const auto& members = engine->muteGroups[0]->members;
    const int place = ae::Cgroup::sourceBase + 40;
    run("/io.in.A.8.mute=1");
    EXPECT_EQ(s.effectiveMute->getIndex(), 1);

    run("/io.in.A.8.mute=0,/io.in.A.8.tags=#M1");
    EXPECT_EQ(members[place], 1);
    EXPECT_EQ(s.effectiveMute->getIndex(), 0) << "the group is not muted";

    run("/mgrp.1.mute=1");
    EXPECT_EQ(s.effectiveMute->getIndex(), 2);

    run("/io.in.A.8.tags=");
    EXPECT_EQ(members[place], 0);
    EXPECT_EQ(s.effectiveMute->getIndex(), 0);
}

TEST_F(CsourceTest, RemoteOffClearsTheActiveMark)
{
    auto& s = source(34);
    s.remoteActive->setIndex(1, ncl::force);
    s.remote->setIndex(2);
    engine->waitIdle();
    EXPECT_TRUE(s.remoteActive->isOn());
    run("/io.in.A.2.rmt=OFF");
    EXPECT_FALSE(s.remoteActive->isOn());
}

TEST_F(CsourceTest, MainLinkCopiesFollowTheSource)
{
    auto& in = input(2);
    run("/io.in.LCL.5.g=30,/io.in.LCL.5.vph=1,/ch.2.in.conn.grp=BUS,/ch.2.in.conn.in=1");
    EXPECT_FALSE(in.gain->isVisible()) << "an internal source has no gain";
    EXPECT_FALSE(in.phantom->isVisible());
    EXPECT_EQ(in.mode->getIndex(), 1) << "buses are stereo";

    run("/ch.2.in.conn.grp=LCL,/ch.2.in.conn.in=5");
    EXPECT_TRUE(in.gain->isVisible());
    EXPECT_TRUE(in.phantom->isVisible());
    expectGainRange(*in.gain, {-2.5f, 45.0f, 2.5f}, "copy of a local input");
    EXPECT_FLOAT_EQ(in.gain->getValue(), 30.0f);
    EXPECT_TRUE(in.phantom->isOn());
    EXPECT_EQ(in.mode->getIndex(), 0);

    // Both ways: the source's gain reaches the copy, the copy's gain reaches the source.
    run("/io.in.LCL.5.g=12.5");
    EXPECT_FLOAT_EQ(in.gain->getValue(), 12.5f);
    run("/ch.2.in.set.$g=40,/ch.2.in.set.$vph=0");
    EXPECT_FLOAT_EQ(source(5).gain->getValue(), 40.0f);
    EXPECT_FALSE(source(5).phantom->isOn());
    run("/io.in.LCL.5.mode=ST");
    EXPECT_EQ(in.mode->getIndex(), 1);

    // Detaching (a selection beyond its group) gives the copy its default range back.
    run("/ch.2.in.conn.grp=PLAY,/ch.2.in.conn.in=9");
    EXPECT_EQ(in.mainLink.source.load(), &source(0)) << "the no-source source";
    in.mainLink.attach(nullptr);
    expectGainRange(*in.gain, {-3.0f, 45.5f, 0.5f}, "detached copy");
    EXPECT_EQ(in.mode->getIndex(), 0);
}

TEST_F(CsourceTest, LinkListsHoldEveryListener)
{
    run("/ch.1.in.conn.grp=USB,/ch.1.in.conn.in=1,/ch.2.in.conn.grp=USB,/ch.2.in.conn.in=1,"
        "/ch.3.in.conn.altgrp=USB,/ch.3.in.conn.altin=1");
    auto countLinks = [](const ae::Csource& s)
    {
        int n = 0;
        for (auto* l = s.links; l != nullptr; l = l->next)
            ++n;
        return n;
    };
    EXPECT_EQ(countLinks(source(209)), 3);
    run("/ch.2.in.conn.in=2");
    EXPECT_EQ(countLinks(source(209)), 2);
    EXPECT_EQ(countLinks(source(210)), 1);
    EXPECT_EQ(source(209).links->prev, nullptr);
}

TEST_F(CsourceTest, PreamplifierWordsByHeadampType)
{
    struct Case
    {
        int type;
        uint32_t expected;
    };
    auto& s = source(2);
    s.phantom->setIndex(1);
    const Case cases[] = {
        {1, 0x10000u | 0x100u},
        {3, (uint32_t) (0x100 | 3 << 16)},
        {5, (uint32_t) (0x100 | 5 << 16)},
    };
    for (const auto& c : cases)
    {
        s.setHeadampType(c.type);
        s.gain->setValue(s.gain->getMinimum());
        engine->waitIdle();
        EXPECT_EQ((uint32_t) io().preampWords[497], c.expected) << c.type;
    }
    s.gain->setValue(55.0f);
    engine->waitIdle();
    EXPECT_EQ(io().preampWords[497], 0x100 | 5 << 16 | 65);
    EXPECT_EQ(io().preampSent[497], (uint32_t) io().preampWords[497]);
}
} // namespace
} // namespace zarn::test
