// The setup page and its fields, the mix assignment pop-up and the input page's feed and direct-input panels: what
// each strip kind shows, the pages the titles and badges open, the dots following the sends on the fifth tick (and
// not while hidden), the pop-up's tiles and APPLY, and pictures of a channel's and a matrix's setup page and of the
// pop-up.
#include "views/SetupView.h"

#include "ae/Caeconfig.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cchsend.h"
#include "ae/Cinsert.h"
#include "ae/Cio.h"
#include "ae/Cmtxdirect.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/Csource.h"
#include "ce/Clocal.h"
#include "gui_modules/ListenerCount.h"
#include "popups/PopupTestSupport.h"
#include "popups/SourceTagBox.h"
#include "strips/StripNodes.h"
#include "support/PlacementChecks.h"
#include "support/RepaintRecorder.h"
#include "support/ShownOnDesktop.h"
#include "support/WrittenPicture.h"
#include "views/InputView.h"
#include "views/SetupMixAssignSelect.h"

#include <algorithm>
#include <chrono>
#include <mutex>

namespace
{
// Strip indices run through all kinds in one sequence: 40 channels, 8 auxes, 16 buses, 4 mains and
// 8 matrices, so the last matrix is 68 + 7 = 75. The dot counts below follow from these numbers.
constexpr int channel1 = 0;
constexpr int aux1 = 40;
constexpr int bus1 = 48;
constexpr int bus5 = 52;
constexpr int main1 = 64;
constexpr int matrix1 = 68;
constexpr int lastMatrix = 75;

// Each test starts with channel 1 selected and no pop-up open. The helpers deliver their changes
// themselves; a test that writes a node directly has to call deliver(), or follow the write with a
// helper that does.
class SetupViewTest : public zarn::test::PopupTest
{
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        local().popupIndex->setIndex(0);
        select(channel1);
    }

    void select(int strip)
    {
        selection().setIndex(strip, ncl::noForce, ncl::editorSource);
        deliver();
    }

    // The view is shown explicitly because a JUCE component starts out invisible. It is not put on
    // a desktop here; tests that need it on screen do so themselves.
    std::unique_ptr<SetupView> build()
    {
        auto view = std::make_unique<SetupView>(1206, 438, local());
        view->setVisible(true);
        return view;
    }

    int visibleDots(SetupView& view)
    {
        int n = 0;
        for (int i = 0; i < SetupView::dotCount; ++i)
            n += view.dot(i).isVisible() ? 1 : 0;
        return n;
    }

    // Each tick is delivered before the next is sent, so a view that counts ticks sees as many as
    // were asked for and not several merged into one.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
        {
            local().tickTrigger->notifyChange();
            deliver();
        }
    }
};
} // namespace

TEST_F(SetupViewTest, PlacedFromItsTable)
{
    auto view = build();
    using L = SetupView::Layout;
    std::vector<gui_modules::AllowedOverlap> allowed{
        {L::sourceBox, L::sourceArea}, {L::soloBusCaption, L::soloSafeCaption},
        {L::soloBus, L::soloSafe},     {L::filterCurve, L::eqCurve},
        {L::eqArea, L::eqCurve},       {L::eqArea, L::filterCurve}};
    // The settings panel and the overlay lie over the other parts, so both may cover each id below
    // L::settings. The loops here go by ranges of ids: a part added to the layout inside such a
    // range has its overlaps allowed as well.
    for (int child = 0; child < L::settings; ++child)
    {
        allowed.push_back({L::settings, child});
        allowed.push_back({L::overlay, child});
    }
    allowed.push_back({L::overlay, L::settings});
    // The dots stand where a channel's input stands; they and their captions lie on their click area.
    for (int dot = L::channelCaption; dot <= L::dotArea; ++dot)
    {
        // Both loops include their last id. A dot and a channel's input parts are not shown
        // together, so sharing the same place does no harm.
        for (int input = L::sourceBox; input <= L::aesLabel; ++input)
            allowed.push_back({dot, input});
        for (int badge = L::gateBadge; badge <= L::eqBadge; ++badge)
            allowed.push_back({dot, badge});
        allowed.push_back({dot, L::dotArea});
    }
    // With the allowed pairs complete, any other problem in the table comes back as a text, and
    // the list has to be empty.
    allowed.push_back({L::phantom, L::aesLabel});
    EXPECT_EQ(gui_modules::placementProblems(L::placements, 1206, 438, allowed), std::vector<std::string>{});
}

