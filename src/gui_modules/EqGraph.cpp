// The equaliser graph, its band handles and the frequency scale under it.
#include "gui_modules/EqGraph.h"

#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "models/graphs/GraphAxes.h"

namespace gui_modules
{
namespace
{
constexpr bool positionNotStepScaled = false;
/** A Q nudge per wheel step or dragged pixel: 1/512 of the Q's range. */
constexpr float qNudge = 0.001953125f;
constexpr int handleHalf = RingHandle::size / 2;

// The index ties each text to its place: EqScale passes the same k to eqScaleLabelX, so the order
// must match that function's.
const char* const scaleTexts[EqScale::labelCount] = {"20", "40", "60", "100", "200", "300", "400", "600",
                                                     "1K", "2K", "3K", "4K",  "6K",  "10K", "20K"};
} // namespace

// EqDrag ------------------------------------------------------------------------------------------------------------

EqDrag::EqDrag(EqGraph& graphIn, int bandIn, int marginIn)
    : RingHandle(paletteColour(grey8)), graph(graphIn), band(bandIn), margin(marginIn)
{
}

void EqDrag::mouseDown(const juce::MouseEvent& e)
{
    // Screen coordinates are used because the handle itself moves during the drag, which would
    // shift positions measured relative to it.
    const auto screen = e.getScreenPosition();
    lastScreenX = screen.x;
    lastScreenY = screen.y;
    graph.placeHandle(band);
    // The press passes soloStep, so a running band listen moves to this band; the drag and the
    // wheel pass false and leave it alone.
    graph.chooseBand(band, true);
    pressed = true;
    repaint();
}

void EqDrag::mouseDrag(const juce::MouseEvent& e)
{
    const auto screen = e.getScreenPosition();
    const bool ctrl = e.mods.isCtrlDown();
    const bool right = e.mods.isRightButtonDown();
    const bool gate = graph.modelGateOpen();

    bool verticalActsOnQ = ctrl || right;
    if (!ctrl && screen.x != lastScreenX && !right)
    {
        graph.selectedBand = band;
        if (graph.bandSelection != nullptr)
            graph.bandSelection->setIndex(band, ncl::noForce, ncl::editorSource);
        // With the gate closed the band is still selected and lastScreenX still advances, so the
        // travel is not saved up and applied later.
        if (gate)
            if (auto* frequency = graph.frequencyParameter(band))
                frequency->nudge((float) (screen.x - lastScreenX) / (float) graph.getWidth(), positionNotStepScaled);
        lastScreenX = screen.x;
        verticalActsOnQ = false;
    }

    const int dy = screen.y - lastScreenY;
    // Returning before lastScreenY is updated is what lets small moves add up: a first pixel down
    // gives dy = 1 and is dropped, a second gives dy = 2 and acts.
    if (dy >= -1 && dy <= 1)
        return;

    graph.chooseBand(band, false);
    if (gate)
    {
        if (!verticalActsOnQ)
        {
            // Screen y grows downwards, so dy is negated to make an upward drag raise the gain.
            // The divisor is the height without the margin at both ends: with height 240 and
            // margin 20, 10 pixels up nudge by 10 / 200 = 0.05.
            if (auto* gain = graph.gainParameter(band))
                gain->nudge((float) -dy / (float) (graph.getHeight() - 2 * margin), positionNotStepScaled);
        }
        else if (auto* q = graph.qParameter(band))
        {
            q->nudge((float) -dy * qNudge, positionNotStepScaled);
        }
    }
    lastScreenY = screen.y;
}

void EqDrag::mouseUp(const juce::MouseEvent&)
{
    lastScreenX = 0;
    lastScreenY = 0;
    // Puts the handle back on the place its band's values give.
    graph.placeHandle(band);
    pressed = false;
    repaint();
}

void EqDrag::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // With the wheel off it does nothing here and goes nowhere else either.
    if (!graph.getGesturePreferences().mouseWheelEnabled())
        return;
    // A plain wheel step moves the Q by 16 / 512, 1/32 of its range; with Ctrl or the right button
    // it is 1/512. Scrolling down raises the Q, scrolling up lowers it.
    const int step = e.mods.isCtrlDown() || e.mods.isRightButtonDown() ? 1 : 16;
    const int delta = wheel.deltaY < 0.0f ? step : -step;
    graph.chooseBand(band, false);
    if (graph.modelGateOpen())
        if (auto* q = graph.qParameter(band))
            q->nudge((float) delta * qNudge, positionNotStepScaled);
}

