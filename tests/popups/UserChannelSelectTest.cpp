// The fader-layer channel picker and the DCA tiles on a real tree: tiles append to and leave the layer, BLANK, INIT
// and CLEAR ALL through the alert, full layers, the layer-edit flag, the table; the DCA tile's look and meters.
#include "popups/UserChannelSelect.h"

#include "ae/CaudioEngine.h"
#include "ae/Cgroup.h"
#include "ce/Cconfig.h"
#include "popups/AlertWin.h"
#include "popups/PopupTestSupport.h"
#include "strips/ChannelIcon.h"
#include "support/ChangeCounter.h"

namespace
{
constexpr int ch = ce::faderChannel;
constexpr int off = ce::faderOff;
using Slots = std::vector<std::pair<int, int>>;

class UserChannelSelectTest : public zarn::test::PopupTest
{
protected:
    static constexpr int layer = 2;

    static void press(juce::Component& tile)
    {
        const auto at = tile.getScreenBounds().getCentre();
        tile.mouseDown(zarn::test::mouseAtScreen(tile, at, at));
        deliver();
    }

    static void click(juce::Button& key)
    {
        // JUCE's triggerClick posts the click as a message instead of running it at once, so
        // nothing has happened until deliver() runs the queue.
        key.triggerClick();
        deliver();
    }

    ce::CfaderLayer& edit(int l = layer) { return *engine->controlEngine->getArea(ce::editArea)->getLayer(l); }
    int count(int l = layer) { return local().localState->layerCounts[l]->getIndex(); }
    Slots slots(int n)
    {
        Slots list;
        // Reads n slots whatever the strip count says, so a test also sees the emptied slots
        // behind the last strip; those read {off, 0}.
        for (int s = 0; s < n; ++s)
            list.emplace_back(edit().getFader(s)->type->getIndex(), edit().getFader(s)->index->getIndex());
        return list;
    }
    void clearLayer()
    {
        // Clearing the layer here goes past the picker, so the stored strip count has to be
        // brought up to date by hand; otherwise count() could still give the old number.
        engine->controlEngine->clearEditLayer(layer);
        local().localState->updateLayerStripCount(layer);
    }
};
} // namespace

TEST_F(UserChannelSelectTest, TheTableLaysOutTheHeaderAndEveryTile)
{
    using L = UserChannelSelect::Layout;
    UserChannelSelect picker(nullptr, layer, {});
    std::vector<gui_modules::AllowedOverlap> underTheAlert;
    // The alert may lie over every placement before it in the table, so each of those gets a
    // permitted pair; an overlap between two tiles still counts as a problem.
    for (int child = 0; child < L::alert; ++child)
        underTheAlert.push_back({L::alert, child});
    EXPECT_TRUE(
        gui_modules::placementProblems(L::placements, picker.getWidth(), picker.getHeight(), underTheAlert).empty());
    zarn::test::expectLaidOutFromTable(picker, L::placements);
    EXPECT_EQ(picker.getTile(40).getBounds(), juce::Rectangle<int>(8, 400, 96, 56)) << "aux 1";
    EXPECT_EQ(picker.getTile(91).getBounds(), juce::Rectangle<int>(736, 860, 96, 56)) << "DCA 16";
}

TEST_F(UserChannelSelectTest, ATileClickAppendsItsStripAndASecondClickTakesItOutAgain)
{
    clearLayer();
    UserChannelSelect picker(nullptr, layer, {});
    // Tiles count from 0 and strips from 1: tile 0 is channel 1, tile 4 is channel 5, and tile 50
    // is bus 3, as the bus tiles start at 48.
    press(picker.getTile(0));
    press(picker.getTile(4));
    press(picker.getTile(50));
    EXPECT_EQ(slots(3), (Slots{{ch, 1}, {ch, 5}, {ce::faderBus, 3}}));
    EXPECT_TRUE(picker.isMarked(4));
    EXPECT_TRUE(dynamic_cast<ChannelSelBox&>(picker.getTile(4)).isSelected());

    // Taking out slot 1 closes the gap: bus 3 moves up from slot 2 and slot 2 becomes empty, so
    // the count falls from 3 to 2.
    press(picker.getTile(4));
    EXPECT_EQ(slots(3), (Slots{{ch, 1}, {ce::faderBus, 3}, {off, 0}}));
    EXPECT_EQ(count(), 2);
    EXPECT_FALSE(picker.isMarked(4));

    // Removing the first slot before an empty one leaves the third slot's strip first.
    edit().getFader(1)->assign(off, 0, 0, true);
    edit().getFader(2)->assign(ch, 9, 0, true);
    local().localState->updateLayerStripCount(layer);
    // The layer is now channel 1, empty, channel 9. Those writes went past the first picker, so a
    // second one is built, which takes its marks from the layer: tiles 0 and 8.
    UserChannelSelect again(nullptr, layer, {});
    ASSERT_TRUE(again.isMarked(0) && again.isMarked(8));
    press(again.getTile(0));
    EXPECT_EQ(slots(2), (Slots{{ch, 9}, {off, 0}}));
    EXPECT_EQ(count(), 1);
}

