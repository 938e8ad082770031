// The input page and its source overlay: what each strip kind shows, the head amp controls of the main source, the
// meter layout, the pop-up index opening the overlay, the overlay's copy gesture, and the delay texts and scale
// labels of both the input and the main sends views.
#include "views/InputView.h"

#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cio.h"
#include "ae/Coutdly.h"
#include "ae/Csource.h"
#include "gui_modules/MouseGestures.h"
#include "popups/PopupTestSupport.h"
#include "support/ComponentShot.h"
#include "support/PlacementChecks.h"
#include "support/RecordingDriver.h"
#include "views/DelayBlock.h"
#include "views/MainView.h"

#include <memory>

namespace
{
// Strip indexes as the selection parameter holds them, counted from 0 while the commands count
// from 1: "/ch.1" is strip 0. Auxes start at 40, buses at 48, mains at 64 and matrices at 68, so a
// later strip of a kind is its start plus its number less one.
constexpr int channel1 = 0;
constexpr int aux1 = 40;
constexpr int bus1 = 48;
constexpr int main1 = 64;
constexpr int matrix1 = 68;

// The tests write parameters as the editor would (ncl::editorSource), call deliver() so that the
// view hears of the change, and only then read the view's parts. A check placed before deliver()
// would see the state of the previous step.
class InputViewTest : public zarn::test::PopupTest
{
protected:
    void SetUp() override
    {
        // The base comes first, as popup() and selection() reach the parameters through what it
        // sets up. Index 0 and channel 1 then give the tests a known start: the overlay closed, on
        // a strip that has sources.
        PopupTest::SetUp();
        popup().setIndex(0);
        select(channel1);
    }

    // Takes the strip index, not the console's number: select(bus1) writes 48. It delivers before
    // it returns, so a caller can check the view on the next line.
    void select(int strip)
    {
        selection().setIndex(strip, ncl::noForce, ncl::editorSource);
        deliver();
    }

    // One parameter carries both whether the overlay is open and what it edits: 0 closes it, 1
    // opens it on the main source, 2 on the alternative one.
    ncl::Cpar& popup() { return *local().popupIndex; }

    std::unique_ptr<InputView> build()
    {
        // The view has no window here, so isShowing() would stay false; the tests ask isVisible(),
        // which reads a component's own flag. JUCE components start hidden, hence the explicit
        // setVisible(true) below. The caller owns the view and must keep it alive while it
        // delivers changes.
        auto view = std::make_unique<InputView>(1206, 438, selection(), popup(), page());
        view->setVisible(true);
        return view;
    }

    // Takes the global source number, the same count that a channel's mainId holds, and
    // dereferences the result at once, so the number must belong to an existing source.
    ae::Csource& source(int number) { return *engine->io->source(number); }

    // The segments are the four units of the delay text in order: 0 metres, 1 feet, 2
    // milliseconds, 3 samples. The label is used without a null check, so the segment has to have
    // a second line.
    static juce::String secondLine(gui_modules::MultiSwitch& units, int segment)
    {
        return units.getSecondLine(segment)->getText();
    }

    static juce::Colour textColour(const juce::Label& label) { return label.findColour(juce::Label::textColourId); }
};

/** Global numbers of the sources the tests use. */
constexpr int local1 = 1;
// Within the group LCL the global number equals the input number, so "in=3" is source 3; in the
// other groups used here the two differ.
constexpr int local3 = 3;
// Input 1 of the group AUX. It serves as a source whose tile shows no head amp controls.
constexpr int auxIn1 = 25;
constexpr int aesA1 = 33;
// What input 3 of the group BUS resolves to. A bus takes two inputs there, left and right, so
// inputs 1 and 2 belong to bus 1 and input 3 is the left side of bus 2.
constexpr int bus2Left = 451;

/** The pop-up index each source tile writes: the main source, the alternative. */
constexpr int mainPopup = 1;
// The two tiles hand these out through getClickValue(), and the overlay reads them back from the
// pop-up index; the numbers must agree on both sides.
constexpr int altPopup = 2;
} // namespace

