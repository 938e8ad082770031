// The source editor page on a started tree: its tables, the connection list (not searched while hidden) and its
// jumps, the settings panel's
// holds and questions (and another page's question), INITIALIZE, the copy to marked sources, the channel selection,
// the group overlay, the user-signal pickers and the colour column.
#include "routing/SourceEdit.h"

#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "ae/Ciousersignal.h"
#include "ae/Csource.h"
#include "gui_modules/ListenerCount.h"
#include "ncl/Croot.h"
#include "popups/AlertWin.h"
#include "popups/PopupTestSupport.h"
#include "support/TickCounter.h"

namespace
{
class SourceEditTest : public zarn::test::PopupTest
{
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        group.defineInt("srcgrp", nullptr, 0, 1, 13);
        input.defineInt("srcin", nullptr, 0, 1, 64);
        outputIndex.defineInt("outidx", nullptr, 0, 1, 374);
        alertWin = &alert;
        holder.setSize(SourceEdit::width, SourceEdit::height);
        holder.addChildComponent(alert);
        alert.setBounds(holder.getLocalBounds());
    }

    void TearDown() override
    {
        page.reset();
        alertWin = nullptr;
        PopupTest::TearDown();
    }

    SourceEdit& makePage()
    {
        page = std::make_unique<SourceEdit>(SourceEditNodes::of(engine.get(), &group, &input, &outputIndex));
        holder.addAndMakeVisible(*page, 0);
        holder.addToDesktop(0);
        holder.setVisible(true);
        deliver();
        return *page;
    }

    /** Moves the page to a source as a pick in the picker does. */
    void pick(int groupNumber, int position)
    {
        group.setIndex(groupNumber - 1);
        input.setIndex(position);
        page->handleMessage(CallbackEvent(CallbackEvent::sourceSelectorDone, SourceSelector::pickedNotice, nullptr));
        deliver();
    }

    ae::Csource& source(int number) { return *engine->io->source(number); }
    void mark(std::initializer_list<int> boxes)
    {
        for (int i : boxes)
            page->picker.getGrid().tile(i).mark = true;
    }

    static void press(juce::Component& c, juce::Point<int> at)
    {
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), at.toFloat(), {}, 1.0f, 0.0f,
                                     0.0f, 0.0f, 0.0f, &c, &c, juce::Time::getCurrentTime(), at.toFloat(),
                                     juce::Time::getCurrentTime(), 1, false);
        c.mouseDown(event);
    }
    static void release(juce::Component& c, juce::Point<int> at)
    {
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), at.toFloat(), {}, 1.0f, 0.0f,
                                     0.0f, 0.0f, 0.0f, &c, &c, juce::Time::getCurrentTime(), at.toFloat(),
                                     juce::Time::getCurrentTime(), 1, false);
        c.mouseUp(event);
    }

    ncl::CparInt group{nullptr};
    ncl::CparInt input{nullptr};
    ncl::CparInt outputIndex{nullptr};
    AlertWin alert{AlertWin::confirm};
    juce::Component holder;
    std::unique_ptr<SourceEdit> page;
};

