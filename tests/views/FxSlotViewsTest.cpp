// The effects-slot frame, the slot chooser, the effects overview page and the effects model chooser: what a unit's
// model and insertion show, where clicks go, the chooser's tabs and tiles, and the window keys' marks.
#include "ae/Cinsert.h"
#include "ce/Clocalprefs.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/TabButton.h"
#include "gui_modules/TxtButton.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "popups/PopupTestSupport.h"
#include "support/CallOutRecorder.h"
#include "views/CallbackEvent.h"
#include "views/EffectView.h"
#include "views/FxSelect.h"
#include "views/FxSlotFrame.h"
#include "views/FxSlotSelect.h"

#include <vector>

namespace
{
using zarn::test::click;
using zarn::test::ModalHolder;

/** A page that receives the frames' and the chooser's events, in order. */
class EventSink : public juce::Component, public juce::MessageListener
{
public:
    struct Received
    {
        int code;
        int value;
        juce::Component* sender;
    };

    // Messages of other kinds are dropped, so the counts in the tests cover callback events alone.
    // The sender is kept as a plain pointer and is only compared by address.
    void handleMessage(const juce::Message& message) override
    {
        if (const auto* event = CallbackEvent::from(message))
            received.push_back({event->code, event->value, event->sender.getComponent()});
    }

    std::vector<Received> received;
};

class FxSlotViewsTest : public zarn::test::PopupTest
{
protected:
    // Each unit starts with model step 0 and on no strip, and the page, the pop-up index and the
    // chooser tab start at 0. Tests rely on this: the frames for unit 6, for example, are free
    // without any further set-up.
    void SetUp() override
    {
        PopupTest::SetUp();
        for (int u = 0; u < console::fxUnitCount; ++u)
            place(u, 0, 0, false);
        page().setIndex(0, ncl::noForce, ncl::editorSource);
        local().popupIndex->setIndex(0);
        fxChooserTab().setIndex(0);
        deliver();
    }

    ae::Cfxunit& unit(int u) { return engine->fx->unit(u); }

    /** Gives unit u the model step and inserts it on strip (0 none, else strip index + 1), pre or post. */
    void place(int u, int step, int assignedChannel, bool post)
    {
        // The position is written before the channel, so the pre or post choice already holds when
        // the unit lands on its strip.
        unit(u).model().setIndex(step, ncl::force, ncl::editorSource);
        unit(u).assignedPosition().setIndex(post ? 1 : 0, ncl::force, ncl::editorSource);
        unit(u).assignedChannel().setIndex(assignedChannel, ncl::force, ncl::editorSource);
    }

    /** The step of unit u's "mdl" whose model id is id. */
    int stepOfId(int u, int id)
    {
        // Searches the steps in order, because a model's id and its step are different numbers. A
        // missing id gives -1, which the caller passes straight on to place(), so ids in the test
        // tables must exist on that unit.
        for (int step = 0; step < unit(u).model().getSteps(); ++step)
            if (unit(u).modelId(step) == id)
                return step;
        return -1;
    }

