// The icon picker: what a cell click writes in a short category or with nothing bound, where the outline stands,
// and the page that the category keys turn for every open picker at once.
#include "popups/IconSelector.h"

#include "popups/PopupTestSupport.h"
#include "support/PlacementChecks.h"

namespace
{
using gui_modules::IconSelector;

class IconSelectorTest : public zarn::test::PopupTest
{
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        gui_modules::iconPage().setIndex(0);
    }

    ncl::Cpar& icon(int strip = 0) { return *stripNode(strip).icon; }

    /** The middle of grid cell i, where the user clicks it. */
    static juce::Point<int> cellCentre(int i) { return {99 + 80 * (i % 5), 41 + 80 * (i / 5)}; }

    /** Whether the 64-pixel icon of cell i is painted (in the palette's lightest grey). */
    static bool showsIcon(const juce::Image& image, int i)
    {
        return showsColourIn(image, {67 + 80 * (i % 5), 9 + 80 * (i / 5), 64, 64}, palette(gui_modules::grey8));
    }
};
} // namespace

TEST_F(IconSelectorTest, StandsAsItsTableSaysAndOnlyCellsOfTheCategoryWrite)
{
    IconSelector selector;
    EXPECT_TRUE(
        gui_modules::placementProblems(IconSelector::Layout::placements, selector.getWidth(), selector.getHeight())
            .empty());
    zarn::test::expectLaidOutFromTable(selector, IconSelector::Layout::placements);

    selector.setTarget(&icon(), true);
    gui_modules::iconPage().setIndex(4);
    deliver();
    const auto painted = zarn::test::snapshot(selector);
    for (int i : {0, 9, 10, 24})
        EXPECT_EQ(showsIcon(painted, i), i < 10) << "cell " << i;

    for (int i : {10, 17, 24})
    {
        const auto at = cellCentre(i);
        clickAt(selector, at.x, at.y);
        EXPECT_EQ(icon().getIndex(), 0) << "cell " << i << " of the ten keys writes nothing";
    }
    const auto ninth = cellCentre(9);
    clickAt(selector, ninth.x, ninth.y);
    EXPECT_EQ(icon().getIndex(), 409);
    EXPECT_EQ(selector.outlinedCell(), 9);
}

TEST_F(IconSelectorTest, WithNothingBoundTheGridShowsAndClicksWriteNothing)
{
    IconSelector selector;
    gui_modules::iconPage().setIndex(2);
    deliver();
    EXPECT_TRUE(showsIcon(zarn::test::snapshot(selector), 24));
    const auto at = cellCentre(3);
    clickAt(selector, at.x, at.y);
    EXPECT_EQ(icon().getIndex(), 0);
    EXPECT_EQ(selector.outlinedCell(), -1);
}

TEST_F(IconSelectorTest, TheOutlineFollowsThePageAndTheCategoryKeysLeaveTheIconAlone)
{
    IconSelector first;
    IconSelector second;
    gui_modules::iconPage().setIndex(3);
    first.setTarget(&icon(), true);
    EXPECT_EQ(IconSelector::shownPage(), 0) << "binding turns to the icon's category";
    EXPECT_TRUE(first.getCategoryButton(0).getToggleState()) << "and lights its key at once";
    EXPECT_FALSE(first.getCategoryButton(3).getToggleState());
    EXPECT_EQ(first.outlinedCell(), 0);

    clickAt(second, 30, 4 + 56 * 5 + 26);
    EXPECT_EQ(IconSelector::shownPage(), 5) << "a key of either selector turns both";
    EXPECT_TRUE(first.getCategoryButton(5).getToggleState());
    EXPECT_FALSE(first.getCategoryButton(0).getToggleState());
    EXPECT_EQ(icon().getIndex(), 0);
    EXPECT_EQ(first.outlinedCell(), -1);
    EXPECT_FALSE(zarn::test::hasPixel(zarn::test::snapshot(first), juce::Colour(IconSelector::outline)));

    clickAt(first, 30, 30);
    EXPECT_EQ(first.outlinedCell(), 0);
    EXPECT_TRUE(zarn::test::hasPixel(zarn::test::snapshot(first), juce::Colour(IconSelector::outline)));

    // Binding another icon without turning the page keeps the page the user left.
    icon(1).setIndex(512);
    first.setTarget(&icon(1), false);
    EXPECT_EQ(IconSelector::shownPage(), 0);
    EXPECT_EQ(first.outlinedCell(), -1);
}
