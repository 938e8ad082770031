// The GUI scale as plain numbers: the chooser's fixed sizes, the fit to the window, the main component's size for a
// new scale, and whether a scale counts as scaled.
#pragma once

namespace app
{
/** The chooser's four fixed sizes: Small, Standard, Large, XL. */
constexpr float presetScales[] = {0.75f, 1.0f, 1.25f, 1.5f};
constexpr int presetScaleCount = 4;

/** The sizes a fit to the width or the height is measured against (the main component at scale 1). */
constexpr int widthReference = 1400;
constexpr int heightReference = 1000;
/** Below half the reference the fit gives this scale. */
constexpr float smallestFitScale = 0.5f;

/**
    The scale that makes extent (the main component's width or height in logical pixels) fill the window at the
    desktop's global scale: extent x globalScale / reference, or 0.5 when extent x globalScale is not above half
    the reference.
*/
float fitScale(int extent, float globalScale, int reference);

/** The main component's size in physical pixels before a new scale takes effect. */
struct ScaledSize
{
    int width;
    int height;
};

/**
    Keeps the window's content proportional: the width that was drawn at previousScale is redrawn at scale, and the
    height is the reference height at scale; both rounded to the nearest pixel.
*/
ScaledSize rescaledMainSize(int width, float previousScale, float scale);

/** Whether scale differs from 1.0 by at least half a step of "guiscale" (which keeps three decimals). */
bool isScaled(float scale);

/** The scale the main component's size was last computed for: 1.0 at start, then "guiscale". */
extern float previousGuiScale;
} // namespace app