TEST_F(SetupViewTest, EachKindShowsItsPartsAndDots)
{
    auto view = build();
    EXPECT_TRUE(view->filterTitle.isVisible());
    EXPECT_TRUE(view->source.isVisible());
    EXPECT_EQ(visibleDots(*view), 0);

    select(bus1);
    EXPECT_FALSE(view->filterTitle.isVisible());
    EXPECT_FALSE(view->source.isVisible());
    EXPECT_FALSE(view->lowCut.isVisible());
    // One dot for each strip that can feed the bus: 40 channels, 8 auxes and 16 buses, 64 in all.
    // A matrix also takes the 4 mains, which makes 68.
    EXPECT_EQ(visibleDots(*view), 40 + 8 + 16);
    EXPECT_TRUE(view->dotArea.isVisible());
    // The pan control is moved by strip kind and does not stand at one fixed place: x 812 for a
    // bus and 828 for a main.
    EXPECT_EQ(view->pan.getX(), 812);

    select(main1);
    EXPECT_EQ(visibleDots(*view), 40 + 8 + 16);
    EXPECT_EQ(view->pan.getX(), 828);
    select(matrix1);
    EXPECT_EQ(visibleDots(*view), 40 + 8 + 16 + 4);
}

TEST_F(SetupViewTest, AnAuxInMsModeWarnsUntilItsModeOrTheStripChanges)
{
    auto& mode = *stripNode(aux1).input->mode;
    // Set before the view exists and while a channel is selected, so the warning must come from
    // reading the mode at the moment the aux is selected, not only from hearing it change.
    mode.setIndex(2);
    auto view = build();
    select(aux1);
    EXPECT_TRUE(view->showsMsWarning());
    mode.setIndex(1);
    deliver();
    EXPECT_FALSE(view->showsMsWarning());
    mode.setIndex(2);
    deliver();
    EXPECT_TRUE(view->showsMsWarning());
    // The next aux has its own mode, which this test has not touched. The first aux still stands
    // at 2, so a view that kept listening to the old strip would go on warning.
    select(aux1 + 1);
    EXPECT_FALSE(view->showsMsWarning());
}

TEST_F(SetupViewTest, SoloSwitchesFollowTheSoloModeAndTheStrip)
{
    auto& mode = *engine->config->solo->mode;
    auto view = build();
    struct Case
    {
        int mode;
        int strip;
        bool bus;
        bool safe;
    };
    // The first three cases keep channel 1 selected, so there the view has to react to the solo
    // mode alone. The last keeps mode 2 and changes only the strip, which must hide the safe
    // switch.
    for (const auto& c : {Case{0, channel1, true, false}, Case{1, channel1, false, false},
                          Case{2, channel1, false, true}, Case{2, bus1, false, false}})
    {
        // No deliver() of its own: the one inside select() on the next line passes the mode on
        // too.
        mode.setIndex(c.mode);
        select(c.strip);
        // Mode and strip are packed into one number for the failure text: 248 is mode 2 with strip
        // 48.
        SCOPED_TRACE(c.mode * 100 + c.strip);
        EXPECT_EQ(view->soloBus.isVisible(), c.bus);
        EXPECT_EQ(view->soloSafe.isVisible(), c.safe);
    }
    mode.setIndex(0);
    deliver();
}

