// The insert pages: choosing, reassigning and resetting a unit, what shows by unit, mode, state and mix type,
// "SET CUST", the slot chooser and "POP OUT" (kept in step only while the view shows), the automix columns and the
// external source overlay, the tables.
#include "views/InsertView.h"

#include "EqViewsTestSupport.h"
#include "ae/Cautomix.h"
#include "ae/Cinsert.h"
#include "gui_modules/ListenerCount.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "support/PlacementChecks.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TickCounter.h"
#include "views/CallbackEvent.h"
#include "views/EffectView.h"
#include "views/FxSelect.h"
#include "views/FxSlotSelect.h"

namespace
{
using zarn::test::EqViewsTest;

// Buses start at strip 48, so bus 3 is 48 + 2. Messages and commands count from 1, the strip index
// from 0.
constexpr int bus3 = 50;
// Used as the strip without a post insert; insertOf(aux1, false) must not be called, as it would
// dereference that missing insert.
constexpr int aux1 = 40;

/** The model pages' container as the insert view sees it: it records what it was asked to show. */
class RecordingPage final : public FxPageContainer
{
public:
    // Keeps the last request alone and answers with a fixed number. The unit counts from 0, so FX3
    // is recorded as 2, and -1 means that no page was asked for yet.
    int showSlot(ncl::Cpar* insertOnIn, int unit) override
    {
        insertOn = insertOnIn;
        shownUnit = unit;
        return 336;
    }
    ncl::Cpar* getTapTempo() const override { return tapTempo; }

    ncl::Cpar* insertOn = nullptr;
    int shownUnit = -1;
    ncl::Cpar* tapTempo = nullptr;
};

// The views and the chooser share one host window. A view gets the chooser, the window toggle and
// its page through InsertViewServices, so the tests can watch what it asks of them: toggles holds
// the window requests, page the last page made.
class InsertViewTest : public EqViewsTest
{
protected:
    void SetUp() override
    {
        EqViewsTest::SetUp();
        host.setSize(1400, 500);
        // addChildComponent leaves the chooser hidden, so a test that finds it visible knows that
        // the view opened it.
        host.addChildComponent(chooser);
        // A real desktop window lets the views count as showing, which visibility flags alone do
        // not give. The flags keep it a temporary window that takes no key presses.
        host.addToDesktop(juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowIgnoresKeyPresses);
        host.setVisible(true);
    }

    void TearDown() override
    {
        // The views go first, while the chooser, the host and the parameters they use still exist.
        views.clear();
        // The views bound the chooser to an insert of the tree, which goes before the fixture's members do.
        chooser.setParameter(nullptr);
        host.removeFromDesktop();
        EqViewsTest::TearDown();
    }

    InsertView& makeView(bool pre)
    {
        // The services catch this and hand out references to fixture members, which is one more
        // reason why no view may outlive the fixture.
        InsertViewServices services;
        services.slotChooser = [this] { return &chooser; };
        services.toggleWindow = [this](int unit, bool open) { toggles.push_back({unit, open}); };
        services.makePage = [this]
        {
            // The raw pointer is taken before ownership goes to the view. With several views, page
            // means the one made last, and it dangles once that view is gone.
            auto made = std::make_unique<RecordingPage>();
            page = made.get();
            return made;
        };
        views.push_back(std::make_unique<InsertView>(channelViewWidth, channelViewHeight, pre, services));
        auto& view = *views.back();
        host.addAndMakeVisible(view);
        // The selection has not changed, so it is announced by hand to make the new view load the
        // current strip.
        selection().notifyChange();
        deliver();
        // The reference stays good when further views are made: the vector may move its
        // unique_ptrs, but not the views they own. It ends with views.clear() in TearDown().
        return view;
    }

    // The insert is dereferenced without a check, so the strip must have one at the place asked
    // for.
    ae::Cinsert& insertOf(int strip, bool pre)
    {
        return pre ? *stripNode(strip).preInsert : *stripNode(strip).postInsert;
    }
    // Units count from 0, while the "ins" parameter keeps 0 for NONE: FX5 is unit(4) and reads as
    // index 5 in an insert.
    ae::Cfxunit& unit(int u) { return engine->fx->unit(u); }

