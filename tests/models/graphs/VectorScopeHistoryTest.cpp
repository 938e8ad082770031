// The vector scope's history and dot law without a display: the centre before any data, the corners of the square,
// and an update that copies two blocks and allocates nothing.
#include "models/graphs/VectorScopeHistory.h"

#include "support/AllocationCounter.h"

#include <array>
#include <gtest/gtest.h>

using graphs::scopeDotOf;
using graphs::VectorScopeHistory;

TEST(VectorScopeHistory, BeforeAnyDataEveryDrawnDotSitsOnTheCentre)
{
    const VectorScopeHistory history;
    int dots = 0;
    for (int k = 1; k < VectorScopeHistory::blockCount; ++k)
        for (int p = 0; p < VectorScopeHistory::pairsPerBlock; ++p, ++dots)
        {
            const auto dot = scopeDotOf(history.block(k)[2 * p], history.block(k)[2 * p + 1]);
            ASSERT_EQ(dot.x, 74);
            ASSERT_EQ(dot.y, 74);
        }
    EXPECT_EQ(dots, 1800);
    EXPECT_FLOAT_EQ(VectorScopeHistory::opacityOf(15), 15.0f / 16.0f);
}

TEST(VectorScopeHistory, PairsLandWithTheirHalvesTruncatedTowardsZero)
{
    struct Case
    {
        uint8_t vertical, horizontal;
        int x, y;
    };
    const Case cases[] = {
        {0, 0, 138, 138},   // the most negative of both: bottom right
        {255, 0, 138, 11},  // up 127 (a half of 63), left -128
        {255, 255, 11, 11}, // top left
        {128, 129, 74, 74}, // 1 / 2 truncates to 0
        {127, 131, 73, 74}, // -1 / 2 truncates to 0 too; 3 / 2 to 1
    };
    for (const auto& c : cases)
    {
        const auto dot = scopeDotOf(c.vertical, c.horizontal);
        EXPECT_EQ(dot.x, c.x) << (int) c.vertical << " " << (int) c.horizontal;
        EXPECT_EQ(dot.y, c.y) << (int) c.vertical << " " << (int) c.horizontal;
    }
}

TEST(VectorScopeHistory, AnUpdateMovesTheBlocksDownAndCopiesTheSourceAsTheNewestWithoutAllocating)
{
    VectorScopeHistory history;
    std::array<uint8_t, VectorScopeHistory::blockBytes> first{};
    std::array<uint8_t, VectorScopeHistory::blockBytes> second{};
    first.fill(10);
    second.fill(20);
    int allocations = -1;
    {
        zarn::test::AllocationCounter counter;
        history.push(first.data());
        history.push(second.data());
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(history.block(15)[0], 20);
    EXPECT_EQ(history.block(15)[239], 20);
    EXPECT_EQ(history.block(14)[0], 10);
    EXPECT_EQ(history.block(13)[239], 128);
    EXPECT_EQ(history.block(0)[0], 128);
}