// EqGraph -----------------------------------------------------------------------------------------------------------

EqGraph::EqGraph(int width, int height, ae::Cequalizer* node, int modeIn, ncl::Cpar* bandSelectionIn)
    : bandSelection(bandSelectionIn), mode(modeIn), showGrid(modeIn > curveOnly),
      backgroundColour(paletteColour(grey1)), gridColour(paletteColour(grey8)), curveColourOn(juce::Colour(0xffe0a040)),
      curveColourOff(paletteColour(grey5)), eqNode(node)
{
    // In the other two modes the handle pointers stay null, which is why the methods below test a
    // handle before using it. Handles and labels start hidden; setBandCount shows the handles and
    // setBandLabel the labels.
    if (mode == editorView || mode == preEqView)
    {
        const int margin = graphs::eqHandleMargin(height, rangeDb);
        for (int b = 0; b < maxBands; ++b)
        {
            handles[b] = std::make_unique<EqDrag>(*this, b, margin);
            addChildComponent(*handles[b]);

            auto& label = bandLabels[b];
            addChildComponent(label);
            styleGraphLabel(label, 20.0f, juce::Font::bold, juce::Justification::centred, paletteColour(grey6), " ");
            label.setSize(40, 20);
        }
    }

    setSize(width, height);
    // bandCount is still 0 here, so the band loops of listenCallback have nothing to do until
    // setBandCount is called.
    if (node != nullptr)
        eqBinding.bind(node);
}

EqGraph::~EqGraph() = default;

void EqGraph::setParameter(ae::Cequalizer* node)
{
    // The node is stored before setBandCount runs, since the gate, the frequencies and the layout
    // are all read through eqNode. The quiet rebind avoids a callback while eqNode still points to
    // the previous equaliser.
    eqBinding.bindQuietly(node);
    eqNode = node;
    // A graph whose bands were never shown keeps a count of 0. The editor view takes the count
    // from the new node's type, other modes use 3.
    if (bandCount != 0 && node != nullptr)
        setBandCount(mode == editorView ? graphs::eqBandLayout((int) node->getEqType()).bandCount : 3);
    repaint();
}

void EqGraph::setBandCount(int count)
{
    bandCount = juce::jlimit(0, maxBands, count);
    if (modelGateOpen())
    {
        for (int b = 0; b < maxBands; ++b)
        {
            if (handles[b] == nullptr)
                continue;
            if (b < bandCount)
            {
                // The frequency is read first because placeHandle works from the cached bandFreq,
                // not from the parameter.
                readBandFrequency(b);
                handles[b]->setVisible(true);
                placeHandle(b);
            }
            else
            {
                handles[b]->setVisible(false);
            }
        }
    }
    // Runs with the gate closed too, since the labels must be placed for the new count. In modes
    // without handles this is also where the frequencies get read.
    listenCallback(ParameterBinding::mainTag, eqNode);
}

void EqGraph::setFilterNode(ae::Cchfilter* node)
{
    // The filter reports under the second tag, so its changes redraw the curve without reading the
    // bands again.
    filterBinding.bindQuietly(node);
    filterNode = node;
    repaint();
}

void EqGraph::setBandLabel(int band, const char* text)
{
    if (band < 0 || band >= maxBands || text == nullptr)
        return;
    // This sets the text but not the place: listenCallback positions the labels, for bands below
    // bandCount.
    bandLabels[band].setText(juce::String::fromUTF8(text), juce::dontSendNotification);
    bandLabels[band].setVisible(true);
}

