// The routing tiles' rules: connector texts and colours of the three tiles, the in-use rule, the pills and the group
// chooser's types and grid.
#include "shell/RoutingTileRules.h"

#include <gtest/gtest.h>

using tiles::SourceFacts;

namespace
{
// The tests pass small literal facts to the rule functions in tiles and compare the returned
// texts, colours, numbers and positions with written-out values, so no console or window is built.
// Numbers go in counted from zero and come out counted from one. Most checks run over tables of
// rows, with the row's text or number in the failure message. What the tests share is these group
// numbers, which are also indices into the key list that groupKey is checked against, so both must
// change together.
constexpr int local = 1;
constexpr int aux = 2;
constexpr int aes50A = 3;
constexpr int bus = 14;
} // namespace

TEST(RoutingTileRules, InputSourceConnectorsOnTheLargeAndTheSmallTile)
{
    struct Case
    {
        // The values are group, zero-based number and mode, then three optional flags: fixed pair,
        // available, head amp. The rows that leave the flags out rely on the defaults, which must
        // give an available source without a head amp for the expected colours and narrow results
        // to hold.
        SourceFacts source;
        const char* large;
        const char* small;
        const char* compact;
        uint32_t colour;
    };
    // The large tile shows the whole pair and the small tile just the source's own number and
    // side. Index 4 in stereo is number 5, the left half of pair 5/6, so it gives "LCL 5/6" and
    // "LCL 5/L"; index 5 gives the same pair but "LCL 6/R". Mid-side pairs use M and S the same
    // way.
    const Case cases[] = {
        {{local, 0, tiles::mono}, "LCL 1", "LCL 1", "LCL 1", tiles::monoConnector},
        {{local, 4, tiles::stereo}, "LCL 5/6", "LCL 5/L", "LCL 5/L", tiles::stereoConnector},
        {{local, 5, tiles::stereo}, "LCL 5/6", "LCL 6/R", "LCL 6/R", tiles::stereoConnector},
        {{aux, 1, tiles::midSide}, "AUX 1/2", "AUX 2/S", "AUX 2/S", tiles::midSideConnector},
        {{aux, 0, tiles::midSide}, "AUX 1/2", "AUX 1/M", "AUX 1/M", tiles::midSideConnector},
        // A head amp: the compact tile keeps only the number and its side, beside the gain.
        {{aes50A, 4, tiles::mono, false, true, true}, "A 5", "A 5", "5", tiles::monoConnector},
        {{aes50A, 4, tiles::stereo, false, true, true}, "A 5/6", "A 5/L", "5L", tiles::stereoConnector},
    };
    for (const auto& c : cases)
    {
        // Both halves of a pair have the same large text, so this trace names the pair and the
        // compared small text tells which half failed.
        SCOPED_TRACE(c.large);
        const auto large = tiles::sourceBoxConnector(c.source);
        EXPECT_EQ(large.text, c.large);
        EXPECT_EQ(large.colour, c.colour);
        EXPECT_EQ(tiles::smallTileConnector(c.source, false).text, c.small);
        const auto compact = tiles::smallTileConnector(c.source, true);
        EXPECT_EQ(compact.text, c.compact);
        EXPECT_EQ(compact.colour, c.colour);
        // The narrow form needs both the compact tile and a head amp; with either one absent the
        // connector keeps its normal width.
        EXPECT_EQ(tiles::narrowConnector(c.source, true), c.source.headamp);
        EXPECT_FALSE(tiles::narrowConnector(c.source, false));
    }

    // What the console model lacks is drawn in the dimmed form of each mode's colour.
    const uint32_t dimmed[] = {tiles::monoConnectorUnavailable, tiles::stereoConnectorUnavailable,
                               tiles::midSideConnectorUnavailable};
    // The loop counter is passed as the mode itself, so the dimmed colours must stand in the order
    // of the mode values 0, 1 and 2.
    for (int mode = 0; mode < 3; ++mode)
        EXPECT_EQ(tiles::smallTileConnector({local, 0, mode, false, false}, false).colour, dimmed[mode]) << mode;
}

