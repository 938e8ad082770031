// The dynamics graph, its threshold handle, its gain-reduction meters and the dB labels beside it.
#include "gui_modules/DynGraph.h"

#include "gui_modules/Palette.h"
#include "gui_modules/TextLabel.h"
#include "models/dynamics/Cdynamics.h"

#include <algorithm>
#include <cmath>

namespace gui_modules
{
namespace
{
// Drag and wheel both hand this to nudge, so their amounts count as shares of the threshold's
// range and not as steps.
constexpr bool positionNotStepScaled = false;
// The fourth generic parameter of the compressors: the detector, RMS at step 1.
constexpr int detectorParameter = 3;
constexpr int rmsDetector = 1;
// Everything placed by a plot row is centred 20 pixels below that row's number. The handle's top
// goes at the row itself, so half of its 40 pixels puts its middle at row + 20, level with the
// threshold line and the curve blocks.
constexpr int handleSize = 40;
// The meters sit at the plot's top left, in the gain-reduction red of the level meters' top segment.
constexpr int meterX = 4;
constexpr int meterY = 19;
constexpr juce::uint32 meterOnColour = 0xfff25056;

// Entry k reads -10 * k dB. DynScale places the labels by index, so the order must stay.
const char* const scaleTexts[DynScale::labelCount] = {"0", "-10", "-20", "-30", "-40", "-50", "-60", "-70", "-80"};
} // namespace

// DynDrag -----------------------------------------------------------------------------------------------------------

DynDrag::DynDrag(DynGraph& graphIn) : graph(graphIn)
{
    setSize(handleSize, handleSize);
}

void DynDrag::mouseDown(const juce::MouseEvent& e)
{
    // Screen coordinates, because the handle moves with the threshold during the drag and a
    // position relative to it would shift along.
    lastScreenY = e.getScreenY();
    pressed = true;
    // The whole graph repaints, since the threshold line takes its colour from pressed as well.
    graph.repaint();
}

void DynDrag::mouseDrag(const juce::MouseEvent& e)
{
    const int y = e.getScreenY();
    if (y == lastScreenY)
        return;
    // Upward movement gives a positive share. With 360 axis pixels, moving up 36 pixels raises the
    // threshold by 0.1 of its range.
    if (auto* threshold = graph.thresholdParameter())
        threshold->nudge((float) (lastScreenY - y) / (float) graph.getAxes().axisPixels, positionNotStepScaled);
    // Each event nudges by the distance since the previous one, so the position has to be taken
    // over even when there is no threshold to move.
    lastScreenY = y;
}

void DynDrag::mouseUp(const juce::MouseEvent&)
{
    lastScreenY = 0;
    pressed = false;
    graph.repaint();
}

void DynDrag::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (!graph.getGesturePreferences().mouseWheelEnabled())
        return;
    // Only the direction counts: a deltaY of 0.1 and one of 0.5 both nudge by one axis pixel. A
    // deltaY of 0 counts as upward.
    if (auto* threshold = graph.thresholdParameter())
        threshold->nudge((wheel.deltaY >= 0.0f ? 1.0f : -1.0f) / (float) graph.getAxes().axisPixels,
                         positionNotStepScaled);
}

void DynDrag::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    g.setColour(paletteColour(pressed ? grey6 : grey8));
    g.fillEllipse(getLocalBounds().toFloat());
    g.setColour(paletteColour(grey0));
    for (int dy : {-5, 0, 5})
        g.fillRect(w / 2 - 10, h / 2 + dy, 20, 2);
}

// DynGraph ----------------------------------------------------------------------------------------------------------

