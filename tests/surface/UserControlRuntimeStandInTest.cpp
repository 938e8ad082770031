// The user-control runtime the custom-control windows use until the real one comes: it follows its layer preference,
// takes tapped tempos by the one rule, and records presses and taps.
#include "support/UserControlRuntimeStandIn.h"

#include "../ce/FullTreeTestSupport.h"
#include "ce/Clocalprefs.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"

#include <gtest/gtest.h>

namespace
{
using Call = sfc::UserControlRuntimeStandIn::Call;

class RuntimeStandInTest : public zarn::test::FullTreeTest
{
protected:
    void SetUp() override
    {
        FullTreeTest::SetUp();
        layerEntry().setIndex(zarn::test::numberedLayer);
        runtime = std::make_unique<sfc::UserControlRuntimeStandIn>(layerEntry(), mirror().userControls);
    }

    void TearDown() override
    {
        // The runtime refers to the layer entry and the user controls, so it goes before the base
        // fixture takes its tree down.
        runtime.reset();
        FullTreeTest::TearDown();
    }

    ncl::Cpar& layerEntry() { return *local().localPrefs->customControls[0]; }

    std::unique_ptr<sfc::UserControlRuntimeStandIn> runtime;
};
} // namespace

TEST_F(RuntimeStandInTest, ControlsFollowTheLayerOfTheirPreferenceEntry)
{
    run("/fx.1.mdl=ST-DL");
    assign(button(1), "FXPAR", {0, 0});
    auto& upper = *runtime->control(1, 1);
    EXPECT_EQ(upper.getFunctionType(), ce::buttonFxParameter);
    EXPECT_EQ(upper.getTarget(), engine->fx->unit(0).param(0));
    EXPECT_EQ(runtime->control(4, 0), nullptr);
    EXPECT_EQ(runtime->control(0, 3), nullptr);

    // Only the preference moves; the reference fetched earlier now has to answer for the next
    // layer, where this button has no assignment.
    layerEntry().setIndex(zarn::test::numberedLayer + 1);
    EXPECT_EQ(upper.getFunctionType(), ce::buttonOff);
    EXPECT_EQ(upper.getTarget(), nullptr);
}

TEST_F(RuntimeStandInTest, OnlyAnFxparButtonOnATimeOrSpeedTakesATappedTempo)
{
    run("/fx.1.mdl=ST-DL");
    auto& unit = engine->fx->unit(0);
    // The tap rule goes by the target's name, so the test first makes sure that parameter 0 has
    // one that qualifies.
    ASSERT_STREQ(unit.param(0)->getName(), "time");
    assign(button(0), "FXPAR", {0, 0});
    auto& tap = *runtime->control(0, 1);
    EXPECT_TRUE(tap.tapTempo(250));
    EXPECT_FLOAT_EQ(unit.param(0)->getValue(), 250.0f);
    // The assignment still qualifies here; the interval of 0 alone gets the tap refused.
    EXPECT_FALSE(tap.tapTempo(0));

    assign(button(0), "FXPAR", {0, 3});
    EXPECT_STRNE(unit.param(3)->getName(), "time");
    EXPECT_FALSE(tap.tapTempo(300));
    assign(button(0), "MUTE", {0});
    EXPECT_FALSE(tap.tapTempo(300));
    EXPECT_FALSE(runtime->control(0, 0)->tapTempo(300));

    tap.trigger(1);
    tap.trigger(0);
    const auto& calls = runtime->getCalls();
    // Five taps, then the press and the release.
    ASSERT_EQ(calls.size(), 7u);
    // Refused taps keep their place: calls[1] is the interval of 0 and calls[4] the tap on element
    // 0, so the press comes at index 5.
    EXPECT_EQ(calls[0].kind, Call::tapTempo);
    EXPECT_EQ(calls[0].value, 250);
    EXPECT_EQ(calls[5].kind, Call::trigger);
    EXPECT_EQ(calls[5].value, 1);
    EXPECT_EQ(calls[6].value, 0);
    EXPECT_EQ(calls[6].section, 0);
    EXPECT_EQ(calls[6].element, 1);
}
