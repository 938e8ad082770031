// The equaliser graph: its grid and curve, handles that follow the bands and write them, the model gate, the band
// crosses of the setup view, band listen, and listeners that go with it.
#include "gui_modules/EqGraph.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "ae/AeTestSupport.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "models/eq/EqTestRig.h"
#include "models/graphs/GraphAxes.h"
#include "support/ConnectedScope.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::EqGraph;
using zarn::test::EqTestRig;

class EqGraphTest : public ::testing::Test
{
protected:
    EqGraphTest()
    {
        gui_modules::setPaletteGamma(1.0f);
        rig.resetAll();
        // Eight indexes, 0 to 7, one for each band a graph can have; the graph writes the touched
        // band here.
        selection.defineInt("band", "EQ BAND", 0, 0, 7);
    }

    // Finds a channel parameter by key, such as "3f", "3g" or "3q" for the frequency, gain and Q
    // of band 3.
    ncl::Cpar& ch(const char* key) { return EqTestRig::par(rig.channel, key); }

    EqTestRig rig;
    ncl::Cpar selection{nullptr};
};

TEST_F(EqGraphTest, AFlatEqOffIsAGreyLineOnTheCentreRowUnderTheGrid)
{
    EqGraph graph(840, 364, &rig.channel, EqGraph::editorView, nullptr);
    const auto image = zarn::test::snapshot(graph);

    // The 100 Hz line, and nothing on the columns beside it (rows clear of the level lines).
    EXPECT_EQ(graphs::gridColumns(840)[0], 195);
    EXPECT_TRUE(zarn::test::drawsIn(image, {195, 10, 1, 20}));
    // The neighbouring columns must be empty, which proves that the line is one pixel wide and
    // sits exactly on its column.
    EXPECT_FALSE(zarn::test::drawsIn(image, {194, 10, 1, 20}));
    EXPECT_FALSE(zarn::test::drawsIn(image, {196, 10, 1, 20}));

    // The curve lies on the centre row in grey5 (the zero-height fill adds nothing).
    const auto centre = image.getPixelAt(500, 181);
    EXPECT_EQ(centre.getRed(), gui_modules::paletteColour(gui_modules::grey5).getRed());
    // Rows 186 to 223 lie just below the curve, where a fill of any height downwards would show.
    EXPECT_FALSE(zarn::test::drawsIn(image, {500, 186, 1, 38}));
}

TEST_F(EqGraphTest, HandlesFollowTheirBandsAndTheMiddleGainStepIsTheCentreRow)
{
    EqGraph graph(840, 364, &rig.channel, EqGraph::editorView, &selection);
    graph.setBandCount(6);
    for (int b = 0; b < EqGraph::maxBands; ++b)
        EXPECT_EQ(graph.getHandle(b)->isVisible(), b < 6) << b;

    // Band 2 at its middle gain step: centre on height / 2, column on its frequency.
    auto* handle = graph.getHandle(2);
    // A handle is 40 pixels square and its position is its top left corner, so adding 20 gives the
    // centre: row 182 here.
    EXPECT_EQ(handle->getY() + 20, 364 / 2);
    EXPECT_EQ(handle->getX() + 20, graphs::frequencyColumn(ch("2f").getValue(), 840));

    ch("2g").setValue(7.5f);
    ch("2f").setValue(2000.0f);
    // Calls the listener by hand, so the handles move now instead of when a posted notice is
    // delivered.
    graph.listenCallback(0, &rig.channel);
    EXPECT_EQ(handle->getX() + 20, graphs::frequencyColumn(2000.0f, 840));
    EXPECT_EQ(handle->getY(), graphs::eqHandlePlace(2000.0f, ch("2g").getPosition(), 840, 364, 40).y);
    // Rows count downwards, so more gain means a smaller y.
    EXPECT_LT(handle->getY() + 20, 364 / 2);
    // The labels follow the bands along the top.
    EXPECT_EQ(graph.getBandLabel(2).getX(), graphs::frequencyColumn(2000.0f, 840) - 20);

    graph.setBandCount(0);
    for (int b = 0; b < EqGraph::maxBands; ++b)
        EXPECT_FALSE(graph.getHandle(b)->isVisible()) << b;
}

