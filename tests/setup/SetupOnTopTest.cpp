// "SET ALWAYS ON TOP": its table, the switches' entries (child 1 never), and the two "ALL" switches.
#include "setup/SetupOnTop.h"

#include "SetupPagesTestSupport.h"
#include "gui_modules/OnOffSwitch.h"

namespace
{
using zarn::test::pumpMessages;
using L = SetupOnTop::Layout;

class SetupOnTopTest : public zarn::test::SetupPageFixture
{
protected:
    // Children are numbered from 1 and the array from 0, so child 1 is entry 0. k must be at least
    // 1.
    static ncl::Cpar& child(int k) { return *prefs().windowOnTop[k - 1]; }
};
} // namespace

TEST_F(SetupOnTopTest, StandsAsItsTableSaysWithTheLabelsReachingPastTheEdge)
{
    auto& page = show(std::make_unique<SetupOnTop>(264, 568));
    const std::vector<gui_modules::AllowedOverlap> labelsUnderSwitches = {
        {L::surfaceLabels, L::surfaceSwitches},
        {L::recorderLabels, L::recorderSwitches},
        {L::customControlLabel, L::customControlSwitch},
        {L::effectsLabel, L::effectsSwitch},
        {L::dorvikLabel, L::dorvikSwitch}};
    // The Part draws the 280-pixel labels into a 264-pixel page: the page clips them, and nothing else is amiss.
    for (const auto& problem : gui_modules::placementProblems(L::placements, 264, 568, labelsUnderSwitches))
        EXPECT_NE(problem.find("lies outside its parent"), std::string::npos) << problem;
    // At 292 wide the same table has no problem left, so the labels' overhang is the only thing
    // the narrow page gets wrong.
    EXPECT_TRUE(gui_modules::placementProblems(L::placements, 292, 568, labelsUnderSwitches).empty());
    zarn::test::expectLaidOutFromTable(page, L::placements);

    // Another width moves the switches and the title's right end with the edge.
    SetupOnTop wide(300, 568);
    // The switch keeps its distance from the right edge: 300 - 244 = 56.
    EXPECT_EQ(wide.childAt(L::dorvikSwitch)->getX(), 244);
    EXPECT_EQ(wide.childAt(L::title)->getWidth(), 252);
}

TEST_F(SetupOnTopTest, EachSwitchShowsItsOwnEntryAndNoneShowsChildOne)
{
    auto& page = show(std::make_unique<SetupOnTop>(264, 568));
    // The children with a switch of their own. Those from 11 to 30 are missing because they are
    // set in groups by the two ALL switches.
    for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 10, 31})
    {
        auto* onOff = page.switchOfChild(k);
        ASSERT_NE(onOff, nullptr) << k;
        EXPECT_EQ(onOff->getParameter(), &child(k)) << k;
    }
    // 11 and 15 are the first children of the two groups; child 1 has no switch of any kind.
    for (int k : {1, 11, 15})
        EXPECT_EQ(page.switchOfChild(k), nullptr) << k;
    // Goes through the controls themselves, so a switch bound to child 1 is found even if
    // switchOfChild() does not report it.
    for (auto* c : page.getChildren())
    {
        if (auto* onOff = dynamic_cast<gui_modules::OnOffSwitch*>(c))
        {
            EXPECT_NE(onOff->getParameter(), &child(1));
        }
    }
}

TEST_F(SetupOnTopTest, AnAllSwitchOpensOnOnlyWhenItsWholeGroupIsAndSetsTheGroup)
{
    struct Case
    {
        int first;
        int last;
        gui_modules::OnOffSwitch& (SetupOnTop::*allSwitch)();
    };
    const Case cases[] = {{11, 14, &SetupOnTop::getCustomControlSwitch}, {15, 30, &SetupOnTop::getEffectsSwitch}};
    for (const auto& c : cases)
    {
        // Only the first two of each group are on, for example 11 and 12 but not 13 and 14, so the
        // group is mixed.
        for (int k = c.first; k <= c.last; ++k)
            child(k).setIndex(k < c.first + 2 ? 1 : 0);
        {
            // Built after the entries are set, because the test is about the state the page opens
            // with. The inner block ends this page before the next one is built.
            SetupOnTop page(264, 568);
            auto& all = (page.*c.allSwitch)();
            EXPECT_FALSE(all.getToggleState()) << c.first;
            EXPECT_EQ(all.caption, "ALL");

            // From a mixed group the first click turns everything on rather than flipping each
            // entry; the second turns everything off.
            zarn::test::click(all, zarn::test::localCentre(all));
            EXPECT_TRUE(all.getToggleState());
            for (int k = c.first; k <= c.last; ++k)
                EXPECT_EQ(child(k).getIndex(), 1) << k;
            zarn::test::click(all, zarn::test::localCentre(all));
            for (int k = c.first; k <= c.last; ++k)
                EXPECT_EQ(child(k).getIndex(), 0) << k;
        }
        // With the whole group on top it opens on.
        for (int k = c.first; k <= c.last; ++k)
            child(k).setIndex(1);
        // A new page, as the opening state is what counts here too.
        SetupOnTop page(264, 568);
        EXPECT_TRUE((page.*c.allSwitch)().getToggleState()) << c.first;
    }
    // Runs the messages that the writes above may have left waiting.
    pumpMessages(20);
}
