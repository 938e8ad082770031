// The pan control and its drag handles.
#include "gui_modules/Pan.h"

#include "gui_modules/Palette.h"
#include "ncl/Cpar.h"

namespace gui_modules
{
namespace
{
// Distance from a handle's top left corner to its centre, 50 pixels.
constexpr int handleHalf = TouchDrag::size / 2;
/** The pan's index scaled onto this many positions lies at the middle one when centred. */
constexpr int panScalePositions = 1001;
// Turns a parameter value into degrees for both pan and width: a pan value of 50 gives 45 degrees,
// which puts the pointer at 225, halfway between up and right.
constexpr float degreesPerUnit = 0.9f;

// Radii of the large control.
constexpr float arcRadius = 106.0f;
constexpr float rayRadius = 144.0f;
constexpr float pointerRadius = 143.0f;
constexpr float handleRadius = 155.0f;
constexpr float crossBarRadius = 93.0f;
} // namespace

// TouchDrag ---------------------------------------------------------------------------------------------------------

TouchDrag::TouchDrag(Pan& ownerIn, int indexIn) : owner(ownerIn), index(indexIn), colour(paletteColour(grey8))
{
    setSize(size, size);
}

void TouchDrag::mouseDown(const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

void TouchDrag::mouseDrag(const juce::MouseEvent& e)
{
    // The offset counts from the press and is added to the origin that placeHandles stored, so
    // drag steps do not add up. With originX 200 and a pull of 30 to the right, the handle stands
    // at 230 and hands over 280 as its centre.
    const auto offset = e.getOffsetFromDragStart();
    owner.dragTo(index, originX + offset.x + handleHalf, originY + offset.y + handleHalf);
    setTopLeftPosition(originX + offset.x, originY + offset.y);
    repaint();
}

void TouchDrag::mouseUp(const juce::MouseEvent&)
{
    // Placing ignores the pressed flag, so the handle snaps back to the angles known at this
    // moment. Once pressed is cleared, a later notice can move it again.
    owner.placeHandles();
    pressed = false;
    repaint();
}

void TouchDrag::paint(juce::Graphics& g)
{
    // An idle handle draws nothing but still takes presses over its whole square.
    if (!pressed)
        return;
    const float s = (float) getWidth();
    const juce::Rectangle<float> disc(s / 4.0f, s / 4.0f, s / 2.0f, s / 2.0f);
    g.setColour(colour.withMultipliedAlpha(0.25f));
    g.fillEllipse(disc);
    g.setColour(colour);
    g.drawEllipse(disc, 4.0f);
    g.fillEllipse((float) (getWidth() / 2 - 10), (float) (getHeight() / 2 - 10), 20.0f, 20.0f);
}

// Pan ---------------------------------------------------------------------------------------------------------------

Pan::Pan(int width, int height, int modeIn, ncl::Cpar* widthPar, ncl::Cpar* panPar)
    : touchMode(modeIn == mainView), mode(modeIn), cx(width / 2), cy(height / 2)
{
    // The handles must exist before the bindings are made: bind calls listenCallback at once, and
    // in touch mode that reads their pressed flags.
    if (touchMode)
        for (int k = 0; k < 3; ++k)
            handles[k] = std::make_unique<TouchDrag>(*this, k);

    widthBinding.bind(widthPar);
    panBinding.bind(panPar);

    if (touchMode)
    {
        // Children added later lie in front, so where the squares overlap the pan handle gets the
        // press.
        for (auto& handle : handles)
            addAndMakeVisible(*handle);
        // Needed for null parameters too, because binding null calls nothing back and the handles
        // would stay at the top left corner.
        placeHandles();
    }
    setSize(width, height);
}

Pan::~Pan() = default;

void Pan::setParameters(ncl::Cpar* widthPar, ncl::Cpar* panPar)
{
    // A null parameter leaves its angle as it was; otherwise bind refreshes the angle at once.
    widthBinding.bind(widthPar);
    panBinding.bind(panPar);
    // listenCallback leaves the handles alone while a matching one is held; here they are placed
    // in any case, so the old strip's drag does not decide where they stand.
    if (touchMode)
        placeHandles();
}

graphs::IntPoint Pan::at(float angle, float radius) const
{
    return graphs::panPoint(cx, cy, angle, radius);
}

void Pan::placeHandles()
{
    if (!touchMode)
        return;
    // The order must match the handle indices that dragTo passes on: start, end, pan. A centred
    // pan has p = 0 and so stands at 180, straight up.
    const float placeAngles[3] = {angles.start(), angles.end(), 180.0f + angles.p};
    for (int k = 0; k < 3; ++k)
    {
        const auto point = at(placeAngles[k], handleRadius);
        auto& handle = *handles[k];
        handle.originX = point.x - handleHalf;
        handle.originY = point.y - handleHalf;
        handle.setTopLeftPosition(handle.originX, handle.originY);
    }
}

void Pan::dragTo(int handle, int x, int y)
{
    // The angles are only read here. They change when the parameter's notice reaches
    // listenCallback, so the picture follows what the parameter accepted and not the raw pointer.
    const float a = graphs::panPointerAngle(x, y, cx, cy, angles.p);
    const auto write = graphs::panDragWrite(handle, a, angles);
    // Width is written as a value, pan as a position. The binding has no gesture for positions, so
    // the pan parameter is written directly with the same force and source arguments; a result of
    // any other kind writes nothing.
    if (write.kind == graphs::PanWrite::widthValue)
        widthBinding.setValue(write.value);
    else if (write.kind == graphs::PanWrite::panPosition)
        if (auto* pan = panBinding.getParameter())
            pan->setPositionChecked(write.value, ncl::noForce, ncl::editorSource);
}

void Pan::listenCallback(int tag, ncl::Cnode* node)
{
    auto* par = node != nullptr ? node->asPar() : nullptr;
    if (par == nullptr)
        return;

    if (tag == ParameterBinding::secondTag)
    {
        angles.p = par->getValue() * degreesPerUnit;
        // Centre is judged on the scaled step index, where 1001 positions make 500 the middle, so
        // no comparison of fractional angles is needed.
        panOffCentre = par->getIndexScaled(panScalePositions) != panScalePositions / 2;
    }
    else
    {
        angles.w = par->getValue() * degreesPerUnit;
    }

    // A handle the user holds stays under the pointer; the others follow the new value.
    if (touchMode)
    {
        // Both arc ends show the width, so holding either one blocks placing on a width notice; a
        // pan notice looks only at the pan handle.
        const bool held =
            tag == ParameterBinding::secondTag ? handles[2]->pressed : handles[0]->pressed || handles[1]->pressed;
        if (!held)
            placeHandles();
    }
    repaint();
}

juce::Colour Pan::arcFill() const
{
    // Equal angles count as reversed too.
    return juce::Colour(angles.end() > angles.start() ? arcColour : reversedArcColour);
}

juce::Colour Pan::pointerFill() const
{
    return juce::Colour(panOffCentre ? offCentrePointerColour : pointerColour);
}

void Pan::paint(juce::Graphics& g)
{
    if (mode == mainView)
        paintLarge(g);
    else if (mode == thickRing || mode == thinRing)
        paintSmall(g);
}

void Pan::paintLarge(juce::Graphics& g) const
{
    const int w = getWidth();
    const int h = getHeight();
    const float fx = (float) cx;
    const float fy = (float) cy;

    // Dots stand every 24 pixels, the first at (7, 11), the next at 31 across and 35 down.
    if (h >= 10 && w >= 6)
    {
        g.setColour(juce::Colour(0xff8e8e8e));
        for (int y = 9; y < h; y += 24)
            for (int x = 5; x < w; x += 24)
                g.fillRect(x + 2, y + 2, 1, 1);
    }
    g.setColour(paletteColour(grey4));
    g.fillRect(0, cy - 2, w, 4);

    // A 28-pixel stroke around radius 106 covers radii 92 to 120. The layers above rely on this
    // order: black marks first, then the coloured arc over them.
    g.setColour(juce::Colour(0xff373737));
    g.drawEllipse(fx - arcRadius, fy - arcRadius, 2.0f * arcRadius, 2.0f * arcRadius, 28.0f);

    g.setColour(juce::Colour(0xff000000));
    g.drawLine(fx, fy, fx + 120.0f, fy + 120.0f, 4.0f);
    g.drawLine(fx, fy, fx - 120.0f, fy + 120.0f, 4.0f);
    g.drawLine(fx, fy + 92.0f, fx, fy + 120.0f, 4.0f);

    // Swapping the two components and negating one turns the pan direction by a quarter, so the
    // bar lies across the pointer. Pan centred gives (0, -93) and a level bar from 93 left to 93
    // right of the centre.
    const auto bar = at(180.0f + angles.p, crossBarRadius);
    const float barX = (float) (bar.x - cx);
    const float barY = (float) (bar.y - cy);
    g.setColour(juce::Colour(0xff373737));
    g.drawLine(fx + barY, fy - barX, fx - barY, fy + barX, 4.0f);

    juce::Path arc;
    // JUCE measures arc angles clockwise from the top, while this control counts from straight
    // down; the half-turn passed as rotation makes the two agree.
    arc.addCentredArc(fx, fy, arcRadius, arcRadius, graphs::panPi, graphs::panRadians(angles.start()),
                      graphs::panRadians(angles.end()), true);
    g.setColour(arcFill());
    g.strokePath(arc, juce::PathStrokeType(28.0f));

    g.setColour(juce::Colour(0xff8e8e8e));
    for (float angle : {angles.start(), angles.end()})
    {
        const auto ray = at(angle, rayRadius);
        g.drawLine(fx, fy, (float) ray.x, (float) ray.y, 4.0f);
    }

    // The pointer stops at 143, where the knob's circle begins: its centre lies at 155 and its
    // radius is 12.
    const auto pointer = at(180.0f + angles.p, pointerRadius);
    const auto knob = at(180.0f + angles.p, handleRadius);
    g.setColour(pointerFill());
    g.drawLine(fx, fy, (float) pointer.x, (float) pointer.y, 5.0f);
    g.drawEllipse((float) (knob.x - 12), (float) (knob.y - 12), 24.0f, 24.0f, 5.0f);

    g.setColour(juce::Colour(0xff373737));
    // Mirrors the knob through the centre: with cy 214 and the knob at y 59, this disc is centred
    // at y 369.
    g.fillEllipse((float) (2 * cx - knob.x - 15), (float) (2 * cy - knob.y - 15), 30.0f, 30.0f);

    // The exact comparison holds because a width value of 0 times the scale is exactly 0.
    if (angles.w != 0.0f)
    {
        g.setColour(juce::Colour(0xff8e8e8e));
        for (float angle : {angles.start(), angles.end()})
        {
            const auto end = at(angle, handleRadius);
            g.drawEllipse((float) (end.x - 12), (float) (end.y - 12), 24.0f, 24.0f, 5.0f);
        }
    }
}

void Pan::paintSmall(juce::Graphics& g) const
{
    const int w = getWidth();
    const int t = mode == thickRing ? 10 : 4;
    // Strokes are centred on their line, so the diameter shrinks by one thickness: 60 wide and 10
    // thick gives a circle from 5 to 55 whose stroke fills 0 to 60. Height is not used, so the
    // ring shares its centre with the arc only when the width is even and equals the height.
    const float d = (float) (w - t);
    const float fx = (float) cx;
    const float fy = (float) cy;

    g.setColour(juce::Colour(0xff000000));
    g.drawEllipse((float) t / 2.0f, (float) t / 2.0f, d, d, (float) t);

    juce::Path arc;
    arc.addCentredArc(fx, fy, d / 2.0f, d / 2.0f, graphs::panPi, graphs::panRadians(angles.start()),
                      graphs::panRadians(angles.end()), true);
    g.setColour(arcFill());
    g.strokePath(arc, juce::PathStrokeType((float) t));

    const auto pointer = at(180.0f + angles.p, (float) (w / 2 - 1));
    g.setColour(pointerFill());
    g.drawLine(fx, fy, (float) pointer.x, (float) pointer.y, mode == thickRing ? 4.0f : 2.0f);
}
} // namespace gui_modules