TEST_F(SourceEditTest, TheTablesPlaceEveryChild)
{
    auto& p = makePage();
    // The panels at x 704 reach past the page's right edge, as the page is drawn; the overlays lie over the rest.
    // The pickers, panels and the overlay lie over each other and are shown in turn; the panels at x 704 reach past
    // the page's right edge and the picker 4 pixels below it, clipped as the page is drawn.
    using E = SourceEdit::Layout;
    std::vector<gui_modules::AllowedOverlap> stacked;
    for (int a = 0; a < E::childCount; ++a)
        for (int b = 0; b < E::childCount; ++b)
            if (a != b && (a <= E::pickerOverlay || b == E::overlay || (a <= E::tabs && b <= E::tabs)))
                stacked.push_back({a, b});
    const std::vector<std::string> clipped = {"child 0 lies outside its parent", "child 1 lies outside its parent",
                                              "child 2 lies outside its parent", "child 3 lies outside its parent",
                                              "child 4 lies outside its parent", "child 6 lies outside its parent",
                                              "child 7 lies outside its parent"};
    EXPECT_EQ(
        gui_modules::placementProblems(SourceEdit::Layout::placements, SourceEdit::width, SourceEdit::height, stacked),
        clipped);

    // The panel's fields of the three source kinds share the right column; the two input labels share one place.
    using C = SourceControl::Layout;
    const std::vector<gui_modules::AllowedOverlap> shared = {{C::noConnections, C::connectionBoxes},
                                                             {C::monoLabel, C::meterScale},
                                                             {C::monoLabel, C::stereoLabel},
                                                             {C::oscillatorType, C::remoteDevice},
                                                             {C::oscillatorType, C::remoteSource},
                                                             {C::oscillatorType, C::mute},
                                                             {C::stripField, C::oscillatorLevel},
                                                             {C::sourceBox, C::oscillatorLevel},
                                                             {C::sourceBox, C::oscillatorFrequency},
                                                             {C::sourceBox, C::stripField},
                                                             {C::tapPoint, C::oscillatorFrequency},
                                                             {C::tapPoint, C::sourceBox},
                                                             {C::phantom, C::oscillatorLevel},
                                                             {C::phantom, C::oscillatorFrequency},
                                                             {C::polarity, C::oscillatorType},
                                                             {C::gain, C::oscillatorLevel},
                                                             {C::gain, C::oscillatorFrequency},
                                                             {C::gain, C::stripField},
                                                             {C::gain, C::sourceBox},
                                                             {C::gain, C::tapPoint},
                                                             {C::gain, C::sideBoth},
                                                             {C::gain, C::sideLeft},
                                                             {C::gain, C::sideRight}};
    EXPECT_EQ(gui_modules::placementProblems(SourceControl::Layout::placements, SourceControl::width,
                                             SourceControl::height, shared),
              std::vector<std::string>{});
    zarn::test::expectLaidOutFromTable(p, SourceEdit::Layout::placements, {}, zarn::test::TableRows::someNotBuilt);
    // Before a source arrives nothing has moved with what it shows.
    SourceControl panel(SourceEditNodes::of(engine.get(), &group, &input, &outputIndex), {});
    zarn::test::expectLaidOutFromTable(panel, SourceControl::Layout::placements);
}

TEST_F(SourceEditTest, TheConnectionListShowsFollowsAndJumps)
{
    run("/ch.5.in.conn.grp=LCL,/ch.5.in.conn.in=3,/ch.5.in.conn.altgrp=LCL,/ch.5.in.conn.altin=3");
    engine->io->outputs[2]->group->setIndex(1);
    engine->io->outputs[2]->input->setIndex(2);
    engine->waitIdle();
    auto& p = makePage();
    pick(1, 2);
    auto& panel = p.settings;
    ASSERT_EQ(panel.getSource(), &source(3));
    EXPECT_EQ(panel.getConnectionCount(), 3);
    EXPECT_FALSE(panel.noConnectionsLabel.isVisible());
    auto& mainBox = *panel.connectionBoxes[0];
    auto& altBox = *panel.connectionBoxes[1];
    EXPECT_EQ(altBox.getUse().kind, source_edit::UseKind::stripAlternate);
    EXPECT_EQ(altBox.getLowerX(), mainBox.getLowerX() + 3);
    EXPECT_EQ(panel.connectionBoxes[2]->getTagText(), "LCL 3");
    EXPECT_EQ(panel.connectionBoxes[2]->getUpperText(), "LOCAL OUT");

    // A rename of channel 5 shows at once.
    run("/ch.5.name=SNARE");
    deliver();
    EXPECT_EQ(mainBox.getUpperText(), "SNARE");

    press(altBox, {40, 40});
    EXPECT_EQ(local().selectedStrip->getIndex(), 4);
    EXPECT_EQ(local().pageIndex->getIndex(), 0);
    press(*panel.connectionBoxes[2], {40, 40});
    EXPECT_EQ(outputIndex.getIndex(), 2);
    EXPECT_EQ(local().pageIndex->getIndex(), 18);
    deliver();

    // A source used nowhere.
    pick(1, 10);
    EXPECT_EQ(p.sourceNumber.getIndex(), 11);
    EXPECT_EQ(panel.getSource(), &source(11));
    EXPECT_EQ(panel.getConnectionCount(), 0);
    EXPECT_TRUE(panel.noConnectionsLabel.isVisible());
    EXPECT_FALSE(mainBox.isVisible());
}

TEST_F(SourceEditTest, AHiddenPanelSearchesNoConnectionsAndSearchesOnItsFirstTickBackInSight)
{
    auto& p = makePage();
    pick(1, 2);
    auto& panel = p.settings;
    ASSERT_EQ(panel.getSource(), &source(3));
    ASSERT_EQ(panel.getConnectionCount(), 0);
    auto& trigger = *local().tickTrigger;
    const auto tick = [&] { zarn::test::tickNow(trigger); };
    tick();
    const int heard = zarn::test::countListeners(trigger);

    // A new user of the source notifies the panel of nothing: only the search finds it.
    p.setVisible(false);
    tick();
    EXPECT_LT(zarn::test::countListeners(trigger), heard);
    run("/ch.7.in.conn.grp=LCL,/ch.7.in.conn.in=3");
    for (int t = 0; t < 3 * SourceControl::searchTicks; ++t)
        tick();
    EXPECT_EQ(panel.getConnectionCount(), 0) << "out of sight nothing searches";

    // As before, the list shown is the one the panel last searched, until the first tick in sight searches.
    p.setVisible(true);
    EXPECT_EQ(zarn::test::countListeners(trigger), heard);
    EXPECT_EQ(panel.getConnectionCount(), 0);
    tick();
    EXPECT_EQ(panel.getConnectionCount(), 1);
    run("/ch.7.in.conn.grp=OFF");
}

