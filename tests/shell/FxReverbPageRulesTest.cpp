// The reverb pages' rules without a display: value arcs by style, the early-reflection controls each pattern uses,
// the rolling preset display's rows, the preset list's grid, the view slide and the LED ladders.
#include "shell/FxReverbPageRules.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using rvx3rules::Arc;

// Every style offsets the scaled value by 30, and the styles differ only in which end of the arc
// moves.
TEST(FxReverbPageRules, ArcsGrowFromTheirOriginAndListsKeepTheLastArc)
{
    struct Case
    {
        int style;
        int scaled;
        Arc expected;
    };
    // No other case yields these two numbers, so the list stepper can only pass by handing back
    // the arc it was given.
    const Arc last{77, 99};
    // From the centre, one end stays at 178 or 182 and the other follows the value. 152 gives 30 +
    // 152 = 182, still the smallest arc, and 153 is the first to reach 183. A marker spans 10
    // either side: 299 gives 329 - 10 and 329 + 10.
    const Case cases[] = {
        {rvx3rules::arcFromStart, 0, {30, 30}},      {rvx3rules::arcFromStart, 299, {30, 329}},
        {rvx3rules::arcFromCentre, 150, {178, 182}}, {rvx3rules::arcFromCentre, 0, {30, 182}},
        {rvx3rules::arcFromCentre, 299, {178, 329}}, {rvx3rules::arcFromCentre, 152, {178, 182}},
        {rvx3rules::arcFromCentre, 153, {178, 183}}, {rvx3rules::marker, 0, {20, 40}},
        {rvx3rules::marker, 299, {319, 339}},        {rvx3rules::listStepper, 120, last},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rvx3rules::arcFor(c.style, c.scaled, last), c.expected) << c.style << " at " << c.scaled;
}

TEST(FxReverbPageRules, EarlyReflectionPatternsShowSizeAndPositionByName)
{
    // The model's pattern names in step order.
    const char* names[] = {"ROYAL",    "THEATRE",  "CHURCH",    "GAS",      "CONCERT",   "ROYAL2",
                           "V1-NEAR",  "V2-HARD",  "V3-SPREAD", "V4-BUILD", "V5-RANDOM", "SLAP",
                           "CAR",      "PHONEBTH", "BATHROOM",  "CONFRM9",  "CONFRM30",  "GARAGE",
                           "SWIMSTDM", "AIRPORT",  "STREET",    "ALLEY",    "PIAZA",     "FOREST"};
    const std::set<std::string> withSize = {"ROYAL",  "THEATRE", "CHURCH",   "GAS",   "CONCERT",
                                            "ROYAL2", "SLAP",    "CONFRM30", "FOREST"};
    const std::set<std::string> withPosition = {"SLAP",     "CAR",     "BATHROOM", "CONFRM30", "GARAGE",
                                                "SWIMSTDM", "AIRPORT", "STREET",   "ALLEY",    "FOREST"};
    // The step number is also the index into names, so reordering the names would check the wrong
    // patterns.
    for (int t = 0; t < 24; ++t)
    {
        SCOPED_TRACE(t);
        EXPECT_EQ(rvx3rules::erSizeShown(t), withSize.count(names[t]) == 1);
        EXPECT_EQ(rvx3rules::erPositionShown(t), withPosition.count(names[t]) == 1);
    }
}

