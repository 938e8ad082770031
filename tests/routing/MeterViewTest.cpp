// The meter bridge: its tables, PRE/POST by block, mono columns, the mute boxes and the settings pop-up shown by the
// tool selection and closed by CLOSE or a press outside its panel.
#include "routing/MeterView.h"

#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/Meter.h"
#include "strips/StripTestSupport.h"

using BL = MeterBlock::Layout;

namespace
{
// Checks a MeterView built on the strip fixture's console model. SetUp puts the tool selection and
// the pop-up index at 0 before the view is built, so each test starts with the settings hidden.
// Tests change parameters through apply() or through setIndex() followed by deliver(), then read
// the blocks, meters and mute boxes the view holds. TearDown destroys the view first, because it
// was handed pointers to parameters and an engine that belong to the base fixture.
class MeterViewTest : public zarn::test::StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        tool().setIndex(0);
        local().popupIndex->setIndex(0);
        view = std::make_unique<MeterView>(&tool(), local().popupIndex, ae::MeterReadings(engine.get()));
    }

    void TearDown() override
    {
        view.reset();
        tool().setIndex(0);
        StripTest::TearDown();
    }

    ncl::Cpar& tool() { return *local().toolValue; }

    std::unique_ptr<MeterView> view;
};
} // namespace

TEST_F(MeterViewTest, ChildrenStandAsTheirTablesSay)
{
    // The blocks take their bounds from meterbridge::blocks and not from the page's own
    // placements, so they are collected here and handed to the page check separately.
    std::set<const juce::Component*> blocks;
    for (int b = 0; b < meterbridge::blockCount; ++b)
    {
        blocks.insert(&view->block(b));
        const auto& row = meterbridge::blocks[b];
        EXPECT_EQ(view->block(b).getBounds(), juce::Rectangle<int>(row.x, row.y, row.w, row.h)) << row.title;
    }
    zarn::test::expectStandsAsTableSays(*view, MeterView::Layout::placements, {{MeterView::Layout::setup, 0}}, {},
                                        blocks);
    // The mono meter lies over the pair it replaces.
    zarn::test::expectStandsAsTableSays(view->block(0), BL::placements,
                                        {{BL::monoMeters, BL::leftMeters}, {BL::monoMeters, BL::rightMeters}});
    // Each row's label runs under its switch.
    zarn::test::expectStandsAsTableSays(view->getSetup(), MeterSetup::Layout::placements,
                                        {{MeterSetup::Layout::rowSwitches, MeterSetup::Layout::rowLabels}});
    // Block 8 has four columns: index 3 is its last field and index 4 gives nullptr. Its first
    // source is 64, so block 9 starts four further on, at 68.
    auto& mains = view->block(8);
    EXPECT_EQ(mains.getWidth(), 100);
    EXPECT_EQ(mains.childAt(BL::fields, 3), &mains.field(3));
    EXPECT_EQ(mains.childAt(BL::fields, 4), nullptr) << "four columns";
    EXPECT_EQ(mains.meter(BL::leftMeters, 0).sourceIndex, 64);
    EXPECT_EQ(view->block(9).meter(BL::rightMeters, 0).sourceIndex, 68);
}

