// DELAY/REVERB, SHIMMER REVERB and SPRING REVERB: room scale and tap tables, the shimmer's taps, the spring's
// density and its rate-family pairs.
#include "FxModelRig.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
using zarn::test::FxModelRig;

class CombinedReverbModelsTest : public ::testing::Test
{
protected:
    FxModelRig r;

    // Reads from the unit the rig currently has selected, so a model with this key must have been
    // chosen first.
    float value(const char* key) { return zarn::test::FxTestRig::par(r.unit(), key)->getValue(); }
};

TEST_F(CombinedReverbModelsTest, DelayReverbRoomScaleAndReverbTaps)
{
    r.choose("DEL/REV");
    r.set("size=100,pdel=0");
    // u = 1 and E = 0.8: the room taps at their full distance, the early reflections at 0.8 of theirs, measured
    // from the pre-delay lines' end words.
    EXPECT_FLOAT_EQ(*r.sentCoefficient(53), (float) std::pow(10.0, -0.289468756 / value("dcy")));
    // With no pre-delay the tap sits 16 words before the line end: 742000 - 16 = 741984. The even
    // words below are measured from 742000 and the odd ones from 792000.
    EXPECT_EQ(r.pairWord(0), 741984);
    EXPECT_EQ(r.pairWord(1), 792000 - 180);
    EXPECT_EQ(r.pairWord(2), 742000 - 3389);
    EXPECT_EQ(r.pairWord(3), 792000 - 4277);
    EXPECT_EQ(r.pairWord(4), 674016 - 293);
    EXPECT_EQ(r.pairWord(53), 968016 - 1319);
    EXPECT_EQ(*r.sentProgram(68), 0u);

    r.setRate(40000.0f);
    // SIZE is already at 100, so it goes to 99 and back to make sure the taps are computed again
    // at the new rate. The distance of 293 samples at 48 kHz becomes 293 x 40/48 = 244.
    r.set("size=99,size=100");
    EXPECT_NEAR(*r.sentCoefficient(53), std::pow(10.0, -0.289468756 * (40000.0 / 48000.0) / value("dcy")), 1e-6);
    EXPECT_EQ(r.pairWord(4), 674016 - 244);
}

TEST_F(CombinedReverbModelsTest, DelayReverbMovesEachTapSetOnlyWithItsOwnCode)
{
    r.choose("DEL/REV");
    r.set("time=1000");
    // 1000 ms are 48000 samples at 48 kHz, counted back from the line end, plus 16.
    EXPECT_EQ((int32_t) *r.sentProgram(18), 336000 - 48000 + 16);
    EXPECT_EQ((int32_t) *r.sentProgram(19), 672000 - 48000 + 16);

    // Marker values are put straight into the shadows. If the level edits below recomputed the
    // taps, the 1 and the 2 would be overwritten.
    r.unit().pairShadow()[0] = 1;
    r.unit().programShadow()[18] = 2;
    r.set("i2r=0,d2r=100");
    EXPECT_EQ(r.pairWord(0), 1);
    EXPECT_EQ(r.program(18), 2u);
    EXPECT_EQ(*r.sentCoefficient(30), 0.0f);
    EXPECT_EQ(*r.sentCoefficient(31), 1.0f);
}

TEST_F(CombinedReverbModelsTest, ShimmerAtSizeOneReproducesItsInitPairs)
{
    auto& unit = r.choose("SHIMMER");
    const int32_t initPairs[16] = {3907,  8845,  13709, 18535, 23485, 28437, 33433, 38395,
                                   43379, 48319, 53257, 58023, 62953, 67927, 72423, 77225};
    zarn::test::FxTestRig::tickOut(unit);
    // Fatal on purpose: if the preset had left a tap at its initial address, the match at SIZE 1
    // further down would prove nothing.
    for (int k = 0; k < 16; ++k)
        ASSERT_NE(r.pairWord(2 + k), initPairs[k]) << "the preset's SIZE 25 moved the taps";

    r.set("size=1,pdel=0");
    EXPECT_EQ(r.pairWord(0), 100000);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(r.pairWord(2 + k), initPairs[k]) << k;

    r.set("damp=0");
    EXPECT_EQ(*r.sentCoefficient(10), 1.0f);
    EXPECT_EQ(*r.sentCoefficient(9), 0.0f);
}

TEST_F(CombinedReverbModelsTest, SpringDensityAndRateFamilyPairs)
{
    auto& unit = r.choose("SPRING");
    struct Case
    {
        int density;
        float word;
    };
    for (const Case c : {Case{1, 0.05f}, Case{30, 0.25f}})
    {
        r.set("dens=" + std::to_string(c.density));
        EXPECT_NEAR(*r.sentCoefficient(4), c.word, 1e-6f) << c.density;
        EXPECT_NEAR(*r.sentCoefficient(5), c.word, 1e-6f) << c.density;
    }

    r.setRate(44100.0f);
    // The countdown armed by choosing the model is still pending, so running it out initialises
    // the pairs for 44.1 kHz.
    zarn::test::FxTestRig::tickOut(unit);
    EXPECT_EQ(r.pairWord(0), 68890);
    EXPECT_EQ(r.pairWord(17), 399708);
    // That countdown is now used up, so the unit has to be re-armed before the second tickOut()
    // can initialise it for 48 kHz.
    r.rig.fx->reinitUnits();
    r.setRate(48000.0f);
    zarn::test::FxTestRig::tickOut(unit);
    EXPECT_EQ(r.pairWord(0), 68792);
    EXPECT_EQ(r.pairWord(17), 399674);
}
} // namespace