TEST_F(InputViewTest, PlacedFromItsTableAndTheOverlayFromOneOfItsTwo)
{
    auto view = build();
    // The pairs that may overlap on purpose. Any other overlap in the table comes back from
    // placementProblems as a line of text, so the expected result is an empty list.
    std::vector<gui_modules::AllowedOverlap> allowed{{InputView::Layout::mainTile, InputView::Layout::mainArea},
                                                     {InputView::Layout::altTile, InputView::Layout::altArea},
                                                     {InputView::Layout::inCaption, InputView::Layout::stereoCaption}};
    // The overlay may cover all that stands before it in the table. The loop relies on the enum
    // order: an entry added after the overlay would not be allowed by it.
    for (int child = 0; child < InputView::Layout::overlay; ++child)
        allowed.push_back({InputView::Layout::overlay, child});
    // The feed panel stands where a channel's sources stand, the direct input where its filter and a bus's delay
    // stand: never shown together. The dots and captions lie on the feed's click area.
    using L = InputView::Layout;
    // These loops walk ranges of the Layout enum, so an entry inserted between the named ends
    // joins the allowance without a change here, and one moved outside them loses it.
    for (int feed = L::channelCaption; feed <= L::feedArea; ++feed)
    {
        for (int source = L::channelInputCaption; source <= L::aesLabel; ++source)
            allowed.push_back({feed, source});
        allowed.push_back({feed, L::feedArea});
    }
    for (int direct = L::enableCaption; direct <= L::directTiles; ++direct)
        for (int other = L::filterKey; other <= L::scaleLabels; ++other)
            allowed.push_back({direct, other});
    // The caption runs under its switch, and the scale touches the fader's left edge.
    allowed.push_back({L::directSwitch, L::enableCaption});
    allowed.push_back({L::directScale, L::directLevel});
    EXPECT_EQ(gui_modules::placementProblems(InputView::Layout::placements, 1206, 438, allowed),
              std::vector<std::string>{});
    // A stereo look puts the meters where the table has them; a mono one moves them (tested with the meters).
    select(bus1);
    // The check compares the built view with the table, so it needs a strip for which the view
    // leaves the table's positions alone. Channel 1 in mono would have its left meter 10 pixels
    // further right.
    zarn::test::expectLaidOutFromTable(*view, InputView::Layout::placements);

    using P = InputSourceSelect::Placements;
    const std::vector<gui_modules::AllowedOverlap> tiles{{P::mainTile, P::mainArea}, {P::altTile, P::altArea}};
    EXPECT_EQ(gui_modules::placementProblems(P::inView, 1206, 438, tiles), std::vector<std::string>{});
    // In the setup arrangement the main and the alternative tile share one place, so the two tiles
    // and their two click areas may overlap in all six pairs. In the view arrangement above they
    // stand apart and just a tile and its own area may meet.
    EXPECT_EQ(gui_modules::placementProblems(P::inSetup, 1206, 438,
                                             {{P::mainTile, P::mainArea},
                                              {P::altTile, P::altArea},
                                              {P::mainTile, P::altTile},
                                              {P::mainArea, P::altArea},
                                              {P::mainTile, P::altArea},
                                              {P::altTile, P::mainArea}}),
              std::vector<std::string>{});
}

