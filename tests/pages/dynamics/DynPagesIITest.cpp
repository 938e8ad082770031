// The dynamic-EQ, gate, combo, de-esser, shaper and one-knob pages: band selection and its rebinding, when the graph's
// live curve follows a change, the ladders, needle and lamps as painted from the meters, the click areas, the value
// labels, a side chain that is missing, and a hidden dual-EQ page whose node moved to a model with a wider "$page".
#include "../../gui_modules/MouseGestures.h"
#include "DynPageRig.h"
#include "gui_modules/FxRotary.h"
#include "pages/dynamics/DynAuxCombo.h"
#include "pages/dynamics/DynDeq.h"
#include "pages/dynamics/DynDeq2.h"
#include "pages/dynamics/DynKelm902.h"
#include "pages/dynamics/DynModel.h"
#include "pages/dynamics/DynOneKnob.h"
#include "pages/dynamics/DynOrdoPlus.h"
#include "pages/dynamics/GateBrisa9k.h"
#include "pages/dynamics/GateHollin.h"
#include "pages/dynamics/GateOveta88.h"
#include "pages/dynamics/Oveta88Column.h"

#include <string>
#include <vector>

namespace
{
using zarn::test::DynPageTest;
using zarn::test::MeterRequests;

// In both strips the lit frame comes first, as lampShowsLit() expects, so its answer is used
// without turning it round.
constexpr const char* redLamp = "KelmLED1_2X12Y12H24_png";
constexpr const char* yellowLamp = "BrisaLED1_2X12Y12H24_png";

// Many tests here set the on switch without a delivery and let the tick in meter() carry it to the
// page. deliver() is called where a widget has to follow a parameter at once.
class DynPagesIITest : public DynPageTest
{
protected:
    // The row is selected before the container gets the node, so the container meets the wanted
    // model. The pointer cast gives null when Page is not the class of that page, and the check
    // reports the row.
    template <typename Page> Page& page(int row)
    {
        container.setModel(&onRow(row));
        auto* shown = dynamic_cast<Page*>(container.pageOf(ae::dynModelInfo(row).modelId));
        EXPECT_NE(shown, nullptr) << row;
        return *shown;
    }

    // Meant for rows that hold an FxButton; with another kind of button the reference cast throws.
    static gui_modules::FxButton& fxButton(DynTablePage& page, int row)
    {
        return dynamic_cast<gui_modules::FxButton&>(*page.getWidgets().buttonAt(row));
    }
    // For keys that share one parameter as a group, such as the filter shapes, which are judged by
    // their toggle state instead of a frame.
    static gui_modules::FxRadioButton& radioKey(DynTablePage& page, int row)
    {
        return dynamic_cast<gui_modules::FxRadioButton&>(*page.getWidgets().buttonAt(row));
    }
    // Bindings are compared by name, so a failed check prints the parameter it found. A row bound
    // to nothing gives an empty string.
    static std::string keyOf(const DynTablePage& page, int row)
    {
        auto* par = page.getWidgets().parameterOf(row);
        return par != nullptr ? par->getName() : "";
    }

