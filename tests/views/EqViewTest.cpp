// The EQ page: its controls by strip kind, the band keys a cut filter hides, the selected band and band solo, the
// press-and-hold band reset, the RTA layout and a model of its own, the whole-EQ reset, the placement table and the
// EQ model selector.
#include "views/EqView.h"

#include "EqViewsTestSupport.h"
#include "ae/Cchfilter.h"
#include "gui_modules/ZarnListBox.h"
#include "ncl/Croot.h"
#include "support/ConnectedScope.h"
#include "views/EqModelPage.h"
#include "views/EqSelect.h"
#include "views/EqViewTables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using zarn::test::EqViewsTest;
using L = EqView::Layout;

// The same strip numbers as select() and stripNode() take.
constexpr int aux1 = 40;
constexpr int bus1 = 48;
constexpr int matrix1 = 68;

// Lets a loop run over pointers to different component classes: the parameter type turns each into
// a Component pointer, which a bare braced list in the loop could not do. The returned vector
// lives as long as the loop.
std::vector<juce::Component*> components(std::initializer_list<juce::Component*> list)
{
    return list;
}

/** The graph's handle labels of the bands whose keys show. */
std::vector<std::string> shownBandLabels(EqView& view)
{
    std::vector<std::string> labels;
    // Goes up to maxBands and not to the EQ's own count, so a key left showing beyond the last
    // band would turn up as an extra label.
    for (int b = 0; b < eqviews::maxBands; ++b)
        if (view.bandButtons[(size_t) b]->isVisible())
            labels.push_back(view.eqGraph->getBandLabel(b).getText().toStdString());
    return labels;
}

std::vector<int> hiddenKeys(EqView& view)
{
    std::vector<int> hidden;
    // Stops at the EQ's own band count, so the spare keys of a six-band EQ are not taken for
    // hidden ones.
    for (int b = 0; b < view.getBandCount(); ++b)
        if (!view.bandButtons[(size_t) b]->isVisible())
            hidden.push_back(b);
    return hidden;
}

class EqViewTest : public EqViewsTest
{
protected:
    std::unique_ptr<EqView> view() { return shown<EqView>(channelViewWidth, channelViewHeight); }
};
} // namespace

// One view is led through all strips, so the change from six bands to eight and the change of
// controls are tested as well as the final state.
TEST_F(EqViewTest, EachStripKindGetsItsBandsAndControls)
{
    struct Case
    {
        int strip;
        std::vector<std::string> labels;
        bool filterControls;
        bool tilt;
        int highBandY;
    };
    const Case cases[] = {
        {0, {"L", "1", "2", "3", "4", "H"}, true, false, 260},
        {aux1, {"L", "1", "2", "3", "4", "H"}, false, false, 260},
        {bus1, {"L", "1", "2", "3", "4", "5", "6", "H"}, false, true, 340},
    };
    auto v = view();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.strip);
        select(c.strip);
        EXPECT_EQ(shownBandLabels(*v), c.labels);
        for (juce::Component* filter :
             components({v->filterButton.get(), v->lowCutButton.get(), v->highCutButton.get(), v->lowCutEncoder.get()}))
            EXPECT_EQ(filter->isVisible(), c.filterControls);
        EXPECT_EQ(v->tiltEncoder->isVisible(), c.tilt);
        // A bus has two more band keys, and its high band key stands 80 lower: 260 becomes 340.
        EXPECT_EQ(v->highBand->getPosition(), juce::Point<int>(1000, c.highBandY));
    }

    // The FILTER caption names the tool type, whether or not the tool filter is on.
    select(0);
    auto& filter = *stripNode(0).filter;
    // Turns the tool filter off, so the caption checked below cannot depend on it.
    write(filter.tf, 0);
    write(filter.mdl, 3);
    EXPECT_EQ(v->filterButton->valueText, "LC/HC/AP180");
}