TEST_F(InputViewTest, EachKindShowsItsDelayBlockMonoSwitchAndSources)
{
    auto view = build();
    struct Case
    {
        int strip;
        const char* delayCaption; // null: no delay block
        bool mono;
        bool sources;
    };
    // Channel 1 stands at both ends: the first row checks the view as built, the last that the
    // parts hidden for a main and a matrix come back.
    const Case cases[] = {
        {channel1, "DELAY (POST)", false, true}, {aux1, "DELAY (PRE)", false, true},
        {bus1, "DELAY (POST)", true, false},     {main1, nullptr, true, false},
        {matrix1, nullptr, true, false},         {channel1, "DELAY (POST)", false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.strip);
        select(c.strip);
        const bool delay = c.delayCaption != nullptr;
        EXPECT_EQ(view->delayCaption.isVisible(), delay);
        EXPECT_EQ(view->delayFader.isVisible(), delay);
        EXPECT_EQ(view->delaySwitch.isVisible(), delay);
        EXPECT_EQ(view->unitSwitch.isVisible(), delay);
        for (auto& label : view->scaleLabels)
            EXPECT_EQ(label->isVisible(), delay);
        // The caption's text counts just where the delay block shows; for the rows with a null
        // caption there is nothing to compare it with.
        if (delay)
        {
            EXPECT_EQ(view->delayCaption.getText(), juce::String(c.delayCaption));
        }
        EXPECT_EQ(view->mono.isVisible(), c.mono);
        EXPECT_EQ(view->mainTile.isVisible(), c.sources);
        EXPECT_EQ(view->sourceSwitch.isVisible(), c.sources);
        // An aux has sources but no filter, so the filter key is tied to the channel and not to
        // c.sources.
        EXPECT_EQ(view->filterKey.isVisible(), c.strip == channel1);
    }
    select(bus1);
    // The same fader serves several strip kinds by being bound to another parameter. Comparing the
    // parameter itself catches a fader that looks right but would still write the channel's delay.
    EXPECT_EQ(view->delayFader.getParameter(), stripNode(bus1).outputDelay->dly) << "a bus shows its output delay";
    EXPECT_EQ(view->mono.getParameter(), stripNode(bus1).busmono);
}

TEST_F(InputViewTest, HeadampFollowsTheMainSourceOnly)
{
    auto view = build();
    // The main source is an AUX input without head amp controls, the alternative a local input,
    // and altsrc=1 makes the alternative the one in use. A view that followed the source in use
    // would show the gain here.
    apply("/ch.1.in.conn.grp=AUX,/ch.1.in.conn.in=1,/ch.1.in.conn.altgrp=LCL,/ch.1.in.conn.altin=1,"
          "/ch.1.in.set.altsrc=1");
    ASSERT_EQ(stripNode(channel1).input->mainId->getIndex(), auxIn1);
    EXPECT_FALSE(view->gain.isVisible()) << "the alternative source's head amp is not shown";
    EXPECT_FALSE(view->phantom.isVisible());
    EXPECT_FALSE(view->aesLabel.isVisible());

    apply("/ch.1.in.conn.grp=A,/ch.1.in.conn.in=1");
    ASSERT_EQ(stripNode(channel1).input->mainId->getIndex(), aesA1);
    auto& aes = source(aesA1);
    struct Case
    {
        // Written to the source's headampType; 1 and 2 both count as a head amp, as the gain has
        // to show in all four rows.
        int headamp;
        bool remoteActive;
        int remote;
        bool active;
        juce::uint32 label; // 0: hidden
    };
    // Read by column, remote alone decides whether the controls look active: 0 and 3 do, 1 and 2
    // do not. It also hides the label at 0. remoteActive changes nothing but the label's colour,
    // as the third row shows.
    const Case cases[] = {
        {2, false, 0, true, 0},
        {1, false, 1, false, InputView::remoteInactive},
        {2, true, 2, false, InputView::remoteActive},
        {2, false, 3, true, InputView::remoteInactive},
    };
    for (const auto& c : cases)
    {
        // Packs the row into one number for the failure text: head amp 2 with remote 3 reads 203.
        SCOPED_TRACE(c.headamp * 100 + c.remote);
        aes.headampType->setIndex(c.headamp, ncl::force, ncl::editorSource);
        aes.remoteActive->setIndex(c.remoteActive ? 1 : 0, ncl::force, ncl::editorSource);
        aes.remote->setIndex(c.remote, ncl::force, ncl::editorSource);
        deliver();
        ASSERT_TRUE(view->gain.isVisible());
        EXPECT_TRUE(view->phantom.isVisible());
        EXPECT_EQ(view->phantom.active, c.active);
        EXPECT_EQ(view->gain.fillColour, juce::Colour(c.active ? InputView::activeGain : InputView::inactive));
        EXPECT_EQ(view->gain.valueBoxColour, juce::Colour(c.active ? 0xffffffff : InputView::inactive));
        EXPECT_EQ(view->aesLabel.isVisible(), c.label != 0);
        if (c.label != 0)
        {
            EXPECT_EQ(view->getAesColour(), juce::Colour(c.label));
            EXPECT_EQ(view->aesLabel.getText(), juce::String(aes.remote->getItemText(c.remote, false)));
        }
    }
    select(bus1);
    // The last row left the source at remote 3 with its label showing, so the label goes away
    // because of the strip and not because of the source.
    EXPECT_FALSE(view->aesLabel.isVisible()) << "never for a bus";
    EXPECT_FALSE(view->gain.isVisible());
}