TEST_F(MeterViewTest, TheMeterPointPicksThePairAndMonoChannelsShowOneMeterOnlyBeforeTheFader)
{
    // The input modes as the console reports them (the model derives them from the sources it connects).
    stripNode(2).input->mode->setIndex(0, ncl::force, 1);
    stripNode(3).input->mode->setIndex(1, ncl::force, 1);
    apply("/cfg.mtr.mtrpage.in=POST");
    // Block 0 starts at the first strip, so column 2 is the strip put in mode 0 and column 3 the
    // one in mode 1. One block thus shows the mono and the two-meter case side by side.
    auto& block = view->block(0);
    EXPECT_FALSE(block.showsMono(2)) << "POST: two meters whatever the input mode";
    EXPECT_EQ(block.meter(BL::leftMeters, 2).getMeterSlot(), graphs::meters::stripOutput);
    // The same block has just shown POST, so this also proves that the meters change over on a
    // live view.
    apply("/cfg.mtr.mtrpage.in=PRE");
    EXPECT_TRUE(block.showsMono(2));
    EXPECT_TRUE(block.meter(BL::monoMeters, 2).isVisible());
    EXPECT_FALSE(block.meter(BL::leftMeters, 2).isVisible());
    EXPECT_FALSE(block.showsMono(3));
    EXPECT_EQ(block.meter(BL::monoMeters, 2).getMeterSlot(), graphs::meters::stripInput);

    // Buses follow "busmono" whatever the point.
    auto& buses = view->block(6);
    for (const char* point : {"PRE", "POST"})
    {
        // Paths count from 1 and columns from 0: bus.2 is column 1, and column 0 is the neighbour
        // that must not change.
        apply((juce::String("/cfg.mtr.mtrpage.bus=") + point + ",/bus.2.busmono=1").toRawUTF8());
        EXPECT_TRUE(buses.showsMono(1)) << point;
        EXPECT_FALSE(buses.showsMono(0)) << point;
        apply("/bus.2.busmono=0");
        EXPECT_FALSE(buses.showsMono(1)) << point;
    }
    apply("/cfg.mtr.mtrpage.dca=PRE");
    EXPECT_EQ(view->block(10).meter(BL::leftMeters, 0).getMeterSlot(), graphs::meters::dcaInput);
}

TEST_F(MeterViewTest, MuteBoxesShowDirectAndGroupMutes)
{
    // Channel 1 is muted directly, channel 2 only through mute group 1, which its tag #M1 joins.
    // Column 0 must give state 1, column 1 state 2, and the untouched column 2 state 0.
    apply("/$ctl.cfg.muteovr=0,/ch.1.mute=1,/ch.2.tags=#M1,/mgrp.1.mute=1");
    auto& block = view->block(0);
    auto& direct = block.muteBox(0);
    auto& throughGroup = block.muteBox(1);
    EXPECT_EQ(direct.getState(), 1);
    EXPECT_TRUE(direct.showsBlackMark());
    EXPECT_FALSE(direct.showsRedMark());
    EXPECT_EQ(pixel(direct, 8, 2), juce::Colour(MeterMuteBox::red));
    EXPECT_EQ(throughGroup.getState(), 2);
    EXPECT_FALSE(throughGroup.showsBlackMark());
    EXPECT_TRUE(throughGroup.showsRedMark());
    EXPECT_EQ(pixel(throughGroup, 0, 8), juce::Colour(MeterMuteBox::red)) << "the outline";
    EXPECT_EQ(block.muteBox(2).getState(), 0);
}

TEST_F(MeterViewTest, TheSetupShowsForTheSettingsToolAndClosesOutsideItsPanel)
{
    auto& setup = view->getSetup();
    EXPECT_FALSE(setup.isVisible());
    tool().setIndex(MeterView::settingsTool);
    local().popupIndex->setIndex(1);
    deliver();
    ASSERT_TRUE(setup.isVisible());

    // The point (460, 370) lies on the panel but on none of its controls, so the press must
    // neither close the pop-up nor change the tool.
    zarn::test::click(setup, {460.0f, 400.0f - 30.0f});
    deliver();
    EXPECT_TRUE(setup.isVisible()) << "inside the panel, outside its controls";
    EXPECT_EQ(tool().getIndex(), MeterView::settingsTool);

    // A press outside the panel must undo both values that opened it, the tool selection and the
    // pop-up index.
    zarn::test::click(setup, {100.0f, 100.0f});
    deliver();
    EXPECT_FALSE(setup.isVisible());
    EXPECT_EQ(tool().getIndex(), 0);
    EXPECT_EQ(local().popupIndex->getIndex(), 0);

    tool().setIndex(MeterView::settingsTool);
    local().popupIndex->setIndex(1);
    deliver();
    ASSERT_TRUE(setup.isVisible());
    auto& close = setup.getCloseButton();
    // triggerClick() posts its click as a message, so nothing has happened until deliver() runs.
    close.triggerClick();
    deliver();
    EXPECT_FALSE(setup.isVisible());
    EXPECT_EQ(local().popupIndex->getIndex(), 0);
}
