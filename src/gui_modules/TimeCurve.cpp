// The time curve of a dynamics node and its three handles.
#include "gui_modules/TimeCurve.h"

#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"

namespace gui_modules
{
namespace
{
// Draws a dynamics node's three times as a rising ramp, a flat top and a falling ramp, with a
// handle for each. A drag runs from TimeDrag to setTime, which turns the pixel into a position and
// writes the parameter; it does not move the handle itself. Colour, layout and handles are brought
// up to date in listenCallback, from the parameters, and both setTime and paint then work from
// that same layout.
constexpr int handleHalf = RingHandle::size / 2;
// The compressors' AUTO switch: their ninth generic parameter.
constexpr int autoParameter = 8;
} // namespace

// TimeDrag ----------------------------------------------------------------------------------------------------------

TimeDrag::TimeDrag(TimeCurve& curveIn, int indexIn) : RingHandle(paletteColour(grey8)), curve(curveIn), index(indexIn)
{
}

void TimeDrag::mouseDown(const juce::MouseEvent&)
{
    startCentreX = getX() + handleHalf;
    pressed = true;
    repaint();
}

void TimeDrag::mouseDrag(const juce::MouseEvent& e)
{
    // A handle centred at 100 and dragged 12 pixels right asks for 112, whichever point of it was
    // grabbed, so an off-centre press causes no jump.
    curve.setTime(index, startCentreX + e.getDistanceFromDragStartX());
}

void TimeDrag::mouseUp(const juce::MouseEvent&)
{
    startCentreX = 0;
    pressed = false;
    repaint();
}

// TimeCurve ---------------------------------------------------------------------------------------------------------

TimeCurve::TimeCurve(int width, int height, ae::Cdynamics* nodeIn)
    : colour(paletteColour(paletteGreen)), layout(graphs::TimeCurveLayout::forSize(width, height))
{
    // The handles must exist before the node is bound, because listenCallback moves all three.
    for (int k = 0; k < 3; ++k)
    {
        handles[k] = std::make_unique<TimeDrag>(*this, k);
        addAndMakeVisible(*handles[k]);
    }
    setSize(width, height);
    // Set before bind: listenCallback reads this member, not its argument, and returns while it is
    // null.
    node = nodeIn;
    if (node != nullptr)
        nodeBinding.bind(node);
}

TimeCurve::~TimeCurve() = default;

void TimeCurve::setParameter(ae::Cdynamics* nodeIn)
{
    nodeBinding.bindQuietly(nodeIn);
    node = nodeIn;
    listenCallback(ParameterBinding::mainTag, nodeIn);
}

ncl::Cpar* TimeCurve::timeParameter(int index) const
{
    if (node == nullptr || index < 0 || index > 2)
        return nullptr;
    // Index 2 gives parameter 2 + 2 = 4 on a gate and 4 + 2 = 6 on the other models. The model is
    // asked on each call, so no caller keeps a stale offset.
    return &node->getParam(graphs::timeParameterFirst(node->modelId()) + index);
}

void TimeCurve::listenCallback(int, ncl::Cnode*)
{
    if (node == nullptr)
        return;

    // A first time parameter of 2 marks a gate, for which parameter 8 is not read as AUTO.
    const bool gateModel = graphs::timeParameterFirst(node->modelId()) == 2;
    colour = juce::Colour(!gateModel && node->getParam(autoParameter).isOn() ? autoColour : envelopeColour);

    layout.place(timeParameter(0)->getPosition(), timeParameter(1)->getPosition(), timeParameter(2)->getPosition());
    for (int k = 0; k < 3; ++k)
    {
        const auto centre = layout.handleCentre(k);
        handles[k]->setTopLeftPosition(centre.x - handleHalf, centre.y - handleHalf);
    }
    repaint();
}

void TimeCurve::setTime(int index, int centreX)
{
    float position = 0.0f;
    auto* par = timeParameter(index);
    if (par != nullptr && layout.positionFor(index, centreX, position))
        par->setPositionChecked(position, ncl::noForce, ncl::editorSource);
}

void TimeCurve::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const int top = layout.topY;
    g.fillAll(paletteColour(grey1));

    if (showGrid && w > 16 && h > 16)
    {
        g.setColour(paletteColour(grey5));
        for (int y = 16; y < h; y += 32)
            for (int x = 16; x < w; x += 32)
                g.fillRect(x, y, 1, 1);
    }

    g.setColour(paletteColour(grey5));
    for (int x : {layout.x0, layout.x3})
        g.fillRect(x - 1, h - top + 12, 3, top - 12);
    for (int x : {layout.x1, layout.x2})
        g.fillRect(x - 1, 0, 3, h);

    g.setColour(colour.withMultipliedAlpha(0.25f));
    // A zero-width ramp is skipped, as its slope would divide by zero. With h 100, top 20, x0 10
    // and x1 50 the slope is 2, so the second column starts at row 98.
    if (layout.x1 > layout.x0)
    {
        const float slope = (float) (h - top) / (float) (layout.x1 - layout.x0);
        float y = (float) h + 0.5f;
        for (int x = layout.x0; x < layout.x1; ++x, y -= slope)
            g.fillRect(x, (int) y, 1, h - (int) y + 1);
    }
    // The three fills share no column (each ends before the next one's first x); an overlap would
    // show darker in this translucent colour.
    g.fillRect(layout.x1, top + 2, layout.x2 - layout.x1, h - top - 2);
    if (layout.x3 > layout.x2)
    {
        const float slope = (float) (h - top) / (float) (layout.x3 - layout.x2);
        float y = (float) top + 0.5f;
        for (int x = layout.x2; x < layout.x3; ++x, y += slope)
            g.fillRect(x, (int) y, 1, h - (int) y + 1);
    }

    g.setColour(colour);
    g.drawLine((float) layout.x0, (float) h, (float) layout.x1, (float) top, 4.0f);
    // Two pixels lower than the ramp ends, so the 4-pixel stroke covers top to top + 4.
    g.drawLine((float) layout.x1, (float) (top + 2), (float) layout.x2, (float) (top + 2), 4.0f);
    g.drawLine((float) layout.x2, (float) top, (float) layout.x3, (float) h, 4.0f);
}
} // namespace gui_modules
