// The side-chain filter graph: handle and label along the frequency axis, a drag that moves the frequency with the
// pointer, a wheel that does nothing, and a curve computed once per change of its node.
#include "gui_modules/ScEqGraph.h"

#include "ListenerCount.h"
#include "MouseGestures.h"
#include "WidgetSnapshot.h"
#include "gui_modules/Palette.h"
#include "gui_modules/TextLabel.h"
#include "models/dynamics/DynTestSupport.h"
#include "models/graphs/GraphAxes.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::ScEqGraph;

// The row selected on the strip before each test; the filters under test belong to that strip.
constexpr int compressorRow = 13;

class ScEqGraphTest : public ::testing::Test
{
protected:
    ScEqGraphTest()
    {
        gui_modules::setPaletteGamma(1.0f);
        strip.selectRow(compressorRow);
    }

    ncl::Cpar& frequency() { return strip.keyFilter.getFreq(); }

    // These two are constructed before the strip and destroyed after it, so the sample rate and
    // the offline state hold for its whole life.
    zarn::test::ScopedSampleRate rate{48000.0f};
    zarn::test::ConnectedScope offline{false};
    zarn::test::DynStrip strip{nullptr, ae::dynSlotChannel, 0};
};

TEST_F(ScEqGraphTest, TheHandleAndLabelFollowTheFrequencyAlongTheTopAndBottom)
{
    ScEqGraph graph(840, 364, &strip.keyFilter, false);
    const struct
    {
        float position;
        int handleX;
        int labelX;
    } cases[] = {{0.5f, 400, 395}, {0.0f, -20, -3}, {1.0f, 820, 790}};
    // The handle is centred on position x 840 with half its width, 20, taken off: 0.5 gives 420 -
    // 20 = 400. The label sits 25 to the left of that point, at 395, but is held at the edges: -3
    // instead of -25, and 790 instead of 815.
    for (const auto& c : cases)
    {
        frequency().setPositionChecked(c.position);
        // Delivers the node's notice by hand, so the positions can be read without pumping
        // messages.
        graph.listenCallback(0, &strip.keyFilter);
        EXPECT_EQ(graph.getHandle().getX(), c.handleX) << c.position;
        EXPECT_EQ(graph.getHandle().getY(), 364 - 40) << c.position;
        EXPECT_EQ(graph.getLabel().getX(), c.labelX) << c.position;
    }
    EXPECT_EQ(graph.curveColour, juce::Colour(ScEqGraph::sideChainColour));
    // The last constructor flag selects the crossover colour; the frequency parameter comes from
    // whichever node is passed in.
    ScEqGraph crossover(840, 364, strip.crossover.get(), true);
    EXPECT_EQ(crossover.curveColour, juce::Colour(ScEqGraph::crossoverColour));
    EXPECT_EQ(crossover.frequencyParameter(), &strip.crossover->getFreq());
}

TEST_F(ScEqGraphTest, ADragOfATenthOfTheWidthMovesTheFrequencyByATenthOfItsRange)
{
    ScEqGraph graph(840, 364, &strip.keyFilter, false);
    frequency().setPositionChecked(0.3f);
    // 84 of 840 pixels is a tenth, so 0.3 becomes 0.4. The 30 pixels downwards have no effect; the
    // tolerance allows for the parameter's own rounding.
    zarn::test::dragBy(graph.getHandle(), 84, 30, zarn::test::leftButton(), 4);
    EXPECT_NEAR(frequency().getPosition(), 0.4f, 0.002f);

    auto& handle = graph.getHandle();
    const auto centre = handle.getScreenBounds().getCentre();
    handle.mouseWheelMove(zarn::test::mouseAtScreen(handle, centre, centre), zarn::test::wheelBy(0.5f));
    EXPECT_NEAR(frequency().getPosition(), 0.4f, 0.002f);

    // Comes last, since a read-only parameter would also hide the effect of the drag and the wheel
    // above.
    frequency().setReadOnly(true);
    zarn::test::dragBy(graph.getHandle(), 84, 0, zarn::test::leftButton());
    EXPECT_NEAR(frequency().getPosition(), 0.4f, 0.002f);
}

TEST_F(ScEqGraphTest, TheCurveIsComputedOnceAfterEachChangeOfItsNode)
{
    // A result of 0 means the text was accepted; otherwise the later checks would run on a
    // different filter.
    ASSERT_EQ(strip.keyFilter.execText("type=HP12,f=160"), 0);
    strip.keyFilter.onUpdate(1);
    ScEqGraph graph(840, 364, &strip.keyFilter, false);
    // Building the graph computes nothing: the curve is made by the first paint, which is why a
    // snapshot is taken for its side effect.
    EXPECT_TRUE(graph.isCurveStale());
    zarn::test::snapshot(graph);
    ASSERT_FALSE(graph.isCurveStale());
    // One value per pixel column; column x holds the response at the frequency of position x /
    // 840.
    ASSERT_EQ(graph.getCurve().size(), 840u);
    for (int x : {0, 200, 600})
        EXPECT_FLOAT_EQ(graph.getCurve()[(size_t) x],
                        strip.keyFilter.filterResponseDb(graphs::positionFrequency((float) x / 840.0f)));
    // Column 0 is the lowest frequency, far below the 160 Hz high-pass, so the curve is more than
    // 20 dB down there.
    EXPECT_LT(graph.getCurve()[0], -20.0f);

    // Painting again reads the kept curve; a notice from the node asks for a new one.
    zarn::test::snapshot(graph);
    EXPECT_FALSE(graph.isCurveStale());
    graph.listenCallback(0, &strip.keyFilter);
    EXPECT_TRUE(graph.isCurveStale());
}

TEST_F(ScEqGraphTest, NoListenerIsLeftBehind)
{
    {
        ScEqGraph graph(840, 364, &strip.keyFilter, false);
        // The inner braces end the graph's life before the second count, so its destructor has to
        // remove this listener.
        EXPECT_EQ(zarn::test::countListeners(strip.keyFilter), 1);
    }
    EXPECT_EQ(zarn::test::countListeners(strip.keyFilter), 0);
}
} // namespace
