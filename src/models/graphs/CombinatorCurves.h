// The COMBINATOR page's drawing of its five bands as plain arithmetic: crossovers placed by the bands' widths, the
// band a press picks, each band's level and the skirts of its shape, and the fill of the selected band.
#pragma once

#include <array>
#include <vector>

namespace graphs::combinator
{
constexpr int bandCount = 5;
constexpr int crossoverCount = bandCount - 1;

/** The curves display: 360 x 212, 0 dB at y = 71, 7 pixels per dB. */
constexpr int displayWidth = 360;
constexpr int displayHeight = 212;
constexpr int zeroDbY = 71;
constexpr float maxBandDb = 20.0f;

/** The crossovers in pixels from the display's left edge. */
using Crossovers = std::array<float, crossoverCount>;

/**
    The crossovers for the five bands' WIDTH values (-50..50): each band takes a share of the 360 pixels in
    proportion to its width factor (1/3 at -50, 1 at 0, 3 at 50).
*/
Crossovers crossoverPositions(const std::array<float, bandCount>& widths);

/** A band step index held within the five bands: BAND SELECT may carry any value from the console. */
int clampBand(int index);

/**
    The band a press at (x, y) of the page picks: the number of crossovers that x - 85 lies beyond, tested in
    order; -1 outside the curves' area (62 <= y <= 272, 84 <= x <= 443).
*/
int pressedBand(int x, int y, const Crossovers& crossovers);

/** A band's level in dB: its extra meter (2048 = +6 dB) plus its GAIN, held within +-20 dB. */
float bandDb(int extraMeter, float gain);
/** The band's level line in the display's pixels (71 at 0 dB, 7 pixels per dB upward). */
float levelLineY(float dB);

/** The horizontal run of a skirt in pixels per dB: half as long for the 48 dB/Oct slope. */
float skirtRun(bool steepSlope);

/**
    A band's shape (all in display pixels): its flat top from L to R (D = R - L), widened by d on each side and
    lowered by P where it is narrower than 6 pixels; its level line Y and the foot B of its skirts.
*/
struct BandShape
{
    float L, R, D, d, P, Y, B;
};
BandShape bandShape(int band, const Crossovers& crossovers, float run, float dB);

/** A line of the outline: left skirt, flat top, right skirt. */
struct Segment
{
    float x0, y0, x1, y1;
};
std::array<Segment, 3> bandOutline(const BandShape& shape, float run);

/** One pixel column of a band's fill: from top down to bottom (exclusive), inside the display. */
struct FillColumn
{
    int x, top, bottom;
};
/**
    The selected band's fill, one column per pixel along its left skirt, flat top and right skirt, each down to the
    skirts' foot; only columns and parts of them that lie inside the 360 x 212 display.
*/
std::vector<FillColumn> bandFill(const BandShape& shape, float run);
} // namespace graphs::combinator
