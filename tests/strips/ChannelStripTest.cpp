// The channel strip: its layout by processing order, kind and variant, its clicks (views, selection, send page,
// blocks on and off), its layer slot, and what it shows for indices beyond the tables.
#include "strips/ChannelStrip.h"

#include "StripTestSupport.h"
#include "ae/Cinsert.h"
#include "ce/Cfader.h"
#include "ce/CfaderArea.h"
#include "models/dynamics/Cdynamics.h"
#include "models/eq/Cequalizer.h"
#include "strips/DcaAssignField.h"
#include "strips/DynField.h"
#include "strips/EqField.h"
#include "strips/FaderField.h"
#include "strips/HomeField.h"
#include "strips/InsField.h"
#include "strips/SendField.h"
#include "strips/SourceField.h"

namespace
{
// Names for the strip's last constructor argument. A section strip selects its channel on a click,
// as the first test shows, while an editor strip leaves the selection alone.
constexpr bool section = false;
constexpr bool editor = true;

// The helpers probe at x 32, the middle of the 64 pixel wide strips built here, so a test needs
// only a y, usually taken from a field's own position.
class ChannelStripTest : public zarn::test::StripTest
{
protected:
    /** A plain click where the user would click: the click area under (32, y), as the toolkit delivers it. */
    static void clickAt(ChannelStrip& strip, int y)
    {
        // getComponentAt returns the topmost component, so a field lying over its click area makes
        // the cast null and fails here. The ASSERT leaves only this helper; the calling test runs
        // on.
        auto* area = dynamic_cast<juce::Button*>(strip.getComponentAt(32, y));
        ASSERT_NE(area, nullptr) << "no click area at y " << y;
        // triggerClick only posts a message in JUCE. Without the deliver() after it, the
        // expectations of the caller would run before the click has happened.
        area->triggerClick();
        deliver();
    }

    /** The area index whose bounds hold y. */
    static int areaAt(const ChannelStrip& strip, int y)
    {
        // A rectangle holds its top edge but not its bottom one, so a y on the border of two
        // stacked areas belongs to the lower one.
        for (int a = 0; a < ChannelStrip::clickAreaCount; ++a)
            if (strip.getClickAreaBounds(a).contains(32, y))
                return a;
        // Areas count from 0, so -1 cannot be taken for one of them.
        return -1;
    }

