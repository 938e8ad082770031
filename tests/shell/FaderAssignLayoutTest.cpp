// The fader-layer page's places and scroll rules at their edges: the rows an EDIT layer scrolls through, the snap of
// a released thumb, the page toggle's two rows, the bank window in either half and the greyed areas per model.
#include "shell/FaderAssignLayout.h"

#include <gtest/gtest.h>

using namespace app::layerpage;

TEST(FaderAssignLayoutTest, AnEditLayerScrollsThroughRowsZeroToTwentyOneAndSnapsToTheNearerRow)
{
    constexpr int edit = 96;
    constexpr int columns = 12;
    EXPECT_EQ(lastFirstRow(edit, columns), 21);
    EXPECT_EQ(lastFirstRow(8, columns), 0);
    const std::pair<int, int> snaps[] = {{0, 0}, {43, 0}, {44, 1}, {131, 1}, {132, 2}, {-44, 0}, {5000, 21}};
    for (const auto& [x, row] : snaps)
        EXPECT_EQ(rowAtTrackX(x, edit, columns), row) << x;
    // The page toggle: on shows row 12; off, with the second half shown, goes back to row 0.
    EXPECT_EQ(rowAtTrackX(toggleOnX, edit, columns), rowsPerHalf);
    EXPECT_EQ(rowAtTrackX(toggleOffX + halfTrackShift, edit, columns), 0);
    // A 16-fader layer on the right section (4 strips) scrolls three rows.
    EXPECT_EQ(rowAtTrackX(5000, 16, 4), 3);
}

TEST(FaderAssignLayoutTest, PlacesOfColumnsMiniSlotsThumbAndBankWindow)
{
    EXPECT_EQ(columnX(0), 48);
    EXPECT_EQ(columnX(4), 48 + 336 + 14);
    EXPECT_EQ(columnX(11), 48 + 924 + 28);
    EXPECT_EQ(miniSlotX(47), 17 + 940 + 88);
    EXPECT_EQ(thumbX(0), 9);
    EXPECT_EQ(thumbX(13), 97);
    EXPECT_EQ(thumbWidth(12), 270);
    EXPECT_EQ(bankWindowX(4, false), 100);
    // In the second half the window stays on the page, over mini slot o - 48.
    EXPECT_EQ(bankWindowX(60, true), 12 + 22 * 12);
    EXPECT_LE(bankWindowX(84, true) + thumbWidth(12), 1240);
}

TEST(FaderAssignLayoutTest, EachModelGreysTheAreasItLacks)
{
    const bool full[] = {false, false, false, true, true, true, true, false};
    const bool rack[] = {true, true, true, true, false, false, false, false};
    const bool compact[] = {true, true, true, false, true, false, false, false};
    for (int area = 0; area < 8; ++area)
    {
        EXPECT_EQ(areaMissingOnModel(area, 0), full[area]) << area;
        EXPECT_EQ(areaMissingOnModel(area, 1), rack[area]) << area;
        EXPECT_EQ(areaMissingOnModel(area, 2), compact[area]) << area;
    }
    EXPECT_FALSE(areaMissingOnModel(3, 7));
}

TEST(FaderAssignLayoutTest, ARememberedLayerBeyondTheTreeShowsTheAreasLastLayer)
{
    // Area L has 7 layers in the tree; the preferences remember 1 to 21 for every area.
    const std::pair<int, int> cases[] = {{0, 0}, {6, 6}, {7, 6}, {20, 6}, {-1, 0}};
    for (const auto& [remembered, shown] : cases)
        EXPECT_EQ(shownLayerOf(remembered, 7), shown) << remembered;
    EXPECT_EQ(firstRowOfOffset(0), 0);
    EXPECT_EQ(firstRowOfOffset(7), 1);
    EXPECT_EQ(firstRowOfOffset(84), 21);
}