TEST_F(SourceEditTest, HoldsApplyAndAskAndOnlyTheirOwnAnswerActs)
{
    auto& p = makePage();
    pick(3, 4);
    auto& panel = p.settings;
    auto& edited = source(ae::sourceGroup(3).start + 4);
    ASSERT_TRUE(panel.receiveButton.isVisible());

    // RCV CUST held for 500 ms: toggled at once, five ring segments, cleared on release, nothing asked.
    const auto receive = panel.receiveButton.getBounds().getCentre();
    press(panel, receive);
    EXPECT_TRUE(edited.receiveCustomisation->isOn());
    for (int k = 0; k < 5; ++k)
        panel.timerCallback();
    EXPECT_EQ(panel.receiveButton.holdSegments, 5);
    release(panel, receive);
    EXPECT_FALSE(panel.receiveButton.holdActive);
    EXPECT_FALSE(alert.isVisible());
    EXPECT_FALSE(source(ae::sourceGroup(3).start).receiveCustomisation->isOn());

    // An HA-remote key held for a second asks, and YES gives the whole group its step.
    edited.headampType->setIndex(1, ncl::force);
    deliver();
    ASSERT_TRUE(panel.remoteButtons[2]->isVisible());
    const auto key = panel.remoteButtons[2]->getBounds().getCentre();
    press(panel, key);
    EXPECT_EQ(edited.remote->getIndex(), 2);
    for (int k = 0; k < 9; ++k)
        panel.timerCallback();
    EXPECT_EQ(panel.remoteButtons[2]->holdSegments, 9);
    EXPECT_FALSE(alert.isVisible());
    panel.timerCallback();
    EXPECT_TRUE(alert.isVisible());
    EXPECT_EQ(alert.line1Label->getText(), "APPLY TO ALL");
    alert.button1->triggerClick();
    deliver();
    release(panel, key);
    EXPECT_FALSE(alert.isVisible());
    for (int i = 0; i < ae::sourceGroup(3).count; ++i)
        EXPECT_EQ(source(ae::sourceGroup(3).start + i).remote->getIndex(), 2) << i;
    EXPECT_EQ(source(ae::sourceGroup(4).start).remote->getIndex(), 0);

    // Another page's question with the same code changes no source.
    struct OtherPage : juce::Button::Listener
    {
        void buttonClicked(juce::Button*) override { ++answers; }
        int answers = 0;
    } other;
    edited.receiveCustomisation->setIndex(1);
    alert.setKind(AlertWin::question, true);
    alert.setQuestion(&other, SourceControl::receiveToAllQuestion);
    alert.setVisible(true);
    alert.button1->triggerClick();
    deliver();
    EXPECT_EQ(other.answers, 1);
    EXPECT_FALSE(source(ae::sourceGroup(3).start).receiveCustomisation->isOn());
}

TEST_F(SourceEditTest, InitializeResetsTheMarkedSourcesOnly)
{
    run("/io.in.LCL.3.name=A,/io.in.LCL.5.name=B,/io.in.LCL.7.name=C,/io.in.LCL.2.name=D");
    run("/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=5,/ch.2.in.conn.altgrp=LCL,/ch.2.in.conn.altin=5");
    auto& p = makePage();
    // The picker marks the edited source's box itself: it is one of the three.
    pick(1, 2);
    ASSERT_TRUE(p.picker.isSelected(2));
    mark({4, 6});
    p.settings.initializeButton.triggerClick();
    deliver();
    ASSERT_TRUE(alert.isVisible());
    EXPECT_EQ(alert.line3Label->getText(), "(SOURCE WILL BE DISCONNECTED)");
    alert.button1->triggerClick();
    deliver();
    engine->waitIdle();
    EXPECT_STREQ(ncl::textOf(source(3).name), "");
    EXPECT_STREQ(ncl::textOf(source(5).name), "");
    EXPECT_STREQ(ncl::textOf(source(7).name), "");
    EXPECT_STREQ(ncl::textOf(source(2).name), "D");
    EXPECT_EQ(ncl::indexOf(engine->channels[0]->input->mainId), 0);
    EXPECT_EQ(ncl::indexOf(engine->channels[1]->input->altId), 0);
}

