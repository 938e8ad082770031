// The dynamics graph: axes and meter per model, the threshold handle, the curve kept per parameter change, the key
// stretch only while connected, the dB scale, and listeners that go with it.
#include "gui_modules/DynGraph.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "gui_modules/Palette.h"
#include "gui_modules/TextLabel.h"
#include "models/dynamics/DynTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::DynGraph;
using zarn::test::DynStrip;

// Catalogue rows: the standard gate, another gate, the standard compressor.
constexpr int gateRow = 0;
constexpr int otherGateRow = 2;
constexpr int compressorRow = 13;

class DynGraphTest : public ::testing::Test
{
protected:
    DynGraphTest() { gui_modules::setPaletteGamma(1.0f); }

    /** Amber pixels of the painted graph: the key dot, and the key stretch while connected. */
    static int amberPixels(DynGraph& graph)
    {
        const auto image = zarn::test::snapshot(graph);
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < graph.getAxes().axisPixels + 3; ++x)
                if (image.getPixelAt(x, y) == juce::Colour(DynGraph::keyColour))
                    ++count;
        return count;
    }

    zarn::test::ScopedSampleRate rate{48000.0f};
    zarn::test::ConnectedScope connection{false};
    ncl::Cpar meterTick{nullptr};
    DynStrip gate{nullptr, ae::dynSlotGate, 0};
    DynStrip dynamics{nullptr, ae::dynSlotChannel, 0};
};

TEST_F(DynGraphTest, GatesShowEightyDecibelsAndTheGateMeterOthersSixtyAndTheDynamicsMeter)
{
    gate.selectRow(gateRow);
    DynGraph graph(404, 376, nullptr, &meterTick, &connection);
    graph.setParameter(&gate.dyn);
    EXPECT_FLOAT_EQ(graph.getAxes().floorDb, -80.0f);
    EXPECT_EQ(graph.getAxes().axisPixels, 376 - 38);
    EXPECT_EQ(graph.getAxes().gridStep(), 21);
    EXPECT_TRUE(graph.getGateMeter().isVisible());
    EXPECT_FALSE(graph.getDynamicsMeter().isVisible());

    gate.selectRow(otherGateRow);
    graph.setParameter(&gate.dyn);
    EXPECT_FLOAT_EQ(graph.getAxes().floorDb, -60.0f);
    EXPECT_EQ(graph.getAxes().axisPixels, 376 - 36);
    EXPECT_EQ(graph.getAxes().gridStep(), 28);
    EXPECT_FALSE(graph.getGateMeter().isVisible());
    EXPECT_TRUE(graph.getDynamicsMeter().isVisible());
    EXPECT_EQ(graph.getDynamicsMeter().getGeometry().segments, 116 / 3);
    EXPECT_EQ(graph.getGateMeter().getGeometry().segments, 256 / 5);
}

TEST_F(DynGraphTest, TheCurveIsKeptFromTheLastParameterChange)
{
    dynamics.selectRow(compressorRow);
    ASSERT_EQ(dynamics.dyn.execText("thr=-10,ratio=3,knee=0"), 0);
    DynGraph graph(404, 376, nullptr, &meterTick, &connection);
    graph.setParameter(&dynamics.dyn);

    const auto& axes = graph.getAxes();
    const auto expected = graphs::transferRows(axes, [&](float in) { return dynamics.dyn.transferCurve(in); });
    EXPECT_EQ(graph.getCurveRows(), expected);
    // The knee at -10 dB, a third of the slope above it.
    const int knee = axes.columnOf(-10.0f);
    EXPECT_EQ(graph.getCurveRows()[(size_t) knee], axes.rowOf(-10.0f));
    EXPECT_NEAR(graph.getCurveRows().back(), axes.rowOf(-10.0f + (axes.inputAt(339.0f) + 10.0f) / 3.0f), 1);

    // A change of the ratio reaches the graph through its listener, which recomputes the rows.
    ASSERT_EQ(dynamics.dyn.execText("ratio=10"), 0);
    EXPECT_EQ(graph.getCurveRows(), expected);
    graph.listenCallback(gui_modules::ParameterBinding::mainTag, &dynamics.dyn);
    EXPECT_GT(graph.getCurveRows().back(), expected.back());
    EXPECT_NE(graph.getCurveRows(), expected);
}

