// Tests of the vintage reverbs: the room lines and pre-delay of V-ROOM, freeze, the treble curve and output of
// V-REV, and V-PLATE's decay by position and its rate-dependent image words.
#include "models/fx/VintageReverbs.h"

#include "FxModelRig.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
using zarn::test::FxModelRig;

constexpr int rowVintageRoom = 8;
constexpr int rowVintageReverb = 9;
constexpr int rowVintagePlate = 10;

TEST(VintageReverbsTest, ControlsAndKeyParameters)
{
    const struct
    {
        int row;
        int count;
        const char* key1;
        const char* key2;
    } cases[] = {{rowVintageRoom, 14, "dcy", "hmult"},
                 {rowVintageReverb, 9, "dcy", "hmult"},
                 {rowVintagePlate, 4, "dcy", "col"}};
    // The count is also the index of the first control that must be hidden, so both sides of the
    // limit are checked.
    for (const auto& c : cases)
    {
        FxModelRig rig(c.row);
        EXPECT_TRUE(rig.unit().param(c.count - 1)->isVisible());
        EXPECT_FALSE(rig.unit().param(c.count)->isVisible());
        EXPECT_STREQ(rig.unit().keyParameter(0)->getName(), c.key1);
        EXPECT_STREQ(rig.unit().keyParameter(1)->getName(), c.key2);
    }
}

TEST(VintageReverbsTest, VintageRoomLinesAndPreDelay)
{
    FxModelRig rig(rowVintageRoom);
    rig.set("pdel=0,size=15");
    EXPECT_EQ(rig.pairWord(14), 70000);
    EXPECT_EQ(rig.pairWord(15), 120000);
    // t = J = 0.97 at 48 kHz: room line 0 takes its taps 679 and 2926 samples behind its end.
    EXPECT_EQ(rig.pairWord(16), 238016 - 679);
    EXPECT_EQ(rig.pairWord(18), 238016 - 2926);
    EXPECT_EQ(rig.pairWord(20), 238016 - 2926 + 679);
    // Line 8 interleaves into the right-hand words.
    EXPECT_EQ(rig.pairWord(17), 256016 - (int) (751 * 0.97f));
    // Each product is truncated on its own: 508016 - 5453 + 1263 = 503826. Truncating the
    // difference of the two instead would give 503827.
    EXPECT_EQ(rig.pairWord(63), 508016 - (int) (5622 * 0.97f) + (int) (1303 * 0.97f));
}

TEST(VintageReverbsTest, VintageRoomFreezeHoldsTheRoom)
{
    FxModelRig rig(rowVintageRoom);
    rig.set("frz=1,add=0");
    for (int word : {2, 9, 10, 11})
        EXPECT_EQ(rig.coefficient(word), 0.0f) << word;
    rig.set("add=1");
    EXPECT_FLOAT_EQ(rig.coefficient(2), 1.0f - rig.coefficient(1)) << "ADD lets input into the frozen room";
    rig.set("frz=0,size=15,dcy=1.14");
    // Divides by the value the control holds, not by the 1.14 that was typed, because the control
    // may settle on a nearby step. The result is about 0.85.
    EXPECT_NEAR(rig.coefficient(10), 0.97 / rig.param("dcy").getValue(), 1e-6);
}

TEST(VintageReverbsTest, VintageReverbTrebleCurve)
{
    // The four decays reach both caps: at 0.4 c0 would be about 4 and is held at 1, while at 3.0
    // and 4.5 c1 would pass 8000 and is held at 4636.19. At 1.5 neither cap applies.
    for (double d : {0.4, 1.5, 3.0, 4.5})
    {
        // HI MULT 0.5 is the end of the first branch: exactly the fit B.
        const auto t = ae::fxmodels::vintageReverb::trebleCurve(d, 0.5);
        const auto c0 = (float) (0.052328323 * d + 0.65531386 / (d * d) - 0.080828459);
        const auto c1 = (float) (787.41003 * d + 554.17888 * d * d + 931.37369);
        EXPECT_EQ(t.c0, std::min(1.0f, c0)) << d;
        EXPECT_EQ(t.c1, std::min(4636.19f, c1)) << d;
    }
    EXPECT_EQ(ae::fxmodels::vintageReverb::trebleCurve(4.5, 0.67).c1, 4636.19f);
    // At a decay of 1 every power of d is 1, so the expected c0 is just the sum of the constants,
    // about 0.18.
    EXPECT_EQ(ae::fxmodels::vintageReverb::trebleCurve(1.0, 0.67).c0,
              std::min(1.0f, (float) (0.15689287 + 0.026048878 - 0.003174386)));
}

TEST(VintageReverbsTest, VintageReverbOutputModulationAndPreDelay)
{
    FxModelRig rig(rowVintageReverb);
    rig.set("out=rear,mod=0,pdel=0");
    const float rear[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rig.coefficient(204 + i), rear[i]) << 204 + i;
    EXPECT_EQ(rig.program(4), 0u);
    // The modulation words carry 16 fraction bits, so this is 50.0, and the 98.0 below is scaled
    // the same way.
    EXPECT_EQ(rig.program(6), 65536u * 50u);
    EXPECT_EQ(rig.pairWord(12), 71000);
    EXPECT_EQ(rig.pairWord(13), 71000);
    rig.set("out=front,mod=100,trans=1");
    EXPECT_EQ(rig.coefficient(204), 1.0f);
    EXPECT_EQ(rig.program(5), (uint32_t) (65536.0 * 98.0));
    EXPECT_EQ(rig.coefficient(58), 1.6666666f);
}

TEST(VintageReverbsTest, VintagePlateDecayRunsOnItsPosition)
{
    FxModelRig rig(rowVintagePlate);
    rig.set("dcy=1,col=0");
    // Each gain is rounded to float before the subtraction, because the difference is small enough
    // for that rounding to show.
    const double r1 = (float) std::pow(10.0, -0.090625 / 0.614f);
    const double r2 = (float) std::pow(10.0, -0.090625 / 0.932f);
    EXPECT_FLOAT_EQ(rig.coefficient(139), (float) (r1 - r2) * 0.05584502f);
    EXPECT_FLOAT_EQ(rig.coefficient(144), (float) std::pow(10.0, -0.15104166666666666));
    rig.set("dcy=6");
    // At DCY 6 the first time is the longer one, 6.003 against 2.831, so word 139 turns positive.
    // At DCY 1 it is the shorter, 0.614 against 0.932, and the word is negative.
    const double top = (float) std::pow(10.0, -0.090625 / 6.003f);
    const double topMid = (float) std::pow(10.0, -0.090625 / 2.831f);
    EXPECT_FLOAT_EQ(rig.coefficient(139), (float) (top - topMid) * 0.05584502f);
}

TEST(VintageReverbsTest, VintagePlateImageFollowsTheRateClass)
{
    FxModelRig rig(rowVintagePlate);
    rig.driver().setClock(44100.0f, 0);
    // The clock is set first, then the unit restarts and is initialised, so that the image is
    // loaded for the new rate.
    rig.unit().restartAfterRateChange();
    rig.initialise();
    EXPECT_EQ(rig.program(2), 40124u);
    EXPECT_EQ(rig.program(20), 210739u);
    rig.driver().setClock(48000.0f, 0);
    rig.unit().restartAfterRateChange();
    rig.initialise();
    // Word 2 scales with the sample period: 36864 * 48000 / 44100 is about 40124. Word 20 follows
    // no such ratio, so one image cannot simply be scaled into the other.
    EXPECT_EQ(rig.program(2), 36864u);
    EXPECT_EQ(rig.program(20), 3670016u);
}
} // namespace