TEST_F(InputViewTest, EmptySourceTilesOfferTheAddSymbolAndTheToolIconIsDrawnLarge)
{
    auto view = build();
    apply("/ch.1.in.conn.grp=OFF,/ch.1.in.conn.altgrp=OFF");
    // The reference picture comes from a fresh tile with no source. It is built with the main
    // click value and compared with both tiles, so an empty tile must look the same whatever value
    // it carries.
    SourceBox expected(mainPopup, SourceBox::withAddSymbol, RoutingTileNodes::ofProgram());
    expected.setSource(0, nullptr);
    const auto addSymbol = zarn::test::snapshot(expected);
    for (auto* tile : {&view->mainTile, &view->altTile})
    {
        ASSERT_EQ(tile->getSource(), nullptr);
        const auto shot = zarn::test::snapshot(*tile);
        // Differences are counted and checked once, so a wrong tile gives one failure with the
        // number of pixels instead of one for each pixel.
        int differing = 0;
        for (int y = 0; y < shot.getHeight(); ++y)
            for (int x = 0; x < shot.getWidth(); ++x)
                differing += shot.getPixelAt(x, y) != addSymbol.getPixelAt(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "the empty tile " << tile->getClickValue() << " is not the add symbol";
    }
    EXPECT_EQ(view->mainTile.getClickValue(), mainPopup);
    EXPECT_EQ(view->altTile.getClickValue(), altPopup);
    zarn::test::shoot(*view, "input-empty-sources.png");

    // Each filter tool's icon is drawn 36 x 36, the cut keys' 32 x 32.
    for (const char* tool : {"TILT", "MAX", "AP1", "AP2"})
    {
        // The String made here lives until the end of the full statement, so the raw pointer stays
        // valid while apply() reads it.
        apply((juce::String("/ch.1.flt.mdl=") + tool).toRawUTF8());
        EXPECT_EQ(view->filterTool.pictureArea(), juce::Rectangle<float>(14.0f, 1.0f, 36.0f, 36.0f)) << tool;
    }
    EXPECT_EQ(view->lowCut.pictureArea().getWidth(), 32.0f);
}

TEST_F(InputViewTest, MetersLaidOutByInputMode)
{
    auto view = build();
    struct Case
    {
        int strip;
        const char* mode;
        bool stereo;
    };
    // The last row has channel 1 in mono but shows a bus: a bus gets the stereo look whatever the
    // channel's mode says.
    const Case cases[] = {{channel1, "M", false}, {channel1, "ST", true}, {channel1, "M/S", true}, {bus1, "M", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.strip) + " " + c.mode);
        select(c.strip);
        stripNode(channel1).input->mode->setFromText(c.mode, -1, ncl::noForce, ncl::editorSource);
        deliver();
        // In mono the left meter and the scale both move 10 pixels to the right, 700 to 710 and
        // 662 to 672, which keeps the 38 pixels between them. The right meter stays at 718 and is
        // just hidden.
        EXPECT_EQ(view->meterLeft.getPosition(), c.stereo ? juce::Point<int>(700, 62) : juce::Point<int>(710, 62));
        EXPECT_EQ(view->meterScale.getPosition(), c.stereo ? juce::Point<int>(662, 58) : juce::Point<int>(672, 58));
        EXPECT_EQ(view->meterRight.getPosition(), juce::Point<int>(718, 62));
        EXPECT_EQ(view->meterRight.isVisible(), c.stereo);
        EXPECT_EQ(view->stereoCaption.isVisible(), c.stereo);
        EXPECT_EQ(view->inCaption.isVisible(), !c.stereo);
    }
}