TEST(RoutingTileRules, FixedPairsShowTheirPairAndSideAndTheGroupKeysAreShort)
{
    // Fixed pairs count pairs, not single buses: indices 2 and 3 both give 2 / 2 + 1 = 2, and the
    // even index is the left side. In mono the side is dropped even when it is asked for.
    const SourceFacts thirdBus{bus, 2, tiles::stereo, true};
    EXPECT_EQ(tiles::fixedPairNumber(thirdBus, false), "2");
    EXPECT_EQ(tiles::fixedPairNumber(thirdBus, true), "2L");
    EXPECT_EQ(tiles::fixedPairNumber({bus, 3, tiles::stereo, true}, true), "2R");
    EXPECT_EQ(tiles::fixedPairNumber({bus, 2, tiles::mono, true}, true), "2");

    const char* keys[] = {"OFF",  "LCL", "AUX", "A",   "B",   "C",    "TX",  "USB",  "CRD", "MOD",
                          "PLAY", "AES", "USR", "OSC", "BUS", "MAIN", "MTX", "SEND", "MON"};
    // The bound must equal the length of keys, since a higher one would read past the array.
    for (int group = 0; group < 19; ++group)
        EXPECT_STREQ(tiles::groupKey(group), keys[group]) << group;
    // Just outside both ends the key is an empty string, not null; EXPECT_STREQ tells the two
    // apart.
    EXPECT_STREQ(tiles::groupKey(-1), "");
    EXPECT_STREQ(tiles::groupKey(19), "");
}

TEST(RoutingTileRules, TheOutputTileNamesTheRoutedSourceAndItsSide)
{
    struct Case
    {
        SourceFacts routed;
        bool available;
        const char* text;
        uint32_t colour;
    };
    // An input source keeps its own number, so index 2 gives "LCL 3L". A bus marked as a fixed
    // pair shows the pair's number instead: index 5 gives 5 / 2 + 1 = 3 and the right side, "BUS
    // 3R". Its colour follows the mode, unlike that of the inputs.
    const Case cases[] = {
        // Input sources keep the blue whatever their mode.
        {{local, 2, tiles::stereo}, true, "LCL 3L", tiles::monoConnector},
        {{local, 3, tiles::stereo}, true, "LCL 4R", tiles::monoConnector},
        {{aux, 1, tiles::midSide}, true, "AUX 2S", tiles::monoConnector},
        {{local, 2, tiles::mono}, true, "LCL 3", tiles::monoConnector},
        {{local, 2, tiles::stereo}, false, "LCL 3L", tiles::monoConnectorUnavailable},
        {{bus, 5, tiles::stereo, true}, true, "BUS 3R", tiles::stereoConnector},
        {{bus, 5, tiles::mono, true}, true, "BUS 3", tiles::monoConnector},
        {{bus, 4, tiles::stereo, true}, false, "BUS 3L", tiles::stereoConnectorUnavailable},
        {{bus, 4, tiles::mono, true}, false, "BUS 3", tiles::monoConnectorUnavailable},
    };
    for (const auto& c : cases)
    {
        // Availability is a separate argument here; it changes the colour to its dimmed form and
        // leaves the text as it is.
        const auto shown = tiles::outputConnector(c.routed, c.available);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.colour, c.colour) << c.text;
    }
}

TEST(RoutingTileRules, InUsePillsAndGainColours)
{
    // A user signal counts by its group alone, every other input by its usage alone.
    EXPECT_TRUE(tiles::isInUse(true, 1, false));
    EXPECT_FALSE(tiles::isInUse(true, 0, true));
    EXPECT_TRUE(tiles::isInUse(false, 0, true));
    EXPECT_FALSE(tiles::isInUse(false, 3, false));

    // A first value of 0 gives state 0 even with the second set; otherwise the second picks
    // between 1 and 2.
    EXPECT_EQ(tiles::phantomState(0, true), 0);
    EXPECT_EQ(tiles::phantomState(2, false), 1);
    EXPECT_EQ(tiles::phantomState(2, true), 2);

    // "P" needs the first flag clear and the second set, so the first wins when both are set.
    EXPECT_STREQ(tiles::mutePillLetter(false, true), "P");
    EXPECT_STREQ(tiles::mutePillLetter(true, true), "M");
    EXPECT_STREQ(tiles::mutePillLetter(false, false), "M");

    // The first two flags come before the others: if either is false the text is in the
    // unavailable colour. Red then needs both of the last two.
    EXPECT_EQ(tiles::smallTileGainColour(false, true, true, true), tiles::unavailableText);
    EXPECT_EQ(tiles::smallTileGainColour(true, false, true, true), tiles::unavailableText);
    EXPECT_EQ(tiles::smallTileGainColour(true, true, true, true), tiles::alertRed);
    EXPECT_EQ(tiles::smallTileGainColour(true, true, false, true), tiles::gainInUse);
    EXPECT_EQ(tiles::smallTileGainColour(true, true, true, false), tiles::gainInUse);
}

