// The send tap chain without a display: block names from the processing order, the field's neighbours of a tap
// point, and which tap point a press in the picker picks.
#include "shell/SendTapChain.h"

#include <gtest/gtest.h>
#include <string>

using namespace app;

TEST(SendTapChainTest, TheOrderNamesBlocksOneToFourAndLeavesTheOthersFixed)
{
    struct Case
    {
        const char* order;
        TapBlockCaptions expected;
    };
    const Case cases[] = {
        {nullptr, {"FILT", "GATE", "COMP", "EQ", "INS 1", "FADER", "INS 2", "WIDTH"}},
        {"GDEI", {"FILT", "GATE", "COMP", "EQ", "INS 1", "FADER", "INS 2", "WIDTH"}},
        {"DEGI", {"FILT", "COMP", "EQ", "GATE", "INS 1", "FADER", "INS 2", "WIDTH"}},
        {"IEDG", {"FILT", "INS 1", "EQ", "COMP", "GATE", "FADER", "INS 2", "WIDTH"}},
        // A short or foreign text renames only what it names; letters past the fourth count for nothing.
        {"E", {"FILT", "EQ", "COMP", "EQ", "INS 1", "FADER", "INS 2", "WIDTH"}},
        {"GXEIG", {"FILT", "GATE", "COMP", "EQ", "INS 1", "FADER", "INS 2", "WIDTH"}},
    };
    for (const auto& c : cases)
    {
        const auto captions = tapBlockCaptions(c.order);
        for (size_t b = 0; b < captions.size(); ++b)
            EXPECT_STREQ(captions[b], c.expected[b]) << (c.order != nullptr ? c.order : "(none)") << " block " << b;
    }
}

TEST(SendTapChainTest, TheFieldNamesTheBlocksOnEitherSideOfTheTapPoint)
{
    struct Case
    {
        int step;
        const char* order;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {0, "GDEI", "", "FILT"},
        {2, "DEGI", "COMP", "EQ"},
        {4, "DEGI", "GATE", "INS 1"},
        {5, "GDEI", "INS 1", "FADER"},
        {6, "GDEI", "FADER", "INS 2"},
        {7, "GDEI", "INS 2", "WIDTH"},
        // Held within the eight points.
        {-3, "GDEI", "", "FILT"},
        {12, "GDEI", "INS 2", "WIDTH"},
    };
    for (const auto& c : cases)
    {
        const auto n = tapNeighbours(c.step, c.order);
        EXPECT_STREQ(n.before, c.before) << c.step << " " << c.order;
        EXPECT_STREQ(n.after, c.after) << c.step << " " << c.order;
    }
    EXPECT_EQ(tapPointColour(5), preFaderTapPointColour);
    EXPECT_EQ(tapPointColour(6), postFaderTapPointColour);
}

TEST(SendTapChainTest, APickerPressPicksOnlyInsideATapPointsBand)
{
    struct Case
    {
        int x;
        int y;
        int point;
    };
    const Case cases[] = {
        {46, 28, 0},  {109, 159, 0},          {110, 80, -1},           {173, 80, -1},
        {174, 80, 1}, {46 + 128 * 7, 100, 7}, {109 + 128 * 7, 100, 7}, {46 + 128 * 8, 100, -1},
        {45, 80, -1}, {80, 27, -1},           {80, 160, -1},           {-20, 80, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tapPointAtPickerPress(c.x, c.y), c.point) << c.x << "," << c.y;
}
