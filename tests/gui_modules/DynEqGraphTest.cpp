// The dynamic-EQ graph on the real dynamic-EQ models: the drawing Q, live sections from the meters, section
// counts per model, the triple model's effects-unit meters, and the grid switch.
#include "gui_modules/DynEqGraph.h"

#include "WidgetSnapshot.h"
#include "ae/AeTestSupport.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/DynTestSupport.h"
#include "models/filters/Biquad.h"
#include "models/filters/MatchedDesigns.h"
#include "models/filters/ResponseEvaluation.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/DynEqParams.h"
#include "models/graphs/GraphAxes.h"

#include <gtest/gtest.h>

namespace
{
using gui_modules::DynEqGraph;

constexpr int dynamicEqRow = 6;
constexpr int dualDynamicEqRow = 7;
// The order in which a section's five coefficients are stored. Design and evaluation here both use
// it, so it has to match the order the graph keeps.
constexpr unsigned layout = layoutB2B0B1A2A1;

// Designs the same peaking band independently and compares all five coefficients, so a wrong
// frequency, gain or Q shows up in at least one of them.
void expectSection(const float* actual, float hz, float gainDb, float q)
{
    float expected[5];
    designPeakingMatched(expected, hz, gainDb, q, (int) layout);
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(actual[k], expected[k]) << "coefficient " << k;
}

class DynEqGraphTest : public ::testing::Test
{
protected:
    DynEqGraphTest() { gui_modules::setPaletteGamma(1.0f); }

    // Sample rate and connection state are set before the strip is built, and outlive it, because
    // members are destroyed in reverse order.
    zarn::test::ScopedSampleRate rate{48000.0f};
    zarn::test::ConnectedScope offline{false};
    zarn::test::DynStrip strip{nullptr, ae::dynSlotBus, 0};
};

TEST_F(DynEqGraphTest, ASixDecibelCutAtQ2IsDrawnWithQ4AndTheDualModelKeepsQ2)
{
    strip.selectRow(dynamicEqRow);
    ASSERT_EQ(strip.dyn.modelId(), 5);
    ASSERT_EQ(strip.dyn.execText("filt=BP,g=-6,f=1k,q=2"), 0);
    // The frequency and Q are read back rather than taken from the text, so the expected section
    // uses the values the parameters really hold.
    const float hz = strip.dyn.getParam(6).getValue();
    const float q = strip.dyn.getParam(7).getValue();

    DynEqGraph graph(408, 220);
    graph.setDynDeqNode(&strip.dyn);
    EXPECT_EQ(graph.sectionCount(), 1);
    expectSection(graph.getCurves().staticSection(0), hz, -6.0f, 2.0f * q);

    zarn::test::DynStrip dual{nullptr, ae::dynSlotBus, 1};
    dual.selectRow(dualDynamicEqRow);
    ASSERT_EQ(dual.dyn.execText("1-filt=BP,1-g=-6,1-f=1k,1-q=2"), 0);
    DynEqGraph dualGraph(408, 220);
    dualGraph.setDynDeq2Node(&dual.dyn, 0);
    EXPECT_EQ(dualGraph.sectionCount(), 2);
    // The same text was given to both models, so the first strip's frequency and Q serve here too;
    // only the doubling of the Q is absent.
    expectSection(dualGraph.getCurves().staticSection(0), hz, -6.0f, q);
}

TEST_F(DynEqGraphTest, TheLiveCurveFollowsTheGainReductionWhileConnected)
{
    strip.selectRow(dynamicEqRow);
    ASSERT_EQ(strip.dyn.execText("filt=BP,g=-6,f=1k,q=2"), 0);
    DynEqGraph graph(408, 220);
    graph.setDynDeqNode(&strip.dyn);

    // Offline the meter reads 0: the live band sits at 0 dB.
    strip.dyn.setGainReduction(-0.25f);
    graph.updateResponse();
    for (float level : graph.getCurves().liveCurve())
        EXPECT_NEAR(level, 0.0f, 0.01f);

    // Overrides the fixture's offline state for the rest of the test.
    zarn::test::ConnectedScope online{true};
    strip.dyn.setGainReduction(-0.25f);
    graph.updateResponse();
    // The live band takes its gain from the meter, not from the -6 dB setting: -0.25 times 15 is
    // -3.75 dB. Its Q is doubled like that of the static section.
    expectSection(graph.getCurves().liveSection(0), strip.dyn.getParam(6).getValue(), -3.75f,
                  2.0f * strip.dyn.getParam(7).getValue());
    const auto& live = graph.getCurves().liveCurve();
    // The curve is sampled at separate points that may miss the exact centre of the band, hence
    // the wider tolerance.
    EXPECT_NEAR(*std::min_element(live.begin(), live.end()), -3.75f, 0.1f);
}

TEST_F(DynEqGraphTest, WithoutTheGridNeitherGridNorMarkerIsDrawn)
{
    strip.selectRow(dynamicEqRow);
    ASSERT_EQ(strip.dyn.execText("filt=BP,g=6,f=300,q=2"), 0);
    DynEqGraph graph(408, 220);
    graph.setDynDeqNode(&strip.dyn);
    const int marker = graphs::frequencyColumnOnGraph(strip.dyn.getParam(6).getValue(), 408);

    // Looks at the top 20 rows around the band's frequency, where the curve itself draws nothing,
    // so only the grid or marker can make this true.
    EXPECT_FALSE(zarn::test::drawsIn(zarn::test::snapshot(graph), {marker, 0, 2, 20}));
    graph.showGrid = true;
    EXPECT_TRUE(zarn::test::drawsIn(zarn::test::snapshot(graph), {marker, 0, 2, 20}));
}

using DynEqEngineTest = zarn::test::AudioEngineTest;

TEST_F(DynEqEngineTest, TheTripleModelReadsItsEffectsUnitsMeters)
{
    zarn::test::DynEqParams params(40);
    // The shift multiplies the frequency by 1, 4 and 16, giving 250, 1000 and 4000 Hz; two octaves
    // between bands keep them well apart.
    for (int b = 0; b < 3; ++b)
        params.band(graphs::dynEqBandFilter(b), dynEqBandPass, 0.0f, 250.0f * (float) (1 << (2 * b)), 1.0f);

    DynEqGraph graph(408, 220);
    auto& unit = engine->fx->unit(3);
    graph.setTripleDeqNode(params.get(), &unit, 1);
    EXPECT_EQ(graph.sectionCount(), 3);

    engine->localControlEngine->setConnected(true);
    // Band b reads meter 2 * b, so the three values go to meters 0, 2 and 4. The checks below
    // expect -15 dB for -2048, 0 dB for 0 and 6.02 dB, a doubled amplitude, for 2048.
    unit.setExtraMeter(0, -2048);
    unit.setExtraMeter(2, 0);
    unit.setExtraMeter(4, 2048);
    graph.updateResponse();
    const auto& curves = graph.getCurves();
    // Each section is evaluated alone at its own centre frequency, so the neighbouring bands add
    // nothing. The frequency parameters lie nine apart: 6, 15 and 24.
    EXPECT_NEAR(cascadeResponseDb(params.at(6).getValue(), curves.liveSection(0), 1, layout), -15.0f, 0.1f);
    EXPECT_NEAR(cascadeResponseDb(params.at(15).getValue(), curves.liveSection(1), 1, layout), 0.0f, 0.01f);
    EXPECT_NEAR(cascadeResponseDb(params.at(24).getValue(), curves.liveSection(2), 1, layout), 6.02f, 0.1f);
}
} // namespace
