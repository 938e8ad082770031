// The input-filter graph and its frequency handles.
#include "gui_modules/FilterGraph.h"

#include "ae/Cchfilter.h"
#include "gui_modules/Palette.h"
#include "models/graphs/GraphAxes.h"

namespace gui_modules
{
namespace
{
// Given to nudge along with a fraction of the graph's width, so that a drag moves the position by
// distance and not by steps.
constexpr bool positionNotStepScaled = false;
constexpr int handleHalf = RingHandle::size / 2;
/** Tool types from this one on are the all-pass filters, which have a frequency of their own. */
constexpr int firstToolWithFrequency = 2;
} // namespace

// FilterDrag --------------------------------------------------------------------------------------------------------

FilterDrag::FilterDrag(FilterGraph& graphIn, int indexIn)
    : RingHandle(paletteColour(grey8)), graph(graphIn), index(indexIn)
{
}

void FilterDrag::mouseDown(const juce::MouseEvent& e)
{
    // Screen coordinates, because the handle moves under the pointer as its frequency changes,
    // which would distort positions relative to it.
    lastScreenX = e.getScreenX();
    pressed = true;
    repaint();
}

void FilterDrag::mouseDrag(const juce::MouseEvent& e)
{
    const int x = e.getScreenX();
    if (x == lastScreenX)
        return;
    // 20 pixels on a graph 400 wide nudge the position by 0.05. The handle itself follows when the
    // parameter's change reaches listenCallback.
    if (auto* frequency = graph.handleParameter(index))
        frequency->nudge((float) (x - lastScreenX) / (float) graph.getWidth(), positionNotStepScaled);
    // Each event counts only the distance since the one before; without this, earlier movement
    // would be added again.
    lastScreenX = x;
}

void FilterDrag::mouseUp(const juce::MouseEvent&)
{
    lastScreenX = 0;
    // Puts the ring back on the last frequency the graph read, wherever the pointer was released.
    graph.placeHandle(index);
    pressed = false;
    repaint();
}

void FilterDrag::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (!graph.getGesturePreferences().mouseWheelEnabled())
        return;
    // Only the wheel's direction counts: each event moves one pixel column, 0.0025 on a graph 400
    // wide.
    if (auto* frequency = graph.handleParameter(index))
        frequency->nudge((wheel.deltaY >= 0.0f ? 1.0f : -1.0f) / (float) graph.getWidth(), positionNotStepScaled);
}

// FilterGraph -------------------------------------------------------------------------------------------------------

FilterGraph::FilterGraph(int width, int height, ae::Cchfilter* node, int flagsIn)
    : curveColour(paletteColour(paletteBlue)), idleColour(paletteColour(grey5)), flags(flagsIn), filterNode(node)
{
    if (flags == 0)
    {
        for (auto& label : handleLabels)
        {
            addAndMakeVisible(label);
            styleGraphLabel(label, 18.0f, juce::Font::bold, juce::Justification::centred, paletteColour(grey6), " ");
            label.setSize(32, 32);
        }
    }
    setSize(width, height);

    // Handles are made only in this constructor, so a graph built without a node has none after
    // setParameter either.
    if (node == nullptr)
        return;
    nodeBinding.bindQuietly(node);
    if ((flags & flagNoHandles) != 0)
        return;
    for (int k = 0; k < handleCount; ++k)
    {
        handles[k] = std::make_unique<FilterDrag>(*this, k);
        addAndMakeVisible(*handles[k]);
    }
    // Reads the frequencies and places the new handles. No band selection can have been handed
    // over yet, so the first tool type notifies nobody.
    listenCallback(ParameterBinding::mainTag, node);
}

FilterGraph::~FilterGraph() = default;

void FilterGraph::setParameter(ae::Cchfilter* node)
{
    nodeBinding.bindQuietly(node);
    filterNode = node;
    if (node != nullptr)
        listenCallback(ParameterBinding::mainTag, node);
}

void FilterGraph::setColours(juce::Colour curve, juce::Colour idle)
{
    curveColour = curve;
    idleColour = idle;
    repaint();
}

void FilterGraph::setHandleLabel(int index, const char* text)
{
    // A null text leaves the label as it was.
    if (index < 0 || index >= handleCount || text == nullptr)
        return;
    handleLabels[index].setText(juce::String::fromUTF8(text), juce::dontSendNotification);
    handleLabels[index].setVisible(true);
}

