// The fields of the channel strip on a real tree: source, input, dynamics, EQ, insert, fader, main, send and DCA
// fields, and the name plates of the fader strip, as a change on the tree shows in them; fields out of sight hear
// no tick.
#include "StripTestSupport.h"
#include "ae/Caeconfig.h"
#include "ae/Cgroup.h"
#include "ae/Cmoncfg.h"
#include "ae/CparTag.h"
#include "ae/Cstat.h"
#include "ce/Cconfig.h"
#include "gui_modules/ListenerCount.h"
#include "strips/ChInfoField.h"
#include "strips/DcaAssignField.h"
#include "strips/DynField.h"
#include "strips/EqField.h"
#include "strips/FaderField.h"
#include "strips/FxParField.h"
#include "strips/InField.h"
#include "strips/InsField.h"
#include "strips/MainField.h"
#include "strips/MidiField.h"
#include "strips/SendField.h"
#include "strips/SourceField.h"
#include "support/ShownOnDesktop.h"
#include "support/TickCounter.h"

#include <functional>

namespace
{
using zarn::test::openedPopups;

class StripFieldsTest : public zarn::test::StripTest
{
};

/** The text the table check gives for a child that reaches out of its field. */
std::string outside(int child)
{
    // Must agree word for word with the check's own message, since it is handed over as an
    // expected finding; the number is the child's place in the field's Layout.
    return "child " + std::to_string(child) + " lies outside its parent";
}

// Each field is checked against its placement table together with the pairs that may share a place
// and, where needed, the children known to reach outside. A child added to a Layout that covers
// another one needs its pair listed here.
TEST_F(StripFieldsTest, EachFieldStandsAsItsTableSays)
{
    using zarn::test::expectStandsAsTableSays;
    // At the sizes the strips build them. Boxes and graphs standing for one another (by kind or state) share a place.
    {
        using L = InField::Layout;
        InField field(64, 42);
        expectStandsAsTableSays(field, L::placements,
                                {{L::phantomBox, L::busMonoBox},
                                 {L::invertBox, L::sourceMuteBox},
                                 {L::lowCutBox, L::directBox},
                                 {L::trimBox, L::highCutBox}});
    }
    for (bool isGate : {true, false})
    {
        DynField field(64, 42, isGate);
        expectStandsAsTableSays(field, DynField::Layout::placements, {});
    }
    for (bool isPost : {false, true})
    {
        // The automix meter lies over the value text; the text's box reaches past the field's bottom.
        using L = InsField::Layout;
        InsField field(64, 42, isPost);
        expectStandsAsTableSays(field, L::placements, {{L::valueLabel, L::meter}}, {outside(L::valueLabel)});
    }
    {
        MainField field(64, 42, false);
        expectStandsAsTableSays(field, MainField::Layout::placements, {});
        SendField sends(64, 42);
        expectStandsAsTableSays(sends, SendField::Layout::placements, {});
        using L = SourceField::Layout;
        SourceField source(64, 42);
        expectStandsAsTableSays(source, L::placements, {{L::groupLabel, L::numberLabel}});
        EqField eq(64, 42);
        expectStandsAsTableSays(eq, EqField::Layout::placements,
                                {{EqField::Layout::eqGraph, EqField::Layout::filterGraph}});
        DcaAssignField dca(64, 432);
        expectStandsAsTableSays(dca, DcaAssignField::Layout::placements, {});
    }
    // The fader strip's headers and bodies.
    {
        using L = MidiField::Layout;
        MidiField field(64, 48);
        // The caption may meet the controller label and that one the channel label, but the
        // caption and the channel label are not paired and have to stay apart.
        expectStandsAsTableSays(field, L::placements,
                                {{L::caption, L::controllerLabel}, {L::controllerLabel, L::channelLabel}},
                                {outside(L::channelLabel)});
        MidiFdrField fader(64, 438, true);
        expectStandsAsTableSays(fader, MidiFdrField::Layout::placements, {});
        FxParField parameter(64, 48);
        expectStandsAsTableSays(parameter, FxParField::Layout::placements,
                                {{FxParField::Layout::modelLabel, FxParField::Layout::unitLabel}});
        using I = FxInfoField::Layout;
        FxInfoField controls(64, 438);
        // The three pairs are all the combinations of the two switches and the fader, so any of
        // the three may stand in the one place.
        expectStandsAsTableSays(
            controls, I::placements,
            {{I::shortSwitch, I::tallSwitch}, {I::shortSwitch, I::fader}, {I::tallSwitch, I::fader}});
    }
}

// Goes through one binding without calling setChannel again: each later change reaches the field
// through its listeners, including those it has to move when the channel gets another source.
TEST_F(StripFieldsTest, SourceFieldNumbersStereoPairsAndFollowsTheAlternativeInput)
{
    SourceField field(64, 42);
    apply("/io.in.LCL.3.mode=ST,/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=3");
    field.setChannel(0);
    EXPECT_EQ(field.numberLabel.getText(), "3/4");
    EXPECT_EQ(field.groupLabel.getText(), "LCL");
    EXPECT_EQ(field.numberLabel.findColour(juce::Label::textColourId), juce::Colour(0xff829900));
    EXPECT_TRUE(field.numberLabel.isVisible());

    apply("/ch.1.in.conn.in=4");
    // Inputs 3 and 4 have the indices 2 and 3, and a stereo source shows the pair its index falls
    // into, so both read "3/4".
    EXPECT_EQ(field.numberLabel.getText(), "3/4") << "the right side of the pair";

    // Both halves of the former pair are set to mono before the channel goes back to input 3,
    // which now stands alone as "3".
    apply("/io.in.LCL.3.mode=M,/io.in.LCL.4.mode=M,/ch.1.in.conn.in=3");
    EXPECT_EQ(field.numberLabel.getText(), "3");

    // The main connection stays on LCL 3 while the alternative is set up; the switch in the last
    // command is what changes the source shown.
    apply("/ch.1.in.conn.altgrp=AUX,/ch.1.in.conn.altin=2,/ch.1.in.set.altsrc=1");
    EXPECT_EQ(field.groupLabel.getText(), "AUX");
    EXPECT_EQ(field.numberLabel.getText(), "2");
    // Nothing is reconnected here, so the group can come only from the main connection kept
    // meanwhile.
    apply("/ch.1.in.set.altsrc=0");
    EXPECT_EQ(field.groupLabel.getText(), "LCL") << "switching back re-points at once";

    apply("/ch.1.in.conn.grp=OFF");
    // With the group off there is no source node to read, so the number is hidden and the name
    // emptied, or the last source's texts would stay on show.
    EXPECT_EQ(field.getSource(), nullptr);
    EXPECT_FALSE(field.numberLabel.isVisible());
    EXPECT_TRUE(field.sourceName.isEmpty());
    // The grey bar of a channel without a source.
    EXPECT_EQ(pixel(field, 30, 6), palette(gui_modules::grey4));
}

// One box serves polarity and trim, and the steps go through its lit states: trim alone is "TRM",
// both together "I/TR", polarity alone "INV". The colours are those invertLook gives for the same
// cases.
TEST_F(StripFieldsTest, InputFieldShowsTrimAndPolarityAndAMutedSourceInTheirPlace)
{
    InField field(64, 42);
    apply("/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=1,/ch.1.in.set.bal=3,/io.in.LCL.1.vph=1");
    field.setChannel(0);
    EXPECT_EQ(field.invertBox.text, "TRM");
    // stateColours[1] is the colour for state 1; trim alone lights the box orange, while an
    // inverted signal makes it green with or without trim.
    EXPECT_EQ(field.invertBox.stateColours[1], 0xffc06a1fu);
    EXPECT_EQ(field.invertBox.state, 1);
    EXPECT_TRUE(field.phantomBox.isVisible());
    EXPECT_EQ(field.phantomBox.state, 1);
    EXPECT_FALSE(field.trimBox.isVisible()) << "channels show their cuts there";

    apply("/ch.1.in.set.inv=1");
    EXPECT_EQ(field.invertBox.text, "I/TR");
    EXPECT_EQ(field.invertBox.stateColours[1], 0xff1ee760u);

    apply("/ch.1.in.set.bal=0");
    EXPECT_EQ(field.invertBox.text, "INV");
    EXPECT_EQ(field.invertBox.state, 1);

    // This mutes the source LCL 1, not the channel. The mute box has the same place as the
    // polarity box in the table, so one has to go when the other appears.
    apply("/io.in.LCL.1.mute=1");
    EXPECT_FALSE(field.invertBox.isVisible());
    EXPECT_TRUE(field.sourceMuteBox.isVisible());
    EXPECT_EQ(field.sourceMuteBox.state, 1);
    EXPECT_EQ(field.sourceMuteBox.text, "M");
    EXPECT_EQ(field.sourceMuteBox.stateColours[1], 0xfff25056u);

    // An aux channel shows its trim in its own box and keeps "INV" for polarity.
    apply("/aux.1.in.set.trim=2");
    // Binding the same field to the first aux has to choose its boxes anew, or the channel's low
    // cut would stay on show.
    field.setChannel(40);
    EXPECT_EQ(field.invertBox.text, "INV");
    EXPECT_TRUE(field.trimBox.isVisible());
    EXPECT_EQ(field.trimBox.state, 1);
    EXPECT_FALSE(field.lowCutBox.isVisible());
}

// The box needs three things at once: the direct input switched on, an input chosen and a level
// above minus infinity. The last two are taken away in turn while the switch stays on.
TEST_F(StripFieldsTest, MatrixInputFieldLightsDirectOnlyWhileItsDirectInputPlays)
{
    InField field(64, 42);
    apply("/mtx.1.dir.on=1,/mtx.1.dir.in=AES,/mtx.1.dir.lvl=-6");
    field.setChannel(68);
    EXPECT_TRUE(field.directBox.isVisible());
    EXPECT_TRUE(field.busMonoBox.isVisible());
    EXPECT_EQ(field.directBox.state, 1);
    apply("/mtx.1.dir.lvl=-oo");
    EXPECT_EQ(field.directBox.state, 0);
    // The level goes back to -6 in the same step, so the missing input alone keeps the box dark.
    apply("/mtx.1.dir.lvl=-6,/mtx.1.dir.in=OFF");
    EXPECT_EQ(field.directBox.state, 0);
}

// Two fields of the same kind, one on a channel and one on a bus, show that the crossover box
// depends on the strip and not on how the field was built.
TEST_F(StripFieldsTest, DynamicsFieldLightsItsBoxAndShowsACrossoverOnChannelsOnly)
{
    DynField channel(64, 42, false);
    DynField bus(64, 42, false);
    channel.setChannel(0);
    bus.setChannel(48);
    EXPECT_TRUE(channel.crossoverBox.isVisible());
    EXPECT_FALSE(bus.crossoverBox.isVisible());
    EXPECT_EQ(channel.crossoverBox.state, 0);
    EXPECT_EQ(channel.boxColour, palette(gui_modules::grey5));

    // The crossover type lights the small box and the switch colours the large one; the two states
    // are independent of each other.
    apply("/ch.1.dynxo.type=LO,/ch.1.dyn.on=1,/ch.1.dyn.mdl=COMP");
    EXPECT_EQ(channel.crossoverBox.state, 1);
    EXPECT_EQ(channel.boxColour, palette(gui_modules::paletteAmber));
    EXPECT_EQ(channel.label.getText(), "COMP");

    // Off again: grey5 of the gamma now in force.
    gui_modules::setPaletteGamma(1.3f);
    // The gamma changed while the box was amber. The field has to fetch grey5 from the palette
    // when it goes off, as a colour kept from its construction would be the old shade.
    apply("/ch.1.dyn.on=0");
    EXPECT_EQ(channel.boxColour, palette(gui_modules::grey5));
}

// Two graphs share one place. While the EQ is off, the filter graph draws the cuts alone; once it
// is on, the EQ graph takes over the filter node and the other one is hidden.
TEST_F(StripFieldsTest, EqFieldShowsTheCutsAloneWhileTheEqIsOffAndInTheCurveWhileOn)
{
    EqField field(64, 42);
    apply("/ch.1.eq.on=0,/ch.1.flt.lc=1");
    field.setChannel(0);
    EXPECT_TRUE(field.filterGraph.isVisible());
    // Without a filter node the EQ graph draws no cuts, so they do not appear twice.
    EXPECT_EQ(field.eqGraph.getFilterNode(), nullptr);

    apply("/ch.1.eq.on=1");
    EXPECT_FALSE(field.filterGraph.isVisible());
    EXPECT_EQ(field.eqGraph.getFilterNode(), stripNode(0).filter);

    // The channel's EQ was on and its filter node in use, so the rebinding has to drop the node as
    // well as move to the bus's EQ.
    field.setChannel(48);
    EXPECT_FALSE(field.filterGraph.isVisible()) << "buses have no input filter";
    EXPECT_EQ(field.eqGraph.getEqNode(), stripNode(48).eq);
}

// An insert's look depends on its own switch, on the unit's model and on whether another strip has
// taken the unit, so the field has to follow nodes outside its strip.
TEST_F(StripFieldsTest, InsertFieldShowsItsUnitAmberRedWhenUnavailableAndNoPremiumMarkBeyondUnitEight)
{
    InsField field(64, 42, false);
    apply("/fx.3.mdl=HALL,/ch.1.preins.ins=FX3,/ch.1.preins.on=1");
    field.setChannel(0);
    EXPECT_EQ(field.caption.getText(), "FX 3");
    EXPECT_EQ(field.boxColour, palette(gui_modules::paletteAmber));
    EXPECT_EQ(field.valueLabel.getText(), "HALL");
    EXPECT_EQ(field.valueLabel.findColour(juce::Label::textColourId), palette(gui_modules::grey6));
    EXPECT_TRUE(field.showsPremiumMark());

    // A later strip in visiting order takes the unit: this insert is not available.
    apply("/mtx.8.preins.ins=FX3");
    // Nothing was written to channel 1 since the last check. The matrix taking FX 3 is enough to
    // turn the box and the value text red.
    EXPECT_EQ(field.boxColour, juce::Colour(0xfff25056));
    EXPECT_EQ(field.valueLabel.findColour(juce::Label::textColourId), juce::Colour(0xfff25056));

    apply("/fx.3.mdl=ROOM");
    // Strip 75 is mtx.8, which took FX 3 above, so the text comes from the unit's new model.
    field.setChannel(75);
    EXPECT_EQ(field.valueLabel.getText(), "ROOM") << "follows its unit's model";

    InsField reduced(64, 42, false);
    apply("/ch.2.preins.ins=FX12,/ch.2.preins.on=1");
    reduced.setChannel(1);
    EXPECT_EQ(reduced.caption.getText(), "FX 12");
    // Unit 12 lies beyond the first eight, which are the ones that carry the mark.
    EXPECT_FALSE(reduced.showsPremiumMark());

    InsField none(64, 42, false);
    // The third channel was given no insert, so the caption falls back to the plain word and there
    // is no value to show.
    none.setChannel(2);
    EXPECT_EQ(none.caption.getText(), "INS");
    EXPECT_FALSE(none.valueLabel.isVisible());
}

// A post insert can work as automix instead of naming an effect unit; the caption, the value text
// and the meter then come from the mode.
TEST_F(StripFieldsTest, PostInsertInAutomixShowsTheAxisAndItsMeter)
{
    InsField field(64, 42, true);
    apply("/ch.2.postins.mode=AUTO_Y,/ch.2.postins.on=1");
    field.setChannel(1);
    EXPECT_EQ(field.caption.getText(), "AUTO");
    EXPECT_EQ(field.valueLabel.getText(), "Y  -");
    // An assertion and not an expectation, as the next lines dereference the meter.
    ASSERT_NE(field.meter, nullptr);
    EXPECT_TRUE(field.meter->isVisible());
    // The meter reads its value by the strip's index, which is 1 for ch.2.
    EXPECT_EQ(field.meter->sourceIndex, 1);
    // The meter lies over the value text, so it has to go when the mode needs that text again.
    apply("/ch.2.postins.mode=FX");
    EXPECT_FALSE(field.meter->isVisible());
}

// Checks the drawn pixels, since the bar, its mark and the mute wash are painted and not child
// components.
TEST_F(StripFieldsTest, FaderFieldDrawsTheFaderToItsStepAndWashesAMutedStripRed)
{
    FaderField field(64, 10);
    apply("/ch.1.fdr=0");
    field.setChannel(0);
    // 0 dB sits on step 45 of 61: the bar runs from x 2 to the 0 dB mark at x 47, the level in blue over it.
    auto image = zarn::test::snapshot(field);
    // The bar starts at x 2 and is 45 steps long, so 2 + 45 = 47 is the first column past it and
    // 46 its last.
    EXPECT_EQ(image.getPixelAt(46, 2), juce::Colour(0xff4a90e2));
    EXPECT_EQ(image.getPixelAt(47, 2), palette(gui_modules::grey2));
    EXPECT_EQ(image.getPixelAt(47, 4), palette(gui_modules::grey4)) << "the 0 dB mark";

    // A DCA at -20 dB pulls the level shown beside the fader down: the fader's own bar shows grey beyond it.
    apply("/ch.1.tags=#D1,/dca.1.fdr=-20");
    // The snapshot is a finished picture, so each change needs a new one.
    image = zarn::test::snapshot(field);
    // Column 46 still belongs to the fader's own bar, which did not move, but the level with the
    // DCA's -20 dB ends before it; near the left end at x 3 the level is still there.
    EXPECT_EQ(image.getPixelAt(46, 2), palette(gui_modules::grey5));
    EXPECT_EQ(image.getPixelAt(3, 2), juce::Colour(0xff4a90e2));

    apply("/ch.1.mute=1");
    // The pixel at x 60 lies to the right of the bar, so the half-transparent red is mixed with
    // the plain background.
    EXPECT_EQ(pixel(field, 60, 8), palette(gui_modules::grey2).overlaidWith(juce::Colour(0x80f25056)));
}

// The squares stand in a column from x 36, each 8 pixels high with a step of 10, so their top left
// corners are at y 2, 12 and 22. A corner is read because the digit does not reach it.
TEST_F(StripFieldsTest, MainFieldDrawsUnitySendsBlueQuieterOnesGreyAndNoneWhileOff)
{
    MainField field(64, 42, false);
    apply("/ch.1.main.1.on=1,/ch.1.main.1.lvl=0,/ch.1.main.2.on=1,/ch.1.main.2.lvl=-10,/ch.1.main.3.on=0");
    field.setChannel(0);
    const auto image = zarn::test::snapshot(field);
    EXPECT_EQ(image.getPixelAt(36, 2), juce::Colour(0xff3e63cc));
    EXPECT_EQ(image.getPixelAt(36, 12), palette(gui_modules::grey5));
    EXPECT_EQ(image.getPixelAt(36, 22), palette(gui_modules::grey0));

    // The digit is drawn in grey8 on a coloured square only.
    auto hasDigit = [&image](int square)
    {
        const auto grey8 = gui_modules::paletteColour(gui_modules::grey8);
        // Square 0 covers the rows 2 to 9 and square 2 the rows 22 to 29.
        for (int y = 2 + 10 * square; y < 10 + 10 * square; ++y)
            for (int x = 36; x < 44; ++x)
                if (image.getPixelAt(x, y).getBrightness() > 0.8f * grey8.getBrightness())
                    return true;
        return false;
    };
    EXPECT_TRUE(hasDigit(0));
    EXPECT_FALSE(hasDigit(2));

    apply("/mtx.1.dly.on=1");
    // The same field goes from a channel to a matrix, so the squares drawn before must be gone and
    // the delay box has to appear.
    field.setChannel(68);
    EXPECT_EQ(pixel(field, 38, 4), palette(gui_modules::grey2)) << "a matrix has no main sends";
    EXPECT_TRUE(field.delayBox.isVisible());
    EXPECT_EQ(field.delayBox.state, 1);
}

// The buses' bars are in the lower half of the field and the matrices' in the upper. A send in
// group mode has no level of its own to show, so a mark replaces its bar.
TEST_F(StripFieldsTest, SendFieldHidesGroupSendsAndDarkensTheHiddenPageWhileTheSendsViewIsOpen)
{
    SendField field(64, 42);
    apply("/ch.1.send.1.on=1,/ch.1.send.1.mode=GRP,/ch.1.send.2.on=1,/ch.1.send.2.mode=PRE,/ch.1.ptap=POST");
    field.setChannel(0);
    EXPECT_FALSE(field.getFader(0).isVisible());
    EXPECT_EQ(pixel(field, 0, 22), juce::Colour(0xff00a5ff)) << "the mark of a group send that is on";
    EXPECT_EQ(field.getFader(1).fillColour, juce::Colour(0xff00bf3f)) << "pre-fader send of a post-tapped strip";

    // Page 8 is the sends view and sendPage 1 its matrix page; the darkening needs both.
    sendPage().setIndex(1);
    page().setIndex(8);
    // These indices are set directly on their nodes and not through apply, so their notices have
    // to be delivered before the pixels are read.
    deliver();
    // Between the bars: the bus row below is darkened while the matrix page shows.
    EXPECT_EQ(pixel(field, 63, 30), juce::Colour(0xff1b1b1b));
    // The upper half belongs to the matrix sends on show and keeps the normal background.
    EXPECT_EQ(pixel(field, 10, 10), palette(gui_modules::grey2));
    // sendPage stays at 1, so leaving the sends view is what lifts the darkening.
    page().setIndex(3);
    deliver();
    EXPECT_EQ(pixel(field, 63, 30), palette(gui_modules::grey2));
}

// The dots are read from the strips' tags at a slow pace. setDca reads them at once, while a tag
// changed later shows with a delay of up to six ticks.
TEST_F(StripFieldsTest, DcaDotsRefreshOnEverySixthTickAndAtOnceAfterSetDca)
{
    DcaAssignField field(64, 432);
    field.setVisible(true);
    apply("/ch.2.tags=#D1");
    // The first DCA has the index 0 and the tag #D1; dot 1 stands for ch.2, which carries it.
    field.setDca(0);
    EXPECT_EQ(field.getDot(1).colour, gui_modules::channelColour(stripNode(1).activeCol->getIndex()));
    EXPECT_EQ(field.getDot(4).colour, palette(gui_modules::grey4));

    // No message loop from here on: only the ticks the test gives reach the field.
    run("/ch.5.tags=#D1");
    const auto tick = [&field] { field.listenCallback(0, nullptr); };
    // refreshTicks is the number of ticks let pass without reading, so the loop runs up to the
    // last tick before the refresh and the next call causes it.
    for (int k = 0; k < DcaAssignField::refreshTicks; ++k)
        tick();
    EXPECT_EQ(field.getDot(4).colour, palette(gui_modules::grey4)) << "five ticks, 500 ms";
    tick();
    EXPECT_EQ(field.getDot(4).colour, gui_modules::channelColour(stripNode(4).activeCol->getIndex()));
}

// Each row takes one field through shown, hidden and shown again and counts the listeners on the
// node that gives its ticks. The two fields hear different nodes, so each row names its own.
TEST_F(StripFieldsTest, FieldsOutOfSightHearNoTickAndTheDcaDotsAreReadTheMomentTheyShow)
{
    // As on a strip of a hidden page: the field stands in a parent that is hidden and shown again.
    juce::Component window;
    window.setSize(64, 432);
    // A JUCE component counts as showing only if its whole chain of parents is visible and ends in
    // a window on the desktop, so a field without one would be out of sight from the start.
    const zarn::test::ShownOnDesktop onScreen(window);
    DcaAssignField dcaField(64, 432);
    DynMeter gateMeter(DynMeter::gateVertical);
    gateMeter.setStrip(&stripNode(0));
    apply("/ch.2.tags=#D1");
    dcaField.setDca(0);
    const auto grey4 = palette(gui_modules::grey4);
    struct Row
    {
        const char* name;
        juce::Component& field;
        ncl::Cnode& tick;
        // How many listeners must leave the tick node when the field goes out of sight.
        int listeners;
        // Left empty where there is nothing to change and read back; the tests on it below then
        // skip those steps.
        std::function<void()> changeOutOfSight;
        std::function<bool()> showsTheChange;
    };
    // The gate meter's segments, a meter of their own, go to sleep with it.
    const Row rows[] = {
        {"dca", dcaField, *local().tickTrigger, 1, [&] { run("/ch.5.tags=#D1"); },
         [&] { return dcaField.getDot(4).colour != grey4; }},
        {"gate meter", gateMeter, *engine->meterTrigger, 2, {}, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        juce::Component page;
        page.setSize(64, 432);
        page.addAndMakeVisible(row.field);
        window.addAndMakeVisible(page);
        const auto tick = [&] { zarn::test::tickNow(row.tick); };
        tick();
        const int heard = zarn::test::countListeners(row.tick);

        // Hides the parent and leaves the field's own visible flag set, so the field has to notice
        // what happens above it.
        page.setVisible(false);
        tick();
        EXPECT_EQ(zarn::test::countListeners(row.tick), heard - row.listeners);
        if (row.changeOutOfSight)
        {
            row.changeOutOfSight();
            // With refreshTicks at 5 this gives 3 * 6 = 18 ticks, enough for three refreshes if
            // the field still listened.
            for (int t = 0; t < 3 * (DcaAssignField::refreshTicks + 1); ++t)
                tick();
            EXPECT_FALSE(row.showsTheChange()) << "out of sight nothing reads the flags";
        }
        page.setVisible(true);
        // Counted without a tick in between, because showing the page has to restore the listeners
        // by itself.
        EXPECT_EQ(zarn::test::countListeners(row.tick), heard);
        if (row.showsTheChange)
        {
            EXPECT_TRUE(row.showsTheChange()) << "read as the field shows, not on a later tick";
        }
        // The page lasts for this row alone while the window and the field live on, so it is taken
        // out of both before it goes.
        window.removeChildComponent(&page);
        page.removeChildComponent(&row.field);
    }
}

// The phones dot stands for the monitor, not for a strip, so the DCA's tag has to go to the
// monitor's tags and leave the strips' alone.
TEST_F(StripFieldsTest, CtrlClickOnTheMonitorDotTogglesTheMonitorsTagsAndAPlainClickOpensTheChannelPicker)
{
    DcaAssignField field(64, 432);
    field.setVisible(true);
    field.setDca(2);
    auto& phones = field.getDot(DcaDot::phonesDot);
    auto& monitorTags = *engine->config->monitor[0]->tags;
    // setDca counts from 0, so index 2 is the third DCA, and its hash is what the tags are
    // searched for.
    const auto hash = engine->dcas[2]->tagHash;

    zarn::test::click(phones, {4.0f, 4.0f}, zarn::test::mods::ctrl);
    engine->waitIdle();
    EXPECT_TRUE(monitorTags.hasTag(hash));
    EXPECT_FALSE(stripNode(0).tags->hasTag(hash));
    // The tag is set at this point, so the same toggle by the right button has to take it off
    // again.
    zarn::test::click(phones, {4.0f, 4.0f}, zarn::test::mods::none, true);
    EXPECT_FALSE(monitorTags.hasTag(hash)) << "the right button toggles too";

    zarn::test::click(field.getDot(3), {4.0f, 4.0f});
    EXPECT_FALSE(stripNode(3).tags->hasTag(hash));
    // Asserted before the first entry is read, which an empty list would not have.
    ASSERT_EQ(openedPopups().size(), 1u);
    EXPECT_EQ(openedPopups()[0], "channels");
}

TEST_F(StripFieldsTest, NamePlateDarkensWithoutSourceAndShowsTheAlternativeInputBox)
{
    ChInfoField plate(64, 48, false);
    apply("/ch.1.led=1,/ch.1.col=9,/ch.1.in.conn.grp=OFF");
    plate.setChannel(0);
    // The value 9 in the command is index 8 here, as the text counts the colours from 1.
    const auto colour = gui_modules::channelColour(8);
    const auto darkened = colour.overlaidWith(palette(gui_modules::grey0).withAlpha(0.5f));
    const auto shown = pixel(plate, 2, 8);
    // A difference of 2 leaves room for rounding when the half-transparent grey is blended in
    // drawing.
    EXPECT_NEAR(shown.getRed(), darkened.getRed(), 2);
    EXPECT_NEAR(shown.getBlue(), darkened.getBlue(), 2);
    EXPECT_TRUE(plate.hasAlt);

    apply("/ch.1.in.set.altsrc=1");
    EXPECT_FALSE(plate.altOn) << "a plate that does not follow the switch shows only that it exists";

    // The last argument decides whether a plate follows the input switch; this one does and reads
    // the same strip as the plate above.
    ChInfoField selector(64, 48, true);
    selector.setChannel(0);
    EXPECT_TRUE(selector.altOn);
    apply("/ch.1.in.conn.grp=LCL");
    // altsrc is still 1, yet the plate is bright again: a plate that does not follow the switch
    // goes by the main connection.
    EXPECT_EQ(pixel(plate, 2, 8), colour);

    ChInfoField bus(64, 48, false);
    bus.setChannel(48);
    EXPECT_FALSE(bus.hasAlt);
}

TEST_F(StripFieldsTest, NamePlateClickSelectsAndSolosOnlyWhileASoloIsActive)
{
    ChInfoField plate(64, 48, false);
    plate.setChannel(2);
    // With this setting a click on a plate may solo as well as select, provided some solo is
    // active.
    local().config->selectSolos->setIndex(1);
    zarn::test::click(plate, {10.0f, 10.0f});
    EXPECT_EQ(selection().getIndex(), 2);
    EXPECT_FALSE(stripNode(2).solo->isOn()) << "no solo active: only selects";

    apply("/ch.9.$solo=1");
    // The rest depends on the engine having noticed the solo on ch.9, so the test stops here if it
    // has not.
    ASSERT_TRUE(engine->stat->solo->isOn());
    zarn::test::click(plate, {10.0f, 10.0f});
    EXPECT_TRUE(stripNode(2).solo->isOn());
    // Without exclusive solo the click adds to the solos there are.
    EXPECT_TRUE(stripNode(8).solo->isOn());

    local().config->exclusiveSolo->setIndex(1);
    plate.setChannel(5);
    zarn::test::click(plate, {10.0f, 10.0f});
    EXPECT_TRUE(stripNode(5).solo->isOn());
    EXPECT_FALSE(stripNode(8).solo->isOn()) << "EXCL SOLO clears the others first";
}

TEST_F(StripFieldsTest, TouchAndHoldSurvivesSmallMovesAndRightClicksOpenThePopUpAtOnce)
{
    ChInfoField plate(64, 48, false);
    plate.setChannel(6);
    {
        // The press starts the timer for touch and hold. A move of 5 pixels leaves it running, and
        // the following 6 end it, so a drag does not open the pop-up.
        zarn::test::Gesture press(plate, {20.0f, 20.0f});
        EXPECT_TRUE(plate.isTimerRunning());
        press.dragBy(5.0f, 0.0f);
        EXPECT_TRUE(plate.isTimerRunning());
        press.dragBy(6.0f, 0.0f);
        EXPECT_FALSE(plate.isTimerRunning());
        press.release();
    }
    EXPECT_TRUE(openedPopups().empty());
    zarn::test::click(plate, {20.0f, 20.0f}, zarn::test::mods::none, true);
    ASSERT_EQ(openedPopups().size(), 1u);
    EXPECT_EQ(openedPopups()[0], "name 6");

    DcaInfoField dca(64, 48);
    dca.setDca(3);
    zarn::test::click(dca, {20.0f, 20.0f}, zarn::test::mods::none, true);
    // The list keeps the earlier pop-up of the name plate, so the new one is its last entry.
    EXPECT_EQ(openedPopups().back(), "dca 3");
    EXPECT_EQ(page().getIndex(), DcaInfoField::dcaPage) << "the release opens the DCA page";
}
// The text is judged by its ink, as the plate paints it. For each column the rows with dark pixels
// are collected, which shows clipping at the sides, a second line below and the flat dots of the
// ellipsis.
TEST_F(StripFieldsTest, ALongNameIsCutWithAnEllipsisOnItsLineAndAShortOneKeptWhole)
{
    ChInfoField plate(64, 48, false);
    plate.setChannel(0);
    // The dark letters on and just below the lit bar (above the number), as the rows each column has ink in.
    auto inkOf = [&](const char* name)
    {
        apply((std::string("/ch.1.led=1,/ch.1.col=9,/ch.1.name='") + name + "'").c_str());
        const auto shot = zarn::test::snapshot(plate);
        // One range of rows for each column; it stays empty where the column has no ink.
        std::vector<juce::Range<int>> rows((size_t) shot.getWidth());
        for (int x = 0; x < shot.getWidth(); ++x)
            for (int y = 0; y < 22; ++y)
                if (const auto c = shot.getPixelAt(x, y); c.getAlpha() > 200 && c.getBrightness() < 0.1f)
                    rows[(size_t) x] =
                        rows[(size_t) x].isEmpty() ? juce::Range<int>(y, y + 1) : rows[(size_t) x].getUnionWith(y);
        return rows;
    };
    // The columns come out in rising order, so the first and last entries are the left and right
    // edges of the text.
    auto inkedColumns = [](const std::vector<juce::Range<int>>& rows)
    {
        std::vector<int> columns;
        for (size_t x = 0; x < rows.size(); ++x)
            if (!rows[x].isEmpty())
                columns.push_back((int) x);
        return columns;
    };

    for (const char* name : {"BACKING VOCALS L", "OVERHEAD LEFT SIDE"})
    {
        const auto rows = inkOf(name);
        const auto columns = inkedColumns(rows);
        ASSERT_FALSE(columns.empty()) << name;
        // Ink in the outermost column would mean that a letter was cut by the plate's edge.
        EXPECT_GT(columns.front(), 0) << name << ": clipped at the left";
        EXPECT_LT(columns.back(), plate.getWidth() - 1) << name << ": clipped at the right";
        int top = 48, bottom = 0;
        for (const auto& r : rows)
            if (!r.isEmpty())
                top = juce::jmin(top, r.getStart()), bottom = juce::jmax(bottom, r.getEnd());
        // A name wrapped onto a second line would leave ink further down than row 16.
        EXPECT_LE(bottom, 16) << name << ": not on the bar's one line";
        // The last few columns are the ellipsis: dots on the baseline, where a letter would reach up.
        for (int x = columns.back() - 6; x <= columns.back(); ++x)
            if (const auto& r = rows[(size_t) x]; !r.isEmpty())
            {
                // With a lowest edge of 14, for instance, ink in these columns may begin at row 11
                // but no higher.
                EXPECT_GE(r.getStart(), bottom - 3) << name << ": no ellipsis at column " << x;
            }
    }
    // A name that fits keeps every letter, centred.
    const auto kick = inkedColumns(inkOf("KICK"));
    ASSERT_FALSE(kick.empty());
    // The sum compares the two margins: ink from column 18 to 45 leaves 18 free columns on each
    // side and gives 63, close to the width of 64.
    EXPECT_NEAR(kick.front() + kick.back(), plate.getWidth(), 4);
}
} // namespace
