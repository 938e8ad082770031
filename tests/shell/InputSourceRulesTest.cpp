// The input source overlay's rules: where a dragged item stops, which drops copy, and the default source names.
#include "shell/InputSourceRules.h"

#include <gtest/gtest.h>

using namespace inputsource;

// The drag distance is added to the item's resting place, and the sum is held between 8 and 260.
TEST(InputSourceRules, DraggedItemsStopAtBothEnds)
{
    struct Case
    {
        Item item;
        int d;
        int x;
    };
    // The channel field rests at 44 and the source tile at 212. A drag of -36 takes the field to
    // 44 - 36 = 8, the left stop, and -37 stays there; the tile reaches the right stop at 212 + 48
    // = 260.
    const Case cases[] = {
        {channelField, 0, 44},    {channelField, -36, 8},   {channelField, -37, 8}, {channelField, -35, 9},
        {channelField, 216, 260}, {channelField, 400, 260}, {sourceTile, 0, 212},   {sourceTile, -204, 8},
        {sourceTile, -205, 8},    {sourceTile, -203, 9},    {sourceTile, 48, 260},  {sourceTile, 90, 260},
    };
    for (const auto& c : cases)
        EXPECT_EQ(draggedX(c.item, c.d), c.x) << "item " << c.item << " dragged " << c.d;
}

TEST(InputSourceRules, OnlyDropsPastTheThresholdsCopyAndAPressAloneNever)
{
    // The two items are dragged towards each other, so the tile copies below 88 and the field from
    // 192 upwards.
    EXPECT_TRUE(dropCopies(sourceTile, 87));
    EXPECT_FALSE(dropCopies(sourceTile, 88));
    EXPECT_TRUE(dropCopies(channelField, 192));
    EXPECT_FALSE(dropCopies(channelField, 191));
    // Where a press without a drag leaves the items.
    EXPECT_FALSE(dropCopies(sourceTile, sourceTilePressedX));
    EXPECT_FALSE(dropCopies(channelField, channelFieldPressedX));
}

TEST(InputSourceRules, DefaultNamesByGroupPlaceAndMode)
{
    struct Case
    {
        SourceNaming source;
        const char* name;
    };
    // Position counts from 0. Unpaired, 2 gives 3; paired, 2 and 3 share pair 1, written 3/4 for A
    // but as the single number 2 for BUS.
    const Case cases[] = {
        {{"LCL", 1, 2, false, true}, "LCL 3"},  {{"A", 3, 0, true, true}, "A 1/2"},
        {{"A", 3, 1, true, true}, "A 1/2"},     {{"A", 3, 2, true, true}, "A 3/4"},
        {{"A", 3, 2, false, true}, "A 3"},      {{"BUS", 14, 2, true, false}, "BUS 2"},
        {{"BUS", 14, 3, true, false}, "BUS 2"}, {{"MON", 18, 0, true, false}, "MON 1"},
        {{"OFF", 0, 0, false, false}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(defaultSourceName(c.source), c.name) << c.source.groupKey << " " << c.source.position;
}