// Checks on the real keys what the shared band rule gives for eight bands.
TEST_F(EqViewTest, ACutFilterOnABusEqHidesTheBandKeysItsSlopeTakes)
{
    auto v = view();
    select(bus1);
    auto& eq = eqOf(bus1);
    auto* low = eq.band(eqviews::lowBandTypeSlot);
    // The slot of the high band's type depends on the EQ type, while the low band's is the same
    // for all.
    auto* high = eq.band(eqviews::highBandTypeSlot(eqTypeBus));
    constexpr int lr12 = 6;
    constexpr int bw48 = 11;
    struct Case
    {
        ncl::Cpar* band;
        int type;
        std::vector<int> hidden;
    };
    for (const auto& c :
         {Case{low, bw48, {1, 2}}, Case{low, lr12, {}}, Case{high, bw48, {4, 5, 6}}, Case{high, lr12, {6}}})
    {
        // Both ends go back to type 0 first, so that each case sees one cut filter alone.
        write(low, 0);
        write(high, 0);
        write(c.band, c.type);
        EXPECT_EQ(hiddenKeys(*v), c.hidden) << (c.band == low ? "low " : "high ") << c.type;
    }
}

TEST_F(EqViewTest, TheSelectedBandStaysWithinTheEqAndFollowsBandSolo)
{
    auto v = view();
    select(bus1);
    // Band 7 is the last of a bus's eight. Strip 0 has six, so selecting it must pull the index
    // down to 5.
    write(local().eqBand, 7);
    select(0);
    EXPECT_EQ(local().eqBand->getIndex(), 5) << "six bands: the last one";

    auto& eq = eqOf(0);
    // The console's selected strip and band are held here, apart from local(), which holds the
    // editor's.
    auto& mirror = *engine->controlEngine;
    write(mirror.selectedStrip, 0);
    write(local().eqBand, 2);

    // Turning band solo on moves the console's band before the solo band.
    std::vector<std::string> order;
    // Declared after the list its callbacks write to, so it is destroyed first. Binding quietly
    // records nothing, which leaves just the two changes made by the click.
    gui_modules::BindingSet watch;
    watch.bindQuietly(0, mirror.eqBand, [&] { order.push_back("console band"); });
    watch.bindQuietly(1, eq.soloBandParam(), [&] { order.push_back("solo band"); });
    v->buttonClicked(v->bandSolo.get());
    deliver();
    EXPECT_TRUE(eq.soloParam()->isOn());
    // Comparing the whole list checks the order and also that neither parameter was reported
    // twice.
    EXPECT_EQ(order, (std::vector<std::string>{"console band", "solo band"}));
    EXPECT_EQ(mirror.eqBand->getIndex(), 2);
    EXPECT_EQ(eq.soloBandParam()->getIndex(), 2);

    // A press on another band's key moves the solo band with it; a band chosen elsewhere returns to it.
    pressOn(*v, *v->bandButtons[4]);
    // The press is let go before the results are read, so no held gesture runs on into the next
    // step.
    releasePress();
    deliver();
    EXPECT_EQ(eq.soloBandParam()->getIndex(), 4);
    EXPECT_EQ(local().eqBand->getIndex(), 4);
    write(local().eqBand, 1);
    // While solo is on, the solo band leads: the 1 just written is replaced by 4 before write()
    // returns.
    EXPECT_EQ(local().eqBand->getIndex(), 4);

    // Turning it off leaves the solo band.
    v->buttonClicked(v->bandSolo.get());
    deliver();
    EXPECT_FALSE(eq.soloParam()->isOn());
    // Only the solo switch goes off, so the next solo starts from the band used last.
    EXPECT_EQ(eq.soloBandParam()->getIndex(), 4);
}

