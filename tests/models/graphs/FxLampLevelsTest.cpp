// The dimension ladder across its two slopes, the de-esser lamp steps at their bounds, and the double-vocal arc
// knob's pointer at the ends and the middle of its sweep.
#include "models/graphs/FxLampLevels.h"

#include "ncl/Cpar.h"

#include <gtest/gtest.h>

namespace
{
using namespace graphs::fxlamps;

TEST(FxLampLevelsTest, DimensionLadderTakesTheLouderSideOnEitherSlope)
{
    struct Case
    {
        int left;
        int right;
        int level;
    };
    for (const auto& c : {Case{-30720, -3072, 15}, Case{0, 0, 20}, Case{-3072, -21504, 15}, Case{1536, 0, 22},
                          // Just below the knee the steep part starts from 15.5 too.
                          Case{-3073, -30720, 15}, Case{-21504, -21504, 1}, Case{-24000, -24000, 0},
                          // Nothing received: no lamp.
                          Case{-30720, -30720, -6}})
        EXPECT_EQ(dimensionLadderLevel(c.left, c.right), c.level) << c.left << ", " << c.right;
}

TEST(FxLampLevelsTest, DeEsserLampsStepUpOnlyPastEachBound)
{
    struct Case
    {
        int word;
        int level;
    };
    for (const auto& c : {Case{1001, 255}, Case{1000, 204}, Case{601, 204}, Case{600, 156}, Case{301, 156},
                          Case{300, 128}, Case{151, 128}, Case{150, 96}, Case{81, 96}, Case{80, 64}, Case{21, 64},
                          Case{20, 32}, Case{11, 32}, Case{10, 0}, Case{0, 0}, Case{-500, 0}})
        EXPECT_EQ(deEsserLampLevel(c.word), c.level) << c.word;
}

TEST(FxLampLevelsTest, ArcPointerSweepsFromThirtyDegreesAndEndsWhereTheKnobDrawsIt)
{
    ncl::CparInt mix{nullptr};
    mix.defineInt("mix", "MIX", 0, 0, 100);
    struct Case
    {
        int step;
        bool arc;
        int angle;
        int dx;
        int dy;
    };
    // The page's 200 x 140 knob: centre y 70, pointer 61 long.
    for (const auto& c : {Case{0, true, 30, -30, 52}, Case{100, true, 329, 31, 52}, Case{50, true, 180, 0, -61},
                          Case{0, false, 60, -52, 30}, Case{100, false, 299, 53, 29}})
    {
        mix.setIndex(c.step, ncl::noForce, ncl::editorSource);
        const auto p = arcPointer(mix, c.arc, 70);
        EXPECT_EQ(p.angle, c.angle) << c.step << (c.arc ? " arc" : " plain");
        EXPECT_EQ(p.dx, c.dx) << c.step << (c.arc ? " arc" : " plain");
        EXPECT_EQ(p.dy, c.dy) << c.step << (c.arc ? " arc" : " plain");
    }
}
} // namespace