TEST_F(SourceEditTest, EditsOfTheEditedSourceReachTheMarkedOnes)
{
    auto& p = makePage();
    pick(1, 0);
    mark({1, 3, 5});
    source(1).name->setFromText("LEAD");
    deliver();
    for (int n : {2, 4, 6})
        EXPECT_STREQ(ncl::textOf(source(n).name), "LEAD") << n;
    EXPECT_STRNE(ncl::textOf(source(3).name), "LEAD");
    EXPECT_STRNE(ncl::textOf(source(ae::sourceGroup(2).start + 1).name), "LEAD");

    // Refreshing the panel changes nothing, so it copies nothing.
    source(1).gain->setValue(24.0f, ncl::force);
    deliver();
    source(4).gain->setValue(6.0f, ncl::force);
    const float kept = source(4).gain->getValue();
    ASSERT_NE(kept, source(1).gain->getValue());
    p.settings.refresh(SourceControl::newSource);
    p.settings.refresh(SourceControl::headAmp);
    deliver();
    EXPECT_EQ(source(4).gain->getValue(), kept);

    // A mute from the console is copied too.
    source(1).mute->setIndex(1, ncl::noForce, ncl::Croot::consoleSource);
    deliver();
    EXPECT_TRUE(source(4).mute->isOn());
    EXPECT_FALSE(source(3).mute->isOn());
}

TEST_F(SourceEditTest, TheChannelSelectionAndThePickerMoveThePage)
{
    auto& p = makePage();
    pick(1, 0);
    const int before = p.sourceNumber.getIndex();
    // A bus, and a channel without a source, leave the page alone.
    local().selectedStrip->setIndex(50);
    local().selectedStrip->setIndex(9);
    deliver();
    EXPECT_EQ(p.sourceNumber.getIndex(), before);

    run("/ch.4.in.conn.grp=USB,/ch.4.in.conn.in=6");
    local().selectedStrip->setIndex(3);
    deliver();
    EXPECT_EQ(group.getIndex(), 6);
    EXPECT_EQ(input.getIndex(), 5);
    EXPECT_EQ(p.picker.getPage(), 6);
    EXPECT_EQ(p.sourceNumber.getIndex(), ae::sourceGroup(7).start + 5);

    // The picker shows another group: the right part dims until a source of it is picked.
    p.picker.getPageParameter().setIndex(2);
    p.handleMessage(CallbackEvent(CallbackEvent::sourceSelectorDone, SourceSelector::pageChangedNotice,
                                  &p.picker.getPageParameter()));
    EXPECT_TRUE(p.overlay.isVisible());
    pick(3, 1);
    EXPECT_FALSE(p.overlay.isVisible());

    // Picking the edited source again turns the icon selector to its icon's page only.
    source(p.sourceNumber.getIndex()).icon->setIndex(305);
    gui_modules::iconPage().setIndex(0);
    pick(3, 1);
    EXPECT_EQ(gui_modules::IconSelector::shownPage(), 3);
}

TEST_F(SourceEditTest, PopupLevelOpensTheUserSignalPickers)
{
    auto& p = makePage();
    pick(1, 0);
    local().popupIndex->setIndex(1);
    deliver();
    EXPECT_FALSE(p.directPicker.isVisible());
    EXPECT_FALSE(p.pickerOverlay.isVisible());

    pick(12, 2);
    local().popupIndex->setIndex(0);
    local().popupIndex->setIndex(1);
    deliver();
    EXPECT_TRUE(p.directPicker.isVisible());
    local().popupIndex->setIndex(0);
    deliver();
    EXPECT_FALSE(p.directPicker.isVisible());

    pick(12, 29);
    local().popupIndex->setIndex(1);
    deliver();
    EXPECT_TRUE(p.pickerOverlay.isVisible());
    local().popupIndex->setIndex(0);
    deliver();
    EXPECT_FALSE(p.pickerOverlay.isVisible());
}

TEST_F(SourceEditTest, TheColourColumnPicksBySwatch)
{
    auto& p = makePage();
    pick(1, 0);
    p.sourceTab.setIndex(SourceEdit::iconColourTab);
    deliver();
    ASSERT_TRUE(p.iconColour.isVisible());
    press(p.iconColour, {491, 10});
    EXPECT_EQ(source(1).colour->getIndex(), source_edit::swatchOrder[0]);
    press(p.iconColour, {492, 10});
    EXPECT_EQ(source(1).colour->getIndex(), source_edit::swatchOrder[9]);
    press(p.iconColour, {470, 382});
    EXPECT_EQ(source(1).colour->getIndex(), source_edit::swatchOrder[9]);
}
} // namespace
