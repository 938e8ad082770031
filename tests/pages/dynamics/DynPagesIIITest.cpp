// The third set of dynamics pages: needles, ladders and lamps as the meters drive them and as painted, the dark
// state, the switches and keys that wrap or do nothing, the knobs' frames, and the rider's value texts and ladders.
#include "../../gui_modules/MouseGestures.h"
#include "DynPageRig.h"
#include "gui_modules/FxRotary.h"
#include "pages/dynamics/CompBrisa9k.h"
#include "pages/dynamics/CompBrisaG.h"
#include "pages/dynamics/CompCalmo.h"
#include "pages/dynamics/CompLusk.h"
#include "pages/dynamics/CompMosk3.h"
#include "pages/dynamics/CompQuin100.h"
#include "pages/dynamics/CompTavi2250.h"
#include "pages/dynamics/CompVaro.h"
#include "pages/dynamics/DynBrisaWarmth.h"
#include "pages/dynamics/DynCrest.h"
#include "pages/dynamics/DynModel.h"
#include "pages/dynamics/DynRider.h"
#include "pages/dynamics/DynTesk545.h"

#include <string>
#include <utility>

namespace
{
using zarn::test::DynPageTest;
using zarn::test::MeterRequests;

// The container belongs to this class, while the slot and the tick belong to the rig, so C++
// destroys the container first, before the node and the tick it was given.
class DynPagesIIITest : public DynPageTest
{
protected:
    // Selects the row, hands the node to the container and returns the page kept under the row's
    // model id, which has to be of class Page. Calls in one test share one slot, so after a second
    // call an earlier page's node has moved on to the new row.
    template <typename Page> Page& page(int row)
    {
        container.setModel(&onRow(row));
        auto* shown = dynamic_cast<Page*>(container.pageOf(ae::dynModelInfo(row).modelId));
        EXPECT_NE(shown, nullptr) << row;
        return *shown;
    }

    // Writes to the node, not to a widget, then runs the message loop so that the notice has
    // arrived before a test reads a frame or takes a picture.
    void setOn(bool on)
    {
        slot.dyn.getOn().setIndex(on ? 1 : 0);
        deliver();
    }

    // Here a row counts in the page's widget table, not in the model catalogue as in page(). The
    // cast is to a reference, so a row with another kind of button throws std::bad_cast instead of
    // giving null.
    static gui_modules::FxButton& fxButton(DynTablePage& page, int row)
    {
        return dynamic_cast<gui_modules::FxButton&>(*page.getWidgets().buttonAt(row));
    }

    // Gives the frame the knob holds now, so a changed parameter has to be delivered first.
    static int knobFrame(DynTablePage& page, int row) { return page.getWidgets().rotaryAt(row)->frame; }

