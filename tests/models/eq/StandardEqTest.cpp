// Tests of the standard equaliser's sections: bells at their gain, shelf frequency limits, mode bits, steep cuts,
// tilt and MIX, and the bus form's band listen beside a cut.
#include "models/eq/StandardEq.h"

#include "EqTestRig.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/CorrectedDesigns.h"
#include "models/filters/CrossoverDesigns.h"
#include "models/filters/ResponseEvaluation.h"
#include "support/ChangeCounter.h"
#include "support/TestEnvironment.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace
{
using zarn::test::EqTestRig;

// Each test starts from a reset rig: standard model, default values, hooks finished. The model
// change countdown is not run down here, so the tests look at the sections in the DSP blocks and
// at the computed responses, not at what reaches the driver.
class StandardEqTest : public ::testing::Test
{
protected:
    StandardEqTest() { rig.resetAll(); }

    ncl::Cpar& ch(const char* key) { return EqTestRig::par(rig.channel, key); }
    ncl::Cpar& bus(const char* key) { return EqTestRig::par(rig.bus, key); }
    // Returns a copy of section i, five floats from 5 * i on, so section 3 is floats 15 to 19. A
    // caller that takes data() from the returned array may use it only within the same expression.
    std::array<float, 5> busSection(int i) const
    {
        std::array<float, 5> s{};
        std::copy(rig.busSide->busSide[EqTestRig::busIndex].eq + 5 * i,
                  rig.busSide->busSide[EqTestRig::busIndex].eq + 5 * i + 5, s.begin());
        return s;
    }

    EqTestRig rig;
};

void expectSection(const float* actual, const float* expected)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(actual[i], expected[i]) << "float " << i;
}

TEST_F(StandardEqTest, BellReadsItsGainAtItsFrequency)
{
    ch("2g").setValue(6.0f);
    ch("2f").setValue(600.0f);
    ch("2q").setValue(1.0f);
    rig.settle();
    EXPECT_NEAR(rig.channel.responseDb(600.0f), 6.0f, 0.05f);
    // The graph's cache follows the update: 600 Hz lies at position log(600/20)/log(1000).
    EXPECT_NEAR(rig.channel.responseAt(std::log(30.0f) / std::log(1000.0f)), 6.0f, 0.1f);

    // MIX scales every bell and shelf gain; at 0 the equaliser is flat.
    rig.channel.mixParam()->setValue(0.0f);
    rig.settle();
    EXPECT_NEAR(rig.channel.responseDb(600.0f), 0.0f, 0.01f);
}

TEST_F(StandardEqTest, ShelvesAreComputedWithinTheirFrequencyLimits)
{
    struct Case
    {
        const char* freqKey;
        const char* gainKey;
        float asked;
        bool low;
        // A negative limit marks a case where no limit applies, and the expected frequency is then
        // the held value cut to whole hertz.
        float expectedLimit;
    };
    const Case cases[] = {
        {"lf", "lg", 12000.0f, true, 8000.0f},
        {"hf", "hg", 30.0f, false, 50.0f},
        {"lf", "lg", 999.7f, true, -1.0f},
    };
    for (const auto& c : cases)
    {
        ch(c.freqKey).setValue(c.asked);
        ch(c.gainKey).setValue(6.0f);
        rig.settle();
        // Read back because the parameter may hold something other than the value asked for; the
        // fraction has to be dropped from what it holds.
        const float held = ch(c.freqKey).getValue();
        const float f = c.expectedLimit > 0.0f ? c.expectedLimit : std::trunc(held);
        float expected[5];
        if (c.low)
            designLowShelf2(expected, f, 6.0f, 0.70710677f, layoutB2B0B1A2A1);
        else
            designHighShelf2Corrected(expected, f, 6.0f, layoutB2B0B1A2A1);
        SCOPED_TRACE(c.asked);
        // The low shelf is section 0 and the high shelf section 5, which starts at float 25.
        expectSection(rig.channelBlock().eqSections + (c.low ? 0 : 25), expected);
    }
}

TEST_F(StandardEqTest, ModeBitsFollowTheBandModeAndAnnounceOnce)
{
    for (const char* key : {"lg", "lf", "lq", "hg"})
        EXPECT_EQ(ae::Cequalizer::bandModeBits(ch(key)), 1u) << key;
    // Created after the fixture's reset, so it starts at zero and counts the mode change below.
    zarn::test::ChangeCounter counter(rig.channel.bandModeNotice());

    // The notices are posted once the tree is idle.
    ch("leq").setFromText("PEQ");
    rig.settle();
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    for (const char* key : {"lg", "lf", "lq"})
        EXPECT_EQ(ae::Cequalizer::bandModeBits(ch(key)), 0u) << key;
    EXPECT_EQ(ae::Cequalizer::bandModeBits(ch("hg")), 1u);
    // The mode bits are kept apart from the low byte of the code, which must survive the change.
    EXPECT_EQ(ch("lg").getCode() & 0xff, 0x01);
    EXPECT_EQ(counter.count, 1);

    // An ordinary gain edit also runs the update hook, but the mode is unchanged, so no second
    // notice may follow.
    ch("lg").setValue(2.0f);
    rig.settle();
    ASSERT_TRUE(zarn::test::pumpPostedMessages());
    EXPECT_EQ(counter.count, 1);

    // The aux table offers CUT, and its bits follow; the bus form carries crossover modes up to 12.
    EqTestRig::par(rig.aux, "heq").setFromText("CUT");
    bus("leq").setFromText("LR48");
    rig.settle();
    EXPECT_EQ(ae::Cequalizer::bandModeBits(EqTestRig::par(rig.aux, "hq")), 2u);
    EXPECT_EQ(ae::Cequalizer::bandModeBits(bus("lf")), 12u);
    EXPECT_EQ(ch("leq").getSteps(), 2);
    EXPECT_EQ(EqTestRig::par(rig.aux, "leq").getSteps(), 3);
}

