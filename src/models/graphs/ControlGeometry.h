// Geometry of the time curve, the pan control and the trim and balance strip: where their shapes and handles sit
// for given parameter values, and which value a handle position stands for.
#pragma once

namespace graphs
{
struct IntPoint
{
    int x = 0;
    int y = 0;
    bool operator==(const IntPoint& o) const { return x == o.x && y == o.y; }
};

// Time curve --------------------------------------------------------------------------------------------------------

/** The first of the three time parameters (attack, hold, release) of a dynamics model: 2 for the gates, else 4. */
int timeParameterFirst(int modelId);

/**
    The envelope for parameter positions 0..1: a ramp of attackPx, a top of holdPx and a ramp of releasePx pixels,
    the top centred. unit (pixels for a position of 1) and topY come from the curve's size.
*/
struct TimeCurveLayout
{
    int width = 0;
    int height = 0;
    int unit = 0;
    int topY = 0;
    int attackPx = 0;
    int holdPx = 0;
    int releasePx = 0;
    /** Attack start, attack end (hold start), hold end (release start), release end. */
    int x0 = 0;
    int x1 = 0;
    int x2 = 0;
    int x3 = 0;

    static TimeCurveLayout forSize(int width, int height);
    /** Places the envelope for the three positions. */
    void place(float attack, float hold, float release);
    /** Centre of handle 0 (attack foot), 1 (hold end) or 2 (release foot). */
    IntPoint handleCentre(int index) const;
    /**
        The position a handle centred at column centreX stands for, not yet clamped: attack (x1 - x) / unit, hold
        (2x - width) / unit, release (x - x2) / unit. False for any other index.
    */
    bool positionFor(int index, int centreX, float& position) const;
};

// Pan ---------------------------------------------------------------------------------------------------------------

/** pi as the console rounds it. */
constexpr float panPi = 3.141592654f;

/**
    Angles in degrees measured from straight down (0 down, 90 left, 180 up, 270 right): the pan angle p (0.9 per
    pan unit), the width angle w (0.9 per percent) and the arc from start = 180 + p - w to end = 180 + p + w.
*/
struct PanAngles
{
    float p = 0.0f;
    float w = 0.0f;
    float start() const { return 180.0f + p - w; }
    float end() const { return 180.0f + p + w; }
};

/** Degrees to radians with the console's pi. */
float panRadians(float degrees);

/** The point at angle (degrees) and radius from the centre: (cx + (int)(-sin a x r), cy + (int)(cos a x r)). */
IntPoint panPoint(int cx, int cy, float angleDegrees, float radius);

/**
    The angle of a handle centre (x, y) around (cx, cy) in the control's convention; near straight down it is
    unwrapped towards the side the pan p lies on (above 315 counts negative while p < 0, below 45 past 360 while
    p > 0), so that a handle never jumps across the bottom.
*/
float panPointerAngle(int x, int y, int cx, int cy, float p);

/** What a handle drag writes: nothing, the width in percent, or the pan's normalised position. */
struct PanWrite
{
    enum Kind
    {
        none,
        widthValue,
        panPosition
    } kind = none;
    float value = 0.0f;
};

/**
    Handle 0 (arc start) and 1 (arc end) set the width, handle 2 the pan, each only within 90 degrees of where it
    now is: a pointer on the far side of the circle writes nothing.
*/
PanWrite panDragWrite(int handle, float pointerAngle, const PanAngles& angles);

// Trim and balance ------------------------------------------------------------------------------------------------

/**
    The trim line for trim position T (0..height - 125, the trim's step scaled) and balance position B
    (0..width - 60): the knob's top y0, the line's centre height c and its ends yA (left) and yB (right).
*/
struct TrimLine
{
    int y0 = 0;
    int centre = 0;
    int leftY = 0;
    int rightY = 0;
};
TrimLine trimLine(int width, int height, float trimPosition, float balancePosition);

/** The wedge between the 0 dB line and the trim line at x = 30 + i: its signed height from the 0 dB line. */
int trimWedgeHeight(const TrimLine& line, int width, int height, int i);

/** Whether a press at y is in the balance area (the bottom 72 pixels) rather than the trim area. */
bool inBalanceArea(int y, int height);

/** The positions the trim and the balance are scaled onto: height - 124 and width - 59 steps. */
inline int trimSteps(int height)
{
    return height - 124;
}
inline int balanceSteps(int width)
{
    return width - 59;
}
} // namespace graphs
