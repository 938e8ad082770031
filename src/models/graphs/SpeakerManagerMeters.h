// The speaker manager page's limiter section as plain arithmetic: where the threshold pointer stands and how many
// LEDs its level, gain-reduction and output bars light.
#pragma once

namespace graphs::speakermeters
{
/** Each bar has this many LEDs; a count outside 0..ledCount is drawn clipped to it. */
constexpr int ledCount = 31;
/** The pointer's top at a threshold of 0 dB; lower thresholds move it down by pointerOffset. */
constexpr int pointerTop = 67;

/**
    The pointer's distance below pointerTop for a threshold in dB (0 to -24), truncated toward zero: the scale is
    linear from 0 to -6 dB, from -6 to -18 dB and below -18 dB, 61 pixels per piece (the last one at half the rate).
*/
int pointerOffset(float thresholdDb);

/** The level of extra meter raw (2048 = unity) on the level bar: 0.3 dB above its dB value, -126.7 dB at silence. */
float levelDb(int raw);
/** The gain of extra meter raw (2048 = no reduction) on the reduction bar: 0.3 dB below, -127.3 dB at silence. */
float reductionDb(int raw);
/** The level of an output meter in 1/256 dB on the output bar, 0.3 dB above it. */
float outputDb(int raw);

/** LEDs the level and output bars light for a level in dB: 31 at 0 dB, 21 at -6, 11 at -18, 1 at -42. */
int levelLeds(float dB);
/** LEDs the reduction bar lights (downward) for a gain in dB: 0 at 0 dB, 11 at -6, 21 at -18, 31 at -42. */
int reductionLeds(float dB);
/** A count as drawn: nothing for a negative one, all 31 above. */
int ledsDrawn(int count);
} // namespace graphs::speakermeters