TEST(FxReverbPageRules, PresetRowsStopAtTheListsEnds)
{
    // Returns the item numbers shown for selection s in a list of n. The loop condition calls
    // presetRows before each read, which is what fills rows.
    auto items = [](int s, int n)
    {
        rvx3rules::PresetRow rows[rvx3rules::presetRowCount];
        std::vector<int> out;
        for (int r = 0; r < rvx3rules::presetRows(s, n, rows); ++r)
            out.push_back(rows[r].item);
        return out;
    };
    // Up to three items show on either side of the selection, and rows beyond either end are
    // dropped rather than wrapped or left blank.
    EXPECT_EQ(items(0, 109), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(items(108, 109), (std::vector<int>{105, 106, 107, 108}));
    EXPECT_EQ(items(50, 109), (std::vector<int>{47, 48, 49, 50, 51, 52, 53}));
    EXPECT_EQ(items(0, 1), std::vector<int>{0});
    EXPECT_TRUE(items(0, 0).empty());

    rvx3rules::PresetRow rows[rvx3rules::presetRowCount];
    // Asserted, because the reads of rows 3 and 6 below mean something only when all seven rows
    // were filled.
    ASSERT_EQ(rvx3rules::presetRows(50, 109, rows), 7);
    EXPECT_EQ(rows[3].y, 74);
    EXPECT_EQ(rows[3].fontHeight, 18.0f);
    EXPECT_EQ(rows[0].y, 2);
    EXPECT_EQ(rows[6].y, 148);
}

TEST(FxReverbPageRules, ThePresetListGridFindsItemsAndNothingInTheMarginOrBelowTheLast)
{
    // Items run down four columns after a margin of 4. 109 items need 28 rows, so item 108 sits in
    // column 108 / 28 = 3, row 24: x is 4 + 3 * 180 = 544 and y is 24 * 22 = 528.
    const rvx3rules::ListGrid grid(109, 180, 22);
    EXPECT_EQ(grid.rows, 28);
    EXPECT_EQ(grid.width(), 724);
    EXPECT_EQ(grid.height(), 616);
    EXPECT_EQ(grid.itemX(108), 544);
    EXPECT_EQ(grid.itemY(108), 528);
    EXPECT_EQ(grid.itemX(0), 4);
    EXPECT_EQ(grid.itemAt(544, 528), 108);
    EXPECT_EQ(grid.itemAt(4, 0), 0);
    // 183 is the last pixel of the first column and 615 the last of row 27; one pixel further
    // right starts item 28.
    EXPECT_EQ(grid.itemAt(183, 615), 27);
    EXPECT_EQ(grid.itemAt(184, 0), 28);
    EXPECT_EQ(grid.itemAt(3, 100), -1) << "the left margin";
    EXPECT_EQ(grid.itemAt(600, 560), -1) << "below the last item";
    EXPECT_EQ(grid.itemAt(723, 615), -1);
    EXPECT_EQ(grid.itemAt(200, 616), -1) << "under the list";

    // More than the list holds: the rows still come from the full count.
    const rvx3rules::ListGrid large(250, 180, 22);
    // 250 / 4 rounds up to 63 rows although count stops at 200. Column 3, row 10 is therefore 3 *
    // 63 + 10 = 199.
    EXPECT_EQ(large.rows, 63);
    EXPECT_EQ(large.count, 200);
    EXPECT_EQ(large.itemAt(4 + 3 * 180, 22 * 10), 199);
    EXPECT_EQ(large.itemAt(4 + 3 * 180, 22 * 11), -1) << "item 200 is not listed";
}

TEST(FxReverbPageRules, TheViewSlidesInSteps)
{
    EXPECT_EQ(rvx3rules::startOffset(336), -240);
    EXPECT_EQ(rvx3rules::lowerViewOffset(336), -288);
    std::vector<int> path;
    // Ends only when the offset lands exactly on 0, which six steps of 48 from -288 do.
    for (int offset = -288; offset != 0;)
        path.push_back(offset = rvx3rules::nextSlideOffset(offset, 0));
    EXPECT_EQ(path, (std::vector<int>{-240, -192, -144, -96, -48, 0}));
    EXPECT_EQ(rvx3rules::nextSlideOffset(0, 0), 0);
    EXPECT_EQ(rvx3rules::nextSlideOffset(-240, -288), -288);
}

TEST(FxReverbPageRules, ALadderLightsTheFirstThresholdItsValueMeets)
{
    const float t[] = {88, 63, 38, 13, -12};
    // The thresholds fall from left to right and meeting one includes equality. 12 misses 13 but
    // meets -12, hence index 4, and -13 meets none, hence -1.
    EXPECT_EQ(ladders::ladderState(t, 5, 100.0f), 0);
    EXPECT_EQ(ladders::ladderState(t, 5, 88.0f), 0);
    EXPECT_EQ(ladders::ladderState(t, 5, 87.9f), 1);
    EXPECT_EQ(ladders::ladderState(t, 5, 13.0f), 3);
    EXPECT_EQ(ladders::ladderState(t, 5, 12.0f), 4);
    EXPECT_EQ(ladders::ladderState(t, 5, -13.0f), -1);
}
