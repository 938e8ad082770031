// The meters of the dynamics model pages as plain arithmetic: the gain-reduction needle law, the needle geometry of a
// meter window, lamp ladders, and each compressor page's own rule from meter values to a needle or lamp count.
#pragma once

#include <cstdint>

namespace graphs::dynmeters
{
/**
    A double truncated toward zero into a 32-bit int, clamped to the int range first: meter words near ±32767 drive
    the cubic needle law far beyond what an int holds, and the window clips such a needle anyway.
*/
int truncateToInt(double value);

/**
    The gain-reduction needle position P(x) with x = gainReduction · scale in single precision, the cubic evaluated in
    double precision in the console's order and truncated toward zero: P(0) = 1002, P(-20) = 0. No bound of its own.
*/
int needlePosition(float gainReduction, float scale);

/** Where a needle of the given position ends, relative to its pivot (truncated toward zero). */
struct NeedleTip
{
    int dx = 0;
    int dy = 0;
};

/** θ = (position - centre) in single then double precision · π / divisor; dx = sin θ · R, dy = cos θ · -R. */
NeedleTip needleTip(int position, int centre, int divisor, int radius);

/** A colour of a meter: a palette grey (0..8) or, with grey < 0, a fixed ARGB word, drawn at alpha. */
struct MeterColour
{
    int grey;
    uint32_t argb;
    float alpha;
};

constexpr MeterColour paletteGrey(int k, float alpha = 1.0f)
{
    return {k, 0, alpha};
}
constexpr MeterColour fixedColour(uint32_t argb, float alpha = 1.0f)
{
    return {-1, argb, alpha};
}

/** A needle meter: its window on the page, pivot, radius, the law's centre and divisor, and its colours. */
struct NeedleMeter
{
    int x, y, w, h;
    int pivotX, pivotY;
    int radius;
    int centre;
    int divisor;
    /** The two lines while the dynamics is on: the shadow one pixel lower right, then the needle. */
    MeterColour on[2];
    /** Fills of the window while off or unbound, in order (dimCount of them), then the two lines in off[]. */
    MeterColour dim[2];
    int dimCount;
    MeterColour off[2];
};

/** Lamp k (from 0) of a ladder is lit while the count is above k: negative counts light none. */
constexpr bool lampLit(int count, int k)
{
    return count > k;
}

/** The frame of a two-frame lamp strip to draw: the lit one (0 unless the strip holds it second) or the dark one. */
constexpr int lampFrame(bool lit, bool litFrameSecond = false)
{
    return lit != litFrameSecond ? 0 : 1;
}

// The compressor pages' rules. Each keeps its page's own precision and order of truncation: they differ on
// purpose. b and x are 20 · gain reduction in single precision, as the pages compute it.

/** Limiter amplifier: P(20 · gain reduction) capped at 1100, no lower bound. */
int limiterAmpNeedle(float gainReduction);
/** Kelm 160 and Mosk3: (((gr · -20) · 5) · 67) / 10 + 670 in single precision, truncated. */
int kelm160Needle(float gainReduction);
/** Kelm 160 and 560: the threshold-lamp state from the meter state (1 below, 2 in, 3 above the threshold). */
int thresholdLampState(int meterState);
/** Kelm 560: the state, with "in the knee" shown as above while EASY is off. */
int kelm560ThresholdState(int meterState, bool easyOn);
/** Kelm 560's 12-lamp and Calmo's 16-lamp gain-reduction count from b (the Calmo's ladder lights all 16 from 26). */
int kelm560GainCount(float b);
/** Kelm 560: the 19-lamp level count from the key level in 1/256 dB. */
int kelm560LevelCount(int keyLevel);
/** Vesper: one lamp per 1.5 dB of b, the division in double precision. */
int vesperGainCount(float b);
/** Hollin: the compressor ladder's count from b. */
int hollinCompressorCount(float b);
/** Hollin: the peak ladder's count from the meter state (the peak limiter's reduction in tenths of a dB). */
int hollinPeakCount(int meterState);
/** Oveta and Brisa bus: 1000 · gain reduction in single precision ((gr · 20) · 50), truncated, no clamp. */
int ovetaNeedle(float gainReduction);
/** Oveta 88: the 9-lamp column's count from x; dark while the dynamics is off. */
int oveta88Count(float x, bool on);
/** Brisa 9000, gate and compressor: the five-lamp count from x, whatever the on switch; the top lamp lights from 19,
 * not 20. */
int brisa9kCount(float x);
/** Kelm 902: the ten-lamp level from x (negative below 0); the page gives 0 while the dynamics is off. */
int kelm902Level(float x);
/** The combo's, Lusk's and Varo's needle: P(-20 · gain reduction), no cap. */
int auxComboNeedle(float gainReduction);
/** Quin100: P(20 · gain reduction) without the limiter amplifier's cap. */
int quin100Needle(float gainReduction);
/** Tavi 2250: the five reduction lamps' count from v in dB, lit from 1, 2, 3, 6 and 12 dB. */
int tavi2250Count(float v);

/** Crest designer: the SIG lamp lights from a magnitude of 1 dB either way. */
bool crestSignal(float x);

/** Frames of the rider's level ladders: empty at 0, full at 30. */
constexpr int riderLadderFrames = 31;
/** Rider: the gain pointer's rise in pixels, 105 per 20 dB of x in single precision, truncated and not clamped. */
int riderPointer(float x);
/** Rider: the IN ladder's index from the key level in 1/512 dB (0 dB gives 33, -54 dB gives 3); not clamped. */
int riderInIndex(int keyLevel);
/** Rider: the OUT ladder's index, the key level moved by the gain the rider applies; not clamped. */
int riderOutIndex(int keyLevel, float x);
/** The frame a ladder index shows: 0 to frames - 1. */
constexpr int ladderFrame(int index, int frames)
{
    return index < 0 ? 0 : (index >= frames ? frames - 1 : index);
}
} // namespace graphs::dynmeters
