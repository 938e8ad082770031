// The mute groups page: the columns' tables, the mute key and wash, members read on the sixth tick (none while the
// page is hidden, at once when it shows), the monitor and source dots, where a press on a column opens which
// editor, and groups without a name.
#include "routing/MuteGroupsView.h"

#include "ae/Cgroup.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/ListenerCount.h"
#include "gui_modules/MuteSoloButton.h"
#include "strips/StripTestSupport.h"
#include "support/ShownOnDesktop.h"

#include <string>
#include <vector>

namespace
{
// Checks the mute groups page with a tick the test turns by hand and pop-up callbacks that only
// record their calls. Mute state follows its parameter at once, while the member dots are read
// from the group's table as ticks arrive or when refresh() is called. Tests about ticks first put
// the page on the desktop, since a page out of sight does not listen to the tick. The view is
// destroyed before the base fixture, whose groups it shows.
class MuteGroupsViewTest : public zarn::test::StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        tick.defineInt("", nullptr, 0, 0, 1);
        MuteGroupPopups popups;
        // The name editor is given the column's index, the two others the group itself. The
        // recorded numbers therefore differ: column 4 gives "name 4" but "strips 20", as its group
        // number is 20.
        popups.openName = [this](juce::Component& target, int group) {
            opened.push_back({"name " + std::to_string(group), &target});
        };
        popups.openStrips = [this](juce::Component& target, ae::Cgroup& group) {
            opened.push_back({"strips " + std::to_string(group.groupNumber), &target});
        };
        popups.openSources = [this](juce::Component& target, ae::Cgroup& group) {
            opened.push_back({"sources " + std::to_string(group.groupNumber), &target});
        };
        view = std::make_unique<MuteGroupsView>(&tick, popups);
    }

    void TearDown() override
    {
        view.reset();
        StripTest::TearDown();
    }

    /** n ticks of the editor's 100 ms tick. */
    void ticks(int n)
    {
        for (int k = 0; k < n; ++k)
        {
            // Swapping between 0 and 1 makes every call a change of value, and dispatching inside
            // the loop keeps several ticks from merging into one notice.
            tick.setIndex(1 - tick.getIndex());
            tick.dispatchPendingMessages();
        }
    }

    MuteGroupAssignField& field(int group) { return view->strip(group).getAssignField(); }

    // One recorded call: which editor was asked for, with its number, and the component it was to
    // open at.
    struct Opened
    {
        std::string what;
        juce::Component* target;
    };
    ncl::CparInt tick{nullptr};
    std::vector<Opened> opened;
    std::unique_ptr<MuteGroupsView> view;
};
} // namespace

TEST_F(MuteGroupsViewTest, ChildrenStandAsTheirTablesSay)
{
    zarn::test::expectStandsAsTableSays(*view, MuteGroupsView::Layout::placements, {});
    zarn::test::expectStandsAsTableSays(view->strip(0), MuteGroupStrip::Layout::placements, {});
    zarn::test::expectStandsAsTableSays(field(0), MuteGroupAssignField::Layout::placements, {});
    // Strip dots run eight to a row, 16 pixels apart: dot 11 = 8 + 3 is the fourth in the second
    // row, at x = 2 + 3 * 16 = 50 and y = 20 + 16 = 36.
    EXPECT_EQ(field(0).stripDot(11).getPosition(), juce::Point<int>(2 + 16 * 3, 20 + 16));
    EXPECT_EQ(field(0).stripDot(67).getPosition(), juce::Point<int>(34 + 48, 208));
    EXPECT_EQ(field(0).monitorDot(1).getPosition(), juce::Point<int>(88, 264));
    EXPECT_EQ(view->strip(7).getPosition(), juce::Point<int>(138 * 7 + 6, 6));
}

TEST_F(MuteGroupsViewTest, MutingAGroupRedsItsKeyAndWashesItsColumnAtOnce)
{
    apply("/mgrp.3.mute=1");
    EXPECT_TRUE(field(2).showsMuted());
    // Either way of showing the key as on is accepted: its own toggle state or the parameter it
    // displays.
    EXPECT_TRUE(view->muteKey(2).getToggleState() || ncl::isOn(view->muteKey(2).getShownParameter()));
    EXPECT_FALSE(field(1).showsMuted());
    // A grey has equal red and green, so more red than green proves that the wash was painted.
    const auto washed = pixel(field(2), 1, 1);
    EXPECT_GT(washed.getRed(), washed.getGreen());
    apply("/mgrp.3.mute=0");
    EXPECT_FALSE(field(2).showsMuted());
}