TEST_F(DynGraphTest, TheThresholdHandleSitsOnItsLineAndAPixelMovesItByOneW)
{
    dynamics.selectRow(compressorRow);
    ASSERT_EQ(dynamics.dyn.execText("thr=-20"), 0);
    DynGraph graph(404, 376, nullptr, &meterTick, &connection);
    graph.setParameter(&dynamics.dyn);
    auto& handle = graph.getHandle();
    EXPECT_EQ(handle.getX(), 404 - 40);
    EXPECT_EQ(handle.getY(), graph.getAxes().thresholdRow(-20.0f));

    auto& threshold = *graph.thresholdParameter();
    const float p0 = threshold.getPosition();
    zarn::test::dragBy(handle, 0, -1, zarn::test::leftButton());
    EXPECT_NEAR(threshold.getPosition(), p0 + 1.0f / 340.0f, 1e-5f);
    zarn::test::dragBy(handle, 30, 0, zarn::test::leftButton());
    EXPECT_NEAR(threshold.getPosition(), p0 + 1.0f / 340.0f, 1e-5f);

    // The handle moves only when the change comes back.
    graph.listenCallback(gui_modules::ParameterBinding::mainTag, &dynamics.dyn);
    EXPECT_EQ(handle.getY(), graph.getAxes().thresholdRow(threshold.getValue()));
}

TEST_F(DynGraphTest, TheKeyStretchIsDrawnOnlyWhileConnected)
{
    dynamics.selectRow(compressorRow);
    dynamics.dyn.getOn().setIndex(1);
    ASSERT_EQ(dynamics.dyn.execText("det=PEAK"), 0);
    DynGraph graph(404, 376, nullptr, &meterTick, &connection);
    graph.setParameter(&dynamics.dyn);

    // Offline the key level reads 0: the dot settles at the right end, and only the dot is amber.
    for (int tick = 0; tick < 3; ++tick)
        graph.listenCallback(gui_modules::ParameterBinding::secondTag, nullptr);
    EXPECT_FLOAT_EQ(graph.getFollowers().peak, 0.0f);
    EXPECT_EQ(amberPixels(graph), 16);

    connection.set(true);
    dynamics.dyn.setKeyLevel(-256 * 20);
    dynamics.dyn.setGainReduction(0.25f);
    graph.listenCallback(gui_modules::ParameterBinding::secondTag, nullptr);
    // The peak eases down by a tenth, the dip (still rising from -144 dB) eases up by a tenth.
    EXPECT_FLOAT_EQ(graph.getFollowers().peak, -2.0f);
    EXPECT_LT(graph.getFollowers().dip, -20.0f);
    EXPECT_GT(amberPixels(graph), 16 + 25 * 20);

    // An RMS detector reports the key level doubled in dB.
    ASSERT_EQ(dynamics.dyn.execText("det=RMS"), 0);
    graph.setParameter(&dynamics.dyn);
    graph.listenCallback(gui_modules::ParameterBinding::secondTag, nullptr);
    EXPECT_FLOAT_EQ(graph.getFollowers().peak, -10.0f);
    EXPECT_EQ(graph.getDynamicsMeter().getBoundary(), (int) (38 * 0.25f + 0.5f));
}

TEST_F(DynGraphTest, TheScaleShowsSeventyAndEightyOnlyForTheExtendedRange)
{
    gui_modules::DynScale scale(24, 354);
    scale.setExtendedRange(false);
    EXPECT_TRUE(scale.getLabel(6).isVisible());
    EXPECT_FALSE(scale.getLabel(7).isVisible());
    EXPECT_EQ(scale.getLabel(6).getY(), 6 * 338 / 6);
    scale.setExtendedRange(true);
    EXPECT_TRUE(scale.getLabel(8).isVisible());
    EXPECT_EQ(scale.getLabel(8).getY(), 338);
    EXPECT_EQ(scale.getLabel(1).getY(), 338 / 8);
    EXPECT_EQ(scale.getLabel(8).getText(), "-80");
}

TEST_F(DynGraphTest, NoListenerIsLeftBehind)
{
    dynamics.selectRow(compressorRow);
    const int before = zarn::test::countListeners(dynamics.dyn);
    {
        DynGraph graph(404, 376, &dynamics.dyn, &meterTick, &connection);
        EXPECT_EQ(zarn::test::countListeners(dynamics.dyn), before + 1);
        EXPECT_EQ(zarn::test::countListeners(meterTick), 1);
        graph.setParameter(&gate.dyn);
        EXPECT_EQ(zarn::test::countListeners(dynamics.dyn), before);
        // Without a node the graph has nothing to read on the tick.
        graph.setParameter(nullptr);
        EXPECT_EQ(zarn::test::countListeners(meterTick), 0);
    }
    EXPECT_EQ(zarn::test::countListeners(gate.dyn), 0);
}
} // namespace
