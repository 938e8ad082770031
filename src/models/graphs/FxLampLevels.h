// The lamps of the dimension and de-esser effects pages and the pointer of the double-vocal arc knob as plain
// arithmetic, each in the precision its page draws it with.
#pragma once

namespace ncl
{
class Cpar;
}

namespace graphs::fxlamps
{
/**
    Dimension: the level of the 20-lamp output ladder for the raw output pair (1/256 dB) in double, truncated toward
    zero; the louder side counts. 15.5 at -3072, 20 at 0; below 0 lights none, above 20 all.
*/
int dimensionLadderLevel(int left, int right);
constexpr int dimensionLadderLamps = 20;

/** De-esser: the brightness 0..255 of an activity lamp for its raw extra meter word. */
int deEsserLampLevel(int word);
constexpr int lampLevelFull = 255;

/** The arc knob's pointer: its angle in degrees clockwise from straight down, and its end relative to the centre. */
struct ArcPointer
{
    int angle = 0;
    int dx = 0;
    int dy = 0;
};
/** Where the arc (or, without one, the pointer's sweep) starts, in degrees from straight down. */
constexpr int arcStartAngle = 30;
constexpr int sweepStartAngle = 60;
/** The pointer for par's step (arc style: 30 to 329 degrees, else 60 to 299), reaching centreY - 9 from the centre;
    its end truncated toward zero. */
ArcPointer arcPointer(const ncl::Cpar& par, bool arcStyle, int centreY);
} // namespace graphs::fxlamps