TEST_F(SetupViewTest, ThePreInsertBadgeNeedsItsStateOk)
{
    auto& insert = *stripNode(channel1).preInsert;
    insert.on->setIndex(1);
    insert.ins->setIndex(1);
    // The tree works out the insert's state itself from these: it must be done before the test sets one.
    deliver();
    auto view = build();
    // The insert stays on and assigned throughout, so only its state can hide the badge. The
    // states on both sides of 1 are tried, as a test for "not zero" would wrongly let 2 through.
    for (int state : {0, 2})
    {
        insert.state->setIndex(state, ncl::force);
        deliver();
        EXPECT_FALSE(view->badges[2]->isVisible()) << state;
    }
    insert.state->setIndex(1, ncl::force);
    deliver();
    EXPECT_TRUE(view->badges[2]->isVisible());
}

TEST_F(SetupViewTest, TitlesAndBadgesOpenTheirPagesAndTheSourceTileTheOverlay)
{
    auto view = build();
    page().setIndex(0);
    deliver();
    clickAt(*view, 800, 20);
    // Opening a page from here also stores the page that was left, which is page 0 in this case.
    EXPECT_EQ(local().localState->oldPage->getIndex(), 0);
    EXPECT_EQ(page().getIndex(), SetupView::filterPage);
    // Each key with the page it must open. The badges do not follow the page numbers in order:
    // badge 2 opens page 5, and badge 4 opens the same page 4 as the EQ title.
    const std::pair<juce::Button*, int> keys[] = {
        {&view->inputTitle, 1},     {&view->mainTitle, 7},      {&view->eqTitle, 4},        {view->badges[0].get(), 2},
        {view->badges[1].get(), 3}, {view->badges[2].get(), 5}, {view->badges[3].get(), 6}, {view->badges[4].get(), 4}};
    for (const auto& [key, expected] : keys)
    {
        // Back to 0 before each key, so a key that does nothing cannot pass on the page its
        // predecessor opened.
        page().setIndex(0);
        key->triggerClick();
        deliver();
        EXPECT_EQ(page().getIndex(), expected);
    }
    view->sourceArea.triggerClick();
    deliver();
    // The tile only writes the pop-up index; the overlay becoming visible shows that the view
    // follows that index.
    EXPECT_EQ(local().popupIndex->getIndex(), SetupView::sourcePopup);
    EXPECT_TRUE(view->overlay.isVisible());
    local().popupIndex->setIndex(0);
    deliver();
}

TEST_F(SetupViewTest, DotsFollowASendOnTheFifthTickAndANewSelectionAtOnce)
{
    // Slot 16 is the first one after the sixteen bus sends, so this is channel 4's send to matrix
    // 1. Its dot has the strip's own index, 3.
    auto& send = *stripNode(3).send[16];
    send.on->setIndex(0);
    send.level->setValue(0.0f);
    send.mode->setIndex(ae::Cchsend::modePost);
    select(matrix1);
    auto view = build();
    // Out of sight the dots follow no ticks, so the view has to be on a desktop for this test.
    const zarn::test::ShownOnDesktop onScreen(*view);
    auto& dot = view->dot(3);
    EXPECT_EQ(dot.getColour(), strips::sendDotOffColour);
    // The sends have no listener: the dot catches up within five ticks.
    send.on->setIndex(1);
    tick(5);
    EXPECT_EQ(dot.getColour(), strips::sendPostColour);
    // No tick is sent from here on: the new colour has to come from selecting the matrix again,
    // which reads the sends at once.
    send.on->setIndex(0);
    select(bus1);
    select(matrix1);
    EXPECT_EQ(dot.getColour(), strips::sendDotOffColour);

    // An unchanged state costs no repaint.
    auto* recorder = new zarn::test::RepaintRecorder(dot);
    // The dot now owns the recorder and deletes it when another image is set, so the pointer must
    // not be used after the nullptr call at the end of the test.
    dot.setCachedComponentImage(recorder);
    // Attaching the recorder can itself ask for a repaint, so the list is emptied before the call
    // that is being tested.
    recorder->areas.clear();
    view->showDots();
    EXPECT_TRUE(recorder->areas.empty());

    const auto start = std::chrono::steady_clock::now();
    constexpr int rounds = 100;
    for (int i = 0; i < rounds; ++i)
        view->showDots();
    // The total for all rounds in microseconds, shared out below: 500 over 100 rounds prints as
    // 5.0. It is only printed; no expectation depends on the speed of the machine.
    const auto took = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ figures  ] recolouring 68 dots: %.1f us a tick\n", took / rounds);
    dot.setCachedComponentImage(nullptr);
}

