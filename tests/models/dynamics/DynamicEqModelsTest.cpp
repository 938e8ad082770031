// Tests of DS902, DEQ and DEQ2: the switch and range words, the de-esser's band by rate family, the dynamic EQ's
// detector curve and the band sections they write into the crossover area.
#include "models/dynamics/DynamicEqModels.h"

#include "DynTestSupport.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/filters/MatchedDesigns.h"
#include "models/filters/ResponseEvaluation.h"
#include "support/RecordingDriver.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ae;
using zarn::test::DynStrip;

namespace
{

class DynamicEqModelsTest : public zarn::test::DynModelTest
{
protected:
    Biquad xoverSection(int first) const
    {
        float f[10];
        for (int i = 0; i < 10; ++i)
            f[i] = s.block.xoverWordAt(dynSlotChannel, i);
        return biquadLoad(f + first, layoutB2B0B1A2A1);
    }
};

// H(z) at z = -1 (Nyquist) with the feedback signs folded in.
float atNyquist(const Biquad& c)
{
    return (c.b0 - c.b1 + c.b2) / (1.0f + c.a1 - c.a2);
}

TEST_F(DynamicEqModelsTest, DeEsserSwitchRangeAndModeWords)
{
    s.selectRow(dynRowDs902);
    set("on=0,mode=full");
    EXPECT_FLOAT_EQ(word(15), 1000.0f);
    EXPECT_FLOAT_EQ(word(6), 0.0f);
    set("on=1,range=12,mode=hf");
    EXPECT_FLOAT_EQ(word(15), -3.75f);
    EXPECT_FLOAT_EQ(word(6), 1.0f);
    set("range=6");
    EXPECT_FLOAT_EQ(word(15), -1.875f);
}

TEST_F(DynamicEqModelsTest, DeEsserBandFollowsTheRateFamilyAtTheTopOfTheKnob)
{
    // At the knob's top the band takes the last point of its family: F, D and G.
    struct Case
    {
        float fs, f, d, g;
    };
    for (const Case& c : {Case{48000.0f, 413.6f, 1.4f, 1.74f}, Case{44100.0f, 418.9f, 1.53f, 1.79f}})
    {
        zarn::test::ScopedSampleRate caseRate(c.fs);
        s.selectRow(dynRowDs902);
        set("f=8000");
        SCOPED_TRACE(c.fs);
        const Biquad b = xoverSection(0);
        // The dip 1 - D N/Den has unity-numerator ratio 1 at Nyquist, so the section gives 1 - D there.
        EXPECT_NEAR(atNyquist(b), 1.0f - c.d, 1e-4f);
        const double h = std::tan(c.f * 3.14159265358979 / c.fs);
        const double l = h * h;
        const double n = 1.0 / (1.0 + 31.622776 * c.g * h + 1000.0 * l);
        EXPECT_NEAR(b.a1, (2.0 - 2000.0 * l) * n, 2e-6);
        EXPECT_NEAR(b.a2, -(1.0 - 31.622776 * c.g * h + 1000.0 * l) * n, 2e-6);
        EXPECT_NEAR(b.b0, 1.0 - c.d * (1.0 + 44.658 * h + l) * n, 2e-6);
    }
}

TEST(DynamicEqModelsAuxTest, DeEsserOnAnAuxStripWritesNoCrossoverArea)
{
    // Not offered there; run directly, the model still keeps out of the area an aux block lacks.
    zarn::test::DirectModel aux(dynRowDs902, dynSlotAux);
    aux.set("f=8000,range=6", true);
    for (const auto& w : aux.block.writes)
        EXPECT_FALSE(w.crossoverArea);
    EXPECT_EQ(aux.block.writes.size(), 3u);
}

TEST_F(DynamicEqModelsTest, DynamicEqGainWord)
{
    s.selectRow(dynRowDynamicEq);
    set("on=1,g=0");
    EXPECT_FLOAT_EQ(word(30), 0.0f);
    set("g=-15");
    EXPECT_NEAR(word(30), -0.8222, 1e-4);
    EXPECT_FLOAT_EQ(word(30), lin(-15.0f) - 1.0f);
    set("on=0");
    EXPECT_FLOAT_EQ(word(30), 0.0f);
}

TEST_F(DynamicEqModelsTest, DynamicEqKneeMeetsItsStraightPartsWithTheirSlopes)
{
    // Words 14..20 are E, C, Dk, H, Gk, Lk, F of a quadratic knee that is flat at H and meets the straight part of
    // slope Gk (above) or -Gk (below) at Lk with the same slope.
    s.selectRow(dynRowDynamicEq);
    for (const char* settings : {"mode=high,thr=-20,ratio=3", "mode=high,thr=-50,ratio=10", "mode=low,thr=-20,ratio=3",
                                 "mode=low,thr=0,ratio=1.2"})
    {
        set(settings);
        SCOPED_TRACE(settings);
        const bool above = s.dyn.getParam(8).getIndex() == 1;
        EXPECT_FLOAT_EQ(word(12), above ? 1.0f : -1.0f);
        const double e = word(14), c = word(15), dk = above ? word(16) : -word(16);
        const double h = word(17), gk = above ? word(18) : -word(18), lk = word(19), f = word(20);
        const auto q = [&](double x) { return e * x * x + dk * x + c; };
        const auto slope = [&](double x) { return 2.0 * e * x + dk; };
        EXPECT_NEAR(q(h), 0.0, 1e-5);
        EXPECT_NEAR(slope(h), 0.0, 1e-5);
        EXPECT_NEAR(q(lk), gk * lk + f, 1e-5);
        EXPECT_NEAR(slope(lk), gk, 1e-5);
        EXPECT_NEAR(h - lk, 10.0 / 6.0, 1e-5);
    }
    EXPECT_FLOAT_EQ(word(13), 2.6797f);
}

TEST_F(DynamicEqModelsTest, DynamicEqBandPassListensWiderForACut)
{
    s.selectRow(dynRowDynamicEq);
    float expected[5];
    set("filt=bp,f=1000,q=2,g=6");
    const float f = s.dyn.getParam(6).getValue();
    const float q = s.dyn.getParam(7).getValue();
    designPeakingSoloBandPass(expected, f, q, layoutB2B0B1A2A1);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(s.block.xoverWordAt(dynSlotChannel, i), expected[i]) << i;
    set("g=-6");
    designPeakingSoloBandPass(expected, f, q / 2.0f, layoutB2B0B1A2A1);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(s.block.xoverWordAt(dynSlotChannel, i), expected[i]) << i;
    // The band section reaches the DSP only; the state keeps the key section.
    const float* state = s.dyn.getModelState().words;
    EXPECT_EQ(std::vector<float>(state, state + 5), (std::vector<float>{0, 0, 0, 1, 0}));
}

TEST_F(DynamicEqModelsTest, DualEqBandSectionIsTheChangedPartScaledToUnity)
{
    s.selectRow(dynRowDualDynamicEq);
    set("on=1,1-filt=bp,1-f=500,1-q=2,1-g=-9,2-filt=hp12,2-f=5000,2-g=0");
    float sections[10];
    for (int i = 0; i < 10; ++i)
        sections[i] = s.block.xoverWordAt(dynSlotChannel, i);
    // 1 - H scaled by -1/(lin(g) - 1) is 1 where the band acts fully and 0 far from it.
    const float centre = s.dyn.getParam(6).getValue();
    EXPECT_NEAR(cascadeResponseDb(centre, sections, 1, layoutB2B0B1A2A1), 0.0f, 0.05f);
    EXPECT_LT(cascadeResponseDb(20.0f, sections, 1, layoutB2B0B1A2A1), -20.0f);
    // A band at 0 dB contributes a silent numerator.
    const Biquad second = xoverSection(5);
    EXPECT_EQ(second.b0, 0.0f);
    EXPECT_EQ(second.b1, 0.0f);
    EXPECT_EQ(second.b2, 0.0f);
    EXPECT_FLOAT_EQ(word(44), lin(s.dyn.getParam(5).getValue()) - 1.0f);
    EXPECT_FLOAT_EQ(word(45), 0.0f);
}

TEST_F(DynamicEqModelsTest, DualEqBandsSwapTheirTimeConstantsBelowTheThreshold)
{
    s.selectRow(dynRowDualDynamicEq);
    set("1-mode=high,1-thr=-12,1-ratio=2,1-att=10,1-rel=1000,2-mode=low,2-thr=-12,2-ratio=2,2-att=10,2-rel=1000");
    EXPECT_FLOAT_EQ(word(18), -1.0f);
    EXPECT_FLOAT_EQ(word(19), 1.0f);
    EXPECT_FLOAT_EQ(word(26), -2.0f);
    EXPECT_FLOAT_EQ(word(27), 2.0f);
    EXPECT_FLOAT_EQ(word(22), -2.0f - 5.0f / 6.0f);
    EXPECT_FLOAT_EQ(word(25), 2.0f + 5.0f / 6.0f);
    EXPECT_FLOAT_EQ(word(20), 1.0f);
    EXPECT_FLOAT_EQ(word(21), 0.25f);
    const float release = s.dyn.getParam(3).getValue();
    EXPECT_FLOAT_EQ(word(28), envelopeFactor(10.0f));
    EXPECT_FLOAT_EQ(word(30), envelopeFactor(release));
    EXPECT_FLOAT_EQ(word(29), envelopeFactor(release));
    EXPECT_FLOAT_EQ(word(31), envelopeFactor(10.0f));
}

TEST(DynamicEqMeterCallbacksTest, Scales)
{
    EXPECT_FLOAT_EQ(dynmodels::deqCallbacks.gainReductionScale(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(dynmodels::deqCallbacks.gainReductionScale(0.0f, -1.0f), -1.0f);
    EXPECT_NEAR(dynmodels::deqCallbacks.gainReductionScale(0.0f, lin(6.0f) - 1.0f), 0.4f, 1e-5f);
    EXPECT_NEAR(dynmodels::deq2Callbacks.gainReductionScale(lin(3.0f) - 1.0f, lin(-9.0f) - 1.0f), -0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(dynmodels::deq2Callbacks.gainReductionScale(lin(20.0f) - 1.0f, 0.0f), 1.0f);
    EXPECT_NEAR(dynmodels::ds902Callbacks.gainReductionScale(0.0f, 0.5f), 0.30103f, 1e-5f);
}
} // namespace