    // Delivers right after the click, so that the parameter changes and posted events it causes
    // have arrived before the next expectation.
    static void clickAtPoint(juce::Component& c, int x, int y)
    {
        click(c, {(float) x, (float) y});
        deliver();
    }
};

// ---- the model chooser ------------------------------------------------------------------------------------------

TEST_F(FxSlotViewsTest, ReducedUnitOpensOnTabOneWithoutTabZeroAndWritesItsOwnStep)
{
    // SetUp left the tab at 0, which unit 8 may not use, so the chooser has to move the shared tab
    // parameter to 1 itself.
    FxSelect chooser(&fxChooserTab(), 8);
    ModalHolder box(chooser);
    deliver();
    EXPECT_EQ(fxChooserTab().getIndex(), 1);
    EXPECT_FALSE(chooser.getTabButton(0).isEnabled());
    EXPECT_TRUE(chooser.getTabButton(1).isEnabled());

    auto& graphicEq = chooser.getTile(6);
    EXPECT_EQ(graphicEq.getNameLabel().getText(), "GRAPHIC EQ");
    clickAtPoint(graphicEq, 20, 20);
    // Steps count within the unit's own model list: the same tile 6 writes step 2 on unit 8 but
    // step 28 on unit 0 in the next test.
    EXPECT_EQ(unit(8).model().getIndex(), 2);
    EXPECT_TRUE(box.closed());
}

TEST_F(FxSlotViewsTest, FullUnitWritesTheShiftedStepAndOpensOnItsModelsTab)
{
    {
        FxSelect chooser(&fxChooserTab(), 0);
        ModalHolder box(chooser);
        // The tab is set after the chooser is built, because building it picks a tab from the
        // unit's current model and would replace an earlier choice. Tile 6 is GRAPHIC EQ only
        // while tab 1 is shown.
        fxChooserTab().setIndex(1, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_TRUE(chooser.getTabButton(0).isEnabled());
        clickAtPoint(chooser.getTile(6), 20, 20);
        EXPECT_EQ(unit(0).model().getIndex(), 28);
        EXPECT_EQ(juce::String(unit(0).model().getText(true)), "GRAPHIC EQ");
    }
    // The first numbers are model ids, not steps; stepOfId() turns each into the step that unit 0
    // stores.
    const struct
    {
        int modelId;
        int tab;
    } cases[] = {{59, 1}, {53, 2}, {28, 1}, {27, 0}};
    for (const auto& c : cases)
    {
        place(0, stepOfId(0, c.modelId), 0, false);
        // Starts from a tab other than the expected one, 2 for a model on tab 0 and 0 for the
        // others, so the check passes only if the chooser really moves to the model's tab.
        fxChooserTab().setIndex(c.tab == 0 ? 2 : 0);
        FxSelect chooser(&fxChooserTab(), 0);
        deliver();
        EXPECT_EQ(chooser.getTab(), c.tab) << "model id " << c.modelId;
        // The current model's tile is on the tab shown.
        bool current = false;
        // A tile must be both visible and current at once: a mark on a hidden tile would not show
        // the user which model is in use.
        for (int i = 0; i < fxslots::tileCount; ++i)
            current = current || (chooser.getTile(i).isVisible() && chooser.getTile(i).isCurrent());
        EXPECT_TRUE(current) << "model id " << c.modelId;
    }
}

TEST_F(FxSlotViewsTest, ChoosingTheCurrentModelStillClosesAndTilesStandOnTheGrid)
{
    // The unit already holds step 5, so the click on its tile writes the value that is there. The
    // chooser therefore cannot wait for a parameter change to close itself.
    place(3, 5, 0, false);
    FxSelect chooser(&fxChooserTab(), 3);
    ModalHolder box(chooser);
    deliver();
    ASSERT_EQ(chooser.getTab(), 0);
    // Tile numbers are places on the grid and not steps: tile 9 carries step 5.
    auto& plate = chooser.getTile(9);
    EXPECT_EQ(plate.getModel(), 5);
    EXPECT_TRUE(plate.isCurrent());
    clickAtPoint(plate, 20, 20);
    EXPECT_EQ(unit(3).model().getIndex(), 5);
    EXPECT_TRUE(box.closed());

    zarn::test::expectLaidOutFromTable(chooser, FxSelect::Layout::placements);
    EXPECT_TRUE(
        gui_modules::placementProblems(FxSelect::Layout::placements, FxSelect::width, FxSelect::height).empty());
    // Six tiles to a row, 180 apart across and 100 down, starting at 10, 10. Tile 9 is in column 3
    // of row 1 and so stands at 550, 110.
    for (int i = 0; i < fxslots::tileCount; ++i)
        EXPECT_EQ(chooser.getTile(i).getPosition(), juce::Point<int>(10 + 180 * (i % 6), 10 + 100 * (i / 6)));
    // Empty tiles are hidden, so their clicks cannot reach a model the user did not choose.
    EXPECT_FALSE(chooser.getTile(2).isVisible());
}

TEST_F(FxSlotViewsTest, ChooserWithoutSlotFollowsTheSelectedFxSlot)
{
    // Slot -1 means that no slot was given, so the chooser takes unit 11 from the selected unit.
    // That is a reduced unit like unit 8, which is why tab 0 is disabled here too.
    local().selectedFxUnit->setIndex(11);
    FxSelect chooser(&fxChooserTab(), -1);
    deliver();
    EXPECT_EQ(chooser.getSlot(), 11);
    EXPECT_FALSE(chooser.getTabButton(0).isEnabled());
}

// ---- the slot frame ---------------------------------------------------------------------------------------------

TEST_F(FxSlotViewsTest, FrameWithOwnerReportsTheClickByPosition)
{
    EventSink page;
    // The frame is for slot 2, but the event's value carries only the area that was clicked; the
    // owner learns which frame it was from the sender.
    FxSlotFrame frame(FxSlotFrame::chooserWidth, FxSlotFrame::chooserHeight, 2, &page, false, true, false, false);
    page.addAndMakeVisible(frame);
    // The three points sit on the edges of the areas. Up to x 75 the click gives 1 whatever its
    // height; from x 76 on it gives 2 above y 70 and 3 from y 70 down.
    clickAtPoint(frame, 75, 80);
    clickAtPoint(frame, 76, 69);
    clickAtPoint(frame, 76, 70);
    ASSERT_EQ(page.received.size(), 3u);
    for (size_t k = 0; k < 3; ++k)
    {
        EXPECT_EQ(page.received[k].code, CallbackEvent::fxSlotClicked);
        EXPECT_EQ(page.received[k].value, (int) k + 1);
        EXPECT_EQ(page.received[k].sender, &frame);
    }
}

// Without an owner the mode alone decides who hears of a click, and the value is 2 at both points
// tried. With an owner, 10, 10 would give 1 and 200, 80 would give 3.
TEST_F(FxSlotViewsTest, FrameWithoutOwnerReportsByItsMode)
{
    EventSink grandparent;
    EventSink parent;
    grandparent.addAndMakeVisible(parent);
    FxSlotFrame frame(FxSlotFrame::chooserWidth, FxSlotFrame::chooserHeight, 0, nullptr, false, true, false, false);
    parent.addAndMakeVisible(frame);

    // In the mode the frame is built with, neither ancestor is told. The counts of one each
    // further down prove it, as this click would otherwise add a second event.
    clickAtPoint(frame, 10, 10);
    frame.reportMode = FxSlotFrame::reportToParent;
    clickAtPoint(frame, 10, 10);
    frame.reportMode = FxSlotFrame::reportToGrandparent;
    clickAtPoint(frame, 200, 80);
    ASSERT_EQ(parent.received.size(), 1u);
    EXPECT_EQ(parent.received[0].value, 2);
    ASSERT_EQ(grandparent.received.size(), 1u);
    EXPECT_EQ(grandparent.received[0].value, 2);
    EXPECT_EQ(grandparent.received[0].sender, &frame);

    // The frame now reports to a parent it no longer has. The click must pass without an event,
    // and the old parent's count stays at 1.
    parent.removeChildComponent(&frame);
    frame.reportMode = FxSlotFrame::reportToParent;
    clickAtPoint(frame, 10, 10);
    EXPECT_EQ(parent.received.size(), 1u);
}

TEST_F(FxSlotViewsTest, FrameShowsTheInsertedStrip)
{
    // The third matrix, colour step 0, post insert.
    const int matrix3 = console::strips::matrices.first + 2;
    stripNode(matrix3).activeCol->setIndex(0, ncl::force, ncl::editorSource);
    // The assigned channel is the strip index plus 1, because 0 stands for no strip;
    // getAssignedStrip() gives the plain index back, and -1 for a free unit.
    place(4, 3, matrix3 + 1, true);
    deliver();
    FxSlotFrame frame(FxSlotFrame::fullWidth, FxSlotFrame::fullHeight, 4, nullptr, true, false, true, false);
    deliver();
    EXPECT_EQ(frame.getStripLabel().getText(), "MATRIX 3");
    EXPECT_EQ(frame.getNameColour(), juce::Colour(0xff3e63cc));
    EXPECT_EQ(frame.getAssignedStrip(), matrix3);
    EXPECT_TRUE(frame.getPrePost()->isVisible());
    EXPECT_TRUE(frame.getEncoder()->isVisible());
    EXPECT_FALSE(frame.isFree());
    EXPECT_FALSE(frame.getOffOverlay()->isVisible());

    // The strip's colour follows; taken off the strip, the frame lets the strip go.
    stripNode(matrix3).activeCol->setIndex(4, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_EQ(frame.getNameColour(), gui_modules::channelColour(4));
    // Writing 0 frees the unit. The model stays at step 3, so the free state and the empty strip
    // label depend on the assignment alone.
    unit(4).assignedChannel().setIndex(0, ncl::force, ncl::editorSource);
    deliver();
    EXPECT_TRUE(frame.isFree());
    EXPECT_EQ(frame.getAssignedStrip(), -1);
    EXPECT_EQ(frame.getStripLabel().getText(), "");
}

TEST_F(FxSlotViewsTest, FreeUnitWithoutModelReadsNoneOnTheOverviewAndAssignElsewhere)
{
    // Both frames show unit 6, which SetUp left free and without a model, and differ in one
    // constructor flag. The first is read through its labels, the second through its painted
    // pixels.
    FxSlotFrame full(FxSlotFrame::fullWidth, FxSlotFrame::fullHeight, 6, nullptr, true, false, true, false);
    FxSlotFrame bare(FxSlotFrame::fullWidth, FxSlotFrame::fullHeight, 6, nullptr, true, true, true, false);
    deliver();
    EXPECT_EQ(full.getNameLabel().getText(), "ASSIGN");
    // The same frame changes its text with the page, so it must follow the page index and not just
    // read it when built.
    page().setIndex(14, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(full.getNameLabel().getText(), "NONE");
    EXPECT_EQ(full.getNameColour(), juce::Colours::black);
    EXPECT_TRUE(full.isFree());
    EXPECT_TRUE(full.getOffOverlay()->isVisible());
    EXPECT_FALSE(full.getEncoder()->isVisible());
    EXPECT_FALSE(full.getPrePost()->isVisible());
    // The add icon, in the free colour, in the picture area.
    EXPECT_TRUE(showsColourIn(zarn::test::snapshot(bare), {144, 13, 48, 48}, juce::Colour(fxslots::idleColour)));
    // A point outside the icon's area must stay black, so the idle colour found above comes from
    // the icon and not from a filled background.
    EXPECT_EQ(pixel(bare, 10, 10), juce::Colours::black);
}

TEST_F(FxSlotViewsTest, ClickJumpsToTheInsertOnlyWithModelAndStrip)
{
    // Records the call-outs that are launched, so the test can count them and look at their
    // content.
    zarn::test::CallOutRecorder popups;
    FxSlotFrame frame(FxSlotFrame::fullWidth, FxSlotFrame::fullHeight, 5, nullptr, true, false, true, false);

    // Both a model and a strip are needed for the jump. Step 3 on channel 13 selects strip 12 and
    // opens page 5 for a pre insert or page 6 for a post insert. Without a strip, or with model
    // step 0, the click opens the chooser instead.
    const struct
    {
        int step;
        int assignedChannel;
        bool post;
        int page; // -1: the model chooser opens
    } cases[] = {{3, 13, false, 5}, {3, 13, true, 6}, {3, 0, false, -1}, {0, 13, false, -1}};
    for (const auto& c : cases)
    {
        place(5, c.step, c.assignedChannel, c.post);
        // Page, selection and selected unit are put back to values the click should change in the
        // cases where it acts on them, so a result left by the case before cannot pass for a new
        // one.
        page().setIndex(14, ncl::noForce, ncl::editorSource);
        selection().setIndex(0, ncl::noForce, ncl::editorSource);
        local().selectedFxUnit->setIndex(0);
        deliver();
        // Launches add up over the cases, so each case compares with the count just before its own
        // click; that count is also the index of the launch it causes.
        const size_t before = popups.launches.size();
        clickAtPoint(frame, 150, 30);
        if (c.page >= 0)
        {
            EXPECT_EQ(page().getIndex(), c.page);
            EXPECT_EQ(selection().getIndex(), c.assignedChannel - 1);
            EXPECT_EQ(popups.launches.size(), before);
        }
        else
        {
            EXPECT_EQ(page().getIndex(), 14);
            ASSERT_EQ(popups.launches.size(), before + 1);
            auto* chooser = popups.contentOf<FxSelect>(before);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->getSlot(), 5);
            EXPECT_EQ(local().selectedFxUnit->getIndex(), 5);
        }
    }
}

TEST_F(FxSlotViewsTest, FramesStandAsTheirTableSays)
{
    for (bool full : {false, true})
        for (bool drop : {false, true})
        {
            SCOPED_TRACE(std::string(full ? "full" : "small") + (drop ? " with drop column" : ""));
            FxSlotFrame frame(full ? FxSlotFrame::fullWidth : FxSlotFrame::chooserWidth,
                              full ? FxSlotFrame::fullHeight : FxSlotFrame::chooserHeight, 1, nullptr, full, !full,
                              full, drop);
            // One table serves all four shapes of the frame, and a shape need not build each row,
            // so the check is told to accept rows without a component.
            zarn::test::expectLaidOutFromTable(frame, FxSlotFrame::Layout::placements, {},
                                               zarn::test::TableRows::someNotBuilt);
        }
}

// ---- the slot chooser -------------------------------------------------------------------------------------------

TEST_F(FxSlotViewsTest, SlotChooserPassesEventsOnlyOnceSetUp)
{
    EventSink page;
    FxSlotSelect chooser;
    page.addChildComponent(chooser);

    // With no purpose set, both a frame click and the none key must stay silent, even though an
    // owner is given.
    chooser.setup(0, FxSlotSelect::noPurpose, &page, false);
    clickAtPoint(chooser.getFrame(3), 10, 10);
    chooser.getNoneButton().triggerClick();
    deliver();
    EXPECT_TRUE(page.received.empty());

    chooser.setup(0, FxSlotSelect::insertView, &page, false);
    // The frames work by position here too: x 100, y 80 lies in the lower right area and gives 3.
    // The none key reports 4 and names the chooser as its sender, as it belongs to no frame.
    clickAtPoint(chooser.getFrame(3), 100, 80);
    chooser.getNoneButton().triggerClick();
    deliver();
    ASSERT_EQ(page.received.size(), 2u);
    EXPECT_EQ(page.received[0].value, 3);
    EXPECT_EQ(page.received[0].sender, &chooser.getFrame(3));
    EXPECT_EQ(page.received[1].value, 4);
    EXPECT_EQ(page.received[1].sender, &chooser);
}

TEST_F(FxSlotViewsTest, SlotChooserMarksTheChoiceAndStandsByPurpose)
{
    FxSlotSelect chooser;
    chooser.setBounds(96, 48, FxSlotSelect::width, FxSlotSelect::height);
    // The slot passed to setup() counts from 1, and 0 marks no frame; setup(3) further down marks
    // frame 2. For the insert view the chooser also moves 76 to the right, from x 96 to 172.
    chooser.setup(0, FxSlotSelect::insertView, nullptr, true);
    for (int k = 0; k < 16; ++k)
        EXPECT_FALSE(chooser.getFrame(k).isSelected());
    EXPECT_FALSE(chooser.getNoneButton().isVisible());
    EXPECT_EQ(chooser.getX(), 172);
    EXPECT_EQ(chooser.getY(), 48);
    zarn::test::expectLaidOutFromTable(chooser, FxSlotSelect::Layout::insertPlacements);

    ncl::CparInt choice(nullptr);
    choice.defineInt("", nullptr, 0, 0, 16);
    choice.setIndex(5);
    // The marks are checked without a deliver(), so setParameter() has to take over the current
    // value at once. Value 5 marks frame 4, as 0 is kept for no choice.
    chooser.setParameter(&choice);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(chooser.getFrame(k).isSelected(), k == 4) << "slot " << k;
    choice.setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_TRUE(chooser.getFrame(0).isSelected());
    EXPECT_FALSE(chooser.getFrame(4).isSelected());

    // The slot given here replaces the mark from the parameter, which still holds 1, and the
    // chooser goes back from x 172 to 96.
    chooser.setup(3, FxSlotSelect::effectsLibrary, nullptr, false);
    EXPECT_TRUE(chooser.getNoneButton().isVisible());
    EXPECT_TRUE(chooser.getFrame(2).isSelected());
    EXPECT_EQ(chooser.getX(), 96);
    zarn::test::expectLaidOutFromTable(chooser, FxSlotSelect::Layout::otherPlacements);
    // The parameter is declared after the chooser and so is destroyed before it. Letting go of it
    // here keeps the chooser from holding a parameter that is gone.
    chooser.setParameter(nullptr);
}

TEST_F(FxSlotViewsTest, SlotChooserCloseClearsThePopUpIndex)
{
    FxSlotSelect chooser;
    chooser.setVisible(true);
    local().popupIndex->setIndex(7);
    // triggerClick() only posts the click, so nothing has happened until deliver() runs.
    chooser.getCloseButton().triggerClick();
    deliver();
    EXPECT_EQ(local().popupIndex->getIndex(), 0);
    EXPECT_FALSE(chooser.isVisible());
}

// ---- the overview -----------------------------------------------------------------------------------------------

TEST_F(FxSlotViewsTest, OverviewKeysFollowTheWindowMarksWithoutToggling)
{
    std::vector<std::pair<int, bool>> toggles;
    // The callback writes to the list by reference, so the list is declared first and outlives the
    // view.
    EffectView view([&](int u, bool open) { toggles.push_back({u, open}); });
    auto& marks = local().localPrefs->windows;
    // The marks of the effects units start at window 14, so unit 3 has window 17. Clearing them
    // first gives each key a known off state.
    for (int u = 0; u < 16; ++u)
        marks[14 + u]->activePage->setIndex(0);
    deliver();

    // Hidden or shown, a mark moves the key only.
    view.setVisible(false);
    marks[14 + 3]->activePage->setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_TRUE(view.getWindowKey(3).getToggleState());
    marks[14 + 3]->activePage->setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_FALSE(view.getWindowKey(3).getToggleState());
    // A key that follows its mark must not call back, or a window opened elsewhere would be
    // toggled a second time.
    EXPECT_TRUE(toggles.empty());

    view.getWindowKey(9).triggerClick();
    deliver();
    ASSERT_EQ(toggles.size(), 1u);
    // The key was off, so the click asks for unit 9's window to be opened.
    EXPECT_EQ(toggles[0], std::make_pair(9, true));

    zarn::test::expectLaidOutFromTable(view, EffectView::Layout::placements);
    EXPECT_TRUE(
        gui_modules::placementProblems(EffectView::Layout::placements, EffectView::width, EffectView::height).empty());
}
} // namespace