ncl::Cpar* FilterGraph::handleParameter(int index) const
{
    if (filterNode == nullptr)
        return nullptr;
    switch (index)
    {
        case 0:
            return filterNode->lcf;
        case 1:
            return filterNode->hcf;
        case 2:
            // Serves as a frequency only from tool type 2 on; listenCallback checks that before
            // reading it.
            return filterNode->toolParameter[0];
        default:
            return nullptr;
    }
}

FilterDrag* FilterGraph::getHandle(int index) const
{
    return index >= 0 && index < handleCount ? handles[index].get() : nullptr;
}

void FilterGraph::placeHandle(int index)
{
    auto* handle = getHandle(index);
    if (handle == nullptr)
        return;
    // Takes off half the ring so that its centre, not its left edge, lies on the frequency's
    // column.
    const int x = graphs::frequencyColumn(handleFreq[index], getWidth()) - handleHalf;
    handle->setTopLeftPosition(x, getHeight() - RingHandle::size);
    handle->placedX = x;
}

void FilterGraph::listenCallback(int, ncl::Cnode*)
{
    if (filterNode == nullptr)
    {
        repaint();
        return;
    }

    const int tool = ncl::indexOf(filterNode->mdl);
    if (tool != toolType)
    {
        // Stored before the notification, so that a listener reading toolType gets the new one and
        // a callback arriving meanwhile sees no further change.
        toolType = tool;
        // The views rebuild their tool controls when "bandidx" speaks.
        if (bandSelection != nullptr)
            bandSelection->notifyChange();
    }

    // The low and high cut, k below 2, are always read and placed; the tool filter only when its
    // type has a frequency, otherwise handleFreq[2] keeps its last value.
    const bool toolHasFrequency = toolType >= firstToolWithFrequency;
    for (int k = 0; k < handleCount; ++k)
        if (k < 2 || toolHasFrequency)
            if (auto* frequency = handleParameter(k))
                handleFreq[k] = frequency->getValue();

    for (int k = 0; k < handleCount; ++k)
        if (k < 2 || toolHasFrequency)
            placeHandle(k);
    if (handles[2] != nullptr)
        handles[2]->setVisible(toolHasFrequency);

    for (int k = 0; k < handleCount; ++k)
        if (handles[k] != nullptr && (k < 2 || toolHasFrequency))
            handleLabels[k].setTopLeftPosition(graphs::filterLabelX(handleFreq[k], getWidth()), 0);
    repaint();
}

bool FilterGraph::filterActive() const
{
    // Needs a filter node; paint, its caller, returns earlier without one.
    return ncl::isOn(filterNode->lc) || ncl::isOn(filterNode->hc) || ncl::isOn(filterNode->tf);
}

void FilterGraph::paint(juce::Graphics& g)
{
    if (filterNode == nullptr)
        return;

    const int w = getWidth();
    const int h = getHeight();
    // Equal colours ask for the curve even while all three filters are off.
    if (filterActive() || curveColour == idleColour)
    {
        const float reference = filterNode->responseOffsetDb();
        // One point per pixel column. The vector is a member, so repaints at the same width reuse
        // its memory.
        curvePoints.resize((size_t) juce::jmax(w, 0));
        for (int x = 0; x < w; ++x)
        {
            const float level = filterNode->responseAt(graphs::columnPosition(x, w));
            curvePoints[(size_t) x] = {(float) x, graphs::curveY(level, reference, h, rangeDb)};
        }
        drawFilledCurve(g, curvePoints, (float) w, (float) h * 0.5f, curveColour, 2.0f);
    }

    if (flags != 0)
        return;
    // Starts at y 34, two pixels below the 32 pixel label, and ends two above the bottom, since 34
    // + h - 36 is h - 2.
    auto marker = [&](int k) { g.fillRect(graphs::frequencyColumnOnGraph(handleFreq[k], w), 34, 2, h - 36); };
    if (handles[0] != nullptr && handles[1] != nullptr)
    {
        g.setColour(paletteColour(grey5));
        marker(0);
        marker(1);
    }
    // The tool type is read from the filter itself, so the marker is left out for types 0 and 1
    // just as the handle is hidden.
    if (handles[2] != nullptr && ncl::indexOf(filterNode->mdl) >= firstToolWithFrequency)
    {
        g.setColour(juce::Colour(toolMarkerColour));
        marker(2);
    }
}
} // namespace gui_modules
