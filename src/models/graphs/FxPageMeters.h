// The meters and displays of the effects model pages as plain arithmetic: lamp counts, needle laws with their peak
// hold, and the attack-hold-release envelope that the modulation pages draw. Each rule keeps its page's precision.
#pragma once

#include <vector>

namespace graphs::fxmeters
{
/** Dual pitch: lamps lit in a six-lamp column for an output level in 1/256 dB (integer division; 7 above 0 dB). */
int dualPitchLeds(int level);

/** Enhancer needle windows' centre (t = -3) and travel ends. */
constexpr int enhancerCentre = 668;
constexpr int enhancerTop = 1240;
constexpr int enhancerRest = 100;

/**
    Enhancer: the needle target for the louder output level m (1/256 dB) and the level knob's value L (-100..100 %),
    in float after a double dB sum; 100 to 1240.
*/
int enhancerNeedle(int m, float levelPercent);
/** Enhancer smoothing in float: the target at once when higher, else 3 % below the previous smoothed value. */
float enhancerSmooth(float previous, int target);

/** Precision limiter: lamps of the 20-lamp ladder lit for extra meter 0 ((320 v + 1024) / 2048 in integers). */
int limiterLadderCount(int extraMeter);
constexpr int limiterLadderLamps = 20;

/** Psycho bass: the needle target for an output level in 1/256 dB, 157 to 1178. */
int psychoBassNeedle(int raw);
/** Psycho bass peak hold: the target or 97 % of the previous peak, compared in double and stored as float. */
float psychoBassPeak(float previous, int target);

/**
    The boundaries of the attack, hold and release parts that share width pixels from x0 in proportion to their
    times; each boundary is truncated before the next part is added, so the display may end short of x0 + width.
*/
struct EnvelopeLayout
{
    int x0 = 0;
    int x1 = 0;
    int x2 = 0;
    int x3 = 0;
};
constexpr int envelopeLeft = 820;
constexpr int envelopeWidth = 164;
/** The layout for times in ms (each at least 10 ms on the pages that use it; all 0 gives every boundary at x0). */
EnvelopeLayout envelopeLayout(float attack, float hold, float release, int x0 = envelopeLeft,
                              int width = envelopeWidth);

/** One filled column (or the hold block) of the envelope's fill, its top counted down from the display's top. */
struct EnvelopeFill
{
    int x;
    int top;
    int width;
    int height;
};
/** Columns fill down to this offset; the hold block is a fixed band. */
constexpr int envelopeFillBottom = 87;
constexpr int envelopeHoldTop = 19;
constexpr int envelopeHoldHeight = 67;
/**
    The fill in drawing order: one column per pixel of the attack (falling from 86.5 by 69 per part width), the hold
    block, one column per pixel of the release. An empty attack or release range gives no column.
*/
std::vector<EnvelopeFill> envelopeFill(const EnvelopeLayout& layout);
} // namespace graphs::fxmeters