TEST_F(SetupViewTest, AHiddenViewsDotsFollowNoTickAndAreRecolouredTheMomentItShowsAgain)
{
    auto& send = *stripNode(3).send[16];
    send.on->setIndex(0);
    send.level->setValue(0.0f);
    send.mode->setIndex(ae::Cchsend::modePost);
    select(matrix1);
    juce::Component window;
    window.setSize(1206, 438);
    // The window goes on the desktop, and each view is shown and hidden inside it. A view can thus
    // go out of sight while its parent stays on screen.
    const zarn::test::ShownOnDesktop onScreen(window);
    auto setupView = build();
    auto inputView = std::make_unique<InputView>(1206, 438, selection(), *local().popupIndex, page());
    // A matrix shows no source tiles: of the view's listeners only its phantom key's, which counts the ticks of a
    // hold, hears the tick out of sight.
    struct Row
    {
        const char* name;
        juce::Component& view;
        SetupViewSendDot& dot;
    };
    const Row rows[] = {{"setup", *setupView, setupView->dot(3)}, {"input", *inputView, *inputView->feedDots[3]}};
    auto& trigger = *local().tickTrigger;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The views take turns as the window's child; the end of the loop removes each one before
        // the next is added.
        window.addAndMakeVisible(row.view);
        select(matrix1);
        tick(1);
        ASSERT_EQ(row.dot.getColour(), strips::sendDotOffColour);
        // Counted while the view is shown, as the number to compare with after hiding and after
        // showing again.
        const int heard = zarn::test::countListeners(trigger);

        row.view.setVisible(false);
        // This one tick gives the view the chance to find itself hidden; after it exactly one
        // listener fewer is left on the trigger.
        tick(1);
        EXPECT_EQ(zarn::test::countListeners(trigger), heard - 1);
        send.on->setIndex(1);
        // Three full periods, so a view that was still counting would have reached its reading
        // tick whatever count it started from.
        tick(3 * SendDotTicks::period);
        EXPECT_EQ(row.dot.getColour(), strips::sendDotOffColour) << "out of sight nothing reads the sends";

        // Shown, the view recolours its dots before anything paints them, not on a later tick.
        row.view.setVisible(true);
        // There is neither a tick nor a deliver() between showing and this check, so the
        // recolouring has to happen within setVisible() itself.
        EXPECT_EQ(row.dot.getColour(), strips::sendPostColour);
        EXPECT_EQ(zarn::test::countListeners(trigger), heard);
        // The second view needs the same starting point, a send that is off.
        send.on->setIndex(0);
        window.removeChildComponent(&row.view);
    }
}

TEST_F(SetupViewTest, MainSendBoxesByLevelPreAndOff)
{
    using gui_modules::grey0;
    using gui_modules::grey5;
    using gui_modules::grey8;
    using gui_modules::palette;
    struct Case
    {
        const char* commands;
        juce::uint32 box;
        juce::uint32 text;
    };
    // The unity window is +-0.5 dB: 0.6 dB lies just outside it on either side.
    const Case cases[] = {
        {"/ch.1.main.1.on=1,/ch.1.main.1.pre=0,/ch.1.main.1.lvl=0.3", 0xff3e63cc, palette[grey8]},
        {"/ch.1.main.1.on=1,/ch.1.main.1.pre=0,/ch.1.main.1.lvl=-0.6", palette[grey5], palette[grey8]},
        {"/ch.1.main.1.on=1,/ch.1.main.1.pre=0,/ch.1.main.1.lvl=0.6", 0xffff7a7a, palette[grey8]},
        {"/ch.1.main.1.on=1,/ch.1.main.1.pre=1,/ch.1.main.1.lvl=-40", 0xffe02040, palette[grey8]},
        {"/ch.1.main.1.on=0,/ch.1.main.1.pre=0,/ch.1.main.1.lvl=0", palette[grey0], palette[grey5]},
        {"/ch.1.main.1.on=1,/ch.1.main.1.pre=1,/ch.1.main.1.lvl=-oo", palette[grey0], palette[grey5]},
    };
    SetupMainFaders boxes(16, 70);
    // The strip is set once, before any command, so the boxes have to hear each later change of
    // the send themselves.
    boxes.setStrip(channel1);
    // Each row sets on, pre and level, so none depends on the one before. A post send is coloured
    // by level: 0.3 counts as unity, -0.6 as below and 0.6 as above. A pre send has its own colour
    // even at -40. At -oo it looks like one that is off, although its switch is on.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.commands);
        apply(c.commands);
        const auto& box = boxes.box(0);
        // The box has the same colour in each of its button states, so hovering or pressing does
        // not change what it says about the send.
        for (auto colour : box.stateColours)
            EXPECT_EQ(colour, c.box);
        EXPECT_EQ(box.textColour.getARGB(), c.text);
    }
    // A main has no sends to the mains, so the boxes hide themselves.
    boxes.setStrip(main1);
    EXPECT_FALSE(boxes.isVisible());
}