TEST_F(InputViewTest, PopupIndexOpensTheOverlayOnTheMainOrAlternativeSource)
{
    auto view = build();
    const auto& input = *stripNode(channel1).input;
    struct Case
    {
        int index;
        bool shown;
        bool alternative;
    };
    // Index 3 opens the overlay on the alternative source as 2 does. Index 0 comes last, so it is
    // seen closing an open overlay.
    for (const auto& c : {Case{1, true, false}, Case{2, true, true}, Case{3, true, true}, Case{0, false, false}})
    {
        SCOPED_TRACE(c.index);
        popup().setIndex(c.index, ncl::noForce, ncl::editorSource);
        deliver();
        EXPECT_EQ(view->overlay.isVisible(), c.shown);
        if (!c.shown)
            continue;
        EXPECT_EQ(view->overlay.isAlternative(), c.alternative);
        EXPECT_EQ(view->overlay.titleLabel.getText(),
                  juce::String(c.alternative ? "SELECT ALT INPUT" : "SELECT MAIN INPUT"));
        EXPECT_EQ(view->overlay.frameBounds().getPosition(),
                  c.alternative ? juce::Point<int>(198, 128) : juce::Point<int>(24, 128));
    }
    popup().setIndex(2, ncl::noForce, ncl::editorSource);
    deliver();
    // The selector edits the alternative pair: a pick there writes "altgrp"/"altin", not the main ones.
    const int mainGroup = input.mainGroup->getIndex();
    const int mainInput = input.mainInput->getIndex();
    // Two different picks are made because the first could match the input already set. If the
    // second changes altInput again, the selector is surely bound to the alternative pair.
    view->overlay.sourceSelector.selectSource(4);
    deliver();
    const int firstPick = input.altInput->getIndex();
    view->overlay.sourceSelector.selectSource(5);
    deliver();
    EXPECT_NE(input.altInput->getIndex(), firstPick);
    EXPECT_EQ(input.mainGroup->getIndex(), mainGroup);
    EXPECT_EQ(input.mainInput->getIndex(), mainInput);

    select(bus1);
    EXPECT_EQ(popup().getIndex(), 0) << "a bus closes it";
    // Writing the index directly must not get round the rule: a bus has no sources to select, so
    // the overlay stays hidden even with the index at 1.
    popup().setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_FALSE(view->overlay.isVisible());
}

TEST_F(InputViewTest, ClickingTheMainTileOpensAndTheOverlayTileClosesIt)
{
    auto view = build();
    // In JUCE triggerClick() posts the click as a message instead of running it, so nothing has
    // happened until deliver().
    view->mainArea.triggerClick();
    deliver();
    EXPECT_EQ(popup().getIndex(), 1);
    EXPECT_TRUE(view->overlay.isVisible());
    // The overlay is open on the main source, so a click on its main tile means the value already
    // set and takes the index back to 0.
    view->overlay.mainArea.triggerClick();
    deliver();
    EXPECT_EQ(popup().getIndex(), 0);
    EXPECT_FALSE(view->overlay.isVisible());
    view->altArea.triggerClick();
    deliver();
    EXPECT_EQ(popup().getIndex(), 2);
}

