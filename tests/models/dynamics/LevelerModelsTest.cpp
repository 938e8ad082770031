// Tests of the knob-scaled levelers (76VARO, VARO, L670, CLMO, Q100), the macro compressors (ORDO, ONEC) and the
// three-band compressor 3CMP.
#include "models/dynamics/LevelerModels.h"

#include "DynTestSupport.h"
#include "models/dynamics/MacroCompressorModels.h"
#include "models/dynamics/ThreeBandCompressor.h"
#include "models/filters/Biquad.h"
#include "models/filters/FilterMath.h"
#include "models/filters/MatchedDesigns.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ae;
using zarn::test::DirectModel;
using zarn::test::DynModelTest;

namespace
{

using LevelerModelsTest = DynModelTest;

// With in=-20 the drive is 16.373 * 0.1 = 1.637. Choosing all doubles it to 3.275 and, with the
// attack and release knobs untouched, also moves both time constants, so a ratio change has to
// recompute the drive and timing words as well as the curve.
TEST_F(LevelerModelsTest, LimiterAmpAllButtonsDoubleTheDriveAndSwitchCurves)
{
    s.selectRow(dynRowLimiterAmp);
    set("on=1,in=-20,out=-10,att=1,rel=7,ratio=20");
    const float drive = 16.373f * lin(-20.0f);
    EXPECT_FLOAT_EQ(word(6), drive);
    EXPECT_FLOAT_EQ(word(22), drive * 63.0f * lin(-10.0f));
    EXPECT_FLOAT_EQ(word(15), 1.0f - envelopeFactor(3.0f * 616.5f));
    EXPECT_FLOAT_EQ(word(16), envelopeFactor(3.0f * 61.16f));
    EXPECT_FLOAT_EQ(word(7), 37.6f);
    EXPECT_FLOAT_EQ(word(21), 0.001f);
    EXPECT_FLOAT_EQ(word(17), 0.0f);

    set("ratio=all");
    EXPECT_FLOAT_EQ(word(6), 2.0f * drive);
    EXPECT_FLOAT_EQ(word(15), 1.0f - envelopeFactor(3.0f * 700.0f));
    EXPECT_FLOAT_EQ(word(16), envelopeFactor(3.0f * 106.5f));
    // Word 7 is the same for 20 and for all, so it cannot tell the two curves apart; words 8, 21
    // and 17 are checked for that.
    EXPECT_FLOAT_EQ(word(7), 37.6f);
    EXPECT_FLOAT_EQ(word(8), 2.632f);
    EXPECT_FLOAT_EQ(word(21), 0.0014f);
    EXPECT_FLOAT_EQ(word(17), -0.0022f);

    set("on=0");
    // Off silences both the drive and the output product that contains it.
    EXPECT_FLOAT_EQ(word(6), 0.0f);
    EXPECT_FLOAT_EQ(word(22), 0.0f);
}

TEST_F(LevelerModelsTest, VaroKnobFloorsAndSwitch)
{
    s.selectRow(dynRowVaro);
    struct Case
    {
        const char* settings;
        bool gainZero, peakZero;
    };
    // The gain word is zero only when the ingain knob is at 0, where the fitted curve alone would
    // leave 0.0072. The peak word is zero when its knob is at 0 or the model is off, so switching
    // off stops the reduction and keeps the gain.
    const Case cases[] = {{"on=1,ingain=0,peak=50,mode=comp", true, false},
                          {"on=1,ingain=40,peak=0,mode=lim", false, true},
                          {"on=0,ingain=40,peak=50,mode=lim", false, true},
                          {"on=0,ingain=40,peak=50,mode=comp", false, true},
                          {"on=1,ingain=40,peak=50,mode=lim", false, false}};
    for (const auto& c : cases)
    {
        set(c.settings);
        SCOPED_TRACE(c.settings);
        EXPECT_EQ(word(28) == 0.0f, c.gainZero);
        EXPECT_EQ(word(9) == 0.0f, c.peakZero);
        if (c.peakZero)
        {
            EXPECT_FLOAT_EQ(word(8), 0.0f);
        }
    }
    // The gain word ignores the switch and follows the fitted curve.
    const double g = 40.0;
    // This reads the words left by the last case, so that case must keep ingain at 40. Terms as
    // large as 46.9 cancel down to about 5.03, which is why the sum is formed in double.
    EXPECT_NEAR(word(28),
                -0.00063714882 * g * g * g + 0.0095524592 * g * g + 0.039055446 * g + 0.0072318136 +
                    1.0040551e-9 * std::pow(g, 6) + 1.8320074e-5 * std::pow(g, 4) - 2.1538398e-7 * std::pow(g, 5),
                1e-5);
}

TEST_F(LevelerModelsTest, LuskThresholdBelowItsCurveAndTimeRows)
{
    s.selectRow(dynRowLusk);
    set("on=1,thr=0,in=0");
    EXPECT_FLOAT_EQ(word(8), 0.0f); // the threshold polynomial is -0.0082 at 0
    EXPECT_FLOAT_EQ(word(17), 0.5f * 9.8729817f);
    set("thr=5");
    EXPECT_GT(word(8), 0.0f);
    set("bias=0.5");
    // Bias 0.5 gives 1.3268 - 2.6543 = -1.3275.
    EXPECT_FLOAT_EQ(word(9), 0.5f * 2.6536f - 2.6543f);

    set("time=1");
    EXPECT_FLOAT_EQ(word(12), envelopeFactor(411.445f));
    // Word 14 holds the factor minus one and word 16 one minus the factor, so the two have
    // opposite signs.
    EXPECT_FLOAT_EQ(word(14), envelopeFactor(9999999.0f) - 1.0f);
    set("time=6");
    EXPECT_FLOAT_EQ(word(12), envelopeFactor(1743.653f));
    EXPECT_FLOAT_EQ(word(14), envelopeFactor(791.975f) - 1.0f);
    EXPECT_FLOAT_EQ(word(16), 1.0f - envelopeFactor(7919.9751f));
}

TEST_F(LevelerModelsTest, CalmoInputSwitchReleaseMapAndTableAddress)
{
    s.selectRow(dynRowCalmo);
    set("on=0,in=10,out=10");
    // Off is made by zeroing the two level words, while the integer in word 11 stays loaded.
    EXPECT_FLOAT_EQ(word(6), 0.0f);
    EXPECT_FLOAT_EQ(word(21), 0.0f);
    EXPECT_EQ(s.block.intAt(dynSlotChannel, 11), 735476);

    set("on=1,rel=5,ratio=6:1");
    EXPECT_FLOAT_EQ(word(6), 2.47142005f * 11.613f);
    // Kept to compare ratios at the same release knob: 6:1 and 20:1 share one release value and
    // 10:1 has its own, so a ratio change must also refresh word 17.
    const float r6 = word(17);
    set("ratio=20:1");
    EXPECT_FLOAT_EQ(word(17), r6);
    EXPECT_FLOAT_EQ(word(9), -17.260724f * 42.7f);
    // Both factors are negative, so the word is positive, about 555.7.
    EXPECT_FLOAT_EQ(word(18), -76.756783f * -7.24f);
    set("ratio=10:1");
    EXPECT_NE(word(17), r6);
    // The time constant is 44.6937 ms counted at 6000 steps a second, 48000 / 8, and tripled:
    // about 804.5 steps, which gives a factor near 0.99876.
    EXPECT_NEAR(word(17), std::exp(-1.0 / (44.6937 * 0.001 * 6000.0 * 3.0)), 1e-6);
    // The run through word 11 carries the address resetDsp loaded.
    EXPECT_EQ(s.block.intAt(dynSlotChannel, 11), 735476);
}

TEST_F(LevelerModelsTest, Quin100InterpolatesItsKnobTables)
{
    s.selectRow(dynRowQuin100);
    set("on=0");
    // The off state is a value of -1 in the word that otherwise carries the input gain.
    EXPECT_FLOAT_EQ(word(46), -1.0f);
    set("on=1,gr=10,ingain=2.5");
    EXPECT_FLOAT_EQ(word(49), 0.08f * 1.04385078f);
    EXPECT_FLOAT_EQ(word(46), 1.0f); // 2 * 2.5 = entry 5, 0 dB
    set("gr=3.5,ingain=0.3");
    // 3.5 lies halfway between two table entries, so the result is their mean, 0.04544, times
    // 0.08.
    EXPECT_NEAR(word(49), 0.08 * (0.0300263055 + 0.5 * (0.0608499572 - 0.0300263055)), 1e-8);
    // 0.3 is table position 0.6, between -80 and -37.7 dB. The interpolation is done in dB, giving
    // -54.62, and only then turned into a gain of about 0.00186. Interpolating the gains
    // themselves would give another value.
    EXPECT_NEAR(word(46), lin(-80.0f + 0.6f * (-37.7f + 80.0f)), 1e-6);
    set("att=slow,rel=fast");
    EXPECT_FLOAT_EQ(word(38), 1.0f - envelopeFactor(1000.0f * 0.0539969541f));
    EXPECT_FLOAT_EQ(word(39), envelopeFactor(1000.0f * 0.0190142393f));
    EXPECT_FLOAT_EQ(word(45), envelopeFactor(1000.0f * 0.0260886364f));
}

TEST_F(LevelerModelsTest, OrdoSectionsAndHalfStrengthNegativeTransients)
{
    s.selectRow(dynRowOrdo);
    set("on=1,ton=0,con=0,tgain=6,cgain=6");
    // Both gain knobs are at 6 dB, yet the output gain stays 1 because each section is switched
    // off. The main switch has the same effect with both sections on.
    EXPECT_FLOAT_EQ(word(28), 1.0f);
    EXPECT_FLOAT_EQ(word(23), 0.0f);
    set("on=0,ton=1,con=1");
    EXPECT_FLOAT_EQ(word(28), 1.0f);

    set("on=1,tspd=0,trans=-10");
    // Negative settings act at half strength: -10 gives -2, where +10 gives 4.
    EXPECT_FLOAT_EQ(word(9), -2.0f);
    set("trans=10");
    EXPECT_FLOAT_EQ(word(9), 4.0f);
    EXPECT_FLOAT_EQ(word(6), 0.0758385882f);

    set("comp=50,tgain=0,cgain=0");
    EXPECT_FLOAT_EQ(word(26), -21.0f);
    // Words 24 and 25 lie 4.5 on either side of the -21 in word 26.
    EXPECT_FLOAT_EQ(word(24), -25.5f);
    EXPECT_FLOAT_EQ(word(25), -16.5f);
    EXPECT_FLOAT_EQ(word(23), -1.9f);
    // Both section gains are 0 here, so the 3.36 dB comes from the comp knob alone.
    EXPECT_NEAR(word(28), lin(3.36f), 1e-5f);

    zarn::test::ScopedSampleRate rate44(44100.0f);
    set("tspd=0");
    // tspd keeps its value, so only the new rate can change the word. It is not a plain rescale:
    // 0.07584 * 48000 / 44100 would be 0.08255.
    EXPECT_FLOAT_EQ(word(6), 0.0822619721f);
}

TEST_F(LevelerModelsTest, OneKnobSetsEveryWordAndTheSwitchOnlyItsOwn)
{
    s.selectRow(dynRowOneKnob);
    set("on=1,gr=0");
    EXPECT_FLOAT_EQ(word(19), 0.0f);
    EXPECT_FLOAT_EQ(word(14), -1.21291803f);
    EXPECT_FLOAT_EQ(word(16), 0.0f);
    // Half of 18 dB in natural log units, about 1.036.
    EXPECT_FLOAT_EQ(word(17), 0.5f * 18.0f * 0.11512925f);
    EXPECT_FLOAT_EQ(word(35), 1.0f);
    for (const char* settings : {"gr=5", "gr=7.5", "gr=10"})
    {
        set(settings);
        // Word 19 has reached 0.9 by the middle of the knob and stays there at the other two
        // settings.
        EXPECT_FLOAT_EQ(word(19), 0.9f) << settings;
    }
    const uint32_t* words = s.block.words[dynSlotChannel];
    // A copy is needed because words points into the block's live memory and would follow the next
    // write. It covers words 0 to 34, leaving out word 35, which is the one the switch may change.
    const std::vector<uint32_t> before(words, words + 35);
    set("on=0");
    EXPECT_EQ(std::vector<uint32_t>(words, words + 35), before);
    EXPECT_FLOAT_EQ(word(35), -1.0f);
}

TEST(ThreeBandCompressorTest, KneeThresholdAndSwitchWords)
{
    zarn::test::ScopedSampleRate rate(48000.0f);
    DirectModel m(dynRowThreeBand, dynSlotChannel);
    // DirectModel defines the parameters and loads the words but runs no preset, so the preset
    // texts are applied here. The list ends with a null pointer.
    for (const char* const* text = m.info.presets; *text != nullptr; ++text)
        m.set(*text, true);
    struct Case
    {
        const char* knee;
        float b;
    };
    // The two nonzero knees follow 1.5 / knee: 1.5 / 5 = 0.3 and 1.5 / 25 = 0.06. A knee of 0
    // would divide by zero and gets 1 instead.
    for (const Case& c : {Case{"knee=0", 1.0f}, Case{"knee=5", 0.3f}, Case{"knee=25", 0.06f}})
    {
        m.set(c.knee, true);
        // Each band has 17 words, so this word sits at 10, 27 and 44.
        for (int band = 0; band < 3; ++band)
            EXPECT_FLOAT_EQ(m.block.wordAt(dynSlotChannel, 10 + 17 * band), c.b) << c.knee;
    }

    m.set("knee=5,2-thr=0,2-g=6", true);
    const int b = 10 + 17;
    // At a threshold of 0 the knee edges lie 5 / 6 on either side of 2.6797: 1.8464 and 3.5130.
    EXPECT_FLOAT_EQ(m.block.wordAt(dynSlotChannel, b + 2), 1.8463667f);
    EXPECT_FLOAT_EQ(m.block.wordAt(dynSlotChannel, b + 3), 3.5130333f);
    EXPECT_FLOAT_EQ(m.block.wordAt(dynSlotChannel, b + 4), 2.6797f);
    // The text sets no ratio for this band, so the 3 is what the presets left.
    EXPECT_FLOAT_EQ(m.block.wordAt(dynSlotChannel, b + 1), -(1.0f - 1.0f / 3.0f));
    // The expected gain uses the parameter's own value, so any rounding of the typed 6 does not
    // matter. The 0.125 here and the 0.875 in the next word add up to 1.
    EXPECT_FLOAT_EQ(m.block.wordAt(dynSlotChannel, b + 7), 0.125f * lin(m.params[8]->getValue()));
    EXPECT_FLOAT_EQ(m.block.wordAt(dynSlotChannel, b + 8), 0.875f);

    m.set("knee=5", false);
    for (int band = 0; band < 3; ++band)
    {
        // Off replaces the pair 0.125 * gain and 0.875 with 0 and 1, so the band's gain no longer
        // enters either word.
        EXPECT_FLOAT_EQ(m.block.wordAt(dynSlotChannel, 10 + 17 * band + 7), 0.0f);
        EXPECT_FLOAT_EQ(m.block.wordAt(dynSlotChannel, 10 + 17 * band + 8), 1.0f);
    }
}

TEST(ThreeBandCompressorTest, BandSplitGoesToTheCrossoverAreaExceptOnAnAuxStrip)
{
    zarn::test::ScopedSampleRate rate(48000.0f);
    DirectModel channel(dynRowThreeBand, dynSlotChannel);
    channel.set("lmf=200,mhf=2000", true);
    float expected[10];
    // The split is two low-pass sections side by side, five words each, designed from the stored
    // parameter values, not from the typed numbers.
    designLowPass1Matched(expected, channel.params[1]->getValue(), layoutB2B0B1A2A1);
    designLowPass1Matched(expected + 5, channel.params[2]->getValue(), layoutB2B0B1A2A1);
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(channel.block.xoverWordAt(dynSlotChannel, i), expected[i]) << i;

    DirectModel aux(dynRowThreeBand, dynSlotAux);
    // The constructor has already loaded the initial words. Without this clear the count below
    // would include them.
    aux.block.clearLog();
    aux.set("lmf=200", true);
    // Exactly one write also rules out a crossover write, since the fake block logs both kinds. It
    // covers words 10 to 52, where the third band's word + 8 ends.
    ASSERT_EQ(aux.block.writes.size(), 1u);
    EXPECT_FALSE(aux.block.writes[0].crossoverArea);
    EXPECT_EQ(aux.block.writes[0].offset, 10);
    EXPECT_EQ(aux.block.writes[0].count, 43);
}

TEST(ThreeBandCompressorTest, PresetLeavesThePageSwitchAlone)
{
    zarn::test::ConnectedScope offline(false);
    DirectModel m(dynRowThreeBand, dynSlotBus);
    // The texts go straight to the holder's node, whose parameters m.params points at, so this
    // test changes knobs without running the model's computation.
    ASSERT_EQ(m.holder.dyn.execText("$page=2"), 0);
    for (const char* const* text = m.info.presets; *text != nullptr; ++text)
        ASSERT_EQ(m.holder.dyn.execText(*text), 0);
    // The page was set before the presets ran, so a preset that touched it would change the 2.
    EXPECT_EQ(m.params[18]->getIndex(), 2);
    EXPECT_FLOAT_EQ(m.params[3]->getDefault(), 0.0f);
    EXPECT_TRUE(m.params[3]->hasCentreDetent());
}

TEST(LevelerMeterCallbacksTest, Scales)
{
    // Both gains end at the limit of -1: 0.05 is 26 dB on a 20 dB scale, and 0 has no finite
    // logarithm.
    EXPECT_FLOAT_EQ(dynmodels::limiterAmpCallbacks.gainReductionScale(0.0f, 0.0f), -1.0f);
    EXPECT_FLOAT_EQ(dynmodels::limiterAmpCallbacks.gainReductionScale(0.0f, 0.05f), -1.0f);
    // A gain above 1 gives a positive reading, here 6.02 / 20 = 0.301, held at 0.15. The reading
    // for 0.5 is not limited.
    EXPECT_FLOAT_EQ(dynmodels::quin100Callbacks.gainReductionScale(0.0f, 2.0f), 0.15f);
    EXPECT_NEAR(dynmodels::quin100Callbacks.gainReductionScale(0.0f, 0.5f), -0.30103f, 1e-5f);
    // 0.01 is 40 dB, which would be 2 on a 20 dB scale and is held at 1.3.
    EXPECT_FLOAT_EQ(dynmodels::calmoCallbacks.gainReductionScale(0.0f, 0.01f), 1.3f);
    EXPECT_EQ(dynmodels::oneKnobCallbacks.meterStateA(0.0f, 0.1f), 2);
    EXPECT_EQ(dynmodels::oneKnobCallbacks.meterStateA(0.0f, -0.1f), 0);
    // This model's value is already logarithmic: 0.11512925 is 1 dB, so it reads 1 / 20 = 0.05. A
    // value of 3 is about 26 dB and is held at 1.
    EXPECT_FLOAT_EQ(dynmodels::oneKnobCallbacks.gainReductionScale(0.0f, 0.11512925f), 0.05f);
    EXPECT_FLOAT_EQ(dynmodels::oneKnobCallbacks.gainReductionScale(0.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(dynmodels::threeBandCallbacks.gainReductionScale(0.0f, 0.0f), 0.0f);
    // The reading follows the first argument: -1 there gives -1 with the second at 0.
    EXPECT_FLOAT_EQ(dynmodels::threeBandCallbacks.gainReductionScale(-1.0f, 0.0f), -1.0f);
}
} // namespace
