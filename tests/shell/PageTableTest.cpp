// The page column's rules without a display: which row a press acts on, what a page key writes and remembers,
// stepping between channel views, and the SURFACE keys of each console model.
#include "shell/PageTable.h"

#include <gtest/gtest.h>

using namespace app;

TEST(PageTable, APressActsOnTheRowOfItsHeightWithinTheColumn)
{
    struct Case
    {
        int x, y, row;
    };
    const Case cases[] = {{0, 52, 0},   {96, 89, 0},   {50, 90, 1},  {60, 52 + 38 * 4, 4}, {60, 89 + 38 * 4, 4},
                          {20, 431, 9}, {20, 432, -1}, {20, 51, -1}, {97, 60, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(pageRowAt(c.x, c.y), c.row) << c.x << ", " << c.y;
}

TEST(PageTable, APageKeyRemembersWhereItCameFromAndReturnsThere)
{
    // HOME on HOME with nothing remembered writes -1 (which "pageidx" clamps to 0).
    EXPECT_EQ(pageButtonClick(0, -1, 0, false).page, -1);

    // From channel view 3 to EFFECTS, and its key again back to view 3.
    auto click = pageButtonClick(3, -1, effectsPage, true);
    EXPECT_EQ(click.page, effectsPage);
    EXPECT_EQ(click.remembered, 3);
    click = pageButtonClick(effectsPage, click.remembered, effectsPage, false);
    EXPECT_EQ(click.page, 3);
    EXPECT_EQ(click.remembered, 3);

    // ROUTING goes to the routing page last used.
    EXPECT_EQ(pageButtonTarget(routingButton, 0), inputPage);
    EXPECT_EQ(pageButtonTarget(routingButton, 2), outputPage);
    EXPECT_EQ(pageButtonTarget(assignButton, 2), faderAssignPage);
}

TEST(PageTable, StepHomePageSkipsOneMissingPositionButNotTwo)
{
    const std::array<int, 10> identity{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(steppedHomePage(3, identity, 1), 4);
    EXPECT_EQ(steppedHomePage(3, identity, -1), 2);
    EXPECT_EQ(steppedHomePage(9, identity, 1), -1);
    EXPECT_EQ(steppedHomePage(10, identity, 1), -1);

    // The strip swapped views 4 and 5: the step follows the strip's order.
    const std::array<int, 10> swapped{0, 1, 2, 3, 5, 4, 6, 7, 8, 9};
    EXPECT_EQ(steppedHomePage(3, swapped, 1), 5);
    EXPECT_EQ(steppedHomePage(5, swapped, 1), 4);

    // No view sits at position 5: one is skipped; with 5 and 6 missing nothing moves.
    const std::array<int, 10> oneMissing{0, 1, 2, 3, 4, 12, 6, 7, 8, 9};
    EXPECT_EQ(steppedHomePage(4, oneMissing, 1), 6);
    EXPECT_EQ(steppedHomePage(6, oneMissing, -1), 4);
    const std::array<int, 10> twoMissing{0, 1, 2, 3, 4, 12, 13, 7, 8, 9};
    EXPECT_EQ(steppedHomePage(4, twoMissing, 1), -1);
    // A current view whose position is beyond the strip does not step.
    EXPECT_EQ(steppedHomePage(5, oneMissing, 1), -1);
}

TEST(PageTable, EachModelShowsItsOwnSurfaceKeys)
{
    const char* expected[] = {"LCR", "REV", "CEV"};
    for (int model = fullModel; model <= compactModel; ++model)
    {
        std::string shown;
        for (int i = 0; i < surfaceButtonCount; ++i)
            if (surfaceButtonShown(i, model))
                shown += surfaceButtonRow(i).caption;
        EXPECT_EQ(shown, expected[model]) << model;
    }
}