TEST_F(EqGraphTest, DragsMoveFrequencyGainAndQAndIgnoreOnePixelJitter)
{
    EqGraph graph(840, 364, &rig.channel, EqGraph::editorView, &selection);
    graph.setBandCount(6);
    auto& handle = *graph.getHandle(3);
    const float f0 = ch("3f").getPosition();
    const float g0 = ch("3g").getPosition();
    const float q0 = ch("3q").getPosition();

    // Horizontal: the frequency moves by the pointer's share of the width, the band becomes the selection.
    zarn::test::dragBy(handle, 84, 0, zarn::test::leftButton());
    // 84 of the 840 pixels are a tenth of the width, so the position rises by 0.1; the tolerance
    // leaves room for rounding to a step.
    EXPECT_NEAR(ch("3f").getPosition(), f0 + 0.1f, 0.002f);
    EXPECT_EQ(selection.getIndex(), 3);
    EXPECT_FLOAT_EQ(ch("3g").getPosition(), g0);

    // One-pixel vertical jitter writes nothing; two pixels move the gain over height - 2 x margin.
    zarn::test::dragBy(handle, 0, -1, zarn::test::leftButton());
    EXPECT_FLOAT_EQ(ch("3g").getPosition(), g0);
    // The 20 pixels come in 10 moves of 2 pixels each, so every move is large enough to pass the
    // jitter limit.
    zarn::test::dragBy(handle, 0, -20, zarn::test::leftButton(), 10);
    // The margin is 45 pixels at each end, which leaves 364 - 90 = 274 for the whole gain range:
    // 20 pixels move it by about 0.073.
    EXPECT_NEAR(ch("3g").getPosition(), g0 + 20.0f / (364.0f - 90.0f), 0.004f);

    // With Ctrl the horizontal movement is ignored and the vertical one moves the Q, as with the right button.
    const float f1 = ch("3f").getPosition();
    const float g1 = ch("3g").getPosition();
    zarn::test::dragBy(handle, 50, -32, zarn::test::leftButton(juce::ModifierKeys::ctrlModifier), 4);
    EXPECT_FLOAT_EQ(ch("3f").getPosition(), f1);
    EXPECT_FLOAT_EQ(ch("3g").getPosition(), g1);
    // 512 pixels cover the whole Q range, so 32 pixels upwards raise the position by 0.0625.
    EXPECT_NEAR(ch("3q").getPosition(), q0 + 32.0f / 512.0f, 0.006f);
    // The same distance downwards, now with the right button and no Ctrl, brings the Q back to
    // where it began.
    zarn::test::dragBy(handle, 0, 32, juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier), 4);
    EXPECT_NEAR(ch("3q").getPosition(), q0, 0.006f);
    EXPECT_FLOAT_EQ(ch("3g").getPosition(), g1);
}

TEST_F(EqGraphTest, TheWheelMovesTheQInCoarseOrFineSteps)
{
    EqGraph graph(840, 364, &rig.channel, EqGraph::editorView, &selection);
    graph.setBandCount(6);
    auto& handle = *graph.getHandle(1);
    const auto centre = handle.getScreenBounds().getCentre();
    const float q0 = ch("1q").getPosition();
    // A negative turn raises the Q, by 16 of 512 parts per event without Ctrl.
    handle.mouseWheelMove(zarn::test::mouseAtScreen(handle, centre, centre), zarn::test::wheelBy(-0.1f));
    EXPECT_NEAR(ch("1q").getPosition(), q0 + 16.0f / 512.0f, 0.006f);
    handle.mouseWheelMove(
        zarn::test::mouseAtScreen(handle, centre, centre, juce::ModifierKeys(juce::ModifierKeys::ctrlModifier)),
        zarn::test::wheelBy(0.1f));
    // With Ctrl the step is one part, and the positive turn lowers the Q: 16 - 1 leaves 15 parts
    // above the start.
    EXPECT_NEAR(ch("1q").getPosition(), q0 + 15.0f / 512.0f, 0.006f);
    EXPECT_EQ(selection.getIndex(), 1);
}

TEST_F(EqGraphTest, AnotherModelKeepsTheHandlesAndOnlyTheSelectionIsWritten)
{
    rig.channel.modelParam()->setIndex(1);
    // The model change has to take effect before the graph is built, as the graph is expected to
    // find its gate closed from the start.
    rig.settle();
    ASSERT_NE(rig.channel.modelId(), 0);

    EqGraph graph(840, 364, &rig.channel, EqGraph::editorView, &selection);
    graph.setBandCount(6);
    EXPECT_FALSE(graph.modelGateOpen());
    // The gate is closed: the handles were never shown, and setBandCount only refreshes.
    EXPECT_FALSE(graph.getHandle(2)->isVisible());

    // Shown by force, because the closed gate leaves the handle hidden and the drag needs one to
    // act on.
    graph.getHandle(2)->setVisible(true);
    const auto before = graph.getHandle(2)->getPosition();
    // Keeps every band slot's position, not just those of band 2, so a write to the wrong
    // parameter is noticed as well.
    std::vector<float> positions;
    for (int i = 0; i < rig.channel.getBandSlots(); ++i)
        positions.push_back(rig.channel.band(i)->getPosition());
    zarn::test::dragBy(*graph.getHandle(2), 60, -30, zarn::test::leftButton(), 3);
    EXPECT_EQ(selection.getIndex(), 2);
    for (int i = 0; i < rig.channel.getBandSlots(); ++i)
        EXPECT_FLOAT_EQ(rig.channel.band(i)->getPosition(), positions[(size_t) i]) << i;
    // The handle takes its place from the parameters, and as none was written it doesn't follow
    // the pointer.
    EXPECT_EQ(graph.getHandle(2)->getPosition(), before);
}

