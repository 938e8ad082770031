// Tests of WAVE, TESK, CMB, RIDE and WARM: switch-off words, the extractor's detector choices, the combination's
// leveler words, the rider's maps and infinite hold, and the warmth stage's tilt section and own mix words.
#include "models/dynamics/TransientModels.h"

#include "DynTestSupport.h"
#include "models/filters/BilinearDesigns.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "support/RecordingDriver.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ae;
using zarn::test::DynStrip;

namespace
{

using TransientModelsTest = zarn::test::DynModelTest;

// Rate in steps per second that the expected time constants below are multiplied by. A time of t
// seconds lasts t * 6000 steps, so 0.128 s is 768 steps and its one-pole coefficient is 1 -
// exp(-1/768), about 0.0013.
constexpr double hs48 = 6000.0;

TEST_F(TransientModelsTest, WaveAttackSustainAndGainFollowTheSwitch)
{
    // The non-zero settings are stored while the model is off, so the zeros below come from the
    // switch and not from the knobs. The later "on=1" alone must bring the stored values into the
    // words.
    s.selectRow(dynRowWave);
    set("on=0,att=6,sust=-12,g=3");
    EXPECT_FLOAT_EQ(word(26), 0.0f);
    EXPECT_FLOAT_EQ(word(29), 0.0f);
    // A converted gain is positive, so -1 cannot be mistaken for a gain setting and marks the off
    // state.
    EXPECT_FLOAT_EQ(word(37), -1.0f);
    set("on=1");
    EXPECT_NEAR(word(26), 4.0f, 1e-5f);
    EXPECT_NEAR(word(29), -5.0f, 1e-5f);
    // The gain is read back from the parameter, so the expectation follows the value it actually
    // holds. The factor 22026.49 is the one the meter callback test divides by.
    EXPECT_FLOAT_EQ(word(37), lin(s.dyn.getParam(2).getValue()) * 22026.49f);
    // The words between keep their initial values.
    EXPECT_FLOAT_EQ(word(27), -10.0f);
    EXPECT_FLOAT_EQ(word(28), 0.0f);
}

TEST_F(TransientModelsTest, ExtractorDetectorTimesFollowPeakAndFast)
{
    // Each case names both switches, so none depends on what the case before it left behind.
    struct Case
    {
        const char* settings;
        double gT, lT;
    };
    // With peak on, fast no longer changes gT, but it shortens lT from 0.128 to 0.0646. With peak
    // off it is the other way round: fast changes gT and leaves lT alone.
    const Case cases[] = {{"fast=0,peak=0", 1.22e-5, 0.128},
                          {"fast=1,peak=0", 4.4e-6, 0.128},
                          {"fast=0,peak=1", 4.8e-7, 0.128},
                          {"fast=1,peak=1", 4.8e-7, 0.0646}};
    for (int row : {dynRowTesk, dynRowCombo})
    {
        // CMB keeps the extractor's words one place lower.
        const int base = row == dynRowTesk ? 14 : 13;
        s.selectRow(row);
        for (const auto& c : cases)
        {
            set(c.settings);
            SCOPED_TRACE(std::string(c.settings) + " row " + std::to_string(row));
            // For gT = 1.22e-5 the time is 100 * gT = 1.22 ms, or 7.32 steps, which gives a
            // coefficient of about 0.128. With peak on, 0.288 steps give about 0.969.
            EXPECT_NEAR(word(base), 1.0 - std::exp(-1.0 / (100.0 * c.gT * hs48)), 1e-6);
            // This word is inversely proportional to gT: 1.22e-5 gives 94.6 / 36000, about 0.0026,
            // and the shorter 4.8e-7 gives about 0.067.
            EXPECT_NEAR(word(base + 1), (float) (7.5e-6 / (0.0065 * c.gT)) / (6.0 * hs48), 1e-6);
            EXPECT_NEAR(word(base + 5), 1.0 - std::exp(-1.0 / (c.lT * hs48)), 1e-7);
        }
    }
}

TEST_F(TransientModelsTest, ExtractorThresholdAndDepth)
{
    s.selectRow(dynRowTesk);
    set("on=1,thr=-6,depth=20");
    // The threshold reaches its word unchanged in decibels, while the depth is turned into the
    // share of the signal taken away: 20 dB gives 1 - 0.1 = 0.9.
    EXPECT_FLOAT_EQ(word(16), -6.0f);
    EXPECT_FLOAT_EQ(word(25), 1.0f - lin(-20.0f));
    // One millisecond is six steps, so the expected coefficient is 1 - exp(-1/6), about 0.154.
    EXPECT_NEAR(word(18), 1.0 - std::exp(-1.0 / (0.001 * hs48)), 1e-6);
    set("on=0");
    EXPECT_FLOAT_EQ(word(25), 0.0f);
    EXPECT_FLOAT_EQ(word(17), -0.9487f);
}

TEST_F(TransientModelsTest, ComboLevelerWords)
{
    s.selectRow(dynRowCombo);
    set("on=1,ingain=0,cpeak=0,cmode=lim");
    // Zero is a case of its own for all three words. The curves used further down do not pass
    // through zero there: at 0 the input gain polynomial would give 0.0072, and the two limiter
    // curves about 0.031 and 0.30.
    EXPECT_FLOAT_EQ(word(47), 0.0f);
    EXPECT_FLOAT_EQ(word(28), 0.0f);
    EXPECT_FLOAT_EQ(word(29), 0.0f);

    set("ingain=40,cpeak=50,cmode=comp");
    const double u = 40.0;
    // At 40 the terms reach about 47 in size and largely cancel to about 5.03, so the coefficients
    // need all their digits to stay within the tolerance.
    EXPECT_NEAR(word(47),
                0.0072318136 + 0.039055446 * u + 0.0095524592 * u * u - 0.00063714882 * u * u * u +
                    1.8320074e-5 * std::pow(u, 4) - 2.1538398e-7 * std::pow(u, 5) + 1.0040551e-9 * std::pow(u, 6),
                1e-5);
    EXPECT_FLOAT_EQ(word(28), 0.0f);
    // Compression uses word 29 alone, on an S-shaped curve. At 50 the divisor is about 342, giving
    // 30.7 * 4.6, about 141, which is why the tolerance is wider here.
    EXPECT_NEAR(word(29), 10507.83 / (7074.2257 * std::exp(-0.060642845 * 50.0) + 1.0) * 4.6, 0.02);

    set("cmode=lim");
    // Limiting uses both words, each with a curve of its own. Here exp(2.91) is about 18.36, so
    // the word comes to about 0.741.
    EXPECT_NEAR(word(28), (0.24956041 - std::exp(0.058206493 * 50.0)) * -0.0088919501 * 4.6, 1e-5);
    const double t = 50.0;
    // The polynomial sums to about 31.05 at 50, which times 4.6 is about 142.8. Single terms reach
    // 447, so a small change to one coefficient shows up in the result.
    EXPECT_NEAR(word(29),
                (0.065330039 - 0.013333637 * t + 0.046269505 * t * t - 0.002709183 * t * t * t +
                 7.1518964e-5 * std::pow(t, 4) - 7.9871776e-7 * std::pow(t, 5) + 3.6629453e-9 * std::pow(t, 6)) *
                    4.6,
                1e-4);

    set("on=0");
    // The knobs still stand at 40 and 50, so these values come from the switch. Off is -1 in word
    // 47, distinct from the 0 that an input gain of zero gives while on.
    EXPECT_FLOAT_EQ(word(47), -1.0f);
    EXPECT_FLOAT_EQ(word(28), 0.0f);
    EXPECT_FLOAT_EQ(word(29), 0.0f);
}

TEST_F(TransientModelsTest, RiderMapsHoldAndSwitch)
{
    s.selectRow(dynRowRider);
    set("on=1,spd=50,hld=10,thr=-40,tgt=-18,ratio=4,range=6");
    // Speed 50 takes the first point of each map.
    EXPECT_NEAR(word(19), 1.0 / (1.0 * hs48), 1e-9);
    // The speed words are reciprocals of a time in steps: 0.87 s is 5220 steps, so each step adds
    // about 0.00019.
    EXPECT_NEAR(word(20), 1.0 / (0.87 * hs48), 1e-9);
    EXPECT_NEAR(word(23), 1.0 / (0.456 * hs48), 1e-9);
    EXPECT_FLOAT_EQ(word(22), 0.0f); // hold at its top step, shown "INF"
    EXPECT_STREQ(s.dyn.getParam(4).getMaxText(), "INF");
    // The range of 6 is the divisor here and in word 21, so changing it in the settings above
    // changes both expectations.
    EXPECT_FLOAT_EQ(word(17), 43.0f / 6.0f);
    // The slope is 1/ratio - 1, which for a ratio of 4 is 0.25 - 1 = -0.75.
    EXPECT_FLOAT_EQ(word(18), -0.75f);
    // Threshold minus target is -22 dB. Scaled by the slope's size and divided by the range, it
    // gives -22 * 0.75 / 6 = -2.75.
    EXPECT_NEAR(word(21), (-40.0 + 18.0) * 0.75 / 6.0, 1e-5);
    // The factor equals log2(10) / 20, which turns decibels into powers of two: 6 dB becomes about
    // 0.997, just short of one doubling.
    EXPECT_FLOAT_EQ(word(27), 6.0f * 0.1660964f);
    EXPECT_FLOAT_EQ(word(35), 1.0f);

    set("on=0,spd=1,hld=1");
    // The time words go on following the knobs while the rider is off; only word 35 shows the
    // switch, as 1 or -1.
    EXPECT_NEAR(word(19), 1.0 / (4.17 * hs48), 1e-9);
    EXPECT_NEAR(word(20), 1.0 / (7.24 * hs48), 1e-9);
    EXPECT_NEAR(word(23), 1.0 / (3.02 * hs48), 1e-9);
    // A finite hold is the reciprocal of its length in steps, which fits the 0 expected above for
    // an infinite one. The time is read back from the parameter instead of being assumed from
    // "hld=1".
    EXPECT_NEAR(word(22), 1.0 / (s.dyn.getParam(4).getValue() * hs48), 1e-9);
    EXPECT_FLOAT_EQ(word(35), -1.0f);
}

TEST_F(TransientModelsTest, WarmthColourTiltsAroundItsShelfAndWritesItsOwnMix)
{
    s.selectRow(dynRowWarmth);
    // Clearing the log before the change ties what is read from it below to this change.
    s.block.clearLog();
    set("on=1,col=-0.5,drv=33,trim=0,wmix=100,hrm=0");

    // col -0.5: a 2000 Hz shelf of +3 dB, levelled by -1.5 dB.
    float shelf[5];
    // The expected section is built with the same design helpers, so the comparison covers the
    // choice of corner, gain and levelling rather than the filter mathematics.
    designHighShelf1(shelf, 2000.0f, 3.0f, layoutB2B0B1A2A1);
    biquadScaleDb(shelf, -1.5f, layoutB2B0B1A2A1);
    const Biquad t = biquadLoad(shelf, layoutB2B0B1A2A1);
    const float* state = s.dyn.getModelState().words;
    // The section is stored with b0 divided out. The missing factor returns in the mix words
    // below, where make-up is multiplied by b0 and wet is divided by it.
    EXPECT_FLOAT_EQ(state[0], -t.a1);
    EXPECT_FLOAT_EQ(state[1], t.b1 / t.b0);
    EXPECT_FLOAT_EQ(state[2], t.a1);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(s.block.xoverWordAt(dynSlotChannel, i), state[i]) << i;

    // The channel takes three mix words: make-up, dry, wet; the node's own on/mix/gain words stay with the block.
    ASSERT_FALSE(s.block.warmthMixes.empty());
    const std::vector<float>& mix = s.block.warmthMixes.back();
    ASSERT_EQ(mix.size(), 3u);
    // Drive 33 gives 36 * 0.33 - 12 = -0.12 dB of make-up before the factor b0.
    const float m = t.b0 * lin(36.0f * 33.0f / 100.0f - 12.0f);
    EXPECT_FLOAT_EQ(mix[0], m);
    EXPECT_FLOAT_EQ(mix[1], 0.0f);
    const float headroom = mapLinear5(33.0f, 0.0f, 100.0f, 0.0f, -2.0f, -3.0f, -3.2f, -3.3f) + 6.0f - 26.0f * 0.33f;
    EXPECT_NEAR(mix[2], lin(headroom) / t.b0, 1e-5f);

    // Harmonics 0 puts the stage at e = 0.1.
    EXPECT_FLOAT_EQ(state[3], 0.1f);
    // The value starts as the float 0.1 and is then widened, so the polynomial is evaluated at the
    // very number the state holds. It gives about 0.18247, and the word is its negative.
    const double e = 0.1f;
    EXPECT_NEAR(state[4],
                -(1.8408197 * e - 1.620589 * std::pow(e, 3) + 1.2904326 * std::pow(e, 5) - 0.50766166 * std::pow(e, 7)),
                1e-7);
}

TEST_F(TransientModelsTest, WarmthOffIsFlatAndDryAndTheBusSideTakesFourMixWords)
{
    // The bus needs a strip of its own, so text and update are run on it by hand here.
    DynStrip bus(nullptr, dynSlotBus, 4);
    bus.selectRow(dynRowWarmth);
    ASSERT_EQ(bus.dyn.execText("col=0.7,wmix=40"), 0);
    bus.dyn.onUpdate(6);
    ASSERT_FALSE(bus.block.warmthMixes.empty());
    // The order is dry, dry, wet, wet. Off gives full dry and no wet, although wmix stands at 40.
    EXPECT_EQ(bus.block.warmthMixes.back(), (std::vector<float>{1.0f, 1.0f, 0.0f, 0.0f}));
    const float* state = bus.dyn.getModelState().words;
    EXPECT_FLOAT_EQ(state[5], 1.0f);
    // Flat: the zero of the section cancels its pole.
    EXPECT_FLOAT_EQ(state[1], -state[2]);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(bus.block.xoverWordAt(dynSlotBus, i), state[i]) << i;

    // Colour and mix keep the values set while off, so wmix=40 now gives 1 - 0.4 = 0.6 dry on both
    // sides.
    ASSERT_EQ(bus.dyn.execText("on=1"), 0);
    bus.dyn.onUpdate(6);
    const std::vector<float>& mix = bus.block.warmthMixes.back();
    EXPECT_NEAR(mix[0], 0.6f, 1e-6f);
    EXPECT_EQ(mix[0], mix[1]);
    EXPECT_EQ(mix[2], mix[3]);
    EXPECT_GT(mix[2], 0.0f);
}

TEST(TransientMeterCallbacksTest, StatesAndScales)
{
    // Multiples 0, 1 and 2 of 1/22026.49 must read -1, 0 and 1, so unity gain sits in the middle
    // of the scale.
    EXPECT_FLOAT_EQ(dynmodels::waveCallbacks.gainReductionScale(0.0f, 0.0f), -1.0f);
    EXPECT_NEAR(dynmodels::waveCallbacks.gainReductionScale(0.0f, 1.0f / 22026.49f), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(dynmodels::waveCallbacks.gainReductionScale(0.0f, 2.0f / 22026.49f), 1.0f);
    // The two values bracket the switching point: -1.5 already counts as lit and -1.6 does not.
    EXPECT_EQ(dynmodels::teskCallbacks.meterStateA(-1.5f, 0.0f), 1);
    EXPECT_EQ(dynmodels::teskCallbacks.meterStateA(-1.6f, 0.0f), 0);
    EXPECT_EQ(dynmodels::comboCallbacks.meterStateB(0.0f, 0.0f), 1);
    EXPECT_EQ(dynmodels::riderCallbacks.meterStateA(0.7f, 0.0f), 2);
    EXPECT_NEAR(dynmodels::riderCallbacks.gainReductionScale(0.0f, lin(-6.0f)), -0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(dynmodels::warmthCallbacks.gainReductionScale(lin(-40.0f), 0.0f), 0.0f);
    // The three warmth readings fit 0.033 per decibel counted from -36 dB and held between 0 and
    // 1: -6 dB gives 30 * 0.033 = 0.99, -40 dB would fall below 0, and 0 dB would give 1.188.
    EXPECT_NEAR(dynmodels::warmthCallbacks.gainReductionScale(lin(-6.0f), 0.0f), 30.0f * 0.033f, 1e-4f);
    EXPECT_FLOAT_EQ(dynmodels::warmthCallbacks.gainReductionScale(1.0f, 0.0f), 1.0f);
}
} // namespace