    /** The first "mdl" step of unit u whose model has this mix type. */
    int stepOfMixType(int u, int mixType)
    {
        // The search works by really setting the model and asking for the mix type it gives, so it
        // leaves the unit on the step it found. Step 0 is skipped. If nothing fits, the failure is
        // recorded without ending the test and the unit stays on its last model.
        auto& model = unit(u).model();
        for (int step = 1; step < model.getSteps(); ++step)
        {
            model.setIndex(step, ncl::noForce, ncl::editorSource);
            if (unit(u).mixType() == mixType)
                return step;
        }
        ADD_FAILURE() << "no model of mix type " << mixType;
        return 0;
    }

    /** A frame of the chooser reports unit u chosen, as the chooser passes it on. */
    void chooseInChooser(InsertView& view, int u)
    {
        // The event is posted and not called, so it takes deliver() to reach the view. The frame
        // passed along tells the view which unit was chosen.
        postCallbackEvent(&view, CallbackEvent::fxSlotClicked, 2, &chooser.getFrame(u));
        deliver();
    }

    // Declared before the chooser and the views, so it is destroyed after them: members go in
    // reverse order, and the children must be able to leave a parent that still exists.
    juce::Component host;
    FxSlotSelect chooser;
    zarn::test::ScriptedMessageBoxes boxes;
    // One entry for each request, as the unit counted from 0 and whether its window should open.
    std::vector<std::pair<int, bool>> toggles;
    RecordingPage* page = nullptr;
    std::vector<std::unique_ptr<InsertView>> views;
};
} // namespace

TEST_F(InsertViewTest, AFreeUnitGoesInAtOnceAndTheOneAlreadyHereOnlyClosesTheChooser)
{
    auto& view = makeView(true);
    view.fxProcessor->triggerClick();
    deliver();
    EXPECT_EQ(local().popupIndex->getIndex(), InsertView::chooserPopup);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.getX(), FxSlotSelect::insertViewX);
    EXPECT_TRUE(chooser.getNoneButton().isVisible());

    chooseInChooser(view, 4);
    // Unit 4 is written as 5 because 0 means NONE, while selectedFxUnit below keeps the plain unit
    // number.
    EXPECT_EQ(insertOf(0, true).ins->getIndex(), 5);
    EXPECT_EQ(local().selectedFxUnit->getIndex(), 4);
    EXPECT_EQ(local().popupIndex->getIndex(), 0);
    EXPECT_FALSE(chooser.isVisible());

    write(local().popupIndex, InsertView::chooserPopup);
    // The same unit again: the insert already holds it, so there is neither a question nor a
    // change, and the pop-up index still has to return to 0.
    chooseInChooser(view, 4);
    EXPECT_EQ(insertOf(0, true).ins->getIndex(), 5);
    EXPECT_TRUE(boxes.shown().empty()) << "no question for the unit already here";
    EXPECT_EQ(local().popupIndex->getIndex(), 0);

    write(local().popupIndex, InsertView::chooserPopup);
    // The NONE button reports through the same event, with the value 4 and the chooser itself in
    // place of a frame.
    postCallbackEvent(&view, CallbackEvent::fxSlotClicked, 4, &chooser);
    deliver();
    EXPECT_EQ(insertOf(0, true).ins->getIndex(), 0) << "NONE";

    // A page change re-announces "selidx", which closes the chooser.
    write(local().popupIndex, InsertView::chooserPopup);
    // Without this check the last one could pass on a chooser that had never opened.
    ASSERT_TRUE(chooser.isVisible());
    selection().notifyChange();
    deliver();
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(InsertViewTest, AUnitInUseElsewhereMovesOnlyWhenTheUserConfirms)
{
    // Unit 4 belongs to bus 3 before the channel asks for it, and the channel has a unit of its
    // own, so Cancel has two assignments to leave alone.
    apply("/bus.3.preins.ins=FX5,/ch.1.preins.ins=FX2");
    auto& view = makeView(true);

    chooseInChooser(view, 4);
    // An ASSERT, because the next line takes the first box and an empty list has none.
    ASSERT_EQ(boxes.shown().size(), 1u);
    const auto& box = boxes.shown().front();
    EXPECT_EQ(box.icon, popups::MessageBoxIcon::question);
    EXPECT_EQ(box.title, "FX PROCESSOR IN USE! WOULD YOU LIKE TO REASSIGN IT?");
    EXPECT_EQ(box.message, "FX WILL BE REMOVED FROM BUS 3 PRE");
    EXPECT_EQ(box.buttons, juce::StringArray({"Confirm", "Cancel"}));

    ASSERT_TRUE(boxes.answer("Cancel"));
    deliver();
    EXPECT_EQ(insertOf(bus3, true).ins->getIndex(), 5);
    EXPECT_EQ(insertOf(0, true).ins->getIndex(), 2);
    // Choosing had moved the selection to unit 4. Cancel takes it back to the unit in this insert,
    // FX2, which is unit 1.
    EXPECT_EQ(local().selectedFxUnit->getIndex(), 1) << "back to this insert's unit";

    apply("/ch.1.preins.ins=NONE");
    chooseInChooser(view, 4);
    ASSERT_TRUE(boxes.answer("Cancel"));
    deliver();
    EXPECT_EQ(local().selectedFxUnit->getIndex(), 0) << "an empty insert selects slot 0";

    chooseInChooser(view, 4);
    ASSERT_TRUE(boxes.answer("Confirm"));
    deliver();
    // Confirm empties the old insert as well as filling the new one, so a unit sits in one insert
    // at a time. assignedChannel names the owner counted from 1, with 0 for nobody.
    EXPECT_EQ(insertOf(bus3, true).ins->getIndex(), 0);
    EXPECT_EQ(insertOf(0, true).ins->getIndex(), 5);
    EXPECT_EQ(unit(4).assignedChannel().getIndex(), 1);
}

