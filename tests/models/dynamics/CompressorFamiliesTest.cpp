// Tests of the threshold-and-ratio, circuit-modelled and recovery-selector compressors (K560, H241C, MOSK3, VESPER,
// BBUS, 9000C, 2250, OCL33, O88C), their zero-filled images with the side's addresses, and the words they compute
// but never send.
#include "DynTestSupport.h"
#include "models/dynamics/CircuitCompressorModels.h"
#include "models/dynamics/RecoveryCompressorModels.h"
#include "models/dynamics/ThresholdCompressorModels.h"
#include "models/filters/FilterMath.h"
#include "ncl/NodeTestSupport.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace ae;
using zarn::test::DynModelTest;
using zarn::test::DynStrip;

namespace
{

using CompressorFamiliesTest = DynModelTest;

// Places the strip in a bus slot, because the table addresses that some models put in their words
// depend on the side. As in the other fixture, a test selects a row, applies a settings text and
// reads the resulting words back.
class BusSideCompressorTest : public DynModelTest
{
protected:
    BusSideCompressorTest() : DynModelTest(dynSlotBus) {}
};

// Returns the display text, which can differ from the stored value: a ratio of 999 reads "oo", and
// 2.8 on the 9000C reads "2.5:1".
std::string shown(const ncl::Cpar& p)
{
    return zarn::test::formatted(p, false, true);
}

TEST_F(CompressorFamiliesTest, SlopeWordsOfInfiniteAndNegativeRatios)
{
    struct Case
    {
        int row;
        const char* settings;
        int word;
        float expected;
    };
    // The slope is 1 - 1/ratio times a constant of the model, so ratio 2 gives 0.5. VESPER treats
    // negative ratios differently and takes 1 - ratio: -0.3 gives 1.3, where the reciprocal would
    // give 4.33. At -1 both rules give 2, so that case alone cannot tell them apart.
    const Case cases[] = {
        {dynRowK560, "on=1,ratio=999", 27, (1.0f - 1.0f / 999.0f) * 23.083035f},
        {dynRowK560, "on=1,ratio=-1", 27, 2.0f * 23.083035f},
        {dynRowK560, "on=0,ratio=3", 27, 0.0f},
        {dynRowVesper, "ratio=-1", 18, 2.0f * 1.442695f},
        {dynRowVesper, "ratio=-0.3", 18, 1.3f * 1.442695f},
        {dynRowVesper, "ratio=2", 18, 0.5f * 1.442695f},
    };
    for (const auto& c : cases)
    {
        s.selectRow(c.row);
        set(c.settings);
        EXPECT_FLOAT_EQ(word(c.word), c.expected) << c.settings;
    }
    s.selectRow(dynRowK560);
    set("ratio=999");
    EXPECT_EQ(shown(s.dyn.getParam(1)), "oo");
}

TEST_F(CompressorFamiliesTest, SwitchedOffThresholdsMoveOutOfReach)
{
    struct Case
    {
        int row;
        int word;
        float expected;
    };
    // Switching off feeds the usual threshold formula a level the signal will not reach. H241C
    // takes 80 dB for both of its thresholds: word 37 is lin of the negated limit, so it becomes
    // lin(-80), whereas a limit of -6 dB gives lin(6).
    const Case cases[] = {
        {dynRowMosk3, 5, 0.0f}, // lin(-148.4)
        {dynRowVesper, 17, 100.0f * 0.11520471f - 2.41972087f},
        {dynRowBusComp, 22, (100.0f * -0.46f + 4.6f) * 0.27778f},
        {dynRowH241Comp, 13, 0.31462793f - (80.0f * 0.00617f + 0.4074f)},
        {dynRowH241Comp, 37, lin(-80.0f)},
    };
    for (const auto& c : cases)
    {
        s.selectRow(c.row);
        set("on=0");
        EXPECT_FLOAT_EQ(word(c.word), c.expected) << dynModelInfo(c.row).shortName << " word " << c.word;
    }
}

TEST_F(CompressorFamiliesTest, HollinThresholdRunsDownAndItsPresetLimitEndsAtZero)
{
    s.selectRow(dynRowH241Comp);
    // The preset's "lim=20" lies above the range and ends at its top, 0 dB.
    EXPECT_FLOAT_EQ(s.dyn.getParam(4).getValue(), 0.0f);
    EXPECT_TRUE(isAtTopStep(s.dyn.getParam(4)));

    ncl::Cpar& thr = s.dyn.getParam(0);
    thr.setPosition(0.0f);
    EXPECT_EQ(shown(thr), "0.0");
    thr.setPosition(1.0f);
    EXPECT_EQ(shown(thr), "-60.0");
}

TEST_F(CompressorFamiliesTest, HollinAutomaticAndManualTimeConstants)
{
    s.selectRow(dynRowH241Comp);
    set("on=1,auto=1,thr=-30,lim=-6,ratio=4");
    // One eighth of the 48000 Hz sample rate. Words 21 and 23 are computed at this lower rate,
    // word 24 at the full one.
    const double k = 6000.0;
    EXPECT_NEAR(word(21), 1.0 - std::exp(-1.0 / (k * 0.22753)), 1e-6);
    EXPECT_NEAR(word(23), 1.0 - std::exp(-1100.0 / (1.6919 * k)), 1e-6);
    EXPECT_NEAR(word(24), -0.666618701 / (48000.0 * 1.87522), 1e-10);
    EXPECT_FLOAT_EQ(word(17), 0.75f);
    EXPECT_FLOAT_EQ(word(15), 0.75f * 40.09382f);
    EXPECT_FLOAT_EQ(word(37), lin(6.0f));

    set("auto=0,att=10,rel=400");
    // The text is snapped to the nearest step, so the expected words are built from the values
    // read back, not from 10 and 400. Automatic mode uses the same formulas with fixed times,
    // 1.6919 ms for word 23 and 1.87522 s for word 24.
    const double att = s.dyn.getParam(2).getValue();
    const double rel = s.dyn.getParam(3).getValue();
    EXPECT_FLOAT_EQ(word(21), 0.0f);
    EXPECT_NEAR(word(23), 1.0 - std::exp(-1100.0 / (att * k)), 1e-6);
    EXPECT_NEAR(word(24), -0.666618701 / (48000.0 * rel / 1000.0), 1e-10);
}

TEST_F(CompressorFamiliesTest, Mosk3ReleaseProgramsAndThreshold)
{
    s.selectRow(dynRowMosk3);
    set("on=1,thr=-12,auto=1");
    EXPECT_FLOAT_EQ(word(5), lin(-24.4f));
    // Automatic release runs two decays at once: times of 12.7 and 41.25 ms give factors of about
    // 0.9964 and 0.9989, and words 17 and 18 are their shares, which add up to 1 within rounding.
    // Manual release needs one decay, so the second factor and its share become 0.
    EXPECT_NEAR(word(13), std::exp(-2200.0 / 48000.0 / 12.7078125), 1e-6);
    EXPECT_NEAR(word(14), std::exp(-2200.0 / 48000.0 / 41.25), 1e-6);
    EXPECT_FLOAT_EQ(word(17), 0.878782749f);
    EXPECT_FLOAT_EQ(word(18), 0.121217012f);
    set("auto=0,rel=400");
    EXPECT_FLOAT_EQ(word(13), envelopeFactor(s.dyn.getParam(3).getValue() / 8.0f));
    EXPECT_FLOAT_EQ(word(14), 0.0f);
    EXPECT_FLOAT_EQ(word(18), 0.0f);
}

TEST_F(CompressorFamiliesTest, BusCompAutoReleaseAloneWritesItsTwoWords)
{
    s.selectRow(dynRowBusComp);
    set("rel=0.4,att=1,ratio=4");
    EXPECT_FLOAT_EQ(word(18), 0.0f);
    EXPECT_FLOAT_EQ(word(20), 0.0f);
    EXPECT_FLOAT_EQ(word(12), 12.1604996f);
    EXPECT_FLOAT_EQ(word(13), 0.334965438f);
    const double k = 6000.0;
    // The products are resistance times capacitance in seconds. Here 8200 * 4.7e-7 is 3.854 ms, or
    // about 23.1 steps at 6000 a second, which makes the word about 0.0423.
    EXPECT_NEAR(word(19), 1.0 - std::exp(-1.0 / (8200.0 * k * 4.7e-7)), 1e-6);
    EXPECT_NEAR(word(17), std::exp(-1.0 / (360000.0 * k * 4.7e-7)), 1e-6);
    set("rel=auto");
    // Automatic release adds a slow second path with a time of 5.1 s in words 18 and 20, which are
    // 0 for a fixed release. It also shortens the time behind word 17 from 169 to 43 ms.
    EXPECT_NEAR(word(18), std::exp(-1.0 / (k * 5.1)), 1e-6);
    EXPECT_NEAR(word(20), 1.0 - std::exp(-1.0 / (8200.0 * k * 6.8e-6)), 1e-6);
    EXPECT_NEAR(word(17), std::exp(-1.0 / (91000.0 * k * 4.7e-7)), 1e-6);
}

TEST_F(CompressorFamiliesTest, Brisa9000PresetRatioAndCircuit)
{
    s.selectRow(dynRowBrisa9000);
    // "ratio=3" of the preset matches no value: the nearest, 2.8, shown by its panel label.
    EXPECT_FLOAT_EQ(s.dyn.getParam(1).getValue(), 2.8f);
    EXPECT_EQ(shown(s.dyn.getParam(1)), "2.5:1");

    // Release pot at its top: P = 250 kOhm against Rt = 10 kOhm and the fixed 10 kOhm.
    set("on=1,rel=4000,fast=0,peak=0,thr=-15");
    // Both sums put a resistance in series with a parallel pair. 250k beside 10k is 9615 Ohm, so
    // a1 is 29615 and word 22 about 0.662; 20k beside 10k is 6667 Ohm, so a2 is 256667 and word 24
    // about 0.987.
    const double a1 = 20000.0 + 1.0 / (1.0 / 250000.0 + 1.0 / 10000.0);
    const double a2 = 250000.0 + 1.0 / (1.0 / 20000.0 + 1.0 / 10000.0);
    EXPECT_NEAR(word(22), (10000.0 + 250000.0 * 10000.0 / 260000.0) / a1, 1e-6);
    EXPECT_NEAR(word(24), (250000.0 + 1e8 / 30000.0) / a2, 1e-6);
    // The slope follows the stored 2.8, not the 2.5 on the label: 1 - 1/2.8 is about 0.643.
    EXPECT_FLOAT_EQ(word(27), 1.0f - 1.0f / 2.8f);
    EXPECT_NE(word(28), 0.0f);
    EXPECT_FLOAT_EQ(word(18), 0.0f);
    EXPECT_FLOAT_EQ(word(23), 0.0f);

    set("peak=1");
    EXPECT_FLOAT_EQ(word(22), 1.0f);
    EXPECT_FLOAT_EQ(word(24), 1.0f);
    EXPECT_FLOAT_EQ(word(21), 0.0f);
    EXPECT_NE(word(18), 0.0f);
    EXPECT_NEAR(word(23), -0.78 / 6000.0, 1e-9);

    // Above 0 dB the threshold pot leaves the ratio network out; off, the slope word alone goes.
    set("thr=6");
    EXPECT_FLOAT_EQ(word(28), 0.0f);
    set("thr=-15,on=0");
    EXPECT_FLOAT_EQ(word(27), 0.0f);
    EXPECT_NE(word(28), 0.0f);
}

TEST_F(CompressorFamiliesTest, Tavi2250KnobPositionsSwitchAndCurveWord)
{
    s.selectRow(dynRowTavi2250);
    set("on=0");
    EXPECT_FLOAT_EQ(word(26), 0.0f);
    EXPECT_FLOAT_EQ(word(41), 0.0f);
    // Word 48 is 2 to the power of minus word 41, so a curve word of 0 leaves a factor of exactly
    // 1 when the model is off.
    EXPECT_FLOAT_EQ(word(48), 1.0f);
    EXPECT_EQ(bits(23), 384u); // soft knee, new type
    EXPECT_FLOAT_EQ(word(11), 47368420.0f);

    set("on=1,thr=5,ratio=10,knee=hard,type=old");
    EXPECT_EQ(bits(23), 0u);
    EXPECT_FLOAT_EQ(word(9), 4.57968435e9f);
    EXPECT_FLOAT_EQ(word(11), 2631579.0f);
    const float t = 0.5f;
    // With t = 0.5 this comes to about -0.90857, which makes word 41 about 0.6385 and word 48
    // about 0.642. The sum expected in word 26 is 0.98559 before the factor 51, so about 50.27.
    const float h = (t * -1.8080596f - 0.0036059058f) * 1.0f + t * -0.0018616603f - 3.7128045e-6f;
    EXPECT_NEAR(word(41), h * -0.70274121f, 1e-6f);
    EXPECT_NEAR(word(48), std::exp2(h * 0.70274121f), 1e-6f);
    EXPECT_NEAR(word(26), (((-2.0194771 + 6.1142287) - 6.5601049 + 3.4465578) + 0.0043835742) * 51.0, 1e-4);
}

TEST_F(BusSideCompressorTest, Ocl33AddressesLieAboveTheChannelOnesAndFollowRatioAndRecoveries)
{
    s.selectRow(dynRowOcl33);
    const uint32_t base = 740866;
    // The bus tables lie 5384 above the channel ones, a distance shared by the other models whose
    // addresses are tested here. Within the table, ratio 3 as item 2 sits at +32, which is 16 per
    // item.
    EXPECT_EQ(base, 735482u + 5384u);
    // The preset's ratio 3 is item 2; both recoveries "A1" leave word 6 at base + 80.
    EXPECT_EQ(bits(5), base + 32);
    EXPECT_EQ(bits(6), base + 80);
    EXPECT_FLOAT_EQ(word(35), 1.0f);
    EXPECT_FLOAT_EQ(word(36), 1.0f);
    EXPECT_FLOAT_EQ(word(41), 1.66666669e-5f);
    EXPECT_FLOAT_EQ(word(42), 1.66666669e-5f);

    set("ratio=6,crec=a2,lrec=a2");
    EXPECT_EQ(bits(5), base + 64);
    EXPECT_EQ(bits(6), base + 188);
    EXPECT_FLOAT_EQ(word(35), 1.0f);
    EXPECT_FLOAT_EQ(word(41), 8.33333343e-6f);
    EXPECT_FLOAT_EQ(word(39), 0.0f);

    set("crec=400,lrec=50");
    // Fixed recovery times bring word 6 back to +80, clear word 35 and put their rates into words
    // 39 and 40; with "A2" word 39 was 0.
    EXPECT_EQ(bits(6), base + 80);
    EXPECT_FLOAT_EQ(word(39), 1.010101e-5f);
    EXPECT_FLOAT_EQ(word(40), 0.000147058818f);
    EXPECT_FLOAT_EQ(word(35), 0.0f);
}

TEST_F(CompressorFamiliesTest, Ocl33SectionSwitches)
{
    s.selectRow(dynRowOcl33);
    EXPECT_EQ(bits(5), 735482u + 32);
    set("on=1,con=0,cthr=-20,cgain=6");
    EXPECT_FLOAT_EQ(word(23), 0.0f);
    EXPECT_FLOAT_EQ(word(31), 1.0f);
    set("con=1");
    EXPECT_FLOAT_EQ(word(23), lin(9.0f));
    EXPECT_FLOAT_EQ(word(31), lin(6.0f));
    set("on=0");
    // Off is not the same as con=0, which writes a plain 0. The expected values fit a threshold of
    // 85 dB: -20 gives 9 as -11 - thr, so 85 gives -96. For the limiter -6 gives -15 as -21 - thr,
    // so 85 gives -106, which is low enough for lin to return 0.
    EXPECT_FLOAT_EQ(word(23), lin(-96.0f));
    EXPECT_GT(word(23), 0.0f);
    set("lon=1,lthr=-6");
    EXPECT_FLOAT_EQ(word(24), lin(-106.0f)); // 0 below -98 dB
    set("on=1");
    EXPECT_FLOAT_EQ(word(24), lin(-15.0f));
}

TEST_F(CompressorFamiliesTest, O88cReleaseTopStepIsAutomatic)
{
    s.selectRow(dynRowO88Comp);
    ncl::Cpar& rel = s.dyn.getParam(5);
    set("rel=3000");
    EXPECT_EQ(rel.getIndex(), 200);
    EXPECT_FLOAT_EQ(word(27), 2.88073738e-6f);
    EXPECT_FLOAT_EQ(word(20), 1.0f);
    EXPECT_FLOAT_EQ(word(37), 166.666672f);
    EXPECT_FLOAT_EQ(word(38), 83.3333359f);

    // One step below the automatic position the release is an ordinary time again. The index is
    // set directly, so onUpdate(2) has to recompute the words before they are read.
    rel.setIndex(199);
    s.dyn.onUpdate(2);
    EXPECT_NEAR(rel.getValue(), 2915.0f, 1.0f);
    EXPECT_FLOAT_EQ(word(27), 0.0032934312f / rel.getValue() + 1.6704425e-7f);
    EXPECT_FLOAT_EQ(word(20), 0.0f);
    EXPECT_FLOAT_EQ(word(22), -0.972714126f);
    EXPECT_FLOAT_EQ(word(38), 55.5555573f);
}

TEST_F(CompressorFamiliesTest, O88cThresholdKneeAndRatioWords)
{
    s.selectRow(dynRowO88Comp);
    ncl::Cpar& thr = s.dyn.getParam(1);
    thr.setPosition(0.0f);
    EXPECT_EQ(shown(thr), "20.0");
    thr.setPosition(1.0f);
    EXPECT_EQ(shown(thr), "-10.0");

    set("on=1,knee=hard,thrpull=1,thr=-4,ratio=10");
    // The word is about 3.7e-13, so the tolerance must be far smaller still; one of the size used
    // elsewhere would accept 0.
    EXPECT_NEAR(word(7), 5.92174909e-13 * std::exp(0.11715913 * -4.0), 1e-18);
    EXPECT_FLOAT_EQ(word(16), -0.10319808f * -4.0f + 9.83901787f);
    EXPECT_FLOAT_EQ(word(44), -100.0f);
    EXPECT_FLOAT_EQ(word(46), 1.020408f);
    EXPECT_FLOAT_EQ(word(49), -0.525f * 3.255489538f);
    set("on=0");
    EXPECT_FLOAT_EQ(word(49), 0.0f);
}

TEST(CompressorImagesTest, ZeroFilledImagesCarryTheSidesAddresses)
{
    struct Case
    {
        int row, slot, word;
        uint32_t address;
    };
    const Case cases[] = {{dynRowTavi2250, dynSlotGate, 5, 735808}, {dynRowTavi2250, dynSlotGate, 6, 735910},
                          {dynRowTavi2250, dynSlotAux, 5, 741192},  {dynRowTavi2250, dynSlotBus, 6, 741294},
                          {dynRowOcl33, dynSlotChannel, 5, 735482}, {dynRowOcl33, dynSlotAux, 6, 740982},
                          {26, dynSlotChannel, 11, 735476},         {26, dynSlotBus, 11, 740860}};
    for (const auto& c : cases)
    {
        zarn::test::FakeDynamicsBlock block;
        float state[dynStateSize];
        // Filling the state with 7 makes stale contents visible: the first five words must be
        // overwritten with 0, 0, 0, 1, 0, although the load starts at word 5 and does not send
        // them.
        std::fill(std::begin(state), std::end(state), 7.0f);
        dynModelInfo(c.row).callbacks.resetDsp({c.slot, 0, &block}, state);
        ASSERT_EQ(block.writes.size(), 1u);
        EXPECT_TRUE(block.writes[0].load);
        EXPECT_EQ(block.writes[0].offset, 5);
        EXPECT_EQ(block.writes[0].offset + block.writes[0].count, dynImageSize(c.row));
        EXPECT_EQ(block.words[c.slot][c.word], c.address) << c.row << " word " << c.word;
        // Checks the word just past the addresses, 7 after the pair in 5 and 6 or 12 after the one
        // in 11, to show that the image around them is zero.
        EXPECT_EQ(block.words[c.slot][c.word == 11 ? 12 : 7], 0u);
        EXPECT_EQ(std::vector<float>(state, state + 5), (std::vector<float>{0, 0, 0, 1, 0}));
    }
}

TEST(UnsentWordsTest, ComputedWordsOutsideTheWrittenRunsStayInTheStateOnly)
{
    struct Case
    {
        int row, slot;
        float fs;
        const char* settings;
        int word;
        // Compared as raw bits, since some words hold integer addresses in float storage. 0 means
        // that no exact value is given and the word must merely differ from 0.
        uint32_t stateBits;
    };
    auto bitsOf = [](float f)
    {
        uint32_t b;
        std::memcpy(&b, &f, sizeof b);
        return b;
    };
    const Case cases[] = {
        {dynRowBrisa9000, dynSlotChannel, 48000.0f, "peak=1", 9, bitsOf(26.0f)},
        {dynRowBrisa9000, dynSlotChannel, 48000.0f, "peak=0", 9, bitsOf(12.0f)},
        {dynRowTavi2250, dynSlotChannel, 44100.0f, "on=1", 5, 735706},
        {dynRowTavi2250, dynSlotBus, 44100.0f, "on=1", 5, 741090},
        {12, dynSlotChannel, 48000.0f, "on=1,col=0.5,wmix=50", 5, 0}, // WARM: make-up word on a channel
        {12, dynSlotChannel, 48000.0f, "on=1,col=0.5,wmix=50", 21, bitsOf(0.5f)},
    };
    zarn::test::ConnectedScope offline(false);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(dynModelInfo(c.row).shortName) + " word " + std::to_string(c.word));
        zarn::test::ScopedSampleRate rate(c.fs);
        DynStrip s(nullptr, c.slot, 0);
        s.selectRow(c.row);
        // Taken after the model is selected and before the settings are applied. The block must
        // still hold this value at the end, while the state has moved on to the computed one.
        const uint32_t loaded = s.block.words[c.slot][c.word];
        ASSERT_EQ(s.dyn.execText(c.settings), 0);
        s.block.clearLog();
        s.dyn.onUpdate(6);
        uint32_t kept;
        std::memcpy(&kept, &s.dyn.getModelState().words[c.word], sizeof kept);
        if (c.stateBits != 0)
            EXPECT_EQ(kept, c.stateBits);
        else
            EXPECT_NE(kept, 0u);
        EXPECT_EQ(s.block.words[c.slot][c.word], loaded);
        // A run covers offset up to but not including offset + count. Crossover writes are left
        // out because they go to an area of their own.
        for (const auto& w : s.block.writes)
            EXPECT_FALSE(!w.crossoverArea && c.word >= w.offset && c.word < w.offset + w.count);
    }
}

