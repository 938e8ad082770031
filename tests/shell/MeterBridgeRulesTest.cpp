// The meter bridge's block table and its mono rule.
#include "shell/MeterBridgeRules.h"

#include <gtest/gtest.h>
#include <set>

// Guards the layout table that places the strips and DCAs in titled blocks, and the rule that
// draws a column as one wide meter or a pair. The table is checked as a whole: each number is
// collected into a set while each block's rectangle is compared with the bridge's area and the
// blocks after it.
TEST(MeterBridgeRules, TheBlocksCoverEveryStripAndDcaOnceAndStayApart)
{
    std::set<int> strips;
    std::set<int> dcas;
    int meters = 0;
    for (int b = 0; b < meterbridge::blockCount; ++b)
    {
        const auto& block = meterbridge::blocks[b];
        // insert reports false for a number already in the set, so a strip or DCA listed in two
        // blocks fails here with the block's title.
        for (int j = 0; j < block.columns; ++j)
            EXPECT_TRUE((block.isDca() ? dcas : strips).insert(block.first + j).second) << block.title << " " << j;
        meters += 3 * block.columns;
        EXPECT_LE(block.x + block.w, 1230) << block.title;
        EXPECT_LE(block.y + block.h, 440) << block.title;
        // The last column starts at 6 plus its pitches and is 19 wide; it has to end inside the
        // block.
        EXPECT_LE(6 + meterbridge::columnPitch * (block.columns - 1) + 19, block.w) << block.title;
        // Starting after b compares each pair once. Blocks that merely share an edge count as
        // apart.
        for (int other = b + 1; other < meterbridge::blockCount; ++other)
        {
            const auto& o = meterbridge::blocks[other];
            const bool apart =
                block.x + block.w <= o.x || o.x + o.w <= block.x || block.y + block.h <= o.y || o.y + o.h <= block.y;
            EXPECT_TRUE(apart) << block.title << " and " << o.title;
        }
    }
    // With duplicates ruled out above, the right size and the right last number together leave no
    // gap in the strips.
    EXPECT_EQ((int) strips.size(), console::strips::count);
    EXPECT_EQ(*strips.rbegin(), console::strips::count - 1);
    EXPECT_EQ((int) dcas.size(), console::dcaCount);
    EXPECT_EQ(meters, 276) << "three meters a column";
    const auto& mains = meterbridge::blocks[8];
    EXPECT_STREQ(mains.title, "MAIN");
    EXPECT_EQ(mains.w, 100);
    EXPECT_EQ(mains.columns, 4);
    EXPECT_EQ(meterbridge::blocks[9].first, 68) << "the matrices follow the four mains";
}

TEST(MeterBridgeRules, BusMonoDecidesWhateverThePointAndInputsAreMonoOnlyBeforeTheFader)
{
    struct Case
    {
        meterbridge::ColumnState state;
        bool mono;
    };
    // The fields are hasBusMono, busMono, hasInputMode, inputMode and post. Input mode 0 means
    // mono only when hasInputMode is set, which is why the last case, also 0, is a pair.
    const Case cases[] = {
        {{false, false, true, 0, true}, false},  // channel MONO at POST: a pair
        {{false, false, true, 0, false}, true},  // channel MONO at PRE: one wide meter
        {{false, false, true, 1, false}, false}, // channel STEREO at PRE
        {{false, false, true, 2, false}, false}, // channel M/S at PRE
        {{true, true, false, 0, true}, true},    // bus "busmono" on at POST
        {{true, true, false, 0, false}, true},   // ... and at PRE
        {{true, false, false, 0, false}, false}, // bus stereo at PRE
        {{false, false, false, 0, false}, false} // neither: a pair
    };
    for (const auto& c : cases)
        EXPECT_EQ(meterbridge::showsMono(c.state), c.mono)
            << c.state.hasBusMono << c.state.busMono << c.state.hasInputMode << c.state.inputMode << c.state.post;
    EXPECT_EQ(meterbridge::slotOf(false, false), graphs::meters::stripInput);
    EXPECT_EQ(meterbridge::slotOf(false, true), graphs::meters::stripOutput);
    EXPECT_EQ(meterbridge::slotOf(true, false), graphs::meters::dcaInput);
    EXPECT_EQ(meterbridge::slotOf(true, true), graphs::meters::dcaOutput);
}
