// The dynamic-EQ graph: static and live curves of a dynamic band set.
#include "gui_modules/DynEqGraph.h"

#include "gui_modules/GraphSupport.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "models/fx/Cfxunit.h"
#include "models/graphs/GraphAxes.h"

namespace gui_modules
{
namespace
{
/** The generic parameters of a dynamics node as one array, as the effects units keep theirs. */
struct DynParams
{
    // The array points at the node's own parameters, so it must not outlive the node. The callers
    // pass it as a temporary that ends with the call, so a callee must not keep the pointer.
    explicit DynParams(ae::Cdynamics& node)
    {
        for (int i = 0; i < ae::dynParamCount; ++i)
            params[i] = &node.getParam(i);
    }
    ncl::Cpar* params[ae::dynParamCount] = {};
};

/** Extra meter k of an effects unit; 0 without one. */
int extraMeter(const ae::Cfxunit* unit, int k)
{
    return unit != nullptr ? unit->getExtraMeter(k) : 0;
}

float frequencyOf(ncl::Cpar* const* params, int band)
{
    // The frequency sits two places after the index that dynEqBandFilter gives for the band. A
    // null entry counts as 0 Hz.
    auto* frequency = params[graphs::dynEqBandFilter(band) + 2];
    return frequency != nullptr ? frequency->getValue() : 0.0f;
}
} // namespace

DynEqGraph::DynEqGraph(int width, int height) : gridColour(paletteColour(grey8))
{
    // A size other than 0 x 0 calls resized at once, which evaluates both curves. No setter has
    // run by then, so sectionCount gives 1.
    setSize(width, height);
}

DynEqGraph::~DynEqGraph() = default;

int DynEqGraph::sectionCount() const
{
    // The first match wins, and the setters do not clear each other's model. With tripleParams
    // still set the result is 3 even after setDynDeq2Node, so a graph that changes model needs the
    // old one set to null.
    if (tripleParams != nullptr)
        return 3;
    if (speakerParams != nullptr)
        return 10;
    return deq2Node != nullptr ? 2 : 1;
}

void DynEqGraph::setDynDeqNode(ae::Cdynamics* node)
{
    deqNode = node;
    // With null the sections are not designed again; the evaluation and the repaint below still
    // run.
    if (node != nullptr)
        curves.designDynamicEq(DynParams(*node).params);
    recomputeStatic();
}

void DynEqGraph::setDynDeq2Node(ae::Cdynamics* node, int band)
{
    deq2Node = node;
    bandIndex = band;
    if (node != nullptr)
        curves.designDualDynamicEq(DynParams(*node).params);
    recomputeStatic();
}

void DynEqGraph::setTripleDeqNode(ncl::Cpar** params, const ae::Cfxunit* unit, int band)
{
    tripleParams = params;
    fxUnit = unit;
    bandIndex = band;
    if (params != nullptr)
        curves.designTripleDynamicEq(params);
    recomputeStatic();
}

void DynEqGraph::setSpeakerProNode(ncl::Cpar** params, const ae::Cfxunit* unit)
{
    speakerParams = params;
    fxUnit = unit;
    if (params != nullptr)
        curves.designSpeakerManager(params);
    recomputeStatic();
    // The crossover and tilt sections of the live set changed with it.
    curves.evaluateLive(sectionCount(), getWidth());
}

void DynEqGraph::resized()
{
    // The design calls take no width, so a new size needs only this evaluation and no new design.
    curves.evaluateStatic(sectionCount(), getWidth());
    curves.evaluateLive(sectionCount(), getWidth());
}

void DynEqGraph::recomputeStatic()
{
    curves.evaluateStatic(sectionCount(), getWidth());
    repaint();
}

void DynEqGraph::updateResponse()
{
    if (deqNode != nullptr)
        curves.showDynamicEqLive(DynParams(*deqNode).params, deqNode->getGainReduction());
    if (deq2Node != nullptr)
        curves.showDualDynamicEqLive(DynParams(*deq2Node).params, deq2Node->getBand1Gain(), deq2Node->getBand2Gain());
    if (tripleParams != nullptr)
    {
        // Band k reads extra meter 2 * k, so the third band reads meter 4. Without a unit all
        // three are 0.
        const int meters[3] = {extraMeter(fxUnit, 0), extraMeter(fxUnit, 2), extraMeter(fxUnit, 4)};
        curves.showTripleDynamicEqLive(tripleParams, meters);
    }
    if (speakerParams != nullptr)
        curves.showSpeakerManagerLive(speakerParams, extraMeter(fxUnit, 0));
    // Must follow the calls above, which set the live sections. The repaint then shows the result,
    // because paint evaluates nothing itself.
    curves.evaluateLive(sectionCount(), getWidth());
    repaint();
}

bool DynEqGraph::staticOn() const
{
    if (deqNode != nullptr)
        return deqNode->getOn().getIndex() != 0;
    if (deq2Node != nullptr)
        return deq2Node->getOn().getIndex() != 0;
    // The two effects models have no on switch read here, so their static curve keeps
    // staticColour.
    return true;
}

void DynEqGraph::paint(juce::Graphics& g)
{
    // A grid in the background colour could not be seen, so it is skipped. Setting gridColour that
    // way hides the grid but keeps the band markers, which depend on showGrid alone.
    if (showGrid && gridColour != backgroundColour)
        paintGrid(g);

    // Drawn before the markers and the live curve, so both lie on top of it.
    paintCurve(g, curves.staticCurve(), staticOn() ? staticColour : paletteColour(grey5));

    if (showGrid)
    {
        if (deqNode != nullptr)
            paintMarker(g, deqNode->getParam(graphs::dynEqBandFilter(0) + 2).getValue());
        // A band outside the model's range draws no marker, which also keeps the index within the
        // node's parameters.
        if (deq2Node != nullptr && bandIndex >= 0 && bandIndex < 2)
            paintMarker(g, deq2Node->getParam(graphs::dynEqBandFilter(bandIndex) + 2).getValue());
        if (tripleParams != nullptr && bandIndex >= 0 && bandIndex < 3)
            paintMarker(g, frequencyOf(tripleParams, bandIndex));
    }

    paintCurve(g, curves.liveCurve(), liveColour);
}

void DynEqGraph::paintGrid(juce::Graphics& g) const
{
    const int w = getWidth();
    const int h = getHeight();
    g.setColour(gridColour.withAlpha((juce::uint8) 0x40));
    drawFrequencyLines(g, w, 0, h);
    drawLevelLines(g, w, h, rangeDb);
    g.setColour(paletteColour(grey5).withMultipliedAlpha(gridAlpha));
    // At 408 x 220 this fills row 110 from column 1 to 406, the same middle height that paintCurve
    // hands to drawFilledCurve.
    g.fillRect(1, h / 2, w - 2, 1);
}

void DynEqGraph::paintMarker(juce::Graphics& g, float hz) const
{
    g.setColour(paletteColour(grey5));
    g.fillRect(graphs::frequencyColumnOnGraph(hz, getWidth()), 0, 2, getHeight());
}

void DynEqGraph::paintCurve(juce::Graphics& g, const std::vector<float>& levels, juce::Colour colour)
{
    const int h = getHeight();
    // The buffer is shared by both curves and overwritten by each call. It keeps its memory
    // between paints, so it allocates only when a curve has more columns than before.
    curvePoints.resize(levels.size());
    for (size_t x = 0; x < levels.size(); ++x)
        curvePoints[x] = {(float) x, graphs::centredCurveY(levels[x], h, rangeDb)};
    drawFilledCurve(g, curvePoints, (float) getWidth(), (float) h * 0.5f, colour, 3.0f);
}
} // namespace gui_modules