void EqGraph::setHandleVisible(int band, bool visible)
{
    if (auto* handle = getHandle(band))
        handle->setVisible(visible);
}

void EqGraph::selectBand(int band)
{
    // Changes the view alone; unlike chooseBand it writes no parameter.
    selectedBand = band;
    for (int b = 0; b < bandCount; ++b)
    {
        auto* handle = getHandle(b);
        if (handle == nullptr)
            continue;
        handle->toFront(b == band);
        handle->colour = paletteColour(b == band ? grey8 : grey6);
        handle->repaint();
    }
    repaint();
}

void EqGraph::listenCallback(int tag, ncl::Cnode*)
{
    // While the gate is closed bandFreq keeps its last values, and the labels below are placed
    // from those.
    if (tag == ParameterBinding::mainTag && modelGateOpen())
    {
        for (int b = 0; b < bandCount; ++b)
        {
            readBandFrequency(b);
            if (handles[b] != nullptr)
                placeHandle(b);
        }
    }
    for (int b = 0; b < bandCount; ++b)
        bandLabels[b].setTopLeftPosition(graphs::frequencyColumnOnGraph(bandFreq[b], getWidth()) - 20, 4);
    repaint();
}

bool EqGraph::modelGateOpen() const
{
    // The order of the tests matters: no node closes the gate, a node without a model parameter
    // opens it, and the model id is looked at last.
    return eqNode != nullptr && (eqNode->modelParam() == nullptr || eqNode->modelId() == 0);
}

void EqGraph::chooseBand(int band, bool soloStep)
{
    if (band < 0)
        return;
    selectedBand = band;

    const auto& listen = bandListen;
    // The equaliser that follows here is the selected strip's, which need not be the one this
    // graph draws.
    if (soloStep && editorConnected(listen.connection) && listen.selectedStrip != nullptr && listen.strips != nullptr)
    {
        const int strip = listen.selectedStrip->getIndex();
        auto* stripEq = strip >= 0 && strip < console::strips::count && listen.strips[strip] != nullptr
                            ? listen.strips[strip]->eq
                            : nullptr;
        // The listened band moves only while that equaliser's solo switch is on, so choosing a
        // band does not start a listen.
        if (stripEq != nullptr && ncl::isOn(stripEq->soloParam()))
        {
            // strip is at least 0 here, so the fallback of -1 cannot match it: a console showing
            // another strip keeps its band.
            if (listen.consoleBand != nullptr && ncl::indexOf(listen.consoleStrip, -1) == strip)
                listen.consoleBand->setIndex(band, ncl::noForce, ncl::editorSource);
            if (auto* soloBand = stripEq->soloBandParam())
                soloBand->setIndex(band, ncl::noForce, ncl::editorSource);
        }
    }
    // Written whether or not the editor is connected, and after the listened band has been moved.
    if (bandSelection != nullptr)
        bandSelection->setIndex(band, ncl::noForce, ncl::editorSource);
}

void EqGraph::placeHandle(int band)
{
    auto* handle = getHandle(band);
    // Under another model the bands' values are not the handles' business: they stay where they are.
    if (handle == nullptr || !modelGateOpen())
        return;
    // A band without a gain parameter gets the fraction 0.5, halfway through the gain range.
    auto* gain = gainParameter(band);
    const float fraction =
        gain != nullptr ? graphs::eqGainFraction(gain->getIndex(), gain->getSteps(), gain->getPosition()) : 0.5f;
    const auto place = graphs::eqHandlePlace(bandFreq[band], fraction, getWidth(), getHeight(), rangeDb);
    // Refreshed here because mouseDrag divides by the height less twice this margin; a value from
    // an earlier height would put the drag out of step with the handle.
    handle->margin = graphs::eqHandleMargin(getHeight(), rangeDb);
    handle->setTopLeftPosition(place.x, place.y);
    handle->placedX = place.x;
    handle->placedY = place.y;
}