TEST_F(EqViewTest, TheRtaLayoutPlacesTheGraphsAndAModelOfItsOwnReplacesThem)
{
    auto v = view();
    // Indexed by the value of "eqdisp". For display 0 the RTA has the full bounds but is hidden.
    const juce::Rectangle<int> graphs[] = {{4, 56, 840, 364},  {4, 147, 840, 273}, {4, 177, 840, 242},
                                           {4, 238, 840, 182}, {4, 56, 840, 364},  {4, 56, 840, 364}};
    const juce::Rectangle<int> rta[] = {{4, 56, 840, 364}, {4, 56, 840, 91},   {4, 56, 840, 121},
                                        {4, 56, 840, 182}, {4, 283, 840, 136}, {4, 147, 840, 273}};
    for (int display = 0; display < 6; ++display)
    {
        SCOPED_TRACE(display);
        write(local().config->rta->eqDisplay, display);
        EXPECT_EQ(v->eqGraph->getBounds(), graphs[display]);
        // The filter curve has the same bounds as the EQ curve, so the two always lie on one
        // another.
        EXPECT_EQ(v->filterGraph->getBounds(), graphs[display]);
        EXPECT_EQ(v->rtaGraph->getBounds(), rta[display]);
        EXPECT_EQ(v->rtaGraph->isVisible(), display != 0);
    }

    auto& eq = eqOf(0);
    write(eq.modelParam(), 2);
    EXPECT_TRUE(v->modelPage->isVisible());
    EXPECT_FALSE(dynamic_cast<zarn::test::RecordingEqModelPage&>(*v->modelPage).getModelName().isEmpty());
    // A model of its own moves the RTA into a narrow band at the top, whatever "eqdisp" says; it
    // still stands at 5 from the loop.
    EXPECT_EQ(v->rtaGraph->getBounds(), juce::Rectangle<int>(68, 54, 960, 44));
    for (juce::Component* c : components({v->eqGraph.get(), v->filterGraph.get(), v->gainEncoder.get(),
                                          v->frequencyEncoder.get(), v->bandButtons[0].get(), v->lowBand.get()}))
        EXPECT_FALSE(c->isVisible());

    write(eq.modelParam(), 0);
    EXPECT_FALSE(v->modelPage->isVisible());
    // Nothing has written "eqdisp" since the loop, so the graphs must return to the bounds of
    // display 5.
    EXPECT_EQ(v->eqGraph->getBounds(), graphs[5]);
    EXPECT_EQ(shownBandLabels(*v).size(), 6u);
    for (juce::Component* c : components({v->eqGraph.get(), v->gainEncoder.get(), v->lowBand.get()}))
        EXPECT_TRUE(c->isVisible());
}

// The filter curve has one place at a time: its own graph while the EQ is off, the EQ graph while
// it is on.
TEST_F(EqViewTest, TheFilterCurveStandsAloneOnlyUnderAnEqThatIsOff)
{
    auto v = view();
    auto& eq = eqOf(0);
    write(&eq.onSwitch(), 0);
    EXPECT_TRUE(v->filterGraph->isVisible());
    // With the filter node taken away, the EQ graph does not draw the curve a second time.
    EXPECT_EQ(v->eqGraph->getFilterNode(), nullptr);
    write(&eq.onSwitch(), 1);
    EXPECT_FALSE(v->filterGraph->isVisible());
    EXPECT_EQ(v->eqGraph->getFilterNode(), stripNode(0).filter);
    // A model change back to the standard one keeps it so (it does not show the filter curve again).
    write(eq.modelParam(), 1);
    // Returning to model 0 shows the graphs again. The filter graph must stay out of that, since
    // the EQ is on.
    write(eq.modelParam(), 0);
    EXPECT_FALSE(v->filterGraph->isVisible());
}

// The test calls tick() itself instead of waiting, so the result does not hang on the clock. Ten
// ticks make the full hold.
TEST_F(EqViewTest, HoldingABandKeyForASecondResetsThatBandOnly)
{
    auto v = view();
    auto& eq = eqOf(0);
    const auto& layout = graphs::eqBandLayout(eqTypeChannel);
    // Gains are found through the layout, where index 2 is the band of key 2. Band 1 is the
    // neighbour that must stay as it is.
    auto* gain1 = eq.band(layout.gain[1]);
    auto* gain2 = eq.band(layout.gain[2]);
    gain1->setValue(6.0f);
    gain2->setValue(-9.0f);
    deliver();

    pressOn(*v, *v->bandButtons[2]);
    EXPECT_EQ(local().eqBand->getIndex(), 2) << "the press selects the band";
    // One tick short of the reset. The key's segments count along, and letting go takes them back
    // to 0.
    for (int t = 0; t < 9; ++t)
        v->getBandHold().tick();
    EXPECT_EQ(v->bandButtons[2]->holdSegments, 9);
    releasePress();
    EXPECT_EQ(v->bandButtons[2]->holdSegments, 0);
    EXPECT_FLOAT_EQ(gain2->getValue(), -9.0f) << "released after nine ticks";

    pressOn(*v, *v->bandButtons[2]);
    // The tenth tick completes the hold: band 2 goes from -9 to 0 while band 1 keeps its 6.
    for (int t = 0; t < 10; ++t)
        v->getBandHold().tick();
    releasePress();
    EXPECT_FLOAT_EQ(gain2->getValue(), 0.0f);
    EXPECT_FLOAT_EQ(gain1->getValue(), 6.0f);
    EXPECT_FALSE(v->getBandHold().isHolding());
}

