// Geometry of the time curve, the pan control and the trim and balance strip.
#include "models/graphs/ControlGeometry.h"

#include <cmath>

namespace graphs
{
// Converts between parameter values and pixel positions for three controls, in both directions
// where handles are dragged. A time curve starts with forSize, and place must run again after each
// value change, because handleCentre and positionFor read the columns it stores. For the pan,
// panPointerAngle turns a pointer into an unwrapped angle, which panDragWrite compares with the
// current angles to decide on a write. trimLine computes the rows from which trimWedgeHeight
// interpolates.
int timeParameterFirst(int modelId)
{
    // The standard gate and the ducker keep attack, hold and release two places earlier than the compressors.
    return modelId == 0 || modelId == 1 ? 2 : 4;
}

TimeCurveLayout TimeCurveLayout::forSize(int width, int height)
{
    TimeCurveLayout layout;
    layout.width = width;
    layout.height = height;
    layout.unit = width / 4 + 5;
    layout.topY = height / 5;
    // Zero positions put all four columns at the centre, so the layout is valid before the first
    // real values arrive.
    layout.place(0.0f, 0.0f, 0.0f);
    return layout;
}

void TimeCurveLayout::place(float attack, float hold, float release)
{
    auto pixels = [this](float position) { return (int) (position * (float) unit + 0.5f); };
    attackPx = pixels(attack);
    holdPx = pixels(hold);
    releasePx = pixels(release);
    const int c = width / 2;
    // The hold columns come first because the ramps are attached to them. Halving in integers
    // keeps the top symmetric, so a hold of 51 pixels is drawn 50 wide.
    x1 = c - holdPx / 2;
    x2 = c + holdPx / 2;
    x0 = x1 - attackPx;
    x3 = x2 + releasePx;
}

IntPoint TimeCurveLayout::handleCentre(int index) const
{
    switch (index)
    {
        case 0:
            return {x0, height - topY};
        case 1:
            return {x2, topY};
        default:
            return {x3, height - topY};
    }
}

bool TimeCurveLayout::positionFor(int index, int centreX, float& position) const
{
    const float u = (float) unit;
    switch (index)
    {
        case 0:
            position = (float) (x1 - centreX) / u;
            return true;
        case 1:
            // The top grows on both sides of the centre, so one pixel of handle travel changes the
            // hold by two. At width 360 the unit is 95, and column 200 gives 40 / 95, about 0.42.
            position = (float) (2 * centreX - width) / u;
            return true;
        case 2:
            position = (float) (centreX - x2) / u;
            return true;
        default:
            return false;
    }
}

float panRadians(float degrees)
{
    return degrees * panPi / 180.0f;
}

IntPoint panPoint(int cx, int cy, float angleDegrees, float radius)
{
    const float a = panRadians(angleDegrees);
    return {cx + (int) (-std::sin(a) * radius), cy + (int) (std::cos(a) * radius)};
}

float panPointerAngle(int x, int y, int cx, int cy, float p)
{
    float a = (float) std::atan2((float) (y - cy), (float) (x - cx)) * 180.0f / panPi;
    // atan2 measures from the right, clockwise on screen; the control measures from straight down.
    a = a < 90.0f ? a + 270.0f : a - 90.0f;
    // With p below 0, an angle of 350 becomes -10, which keeps it close to the handle's present
    // angle for the distance tests in panDragWrite.
    if (p < 0.0f && a > 315.0f)
        a -= 360.0f;
    else if (p > 0.0f && a < 45.0f)
        a += 360.0f;
    return a;
}

PanWrite panDragWrite(int handle, float a, const PanAngles& angles)
{
    PanWrite write;
    switch (handle)
    {
        case 0:
            if (std::fabs(a - angles.start()) < 90.0f)
                write = {PanWrite::widthValue, (angles.p + 180.0f - a) / 0.9f};
            break;
        case 1:
            if (std::fabs(a - angles.end()) < 90.0f)
                write = {PanWrite::widthValue, (a - 180.0f - angles.p) / 0.9f};
            break;
        case 2:
            if (std::fabs(a - 180.0f - angles.p) < 90.0f)
                write = {PanWrite::panPosition, (a - 90.0f) / 180.0f};
            break;
        default:
            break;
    }
    return write;
}

TrimLine trimLine(int width, int height, float trimPosition, float balancePosition)
{
    TrimLine line;
    line.y0 = (int) ((float) (height - 65) - trimPosition - 60.0f);
    line.centre = line.y0 + 30;
    const float travel = (float) (width - 60);
    // Zero at the middle of the travel and a quarter of height - 120 at its end. At height 320
    // full balance lowers the left end by 50 pixels and raises the right by 50.
    const float tilt =
        (float) (height - 120) * ((balancePosition - (float) ((width - 60) / 2)) / travel * 18.0f / 36.0f);
    line.leftY = (int) ((float) line.centre + tilt);
    line.rightY = (int) ((float) line.centre - tilt);
    return line;
}

int trimWedgeHeight(const TrimLine& line, int width, int height, int i)
{
    const int zeroRow = (height - 65) / 2;
    // Multiplying before dividing keeps the integer interpolation from collapsing to 0. Rows count
    // downward, so a positive height lies below the 0 dB line; width must not be 60.
    return i * (line.rightY - line.leftY) / (width - 60) + line.leftY - zeroRow;
}

bool inBalanceArea(int y, int height)
{
    return y >= height - 72;
}
} // namespace graphs