    DynModel container{1206, 380, &tick};
};

TEST_F(DynPagesIITest, DynamicEqFilterKeysSelectAShapeAndReleaseToFlat)
{
    auto& deq = page<DynDeq>(ae::dynRowDynamicEq);
    auto& filter = slot.dyn.getParam(4);
    // Set on the node and not by a press, to see the bell key follow the parameter before the keys
    // are tried.
    filter.setIndex(1);
    deliver();
    EXPECT_TRUE(radioKey(deq, DynDeq::bellKey).getToggleState());

    // The press at (316, 256) takes index 1 back to 0. Flat has to light as bell goes out, since
    // both show the same parameter. The next press, 64 pixels to the right, selects HP12.
    pressAt(deq, {284 + 32, 232 + 24});
    EXPECT_EQ(filter.getIndex(), 0);
    EXPECT_TRUE(radioKey(deq, DynDeq::flatKey).getToggleState());
    EXPECT_FALSE(radioKey(deq, DynDeq::bellKey).getToggleState());
    pressAt(deq, {348 + 32, 232 + 24});
    EXPECT_EQ(std::string(ncl::textOf(&filter)), "HP12");
}

TEST_F(DynPagesIITest, DualEqBandAreaAndKeysChooseTheBand)
{
    auto& deq2 = page<DynDeq2>(ae::dynRowDualDynamicEq);
    // Lays the page out now, so the click area has its bounds before the points below are looked
    // up.
    deq2.resized();
    // The selector's widget row is 4 above its parameter number. The name is asserted because a
    // shifted table would silently pick another parameter.
    auto& selector = slot.dyn.getParam(DynDeq2::bandSelector - 4);
    ASSERT_EQ(std::string(selector.getName()), "$page");
    // Band 1's key lies under the click area up to band 2's key, which is not covered.
    EXPECT_EQ(deq2.getComponentAt(430, 20), &deq2.getBandArea());
    // At x = 497 the area still takes the pointer and at 502 the key does, so the border lies
    // within these five pixels.
    EXPECT_EQ(deq2.getComponentAt(497, 20), &deq2.getBandArea());
    EXPECT_EQ(deq2.getComponentAt(502, 20), deq2.getWidgets().buttonAt(DynDeq2::band2Key));

    // The area toggles: the same point goes to index 1 and then back to 0. Indices count from 0
    // while the keys' names count from 1.
    pressAt(deq2, {440, 20});
    EXPECT_EQ(selector.getIndex(), 1);
    EXPECT_EQ(deq2.getBand(), 1);
    pressAt(deq2, {440, 20});
    EXPECT_EQ(selector.getIndex(), 0);
    EXPECT_TRUE(radioKey(deq2, DynDeq2::band1Key).getToggleState());

    // A second press at the same point returns to index 0 here too, so band 2's key can also be
    // let go.
    pressAt(deq2, {540, 20});
    EXPECT_EQ(selector.getIndex(), 1);
    pressAt(deq2, {540, 20});
    EXPECT_EQ(selector.getIndex(), 0);
    EXPECT_EQ(deq2.getBand(), 0);
}

TEST_F(DynPagesIITest, ABandChangeFromTheConsoleRebindsEveryControlAndMovesTheMarker)
{
    auto& deq2 = page<DynDeq2>(ae::dynRowDualDynamicEq);
    // One name for each widget row from thresholdKnob to highShelf2Key, 14 in table order. The
    // last six rows are filter keys that share one parameter, so its name comes six times.
    const std::vector<std::string> band2 = {"2-thr",  "2-ratio", "2-att",  "2-rel",  "2-g",    "2-f",    "2-q",
                                            "2-mode", "2-filt",  "2-filt", "2-filt", "2-filt", "2-filt", "2-filt"};
    // Sent with source 1 and without a press, so the page has to learn of the band from the
    // notice.
    slot.dyn.getParam(DynDeq2::bandSelector - 4).setIndex(1, ncl::noForce, 1);
    deliver();
    EXPECT_EQ(deq2.getBand(), 1);
    EXPECT_EQ(deq2.getGraph().bandIndex, 1);
    // The band key has to stay on the selector while the other rows are rebound, or it could no
    // longer lead back.
    EXPECT_EQ(keyOf(deq2, DynDeq2::band1Key), "$page");
    // Indexing by the distance from thresholdKnob needs these rows to be consecutive and in the
    // order of the list.
    for (int row = DynDeq2::thresholdKnob; row <= DynDeq2::highShelf2Key; ++row)
        EXPECT_EQ(keyOf(deq2, row), band2[(size_t) (row - DynDeq2::thresholdKnob)]) << row;

    // The knobs now drive band 2's parameters and show them.
    auto& frequency2 = slot.dyn.getParam(15);
    // The expected frame is worked out by the parameter itself, its index scaled to 65, so the
    // test needs no knowledge of the number of steps.
    frequency2.setIndex(700);
    deliver();
    auto* knob = deq2.getWidgets().rotaryAt(DynDeq2::frequencyKnob);
    EXPECT_EQ(knob->frame, frequency2.getIndexScaled(65));

    slot.dyn.getParam(DynDeq2::bandSelector - 4).setIndex(0, ncl::noForce, 1);
    deliver();
    EXPECT_EQ(keyOf(deq2, DynDeq2::thresholdKnob), "1-thr");
    EXPECT_EQ(deq2.getGraph().bandIndex, 0);
}

TEST_F(DynPagesIITest, TheLiveCurveFollowsAChangeAtTheNextTickWhileConnectedAndAtOnceOtherwise)
{
    auto& deq = page<DynDeq>(ae::dynRowDynamicEq);
    // One text sets three parameters. The answer 0 is asserted, because otherwise the curves would
    // be compared for another filter.
    ASSERT_EQ(slot.dyn.execText("filt=BP,g=6,f=1000"), 0);
    slot.dyn.setGainReduction(0.4f);
    meter(deq, 0.4f);
    // Kept by value, so later checks compare with the curve as it was and not with what the graph
    // holds by then.
    const auto first = deq.getGraph().getCurves().liveCurve();

    // The notice is delivered before the comparison, so an unchanged curve means that the graph
    // waits, not that the notice is still on its way.
    slot.dyn.getParam(6).setValue(4000.0f);
    deliver();
    EXPECT_EQ(deq.getGraph().getCurves().liveCurve(), first) << "connected: waits for the tick";
    // The reduction is again 0.4, which leaves the new frequency as the reason for a different
    // curve.
    meter(deq, 0.4f);
    const auto second = deq.getGraph().getCurves().liveCurve();
    EXPECT_NE(second, first);

    // No meter() call follows this change, so the delivery alone has to be enough.
    connected.set(false);
    slot.dyn.getParam(6).setValue(250.0f);
    deliver();
    EXPECT_NE(deq.getGraph().getCurves().liveCurve(), second) << "not connected: at once";
}

TEST_F(DynPagesIITest, AHiddenDualEqPageIgnoresAWiderPageIndexOfAnotherModel)
{
    // Bound by hand and not through the container, so it stays on the node when the node changes
    // its model.
    DynDeq2 hidden(&tick);
    auto& node = onRow(ae::dynRowDualDynamicEq);
    // Set before bind(), so the page has to read the band from the node when it is bound.
    node.getParam(DynDeq2::bandSelector - 4).setIndex(1);
    hidden.bind(&node);
    ASSERT_EQ(hidden.getBand(), 1);

    // The node takes the three-band compressor's definitions, whose "$page" runs to 2.
    ncl::Cpar* params[ae::dynParamCount] = {};
    // The new definitions are written into the node's existing parameters through these pointers,
    // so the hidden page stays bound to the same objects and still hears their changes.
    for (int i = 0; i < ae::dynParamCount; ++i)
        params[i] = &node.getParam(i);
    int next = 0;
    ae::dynModelInfo(ae::dynRowThreeBand).callbacks.defineParams(params, &next);
    auto& page = node.getParam(DynDeq2::bandSelector - 4);
    ASSERT_EQ(std::string(page.getName()), "$page");
    // With three steps, index 2 is valid for this parameter, although the dual EQ page has only
    // bands 0 and 1.
    ASSERT_EQ(page.getSteps(), 3);
    page.setIndex(2);
    deliver();
    EXPECT_EQ(hidden.getBand(), 1);
    // Parameter 9 is band 2's threshold, the binding from before the change, and it has to stay.
    EXPECT_EQ(hidden.getWidgets().parameterOf(DynDeq2::thresholdKnob), &node.getParam(9));
    EXPECT_EQ(hidden.getGraph().bandIndex, 1);
    hidden.release();
}

TEST_F(DynPagesIITest, GateColumnsCountFromTheMeterAndOveta88IsDarkWhileOff)
{
    auto& oveta = page<GateOveta88>(ae::dynRowO88Gate);
    // Needs no delivery, because the count is read after the tick that meter() runs.
    slot.dyn.getOn().setIndex(1);
    struct Case
    {
        float x;
        int count;
    };
    // Each limit belongs to the higher count: 2.99 still gives 1 and 3.0 gives 2, 24.9 gives 6 and
    // 25.0 gives 7, 48.9 gives 8 and 49.0 gives 9.
    for (const auto& c : {Case{0.4f, 0}, Case{0.5f, 1}, Case{2.99f, 1}, Case{3.0f, 2}, Case{17.0f, 6}, Case{24.9f, 6},
                          Case{25.0f, 7}, Case{48.9f, 8}, Case{49.0f, 9}})
    {
        meter(oveta, c.x / 20.0f);
        EXPECT_EQ(oveta.getCount(), c.count) << c.x;
    }
    // A word of 0.5 is a reading of 10. Lamps count from 0, and 4 is the last lit one at this
    // reading.
    meter(oveta, 0.5f);
    auto shot = zarn::test::snapshot(oveta);
    const auto lamp = [](int k) { return dynpages::oveta88ColumnLamp(k, 96, 32); };
    EXPECT_TRUE(lampShowsLit(shot, "OvetaLED1_2X24Y16H48_png", lamp(4).x, lamp(4).y));
    EXPECT_FALSE(lampShowsLit(shot, "OvetaLED1_2X24Y16H48_png", lamp(5).x, lamp(5).y));
    // A word of 2.0 is a reading of 40, well up the column, so a count of 0 has to come from the
    // switch.
    slot.dyn.getOn().setIndex(0);
    meter(oveta, 2.0f);
    EXPECT_EQ(oveta.getCount(), 0);

    // The Brisa's column does not look at the on switch.
    auto& brisa = page<GateBrisa9k>(ae::dynRowBrisa9000Gate);
    // The slot is still off from the step above, yet a reading of 10 gives three lamps, lit at y =
    // 204 and dark 32 pixels higher.
    meter(brisa, 0.5f);
    EXPECT_EQ(brisa.getCount(), 3);
    shot = zarn::test::snapshot(brisa);
    EXPECT_TRUE(lampShowsLit(shot, yellowLamp, 140, 204));
    EXPECT_FALSE(lampShowsLit(shot, redLamp, 140, 172));
    // The fifth lamp needs 19.0, and 18.9 is not enough.
    for (const auto& c : {Case{19.0f, 5}, Case{18.9f, 4}, Case{2.9f, 0}})
    {
        meter(brisa, c.x / 20.0f);
        EXPECT_EQ(brisa.getCount(), c.count) << c.x;
    }
}

TEST_F(DynPagesIITest, BrisaGateExpandSwitchTogglesTheModeAndItsLamp)
{
    auto& brisa = page<GateBrisa9k>(ae::dynRowBrisa9000Gate);
    auto& mode = slot.dyn.getParam(5);
    // The starting text is asserted because the presses are judged as changes away from GATE and
    // back.
    ASSERT_EQ(std::string(ncl::textOf(&mode)), "GATE");
    // The lamp's frame 1 goes with GATE and its frame 0 with EXP, so it is lit while the gate
    // expands.
    EXPECT_EQ(fxButton(brisa, GateBrisa9k::expandLamp).shownFrame(), 1);
    pressAt(brisa, {508 + 20, 206 + 32});
    EXPECT_EQ(std::string(ncl::textOf(&mode)), "EXP");
    EXPECT_EQ(fxButton(brisa, GateBrisa9k::expandLamp).shownFrame(), 0);
    pressAt(brisa, {508 + 20, 206 + 32});
    EXPECT_EQ(std::string(ncl::textOf(&mode)), "GATE");
}

TEST_F(DynPagesIITest, HollinGateLampFollowsTheMeterStateAndKeepsTheMetersSubscribed)
{
    auto& hollin = page<GateHollin>(ae::dynRowH241Gate);
    // Paints a new picture at each call, since a stored one would not show the later steps.
    auto gateLit = [&]
    { return lampShowsLit(zarn::test::snapshot(hollin), redLamp, GateHollin::gateLampArea.getX(), 100); };
    EXPECT_TRUE(gateLit()) << "lit before the first tick";

    // Made only now, so the exact comparison below counts requests from here on and expects a
    // single one, for the slot's own strip.
    MeterRequests requests;
    slot.dyn.getOn().setIndex(1);
    deliver();
    meter(hollin, 0.0f, 0);
    EXPECT_FALSE(gateLit());
    EXPECT_EQ(requests.asked, (std::vector<std::vector<int>>{{0, slot.dyn.getStripNumber(), 1}}));
    // The reduction is 0 both times, so it is the state word that puts the lamp out at 0 and
    // lights it at 2.
    meter(hollin, 0.0f, 2);
    EXPECT_TRUE(gateLit());

    // BYPASS while the gate is on: the gate goes off, the key shows its pressed frame and the red lamp lights.
    pressAt(hollin, {816 + 24, 196 + 24});
    EXPECT_EQ(slot.dyn.getOn().getIndex(), 0);
    EXPECT_EQ(fxButton(hollin, GateHollin::bypassSwitch).shownFrame(), 1);
    EXPECT_EQ(fxButton(hollin, GateHollin::bypassLamp).shownFrame(), 0);
    EXPECT_TRUE(gateLit()) << "until the next tick";
    // The same state 2 lit the lamp while the gate was on. Now the tick has to leave it dark
    // because of the switch.
    meter(hollin, 0.0f, 2);
    EXPECT_FALSE(gateLit());
}

TEST_F(DynPagesIITest, ComboNeedleDimsWhileOffOrUnboundAndTheActiveLampFollowsTheTick)
{
    // A page without a node supplies the colour of the dimmed ground. It serves twice below: the
    // picture while on must differ from it, and the one while off must equal it.
    DynAuxCombo unbound(&tick);
    const auto window = dynpages::windowOf(DynAuxCombo::needle);
    const auto corner = window.getTopLeft() + juce::Point<int>(3, 3);
    const auto dimmed = zarn::test::snapshot(unbound).getPixelAt(corner.x, corner.y);

    auto& combo = page<DynAuxCombo>(ae::dynRowCombo);
    slot.dyn.getOn().setIndex(1);
    struct Case
    {
        float gainReduction;
        int position;
    };
    // The needle falls as the reduction grows, and not evenly: the first half takes it from 1002
    // to 142.
    for (const auto& c : {Case{0.0f, 1002}, Case{0.5f, 142}, Case{1.0f, 0}})
    {
        meter(combo, c.gainReduction, 1);
        EXPECT_EQ(combo.getNeedlePosition(), c.position) << c.gainReduction;
    }
    EXPECT_EQ(combo.getActive(), 1);
    const auto lit = zarn::test::snapshot(combo);
    EXPECT_TRUE(lampShowsLit(lit, "CalmoLED2_2X12Y12H24_png", 295, 32));
    // The dimming tints the window amber and darkens it: no pixel of the window's ground stays as drawn.
    EXPECT_NE(lit.getPixelAt(corner.x, corner.y), dimmed);

    // State 1 is sent again with the switch off, so the active value drops because of the switch
    // alone.
    slot.dyn.getOn().setIndex(0);
    meter(combo, 1.0f, 1);
    EXPECT_EQ(combo.getActive(), 0);
    const auto off = zarn::test::snapshot(combo);
    EXPECT_FALSE(lampShowsLit(off, "CalmoLED2_2X12Y12H24_png", 295, 32));
    EXPECT_EQ(off.getPixelAt(corner.x, corner.y), dimmed);
}

TEST_F(DynPagesIITest, DeEsserLadderFollowsTheReductionOnlyWhileOn)
{
    auto& kelm = page<DynKelm902>(ae::dynRowDs902);
    slot.dyn.getOn().setIndex(1);
    struct Case
    {
        float x;
        int level;
    };
    // The values 7.9 and 8.0 lie on either side of the seventh lamp's limit, which counts as
    // reached at 8.0.
    for (const auto& c : {Case{7.9f, 6}, Case{8.0f, 7}, Case{19.0f, 10}})
    {
        meter(kelm, c.x / 20.0f);
        EXPECT_EQ(kelm.getLevel(), c.level) << c.x;
    }
    // Back to level 6. Lamps count from 0, so 5 is the last lit and 6 the first dark.
    meter(kelm, 7.9f / 20.0f);
    const auto shot = zarn::test::snapshot(kelm);
    EXPECT_TRUE(lampShowsLit(shot, redLamp, DynKelm902::ladderLamp(5).x, 84));
    EXPECT_FALSE(lampShowsLit(shot, redLamp, DynKelm902::ladderLamp(6).x, 84));
    // A word of 1.0 is a reading of 20, above the 19.0 that gave level 10, so a level of 0 has to
    // come from the switch.
    slot.dyn.getOn().setIndex(0);
    meter(kelm, 1.0f);
    EXPECT_EQ(kelm.getLevel(), 0);
}

TEST_F(DynPagesIITest, LampsTakeNoPressesExceptToReachTheSwitchBeneath)
{
    auto& kelm = page<DynKelm902>(ae::dynRowDs902);
    // On beforehand, so a press that toggled the switch by way of the lamp would show as index 0.
    slot.dyn.getOn().setIndex(1);
    deliver();
    // The IN lamp lies above no switch: a press there reaches the page and changes nothing.
    EXPECT_EQ(kelm.getComponentAt(136, 184), &kelm);
    pressAt(kelm, {136, 184});
    EXPECT_EQ(slot.dyn.getOn().getIndex(), 1);

    auto& oneKnob = page<DynOneKnob>(ae::dynRowOneKnob);
    auto& autoGain = slot.dyn.getParam(1);
    // Remembered rather than assumed, so the test holds whichever way auto gain starts.
    const int before = autoGain.getIndex();
    // The lookup passes over the lamp and finds the switch under it, and a press at the same point
    // then has to change the parameter.
    EXPECT_EQ(oneKnob.getComponentAt(586, 240), oneKnob.getWidgets().buttonAt(DynOneKnob::autoGainSwitch));
    pressAt(oneKnob, {586, 240});
    EXPECT_NE(autoGain.getIndex(), before);
    // Its lamp holds the lit frame second: lit while auto gain is on.
    EXPECT_EQ(fxButton(oneKnob, DynOneKnob::autoGainLamp).shownFrame(), autoGain.getIndex() != 0 ? 1 : 0);
}

TEST_F(DynPagesIITest, KnobLabelsShowAboveOrBelowWhileSelectedOrNotAtAll)
{
    // The written return type is needed: without it the lambda would return the label by value,
    // and a juce::Label cannot be copied.
    auto label = [](DynTablePage& page, int row) -> juce::Label&
    { return page.getWidgets().rotaryAt(row)->valueLabel; };

    auto& ordo = page<DynOrdoPlus>(ae::dynRowOrdo);
    auto& speed = *ordo.getWidgets().rotaryAt(DynOrdoPlus::speedKnob);
    // Highlighting is what brings up a popup label. This knob has no popup, so even now its label
    // must have no parent.
    speed.setHighlighted(true);
    EXPECT_FALSE(speed.valuePopup);
    EXPECT_EQ(label(ordo, DynOrdoPlus::speedKnob).getParentComponent(), nullptr);
    speed.setHighlighted(false);
    auto& oneKnob = page<DynOneKnob>(ae::dynRowOneKnob);
    EXPECT_FALSE(oneKnob.getWidgets().rotaryAt(DynOneKnob::gainReductionKnob)->valuePopup);

    auto& kelm = page<DynKelm902>(ae::dynRowDs902);
    auto& frequency = *kelm.getWidgets().rotaryAt(DynKelm902::frequencyKnob);
    EXPECT_TRUE(frequency.valuePopup);
    // isVisible() is the label's own flag and says nothing about its parents, so it can be read
    // without a window on screen.
    EXPECT_FALSE(label(kelm, DynKelm902::frequencyKnob).isVisible());
    frequency.setHighlighted(true);
    EXPECT_TRUE(label(kelm, DynKelm902::frequencyKnob).isVisible());
    // The label's height depends on the page: 2 here, and 180 - 18 = 162 on the combo page below.
    EXPECT_EQ(label(kelm, DynKelm902::frequencyKnob).getY(), 2);
    frequency.setHighlighted(false);

    auto& combo = page<DynAuxCombo>(ae::dynRowCombo);
    auto& gain = *combo.getWidgets().rotaryAt(DynAuxCombo::gainKnob);
    gain.setHighlighted(true);
    EXPECT_TRUE(label(combo, DynAuxCombo::gainKnob).isVisible());
    EXPECT_EQ(label(combo, DynAuxCombo::gainKnob).getY(), 180 - 18);
    gain.setHighlighted(false);
}

TEST_F(DynPagesIITest, DeEsserSoloFollowsTheSideChainAndStaysUnboundWithoutOne)
{
    auto& kelm = page<DynKelm902>(ae::dynRowDs902);
    // The solo parameter belongs to the slot's key filter and not to the dynamics node itself, so
    // its binding depends on the node having a side chain.
    auto& solo = slot.keyFilter.getSolo();
    EXPECT_EQ(kelm.getWidgets().parameterOf(DynKelm902::soloSwitch), &solo);
    pressAt(kelm, {248 + 24, 208 + 24});
    EXPECT_TRUE(solo.isOn());
    EXPECT_EQ(fxButton(kelm, DynKelm902::soloLamp).shownFrame(), 0);

    // A node of its own without a side chain: SOLO lets go of the old one and binds nothing.
    ncl::Cnode strip{nullptr, "strip", nullptr, 0};
    ae::Cdynamics bare{&strip, ae::dynSlotChannel, 0, nullptr};
    // Binding replaces the slot's node. Both SOLO rows must end up null, since a pointer left over
    // would still drive the slot's filter, while IN shows that the other bindings moved to the new
    // node.
    kelm.bind(&bare);
    EXPECT_EQ(kelm.getWidgets().parameterOf(DynKelm902::soloSwitch), nullptr);
    EXPECT_EQ(kelm.getWidgets().parameterOf(DynKelm902::soloLamp), nullptr);
    EXPECT_EQ(kelm.getWidgets().parameterOf(DynKelm902::inSwitch), &bare.getOn());
    // Presses the switch while nothing is bound to it, which has to pass without a parameter to
    // change.
    pressAt(kelm, {248 + 24, 208 + 24});
    // The bare node and its strip are locals that end with this test body, earlier than the
    // container in the fixture, so the page goes back to the slot's node first.
    kelm.bind(&slot.dyn);
}
} // namespace
