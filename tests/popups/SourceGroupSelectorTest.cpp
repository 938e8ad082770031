// The group chooser on a real tree: its types' tiles and size, the card and module tiles with and without hardware,
// the frame of the current group as the parameter moves, and what a click writes.
#include "popups/SourceGroupSelector.h"

#include "ae/CaudioEngine.h"
#include "ae/Ccards.h"
#include "ae/Csysconfig.h"
#include "ae/IoGroups.h"
#include "popups/PopupTestSupport.h"
#include "support/PlacementChecks.h"

namespace
{
class SourceGroupSelectorTest : public zarn::test::PopupTest
{
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        group.defineInt("dev", nullptr, 0, 1, 18);
    }

    RoutingTileNodes nodes() { return RoutingTileNodes::of(engine.get(), local().tickTrigger); }
    static juce::Colour frameOf(SourceGroupItem& item) { return zarn::test::snapshot(item).getPixelAt(1, 1); }

    ncl::CparInt group{nullptr};
};
} // namespace

TEST_F(SourceGroupSelectorTest, EachTypeOffersItsGroupsOnTheGrid)
{
    SourceGroupSelector every(&group, 5, nodes());
    EXPECT_EQ(every.getWidth(), 393);
    EXPECT_EQ(every.getHeight(), 484);
    EXPECT_EQ(every.getTileCount(), 18);
    EXPECT_EQ(every.getItem(17)->nameLabel.getText(), "FX SEND");
    EXPECT_EQ(every.getItem(17)->getBounds().getPosition(), juce::Point<int>(103, 384));
    EXPECT_EQ(every.getItem(18)->nameLabel.getText(), "MONITOR");
    EXPECT_EQ(every.getItem(18)->getBounds().getPosition(), juce::Point<int>(12, 384));
    EXPECT_EQ(gui_modules::placementProblems(SourceGroupSelector::Layout::placements, 393, 484),
              std::vector<std::string>());
    zarn::test::expectLaidOutFromTable(every, SourceGroupSelector::Layout::placements);

    SourceGroupSelector first(&group, 0, nodes());
    EXPECT_EQ(first.getTileCount(), 16);
    EXPECT_EQ(first.getItem(16)->nameLabel.getText(), "MATRIX");
    EXPECT_EQ(first.getItem(17), nullptr);
    zarn::test::expectLaidOutFromTable(first, SourceGroupSelector::Layout::placements, {},
                                       zarn::test::TableRows::someNotBuilt);

    SourceGroupSelector outputs(&group, 7, nodes());
    EXPECT_EQ(outputs.getWidth(), 393);
    EXPECT_EQ(outputs.getHeight(), 294);
    EXPECT_EQ(outputs.getItem(1)->nameLabel.getText(), "LOCAL OUT");
    EXPECT_EQ(outputs.getItem(11)->nameLabel.getText(), "AES/EBU OUT");

    SourceGroupSelector none(&group, 9, nodes());
    EXPECT_EQ(none.getTileCount(), 0);
    EXPECT_EQ(none.getWidth(), 393);
    EXPECT_EQ(none.getHeight(), 393);

    SourceGroupItem item(&group, 1, "LOCAL IN", false, nodes());
    EXPECT_EQ(
        gui_modules::placementProblems(SourceGroupItem::Layout::placements, 88, 88,
                                       {{SourceGroupItem::Layout::nameLabel, SourceGroupItem::Layout::clickArea}}),
        std::vector<std::string>());
    zarn::test::expectLaidOutFromTable(item, SourceGroupItem::Layout::placements);
}

TEST_F(SourceGroupSelectorTest, CardAndModuleTilesDimWithoutTheirHardwareAndStillChoose)
{
    engine->cards->type.setIndex(0, ncl::force, ncl::editorSource);
    engine->sysconfig->optMod.setIndex(0, ncl::force, ncl::editorSource);
    deliver();
    SourceGroupSelector chooser(&group, 0, nodes());
    auto& card = *chooser.getItem(8);
    auto& module = *chooser.getItem(9);
    EXPECT_EQ(card.nameLabel.getText(), "EXP CARD");
    EXPECT_EQ(card.nameLabel.findColour(juce::Label::textColourId), palette(gui_modules::grey4));
    EXPECT_TRUE(card.isAbsent());
    EXPECT_EQ(module.nameLabel.getText(), "MODULE");
    EXPECT_EQ(module.nameLabel.findColour(juce::Label::textColourId), palette(gui_modules::grey4));
    // The picture is dimmed with the name: no grey8 anywhere on the tile.
    EXPECT_FALSE(showsColourIn(zarn::test::snapshot(card), {20, 8, 48, 56}, palette(gui_modules::grey8)));

    zarn::test::ModalHolder box(chooser);
    card.clickArea.triggerClick();
    deliver();
    EXPECT_EQ(group.getIndex(), 7);
    EXPECT_TRUE(box.closed());

    // A card arrives while the chooser is open: its tile takes the card's group name.
    engine->cards->type.setIndex(1, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_FALSE(card.isAbsent());
    EXPECT_EQ(card.nameLabel.getText(), juce::String(ae::cardGroupName(false)));
    EXPECT_EQ(card.nameLabel.findColour(juce::Label::textColourId), palette(gui_modules::grey6));

    engine->sysconfig->optMod.setIndex(1, ncl::force, ncl::editorSource);
    SourceGroupSelector later(&group, 0, nodes());
    EXPECT_EQ(later.getItem(9)->nameLabel.getText(), juce::String(ncl::textOf(&engine->sysconfig->optMod)));
    EXPECT_FALSE(later.getItem(9)->isAbsent());
    engine->cards->type.setIndex(0, ncl::force, ncl::editorSource);
    engine->sysconfig->optMod.setIndex(0, ncl::force, ncl::editorSource);
}

TEST_F(SourceGroupSelectorTest, TheCurrentGroupsFrameFollowsTheParameter)
{
    group.setIndex(2, ncl::force, ncl::editorSource);
    SourceGroupSelector chooser(&group, 0, nodes());
    const juce::Colour amber(tiles::polarityAmber);
    EXPECT_EQ(frameOf(*chooser.getItem(3)), amber);
    EXPECT_EQ(frameOf(*chooser.getItem(1)), palette(gui_modules::grey0));

    group.setIndex(0, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_EQ(frameOf(*chooser.getItem(1)), amber);
    EXPECT_EQ(frameOf(*chooser.getItem(3)), palette(gui_modules::grey0));
}