DynGraph::DynGraph(int width, int height, ae::Cdynamics* nodeIn, ncl::Cpar* tickIn,
                   const ncl::ConnectionState* connectionIn)
    : tick(tickIn), connection(connectionIn), axes(graphs::DynAxes::forHeight(height, false)),
      handle(std::make_unique<DynDrag>(*this)),
      meterDyn(std::make_unique<Meter>(10, 116, graphs::meters::gain, graphs::meters::dynamicsGain,
                                       Meter::verticalMeter, ae::MeterReadings())),
      meterGate(std::make_unique<Meter>(10, 256, graphs::meters::wideGain, graphs::meters::gateGain,
                                        Meter::verticalMeter, ae::MeterReadings()))
{
    addAndMakeVisible(*handle);
    for (auto* meter : {meterDyn.get(), meterGate.get()})
    {
        // The graph holds the node itself and feeds the meter from its own tick.
        meter->takeCountsFromOwner();
        meter->onColour = juce::Colour(meterOnColour);
        // Lets the pointer through to the graph, so the wheel also works over a meter.
        meter->setInterceptsMouseClicks(false, false);
        meter->setTopLeftPosition(meterX, meterY);
        addAndMakeVisible(*meter);
    }
    setSize(width, height);

    node = nodeIn;
    if (node != nullptr)
    {
        nodeBinding.bindQuietly(node);
        meterBinding.bindQuietly(tick);
        // The quiet binding leaves the first computation to this call. It needs the size set
        // above, because the handle is placed from getWidth.
        listenCallback(ParameterBinding::mainTag, node);
    }
}

DynGraph::~DynGraph() = default;

void DynGraph::setParameter(ae::Cdynamics* nodeIn)
{
    node = nodeIn;
    followers = {};
    nodeBinding.bindQuietly(node);
    // Without a node the tick is unbound too, so no more ticks arrive for it.
    meterBinding.bindQuietly(node != nullptr ? tick : nullptr);
    if (node == nullptr)
        return;

    const bool extended = graphs::usesExtendedRange(node->modelId(-1));
    auto& shown = extended ? *meterGate : *meterDyn;
    (extended ? *meterDyn : *meterGate).setVisible(false);
    shown.setVisible(true);
    // Starts dark, so a count left by an earlier node does not stay lit until the next tick.
    shown.setLitCount(0);

    // The axes must be in place before the callback, which computes the curve rows and the
    // handle's position from them.
    axes = graphs::DynAxes::forHeight(getHeight(), extended);
    listenCallback(ParameterBinding::mainTag, node);
}

ncl::Cpar* DynGraph::thresholdParameter() const
{
    return node != nullptr ? &node->getParam(0) : nullptr;
}

float DynGraph::curveAt(float inputDb) const
{
    // Needs a node. listenCallback and paint return early without one before anything reaches
    // this.
    return node->transferCurve(inputDb);
}

void DynGraph::listenCallback(int tag, ncl::Cnode*)
{
    if (node == nullptr)
        return;
    // A meter tick leaves the curve alone; the rows stay as the last parameter change computed
    // them.
    if (tag == ParameterBinding::secondTag)
    {
        meterTick();
        return;
    }

    threshold = node->getParam(0).getValue();
    curveRows = graphs::transferRows(axes, [this](float in) { return curveAt(in); });
    handle->setTopLeftPosition(getWidth() - handleSize, axes.thresholdRow(threshold));
    repaint();
}

void DynGraph::meterTick()
{
    // On the extended range the test stops before parameter 3 is read, so that parameter counts as
    // a detector only on the standard range.
    const bool halved = !axes.extendedRange && node->getParam(detectorParameter).getIndex() == rmsDetector;
    // Copied before the followers move, because the repaint area has to cover the old places, to
    // wipe them, as well as the new ones.
    const auto before = followers;
    followers.follow(graphs::keyLevelDb(node->getKeyLevel(), halved));

    const auto area = graphs::keyRepaintArea(
        axes, curveRows, [this](float in) { return curveAt(in); }, before, followers);
    if (!area.isEmpty())
        repaint(area.x, area.y, area.width, area.height);

    auto& shown = axes.extendedRange ? *meterGate : *meterDyn;
    const int segments = shown.getGeometry().segments;
    const float reduction = node->getGainReduction();
    // A reduction that is infinite or not a number is taken as 0.
    const int lit = graphs::meters::gainLitCount(shown.getType(), segments, std::isfinite(reduction) ? reduction : 0.0f,
                                                 node->getOn().getIndex() != 0);
    // Counts beyond either end look the same: holding them there keeps repaints to visible changes.
    shown.setLitCount(std::clamp(lit, 0, segments));
}

void DynGraph::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // Passes the wheel on from anywhere on the plot. The event's position is relative to the graph
    // and not to the handle, which does no harm because DynDrag uses only the wheel details.
    if (gestures.mouseWheelEnabled())
        handle->mouseWheelMove(e, wheel);
}