TEST_F(EqGraphTest, ABusCutOfFourSectionsTakesTheCrossesOfTheTwoBandsBesideIt)
{
    EqGraph graph(432, 200, &rig.bus, EqGraph::setupView, nullptr);
    auto& lowMode = EqTestRig::par(rig.bus, "leq");
    ASSERT_TRUE(lowMode.setFromText("BW48"));
    rig.settle();
    // Confirms that the text really selected the mode that hides crosses; otherwise the checks
    // below would test another filter.
    ASSERT_EQ(ae::Cequalizer::bandModeBits(*graph.gainParameter(0)), 11u);
    EXPECT_TRUE(graph.crossShown(0));
    // Bands 1 and 2 lose their crosses while band 0, which carries the cut, keeps its own.
    EXPECT_FALSE(graph.crossShown(1));
    EXPECT_FALSE(graph.crossShown(2));
    for (int b = 3; b < 8; ++b)
        EXPECT_TRUE(graph.crossShown(b)) << b;

    ASSERT_TRUE(lowMode.setFromText("LR24"));
    rig.settle();
    for (int b = 0; b < 8; ++b)
        EXPECT_TRUE(graph.crossShown(b)) << b;
    // Other types draw every band's cross.
    EqGraph channel(432, 200, &rig.channel, EqGraph::setupView, nullptr);
    EXPECT_TRUE(channel.crossShown(5));
    // The channel has six bands, 0 to 5, so index 6 has no cross.
    EXPECT_FALSE(channel.crossShown(6));
}

TEST_F(EqGraphTest, NoListenerIsLeftBehind)
{
    // The rig may have listeners of its own on the channel, so later counts are compared with this
    // one instead of with zero.
    const int eqListeners = zarn::test::countListeners(rig.channel);
    {
        EqGraph graph(840, 364, nullptr, EqGraph::editorView, nullptr);
        graph.setParameter(&rig.channel);
        EXPECT_EQ(zarn::test::countListeners(rig.channel), eqListeners + 1);
        graph.setParameter(&rig.aux);
        EXPECT_EQ(zarn::test::countListeners(rig.channel), eqListeners);
        // Attaches the channel again so that the graph is destroyed while still listening to it;
        // the last check then covers the destructor and not only the switch to another node.
        graph.setParameter(&rig.channel);
    }
    EXPECT_EQ(zarn::test::countListeners(rig.channel), eqListeners);
}

using EqEngineTest = zarn::test::AudioEngineTest;

TEST_F(EqEngineTest, APressMovesTheListenedBandWhileBandListenIsOn)
{
    auto& local = *engine->localControlEngine;
    auto& mirror = *engine->controlEngine;
    auto* eq = engine->strips[4]->eq;
    // Both control engines are set to strip 4, the one whose equaliser the graph shows, so that
    // the press concerns the selected strip on both sides.
    local.selectedStrip->setIndex(4);
    mirror.selectedStrip->setIndex(4);
    eq->soloParam()->setIndex(1);
    zarn::test::ConnectedScope connection(true);

    EqGraph graph(840, 364, eq, EqGraph::editorView, local.eqBand);
    EqGraph::BandListen listen;
    listen.selectedStrip = local.selectedStrip;
    listen.strips = engine->strips;
    listen.consoleStrip = mirror.selectedStrip;
    listen.consoleBand = mirror.eqBand;
    // The graph keeps a pointer to the connection, so it sees the later change to offline without
    // a new setBandListen.
    listen.connection = &connection;
    graph.setBandListen(listen);
    graph.setBandCount(6);
    auto& handle = *graph.getHandle(3);
    const auto centre = handle.getScreenBounds().getCentre();
    handle.mouseDown(zarn::test::mouseAtScreen(handle, centre, centre));
    handle.mouseUp(zarn::test::mouseAtScreen(handle, centre, centre, juce::ModifierKeys()));
    // One press writes band 3 to three places: the equaliser's listened band and the band
    // selection of both control engines.
    EXPECT_EQ(eq->soloBandParam()->getIndex(), 3);
    EXPECT_EQ(mirror.eqBand->getIndex(), 3);
    EXPECT_EQ(local.eqBand->getIndex(), 3);

    // Offline the press only selects.
    connection.set(false);
    auto& other = *graph.getHandle(1);
    const auto at = other.getScreenBounds().getCentre();
    // No release follows, because the press alone makes the selection.
    other.mouseDown(zarn::test::mouseAtScreen(other, at, at));
    // The listened band still holds 3 from the first press, while the local selection moves on to
    // 1.
    EXPECT_EQ(eq->soloBandParam()->getIndex(), 3);
    EXPECT_EQ(local.eqBand->getIndex(), 1);
}
} // namespace
