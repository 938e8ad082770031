// Layout as data: rows follow the parent's edges (the right and bottom ones too), runs repeat and wrap, and the
// table check finds every fault.
#include "gui_modules/Placement.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::Placement;

// Each value is the number that the table check prints, so key is "child 3" and keyCaption "child
// 4" in the expected messages; reordering the names changes those texts.
enum Child
{
    title,
    lamps,
    footer,
    key,
    keyCaption,
    closeKey
};

// Fields run child, x, y, width, height, then count, step across, step down and flags. With
// stretchWidth the width is added to the parent's, so -8 in a parent of 100 gives 92.
constexpr Placement placements[] = {
    {title, 4, 4, -8, 20, 1, 0, 0, Placement::stretchWidth},
    {lamps, 2, 30, 12, 11, 6, 13, 14, Placement::wrapEvery4},
    {footer, 0, 24, 0, 20, 1, 0, 0, Placement::fromBottom | Placement::stretchWidth},
    {key, 10, 70, 40, 20},
    {keyCaption, 12, 74, 20, 12},
    {closeKey, 30, 70, 24, 12, 1, 0, 0, Placement::fromRight},
};
} // namespace

TEST(PlacementTest, RowsFollowTheParentsEdgesAndRunsRepeatAndWrap)
{
    EXPECT_EQ(placements[0].boundsOf(0, 100, 120), juce::Rectangle<int>(4, 4, 92, 20));
    EXPECT_EQ(placements[1].boundsOf(0, 100, 120), juce::Rectangle<int>(2, 30, 12, 11));
    EXPECT_EQ(placements[1].boundsOf(3, 100, 120), juce::Rectangle<int>(41, 30, 12, 11));
    // Lamp 5 wraps after four: column 1, row 1, so x = 2 + 13 = 15 and y = 30 + 14 = 44.
    EXPECT_EQ(placements[1].boundsOf(5, 100, 120), juce::Rectangle<int>(15, 44, 12, 11));
    // From the bottom, y counts upwards to the top edge: 120 - 24 = 96.
    EXPECT_EQ(placements[2].boundsOf(0, 100, 120), juce::Rectangle<int>(0, 96, 100, 20));
    EXPECT_EQ(placements[5].boundsOf(0, 100, 120), juce::Rectangle<int>(70, 70, 24, 12));
    // Only the parent's width changed, from 100 to 140, and the key moved with the right edge: 140
    // - 30 = 110.
    EXPECT_EQ(placements[5].boundsOf(0, 140, 120), juce::Rectangle<int>(110, 70, 24, 12));
    EXPECT_EQ(gui_modules::placementOf(placements, key), &placements[3]);
    EXPECT_EQ(gui_modules::placementOf(placements, 99), nullptr);
}

TEST(PlacementTest, PlaceSetsEveryBuiltChildOnce)
{
    juce::Component parent, heading, lamp[6];
    gui_modules::place(placements, 100, 120,
                       [&](int child, int n) -> juce::Component*
                       {
                           // The callback maps a child and its run number to a component; nullptr
                           // stands for a child that was not built, and its row is passed over.
                           if (child == title)
                               return &heading;
                           return child == lamps ? &lamp[n] : nullptr;
                       });
    EXPECT_EQ(heading.getBounds(), juce::Rectangle<int>(4, 4, 92, 20));
    EXPECT_EQ(lamp[4].getBounds(), juce::Rectangle<int>(2, 44, 12, 11));
}

TEST(PlacementTest, TheTableCheckNamesEachFault)
{
    EXPECT_TRUE(gui_modules::placementProblems(placements, 100, 120, {{key, keyCaption}}).empty());

    // Without the allowed pair, the caption lying inside its key is reported once, with the later
    // row named first.
    const auto unlisted = gui_modules::placementProblems(placements, 100, 120);
    ASSERT_EQ(unlisted.size(), 1u);
    EXPECT_EQ(unlisted[0], "child 4 overlaps child 3");

    // The key spans columns 10 to 50, past the right edge of a parent 40 wide.
    EXPECT_FALSE(gui_modules::placementProblems(placements, 40, 120, {{key, keyCaption}}).empty())
        << "a parent too narrow for the key";

    // One fault per kind: title has two rows, the second lamp starts 5 pixels into the first one's
    // 10, and footer has no width.
    constexpr Placement faulty[] = {
        {title, 0, 0, 10, 10},
        {title, 20, 0, 10, 10},
        {lamps, 0, 20, 10, 10, 2, 5, 0},
        {footer, 0, 40, 0, 10},
    };
    const auto problems = gui_modules::placementProblems(faulty, 100, 100);
    const std::vector<std::string> expected = {"child 0 is placed by two rows", "child 1[1] overlaps child 1[0]",
                                               "child 2 is empty"};
    EXPECT_EQ(problems, expected);
    // Pairing a child with itself drops only its overlap message; the doubled row and the empty
    // child remain.
    EXPECT_EQ(gui_modules::placementProblems(faulty, 100, 100, {{lamps, lamps}}).size(), 2u)
        << "a run allowed to overlap itself";
}