TEST(CompressorFamilyMeterCallbacksTest, StatesAndScales)
{
    EXPECT_EQ(dynmodels::k560Callbacks.meterStateA(0.0f, 0.9f), 1);
    EXPECT_EQ(dynmodels::k560Callbacks.meterStateB(1.5f, 0.0f), 1);
    EXPECT_EQ(dynmodels::k560Callbacks.meterStateB(2.0f, 0.0f), 2);
    EXPECT_FLOAT_EQ(dynmodels::k560Callbacks.gainReductionScale(0.0f, 0.001f), 2.0f);
    EXPECT_EQ(dynmodels::h241cCallbacks.meterStateA(0.5f, 1.0f), 1);
    EXPECT_EQ(dynmodels::h241cCallbacks.meterStateB(0.0f, 0.0f), 1270);
    EXPECT_EQ(dynmodels::h241cCallbacks.meterStateB(0.5f, 0.0f), 60);
    EXPECT_FLOAT_EQ(dynmodels::h241cCallbacks.gainReductionScale(0.0f, 0.01f), 1.5f);
    EXPECT_EQ(dynmodels::vesperCallbacks.meterStateB(0.6f, 0.0f), 1);
    EXPECT_EQ(dynmodels::mosk3Callbacks.meterStateA(0.0f, 0.9f), 2);
    EXPECT_EQ(dynmodels::busCompCallbacks.meterStateA(0.0f, -0.1f), 2);
    EXPECT_FLOAT_EQ(dynmodels::busCompCallbacks.gainReductionScale(0.0f, -5.0f), 1.0f);
    EXPECT_FLOAT_EQ(dynmodels::busCompCallbacks.gainReductionScale(0.0f, -1.0f), 0.3f);
    // These five return a constant 1 and O88C below a constant 0 for the input tried. Passing a
    // null node shows that their curves can be evaluated without one.
    for (const auto* c : {&dynmodels::k560Callbacks, &dynmodels::h241cCallbacks, &dynmodels::ocl33Callbacks,
                          &dynmodels::brisa9000Callbacks, &dynmodels::tavi2250Callbacks})
        EXPECT_FLOAT_EQ(c->transferCurve(-20.0f, nullptr), 1.0f);
    EXPECT_FLOAT_EQ(dynmodels::o88cCallbacks.transferCurve(-20.0f, nullptr), 0.0f);
}
} // namespace