    // Hands out the engine's own slot, not a copy: a later assign() reaches a strip that was given
    // this slot, once deliver() has run.
    ce::Cfader& layerSlot(int fader) { return *engine->controlEngine->getArea(7)->getLayer(0)->getFader(fader); }
};

TEST_F(ChannelStripTest, ProcessOrderPlacesTheFieldsAndTheirClickAreas)
{
    ChannelStrip strip(64, 432, 0, section);
    apply("/ch.3.proc=EDIG");
    strip.setChannel(2);
    EXPECT_EQ(strip.getEqField()->getY(), 98);
    EXPECT_EQ(strip.getDynField()->getY(), 146);
    EXPECT_EQ(strip.getPreInsField()->getY(), 194);
    EXPECT_EQ(strip.getGateField()->getY(), 242);

    // y 100 is two pixels inside the EQ field, which starts at 98 in this order, so the click area
    // must have moved along with the field.
    clickAt(strip, 100);
    EXPECT_EQ(page().getIndex(), 4) << "the EQ view";
    EXPECT_EQ(selection().getIndex(), 2) << "the section strip selects its channel";

    // The order follows the console: a change of "proc" moves the fields at once.
    apply("/ch.3.proc=GDEI");
    EXPECT_EQ(strip.getGateField()->getY(), 98);
    // E is now the third letter, hence 98 + 2 * 48 = 194.
    EXPECT_EQ(strip.getEqField()->getY(), 194);
}

TEST_F(ChannelStripTest, BusesPutTheInsertBeforeTheEqAndTheEditorUsesItsSecondRow)
{
    ChannelStrip bus(64, 432, 0, editor);
    // Strip indices run on over the kinds: 48 is the first bus, so it gets layout row 1 where
    // channel 0 below gets row 0.
    bus.setChannel(48);
    EXPECT_EQ(bus.getLayoutRow(), 1);
    EXPECT_EQ(bus.getEqField()->getY(), 242);
    EXPECT_EQ(bus.getFaderField()->getY(), 226);
    EXPECT_EQ(bus.getPreInsField()->getY(), 178);
    EXPECT_FALSE(bus.getGateField()->isVisible());

    ChannelStrip channel(64, 432, 0, editor);
    channel.setChannel(0);
    EXPECT_EQ(channel.getLayoutRow(), 0);
    EXPECT_EQ(channel.getFaderField()->getY(), 274);
    EXPECT_EQ(channel.getHomeField()->getY(), 2);

    // Both start values differ from what a selecting click would leave (view 4, strip 48), so a
    // wrong change as well as a missing one shows up.
    page().setIndex(3);
    selection().setIndex(5);
    clickAt(bus, 250);
    EXPECT_EQ(page().getIndex(), 4);
    EXPECT_EQ(selection().getIndex(), 5) << "the editor strip never selects";
}

TEST_F(ChannelStripTest, EachGridStandsAsItsTableSays)
{
    using L = ChannelStrip::Layout;
    // The click areas lie over the fields of their slots; the DCA field covers the strip and shows alone.
    std::vector<gui_modules::AllowedOverlap> allowed = {
        {L::head, L::headArea}, {L::upperFields, L::upperAreas}, {L::lowerFields, L::lowerAreas}};
    // Pairs the DCA field with each child index from head up to childCount, itself included, so a
    // child added within that range is allowed under it without an edit here.
    for (int child = L::head; child < L::childCount; ++child)
        allowed.push_back({L::dcaAssignField, child});

    // A processing order that moves every block: each field stands in the slot the order gives it.
    apply("/ch.3.proc=EDIG");
    // The expected grid travels with each case, so the choice of grid is checked apart from the
    // places within it.
    struct Case
    {
        bool variant;
        int strip;
        L::Grid grid;
    };
    // Strip 2 is channel 3, whose order was changed above; it is shown in both variants. Strip 48
    // is a bus and brings up the third grid.
    const Case cases[] = {
        {section, 2, L::sectionGrid}, {editor, 2, L::editorInputGrid}, {editor, 48, L::editorBusSideGrid}};
    for (const auto& c : cases)
    {
        ChannelStrip strip(64, 432, 0, c.variant);
        strip.setChannel(c.strip);
        // Stops the test on a mismatch, because the table compared below is picked by c.grid and
        // would say nothing about a strip that stands in another grid.
        ASSERT_EQ(strip.getGrid(), c.grid) << c.strip;
        SCOPED_TRACE("grid " + std::to_string(c.grid));
        // The view marker is handed over apart from the table, since its place depends on the open
        // view, as the next test shows.
        zarn::test::expectStandsAsTableSays(strip, L::placements[c.grid], allowed, {}, {strip.getViewMarker()});
    }
}

TEST_F(ChannelStripTest, ViewMarkerSitsOnTheOpenViewsFieldAndIgnoresViewsItDoesNotShow)
{
    ChannelStrip strip(64, 432, 0, editor);
    strip.setChannel(48);
    // On a bus in the editor the EQ field starts at y 242, so view 4 puts the marker there over
    // the full width.
    strip.showViewMarker(4);
    EXPECT_EQ(strip.getViewMarker()->getBounds(), juce::Rectangle<int>(0, 242, 64, 42));
    strip.showViewMarker(0);
    EXPECT_EQ(strip.getViewMarker()->getBounds(), juce::Rectangle<int>(0, 0, 64, 26));
    for (int view : {9, -1, 30})
    {
        // The marker was last put on view 0, at the top; a view without a field here has to leave
        // it there.
        strip.showViewMarker(view);
        EXPECT_EQ(strip.getViewMarker()->getBounds(), juce::Rectangle<int>(0, 0, 64, 26)) << view;
    }

    // A change of the selection brings the marker to the open view.
    page().setIndex(8);
    // The page is set first, so the open view is already 8 when the selection changes. Strip 3 is
    // not the one shown here (48), yet the marker moves all the same.
    selection().setIndex(3);
    deliver();
    EXPECT_EQ(strip.getViewMarker()->getY(), 386) << "the sends field, below the fader field";
}

TEST_F(ChannelStripTest, RightClickSwitchesTheBlockAndNeitherOpensAViewNorSelects)
{
    ChannelStrip column(64, 432, 0, section);
    column.setChannel(6);
    // A left click on the EQ would lead to view 4 and strip 6; starting from view 1 and strip 0
    // makes either side effect visible.
    page().setIndex(1);
    selection().setIndex(0);
    auto& eqOn = stripNode(6).eq->onSwitch();
    // The EQ switch is compared with its earlier state, so this check holds whether the EQ starts
    // on or off. The gate and the insert below are expected to end up on.
    const int before = eqOn.getIndex();

    // handleClick is called directly with true for the right button, so no message has to be
    // delivered before the switch is read.
    column.handleClick(areaAt(column, column.getEqField()->getY() + 2), true);
    EXPECT_NE(eqOn.getIndex(), before);
    EXPECT_EQ(page().getIndex(), 1);
    EXPECT_EQ(selection().getIndex(), 0);

    column.handleClick(areaAt(column, column.getGateField()->getY() + 2), true);
    EXPECT_TRUE(stripNode(6).gate->getOn().isOn());
    column.handleClick(areaAt(column, column.getPreInsField()->getY() + 2), true);
    EXPECT_TRUE(stripNode(6).preInsert->on->isOn());
    column.handleClick(areaAt(column, column.getSendField()->getY() + 2), true);
    EXPECT_EQ(page().getIndex(), 1) << "the sends have no block to switch";
}

TEST_F(ChannelStripTest, ASecondClickOnTheOpenSendsViewOfTheSelectedStripTurnsTheSendPage)
{
    ChannelStrip strip(64, 432, 0, section);
    strip.setChannel(9);
    // Only the first click opens the view and selects the strip. The page turns once both already
    // hold, so three clicks give send pages 0, 1 and 0.
    const int sends = strip.getSendField()->getY() + 10;
    clickAt(strip, sends);
    EXPECT_EQ(page().getIndex(), 8);
    EXPECT_EQ(selection().getIndex(), 9);
    EXPECT_EQ(sendPage().getIndex(), 0);
    clickAt(strip, sends);
    EXPECT_EQ(sendPage().getIndex(), 1);
    clickAt(strip, sends);
    EXPECT_EQ(sendPage().getIndex(), 0) << "wraps";

    // Open for another strip: the click selects this one and leaves the page alone.
    selection().setIndex(2);
    // The strip must hear that 2 is selected before the click; view 8 is still open, so the
    // selection alone decides that the page stays.
    deliver();
    clickAt(strip, sends);
    EXPECT_EQ(sendPage().getIndex(), 0);
    EXPECT_EQ(selection().getIndex(), 9);
}

TEST_F(ChannelStripTest, AuxHidesGateAndPostInsertWhoseAreasOnlySelect)
{
    ChannelStrip strip(64, 432, 0, section);
    strip.setChannel(41);
    EXPECT_FALSE(strip.getGateField()->isVisible());
    EXPECT_FALSE(strip.getPostInsField()->isVisible());
    EXPECT_TRUE(strip.getDynField()->isVisible());
    page().setIndex(7);
    // Slots start at 2 + 48 * n, so this is y 103, five pixels into slot 2. Line by line the next
    // click does the same for slot 6, at y 295.
    clickAt(strip, 2 + 48 * 2 + 5);
    EXPECT_EQ(page().getIndex(), 7);
    EXPECT_EQ(selection().getIndex(), 41);
    clickAt(strip, 2 + 48 * 6 + 5);
    EXPECT_EQ(page().getIndex(), 7);

    ChannelStrip matrix(64, 432, 0, section);
    // Strip 70 is a matrix: it has no sends to show but keeps the post insert that the aux lacks.
    matrix.setChannel(70);
    EXPECT_FALSE(matrix.getSendField()->isVisible());
    EXPECT_TRUE(matrix.getPostInsField()->isVisible());
}

TEST_F(ChannelStripTest, LayerSlotOfTypeChWithIndexZeroFollowsTheSelection)
{
    ChannelStrip strip(64, 432, 0, section);
    auto& slot = layerSlot(0);
    // Indices of type 1 count from 1, which leaves 0 free to mean the selected strip. The
    // selection itself counts from 0, so 12 is shown as 12.
    slot.assign(1, 0, -1, true);
    selection().setIndex(12);
    strip.setAssignment(&slot);
    EXPECT_EQ(strip.getChannel(), 12);
    selection().setIndex(50);
    deliver();
    EXPECT_EQ(strip.getChannel(), 50);

    // Type 2 counts on from the first bus: 48 + 3 - 1 = 50.
    slot.assign(2, 3, -1, true);
    deliver();
    EXPECT_EQ(strip.getChannel(), 50) << "BUS 3 is strip 50";
    // DCA slots count from 1 and getDca() from 0, so index 4 reads back as 3.
    slot.assign(3, 4, -1, true);
    deliver();
    EXPECT_EQ(strip.getDca(), 3);
    EXPECT_TRUE(strip.getDcaAssignField()->isVisible());
    slot.assign(0, 0, -1, true);
    deliver();
    EXPECT_FALSE(strip.isVisible()) << "OFF hides the strip";
}

TEST_F(ChannelStripTest, LayerIndicesBeyondTheTablesShowTheStripWithoutFields)
{
    ChannelStrip strip(64, 432, 0, section);
    auto& slot = layerSlot(1);
    // Bus 29 would be strip 48 + 29 - 1 = 76, the very index that setChannel() turns down after
    // the loop.
    struct Case
    {
        int type, index, dest;
    };
    // CH 100, BUS 29 and 127, DCA 0, FX on destination 20 (no such unit).
    const Case cases[] = {{1, 100, 0}, {2, 29, 0}, {2, 127, 0}, {3, 0, 0}, {6, 1, 20}};
    for (const auto& c : cases)
    {
        // Gives the strip a valid channel first, so the -1 below proves that the assignment
        // cleared it and is not left over from the case before.
        strip.setChannel(0);
        slot.assign(c.type, c.index, c.dest, true);
        strip.setAssignment(&slot);
        EXPECT_EQ(strip.getChannel(), -1) << c.type << " " << c.index;
        EXPECT_EQ(strip.getDca(), -1) << c.type << " " << c.index;
        EXPECT_EQ(strip.getFxUnit(), -1) << c.type << " " << c.index;
        EXPECT_TRUE(strip.isVisible());
        EXPECT_FALSE(strip.getEqField()->isVisible());
        EXPECT_FALSE(strip.getSourceField()->isVisible());
    }
    strip.setChannel(76);
    EXPECT_EQ(strip.getChannel(), -1);
    strip.setDca(-1);
    EXPECT_EQ(strip.getDca(), -1);
    // The two ends differ: a negative index means no DCA, while one past the end falls back on the
    // first.
    strip.setDca(16);
    EXPECT_EQ(strip.getDca(), 0) << "16 or more shows DCA 1";

    // For type 6 the destination names the unit, counted from 0, so 4 comes back unchanged; the 20
    // in the table above found none.
    slot.assign(6, 2, 4, true);
    strip.setAssignment(&slot);
    EXPECT_EQ(strip.getFxUnit(), 4);
}
} // namespace