TEST_F(InsertViewTest, TheAnswerActsOnTheInsertItWasAskedForAndReadsTheOwnerAgain)
{
    apply("/bus.3.preins.ins=FX5");
    auto& view = makeView(true);

    // The selection moves on while the question is open: the answer still serves channel 1.
    chooseInChooser(view, 4);
    // Strip 5 is channel 6. The question was asked for channel 1, so the answer must use the strip
    // kept with the question and not the current selection.
    select(5);
    ASSERT_TRUE(boxes.answer("Confirm"));
    deliver();
    EXPECT_EQ(insertOf(0, true).ins->getIndex(), 5);
    EXPECT_EQ(insertOf(5, true).ins->getIndex(), 0);
    EXPECT_EQ(insertOf(bus3, true).ins->getIndex(), 0);

    // The unit is freed on the console before the answer: Confirm changes nothing.
    apply("/ch.1.preins.ins=NONE,/bus.3.postins.ins=FX5");
    // The selection is still on strip 5, so this question is asked for channel 6, and it is there
    // that nothing may arrive later.
    chooseInChooser(view, 4);
    // The list keeps the earlier question too, hence back() and not front().
    ASSERT_EQ(boxes.shown().back().message, "FX WILL BE REMOVED FROM BUS 3 POST");
    // The owner named in the question no longer holds the unit when the answer comes. Confirm
    // therefore has to read the owner anew; it then assigns nothing at all, not even to the insert
    // that asked.
    apply("/bus.3.postins.ins=NONE");
    ASSERT_TRUE(boxes.answer("Confirm"));
    deliver();
    EXPECT_EQ(insertOf(5, true).ins->getIndex(), 0);
    EXPECT_EQ(unit(4).assignedChannel().getIndex(), 0);

    // The asked-for insert is gone (an aux has no post insert): nothing either.
    InsertView::answerReassignment(4, aux1, false, true);
    // Called directly with a strip that offers no insert, so the function must check the strip
    // before it touches it.
    InsertView::answerReassignment(4, 99, true, false);
    EXPECT_EQ(unit(4).assignedChannel().getIndex(), 0);
}

