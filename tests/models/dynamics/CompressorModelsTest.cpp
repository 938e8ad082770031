// Tests of COMP, EXP and K160: soft-knee curves, detector words at both rate families, and the K160 words.
#include "models/dynamics/CompressorModels.h"

#include "DynTestSupport.h"
#include "support/RecordingDriver.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ae;
using zarn::test::DynStrip;

namespace
{

// Checks the words and transfer curves that three models derive from their settings. A test
// selects a row, applies a settings text and then reads words from the strip's block or asks the
// dynamics node for its curve. Expected words are either literal figures or the model's formula
// written out again, so a changed constant in a model has to be changed here too. The strip sits
// in a bus slot, which matters for the K160 address.
class CompressorModelsTest : public zarn::test::DynModelTest
{
protected:
    CompressorModelsTest() : DynModelTest(dynSlotBus) {}
};

TEST_F(CompressorModelsTest, HardKneeCurves)
{
    struct Case
    {
        int row;
        const char* settings;
        float in, out;
    };
    // The results miss the textbook figures because threshold and input are scaled by slightly
    // different constants, 0.16666667 and 0.16609641. A threshold of -10 acts at -10.0343, so -4
    // gives -10.0343 + 6.0343 / 3 = -8.0229 instead of -8. For the expander -40 acts at -40.1373,
    // and the 9.8627 dB below it are tripled, giving -69.725.
    const Case cases[] = {
        {dynRowCompressor, "thr=-10,ratio=3,knee=0", -4.0f, -8.022888f},
        {dynRowCompressor, "thr=-10,ratio=3,knee=0", -20.0f, -20.0f},
        {dynRowExpander, "thr=-40,ratio=3,knee=0", -50.0f, -69.725334f},
        {dynRowExpander, "thr=-40,ratio=3,knee=0", -30.0f, -30.0f},
        {dynRowK160, "thr=0.5,comp=3", -30.0f, 1.0f},
    };
    for (const auto& c : cases)
    {
        s.selectRow(c.row);
        set(c.settings);
        EXPECT_NEAR(s.dyn.transferCurve(c.in), c.out, 2e-5f) << c.settings << " at " << c.in;
    }
}

TEST_F(CompressorModelsTest, SoftKneeMeetsTheStraightPartsAtItsEdges)
{
    s.selectRow(dynRowCompressor);
    set("thr=-10,ratio=3,knee=3");
    // b = -0.16609641 x + 0.16666667 thr reaches -1.8 and +1.8 (0.6 k) at these inputs.
    const double thr = -10.0;
    for (double b : {-1.8, 1.8})
    {
        // The edges lie at about -20.87 dB for b = 1.8 and 0.80 dB for b = -1.8. Over the 0.02 dB
        // step across them the slope must already be 1 at the lower edge and 1/3 at the upper one.
        const float edge = (float) ((0.16666667 * thr - b) / 0.16609641);
        const float below = s.dyn.transferCurve(edge - 0.01f);
        const float above = s.dyn.transferCurve(edge + 0.01f);
        EXPECT_NEAR(above - below, 0.02f * (b > 0 ? 1.0f : 1.0f / 3.0f), 2e-3f) << b;
    }
    // Inside the knee the quadratic bends between the two lines.
    const float mid = s.dyn.transferCurve(-10.0f);
    EXPECT_LT(mid, -10.0f);
    EXPECT_GT(mid, -10.0f - 1.8f * 6.02f * (2.0f / 3.0f));
}

TEST_F(CompressorModelsTest, DetectorWordsFollowModeDetectorAndRate)
{
    struct Case
    {
        float fs;
        int row;
        const char* settings;
        float w5, w25, w29, w30, w31, w32;
    };
    const Case cases[] = {
        {48000.0f, dynRowCompressor, "det=rms,auto=1", 0.99895897f, 0.00092382f, 0.0f, 0.0f, 0.0f, 0.0f},
        {44100.0f, dynRowCompressor, "det=rms,auto=1", 0.99886227f, 0.00100548f, 0.0f, 0.0f, 0.0f, 0.0f},
        {48000.0f, dynRowCompressor, "det=peak,auto=1", 0.99895897f, 1.0f, 2.754e-05f, 0.030199520f, -100.0f, 0.0f},
        {44100.0f, dynRowCompressor, "det=peak,auto=0,env=lin", 0.995024f, 1.0f, 0.0f, 0.0f, -100.0f, 100.0f},
        {48000.0f, dynRowExpander, "det=rms,auto=1", 0.98955512f, 0.00092382f, 0.0f, 0.0f, -100.0f, 100.0f},
        {44100.0f, dynRowExpander, "det=peak,auto=1", 0.98863667f, 1.0f, 1.088e-05f, 0.041381162f, -100.0f, 0.0f},
        {48000.0f, dynRowExpander, "det=rms,auto=0,env=log", 0.995427f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        // The rate must be in place before the row is selected and the text applied, since the
        // words are computed from it.
        zarn::test::ScopedSampleRate caseRate(c.fs);
        s.selectRow(c.row);
        set(c.settings);
        SCOPED_TRACE(std::string(c.settings) + " at " + std::to_string((int) c.fs));
        EXPECT_FLOAT_EQ(word(5), c.w5);
        EXPECT_FLOAT_EQ(word(6), 1.0f - c.w5);
        EXPECT_FLOAT_EQ(word(25), c.w25);
        // Words 5 and 6, like 25 and 26, are a pair adding up to 1. Where word 25 is 1, its
        // partner gets 0.
        EXPECT_FLOAT_EQ(word(26), 1.0f - c.w25);
        EXPECT_FLOAT_EQ(word(29), c.w29);
        EXPECT_FLOAT_EQ(word(30), c.w30);
        EXPECT_FLOAT_EQ(word(31), c.w31);
        EXPECT_FLOAT_EQ(word(32), c.w32);
    }
}

TEST_F(CompressorModelsTest, ManualTimeConstantsThresholdKneeAndRatioWords)
{
    const double t8 = 8.0 / 48000.0;
    s.selectRow(dynRowCompressor);
    set("auto=0,env=log,att=0,rel=40,hld=10,knee=2,ratio=4,thr=-12.5,det=peak");
    EXPECT_NEAR(word(33), 1000.0 * t8 / 0.5, 1e-5); // attack 0 counts as 0.5 ms
    EXPECT_NEAR(word(28), 1000.0 * t8 / 40.0, 1e-6);
    EXPECT_NEAR(word(34), 500.0 * t8 / 10.0, 1e-6);
    // This is -100/6, the level used while the model is off. Switched on, COMP writes -thr/6: the
    // -12.5 snaps to -12 and gives 2. EXP has the opposite sign, so it gives 100/6 when off and
    // -40/6 at -40 dB.
    EXPECT_FLOAT_EQ(word(19), -16.666666f);
    EXPECT_FLOAT_EQ(word(18), 1.0f);
    EXPECT_FLOAT_EQ(word(20), -0.6f);
    EXPECT_FLOAT_EQ(word(21), -1.0f / 2.4f);
    EXPECT_FLOAT_EQ(word(22), 1.2f);
    EXPECT_FLOAT_EQ(word(23), 0.25f - 1.0f);
    EXPECT_FLOAT_EQ(word(7), 0.0f);
    EXPECT_FLOAT_EQ(word(8), 1.0f);

    set("on=1,knee=0,env=lin");
    EXPECT_FLOAT_EQ(word(19), 12.0f / 6.0f);
    // The knee word is otherwise -1/(1.2 * knee), -1/2.4 for knee 2. A knee of 0 would divide by
    // zero, so a fixed 1 is written.
    EXPECT_FLOAT_EQ(word(21), 1.0f);
    EXPECT_NEAR(word(33), 16.64 * t8 / 0.5, 1e-6);

    s.selectRow(dynRowExpander);
    set("on=0,ratio=4,det=rms");
    EXPECT_FLOAT_EQ(word(19), 16.666666f);
    EXPECT_FLOAT_EQ(word(23), 3.0f);
    EXPECT_FLOAT_EQ(word(18), -0.5f);
    set("on=1,thr=-40");
    EXPECT_FLOAT_EQ(word(19), -40.0f / 6.0f);
}

TEST_F(CompressorModelsTest, K160WordsAndTapBySlot)
{
    s.selectRow(dynRowK160);
    EXPECT_EQ(s.block.intAt(dynSlotBus, 14), 740354);
    set("on=1,comp=20");
    // High ratios follow a straight line, giving about 15.03 here, while the ratio of 3 below uses
    // a rational curve in a power of the ratio and gives about 10.39.
    EXPECT_FLOAT_EQ(word(26), (0.0137665f * 20.0f + 4.24934f) * 3.321928f);
    set("comp=3,thr=0.5");
    const float c = (float) std::pow((double) s.dyn.getParam(0).getValue(), 0.30335506);
    EXPECT_FLOAT_EQ(word(25), (0.52926948f * c - 0.40527009f) / (c + 0.60447313f) + 0.465f);
    const float e = (float) std::pow(3.0, 1.5404686);
    EXPECT_FLOAT_EQ(word(26), (4.6202585f * e - 4.6308481f) / (e + 1.1096061f) * 3.321928f);
    set("on=0");
    EXPECT_FLOAT_EQ(word(26), 0.0f);

    // A second strip on the channel side shows the address following the slot: 734970 is 5384
    // below the bus address.
    DynStrip channel(nullptr, dynSlotGate, 0);
    channel.selectRow(dynRowK160);
    EXPECT_EQ(channel.block.intAt(dynSlotGate, 14), 734970);
}

TEST(CompressorMeterCallbacksTest, ScalesAndStates)
{
    EXPECT_EQ(dynmodels::compCallbacks.meterStateA(0.0f, 0.9f), 2);
    EXPECT_EQ(dynmodels::expanderCallbacks.meterStateA(0.0f, 0.95f), 0);
    // The scale is minus the base-10 logarithm of the second argument: 0.5 gives 0.30103.
    EXPECT_NEAR(dynmodels::compCallbacks.gainReductionScale(0.0f, 0.5f), 0.30103f, 1e-5f);
    EXPECT_EQ(dynmodels::k160Callbacks.meterStateA(0.0f, -0.1f), 1);
    EXPECT_EQ(dynmodels::k160Callbacks.meterStateB(-1.0f, 0.0f), 1);
    EXPECT_FLOAT_EQ(dynmodels::k160Callbacks.gainReductionScale(0.0f, -5.0f), 1.0f);
    EXPECT_FLOAT_EQ(dynmodels::k160Callbacks.gainReductionScale(0.0f, -1.0f), 0.3f);
}
} // namespace