TEST_F(EqViewTest, TheWholeEqResetAsksFirstAndGivesTheModelsDefaultsOfflineAndConnected)
{
    // Collects the nodes the engine hands out. The callback is a static function, so the object
    // travels as the context pointer.
    struct Sink
    {
        static void record(void* context, ncl::Cnode* node) { static_cast<Sink*>(context)->sunk.push_back(node); }
        std::vector<ncl::Cnode*> sunk;
    };
    constexpr int sinkSlot = 31;

    auto v = view();
    auto& eq = eqOf(0);
    auto* gain = eq.band(graphs::eqBandLayout(eqTypeChannel).gain[1]);
    for (const bool online : {false, true})
    {
        SCOPED_TRACE(online ? "connected" : "offline");
        // Holds the connection state for one pass of the loop and goes out of scope at its end.
        const zarn::test::ConnectedScope connected(online);
        // Gain, mix and solo are all moved off their defaults, so the reset has something to
        // change in each: 6 to 0, 60 to 100, on to off.
        gain->setValue(6.0f);
        eq.mixParam()->setValue(60.0f);
        eq.soloParam()->setIndex(1);
        // Lets the engine finish these writes before the sink is registered, so they cannot be
        // mistaken for the reset's own.
        engine->waitIdle();
        deliver();

        v->buttonClicked(v->resetButton.get());
        EXPECT_TRUE(alert->isVisible());
        EXPECT_EQ(alert->line1Label->getText(), "RESET EQ SETTINGS?");
        EXPECT_EQ(alert->line2Label->getText(), "YOU WILL LOSE CURRENT SETTINGS!");
        // The second button cancels and the first confirms. Cancelling is tried first, while the
        // changed values are still there to be lost.
        alert->buttonClicked(alert->button2.get());
        EXPECT_FALSE(alert->isVisible());
        EXPECT_FLOAT_EQ(gain->getValue(), 6.0f) << "cancelled";
        EXPECT_FLOAT_EQ(eq.mixParam()->getValue(), 60.0f);

        Sink sink;
        engine->registerSink(sinkSlot, &sink, &Sink::record);
        v->buttonClicked(v->resetButton.get());
        alert->buttonClicked(alert->button1.get());
        engine->waitIdle();
        // The sink is a local of this pass, so it is unregistered before it goes out of scope, and
        // after waitIdle() so that nothing sent is missed.
        engine->registerSink(sinkSlot, nullptr, nullptr);
        deliver();
        EXPECT_FLOAT_EQ(gain->getValue(), 0.0f);
        EXPECT_FLOAT_EQ(eq.mixParam()->getValue(), 100.0f);
        EXPECT_FALSE(eq.soloParam()->isOn());
        // The reset must work without switching the connection state, even for a moment that
        // outlasts the call.
        EXPECT_TRUE(ncl::isEditorConnected() == online) << "the connection never reads otherwise";
        EXPECT_NE(std::find(sink.sunk.begin(), sink.sunk.end(), gain), sink.sunk.end()) << "sent to the console";
    }
}

TEST_F(EqViewTest, StandsAsItsTableSays)
{
    auto v = view();
    using A = gui_modules::AllowedOverlap;
    const std::vector<A> allowed = {
        // The filter key is a channel's, the tilt encoder a bus's; the cut keys and encoders are a channel's, whose
        // six band keys and high band key stand above them.
        {L::filterButton, L::tiltEncoder},   {L::bandButtons, L::lowCutButton},    {L::bandButtons, L::highCutButton},
        {L::highBandWide, L::lowCutEncoder}, {L::highBandWide, L::highCutEncoder}, {L::modelPage, L::settings},
    };
    // Starts from the pairs above and adds the ones that hold for a whole range of children.
    std::vector<A> overSettings = allowed;
    for (int c = 0; c < L::childCount; ++c)
        if (c != L::settings)
            overSettings.push_back({c, L::settings});
    // Runs over child positions, so it relies on the order of the layout's entries: a child moved
    // from before scale to after it would be allowed to overlap the model page.
    for (int c = L::scale; c < L::modelPage; ++c)
        overSettings.push_back({c, L::modelPage});
    // Strip 0 covers the channel layout with six bands, bus1 the one with eight.
    for (int strip : {0, bus1})
    {
        select(strip);
        // The graphs follow the RTA layout instead.
        zarn::test::expectStandsAsTableSays(*v, L::placements, overSettings, {},
                                            {v->rtaGraph.get(), v->eqGraph.get(), v->filterGraph.get()});
    }
}