TEST_F(InsertViewTest, AutomixHidesTheEffectsControlsAndShowsAColumnPerChannelInAutomix)
{
    apply("/ch.1.postins.ins=FX3");
    // The search has already left the unit on this step; writing its result again just spells out
    // the model the test relies on.
    unit(2).model().setIndex(stepOfMixType(2, insertview::withFxMix), ncl::noForce, ncl::editorSource);
    auto& view = makeView(false);
    EXPECT_TRUE(view.fxType->isVisible());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->shownUnit, 2);

    std::string commands = "/ch.1.postins.mode=AUTO_X";
    // Channels 3 to 21 are 19, with channel 1 that makes 20, four more than there are columns.
    // Channel 2 is left out so that the columns have to skip it, and both groups are mixed to show
    // that the group does not affect the order.
    for (int ch = 3; ch <= 21; ++ch)
        commands += ",/ch." + std::to_string(ch) + ".postins.mode=" + (ch % 2 == 0 ? "AUTO_X" : "AUTO_Y");
    apply(commands.c_str());

    for (juce::Component* hidden : std::initializer_list<juce::Component*>{
             view.fxProcessor.get(), view.fxType.get(), view.fxMix.get(), view.secondEncoder.get(),
             view.resetButton.get(), view.smallReset.get(), view.setCust.get(), view.popOut.get(), page})
        EXPECT_FALSE(hidden->isVisible()) << hidden->getName();
    EXPECT_TRUE(view.xEnable->isVisible());
    EXPECT_TRUE(view.yEnable->isVisible());
    EXPECT_TRUE(view.modeSwitch->isVisible());

    // Twenty channels in automix: the first sixteen, lowest numbers first.
    ASSERT_EQ(view.getColumnsInUse(), 16);
    // Strip numbers from 0: channel 1, then channels 3 to 17. Channels 18 to 21 find no column.
    const int expected[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int k = 0; k < 16; ++k)
    {
        ASSERT_NE(view.getColumn(k)->getStrip(), nullptr);
        EXPECT_EQ(view.getColumn(k)->getStrip()->stripNumber, expected[k]) << k;
        EXPECT_TRUE(view.getColumn(k)->isVisible());
    }

    // The other 19 channels are still in automix. The columns vanish because the selected channel
    // has left it, so its mode decides what the view shows.
    apply("/ch.1.postins.mode=FX");
    EXPECT_EQ(view.getColumnsInUse(), 0);
    EXPECT_FALSE(view.getColumn(0)->isVisible());
    EXPECT_TRUE(view.fxProcessor->isVisible());
}

