// The channel picker on a real tree: what a box click writes in each mode, the choice outlined and the OFF keys,
// the page a channel choice leaves, group assignment with UNASSIGN, and the boxes' source marks.
#include "popups/ChannelSelect.h"

#include "ae/Caeconfig.h"
#include "ae/Cgroup.h"
#include "ae/Cmoncfg.h"
#include "ae/CparTag.h"
#include "ce/Cconfig.h"
#include "popups/AlertWin.h"
#include "strips/StripTestSupport.h"

namespace
{
class ChannelSelectTest : public zarn::test::StripTest
{
protected:
    // Sends only the mouse down, at the centre of the box, so a box must act on the press without
    // waiting for the release.
    static void press(juce::Component& box)
    {
        const auto at = box.getScreenBounds().getCentre();
        box.mouseDown(zarn::test::mouseAtScreen(box, at, at));
    }

    ncl::Cpar& mainFader() { return *engine->controlEngine->config->mainFader; }
};
} // namespace

TEST_F(ChannelSelectTest, TheMainFaderPickerWritesEachStripsEntryAndOutlinesTheChoice)
{
    ChannelSelect picker(nullptr, ChannelSelect::mainFader);
    picker.setTarget(&mainFader());
    EXPECT_EQ(picker.getHeight(), 872);
    EXPECT_EQ(picker.currentChoice(), 64) << "OFF outlines main 1";
    EXPECT_EQ(picker.getOffButton(), nullptr) << "only the compact model can switch the source off";

    struct Case
    {
        int strip, entry;
    };
    // Entries do not follow the strip order. Strips 0, 41 and 50 give strip + 29, while 65 and 75
    // give strip - 63, so strip 65 writes 2. DCA box 3 writes 16.
    for (const auto& c : {Case{0, 29}, Case{41, 70}, Case{50, 79}, Case{65, 2}, Case{75, 12}})
    {
        press(picker.getBox(c.strip));
        EXPECT_EQ(mainFader().getIndex(), c.entry) << c.strip;
        EXPECT_EQ(picker.currentChoice(), c.strip);
    }
    press(*picker.getDcaBox(3));
    EXPECT_EQ(mainFader().getIndex(), 16);
    EXPECT_EQ(picker.currentChoice(), ChannelSelect::firstDcaBox + 3);

    mainFader().setIndex(0);
    // The model is changed before the second picker is built, and the entry is back at 0, so the
    // new OFF button must start out lit. Strip 64 is still outlined beside it.
    local().localPrefs->consoleModel->setIndex(2);
    ChannelSelect compact(nullptr, ChannelSelect::mainFader);
    compact.setTarget(&mainFader());
    ASSERT_NE(compact.getOffButton(), nullptr);
    EXPECT_EQ(compact.getOffButton()->onText, "SOURCE OFF (MIXER ONLY)");
    EXPECT_TRUE(compact.getOffButton()->getToggleState());
    EXPECT_EQ(compact.currentChoice(), 64);
}

TEST_F(ChannelSelectTest, DirectInputWritesStripPlusOneAndOffWritesZero)
{
    auto& direct = *engine->config->monitor[0]->directInput;
    direct.setIndex(0);
    ChannelSelect picker(nullptr, ChannelSelect::directInput);
    picker.setTarget(&direct);
    ASSERT_NE(picker.getOffButton(), nullptr);
    EXPECT_TRUE(picker.getOffButton()->getToggleState());
    // Unlike the main fader, a direct input that is off outlines no strip, which is reported as
    // -1.
    EXPECT_EQ(picker.currentChoice(), -1);

    press(picker.getBox(4));
    EXPECT_EQ(direct.getIndex(), 5);
    // The index is written at once, but the OFF button follows through messages, so its state has
    // to be waited for.
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([&] { return !picker.getOffButton()->getToggleState(); }));
    picker.buttonClicked(picker.getOffButton());
    EXPECT_EQ(direct.getIndex(), 0);
}

TEST_F(ChannelSelectTest, ChoosingAChannelLeavesAPageOfItsOwnButNotTheChannelViewsOrTheLibrary)
{
    struct Case
    {
        int page, after;
    };
    // Pages 14 and 27 give way to page 0 when a channel is chosen; 20, 5 and 13 stay.
    for (const auto& c : {Case{14, 0}, Case{27, 0}, Case{20, 20}, Case{5, 5}, Case{13, 13}})
    {
        page().setIndex(c.page);
        ChannelSelect picker(nullptr, ChannelSelect::selectChannel);
        // The strip is one above the page number, so a selection written to the page, or the
        // reverse, would be noticed.
        press(picker.getBox(c.page + 1));
        EXPECT_EQ(selection().getIndex(), c.page + 1);
        EXPECT_EQ(page().getIndex(), c.after) << c.page;
    }
}

