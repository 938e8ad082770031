// Tests of the meter, RTA and automix configuration nodes.
#include "ae/Cmetercfg.h"

#include "MixingTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cautomix.h"
#include "ae/Crtacfg.h"
#include "ncl/Ctextstream.h"

namespace
{
using namespace zarn::test;

using CmetercfgTest = AudioEngineTest;

TEST_F(CmetercfgTest, ItemCountsAndShape)
{
    auto& meter = *engine->config->meter;
    EXPECT_EQ(childKeys(meter), (std::vector<std::string>{"$scopesrc", "$scopetap", "scopesrc", "scopetap", "mtrsfc",
                                                          "mtrpage", "mainmtr", "mainpos"}));
    // The active tap offers 15 choices and the stored one 13, so an index valid for the first can
    // be out of range for the second.
    EXPECT_EQ(meter.activeScopeTap->getSteps(), 15);
    EXPECT_EQ(meter.scopeTap->getSteps(), 13);
    EXPECT_EQ(childKeys(*meter.pageMetering), (std::vector<std::string>{"in", "bus", "main", "mtx", "dca"}));
    // This compares pointers: the fourth target must be the tap parameter itself, not a second
    // parameter with an equal value.
    EXPECT_EQ(meter.pageMetering->targets[3], meter.pageMetering->taps[3]);
    EXPECT_STREQ(meter.surfaceMetering->taps[4]->getText(true), "PRE FDR");

    auto& rta = *engine->config->rta;
    EXPECT_EQ(rta.activeDetector->getSteps(), 2);
    EXPECT_EQ(rta.detector->getSteps(), 3);
    EXPECT_EQ(rta.eqDetector->getSteps(), 3);
    EXPECT_EQ(rta.gain->getSteps(), 56);
    EXPECT_STREQ(rta.range->getText(false), "30 dB");
}

TEST_F(CmetercfgTest, FreezeStaysOutOfTheTree)
{
    auto& rta = *engine->config->rta;
    EXPECT_EQ(rta.findChild("$freeze"), nullptr);
    // The switch is reached through its member because a lookup by name finds nothing. It must
    // still hold its value while the text dump leaves it out.
    rta.freeze->setIndex(1);
    StringStream dump;
    engine->config->dumpText(dump, false);
    EXPECT_EQ(dump.text.find("freeze"), std::string::npos);
    EXPECT_TRUE(rta.freeze->isOn());
}

TEST(CautomixTest, EnablesStartOnAndResetOff)
{
    ae::Cautomix automix(nullptr);
    // Construction and reset give different states: a new node has both enables on, while
    // resetToDefaults turns x off.
    EXPECT_TRUE(automix.x->isOn());
    EXPECT_TRUE(automix.y->isOn());
    automix.resetToDefaults();
    EXPECT_FALSE(automix.x->isOn());
}

TEST_F(CmetercfgTest, AutomixChangeShowsOnTheSurfaces)
{
    // The surface has to be in place before the write, or the refresh would have nowhere to be
    // counted.
    ScopedSurface bridge;
    run("/cfg.amix.y=1");
    EXPECT_EQ(bridge.surface.automixRefreshes, 1);
}
} // namespace