TEST(RoutingTileRules, ConsoleIndicesAreUsedOnlyInsideTheirLists)
{
    EXPECT_TRUE(tiles::isSourceEntry(0));
    // 540 is the last valid source entry and 373 the last output position, so the lists hold 541
    // and 374 entries.
    EXPECT_TRUE(tiles::isSourceEntry(540));
    EXPECT_FALSE(tiles::isSourceEntry(541));
    EXPECT_FALSE(tiles::isSourceEntry(-1));
    EXPECT_TRUE(tiles::isOutputPosition(373));
    EXPECT_FALSE(tiles::isOutputPosition(374));
    EXPECT_FALSE(tiles::isOutputPosition(-1));
}

TEST(RoutingTileRules, ChooserTypesFramesAndGrid)
{
    struct Case
    {
        int type;
        int groups;
        int width;
        int height;
        bool outputs;
    };
    // Type 7 is the one row for outputs. The numbers 8 and -1 lie outside the known types and
    // still get a usable frame of 377 by 377, but with no groups.
    const Case cases[] = {{0, 16, 377, 377, false}, {1, 16, 377, 377, false}, {2, 11, 377, 278, false},
                          {3, 11, 377, 278, false}, {4, 13, 377, 377, false}, {5, 18, 377, 468, false},
                          {6, 13, 377, 377, false}, {7, 11, 377, 278, true},  {8, 0, 377, 377, false},
                          {-1, 0, 377, 377, false}};
    for (const auto& c : cases)
    {
        const auto type = tiles::chooserType(c.type);
        EXPECT_EQ(type.groupCount, c.groups) << c.type;
        EXPECT_EQ(type.frameWidth, c.width) << c.type;
        EXPECT_EQ(type.frameHeight, c.height) << c.type;
        EXPECT_EQ(type.outputs, c.outputs) << c.type;
    }

    // The first three columns and rows are 91 apart; the fourth stands 8 further.
    struct Tile
    {
        int group;
        int x;
        int y;
    };
    // Places do not follow the group numbers: group 11 takes the third cell of the top row and
    // group 13 the fourth. The fourth column is at 194 + 91 + 8 = 293, and the fifth row is again
    // 91 below the fourth, at 384.
    const Tile tilesAt[] = {{1, 12, 12},   {2, 103, 12},   {11, 194, 12},  {13, 293, 12},
                            {6, 293, 103}, {12, 293, 293}, {17, 103, 384}, {18, 12, 384}};
    for (const auto& t : tilesAt)
    {
        const auto at = tiles::chooserTilePosition(t.group);
        EXPECT_EQ(at.x, t.x) << t.group;
        EXPECT_EQ(at.y, t.y) << t.group;
    }
    // Every tile of the largest type lies inside its frame and no two share a cell.
    for (int a = 1; a <= 18; ++a)
    {
        const auto at = tiles::chooserTilePosition(a);
        // The frame starts at 8, so its right edge is 8 + 377 = 385; the column at 293 leaves 92
        // pixels for a tile. The row at 384 leaves the same 92 down to 476.
        EXPECT_LE(at.x + tiles::chooserTileSize, 8 + 377) << a;
        EXPECT_LE(at.y + tiles::chooserTileSize, 8 + 468) << a;
        // Starting at a + 1 compares each pair of groups once and never a tile with itself.
        for (int b = a + 1; b <= 18; ++b)
            EXPECT_FALSE(at.x == tiles::chooserTilePosition(b).x && at.y == tiles::chooserTilePosition(b).y)
                << a << " " << b;
    }
}