TEST_F(InsertViewTest, TheMixTypeAndStateDecideTheEncodersResetsAndPage)
{
    auto& view = makeView(true);
    // Unit 9 runs the reduced table, whose second row is the external model.
    apply("/ch.1.preins.ins=FX9");
    unit(8).model().setIndex(stepOfMixType(8, insertview::externalModel), ncl::noForce, ncl::editorSource);
    deliver();
    // An external model shows the pair of encoders and the small reset; a model without a mix
    // hides both encoders and shows the large RESET, which may share the second encoder's place.
    EXPECT_TRUE(view.fxMix->isVisible());
    EXPECT_TRUE(view.secondEncoder->isVisible());
    // The second encoder works on the unit's parameter 3 and not on one of the insert.
    EXPECT_EQ(view.secondEncoder->getParameter(), unit(8).param(3));
    EXPECT_TRUE(view.smallReset->isVisible());
    EXPECT_FALSE(view.resetButton->isVisible());

    unit(8).model().setIndex(stepOfMixType(8, insertview::withoutFxMix), ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_FALSE(view.fxMix->isVisible());
    EXPECT_FALSE(view.secondEncoder->isVisible());
    EXPECT_TRUE(view.resetButton->isVisible());
    EXPECT_TRUE(view.fxType->isVisible());

    // Matrix 8 comes later in visiting order and takes the unit: channel 1's insert is "N/A".
    apply("/mtx.8.preins.ins=FX9");
    // The insert keeps its setting but loses the unit, and this state is what the view reads. It
    // is asserted first, as the hidden parts below would mean little without it.
    ASSERT_EQ(insertOf(0, true).state->getIndex(), ae::Cinsert::stateUnavailable);
    EXPECT_FALSE(view.fxType->isVisible());
    EXPECT_FALSE(view.fxMix->isVisible());
    EXPECT_FALSE(page->isVisible());

    // The view made before stays alive beside this one. Both follow the same selection, so one
    // move to an aux shows that the post view hides while the pre view keeps its block.
    auto& post = makeView(false);
    select(aux1);
    EXPECT_FALSE(post.isVisible()) << "an aux has no post insert";
    EXPECT_FALSE(post.hasBlock());
    EXPECT_TRUE(view.hasBlock());
}

TEST_F(InsertViewTest, SetCustNamesTheStripAfterItsModelAndResetAsksFirst)
{
    apply("/ch.1.preins.ins=FX2,/ch.1.name=Kick,/ch.1.icon=12");
    auto& view = makeView(true);
    auto& strip = stripNode(0);
    unit(1).model().setIndex(stepOfMixType(1, insertview::withFxMix), ncl::noForce, ncl::editorSource);
    deliver();

    view.setCust->triggerClick();
    deliver();
    // SET CUST replaces the icon as well as the name; the 12 and "Kick" written above are there to
    // be overwritten.
    EXPECT_EQ(strip.icon->getIndex(), 6);
    EXPECT_STREQ(strip.name->getText(false), unit(1).model().getText(false));

    // With no unit in the insert the same button clears both: the icon goes to 0 and the name
    // becomes empty.
    apply("/ch.1.preins.ins=NONE");
    view.setCust->triggerClick();
    deliver();
    EXPECT_EQ(strip.icon->getIndex(), 0);
    EXPECT_STREQ(strip.name->getText(false), "");

    EXPECT_EQ(view.setCust->onColour, juce::Colour(0xffcbcbcb));
    write(strip.clink, 1);
    EXPECT_EQ(view.setCust->onColour, juce::Colour(0xff8e8e8e));

    // RESET: Cancel keeps the edit, Confirm loads the model's default preset.
    apply("/ch.1.preins.ins=FX2");
    auto& first = *unit(1).param(0);
    const int preset = first.getIndex();
    // The new value has to differ from the present one, or the reset would have nothing to undo: a
    // 1 becomes 2, anything else becomes 1.
    write(&first, preset == 1 ? 2 : 1);
    // Read back instead of assumed, so the check after Cancel compares with what the parameter
    // really took.
    const int edited = first.getIndex();
    view.resetButton->triggerClick();
    deliver();
    ASSERT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->line1Label->getText(), "RESET FX PROCESSOR");
    EXPECT_EQ(alert->line2Label->getText(), "ARE YOU SURE?");
    // The second button stands for Cancel and the first for Confirm. The buttons are pressed
    // through the alert's own handler, and deliver() carries the answer to the view.
    alert->buttonClicked(alert->button2.get());
    deliver();
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(first.getIndex(), edited);

    view.resetButton->triggerClick();
    deliver();
    alert->buttonClicked(alert->button1.get());
    deliver();
    EXPECT_EQ(first.getIndex(), preset);
}

TEST_F(InsertViewTest, PopOutFollowsTheWindowMarkAndItsClickOpensOrClosesTheWindow)
{
    apply("/ch.1.preins.ins=FX4");
    unit(3).model().setIndex(stepOfMixType(3, insertview::withFxMix), ncl::noForce, ncl::editorSource);
    auto& view = makeView(true);
    ASSERT_TRUE(view.popOut->isVisible());
    EXPECT_FALSE(view.popOut->getToggleState());

    // The window mark is the parameter that says whether unit 3's window is open. The button
    // mirrors it and must not ask for a window while doing so, or the two would answer each other.
    write(EffectView::windowMarkOf(3), 1);
    EXPECT_TRUE(view.popOut->getToggleState());
    EXPECT_TRUE(toggles.empty()) << "following the mark notifies nothing";

    view.popOut->triggerClick();
    deliver();
    ASSERT_EQ(toggles.size(), 1u);
    // The button was on, so the click asks for unit 3 to close. The recorder closes no window,
    // which is why the mark, and with it the button, stays on until the test clears it.
    EXPECT_EQ(toggles[0], std::make_pair(3, false));
    EXPECT_TRUE(view.popOut->getToggleState()) << "the mark decides until the window closes";
    write(EffectView::windowMarkOf(3), 0);
    EXPECT_FALSE(view.popOut->getToggleState());

    // FX TYPE opens the model chooser on the selected slot.
    view.fxType->triggerClick();
    deliver();
    EXPECT_NE(popups.contentOf<FxSelect>(), nullptr);
    EXPECT_EQ(local().selectedFxUnit->getIndex(), 3);
}