TEST_F(InputViewTest, OverlayDropsCopyTheLookOnlyPastTheThresholds)
{
    auto view = build();
    auto& overlay = view->overlay;
    popup().setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    auto& strip = stripNode(channel1);
    // The gesture works by distance: the tile under fromX moves by toX - fromX. The height is
    // fixed at 380, which meets both the source tile and the channel field.
    const auto drag = [&](int fromX, int toX)
    {
        zarn::test::Gesture gesture(overlay, {(float) fromX, 380.0f});
        gesture.dragTo({(float) toX, 380.0f});
        gesture.release();
        deliver();
    };

    // The source tile onto the channel: at x 88 nothing, at x 87 colour, icon and name.
    apply("/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=3,/io.in.LCL.3.col=7,/io.in.LCL.3.icon=105,/io.in.LCL.3.name=Kick,"
          "/ch.1.col=2,/ch.1.icon=0,/ch.1.name=Old");
    // The source tile rests at x 212, so 88 - 212 moves it by -124 and the pointer goes from 250
    // to 126. The next drag goes one pixel further, to 125, and crosses the threshold at 87.
    drag(250, 250 + (88 - 212));
    EXPECT_EQ(juce::String(ncl::textOf(strip.name)), juce::String("Old"));
    drag(250, 250 + (87 - 212));
    EXPECT_EQ(juce::String(ncl::textOf(strip.name)), juce::String("Kick"));
    EXPECT_EQ(strip.col->getIndex(), source(local3).colour->getIndex());
    EXPECT_EQ(strip.icon->getIndex(), source(local3).icon->getIndex());
    EXPECT_EQ(overlay.smallTile.getX(), inputsource::sourceTileX) << "back in its well";

    // A source without a name gives its default one.
    struct Case
    {
        const char* commands;
        const char* name;
    };
    // The default name follows the kind of source: a mono input gives its group and number, a
    // stereo one the pair "1/2", and a bus source the bus, so BUS input 3 becomes "BUS 2". Each
    // row expects a name unlike the one before, so a drop that copies nothing is noticed.
    const Case cases[] = {
        {"/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=3,/io.in.LCL.3.mode=M", "LCL 3"},
        {"/ch.1.in.conn.grp=A,/ch.1.in.conn.in=1,/io.in.A.1.mode=ST", "A 1/2"},
        {"/ch.1.in.conn.grp=BUS,/ch.1.in.conn.in=3", "BUS 2"},
    };
    for (const auto& c : cases)
    {
        apply(c.commands);
        // Has to follow apply(), since mainId tells which source the channel now uses and it is
        // that source's name that must be empty.
        source(strip.input->mainId->getIndex()).name->setFromText("", -1, ncl::force, ncl::editorSource);
        deliver();
        drag(250, 0);
        EXPECT_EQ(juce::String(ncl::textOf(strip.name)), juce::String(c.name)) << c.commands;
    }

    // The channel field onto a bus source copies nothing; onto a local input it copies.
    apply("/ch.1.name=Vox,/ch.1.col=5");
    // The last row above left the channel on BUS input 3. The check guards that, as the next drag
    // proves nothing on another source.
    ASSERT_EQ(stripNode(channel1).input->mainId->getIndex(), bus2Left);
    // The update thread gives a bus's sources the bus's look.
    const auto busName = ncl::copiedText(source(bus2Left).name);
    // A move of 200 is well past the 148 that is enough on a local input below, so it is the bus
    // source that stops the copy and not the distance.
    drag(80, 80 + 200);
    EXPECT_EQ(ncl::copiedText(source(bus2Left).name), busName);
    apply("/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=1");
    // The channel field rests at x 44: 191 - 44 is a move of 147 and copies nothing, one pixel
    // more reaches 192 and copies.
    drag(80, 80 + (191 - 44));
    EXPECT_NE(juce::String(ncl::textOf(source(local1).name)), juce::String("Vox"));
    drag(80, 80 + (192 - 44));
    EXPECT_EQ(juce::String(ncl::textOf(source(local1).name)), juce::String("Vox"));
}