TEST_F(ChannelSelectTest, GroupModeTogglesMembersAndUnassignConfirmedClearsEveryone)
{
    // This group's tag is written #D3 in the command texts below. Given a group, the picker
    // toggles membership with a press and does not select the channel.
    auto& group = *engine->dcas[2];
    ChannelSelect picker(&group, ChannelSelect::selectChannel);
    auto& box = picker.getBox(7);
    press(box);
    EXPECT_TRUE(stripNode(7).tags->hasTag(group.tagHash));
    press(box);
    EXPECT_FALSE(stripNode(7).tags->hasTag(group.tagHash));

    // A tag list holds eight tags: a ninth group is not added.
    apply("/ch.9.tags='#D1,#D2,#D4,#D5,#D6,#D7,#D8,#M1'");
    // Box 8 is channel 9, since the command texts count from 1. Its eight tags leave out #D3, so
    // the press tries to add a ninth and the list must stay at eight.
    press(picker.getBox(8));
    EXPECT_FALSE(stripNode(8).tags->hasTag(group.tagHash));
    EXPECT_EQ(stripNode(8).tags->getTagCount(), 8);

    press(picker.getBox(1));
    press(picker.getBox(50));
    press(*picker.getSpecialElement(1));
    EXPECT_TRUE(picker.getSpecialElement(1)->isMember());
    EXPECT_TRUE(engine->config->monitor[1]->tags->hasTag(group.tagHash));
    // This member is assigned by command and not through the picker; UNASSIGN has to clear it as
    // well.
    apply("/cfg.mon.1.tags=#D3");

    auto* alert = picker.getGroupAlert();
    ASSERT_NE(alert, nullptr);
    // The button only opens the question. Members keep their tags until button1 confirms, and
    // button2 closes the alert without a change.
    picker.buttonClicked(picker.getUnassignButton());
    EXPECT_TRUE(alert->isVisible());
    alert->buttonClicked(alert->button2.get());
    EXPECT_FALSE(alert->isVisible());
    EXPECT_TRUE(stripNode(1).tags->hasTag(group.tagHash)) << "CANCEL changes nothing";

    picker.buttonClicked(picker.getUnassignButton());
    alert->buttonClicked(alert->button1.get());
    EXPECT_FALSE(alert->isVisible());
    for (int s : {1, 50})
        EXPECT_FALSE(stripNode(s).tags->hasTag(group.tagHash)) << s;
    for (auto* monitor : engine->config->monitor)
        EXPECT_FALSE(monitor->tags->hasTag(group.tagHash));
    // Strip 8 got #D1 from the command above, so this shows that only the tag of the picker's own
    // group is removed.
    EXPECT_TRUE(stripNode(8).tags->hasTag(engine->dcas[0]->tagHash)) << "other groups stay";
}

TEST_F(ChannelSelectTest, BoxesShowTheStripsNumberAndMarkAMissingSource)
{
    // Channel 3 is box 2, and colour 5 becomes index 4, because the command texts count both from
    // 1. Commas separate the assignments, which is why the tag list in the group test is quoted.
    apply("/ch.3.name=SNARE,/ch.3.col=5,/ch.3.in.conn.grp=OFF");
    ChannelSelect picker(nullptr, ChannelSelect::selectChannel);
    auto& snare = picker.getBox(2);
    EXPECT_EQ(snare.numberLabel.getText(), "3");
    EXPECT_EQ(snare.nameLabel.getText(), "SNARE");
    EXPECT_EQ(snare.getColour(), gui_modules::channelColour(4));
    EXPECT_TRUE(snare.hasNoSource());
    EXPECT_TRUE(snare.hasAltSource());
    EXPECT_EQ(picker.getBox(68).numberLabel.getText(), "MX1");
    // Strip 50 is a bus, so neither source mark may appear on its box.
    EXPECT_FALSE(picker.getBox(50).hasNoSource()) << "buses select no source";
    EXPECT_FALSE(picker.getBox(50).hasAltSource());
}