TEST_F(MuteGroupsViewTest, MembersAreReadOnEverySixthTick)
{
    const zarn::test::ShownOnDesktop onScreen(*view);
    ticks(1); // the first tick refreshes at once
    apply("/ch.12.col=5,/ch.12.tags=#M1");
    ticks(6);
    const auto grey4 = palette(gui_modules::grey4).getARGB();
    auto& dot = field(0).stripDot(11);
    EXPECT_EQ(dot.getColour(), 0xff01b23eu) << "within 600 ms";
    EXPECT_EQ(dot.getText(), "12");
    // Channel 12 carries only the tag of group 1, so its dot in the next column must stay grey.
    EXPECT_EQ(field(1).stripDot(11).getColour(), grey4) << "only group 1";

    apply("/ch.12.tags=");
    ticks(6);
    EXPECT_EQ(dot.getColour(), grey4) << "removed";

    // The table changes without a notice: the field sees it on the sixth tick, not before.
    auto& group = *engine->muteGroups[0];
    auto& other = field(0).stripDot(19);
    group.members[19] = 1;
    // The count runs on from the last refresh. The reads so far fell on ticks 1, 7 and 13, so five
    // more ticks end at 18 without a read, and the single one after them is tick 19, which reads.
    ticks(5);
    EXPECT_EQ(other.getColour(), grey4);
    ticks(1);
    EXPECT_NE(other.getColour(), grey4);
    // The entry was written straight into the table, so it is also taken out by hand.
    group.members[19] = 0;
}

TEST_F(MuteGroupsViewTest, AHiddenPageReadsNoMembersAndReadsThemTheMomentItShowsAgain)
{
    const zarn::test::ShownOnDesktop onScreen(*view);
    ticks(1);
    // The count is kept to compare with after the page has been hidden and shown again.
    const int heard = zarn::test::countListeners(tick);
    EXPECT_EQ(heard, 8) << "a field per group";

    view->setVisible(false);
    ticks(1);
    EXPECT_EQ(zarn::test::countListeners(tick), 0);
    auto& group = *engine->muteGroups[0];
    group.members[19] = 1;
    // Long enough for several refreshes if a field were still listening.
    ticks(3 * (MuteGroupAssignField::refreshTicks + 1));
    const auto grey4 = palette(gui_modules::grey4).getARGB();
    EXPECT_EQ(field(0).stripDot(19).getColour(), grey4) << "out of sight nothing reads the table";

    // Shown, the fields read the table before anything paints them, not on a later tick.
    view->setVisible(true);
    // No tick lies between showing the page and this check, so the read must happen within
    // setVisible() itself.
    EXPECT_NE(field(0).stripDot(19).getColour(), grey4);
    // Showing the page must bring back exactly one listener per field, with none left over or
    // doubled.
    EXPECT_EQ(zarn::test::countListeners(tick), heard);
    group.members[19] = 0;
}

TEST_F(MuteGroupsViewTest, MonitorAndSourceDotsFollowTheirTags)
{
    const auto grey4 = palette(gui_modules::grey4).getARGB();
    // refresh() is called directly, so this test needs neither ticks nor a page on the desktop.
    field(0).refresh();
    EXPECT_EQ(field(0).countDot().getText(), "0");
    EXPECT_EQ(field(0).countDot().getColour(), grey4);
    // Two local inputs and one AUX input carry the tag, so the count dot adds up to 3 across input
    // groups. Monitor 1 is monitorDot(0), and monitorDot(1) must stay grey until the second
    // monitor is tagged below.
    apply("/cfg.mon.1.tags=#M1,/io.in.LCL.1.tags=#M1,/io.in.LCL.2.tags=#M1,/io.in.AUX.3.tags=#M1");
    field(0).refresh();
    EXPECT_EQ(field(0).monitorDot(0).getColour(), 0xff829900u);
    EXPECT_EQ(field(0).monitorDot(1).getColour(), grey4);
    EXPECT_EQ(field(0).countDot().getText(), "3");
    EXPECT_EQ(field(0).countDot().getColour(), MuteGroupAssignField::sourcesColour);
    apply("/cfg.mon.2.tags=#M1");
    field(0).refresh();
    EXPECT_EQ(field(0).monitorDot(1).getColour(), 0xff829900u);
}

TEST_F(MuteGroupsViewTest, APressOpensTheEditorOfThePartPressed)
{
    auto& strip = view->strip(4);
    struct Case
    {
        int y;
        const char* what;
        juce::Component* target;
    };
    // The rows sit on both sides of each border: 57 is the last y for the name and 58 the first
    // for the strips, 341 the last for the strips and 342 the first for the sources.
    const Case cases[] = {{57, "name 4", &strip.getField()},
                          {58, "strips 20", &strip.getAssignField()},
                          {341, "strips 20", &strip.getAssignField()},
                          {342, "sources 20", &strip.getAssignField()}};
    for (const auto& c : cases)
    {
        // Emptied for each press, so a size of 1 proves that one press opens one editor.
        opened.clear();
        zarn::test::click(strip, {60.0f, (float) c.y});
        ASSERT_EQ(opened.size(), 1u) << c.y;
        EXPECT_EQ(opened[0].what, c.what) << c.y;
        EXPECT_EQ(opened[0].target, c.target) << c.y;
    }
}

TEST_F(MuteGroupsViewTest, AGroupWithoutANameShowsOnlyItsNumber)
{
    apply("/mgrp.2.name=BAND");
    EXPECT_EQ(view->muteKey(1).getButtonText(), "BAND");
    EXPECT_EQ(view->strip(1).getField().getName(), "BAND");
    // Clearing the name leaves the key and the field blank, with no made-up name in its place; the
    // number is what still identifies the group.
    apply("/mgrp.2.name=''");
    EXPECT_EQ(view->muteKey(1).getButtonText(), "");
    EXPECT_EQ(view->strip(1).getField().getName(), "");
    EXPECT_EQ(view->strip(1).getField().getNumber(), "2");
}
