// The page column's rules without a display: which row a press acts on, what a page key writes and remembers,
// stepping between channel views, and the SURFACE keys of each console model.
#include "shell/PageTable.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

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

namespace
{
/** The slots of views 0..9 at these positions, every view shown but those listed. */
ChannelViewSlots slotsOf(const std::array<int, 10>& positions, const std::vector<int>& hidden = {})
{
    ChannelViewSlots slots{};
    for (int v = 0; v < 10; ++v)
        slots[(size_t) v] = {positions[(size_t) v], std::find(hidden.begin(), hidden.end(), v) == hidden.end()};
    return slots;
}

constexpr std::array<int, 10> identity{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
} // namespace

TEST(PageTable, StepHomePageSkipsOneMissingPositionButNotTwo)
{
    const auto all = slotsOf(identity, {9});
    EXPECT_EQ(steppedHomePage(3, all, 1), 4);
    EXPECT_EQ(steppedHomePage(3, all, -1), 2);
    EXPECT_EQ(steppedHomePage(0, all, -1), -1);
    EXPECT_EQ(steppedHomePage(8, all, 1), -1);
    EXPECT_EQ(steppedHomePage(9, slotsOf(identity), 1), -1);
    EXPECT_EQ(steppedHomePage(10, all, 1), -1);

    // The strip swapped views 4 and 5: the step follows the strip's order.
    const auto swapped = slotsOf({0, 1, 2, 3, 5, 4, 6, 7, 8, 9});
    EXPECT_EQ(steppedHomePage(3, swapped, 1), 5);
    EXPECT_EQ(steppedHomePage(5, swapped, 1), 4);

    // No view sits at position 5: one is skipped; with 5 and 6 missing nothing moves.
    const auto oneMissing = slotsOf({0, 1, 2, 3, 4, 12, 6, 7, 8, 9});
    EXPECT_EQ(steppedHomePage(4, oneMissing, 1), 6);
    EXPECT_EQ(steppedHomePage(6, oneMissing, -1), 4);
    EXPECT_EQ(steppedHomePage(4, slotsOf({0, 1, 2, 3, 4, 12, 13, 7, 8, 9}), 1), -1);
    // A current view whose position is beyond the strip does not step.
    EXPECT_EQ(steppedHomePage(5, oneMissing, 1), -1);
}

TEST(PageTable, StepHomePagePassesOverTheViewsTheStripLacks)
{
    struct Case
    {
        const char* strip;
        std::array<int, 10> positions;
        std::vector<int> hidden;
        int page, step, expected;
    };
    // Buses, mains and matrices put the pre insert (5) before the EQ (4); view 9 has no field anywhere.
    constexpr std::array<int, 10> busSide{0, 1, 2, 3, 5, 4, 6, 7, 8, 9};
    const Case cases[] = {
        {"bus, past the gate", busSide, {2, 9}, 1, 1, 3},
        {"bus, back past the gate", busSide, {2, 9}, 3, -1, 1},
        {"bus, through the swapped pair", busSide, {2, 9}, 3, 1, 5},
        {"bus, from the gate it lacks", busSide, {2, 9}, 2, 1, 3},
        {"bus, back from the gate it lacks", busSide, {2, 9}, 2, -1, 1},
        {"aux, past the post insert", identity, {2, 6, 9}, 5, 1, 7},
        {"aux, back past the post insert", identity, {2, 6, 9}, 7, -1, 5},
        {"matrix, nothing after the main sends", busSide, {2, 8, 9}, 7, 1, -1},
        {"two lacking views in a row", identity, {2, 3, 9}, 1, 1, 4},
        {"lacking views up to the end", identity, {2, 3, 4, 5, 6, 7, 8, 9}, 1, 1, -1},
        {"a gap beside a lacking view", {0, 1, 12, 3, 4, 5, 6, 7, 8, 9}, {3, 9}, 1, 1, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(steppedHomePage(c.page, slotsOf(c.positions, c.hidden), c.step), c.expected) << c.strip;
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