void DynGraph::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(backgroundColour));
    paintGrid(g);
    if (node == nullptr)
        return;

    // Refreshed before paintCurve, which picks its plain colour from it.
    nodeOn = node->getOn().getIndex() != 0;
    paintCurve(g);

    const auto dot = graphs::keyDotPlace(
        axes, [this](float in) { return curveAt(in); }, followers.peak);
    // noRow means that there is no dot to draw for the peak.
    if (dot.y != graphs::noRow)
    {
        g.setColour(juce::Colour(keyColour));
        g.fillRect(dot.x, dot.y, 4, 4);
    }

    const int t = axes.thresholdRow(threshold);
    g.setColour(paletteColour(handle->pressed ? grey6 : (nodeOn ? grey5 : grey4)));
    // The meter covers columns 4 to 13, so a line high enough to meet it starts at 16. The same
    // inset applies on the right: a width of 400 leaves columns 16 to 383.
    const int left = t < axes.meterClearRow() ? 16 : 0;
    g.fillRect(left, t + 19, getWidth() - 2 * left, 3);
}

void DynGraph::paintGrid(juce::Graphics& g) const
{
    const int w = getWidth();
    const int h = getHeight();
    // The first grid row is 20 and the last allowed is h - 12, so 32 is the smallest height that
    // holds a row.
    if (h < 32)
        return;
    const int s = axes.gridStep();
    for (int y = 20; y <= h - 12; y += s)
    {
        g.setColour(paletteColour(grey5));
        for (int x = 0; x < w - 50; x += s)
            g.fillRect(x, y, 1, 1);
        // Marks every second grid row: with a step of 30, rows 20, 80 and 140 get a bar and rows
        // 50 and 110 do not.
        if ((y - 20) % (2 * s) == 0)
        {
            g.setColour(paletteColour(grey4));
            g.fillRect(w - 56, y - 1, 10, 3);
        }
    }
}

void DynGraph::paintCurve(juce::Graphics& g) const
{
    const bool connected = editorConnected(connection);
    // The dip and peak followers bound the key's stretch, both columns included. If the dip lies
    // right of the peak, no block is drawn thick.
    const int xDip = axes.columnOf(followers.dip);
    const int xPeak = axes.columnOf(followers.peak);
    const auto plain = nodeOn ? curveColourOn : curveColourOff;
    const juce::Colour key(keyColour);

    graphs::forEachCurveBlock(curveRows,
                              [&](int c, int row)
                              {
                                  if (connected && c >= xDip && c <= xPeak)
                                  {
                                      g.setColour(key);
                                      // The thick 5 x 5 block and the plain 3 x 3 one share the
                                      // centre (c, row + 20), so the curve does not jump where the
                                      // stretch begins or ends.
                                      g.fillRect(c - 2, row + 18, 5, 5);
                                  }
                                  else
                                  {
                                      g.setColour(plain);
                                      g.fillRect(c - 1, row + 19, 3, 3);
                                  }
                              });
}

// DynScale ----------------------------------------------------------------------------------------------------------

DynScale::DynScale(int width, int height)
{
    for (int k = 0; k < labelCount; ++k)
    {
        labels[k] = std::make_unique<TextLabel>(24, 16, 11.0f, paletteColour(grey6), scaleTexts[k],
                                                juce::Justification::centredRight, juce::Font::plain);
        // Added hidden: a label shows only once setExtendedRange has placed it.
        addChildComponent(*labels[k]);
    }
    setSize(width, height);
}

DynScale::~DynScale() = default;

void DynScale::setExtendedRange(bool extended)
{
    // The last shown label ends at the bottom edge. At height 376, less the label's 16, the
    // spacing is 360 / 6 = 60 or 360 / 8 = 45 pixels. Multiplying by k before dividing keeps
    // rounding errors from adding up down the column.
    const int divisions = extended ? 8 : 6;
    for (int k = 0; k < labelCount; ++k)
    {
        labels[k]->setTopLeftPosition(0, k * (getHeight() - 16) / divisions);
        // On the standard range labels 7 and 8 would fall below the bottom edge, so they are
        // hidden.
        labels[k]->setVisible(k <= 6 || extended);
    }
}
} // namespace gui_modules