TEST_F(EqViewTest, TheModelSelectorOffersTheKindsModelsAndFollowsTheModel)
{
    auto v = view();
    struct Case
    {
        int strip;
        int height;
        int tiles;
    };
    // The matrix pop-up is 100 higher, which is its fourth row: 308 + 100 = 408.
    for (const auto& c : {Case{0, 308, 7}, Case{aux1, 308, 6}, Case{matrix1, 408, 7}})
    {
        SCOPED_TRACE(c.strip);
        select(c.strip);
        popups.launches.clear();
        v->buttonClicked(v->modelButton.get());
        // This name hides the fixture's select() for the rest of the loop body, so the strip has
        // to be selected before it.
        auto* select = popups.contentOf<EqSelect>();
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->getWidth(), 548);
        EXPECT_EQ(select->getHeight(), c.height);
        int shown = 0;
        for (int i = 0; i < 8; ++i)
            shown += select->tile(i).isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.tiles);
    }

    // The bus side's own model stands alone in a fourth row and selects row 6.
    auto* matrixSelect = popups.contentOf<EqSelect>();
    // From the pop-up of the last case, matrix1, which is still the recorded one.
    auto& busOnly = matrixSelect->tile(7);
    EXPECT_FALSE(matrixSelect->tile(6).isVisible());
    EXPECT_EQ(busOnly.getPosition(), juce::Point<int>(8, 308));
    EXPECT_EQ(busOnly.nameLabel.getText(), "TAVI 560 GEQ");
    busOnly.mouseDown(zarn::test::hoverEvent(busOnly));
    deliver();
    // Tile number and model index differ: tile 7 writes index 6 on a matrix, the index that tile 6
    // stands for on a channel.
    EXPECT_EQ(eqOf(matrix1).modelParam()->getIndex(), 6);
    EXPECT_TRUE(busOnly.isCurrent());

    select(0);
    // The matrix pop-up goes with this, so matrixSelect and busOnly must not be used below.
    popups.launches.clear();
    v->buttonClicked(v->modelButton.get());
    auto* channelSelect = popups.contentOf<EqSelect>();
    auto& vanta = channelSelect->tile(6);
    // Third column, third row: 8 + 2 * 180 = 368 across, and one row of 100 above the 308 of the
    // matrix's extra tile.
    EXPECT_EQ(vanta.getPosition(), juce::Point<int>(368, 208));
    EXPECT_EQ(vanta.nameLabel.getText(), "VANTA EQ4");
    // A model change made elsewhere moves the outline while the pop-up is open.
    write(eqOf(0).modelParam(), 6);
    EXPECT_TRUE(vanta.isCurrent());
    EXPECT_FALSE(channelSelect->tile(0).isCurrent());
}

TEST_F(EqViewTest, TheBandTypeKeysOpenTheirListAndFilterLeavesForTheFilterPage)
{
    auto v = view();
    v->buttonClicked(v->highBand.get());
    auto* list = popups.contentOf<gui_modules::ZarnListBox>();
    ASSERT_NE(list, nullptr);
    // The list is bound to the band's type parameter itself, so a choice in it writes straight to
    // the EQ.
    EXPECT_EQ(list->getParameter(), eqOf(0).band(eqviews::highBandTypeSlot(eqTypeChannel)));

    // Gives the page being left a known number, so that oldPage can be checked for 4 after the
    // click has moved on to page 13.
    write(local().pageIndex, 4);
    v->buttonClicked(v->filterButton.get());
    deliver();
    EXPECT_EQ(local().localState->oldPage->getIndex(), 4);
    EXPECT_EQ(local().pageIndex->getIndex(), 13);
}