// A steep cut needs more sections than its own band has. LR48 takes four, sections 0 to 3, which
// covers bells 1 and 2. BW24 takes two at the other end, section 8 and then 7 going downwards,
// which covers bell 6.
TEST_F(StandardEqTest, SteepCutsTakeTheNeighbouringBellSections)
{
    bus("leq").setFromText("LR48");
    bus("heq").setFromText("BW24");
    rig.settle();
    float low[20];
    designCrossover(low, crossoverLr48, false, bus("lf").getValue());
    for (int i = 0; i < 4; ++i)
        expectSection(busSection(i).data(), low + 5 * i);
    float high[20];
    designCrossover(high, crossoverBw24, true, bus("hf").getValue());
    expectSection(busSection(8).data(), high);
    expectSection(busSection(7).data(), high + 5);

    // Bands 1, 2 and 6 are taken: their gains change nothing, their listen is silent.
    const float lowBefore = rig.bus.responseDb(130.0f);
    const float highBefore = rig.bus.responseDb(6000.0f);
    bus("1g").setValue(12.0f);
    bus("6g").setValue(12.0f);
    rig.settle();
    EXPECT_FLOAT_EQ(rig.bus.responseDb(130.0f), lowBefore);
    EXPECT_FLOAT_EQ(rig.bus.responseDb(6000.0f), highBefore);
    rig.bus.soloParam()->setIndex(1);
    // Solo band values are one above the band number, so 2, 3 and 7 are the taken bells 1, 2 and
    // 6, while 4 is bell 3, which is still free.
    for (int band : {2, 3, 7, 4})
    {
        rig.bus.soloBandParam()->setValue((float) band);
        rig.bus.pushBandSolo();
        const float* s0 = rig.busSide->busSide[EqTestRig::busIndex].listen;
        // The first three words are b2, b0 and b1. With all of them zero no input gets through,
        // whatever the feedback terms are.
        const bool silent = s0[0] == 0.0f && s0[1] == 0.0f && s0[2] == 0.0f;
        EXPECT_EQ(silent, band != 4) << "solo band " << band;
    }
}

TEST_F(StandardEqTest, TiltRaisesTheLowsAndLowersTheHighs)
{
    EXPECT_FLOAT_EQ(ae::eqmodels::standardEqBus::tiltFrequency(6.0f), 925.0f);
    EXPECT_FLOAT_EQ(ae::eqmodels::standardEqBus::tiltFrequency(-3.0f), 780.0f);
    EXPECT_FLOAT_EQ(ae::eqmodels::standardEqBus::tiltFrequency(0.0f), 650.0f);

    // The tilt is section 9, the last one after the high band's section 8. The pointer refers to
    // the live block, so the checks after the edits see the new coefficients.
    const float* tilt = rig.busSide->busSide[EqTestRig::busIndex].eq + 45;
    for (float f : {30.0f, 1000.0f, 15000.0f})
        EXPECT_NEAR(cascadeResponseDb(f, tilt, 1, layoutB2B0B1A2A1), 0.0f, 0.001f);

    bus("tilt").setValue(6.0f);
    // With MIX at 0 the bells and shelves are flat, so the slope measured below comes from the
    // tilt alone and shows that MIX does not scale it.
    rig.bus.mixParam()->setValue(0.0f);
    rig.settle();
    // The shelf is broad (Q 0.2): its plateaus lie well away from the 925 Hz corner.
    EXPECT_NEAR(cascadeResponseDb(1.0f, tilt, 1, layoutB2B0B1A2A1), 6.0f, 0.01f);
    EXPECT_NEAR(cascadeResponseDb(23000.0f, tilt, 1, layoutB2B0B1A2A1), -6.0f, 0.1f);
    EXPECT_GT(rig.bus.responseDb(20.0f), 5.5f);
    EXPECT_LT(rig.bus.responseDb(20000.0f), -5.5f);
}

TEST_F(StandardEqTest, CutsDoNotDependOnMix)
{
    ch("leq").setIndex(1);
    EqTestRig::par(rig.aux, "leq").setFromText("CUT");
    EqTestRig::par(rig.aux, "lf").setValue(200.0f);
    // This would flatten a bell or a shelf, but a cut has no gain to scale, so the 200 Hz cut must
    // still remove more than 20 dB at 30 Hz.
    rig.aux.mixParam()->setValue(0.0f);
    rig.settle();
    EXPECT_LT(rig.aux.responseDb(30.0f), -20.0f);
    EXPECT_NEAR(rig.aux.responseDb(5000.0f), 0.0f, 0.05f);
}
} // namespace
