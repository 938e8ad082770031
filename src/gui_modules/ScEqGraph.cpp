// The side-chain filter graph and its frequency handle.
#include "gui_modules/ScEqGraph.h"

#include "gui_modules/Palette.h"
#include "gui_modules/TextLabel.h"
#include "models/dynamics/Ccompxover.h"
#include "models/dynamics/Cdynsidechain.h"
#include "models/graphs/GraphAxes.h"

namespace gui_modules
{
namespace
{
constexpr bool positionNotStepScaled = false;
// Shifts the handle left so that its centre, not its edge, lies on the frequency's column.
constexpr int handleHalf = RingHandle::size / 2;
/** The marker line starts below the label row. */
constexpr int markerTop = 46;
} // namespace

// EnvDrag -----------------------------------------------------------------------------------------------------------

EnvDrag::EnvDrag(ScEqGraph& graphIn) : RingHandle(paletteColour(grey8)), graph(graphIn) {}

// Screen coordinates are used because the handle moves under the pointer while dragged; positions
// relative to the handle would shift with it.
void EnvDrag::mouseDown(const juce::MouseEvent& e)
{
    lastScreenX = e.getScreenX();
    pressed = true;
    repaint();
}

// Each event applies only the movement since the last one. Dividing by the graph's width makes the
// full width the full range: 30 pixels on a graph 300 wide move the position by 0.1, which is 30
// pixels again when drawn.
void EnvDrag::mouseDrag(const juce::MouseEvent& e)
{
    const int dx = e.getScreenX() - lastScreenX;
    if (dx == 0)
        return;
    if (auto* frequency = graph.frequencyParameter())
        frequency->nudge((float) dx / (float) graph.getWidth(), positionNotStepScaled);
    // Moves on even without a frequency parameter, so no distance builds up to be applied in one
    // jump later.
    lastScreenX = e.getScreenX();
}

void EnvDrag::mouseUp(const juce::MouseEvent&)
{
    lastScreenX = 0;
    pressed = false;
    repaint();
}

void EnvDrag::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&)
{
    // Swallowed on purpose: the key-filter page must not scroll under the handle.
}

// ScEqGraph ---------------------------------------------------------------------------------------------------------

ScEqGraph::ScEqGraph(int width, int height, ncl::Cnode* filterNode, bool crossoverIn)
    : gridColour(paletteColour(grey4)), curveColour(juce::Colour(crossoverIn ? crossoverColour : sideChainColour)),
      zeroLineColour(paletteColour(grey5)), crossover(crossoverIn), handle(std::make_unique<EnvDrag>(*this)),
      label(std::make_unique<TextLabel>(50, 50, 18.0f, paletteColour(grey8), "4", juce::Justification::centred,
                                        juce::Font::plain))
{
    addAndMakeVisible(*handle);
    addAndMakeVisible(*label);
    // The size must be set before the node is bound, since setParameter places the handle and
    // label from it.
    setSize(width, height);
    if (filterNode != nullptr)
        setParameter(filterNode);
}

ScEqGraph::~ScEqGraph() = default;

// The quiet binding leaves the refresh to the last line, after the node is stored; a refresh
// before that would place the handle by the old node's frequency.
void ScEqGraph::setParameter(ncl::Cnode* filterNode)
{
    nodeBinding.bindQuietly(filterNode);
    filterNodes[crossover ? 1 : 0] = filterNode;
    listenCallback(ParameterBinding::mainTag, filterNode);
}

ncl::Cpar* ScEqGraph::frequencyParameter() const
{
    auto* node = filterNodes[crossover ? 1 : 0];
    auto* f = node != nullptr ? node->findChild("f") : nullptr;
    return f != nullptr ? f->asPar() : nullptr;
}

// The cast follows the graph's kind, so a node of the other kind gives a flat 0 dB line instead of
// being misread.
float ScEqGraph::responseDb(float hz) const
{
    auto* node = filterNodes[crossover ? 1 : 0];
    if (crossover)
    {
        const auto* xover = dynamic_cast<const ae::Ccompxover*>(node);
        return xover != nullptr ? xover->filterResponseDb(hz) : 0.0f;
    }
    const auto* key = dynamic_cast<const ae::Cdynsidechain*>(node);
    return key != nullptr ? key->filterResponseDb(hz) : 0.0f;
}

void ScEqGraph::listenCallback(int, ncl::Cnode*)
{
    // The filter's section is rewritten by the tree's update thread after this notice: read it at the next paint.
    curveStale = true;
    if (auto* frequency = frequencyParameter())
    {
        // Handle and label are placed at once from the position, while the curve waits for paint.
        // Without a frequency they stay where they were.
        const int x = graphs::positionColumn(frequency->getPosition(), getWidth());
        handle->setTopLeftPosition(x - handleHalf, getHeight() - RingHandle::size);
        label->setTopLeftPosition(graphs::sideChainLabelX(x, getWidth()), 0);
    }
    repaint();
}

// Takes one level per column. Column x stands for position x / w, so the first is 0 and the last
// lies just below 1. finiteLevel is applied to each level before it is stored.
void ScEqGraph::computeCurve()
{
    const int w = getWidth();
    curve.resize((size_t) juce::jmax(w, 0));
    for (int x = 0; x < w; ++x)
        curve[(size_t) x] = graphs::finiteLevel(responseDb(graphs::positionFrequency((float) x / (float) w)));
    curveStale = false;
}

void ScEqGraph::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    if (gridOn)
    {
        g.setColour(gridColour);
        drawFrequencyLines(g, w, 0, h);
        drawLevelLines(g, w, h, (int) range);
        g.setColour(zeroLineColour);
        // 0 dB lies a quarter down because the 40 dB range starts at +10: 10 / 40 of a height of
        // 200 is y 50.
        g.fillRect(1, (int) ((float) h * 0.25f), w - 2, 1);
    }

    // A changed width needs a new curve too, as the stored one has a level for each old column.
    if (curveStale || (int) curve.size() != w)
        computeCurve();
    curvePoints.resize(curve.size());
    for (size_t x = 0; x < curve.size(); ++x)
        curvePoints[x] = {(float) x, graphs::quarterCurveY(curve[x], h, range)};
    drawFilledCurve(g, curvePoints, (float) w, (float) h, curveColour, 2.0f);

    auto* frequency = frequencyParameter();
    if (gridOn && frequency != nullptr)
    {
        const float x = (float) w * frequency->getPosition();
        g.setColour(paletteColour(grey8));
        // Position 1 gives x equal to the width, one column past the edge, so the line is held at
        // the last column: 299 in a graph 300 wide.
        g.fillRect(x < (float) w ? (int) x : w - 1, markerTop, 1, h - markerTop);
    }
}
} // namespace gui_modules
