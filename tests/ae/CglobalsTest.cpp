// Tests of the audio-engine globals and of the audio configuration node's hooks.
#include "ae/Cglobals.h"

#include "AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ae/Coutdly.h"
#include "ae/Cstat.h"

namespace
{
using namespace zarn::test;

using CglobalsTest = AudioEngineTest;

TEST_F(CglobalsTest, SampleRateReachesTheDriverAndReappliesTheStrips)
{
    run("/bus.1.dly.on=1,/bus.1.dly.mode=MS,/bus.1.dly.dly=10");
    EXPECT_EQ(engine->busSide[0]->outputDelay->samples(), 480);

    driver.clearLogs();
    run("/$globals.clkrate=44100");
    EXPECT_EQ(driver.sampleRate, 44100.0f);
    EXPECT_EQ(engine->busSide[0]->outputDelay->samples(), 441);
    // The re-announced filters and delays write their sections again.
    EXPECT_FALSE(driver.writes.empty());

    driver.clearLogs();
    run("/$globals.clksrc=AES");
    EXPECT_TRUE(driver.writes.empty());
    EXPECT_EQ(driver.sampleRate, 44100.0f);

    run("/$globals.clkrate=48000");
    EXPECT_EQ(driver.sampleRate, 48000.0f);
}

TEST_F(CglobalsTest, DriverHoldsTheClockWithinItsRange)
{
    driver.setClock(96000.0f, 0);
    EXPECT_EQ(driver.sampleRate, 48500.0f);
}

TEST_F(CglobalsTest, UsbConfigurationSetsTheStreamCount)
{
    run("/$globals.usbacfg=#2");
    EXPECT_EQ(engine->stat->usbcnt->getValue(), 16.0f);
    run("/$globals.usbacfg=#4");
    EXPECT_EQ(engine->stat->usbcnt->getValue(), 48.0f);
}

TEST_F(CglobalsTest, StreamSplitSetsBothStageBoxCounts)
{
    run("/$globals.txcfg=#6");
    EXPECT_EQ(engine->stat->txUpcnt->getValue(), 27.0f);
    EXPECT_EQ(engine->stat->txDncnt->getValue(), 5.0f);
    run("/$globals.txcfg=AUTO");
    EXPECT_EQ(engine->stat->txUpcnt->getValue(), 32.0f);
    EXPECT_EQ(engine->stat->txDncnt->getValue(), 32.0f);
}

TEST_F(CglobalsTest, NameTables)
{
    auto* g = engine->globals;
    EXPECT_EQ(g->txcfg->getSteps(), 34);
    EXPECT_STREQ(g->txcfg->getItemText(1, true), "0/32");
    EXPECT_STREQ(g->txcfg->getItemText(33, false), "32 OUT / 0 IN");
    EXPECT_STREQ(g->clksrc->getItemText(5, false), "EXP CARD");
    EXPECT_STREQ(g->clkrate->getText(false), "48K");
    EXPECT_NE(engine->resolvePath("/$globals.harmt.c"), nullptr);
    EXPECT_STREQ(engine->resolvePath("/$globals.custsync.b")->getLabel(), "AES50 B CUST");
}
} // namespace
