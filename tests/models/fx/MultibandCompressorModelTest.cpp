// COMBINATOR: crossover placement by band widths and the crossover sections, the solo sign words, band thresholds
// with bypass and clamping, the ratio word and the SLOPE change.
#include "models/fx/MultibandCompressorModel.h"

#include "FxModelRig.h"
#include "models/filters/Biquad.h"
#include "models/filters/ResponseEvaluation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::FxModelRig;
namespace mb = ae::fxmodels::multibandCompressorModel;

// The tests check the crossover arithmetic directly, then check the words that the chosen model
// sends for it. Each crossover owns 40 coefficient words: four sections of five coefficients, each
// stored twice for left and right. The fixture's helper rebuilds a section's response from those
// words, so filters are judged by their decibels. Band words follow with a stride of eight
// coefficients or four program words per band.
class MultibandCompressorModelTest : public ::testing::Test
{
protected:
    FxModelRig r;

    /** Response in dB at freq of sections first..first + count - 1 of crossover k, read from the sent words. */
    float crossoverResponseDb(int k, int firstSection, int count, float freq)
    {
        float floats[20];
        // The step of two picks the left copies, so section s of crossover k starts at word 40k +
        // 10s.
        for (int i = 0; i < 20; ++i)
            floats[i] = *r.sentCoefficient(40 * k + 2 * i);
        return cascadeResponseDb(freq, floats + 5 * firstSection, count, layoutA1A2B1B0B2);
    }
};

TEST_F(MultibandCompressorModelTest, WidthsPlaceTheCrossovers)
{
    // The three points fit 3^(width / 50), so opposite widths give reciprocal factors.
    EXPECT_DOUBLE_EQ(mb::widthFactor(0.0f), 1.0);
    EXPECT_DOUBLE_EQ(mb::widthFactor(50.0f), 3.0);
    EXPECT_DOUBLE_EQ(mb::widthFactor(-50.0f), 1.0 / 3.0);

    double f[mb::crossoverCount];
    mb::crossoverFrequencies({0, 0, 0, 0, 0}, f);
    // Five equal bands share the three decades above 20 Hz, 0.6 decade each: 20 x 10^0.6 is 79.6
    // and 20 x 10^1.2 is 317.
    const double expected[] = {79.6, 317.0, 1262.0, 5024.0};
    for (int k = 0; k < mb::crossoverCount; ++k)
        EXPECT_NEAR(f[k], expected[k], expected[k] * 1e-3) << k;

    // A band three times as wide as each other band takes three sevenths of the three decades.
    mb::crossoverFrequencies({50, 0, 0, 0, 0}, f);
    // The factors 3, 1, 1, 1, 1 add up to 7. The first edge lies at 3 x 3/7 decades, about 386 Hz,
    // and the fourth at 3 x 6/7, about 7455 Hz.
    EXPECT_NEAR(f[0], 20.0 * std::pow(10.0, 9.0 / 7.0), 1e-9);
    EXPECT_NEAR(f[3], 20.0 * std::pow(10.0, 18.0 / 7.0), 1e-9);
}

TEST_F(MultibandCompressorModelTest, CrossoverSectionsSplitAtTheirFrequencies)
{
    r.choose("C5-CMB");
    // Fourth-order Butterworth halves at 48 dB/oct, first-order halves at 24: each half is 3 dB down at fk.
    const float fk[] = {79.62f, 316.98f, 1261.9f, 5023.8f};
    for (const char* slope : {"48", "24"})
    {
        r.set(std::string("slope=") + slope);
        for (int k = 0; k < mb::crossoverCount; ++k)
        {
            EXPECT_NEAR(crossoverResponseDb(k, 0, 2, fk[k]), -3.01f, 0.02f) << slope << " high-pass " << k;
            EXPECT_NEAR(crossoverResponseDb(k, 2, 2, fk[k]), -3.01f, 0.02f) << slope << " low-pass " << k;
            // Two octaves below fk a first-order half is down by 10 log10(17), about 12.3 dB, so a
            // limit of -11 holds for both slopes.
            EXPECT_LT(crossoverResponseDb(k, 0, 2, fk[k] / 4.0f), -11.0f) << slope << " " << k;
            EXPECT_EQ(*r.sentCoefficient(40 * k + 1), *r.sentCoefficient(40 * k)) << "the right copy";
        }
    }
}