ncl::Cpar* EqGraph::frequencyParameter(int band) const
{
    if (eqNode == nullptr || band < 0 || band >= maxBands)
        return nullptr;
    // The equaliser's type decides which of its parameters belongs to a band number, so the layout
    // is looked up at each call. A band beyond that type's count gives null.
    const auto& layout = graphs::eqBandLayout((int) eqNode->getEqType());
    return band < layout.bandCount ? eqNode->band(layout.frequency[band]) : nullptr;
}

ncl::Cpar* EqGraph::gainParameter(int band) const
{
    if (eqNode == nullptr || band < 0 || band >= maxBands)
        return nullptr;
    const auto& layout = graphs::eqBandLayout((int) eqNode->getEqType());
    return band < layout.bandCount ? eqNode->band(layout.gain[band]) : nullptr;
}

ncl::Cpar* EqGraph::qParameter(int band) const
{
    if (eqNode == nullptr || band < 0 || band >= maxBands)
        return nullptr;
    const auto& layout = graphs::eqBandLayout((int) eqNode->getEqType());
    // A negative entry in the layout marks a band that has no Q.
    return band < layout.bandCount && layout.q[band] >= 0 ? eqNode->band(layout.q[band]) : nullptr;
}

EqDrag* EqGraph::getHandle(int band) const
{
    return band >= 0 && band < maxBands ? handles[band].get() : nullptr;
}

void EqGraph::readBandFrequency(int band)
{
    // With no such parameter the previous frequency stays.
    if (auto* frequency = frequencyParameter(band))
        bandFreq[band] = frequency->getValue();
}

int EqGraph::bandCountOfType() const
{
    return eqNode != nullptr ? graphs::eqBandLayout((int) eqNode->getEqType()).bandCount : 0;
}

float EqGraph::levelAt(int x)
{
    const float position = graphs::columnPosition(x, getWidth());
    // Needs a node: paint returns early without one, and paintCrosses is reached through paint.
    float level = graphs::finiteLevel(eqNode->responseAt(position));
    // Both levels are in dB, so adding them gives the response of the two stages in series.
    if (filterNode != nullptr)
        level += graphs::finiteLevel(filterNode->responseAt(position));
    return level;
}

float EqGraph::referenceDb() const
{
    // The curve and the crosses both use this reference, which keeps a cross on the line when a
    // filter is set.
    return filterNode != nullptr ? filterNode->responseOffsetDb() : 0.0f;
}

void EqGraph::paint(juce::Graphics& g)
{
    if (eqNode == nullptr)
        return;

    const int w = getWidth();
    const int h = getHeight();
    if (showGrid)
        paintGrid(g);

    const float reference = referenceDb();
    // The buffer is a member so that repaints at the same width reuse its memory.
    curvePoints.resize((size_t) juce::jmax(w, 0));
    for (int x = 0; x < w; ++x)
        curvePoints[(size_t) x] = {(float) x, graphs::curveY(levelAt(x), reference, h, rangeDb)};
    const auto colour = eqNode->onSwitch().getIndex() != 0 ? curveColourOn : curveColourOff;
    drawFilledCurve(g, curvePoints, (float) w, (float) h * 0.5f, colour, 2.0f);

    // Drawn after the curve so that the markers, and then the crosses, lie on top of it.
    if (showGrid)
        paintMarkers(g);
    if (mode == setupView)
        paintCrosses(g);
}

void EqGraph::paintGrid(juce::Graphics& g) const
{
    // Equal grid and background colours switch the grid off, its centre line included.
    if (gridColour == backgroundColour)
        return;
    const int w = getWidth();
    const int h = getHeight();
    g.setColour(gridColour.withAlpha((juce::uint8) 0x40));
    drawFrequencyLines(g, w, 1, h - 1);
    drawLevelLines(g, w, h, rangeDb);
    if (graphs::gridDivisions(rangeDb, h) > 0)
    {
        g.fillRect(0, 0, w, 1);
        g.fillRect(0, h - 1, w, 1);
    }
    g.setColour(curveColourOff);
    g.fillRect(1, h / 2, w - 1, 2);
}