TEST_F(InputViewTest, DelayTextsAndScaleOfBothViewsAt48kHz)
{
    // The sample texts depend on the rate: 100 samples at 48000 Hz are 100 / 48000 s, or 2.08 ms.
    zarn::test::ScopedSampleRate rate(48000.0f);
    auto input = build();
    MainView main(1206, 438, selection(), local().config->exclusiveSolo);
    main.setVisible(true);
    auto& channelInput = *stripNode(channel1).input;
    auto& mainDelay = *stripNode(main1).outputDelay;

    struct Case
    {
        const char* unit;
        float value;
        std::array<const char*, 4> lines;
    };
    // The metre rows expect one decimal, the sample row two. Samples do not simply scale with the
    // distance: 3 m gives three times the 140 of 1 m, but 0.1 m gives 16 and not 14.
    const Case cases[] = {
        {"M", 1.0f, {"1.0 m", "3.3 ft", "2.9 ms", "140"}},
        {"M", 3.0f, {"3.0 m", "9.8 ft", "8.7 ms", "420"}},
        {"M", 0.1f, {"0.1 m", "0.3 ft", "0.3 ms", "16"}},
        {"SMP", 100.0f, {"0.71 m", "2.34 ft", "2.08 ms", "100"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.unit) + " " + juce::String(c.value));
        select(channel1);
        // The unit goes first and is delivered before the value, because the value is meant in
        // that unit: 100 is a number of samples in the last row.
        channelInput.delayMode->setFromText(c.unit, -1, ncl::noForce, ncl::editorSource);
        deliver();
        channelInput.delay->setValue(c.value, ncl::noForce, ncl::editorSource);
        deliver();
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(secondLine(input->unitSwitch, s), juce::String(c.lines[(size_t) s]))
                << "input view, segment " << s;

        select(main1);
        mainDelay.mode->setFromText(c.unit, -1, ncl::noForce, ncl::editorSource);
        deliver();
        mainDelay.dly->setValue(c.value, ncl::noForce, ncl::editorSource);
        deliver();
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(secondLine(main.unitSwitch, s), juce::String(c.lines[(size_t) s])) << "main view, segment " << s;
    }

    // METERS to FEET relabels the scale and re-ranges the fader, in both views.
    select(channel1);
    // The rows above end with the unit at SMP. Going to metres first makes the next write a true
    // change from metres to feet, with the label seen at 150 before it turns to 500.
    channelInput.delayMode->setFromText("M", -1, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(input->scaleLabels[0]->getText(), juce::String("150"));
    channelInput.delayMode->setFromText("FT", -1, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(input->scaleLabels[0]->getText(), juce::String("500"));
    EXPECT_EQ(input->scaleLabels[5]->getText(), juce::String("0.5 ft"));
    // A change of unit changes the parameter's number of steps; a fader that kept its old maximum
    // would no longer match the parameter's range.
    EXPECT_EQ(input->delayFader.getMaximum(), (double) channelInput.delay->getSteps());

    select(main1);
    mainDelay.mode->setFromText("M", -1, ncl::noForce, ncl::editorSource);
    deliver();
    mainDelay.mode->setFromText("FT", -1, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(main.scaleLabels[5]->getText(), juce::String("0.5 ft"));
    EXPECT_EQ(main.delayFader.getMaximum(), (double) mainDelay.dly->getSteps());

    // The fader's colours follow the delay switch.
    mainDelay.on->setIndex(1, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(main.delayFader.fillColour, juce::Colour(delayblock::onColour));
    // Switched on and off again, so a fader that merely started in one of the two colours cannot
    // pass.
    mainDelay.on->setIndex(0, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(main.delayFader.fillColour, juce::Colour(delayblock::offColour));
}