TEST_F(MultibandCompressorModelTest, SoloLeavesOnlyTheSelectedBandsSignWord)
{
    r.choose("C5-CMB");
    struct Case
    {
        const char* settings;
        float band[5];
    };
    // At slope 24 bands 1 to 4 carry a negative sign and band 5 a positive one. Solo zeroes the
    // words of the other bands. Each text names all three settings, so no case depends on the one
    // before.
    const Case cases[] = {
        {"slope=48,$bdsolo=0,bandsel=3", {1, 1, 1, 1, 1}},
        {"slope=48,$bdsolo=1,bandsel=3", {0, 0, 1, 0, 0}},
        {"slope=24,$bdsolo=1,bandsel=5", {0, 0, 0, 0, 1}},
        {"slope=24,$bdsolo=0,bandsel=5", {-1, -1, -1, -1, 1}},
    };
    for (const auto& c : cases)
    {
        r.set(c.settings);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(*r.sentCoefficient(168 + 8 * k), c.band[k]) << c.settings << " band " << k + 1;
        EXPECT_EQ(*r.sentCoefficient(200), c.band[4]) << c.settings << " band 5";
    }
}

TEST_F(MultibandCompressorModelTest, BandThresholdsBypassClampAndRatio)
{
    r.choose("C5-CMB");
    // The argument is the limited band threshold plus 22, so a threshold of -40 gives -18 and a
    // bypassed band gives 22.
    const auto thresholdWord = [](double z) { return (float) (2.16222564e-12 * std::exp(0.11760182 * z)); };

    r.set("thr=-40,thr_1=-10,byp_2=1,thr_3=10,gain=3,gain_4=-5");
    EXPECT_FLOAT_EQ(FxModelRig::asFloat(*r.sentProgram(0)), thresholdWord(-18.0)) << "band 1: -40 - 10 clamps to -40";
    EXPECT_FLOAT_EQ(r.programFloat(2), (float) (8.6761558 - 0.1029353 * -18.0));
    EXPECT_FLOAT_EQ(r.programFloat(4), thresholdWord(22.0)) << "band 2 bypassed: L = 0 whatever THR says";
    EXPECT_FLOAT_EQ(r.programFloat(8), thresholdWord(-30.0 + 22.0));
    EXPECT_EQ(*r.sentProgram(5), *r.sentProgram(4)) << "the right copy";
    // The common gain and the band's own gain add up before scaling: 3 - 5 = -2 gives about
    // -0.332.
    EXPECT_FLOAT_EQ(*r.sentCoefficient(188), (float) (0.16609641 * -2.0));

    // The powers of ratio 2 are written out from the fifth down. The sum is about -0.206, and the
    // word about -0.671.
    const double poly2 =
        0.0024568174 * 32 - 0.041189005 * 16 + 0.25567306 * 8 - 0.69199723 * 4 + 0.62194189 * 2 - 0.14688553;
    struct RatioCase
    {
        const char* ratio;
        float word;
    };
    for (const RatioCase c : {RatioCase{"100", -1.7090636f}, RatioCase{"10", -1.557596f}, RatioCase{"7", -1.5021968f},
                              RatioCase{"2", (float) (3.255489538 * (float) poly2)}})
    {
        r.set(std::string("ratio=") + c.ratio);
        for (int k = 0; k < 5; ++k)
            EXPECT_FLOAT_EQ(*r.sentCoefficient(162 + 8 * k), c.word) << c.ratio;
    }
}

TEST_F(MultibandCompressorModelTest, SlopeChangeAloneRecomputesEverythingAndClearsWord124)
{
    auto& unit = r.choose("C5-CMB");
    // The countdown is run out first so that the deferred initialisation cannot overwrite the
    // marker values planted below.
    zarn::test::FxTestRig::tickOut(unit);
    EXPECT_EQ((int32_t) *r.sentProgram(122), -4);
    EXPECT_EQ((int32_t) *r.sentProgram(123), -4);

    // Markers written straight into the shadows show which words the next update recomputes: 124
    // must survive a MIX and ATTACK edit, while 166 must not.
    unit.programShadow()[124] = 5;
    unit.coefficientShadow()[166] = 7;
    r.set("mix=100,att=0");
    EXPECT_EQ(*r.sentProgram(124), 5u) << "only a SLOPE change clears it";
    EXPECT_EQ(*r.sentCoefficient(166), 1.0f);

    unit.coefficientShadow()[166] = 7;
    // The record is emptied so that the ranges checked below come from the slope edit alone.
    r.driver().clear();
    r.set("slope=24");
    EXPECT_EQ(*r.sentProgram(124), 0u);
    EXPECT_EQ(*r.sentProgram(125), 0u);
    EXPECT_EQ(*r.sentCoefficient(166), 1.0f);
    EXPECT_EQ(r.sentWordRanges(), "p0-131,c0-203");
    // ATTACK is still 0 from the earlier edit, which this value depends on.
    EXPECT_FLOAT_EQ(r.programFloat(90), 8.0f * 0.0015640148f) << "t = 8 at 48 kHz, ATTACK 0";
}
} // namespace