void EqGraph::paintMarkers(juce::Graphics& g) const
{
    const int w = getWidth();
    const int h = getHeight();
    const float pixelsPerDb = (float) h / (float) rangeDb;
    // The marker spans 30 dB about the middle: with h 200 and a range of 40 dB there are 5 pixels
    // per dB, so h30 is 150 and top is 100 - 75 = 25.
    const int h30 = (int) (30.0f * pixelsPerDb);
    const int top = (int) ((float) (h / 2) - 0.5f * (float) h30);

    auto marker = [&](int band)
    {
        const auto* handle = getHandle(band);
        // A band whose handle is hidden loses its marker too; in the setup view, which has no
        // handles, the markers are drawn regardless.
        if (handle == nullptr || handle->isVisible())
            g.fillRect(graphs::frequencyColumnOnGraph(bandFreq[band], w), top, 2, h30);
    };

    g.setColour(paletteColour(grey5));
    for (int b = 0; b < bandCount; ++b)
        if (b != selectedBand)
            marker(b);
    // The chosen band comes last, so its marker stays on top where two bands share a column.
    if (bandCount > 0 && selectedBand >= 0 && selectedBand < maxBands)
    {
        g.setColour(juce::Colour(selectedColour));
        marker(selectedBand);
    }
}

bool EqGraph::crossShown(int band) const
{
    if (eqNode == nullptr || band < 0 || band >= bandCountOfType())
        return false;
    if (eqNode->getEqType() != (unsigned) eqTypeBus)
        return true;
    auto codeOf = [this](int outer)
    {
        auto* gain = gainParameter(outer);
        // A missing gain parameter counts as code 0.
        return gain != nullptr ? ae::Cequalizer::bandModeBits(*gain) : 0u;
    };
    // Bands 0 and 7 are the two ends of the bus equaliser, and their codes decide for the bands
    // between them.
    return graphs::eqBandCrossShown(band, codeOf(0), codeOf(7));
}

void EqGraph::paintCrosses(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const int bands = bandCountOfType();

    auto cross = [&](int band)
    {
        if (!crossShown(band))
            return;
        // Read from the parameter and not from bandFreq, so the crosses follow the bands even
        // while the gate is closed or bandCount is 0.
        auto* frequency = frequencyParameter(band);
        if (frequency == nullptr)
            return;
        const int x = juce::jlimit(0, w - 1, graphs::frequencyColumn(frequency->getValue(), w));
        // The level is taken at the cross's own column, which puts it on the drawn curve. The
        // offset is counted from the middle of the graph, hence the h / 2 added below.
        const int d = graphs::crossOffset(levelAt(x), referenceDb(), h, rangeDb);
        // Both arms are 13 pixels long and start 6 before the centre, leaving 6 on either side of
        // it.
        g.fillRect(x - 6, d + h / 2, 13, 1);
        g.fillRect(x, d + h / 2 - 6, 1, 13);
    };

    g.setColour(paletteColour(grey8));
    for (int b = 0; b < bands; ++b)
        if (b != selectedBand)
            cross(b);
    g.setColour(juce::Colour(selectedColour));
    if (selectedBand >= 0 && selectedBand < bands)
        cross(selectedBand);
}

// EqScale -----------------------------------------------------------------------------------------------------------

EqScale::EqScale(int width, int height, int marginIn) : margin(marginIn)
{
    for (int k = 0; k < labelCount; ++k)
    {
        auto& label = labels[k];
        styleGraphLabel(label, 13.0f, juce::Font::plain, juce::Justification::centredLeft, paletteColour(grey6),
                        scaleTexts[k]);
        label.setSize(40, height);
        addAndMakeVisible(label);
    }
    // Comes after the labels are set up, as the size change calls resized(), which places them.
    setSize(width, height);
}

void EqScale::resized()
{
    for (int k = 0; k < labelCount; ++k)
        labels[k].setBounds(graphs::eqScaleLabelX(k, getWidth(), margin), 0, 40, getHeight());
}
} // namespace gui_modules
