// Tests of the gates and the ducker: static curves, initial words and the recomputed words.
#include "models/dynamics/GateModels.h"

#include "DynTestSupport.h"
#include "models/filters/FilterMath.h"
#include "support/RecordingDriver.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ae;
using zarn::test::DynStrip;

namespace
{

using GateModelsTest = zarn::test::DynModelTest;

// Checks the curve as input and output levels in dB, with transferCurve reading the parameters
// that set() has just changed. The last three models return 0 at the tested level.
TEST_F(GateModelsTest, StaticCurves)
{
    struct Case
    {
        int row;
        const char* settings;
        float in, out;
    };
    // Below the threshold a gate lowers the level by (ratio - 1) times the distance, up to the
    // range. At -50 dB, 10 dB under, 1:3 takes off 20 dB and gives -70; at -100 dB it would take
    // off 120, so the range of 40 stops it at -140. A range of 60 means fully closed and counts as
    // 144 dB: -41 - 144 = -185. The ducker works the other way round and lowers only what is above
    // its threshold.
    const Case cases[] = {
        {dynRowGate, "thr=-40,ratio=1:3,range=40", -50.0f, -70.0f},
        {dynRowGate, "thr=-40,ratio=1:3,range=40", -100.0f, -140.0f},
        {dynRowGate, "thr=-40,ratio=1:3,range=40", -30.0f, -30.0f},
        {dynRowGate, "thr=-40,ratio=1:1.5,range=40", -50.0f, -55.0f},
        {dynRowGate, "thr=-40,ratio=1:4,range=20.5", -50.0f, -70.0f},
        {dynRowGate, "thr=-40,ratio=gate,range=40", -41.0f, -81.0f},
        {dynRowGate, "thr=-40,ratio=gate,range=60", -41.0f, -185.0f},
        {dynRowDucker, "thr=-20,range=20", -10.0f, -30.0f},
        {dynRowDucker, "thr=-20,range=20", -25.0f, -25.0f},
        {dynRowO88Gate, "thr=-20", -30.0f, 0.0f},
        {dynRowBrisa9000Gate, "thr=-20", -30.0f, 0.0f},
        {dynRowH241Gate, "thr=-20", -30.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        s.selectRow(c.row);
        set(c.settings);
        EXPECT_FLOAT_EQ(s.dyn.transferCurve(c.in), c.out) << c.settings << " at " << c.in;
    }
}

TEST_F(GateModelsTest, EachModelLoadsItsInitialWordsAfterAnIdentityKeySection)
{
    struct Case
    {
        int row, count;
        int probe;
        float probeValue;
    };
    const Case cases[] = {{dynRowGate, 16, 20, 0.125f},
                          {dynRowDucker, 16, 12, 1.0f},
                          {dynRowO88Gate, 33, 27, 0.004950507f},
                          {dynRowBrisa9000Gate, 24, 21, 0.009818965f},
                          {dynRowH241Gate, 30, 25, -0.0248185f}};
    for (const auto& c : cases)
    {
        s.selectRow(c.row);
        // Selecting the row has already written the words once. The log is cleared so that front()
        // is the load made by onUpdate(1).
        s.block.clearLog();
        s.dyn.onUpdate(1);
        ASSERT_FALSE(s.block.writes.empty());
        const auto& load = s.block.writes.front();
        EXPECT_TRUE(load.load);
        EXPECT_EQ(load.offset, 5);
        // The load starts after the five key section words, so a count of 16 covers words 5 to 20
        // and the gate's probe at 20 is the last one loaded.
        EXPECT_EQ(load.count, c.count) << c.row;
        EXPECT_FLOAT_EQ(word(c.probe), c.probeValue) << c.row;
        const float* state = s.dyn.getModelState().words;
        // The key section is stored as a1, a2, b1, b0, b2, so the single 1 is b0 and the section
        // passes the key unchanged.
        EXPECT_EQ(std::vector<float>(state, state + 5), (std::vector<float>{0, 0, 0, 1, 0}));
    }
    s.selectRow(dynRowBrisa9000Gate);
    // This word is an integer, and -1 read as a float would be a NaN.
    EXPECT_EQ(s.block.intAt(dynSlotChannel, 9), -1);
}

TEST_F(GateModelsTest, GateRangeAccentAndRatioWords)
{
    s.selectRow(dynRowGate);
    set("on=1,range=60,acc=50,ratio=1:4,thr=-20");
    // Range 60 is the fully closed end and gives a gain of exactly 0, while 59.5 below gives
    // lin(-59.5).
    EXPECT_FLOAT_EQ(word(19), 0.0f);
    EXPECT_FLOAT_EQ(word(18), 1.0f);
    const float l = lin(-20.0f);
    EXPECT_FLOAT_EQ(word(8), l);
    // The gain below the threshold follows (x / l) to the power ratio - 1. For 1:4 that is a cube,
    // so the factor is 1 / l^3 = 1000 at l = 0.1. For 1:1.5 it is a square root, and the factor
    // moves to word 11 with a negative sign.
    EXPECT_FLOAT_EQ(word(9), 1.0f / (l * l * l));
    EXPECT_FLOAT_EQ(word(10), 0.0f);
    EXPECT_FLOAT_EQ(word(11), 0.0f);
    EXPECT_FLOAT_EQ(word(15), 0.0f);

    set("range=59.5,ratio=1:1.5");
    EXPECT_FLOAT_EQ(word(19), lin(-59.5f));
    EXPECT_FLOAT_EQ(word(11), -1.0f / std::sqrt(l));

    // A gate's release is linear.
    set("ratio=gate,rel=4000");
    EXPECT_FLOAT_EQ(word(13), 0.0f);
    // The step is 8 sample periods divided by 4 seconds, about 4.17e-5. A full ramp from 0 to 1
    // then takes 24000 steps of 8 samples, which is 4 s at 48 kHz.
    EXPECT_NEAR(word(15), 8.0f / 48000.0f * 1000.0f / 4000.0f, 1e-9f);

    set("on=0");
    EXPECT_FLOAT_EQ(word(18), 0.0f);
    // Switching off also raises the range gain to 1, so the closed level is unity.
    EXPECT_FLOAT_EQ(word(19), 1.0f);
}

TEST_F(GateModelsTest, DuckerSwapsTheAttackAndReleasePlaces)
{
    s.selectRow(dynRowDucker);
    set("on=1,att=0,rel=4");
    // The attack lands in word 13, which holds a release value in the gate. An attack of 0 gives a
    // coefficient of 1, and the release goes to word 16, here about 0.088.
    EXPECT_FLOAT_EQ(word(13), 1.0f);
    EXPECT_NEAR(word(16), 1.0f - std::exp(-2200.0 / 48000.0 / 0.5), 1e-6f);
    EXPECT_FLOAT_EQ(word(19), lin(-20.0f));
}

TEST_F(GateModelsTest, O88HysteresisAndThresholdSwitch)
{
    s.selectRow(dynRowO88Gate);
    set("hyst=0,m40=1");
    // Zero hysteresis has its own value: the cubic checked further down would give 0.08 at 0. At 6
    // dB the cubic gives about 0.694.
    EXPECT_FLOAT_EQ(word(20), -0.10229851f);
    EXPECT_FLOAT_EQ(word(19), -1.0f);
    EXPECT_FLOAT_EQ(word(6), 0.28388026f);
    EXPECT_FLOAT_EQ(word(31), 0.0f);

    set("hyst=6,on=1,fast=1");
    EXPECT_FLOAT_EQ(word(19), 0.0f);
    EXPECT_NEAR(word(20), 0.08 + 0.0914078323 * 6 + 0.00222683079 * 36 - 6.75906464e-5 * 216, 1e-6);
    EXPECT_FLOAT_EQ(word(31), 1.7439425f);
    EXPECT_FLOAT_EQ(word(23), -(float) (20.833334 * 8.0));
    // Words the formulas leave alone keep their initial values.
    EXPECT_FLOAT_EQ(word(21), 454.5f);
}

TEST_F(GateModelsTest, Gate9000HoldIsAnIntegerSampleCount)
{
    s.selectRow(dynRowBrisa9000Gate);
    // The hold list has no 50 ms step; a continuous hold shows the law at exactly 50 ms.
    s.dyn.getParam(2).defineLin("hld", "HOLD", 2, 10.0f, 4000.0f, 0.0f, "%.0f");
    set("hld=50,mode=exp,thr=-20,on=1,range=10");
    // 50 ms at 48 kHz is 2400 samples, counted in steps of 8: 300.
    EXPECT_EQ(s.block.intAt(dynSlotChannel, 20), 300);
    EXPECT_FLOAT_EQ(word(16), 0.0f);
    EXPECT_FLOAT_EQ(word(18), -1.2407176f);
    // The factor 0.11512924 is ln(10) / 20 and turns dB into natural log units: -8 dB is -0.921,
    // and the offset brings the word to about -2.763.
    EXPECT_NEAR(word(17), (-20 + 10 + 2) * 0.11512924 - 1.84206792, 1e-6);
    EXPECT_FLOAT_EQ(word(19), -1.9856825f);
}

TEST_F(GateModelsTest, H241GThresholdAndTimeConstant)
{
    s.selectRow(dynRowH241Gate);
    set("on=1,thr=-30,slow=1");
    EXPECT_FLOAT_EQ(word(13), -3.5705442f + 10.0f);
    // The coefficient is only about 1.47e-4, hence the tighter tolerance than in the ducker test.
    EXPECT_NEAR(word(23), 1.0 - std::exp(-2200.0 / 48000.0 / 312.75), 1e-7);
    set("on=0");
    // The switch acts through the threshold word, so a change of either one has to recompute it.
    EXPECT_FLOAT_EQ(word(13), 80.0f);
}

TEST(GateMeterCallbacksTest, ScalesAndStates)
{
    EXPECT_EQ(dynmodels::gateCallbacks.meterStateA(0.0f, 0.5f), 1);
    EXPECT_EQ(dynmodels::gateCallbacks.meterStateA(0.0f, 0.8f), 0);
    EXPECT_EQ(dynmodels::duckCallbacks.meterStateA(0.01f, 0.0f), 1);
    // A gain of 0.1 is 20 dB of reduction on a 60 dB scale. A gain of 0, whose logarithm is
    // infinite, must give a finite end value: 1 here, 2.5 for the O88 gate.
    EXPECT_FLOAT_EQ(dynmodels::gateCallbacks.gainReductionScale(0.0f, 0.1f), 20.0f / 60.0f);
    EXPECT_FLOAT_EQ(dynmodels::gateCallbacks.gainReductionScale(0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(dynmodels::o88Callbacks.gainReductionScale(0.0f, 0.0f), 2.5f);
    // 0.05 is 26 dB on a 20 dB scale and is held at 1, while 0.5 is 6.02 / 20 = 0.301.
    EXPECT_FLOAT_EQ(dynmodels::gate9000Callbacks.gainReductionScale(0.0f, 0.05f), 1.0f);
    EXPECT_NEAR(dynmodels::gate9000Callbacks.gainReductionScale(0.0f, 0.5f), 0.30103f, 1e-5f);
    // This scale starts at 1 dB and spans 11 dB. Unity gain would give -1 / 11 and is held at 0,
    // and 20 dB would give 19 / 11 and is held at 1.
    EXPECT_FLOAT_EQ(dynmodels::h241gCallbacks.gainReductionScale(0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(dynmodels::h241gCallbacks.gainReductionScale(0.0f, 0.1f), 1.0f);
    EXPECT_NEAR(dynmodels::h241gCallbacks.gainReductionScale(0.0f, 0.5f), (-1.0f + 6.0206f) / 11.0f, 1e-4f);
}
} // namespace
