// Tests of the audio-engine globals and of the audio configuration node's hooks.
#include "ae/Cglobals.h"

#include "AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Cosccfg.h"
#include "ae/Coutdly.h"
#include "ae/Csource.h"
#include "ae/Cstat.h"
#include "ae/IoGroups.h"
#include "models/dspblocks/DspAddressTables.h"

#include <string>

namespace
{
using namespace zarn::test;

using CglobalsTest = AudioEngineTest;

TEST_F(CglobalsTest, SampleRateReachesTheDriverAndReappliesTheStrips)
{
    // The delay is set as a time, so its sample count depends on the clock: 10 ms are 480 samples
    // at 48000 Hz and 441 at 44100 Hz. The rate change below must recompute the count from the
    // stored time.
    run("/bus.1.dly.on=1,/bus.1.dly.mode=MS,/bus.1.dly.dly=10");
    EXPECT_EQ(engine->busSide[0]->outputDelay->samples(), 480);

    driver.clear();
    run("/$globals.clkrate=44100");
    EXPECT_EQ(driver.sampleRate, 44100.0f);
    EXPECT_EQ(engine->busSide[0]->outputDelay->samples(), 441);
    // The re-announced filters and delays write their sections again.
    EXPECT_FALSE(driver.writes.empty());

    // Clearing the recorder first means an empty write list proves that the clock source alone
    // touches no DSP section. The rate stays at the 44100 Hz set before.
    driver.clear();
    run("/$globals.clksrc=AES");
    EXPECT_TRUE(driver.writes.empty());
    EXPECT_EQ(driver.sampleRate, 44100.0f);

    run("/$globals.clkrate=48000");
    EXPECT_EQ(driver.sampleRate, 48000.0f);
}

TEST_F(CglobalsTest, DriverHoldsTheClockWithinItsRange)
{
    // The request is passed straight to the driver, so the upper limit of 48500 Hz is applied
    // there and not by the globals node.
    driver.setClock(96000.0f, 0);
    EXPECT_EQ(driver.sampleRate, 48500.0f);
}

/** How many members of a source or output group exist, and whether they are the first ones. */
int existingSources(CaudioEngine& engine, int group)
{
    const auto& info = ae::sourceGroup(group);
    // The count goes up only while n equals j, that is while no member before j was missing. With
    // members 0, 1 and 3 present, n is 2 at j = 3 and becomes -1000. It can never equal j again,
    // so a gap yields a result that matches no expected count.
    int n = 0;
    for (int j = 0; j < info.count; ++j)
        if (engine.io->sources[info.start + j]->exists)
            n = n == j ? n + 1 : -1000;
    return n;
}

int existingOutputs(CaudioEngine& engine, int group)
{
    const auto& info = ae::outputGroup(group);
    int n = 0;
    for (int j = 0; j < info.count; ++j)
        if (engine.io->outputs[info.firstOutput + j]->exists)
            n = n == j ? n + 1 : -1000;
    return n;
}

TEST_F(CglobalsTest, UsbConfigurationSetsTheStreamCountAndWhichStreamsExist)
{
    // The sizes go up and down between cases, so the loop checks that streams disappear (16 to 2)
    // as well as come back (2 to 48).
    const struct
    {
        const char* value;
        int channels;
    } cases[] = {{"16/16", 16}, {"2/2", 2}, {"48/48", 48}, {"8/8", 8}, {"32/32", 32}};
    for (const auto& c : cases)
    {
        run((std::string("/$globals.usbacfg=") + c.value).c_str());
        EXPECT_EQ(engine->stat->usbcnt->getValue(), (float) c.channels) << c.value;
        EXPECT_EQ(existingSources(*engine, ae::usbSourceGroup), c.channels) << c.value;
        EXPECT_EQ(existingOutputs(*engine, ae::usbOutputGroup), c.channels) << c.value;
    }
}

TEST_F(CglobalsTest, StreamSplitSetsBothStageBoxCountsAndWhichStreamsExist)
{
    // The first number of the text counts outputs and the second sources: "5/27" leaves 5 output
    // streams and 27 source streams. AUTO is the exception to a total of 32, with 32 in both
    // directions.
    const struct
    {
        const char* value;
        int upstreams;
        int downstreams;
    } cases[] = {{"5/27", 27, 5}, {"0/32", 32, 0}, {"32/0", 0, 32}, {"16/16", 16, 16}, {"AUTO", 32, 32}};
    for (const auto& c : cases)
    {
        run((std::string("/$globals.txcfg=") + c.value).c_str());
        EXPECT_EQ(engine->stat->txUpcnt->getValue(), (float) c.upstreams) << c.value;
        EXPECT_EQ(engine->stat->txDncnt->getValue(), (float) c.downstreams) << c.value;
        EXPECT_EQ(existingSources(*engine, ae::tellixSourceGroup), c.upstreams) << c.value;
        EXPECT_EQ(existingOutputs(*engine, ae::tellixOutputGroup), c.downstreams) << c.value;
    }
}

TEST_F(CglobalsTest, SampleRateReannouncesTheOscillatorFrequency)
{
    run("/io.in.OSC.1.osc.f=1000,/io.in.OSC.2.osc.f=100");
    driver.clear();
    run("/$globals.clkrate=44100");
    // Each oscillator has its own block 23 words after the previous one, with the frequency at
    // offset 2, so the second word lies at offset 25. As the driver was cleared before the rate
    // change, a value here can only come from the new announcement.
    const auto frequencyWord = [this](int osc) { return driver.floatAt(dspaddr::oscillatorSelect + 23 * osc + 2); };
    ASSERT_TRUE(frequencyWord(0).has_value());
    ASSERT_TRUE(frequencyWord(1).has_value());
    const auto& oscillators = ae::sourceGroup(ae::oscillatorSourceGroup);
    for (int osc = 0; osc < 2; ++osc)
    {
        // The frequency is read back from the parameter, so the expected word follows the value it
        // really holds. For 1000 Hz the word would be 4 * 1000 / 44100, about 0.0907.
        const float f = engine->io->sources[oscillators.start + osc]->oscillator->frequency->getValue();
        EXPECT_FLOAT_EQ(*frequencyWord(osc), 4.0f * f / 44100.0f);
    }
}

TEST_F(CglobalsTest, DcaMuteGroupSwitchRechecksTaggedSourcesOnly)
{
    run("/io.in.LCL.1.tags=#M1,/mgrp.1.mute=1");
    auto& tagged = *engine->io->sources[1];
    auto& untagged = *engine->io->sources[2];
    ASSERT_EQ(tagged.effectiveMute->getIndex(), 2);

    // Stale derived values that only a re-check puts right.
    engine->muteGroups[0]->members[ae::Cgroup::sourceBase + 1] = 0;
    // Both sources now hold a wrong mute: the tagged one 0 instead of 2, the untagged one 1
    // although nothing mutes it. After the switch the first must be right again, while the second
    // must keep its wrong 1, which shows that it was not visited.
    tagged.effectiveMute->setInt(0, ncl::force, ncl::editorSource);
    untagged.effectiveMute->setInt(1, ncl::force, ncl::editorSource);
    run("/cfg.dcamgrp=1");
    EXPECT_EQ(engine->muteGroups[0]->members[ae::Cgroup::sourceBase + 1], 1);
    EXPECT_EQ(tagged.effectiveMute->getIndex(), 2);
    EXPECT_EQ(untagged.effectiveMute->getIndex(), 1);
}

TEST_F(CglobalsTest, NameTables)
{
    auto* g = engine->globals;
    // The 34 steps are the 33 splits from 0/32 to 32/0 and one further value at index 0. A split
    // with n outputs sits at index n + 1, hence 0/32 at 1 and 32/0 at 33. The flag chooses between
    // the short and the long text.
    EXPECT_EQ(g->txcfg->getSteps(), 34);
    EXPECT_STREQ(g->txcfg->getItemText(1, true), "0/32");
    EXPECT_STREQ(g->txcfg->getItemText(33, false), "32 OUT / 0 IN");
    EXPECT_STREQ(g->clksrc->getItemText(5, false), "EXP CARD");
    EXPECT_STREQ(g->clkrate->getText(false), "48K");
    EXPECT_NE(engine->resolvePath("/$globals.harmt.c"), nullptr);
    EXPECT_STREQ(engine->resolvePath("/$globals.custsync.b")->getLabel(), "AES50 B CUST");
}
} // namespace