TEST_F(InsertViewTest, AHiddenViewsPopOutHearsNoTickAndIsPutInStepTheMomentTheViewShows)
{
    apply("/ch.1.preins.ins=FX4");
    unit(3).model().setIndex(stepOfMixType(3, insertview::withFxMix), ncl::noForce, ncl::editorSource);
    auto& view = makeView(true);
    ASSERT_TRUE(view.popOut->isVisible());
    auto& trigger = *local().tickTrigger;
    // A tick before counting lets the view settle, so the count below is a steady base to compare
    // with.
    zarn::test::tickNow(trigger);
    const int heard = zarn::test::countListeners(trigger);

    view.setVisible(false);
    zarn::test::tickNow(trigger);
    // Exactly one listener leaves with the hidden view, the POP OUT button's; the others on this
    // trigger stay.
    EXPECT_EQ(zarn::test::countListeners(trigger), heard - 1);
    // A state that strayed from the window mark, as a click leaves it until the window follows.
    view.popOut->setToggleState(true, juce::dontSendNotification);
    zarn::test::tickNow(trigger);
    EXPECT_TRUE(view.popOut->getToggleState());
    view.setVisible(true);
    EXPECT_FALSE(view.popOut->getToggleState()) << "put in step as the view shows, not on a later tick";
    // Back at the first count: the button listens again, and once, not a second time on top of an
    // old registration.
    EXPECT_EQ(zarn::test::countListeners(trigger), heard);
}

TEST_F(InsertViewTest, AutomixColumnsColourByTheirGroupAndOutlineTheSelectedChannel)
{
    auto& automix = *engine->config->automix;
    // Both groups start off while all three channels are on, so a column's colour can be traced to
    // its group's switch.
    write(automix.x, 0);
    write(automix.y, 0);
    apply("/ch.1.postins.mode=AUTO_X,/ch.2.postins.mode=AUTO_Y,/ch.3.postins.mode=AUTO_X,/ch.1.postins.on=1,"
          "/ch.2.postins.on=1,/ch.3.postins.on=1");
    auto& view = makeView(false);
    ASSERT_EQ(view.getColumnsInUse(), 3);
    // Columns follow the channel order and not the group, so the one Y channel stands between the
    // two X channels.
    auto& x1 = *view.getColumn(0);
    auto& y2 = *view.getColumn(1);
    auto& x3 = *view.getColumn(2);
    const auto grey4 = palette(gui_modules::grey4);

    EXPECT_EQ(y2.weightFader.fillColour, grey4);
    EXPECT_EQ(y2.groupIndicator.selected, 1) << "Y selected";
    EXPECT_EQ(y2.groupIndicator.getSegmentColour(1), grey4);
    EXPECT_EQ(y2.weightFader.getParameter(), stripNode(1).postInsert->weight);

    write(automix.x, 1);
    EXPECT_EQ(x1.weightFader.fillColour, juce::Colour(AmixField::xColour));
    EXPECT_EQ(x3.weightFader.fillColour, juce::Colour(AmixField::xColour));
    EXPECT_EQ(y2.weightFader.fillColour, grey4) << "Y stays off";
    EXPECT_EQ(x1.weightFader.valueBoxColour, palette(gui_modules::grey8));

    // A column is coloured when its group and its own insert are both on. Here X is still on, so
    // the grey comes from the insert of channel 3 alone, and the value box darkens with it.
    write(stripNode(2).postInsert->on, 0);
    EXPECT_EQ(x3.weightFader.fillColour, grey4);
    EXPECT_EQ(x3.weightFader.valueBoxColour, palette(gui_modules::grey5));

    EXPECT_TRUE(x1.isSelectedStrip());
    EXPECT_FALSE(y2.isSelectedStrip());
    // The point at x 1 lies within the outline at the column's left edge, so its colour tells
    // whether the outline is drawn.
    EXPECT_EQ(pixel(x1, 1, 200), juce::Colour(AmixField::outlineColour));
    // Takes the strip index, so this is channel 2, the Y column. The outline must appear there and
    // leave the first column.
    select(1);
    EXPECT_TRUE(y2.isSelectedStrip());
    EXPECT_EQ(pixel(y2, 1, 200), juce::Colour(AmixField::outlineColour));
    EXPECT_NE(pixel(x1, 1, 200), juce::Colour(AmixField::outlineColour));

    // -1 takes the channel away. The X group and channel 1 are both still on, so a column that
    // kept its old state would stay coloured.
    x1.setChannel(-1);
    EXPECT_EQ(x1.numberLabel.getText(), "NONE");
    EXPECT_EQ(x1.getColumnColour(), palette(gui_modules::grey5));
    EXPECT_EQ(x1.weightFader.getParameter(), nullptr);
    EXPECT_EQ(x1.weightFader.fillColour, grey4) << "an unbound column keeps no colour of its last channel";
}

