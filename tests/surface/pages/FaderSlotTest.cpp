// The fader slots on a started tree: which field shows which assignment, the selected strip for numbers that name
// none, and a drag that reports where the slot is and hands the page what the slot last showed.
#include "surface/pages/FaderSlot.h"

#include "ce/CcontrolEngine.h"
#include "ce/CfaderArea.h"
#include "gui_modules/MouseGestures.h"
#include "strips/StripTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using app::layeredit::Assignment;
namespace le = app::layeredit;

/** Keeps what the slot reported. */
struct RecordingPage : FaderSlotOwner
{
    void trackDrag(int x, int y) override { tracked.emplace_back(x, y); }
    // Each release overwrites the one before, so a test reads the last drop only; source stays -1
    // until a slot has been released.
    void moveSlot(int x, int y, const Assignment& a, int s) override
    {
        released = {x, y};
        carried = a;
        source = s;
    }

    // Grows by one entry per report, so back() is the last position reported during a drag.
    std::vector<juce::Point<int>> tracked;
    juce::Point<int> released;
    Assignment carried;
    int source = -1;
};

class FaderSlotTest : public zarn::test::StripTest
{
protected:
    static constexpr int layer = 9;

    void SetUp() override
    {
        StripTest::SetUp();
        // Has to follow the base SetUp, since mirror() goes through the engine; each test then
        // starts from a cleared layer.
        mirror().clearEditLayer(layer);
    }

    CcontrolEngine& mirror() { return *engine->controlEngine; }
    ce::Cfader& fader(int g) { return *mirror().getArea(ce::editArea)->getLayer(layer)->getFader(g); }
    // Writes with force and delivers the notices before returning, so a bound slot can be checked
    // right after the call.
    void assign(int g, const Assignment& a)
    {
        fader(g).assign(a.type, a.number, a.dest, ncl::force);
        deliver();
    }
};
} // namespace

TEST_F(FaderSlotTest, EachAssignmentShowsOnItsFieldAndNumbersNamingNoStripShowTheSelectedOne)
{
    RecordingPage page;
    FaderSlot slot(80, 48, 4, &page);
    selection().setIndex(12);
    // Number 0 names no strip, so the field falls back to the selection, index 12.
    assign(4, {le::typeChannel, 0, 0});
    slot.bind(&fader(4));
    EXPECT_TRUE(slot.channelField.isVisible());
    EXPECT_EQ(slot.channelField.getChannelIndex(), 12);
    EXPECT_FALSE(slot.numberLabel.isVisible());

    // Buses follow the 48 channels in the zero-based strip index: bus 17 is 48 + 17 - 1 = 64.
    assign(4, {le::typeBus, 17, 0});
    EXPECT_EQ(slot.channelField.getChannelIndex(), 64);
    // 30 lies past the last bus, so the selected strip shows again and the slot's own assignment
    // reads 0, not the 30 that the fader was given.
    assign(4, {le::typeBus, 30, 0});
    EXPECT_EQ(slot.channelField.getChannelIndex(), 12);
    EXPECT_EQ(slot.getAssignment().number, 0);

    // The unit in dest counts from zero and its label from one, so 2 reads "3"; parameter 0 is the
    // mix.
    assign(4, {le::typeFx, 0, 2});
    EXPECT_TRUE(slot.fxField.isVisible());
    EXPECT_FALSE(slot.channelField.isVisible());
    EXPECT_EQ(slot.fxField.parameterLabel.getText(), "FX MIX");
    EXPECT_EQ(slot.fxField.unitLabel.getText(), "3");

    assign(4, {le::typeMidi, 7, 15});
    EXPECT_TRUE(slot.midiField.isVisible());
    EXPECT_EQ(slot.midiField.channelLabel.getText(), "CH 16");

    assign(4, {le::typeDca, 4, 0});
    EXPECT_TRUE(slot.dcaField.isVisible());
    EXPECT_EQ(slot.dcaField.numberLabel.getText(), "D4");

    // Unlike the channel field, the send field reports source 0 as -1, not as the selected index
    // 12.
    assign(4, {le::typeSends, 0, 21});
    EXPECT_TRUE(slot.sendField.isVisible());
    EXPECT_EQ(slot.sendField.getSourceStrip(), -1);
    EXPECT_FALSE(slot.sendField.showsDestination());

    // Without a fader the slot shows its own position, counted from one: 4 from the constructor
    // reads "5".
    slot.bind(nullptr);
    EXPECT_TRUE(slot.numberLabel.isVisible());
    EXPECT_TRUE(slot.emptyLabel.isVisible());
    EXPECT_EQ(slot.numberLabel.getText(), "5");
    EXPECT_EQ(pixel(slot, 40, 2), palette(gui_modules::grey2));
}

TEST_F(FaderSlotTest, ADragMovesTheSlotReportsItAndGoesHomeCarryingTheAssignment)
{
    RecordingPage page;
    // The slot's positions are relative to this parent, which is declared first so that it
    // outlives its child.
    juce::Component row;
    row.setSize(1240, 440);
    FaderSlot slot(80, 48, 2, &page);
    row.addAndMakeVisible(slot);
    slot.setTopLeftPosition(214, 360);
    assign(2, {le::typeChannel, 9, 0});
    slot.bind(&fader(2));

    zarn::test::Gesture drag(slot, {40.0f, 24.0f});
    // The slot moves by the drag's distance, wherever it was gripped: 214 + 300 = 514 and 360 - 5
    // = 355.
    drag.dragBy(300.0f, -5.0f);
    EXPECT_EQ(slot.getPosition(), juce::Point<int>(514, 355));
    drag.release();
    ASSERT_FALSE(page.tracked.empty());
    EXPECT_EQ(page.tracked.back(), juce::Point<int>(514, 355));
    // The page receives the drop position, although the slot itself is back at 214, 360 once the
    // release is over.
    EXPECT_EQ(page.released, juce::Point<int>(514, 355));
    EXPECT_EQ(page.carried, (Assignment{le::typeChannel, 9, 0}));
    EXPECT_EQ(page.source, 2);
    EXPECT_EQ(slot.getPosition(), juce::Point<int>(214, 360));
}