TEST_F(SetupViewTest, TagBoxNamesDcasAndMuteGroupsAndShowsOtherTagsAsTheyAre)
{
    auto& tags = *stripNode(channel1).tags;
    apply("/dca.1.name=Drums");
    tags.setFromText("#D3,#M2,#D1,Stage", -1, ncl::noForce, ncl::editorSource);
    deliver();
    SetupTagBox box;
    box.setTags(&tags);
    // DCA 1 was named above, so its tag shows "Drums"; DCA 3 shows its number instead. The slots
    // keep the order of the tag text and are not sorted by kind.
    const juce::String shown[] = {"DCA 3", "MGRP 2", "Drums", "Stage"};
    for (int slot = 0; slot < 4; ++slot)
    {
        EXPECT_EQ(box.slotText(slot), shown[slot]) << slot;
        EXPECT_EQ(box.slotColour(slot), tagColour(tags.getTagHash((unsigned) slot), false, nullptr, nullptr)) << slot;
    }
    // Slot 4 lies past the last of the four tags. An empty slot answers with colour 0 and can
    // still be asked for.
    EXPECT_EQ(box.slotColour(4), 0u);
    // The box follows its tags.
    tags.setFromText("Wedge", -1, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(box.slotText(0), "Wedge");
    // The new text holds a single tag, so slot 1, which showed the mute group before, must be
    // empty again.
    EXPECT_EQ(box.slotColour(1), 0u);
}

TEST_F(SetupViewTest, InputPagePanelsByKindAndTheDirectInput)
{
    auto view = std::make_unique<InputView>(1206, 438, selection(), *local().popupIndex, page());
    view->setVisible(true);
    // The lambda takes the view by reference and counts afresh at each call, so one lambda serves
    // all three strip kinds.
    auto dotsShown = [&view]
    {
        int n = 0;
        for (auto& d : view->feedDots)
            n += d->isVisible() ? 1 : 0;
        return n;
    };
    select(bus1);
    EXPECT_EQ(dotsShown(), 64);
    EXPECT_FALSE(view->directTiles[0]->isVisible());
    select(main1);
    EXPECT_EQ(dotsShown(), 64);
    select(matrix1);
    EXPECT_EQ(dotsShown(), 68);
    EXPECT_TRUE(view->directTiles[0]->isVisible());

    auto& direct = *stripNode(matrix1).direct;
    direct.in->setIndex(ae::Cmtxdirect::inputMonitorSpeakers);
    // An input is chosen but the direct input is off, so no tile may look active, the chosen one
    // included.
    direct.on->setIndex(0);
    deliver();
    for (auto& tile : view->directTiles)
        EXPECT_FALSE(tile->isActive());
    const auto shot = zarn::test::snapshot(*view);
    const auto tile3 = view->directTiles[2]->getBounds();
    // The choice still shows while off, as an outline just outside the third tile. The probe
    // stands two pixels left of the tile's edge at half its height.
    EXPECT_EQ(shot.getPixelAt(tile3.getX() - 2, tile3.getCentreY()), juce::Colour(InputView::directOffOutline));

    // The first AES/EBU input renamed retitles tile 1 at once.
    engine->io->source(389)->name->setFromText("STUDIO");
    deliver();
    EXPECT_EQ(view->directTiles[0]->getTitle(), "STUDIO");

    // A click with a channel selected changes nothing.
    select(channel1);
    // The handler is called directly, so no hit test can keep the press away: the tile itself has
    // to refuse it. The node checked afterwards is still the matrix's.
    view->directTiles[0]->mouseDown(juce::MouseEvent(
        juce::Desktop::getInstance().getMainMouseSource(), {}, juce::ModifierKeys(), 0, 0, 0, 0, 0,
        view->directTiles[0].get(), view->directTiles[0].get(), juce::Time(), {}, juce::Time(), 1, false));
    EXPECT_EQ(direct.in->getIndex(), ae::Cmtxdirect::inputMonitorSpeakers);
}

TEST_F(SetupViewTest, MixAssignmentTilesAllChannelsApplyAndStepping)
{
    select(bus5);
    SetupMixAssignSelect selector(selection(), viewParameters());
    // The selector opens in this order: reset() to bring its tiles and rows to their starting
    // state, then the showing.
    selector.reset();
    selector.setVisible(true);
    EXPECT_EQ(selector.getTitle(), "BUS 5 FEED CONFIGURATION");
    int shown = 0;
    for (int t = 0; t < mixassign::tileCount; ++t)
        shown += selector.tile(t)->isVisible() ? 1 : 0;
    // The 64 strips that can feed a bus, less bus 5 itself.
    EXPECT_EQ(shown, 63);
    EXPECT_FALSE(selector.applyButton().isEnabled());

    selector.allChannelsButton().triggerClick();
    deliver();
    // "All channels" takes in the auxes too: tiles 0 to 39 are the channels and 40 to 47 the
    // auxes. The buses stay unmarked.
    for (int t = 0; t < mixassign::tileCount; ++t)
        EXPECT_EQ(selector.tile(t)->isSelected(), t < 48) << t;

    // Marked tiles alone do not enable APPLY; at least one of the rows must hold a choice to be
    // written.
    viewParameters().mixAssignEnable.setIndex(mixassign::Choices::enableOn);
    deliver();
    EXPECT_TRUE(selector.applyButton().isEnabled());
    selector.applyButton().triggerClick();
    deliver();
    // Channel 4 stands for the marked tiles: its slot 4 is the send to bus 5.
    EXPECT_TRUE(stripNode(3).send[4]->on->isOn());
    // APPLY puts its rows back to 0, and with nothing left to write the button goes dead again.
    EXPECT_EQ(viewParameters().mixAssignEnable.getIndex(), 0);
    EXPECT_FALSE(selector.applyButton().isEnabled());

    select(bus1);
    // Stepping stops at both ends and does not wrap round: bus 1 has no predecessor and matrix 8
    // no successor, so the selection stays.
    selector.previousButton().triggerClick();
    deliver();
    EXPECT_EQ(selection().getIndex(), bus1);
    select(lastMatrix);
    selector.nextButton().triggerClick();
    deliver();
    EXPECT_EQ(selection().getIndex(), lastMatrix);
    EXPECT_EQ(selector.getTitle(), "MATRIX 8 FEED CONFIGURATION");
    select(channel1);
    // A channel is not fed by other strips, so the selector closes itself when one is selected.
    EXPECT_FALSE(selector.isVisible());
}

TEST_F(SetupViewTest, ApplyWritesTheMarkedTilesInTileOrderRowByRow)
{
    // What the tree queues for the link, in its order.
    struct Sink
    {
        // Static because the tree takes a plain function with a context pointer; the pointer
        // brings the sink back. The lock keeps the list whole should the call come from another
        // thread.
        static void take(void* context, ncl::Cnode* node)
        {
            auto& sink = *static_cast<Sink*>(context);
            const std::lock_guard<std::mutex> lock(sink.mutex);
            sink.queued.push_back(node);
        }
        std::mutex mutex;
        std::vector<ncl::Cnode*> queued;
    } sink;
    constexpr int sinkSlot = ncl::Croot::maxSinks;
    constexpr int first = 3;
    constexpr int second = 9;
    // Both sends start from values that APPLY is going to change, so each of the five writes is a
    // real change.
    for (int s : {first, second})
    {
        auto& send = *stripNode(s).send[16];
        send.mode->setIndex(ae::Cchsend::modePost);
        send.preOn->setIndex(0);
        send.level->setIndex(0);
        send.panLink->setIndex(0);
        send.on->setIndex(0);
    }
    select(matrix1);
    SetupMixAssignSelect selector(selection(), viewParameters());
    selector.reset();
    // The later tile is marked first, so the expected order, 3 before 9, can only come from the
    // tiles and not from the order of marking.
    selector.tile(second)->setSelected(true);
    selector.tile(first)->setSelected(true);
    using C = mixassign::Choices;
    auto& rows = viewParameters();
    rows.mixAssignSendMode.setIndex(C::tapOrPreMode);
    rows.mixAssignIgnoreMute.setIndex(C::ignoreOn);
    rows.mixAssignLevel.setIndex(C::levelMinus10);
    rows.mixAssignPanning.setIndex(C::panLinked);
    rows.mixAssignEnable.setIndex(C::enableOn);
    deliver();

    // Registered only now, after the preparations have been delivered, so that the list starts
    // with what APPLY writes.
    ASSERT_EQ(engine->registerSink(sinkSlot, &sink, &Sink::take), ncl::statusOk);
    selector.applyButton().triggerClick();
    deliver();
    // The sink is a local variable and the tree holds its address, so it has to be taken out
    // before the test ends. The deliver() before this line lets the click do its writing first.
    engine->registerSink(sinkSlot, nullptr, nullptr);

    // Ten nodes in all: the five rows of strip 3, then those of strip 9. The on switch comes last
    // in each, so a send is switched on only once its other settings are in place.
    std::vector<ncl::Cnode*> expected;
    for (int s : {first, second})
    {
        auto& send = *stripNode(s).send[16];
        for (ncl::Cnode* row :
             std::initializer_list<ncl::Cnode*>{send.mode, send.preOn, send.level, send.panLink, send.on})
            expected.push_back(row);
    }
    // A linked pan is written by the send itself when its link turns on: only the rows' own writes count here.
    std::vector<ncl::Cnode*> rowWrites;
    for (auto* node : sink.queued)
        if (std::find(expected.begin(), expected.end(), node) != expected.end())
            rowWrites.push_back(node);
    // The whole lists are compared, so a row that is missing, written twice or out of order fails
    // the test.
    EXPECT_EQ(rowWrites, expected);
    EXPECT_FLOAT_EQ(stripNode(second).send[16]->level->getValue(), -10.0f);
    for (auto* row : {&rows.mixAssignSendMode, &rows.mixAssignIgnoreMute, &rows.mixAssignLevel, &rows.mixAssignPanning,
                      &rows.mixAssignEnable})
        EXPECT_EQ(row->getIndex(), 0);
}

// This test holds no expectations of its own; it writes the pictures for someone to look at. The
// second setup picture reuses the same view, so it also shows how the page looks after changing
// from a channel to a matrix.
TEST_F(SetupViewTest, PicturesOfAChannelAndAMatrixSetupPageAndOfTheMixAssignment)
{
    auto view = build();
    zarn::test::writePicture(zarn::test::snapshot(*view), "setup_channel.png");
    select(matrix1);
    zarn::test::writePicture(zarn::test::snapshot(*view), "setup_matrix.png");
    SetupMixAssignSelect selector(selection(), viewParameters());
    selector.reset();
    selector.setVisible(true);
    zarn::test::writePicture(zarn::test::snapshot(selector), "mix_assignment.png");
}
