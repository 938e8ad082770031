// The surface replicas' rules without a display: the kinds against the fader areas, the strips' places, the layer a
// stored preference shows, and where the scroll keys lead and how they are shaded.
#include "shell/SurfaceRules.h"

#include "ce/Cfader.h"
#include "ce/CfaderArea.h"

#include <gtest/gtest.h>

using namespace app;

namespace
{
constexpr int off = ce::faderOff;
constexpr int ch = ce::faderChannel;

/** A 24-fader layer with faders assigned at the given positions. */
std::vector<int> layerAssignedAt(std::initializer_list<int> positions)
{
    // Positions not listed stay off. The listed ones are used as plain indices, so they must lie
    // between 0 and 23.
    std::vector<int> types(24, off);
    for (int p : positions)
        types[(size_t) p] = ch;
    return types;
}
} // namespace

TEST(SurfaceRules, EachKindShowsItsAreasUserLayersAndVisibleStrips)
{
    // The kind table repeats numbers that the area shapes also hold, so a change to either side
    // has to be made in both.
    for (int k = 0; k < surfaceKindCount; ++k)
    {
        const auto& shape = ce::getAreaShape(surfaceKinds[k].area);
        EXPECT_EQ(surfaceKinds[k].layers, shape.layers) << k;
        EXPECT_EQ(surfaceKinds[k].strips, shape.visible) << k;
        EXPECT_STREQ(surfaceKinds[k].name, shape.longName) << k;
    }
    // Strips are 69 apart, with 16 more after each group of four: strip 4 is at 100 + 4 * 69 + 16
    // = 392, and strip 11 at 100 + 11 * 69 + 2 * 16 = 891.
    for (const auto& [strip, x] : {std::pair{0, 100}, {1, 169}, {2, 238}, {3, 307}, {4, 392}, {8, 684}, {11, 891}})
        EXPECT_EQ(surfaceStripX(strip), x) << strip;
}

TEST(SurfaceRules, AStoredLayerTheAreaLacksShowsItsLastLayer)
{
    // The first argument counts from 0 and the second is the number of layers, so index 14 of 7
    // layers becomes 6, and an unset -1 becomes 0.
    EXPECT_EQ(shownSurfaceLayer(3, 7), 3);
    EXPECT_EQ(shownSurfaceLayer(14, 7), 6) << "layer 15 on the left surface";
    EXPECT_EQ(shownSurfaceLayer(20, 9), 8);
    EXPECT_EQ(shownSurfaceLayer(-1, 5), 0);
}

TEST(SurfaceRules, ScrollKeysLeadByTheirStepOnlyTowardsAssignedFaders)
{
    const auto firstTwelve = layerAssignedAt({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    const auto from16 = layerAssignedAt({16});
    struct Case
    {
        const char* what;
        int offset, step;
        const std::vector<int>& types;
        bool page;
        int expected;
    };
    // An expected -1 means the key leads nowhere. From 6 a step of 4 gives 10, which drops to 8,
    // the multiple of 4 below it. The open page lifts the need for an assigned fader, but not the
    // end of the layer at 24.
    const Case cases[] = {
        {"12 > past the last assigned fader", 0, 12, firstTwelve, false, -1},
        {"12 > with the assignment page on the area", 0, 12, firstTwelve, true, 12},
        {"4 > at 12 computes 16 (the parameter clamps it)", 12, 4, from16, false, 16},
        {"4 > at 12 with nothing from 16", 12, 4, firstTwelve, false, -1},
        {"4 > from 6 lands on the grid", 6, 4, from16, false, 8},
        {"12 > past the layer's end, even for the page", 12, 12, from16, true, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scrolledRight(c.offset, c.step, c.types, c.page), c.expected) << c.what;

    // Going left needs no fader types. 6 - 4 = 2 drops to 0 on the grid of 4, and a result below
    // zero, such as 8 - 12, stops at 0.
    EXPECT_EQ(scrolledLeft(6, 4), 0);
    EXPECT_EQ(scrolledLeft(8, 4), 4);
    EXPECT_EQ(scrolledLeft(8, 12), 0);
    EXPECT_EQ(scrolledLeft(12, 12), 0);
    EXPECT_EQ(scrolledLeft(3, 4), 0);
}

TEST(SurfaceRules, ScrollKeysAreAmberWhenTheyLeadSomewhereAndGreyOtherwise)
{
    using S = ScrollShade;
    struct Case
    {
        int offset;
        bool more, page;
        S left, right;
    };
    // Both keys are idle only when neither leads anywhere and the page is closed. Once one key is
    // active or the page is open, a key without a target is open instead.
    const Case cases[] = {
        {0, false, false, S::idle, S::idle},    {0, false, true, S::open, S::open},
        {0, true, false, S::open, S::active},   {4, false, false, S::active, S::open},
        {4, true, false, S::active, S::active},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(leftKeyShade(c.offset, c.more, c.page), c.left) << c.offset << c.more << c.page;
        EXPECT_EQ(rightKeyShade(c.offset, c.more, c.page), c.right) << c.offset << c.more << c.page;
    }
    // Position 11 lies just before the start and does not count, while 23 is the layer's last
    // position and must still be found.
    EXPECT_FALSE(anyAssignedFrom(layerAssignedAt({11}), 12));
    EXPECT_TRUE(anyAssignedFrom(layerAssignedAt({23}), 12));
}