TEST_F(UserChannelSelectTest, BlankLeavesOneEmptySlotBeforeTheNextStrip)
{
    clearLayer();
    UserChannelSelect picker(nullptr, layer, {});
    press(picker.getTile(0));
    // BLANK adds no strip but raises the count from 1 to 2, so the next tile lands in slot 2 and
    // slot 1 stays empty. That tile also uses up the reservation, and the key goes off.
    click(*picker.blankButton);
    EXPECT_EQ(count(), 2);
    press(picker.getTile(76 + 2));
    EXPECT_EQ(slots(3), (Slots{{ch, 1}, {off, 0}, {ce::faderDca, 3}}));
    EXPECT_FALSE(picker.blankButton->getToggleState());
    EXPECT_TRUE(picker.isMarked(78));

    // Turned off again before a tile, the reservation is given back.
    click(*picker.blankButton);
    EXPECT_EQ(count(), 4);
    click(*picker.blankButton);
    EXPECT_EQ(count(), 3);

    // Removing DCA 3 leaves the blank as the last slot. An empty slot at the end does not count,
    // so the count falls from 3 to 1, not to 2.
    press(picker.getTile(78));
    EXPECT_EQ(slots(2), (Slots{{ch, 1}, {off, 0}}));
    EXPECT_EQ(count(), 1);
}

TEST_F(UserChannelSelectTest, InitAsksFirstThenRestoresTheNameAndTheFactoryAssignment)
{
    clearLayer();
    edit().name->setFromText("MINE");
    UserChannelSelect picker(nullptr, layer, {});
    ASSERT_NE(picker.initButton, nullptr);
    click(*picker.initButton);
    ASSERT_TRUE(picker.alert->isVisible());
    EXPECT_EQ(picker.alert->line2Label->getText(), "Initialize selection and set layer name to: CH 33-A8");
    click(*picker.alert->button2);
    EXPECT_FALSE(picker.alert->isVisible());
    EXPECT_STREQ(edit().name->getText(false), "MINE");
    EXPECT_EQ(count(), 0);

    click(*picker.initButton);
    click(*picker.alert->button1);
    EXPECT_EQ(picker.nameBox.getText(), "CH 33-A8");
    EXPECT_STREQ(edit().name->getText(false), "CH 33-A8");
    EXPECT_EQ(count(), 16);
    EXPECT_EQ(slots(1), (Slots{{ch, 33}}));
    // Channels 33 to 40 and aux 1 to 8 make the 16 strips. With aux 1 on tile 40, tile 47 is aux
    // 8, the last of them.
    EXPECT_TRUE(picker.isMarked(47));
    EXPECT_FALSE(picker.alert->isVisible());

    for (int user : {9, 10})
        EXPECT_EQ(UserChannelSelect(nullptr, user, {}).initButton, nullptr) << user;
}