    DynModel container{1206, 380, &tick};
};

TEST_F(DynPagesIIITest, NeedlePositionsFollowEachPagesRule)
{
    struct Case
    {
        int row;
        float gainReduction;
        int position;
    };
    for (const auto& c :
         {Case{ae::dynRowLusk, 0.0f, 1002}, Case{ae::dynRowLusk, 0.25f, 413}, Case{ae::dynRowLusk, 0.5f, 142},
          Case{ae::dynRowLusk, 1.0f, 0}, Case{ae::dynRowVaro, 1.0f, 0}, Case{ae::dynRowMosk3, 0.0f, 670},
          Case{ae::dynRowMosk3, 0.25f, 502}, Case{ae::dynRowMosk3, 1.0f, 0}, Case{ae::dynRowBusComp, 0.5f, 500},
          Case{ae::dynRowBusComp, 1.0f, 1000}, Case{ae::dynRowQuin100, 0.0f, 1002},
          Case{ae::dynRowQuin100, -0.25f, 413}, Case{ae::dynRowQuin100, -1.0f, 0}})
    {
        // Fetched afresh for each case, because the row, and with it the class behind
        // DynNeedlePage, may change.
        auto& needlePage = page<DynNeedlePage>(c.row);
        meter(needlePage, c.gainReduction);
        EXPECT_EQ(needlePage.getNeedlePosition(), c.position) << c.row << " at " << c.gainReduction;
    }
}

TEST_F(DynPagesIIITest, TheNeedleIsDrawnToItsTipAndDarkensWithoutMovingWhenSwitchedOff)
{
    struct Case
    {
        int row;
        float gainReduction;
        juce::Point<int> nearTip;
    };
    // A point on the first line two pixels in from its tip.
    for (const auto& c : {Case{ae::dynRowLusk, 0.0f, {333, 144}}, Case{ae::dynRowMosk3, 1.0f, {748, 131}},
                          Case{ae::dynRowBusComp, 0.5f, {255, 105}}, Case{ae::dynRowQuin100, -1.0f, {470, 118}}})
    {
        auto& needlePage = page<DynNeedlePage>(c.row);
        // Switched on after the row is selected, because the case before ends switched off.
        setOn(true);
        meter(needlePage, c.gainReduction);
        const int position = needlePage.getNeedlePosition();
        const auto lit = zarn::test::snapshot(needlePage);
        const auto background = resources::getImage(needlePage.getBackground());
        // The same coordinates serve for the page and its background, which takes the image to lie
        // at the page's origin in its own size. A pixel that differs has something drawn over it.
        EXPECT_NE(lit.getPixelAt(c.nearTip.x, c.nearTip.y), background.getPixelAt(c.nearTip.x, c.nearTip.y)) << c.row;

        // No tick follows the switch: the position must stay as it was and only the painting may
        // change.
        setOn(false);
        const auto dark = zarn::test::snapshot(needlePage);
        EXPECT_EQ(needlePage.getNeedlePosition(), position) << c.row;
        EXPECT_NE(dark.getPixelAt(c.nearTip.x, c.nearTip.y), lit.getPixelAt(c.nearTip.x, c.nearTip.y)) << c.row;
        // A point just inside the window's corner shows that the darkening covers the window's
        // ground and not just the needle.
        const auto& meterWindow = needlePage.getNeedle();
        const juce::Point<int> corner{meterWindow.x + 2, meterWindow.y + 2};
        EXPECT_NE(dark.getPixelAt(corner.x, corner.y), lit.getPixelAt(corner.x, corner.y)) << c.row;
    }
    // Only the Mosk3 shades the strip below its window.
    auto& mosk = page<CompMosk3>(ae::dynRowMosk3);
    // Relies on the slot being off, as the loop left it; the lit picture comes second.
    const auto dark = zarn::test::snapshot(mosk);
    setOn(true);
    const auto lit = zarn::test::snapshot(mosk);
    const auto inStrip = CompMosk3::darkStrip.getCentre();
    // Asks for less brightness rather than just another colour, so a strip that turned brighter
    // when off would fail.
    EXPECT_LT(dark.getPixelAt(inStrip.x, inStrip.y).getBrightness(),
              lit.getPixelAt(inStrip.x, inStrip.y).getBrightness());
}

TEST_F(DynPagesIIITest, CalmoLadderAndRatioKeys)
{
    auto& calmo = page<CompCalmo>(ae::dynRowCalmo);
    // Level 11 means that lamps 0 to 10 are lit, which makes 10 and 11 the border checked below.
    meter(calmo, 0.6f);
    EXPECT_EQ(calmo.getLevel(), 11);
    auto shot = zarn::test::snapshot(calmo);
    // Captures the picture by reference, so after shot is assigned again for the 1.3 reading the
    // same lambda reads the new one.
    const auto lit = [&](int i)
    { return lampShowsLit(shot, CompCalmo::ladderStrip(i), CompCalmo::ladderLamp(i).x, CompCalmo::ladderLamp(i).y); };
    // Pins one lamp to a plain number, because the lit checks take their sample points from
    // ladderLamp() itself.
    EXPECT_EQ(CompCalmo::ladderLamp(10).x, 204);
    EXPECT_TRUE(lit(0));
    EXPECT_TRUE(lit(10));
    EXPECT_FALSE(lit(11));
    meter(calmo, 1.3f);
    shot = zarn::test::snapshot(calmo);
    EXPECT_TRUE(lit(15));

    auto& ratio = slot.dyn.getParam(4);
    ratio.setIndex(3);
    deliver();
    ASSERT_EQ(std::string(ncl::textOf(&ratio)), "4:1");
    // The point is (248, 232). With 4:1 selected, a press there has to lead to 1.5:1, which is why
    // the starting text is asserted first.
    pressAt(calmo, {92 + 48 * 3 + 12, 220 + 12});
    EXPECT_EQ(std::string(ncl::textOf(&ratio)), "1.5:1");
    EXPECT_EQ(fxButton(calmo, CompCalmo::ratioSwitch).shownFrame(), 1);
    // The ratio switch shows frame 1 at 1.5:1 and frame 0 at index 7. From index 7 the press at
    // (504, 208) has to end at index 0.
    ratio.setIndex(7);
    deliver();
    EXPECT_EQ(fxButton(calmo, CompCalmo::ratioSwitch).shownFrame(), 0);
    pressAt(calmo, {472 + 32, 176 + 32});
    EXPECT_EQ(ratio.getIndex(), 0);
}

TEST_F(DynPagesIIITest, TaviLampsAndSteppedKnobFrames)
{
    auto& tavi = page<CompTavi2250>(ae::dynRowTavi2250);
    constexpr const char* red = "TAVILEDredX12Y9H25_png";
    const auto reductionLit = [&](const juce::Image& shot, int k)
    {
        const auto at = CompTavi2250::reductionLamp(k);
        // The strip holds its lit frame second.
        return !lampShowsLit(shot, red, at.x, at.y);
    };
    // The stored word is the reading divided by 20, so 2.5 becomes 0.125 and lights lamps 0 and 1
    // but not 2. A reading of 12 becomes 0.6 and reaches lamp 4.
    meter(tavi, 2.5f / 20.0f);
    auto shot = zarn::test::snapshot(tavi);
    EXPECT_TRUE(reductionLit(shot, 0));
    EXPECT_TRUE(reductionLit(shot, 1));
    EXPECT_FALSE(reductionLit(shot, 2));
    meter(tavi, 12.0f / 20.0f);
    shot = zarn::test::snapshot(tavi);
    EXPECT_TRUE(reductionLit(shot, 4));

    setOn(true);
    shot = zarn::test::snapshot(tavi);
    EXPECT_FALSE(lampShowsLit(shot, "TAVILEDgreenX12Y9H25_png", CompTavi2250::powerLamp.x, CompTavi2250::powerLamp.y))
        << "on shows the second frame";

    // Three positions take frames 0, 1 and 2, one frame for each step.
    auto& attack = slot.dyn.getParam(2);
    for (int step = 0; step < 3; ++step)
    {
        attack.setIndex(step);
        deliver();
        EXPECT_EQ(knobFrame(tavi, CompTavi2250::attackKnob), step);
    }
}

TEST_F(DynPagesIIITest, LuskTimeShowsEveryFifthFrame)
{
    auto& lusk = page<CompLusk>(ae::dynRowLusk);
    auto& time = slot.dyn.getParam(2);
    for (int step = 0; step < 6; ++step)
    {
        time.setIndex(step);
        deliver();
        EXPECT_EQ(knobFrame(lusk, CompLusk::timeKnob), 5 * step);
    }
}

TEST_F(DynPagesIIITest, LuskBiasNamesItsTopPositionCal)
{
    auto& lusk = page<CompLusk>(ae::dynRowLusk);
    auto& bias = slot.dyn.getParam(3);
    // Refers to the knob's own label, so each pass of the loop reads the text as it stands after
    // the delivery.
    auto& label = lusk.getWidgets().rotaryAt(CompLusk::biasKnob)->valueLabel;
    // The value 0.99 sits just under the top and keeps its number, so CAL must not come from
    // rounding a value near 1.0.
    for (const auto& [value, shown] : {std::pair{1.0f, "CAL"}, std::pair{0.99f, "0.99"}, std::pair{0.0f, "0.00"}})
    {
        bias.setValue(value);
        deliver();
        EXPECT_EQ(label.getText(), shown) << value;
    }
}

TEST_F(DynPagesIIITest, Brisa9000ColumnAndPowerSwitch)
{
    auto& brisa = page<CompBrisa9k>(ae::dynRowBrisa9000);
    struct Case
    {
        float y;
        int count;
    };
    // A limit counts as reached when it is met exactly: 2.9 gives no lamp and 3.0 gives one.
    for (const auto& c : {Case{2.9f, 0}, Case{3.0f, 1}, Case{19.0f, 5}})
    {
        meter(brisa, c.y / 20.0f);
        EXPECT_EQ(brisa.getCount(), c.count) << c.y;
    }
    // With a count of one, the lamp at y = 268 is lit and the one 32 pixels higher is dark, so the
    // column fills from the bottom.
    meter(brisa, 3.0f / 20.0f);
    const auto shot = zarn::test::snapshot(brisa);
    EXPECT_TRUE(lampShowsLit(shot, "BrisaLED1_2X12Y12H24_png", CompBrisa9k::columnX, 268));
    EXPECT_FALSE(lampShowsLit(shot, "BrisaLED1_2X12Y12H24_png", CompBrisa9k::columnX, 236));

    // Starting from off, one press must give index 1. A press lost on the lamp would leave 0, and
    // one handled twice would come back to 0.
    setOn(false);
    // The lamp lies over the switch's right edge and lets the press through.
    pressAt(brisa, {232, 90});
    EXPECT_EQ(slot.dyn.getOn().getIndex(), 1);
    // Switch and lamp use opposite frames for the same state: on is frame 1 of the switch and
    // frame 0 of the lamp.
    EXPECT_EQ(fxButton(brisa, CompBrisa9k::powerSwitch).shownFrame(), 1);
    EXPECT_EQ(fxButton(brisa, CompBrisa9k::powerLamp).shownFrame(), 0);
    pressAt(brisa, {160, 90});
    EXPECT_EQ(slot.dyn.getOn().getIndex(), 0);
}

TEST_F(DynPagesIIITest, SteppedKnobsShowTheirFramesAndTheQuinLampIgnoresClicks)
{
    auto& bus = page<CompBrisaG>(ae::dynRowBusComp);
    for (int step = 0; step < 6; ++step)
    {
        // Entries 4 to 6 are parameters 1 to 3 of the node. They are set together before a single
        // delivery, so one round of notices has to update three knobs.
        for (int entry : {4, 5, 6})
            slot.dyn.getParam(entry - 3).setIndex(step);
        deliver();
        for (int row : {CompBrisaG::attackKnob, CompBrisaG::releaseKnob, CompBrisaG::ratioKnob})
            EXPECT_EQ(knobFrame(bus, row), step) << row;
    }

    auto& quin = page<CompQuin100>(ae::dynRowQuin100);
    // Three positions are spread over frames 0 to 25. The middle would be 12.5 and is expected as
    // 13.
    for (const auto& [step, frame] : {std::pair{0, 0}, std::pair{1, 13}, std::pair{2, 25}})
    {
        slot.dyn.getParam(2).setIndex(step);
        slot.dyn.getParam(3).setIndex(step);
        deliver();
        EXPECT_EQ(knobFrame(quin, CompQuin100::attackKnob), frame);
        EXPECT_EQ(knobFrame(quin, CompQuin100::releaseKnob), frame);
    }
    // On before the press, so a lamp that took the click and toggled the switch would show as
    // index 0.
    setOn(true);
    // getBounds() is relative to the lamp's parent and getComponentAt() to the page, so the centre
    // can be used as it stands only while the lamp is a direct child of the page.
    const auto lampCentre = quin.getWidgets().widgetAt(CompQuin100::powerLamp)->getBounds().getCentre();
    EXPECT_NE(quin.getComponentAt(lampCentre), quin.getWidgets().widgetAt(CompQuin100::powerLamp));
    pressAt(quin, lampCentre);
    EXPECT_EQ(slot.dyn.getOn().getIndex(), 1);
}

TEST_F(DynPagesIIITest, SourceExtractorLampsAndItsMeterSubscription)
{
    auto& tesk = page<DynTesk545>(ae::dynRowTesk);
    // Installed after the page is built and bound, so what it records comes from the steps below.
    MeterRequests requests;
    setOn(false);
    // State 3 while off is inactive, and so is state 0 while on. State -1 while on is active, so a
    // negative word counts here.
    meter(tesk, 0.0f, 3);
    EXPECT_FALSE(tesk.isActive());
    EXPECT_FALSE(fxButton(tesk, DynTesk545::powerLamp).getToggleState());
    EXPECT_FALSE(requests.asked.empty()) << "the meter-state word alone keeps the strip subscribed";
    setOn(true);
    meter(tesk, 0.0f, 0);
    EXPECT_FALSE(tesk.isActive());
    EXPECT_EQ(fxButton(tesk, DynTesk545::powerLamp).shownFrame(), 0);
    meter(tesk, 0.0f, -1);
    EXPECT_TRUE(tesk.isActive());
    EXPECT_TRUE(lampShowsLit(zarn::test::snapshot(tesk), "CalmoLED2_2X12Y12H24_png", DynTesk545::activeLamp.x,
                             DynTesk545::activeLamp.y));
}

TEST_F(DynPagesIIITest, RiderPointerLaddersAndActivity)
{
    // A page that has never had a node keeps the placeholder text in its labels. It lives outside
    // the container, so the test releases it by hand.
    DynRider unbound(&tick);
    EXPECT_EQ(unbound.getValueLabel(0).getText(), "TEXT");
    unbound.release();

    auto& rider = page<DynRider>(ae::dynRowRider);
    setOn(true);
    // Here the sign matters: -1 is inactive and 1 is active.
    meter(rider, 0.0f, -1);
    EXPECT_FALSE(rider.isActive());
    meter(rider, 0.0f, 1);
    EXPECT_TRUE(rider.isActive());

    struct Case
    {
        float gainReduction;
        int keyLevel;
        int pointer, in, out;
    };
    // The pointer moves 105 for each unit of reduction, so 1.2 gives 126 and 0.2 gives 21. IN goes
    // by the key level alone and stays 33 for three different reductions. OUT is IN shifted by the
    // reduction: 33 becomes 41 at 1.0 and 24 at -1.0, and the two agree at 0.
    for (const auto& c : {Case{1.0f, 0, 105, 33, 41}, Case{-1.0f, 0, -105, 33, 24}, Case{1.2f, 0, 126, 33, 43},
                          Case{0.2f, -10240, 21, 21, 23}, Case{0.0f, -27648, 0, 3, 3}})
    {
        meter(rider, c.gainReduction, 1, c.keyLevel);
        EXPECT_EQ(rider.getPointerOffset(), c.pointer) << c.gainReduction;
        EXPECT_EQ(rider.getInIndex(), c.in) << c.keyLevel;
        EXPECT_EQ(rider.getOutIndex(), c.out) << c.gainReduction << " " << c.keyLevel;
    }

    // The pointer's image at (624, 112 - 21) and a full IN ladder at K = -2560, an empty one at -30000.
    const auto pointer = resources::getImage("RiderKnob1_1X32Y40H64_png");
    meter(rider, 0.2f, 1, -2560);
    const auto full = zarn::test::snapshot(rider);
    EXPECT_EQ(full.getPixelAt(624 + 32, 91 + 40), pointer.getPixelAt(32, 40));
    // The reduction stays at 0.2 from picture to picture, so the key level is what changes the
    // ladders.
    meter(rider, 0.2f, 1, -30000);
    const auto empty = zarn::test::snapshot(rider);
    // The IN ladder's bottom lamp lights with the full ladder only; the OUT ladder moves with it.
    EXPECT_NE(full.getPixelAt(802 + 20, 62 + 200), empty.getPixelAt(802 + 20, 62 + 200));
    meter(rider, 0.2f, 1, -33000);
    EXPECT_EQ(zarn::test::snapshot(rider).getPixelAt(802 + 20, 62 + 200), empty.getPixelAt(802 + 20, 62 + 200))
        << "below the empty ladder stays empty";
}

TEST_F(DynPagesIIITest, RiderValueTextsFollowEveryChangeOfTheNode)
{
    auto& rider = page<DynRider>(ae::dynRowRider);
    auto& hold = slot.dyn.getParam(4);
    // The last index is one less than the number of steps, and its text is INF.
    hold.setIndex(hold.getSteps() - 1, ncl::noForce, ncl::editorSource);
    deliver();
    EXPECT_EQ(rider.getValueLabel(4).getText(), "INF");
    const auto before = rider.getValueLabel(0).getText();
    // A change from the console (another source) reaches the texts too.
    auto& threshold = slot.dyn.getParam(0);
    // Counted from the present index, so the text has to change without the test knowing the
    // default.
    threshold.setIndex(threshold.getIndex() + 4, ncl::noForce, 1);
    deliver();
    EXPECT_NE(rider.getValueLabel(0).getText(), before);
    EXPECT_TRUE(rider.getValueLabel(0).getText().endsWith(" dB"));
    // Parameter 3 is not changed in this test, yet its label has to agree with the node as well.
    EXPECT_EQ(rider.getValueLabel(3).getText(), juce::String(ncl::textOf(&slot.dyn.getParam(3))));
}

TEST_F(DynPagesIIITest, CrestSignalLampAndOnKey)
{
    auto& crest = page<DynCrest>(ae::dynRowWave);
    constexpr const char* sig = "CrestLED2_2X8Y8H16_png";
    // A negative word lights the signal lamp, -1 over 20 being enough, while 0.98 over 20 below is
    // too little.
    meter(crest, -1.0f / 20.0f);
    auto shot = zarn::test::snapshot(crest);
    EXPECT_TRUE(lampShowsLit(shot, sig, DynCrest::signalLamp.x, DynCrest::signalLamp.y));
    EXPECT_FALSE(lampShowsLit(shot, "CrestLED1_2X8Y8H16_png", DynCrest::overloadLamp.x, DynCrest::overloadLamp.y));
    meter(crest, 0.98f / 20.0f);
    EXPECT_FALSE(crest.getSignal());

    // On first, so the press at (648, 204) switches off. This key shows frame 1 while off.
    setOn(true);
    pressAt(crest, {612 + 36, 168 + 36});
    EXPECT_EQ(slot.dyn.getOn().getIndex(), 0);
    EXPECT_EQ(fxButton(crest, DynCrest::onKey).shownFrame(), 1);
}

TEST_F(DynPagesIIITest, WarmthSwitchAndLampFollowTheOnSwitchTogether)
{
    auto& warmth = page<DynBrisaWarmth>(ae::dynRowWarmth);
    // Both directions are run, because the switch and its lamp have to change together with
    // opposite frames.
    for (bool on : {true, false})
    {
        setOn(on);
        EXPECT_EQ(fxButton(warmth, DynBrisaWarmth::onSwitch).shownFrame(), on ? 1 : 0);
        EXPECT_EQ(fxButton(warmth, DynBrisaWarmth::onLamp).shownFrame(), on ? 0 : 1);
    }
    // The pointer must not find the lamp at the lamp's own centre.
    const auto lampCentre = warmth.getWidgets().widgetAt(DynBrisaWarmth::onLamp)->getBounds().getCentre();
    EXPECT_NE(warmth.getComponentAt(lampCentre), warmth.getWidgets().widgetAt(DynBrisaWarmth::onLamp));
}
} // namespace
