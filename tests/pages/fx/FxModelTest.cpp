// The effects pages' container and the pages built so far: the page of each unit's model shown alone and bound,
// insert mode against window mode, the tap target, the equaliser wrappers on the unit and the insert, the standard
// reverb's layers, and a container destroyed with notices queued for its pages.
#include "pages/fx/FxModel.h"

#include "../../gui_modules/ListenerCount.h"
#include "../../gui_modules/MouseGestures.h"
#include "../../gui_modules/WidgetSnapshot.h"
#include "../../strips/StripTestSupport.h"
#include "FxPageRig.h"
#include "gui_modules/FxButton.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelInfo.h"
#include "pages/fx/FxEqWrapper.h"
#include "pages/fx/FxExternal.h"
#include "pages/fx/FxPitchFix.h"
#include "pages/fx/FxPlateReverb.h"
#include "pages/fx/FxResobox.h"
#include "pages/fx/FxStandardReverb.h"
#include "pages/fx/FxSubMonster.h"
#include "pages/fx/FxVelvetImg.h"

#include <string>

namespace
{
// The first test casts the pages of ids 2 to 7 to FxStandardReverb, looping from hallReverb to
// ambience, so these constants must stay the two ends of an unbroken run.
constexpr int hallReverb = 2;
constexpr int roomReverb = 3;
constexpr int ambience = 7;

using FxModelTest = zarn::test::FxPageRig;

// Id 0 stands for no model, so the valid ids run from 1 to tableSize - 1, and both neighbours of
// that range, 0 and 65, must give null.
TEST_F(FxModelTest, EveryModelHasItsPageAndTheUnitsModelShowsAlone)
{
    for (int id = 1; id < FxModel::tableSize; ++id)
        ASSERT_NE(container->pageOf(id), nullptr) << id;
    EXPECT_EQ(container->pageOf(0), nullptr);
    EXPECT_EQ(container->pageOf(65), nullptr);
    // The last pages to come, filed under their own model numbers.
    EXPECT_NE(dynamic_cast<FxPlateReverb*>(container->pageOf(27)), nullptr);
    EXPECT_NE(dynamic_cast<FxPitchFix*>(container->pageOf(39)), nullptr);
    EXPECT_NE(dynamic_cast<FxResobox*>(container->pageOf(48)), nullptr);
    EXPECT_NE(dynamic_cast<FxSubMonster*>(container->pageOf(49)), nullptr);
    EXPECT_NE(dynamic_cast<FxVelvetImg*>(container->pageOf(50)), nullptr);
    // One class serves ids 2 to 7, so the cast alone would not notice two pages swapped; asking
    // the page for its own model does.
    for (int id = hallReverb; id <= ambience; ++id)
        EXPECT_EQ(shown<FxStandardReverb>(id).getModel(), id);

    setModel(3, hallReverb);
    // The return value is the height taken by the shown page, and 0 when no page is shown.
    EXPECT_EQ(container->showSlot(nullptr, 3), 336);
    EXPECT_EQ(visiblePages(), std::vector<int>{hallReverb});
    EXPECT_EQ(container->pageOf(hallReverb)->getSlot(), 3);
    EXPECT_EQ(container->pageOf(hallReverb)->getPosition(), juce::Point<int>());

    // Units 9 to 16 choose from the reduced list but keep the same ids.
    const int reducedModel = unit(12).modelId(1);
    // setModel searches the unit's list by id, so reading the id from row 1 first keeps the test
    // independent of what the reduced list holds. Unit indices start at 0, which makes index 12
    // the thirteenth unit, inside the reduced group.
    setModel(12, reducedModel);
    EXPECT_GT(container->showSlot(nullptr, 12), 0);
    EXPECT_EQ(visiblePages(), std::vector<int>{reducedModel});

    setModel(3, 0);
    // Slot 3 goes first because the page of unit 12 was the last one shown: the pass proves that a
    // unit without a model hides it. Slots -1 and 16 then lie just outside the 16 units, 0 to 15.
    for (int slot : {3, -1, 16})
    {
        EXPECT_EQ(container->showSlot(nullptr, slot), 0) << slot;
        EXPECT_TRUE(visiblePages().empty()) << slot;
    }
}

TEST_F(FxModelTest, InAnInsertPagesKeepNoSlotAndSitInTheFrame)
{
    // The new container is built before the assignment destroys the rig's own, so for a moment
    // both exist.
    container = std::make_unique<FxModel>(1206, 380, FxModel::insertModeOn);
    container->resized();
    EXPECT_EQ(container->pageOf(1)->getPosition(), juce::Point<int>(24, 44));
    // Ids 59 and 60 are the two sides of a boundary: up to 59 the pages start 44 pixels down, from
    // 60 on at the top.
    EXPECT_EQ(container->pageOf(59)->getPosition(), juce::Point<int>(24, 44));
    EXPECT_EQ(container->pageOf(60)->getPosition(), juce::Point<int>(24, 0));
    EXPECT_EQ(container->pageOf(64)->getPosition(), juce::Point<int>(24, 0));
    EXPECT_TRUE(shown<FxExternal>(1).isInsertMode());

    setModel(5, hallReverb);
    EXPECT_EQ(container->showSlot(nullptr, 5), 336);
    // Showing slot 5 must not leave a slot number behind on its page, whereas the same call
    // outside an insert does set it.
    for (int id = 1; id < FxModel::tableSize; ++id)
        EXPECT_EQ(container->pageOf(id)->getSlot(), FxModelBase::noSlot) << id;

    // The frame follows the selected unit's model, not the shown one.
    local().selectedFxUnit->setIndex(5, ncl::noForce, ncl::editorSource);
    // The selection has to be delivered before the first snapshot, so that the container has
    // already heard of unit 5.
    deliver();
    const auto framed = zarn::test::snapshot(*container);
    // Only the unit's model changes here. showSlot is not called again, so the pixel that differs
    // at (1130, 200) comes from the frame and not from switching pages.
    setModel(5, 0);
    const auto bare = zarn::test::snapshot(*container);
    EXPECT_NE(framed.getPixelAt(1130, 200), bare.getPixelAt(1130, 200));
}

TEST_F(FxModelTest, OutsideAnInsertNothingMovesAndNothingIsDrawn)
{
    // The odd position (7, 9) matches no place the container uses in insert mode, so any layout
    // done by resized() would show.
    container->pageOf(60)->setTopLeftPosition(7, 9);
    container->resized();
    EXPECT_EQ(container->pageOf(60)->getPosition(), juce::Point<int>(7, 9));
    // Unit 0 is selected and has a model, the very state that draws a frame in insert mode. Its
    // page is then hidden so that the snapshot holds the container's own painting alone, which
    // must be fully transparent near two opposite corners.
    setModel(0, hallReverb);
    local().selectedFxUnit->setIndex(0, ncl::noForce, ncl::editorSource);
    container->showSlot(nullptr, 0);
    container->pageOf(hallReverb)->setVisible(false);
    const auto image = zarn::test::snapshot(*container);
    for (auto at : {juce::Point<int>(2, 2), juce::Point<int>(1090, 370)})
        EXPECT_EQ(image.getPixelAt(at.x, at.y).getAlpha(), 0);
}

TEST_F(FxModelTest, TheTapTargetIsTheUnitsFirstVisibleTimeOrRate)
{
    setModel(0, 18); // STEREO DELAY
    container->showSlot(nullptr, 0);
    auto* target = container->getTapTarget();
    ASSERT_NE(target, nullptr);
    // The names are wrapped in std::string because comparing C strings with == would compare their
    // addresses.
    EXPECT_TRUE(std::string(target->getName()) == "time" || std::string(target->getName()) == "spd");
    setModel(0, hallReverb);
    container->showSlot(nullptr, 0);
    // The target found for the delay must not survive the change to a model that has none.
    EXPECT_EQ(container->getTapTarget(), nullptr);
    // Neither analyser page shows: nothing to refresh, and nothing breaks.
    container->refreshRta();
}

/** Which unit parameter each wrapper's widget of a key edits: the unit's parameter 0 is the mix, 1 on the bands. */
struct WrapperCase
{
    int model;
    const char* key;
    int unitParam;
};

TEST_F(FxModelTest, EqualiserWrappersBindTheUnitAndTheInsert)
{
    // The same key can sit at different indices: "g" is parameter 1 of model 55 but parameter 15
    // of model 56. The table therefore gives both, and the name is checked before the widgets are
    // searched.
    for (const auto& c : {WrapperCase{55, "g", 1}, WrapperCase{55, "mix", 0}, WrapperCase{56, "peq", 1},
                          WrapperCase{56, "g", 15}, WrapperCase{59, "16k", 11}})
    {
        SCOPED_TRACE(c.model);
        setModel(1, c.model);
        container->showSlot(&insertOn, 1);
        // The wrapper holds the equaliser page as its first child, so adding another child in
        // front of it would make this cast fail.
        auto* page = dynamic_cast<EqTablePage*>(container->pageOf(c.model)->getChildComponent(0));
        ASSERT_NE(page, nullptr);
        auto* par = unit(1).param(c.unitParam);
        ASSERT_NE(par, nullptr);
        EXPECT_STREQ(par->getName(), c.key);
        // Searching by pointer leaves the row order of the page free, and proves that the widget
        // edits unit 1 itself and not a parameter of the same name elsewhere.
        bool found = false;
        for (int i = 0; i < page->getWidgets().size(); ++i)
            found = found || page->getWidgets().parameterOf(i) == par;
        EXPECT_TRUE(found) << c.key;
    }

    setModel(1, 58);
    auto& vanta = shown<FxEq4vanta>(58);
    container->showSlot(nullptr, 1);
    auto& widgets = vanta.getEqPage().getWidgets();
    int onRow = -1;
    // Rows on the same entry that cannot be clicked are skipped, as the row found here is pressed
    // further down.
    for (int i = 0; i < widgets.size(); ++i)
        if (widgets.rowAt(i).par == eqpages::onEntry && widgets.rowAt(i).clickable)
            onRow = i;
    ASSERT_GE(onRow, 0);
    // With no insert switch given, the on key stays unbound while the mix rows still reach the
    // unit.
    EXPECT_EQ(widgets.parameterOf(onRow), nullptr);
    for (int i = 0; i < widgets.size(); ++i)
    {
        if (widgets.rowAt(i).par == eqpages::mixEntry)
        {
            EXPECT_EQ(widgets.parameterOf(i), unit(1).param(0));
        }
    }

    container->showSlot(&insertOn, 1);
    // Parameter 1 is read before the press to show that the click writes to the insert switch
    // alone and leaves the unit's first band parameter as it was.
    const int before = unit(1).param(1)->getIndex();
    ASSERT_EQ(widgets.parameterOf(onRow), &insertOn);
    auto& on = *widgets.buttonAt(onRow);
    zarn::test::click(on, zarn::test::localCentre(on));
    deliver();
    EXPECT_TRUE(insertOn.isOn());
    EXPECT_EQ(unit(1).param(1)->getIndex(), before);
}

TEST_F(FxModelTest, StandardReverbColumnsFollowModelAndLayer)
{
    auto& hall = shown<FxStandardReverb>(hallReverb);
    auto& room = shown<FxStandardReverb>(roomReverb);
    auto& amb = shown<FxStandardReverb>(ambience);

    // A layer chosen before the first bind shows only at that bind.
    room.getLayerSelector().setIndex(2, ncl::noForce, ncl::editorSource);
    deliver();
    // An empty fader here shows that the queued layer notice was handled without a unit to bind
    // to.
    EXPECT_EQ(room.getColumnFader(0).getParameter(), nullptr);

    setModel(2, roomReverb);
    container->showSlot(nullptr, 2);
    EXPECT_EQ(room.getLayerName().text.getText(), std::string("LAYER 3"));
    EXPECT_EQ(room.getModelName().text.getText(), std::string("ROOM"));
    // Index 2 is the third layer, whose four columns take parameters 11 to 14 in order; the
    // remaining two have no parameter, so their value and fader hide while the blank label stays
    // visible.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(room.getColumnFader(k).getParameter(), unit(2).param(11 + k)) << k;
    for (int k : {4, 5})
    {
        EXPECT_FALSE(room.getColumnValue(k).isVisible());
        EXPECT_FALSE(room.getColumnFader(k).isVisible());
        EXPECT_TRUE(room.getColumnLabel(k).isVisible());
        EXPECT_EQ(room.getColumnLabel(k).text.getText(), std::string());
    }
    // Back to layer 1 at once, through the page's own key.
    auto& key = room.getLayerButton(0);
    zarn::test::click(key, zarn::test::localCentre(key));
    deliver();
    EXPECT_EQ(room.getColumnFader(5).getParameter(), unit(2).param(9));
    EXPECT_TRUE(room.getColumnValue(5).isVisible());

    setModel(2, hallReverb);
    // This notice is still queued when showSlot binds the page, so the bind must read the layer
    // itself and the late notice must not disturb the result.
    hall.getLayerSelector().setIndex(2, ncl::noForce, ncl::editorSource);
    container->showSlot(nullptr, 2);
    deliver();
    for (int k = 0; k < fxreverb::columnCount; ++k)
    {
        EXPECT_TRUE(hall.getColumnLabel(k).isVisible()) << k;
        EXPECT_EQ(hall.getColumnLabel(k).text.getText(), std::string()) << k;
        EXPECT_FALSE(hall.getColumnValue(k).isVisible()) << k;
        EXPECT_FALSE(hall.getColumnFader(k).isVisible()) << k;
    }

    setModel(2, ambience);
    amb.getLayerSelector().setIndex(1, ncl::noForce, ncl::editorSource);
    container->showSlot(nullptr, 2);
    deliver();
    for (int k = 0; k < fxreverb::columnCount; ++k)
    {
        // Unlike the hall and the room, the ambience hides the labels of its unused columns as
        // well, so one condition covers label, value and fader.
        const bool shownColumn = k == 0 || k == 1 || k == 5;
        EXPECT_EQ(amb.getColumnLabel(k).isVisible(), shownColumn) << k;
        EXPECT_EQ(amb.getColumnValue(k).isVisible(), shownColumn) << k;
        EXPECT_EQ(amb.getColumnFader(k).isVisible(), shownColumn) << k;
    }
    EXPECT_EQ(amb.getColumnFader(5).getParameter(), unit(2).param(6));

    // Each instance kept its own layer.
    EXPECT_EQ(hall.getLayerSelector().getIndex(), 2);
    EXPECT_EQ(room.getLayerSelector().getIndex(), 0);
    EXPECT_EQ(amb.getLayerSelector().getIndex(), 1);
}

TEST_F(FxModelTest, AContainerDestroyedWithNoticesQueuedLeavesNothingBehind)
{
    setModel(4, roomReverb);
    container->showSlot(nullptr, 4);
    for (int i = 0; i < 16; ++i)
        unit(4).param(i)->setIndex(3, ncl::noForce, ncl::editorSource);
    // The order matters: the notices stay undelivered until the container is gone, and only then
    // does deliver() run them. A page that had not removed its listeners would be called after its
    // destruction or be counted below.
    audioEngine->waitIdle();
    container.reset();
    deliver();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(zarn::test::countListeners(*unit(4).param(i)), 0) << i;
}
TEST_F(FxModelTest, TheStandardReverbStandsAsItsTableSays)
{
    auto& page = shown<FxStandardReverb>(hallReverb);
    // The layout is run by hand so that the children stand in their places before they are
    // compared with the table.
    page.resized();
    zarn::test::expectStandsAsTableSays(page, FxStandardReverb::Layout::placements, {},
                                        {"child 0 lies outside its parent"});
}
} // namespace