TEST_F(UserChannelSelectTest, AFullLayerRefusesATileAndARemovalLeavesItsLastSlotEmpty)
{
    // The pattern runs through channels 1 to 40 over and over: slots 39 and 79 hold channel 40,
    // and slot 95 holds 95 % 40 + 1 = 16. Tile 45 is in none of the slots, so pressing it asks for
    // a 97th strip.
    for (int s = 0; s < 96; ++s)
        edit().getFader(s)->assign(ch, s % 40 + 1, 0, true);
    local().localState->updateLayerStripCount(layer);
    UserChannelSelect picker(nullptr, layer, {});
    press(picker.getTile(45));
    EXPECT_FALSE(picker.isMarked(45)) << "the mark is taken back";
    EXPECT_FALSE(dynamic_cast<ChannelSelBox&>(picker.getTile(45)).isSelected());
    EXPECT_EQ(count(), 96);

    // Channel 40 stands in two slots but one press takes out one strip, hence 95. The later slots
    // move down, which brings channel 16 from slot 95 to 94.
    press(picker.getTile(39));
    EXPECT_EQ(count(), 95);
    EXPECT_EQ(edit().getFader(95)->type->getIndex(), off);
    EXPECT_EQ(edit().getFader(94)->index->getIndex(), 16);
}

TEST_F(UserChannelSelectTest, ClosingClearsTheLayerEditFlagAndAnnouncesTheLayer)
{
    zarn::test::ChangeCounter announced(*local().localState->layerId);
    {
        // The inner scope destroys the picker, and the flag has to be off after that. It is
        // already on from the CLEAR ALL press, before the alert is confirmed.
        UserChannelSelect picker(nullptr, layer, {});
        click(*picker.clearAllButton);
        EXPECT_TRUE(local().localFlag->isOn()) << "every key sets it";
        click(*picker.alert->button1);
        EXPECT_EQ(count(), 0);
        EXPECT_FALSE(picker.isMarked(32));
    }
    deliver();
    EXPECT_FALSE(local().localFlag->isOn());
    EXPECT_GE(announced.count, 1);
}

TEST_F(UserChannelSelectTest, DcaTilesShowTheirGroupAndMeterOnlyWithoutAHost)
{
    auto& dca = *engine->dcas[15];
    dca.icon->setIndex(0);
    DcaSelBox tile(15, nullptr, true);
    EXPECT_EQ(tile.numberLabel.getText(), "D16");
    ASSERT_NE(tile.getMeter(0), nullptr);
    EXPECT_EQ(tile.getMeter(1)->getMeterSlot(), graphs::meters::dcaOutput);
    EXPECT_EQ(tile.getMeter(1)->sourceIndex, 15);
    EXPECT_EQ(tile.getMeter(1)->side, 1);
    bool clicks = true, childClicks = true;
    tile.getMeter(0)->getInterceptsMouseClicks(clicks, childClicks);
    EXPECT_FALSE(clicks);

    dca.name->setFromText("DRUMS");
    deliver();
    EXPECT_EQ(tile.nameLabel.getText(), "DRUMS");
    const auto body = juce::Rectangle<int>(50, 20, 26, 34);
    const auto grey5 = palette(gui_modules::grey5);
    EXPECT_FALSE(showsColourIn(zarn::test::snapshot(tile), body, grey5)) << "icon 0 draws none";
    dca.icon->setIndex(200);
    deliver();
    EXPECT_TRUE(showsColourIn(zarn::test::snapshot(tile), body, grey5));

    UserChannelSelect picker(nullptr, layer, {});
    EXPECT_EQ(dynamic_cast<DcaSelBox&>(picker.getTile(91)).getMeter(0), nullptr);

    // In the main-fader picker a DCA tile writes its entry and closes the picker's box.
    auto box = std::make_unique<ChannelSelect>(nullptr, ChannelSelect::mainFader);
    box->setTarget(engine->controlEngine->config->mainFader);
    // The call-out box takes ownership on the next line, so the raw pointer is taken first. It
    // stays usable until the box closes, which the press on the DCA tile brings about; after that
    // press the picker must not be touched.
    auto* shown = box.get();
    juce::CallOutBox::launchAsynchronously(std::move(box), {300, 300, 20, 20}, nullptr);
    ASSERT_TRUE(zarn::test::pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 1; }));
    press(*shown->getDcaBox(15));
    EXPECT_STREQ(engine->controlEngine->config->mainFader->getText(false), "DCA.16");
    EXPECT_TRUE(zarn::test::pumpMessagesUntil([] { return zarn::test::openCallOutBoxes() == 0; }));
}