TEST_F(InsertViewTest, AClickBesideTheExternalSourceSelectorHidesItWithoutChangingTheSource)
{
    apply("/ch.1.preins.ins=FX9");
    auto& view = makeView(true);
    auto& overlay = view.getExternalSource();
    auto* group = unit(8).param(0);
    auto* input = unit(8).param(1);
    // The overlay edits the two parameters given here, FX9's first as the group and its second as
    // the input; they are set before it shows.
    overlay.setTarget(group, input);
    overlay.setVisible(true);
    const int groupBefore = group->getIndex();
    const int inputBefore = input->getIndex();
    EXPECT_EQ(overlay.getSelector().getPosition(), juce::Point<int>(ExtFxSourceSelect::selectorX, 0));

    // The point must lie beside the selector. A click on the selector itself could choose a
    // source, and the two comparisons below would then mean something else.
    zarn::test::click(overlay, {100.0f, 200.0f});
    deliver();
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_EQ(group->getIndex(), groupBefore);
    EXPECT_EQ(input->getIndex(), inputBefore);
}

TEST_F(InsertViewTest, EveryPartStandsAsItsTableSays)
{
    using V = InsertView::Layout;
    // The list names the pairs that are allowed to meet, and every other overlap is reported. A
    // new part under the external source overlay needs its own entry here, as the overlay's pairs
    // are written out one by one.
    EXPECT_EQ(gui_modules::placementProblems(V::placements, channelViewWidth, channelViewHeight,
                                             {// Either the encoder pair or RESET shows, the mode switch or the FX
                                              // controls, the page or the columns; the overlay covers everything.
                                              {V::secondEncoder, V::resetButton},
                                              {V::fxType, V::xEnable},
                                              {V::fxType, V::yEnable},
                                              {V::fxPage, V::popOut},
                                              {V::fxPage, V::automixColumns},
                                              {V::popOut, V::automixColumns},
                                              {V::externalSource, V::insertSwitch},
                                              {V::externalSource, V::fxProcessor},
                                              {V::externalSource, V::fxMix},
                                              {V::externalSource, V::secondEncoder},
                                              {V::externalSource, V::resetButton},
                                              {V::externalSource, V::modeSwitch},
                                              {V::externalSource, V::fxType},
                                              {V::externalSource, V::xEnable},
                                              {V::externalSource, V::yEnable},
                                              {V::externalSource, V::setCust},
                                              {V::externalSource, V::smallReset},
                                              {V::externalSource, V::fxPage},
                                              {V::externalSource, V::popOut},
                                              {V::externalSource, V::automixColumns}}),
              std::vector<std::string>{});
    // The table alone proves nothing about the view, so a built one is compared with it too.
    auto& view = makeView(false);
    zarn::test::expectLaidOutFromTable(view, V::placements);

    using A = AmixField::Layout;
    // No pairs are allowed within a column, so its parts may not overlap at all.
    EXPECT_EQ(gui_modules::placementProblems(A::placements, AmixField::width, AmixField::height),
              std::vector<std::string>{});
    // No channel is in automix here, yet the column can be measured: the columns exist before a
    // channel is given to them.
    zarn::test::expectLaidOutFromTable(*view.getColumn(0), A::placements);
}
