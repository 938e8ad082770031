// The meters of the MASTERING page as plain arithmetic: the tape VU's law, the turning reels, and the limiter ladder
// drawn from its count. The enhancer needles and the needles' decay are the ULTRA ENHANCER's (FxPageMeters.h).
#pragma once

namespace graphs::mastering
{
/** The tape needle's travel ends: 136 at rest, 1212 fully up. */
constexpr int tapeRest = 136;
constexpr int tapeTop = 1212;

/** The tape VU's level e in float: DRIVE (dB) plus the louder input level (1/256 dB) moved up 3 dB. */
float tapeLevel(float drive, int inputLevel);

/**
    The tape needle's target for level e: three straight pieces meeting at e = -9 (292) and e = -1 (778), steepest
    above -1; truncated and held within 136..1212.
*/
int tapeVuTarget(float e);

/** Frames of a reel strip; the reel frame runs 0..10. */
constexpr int reelFrames = 11;
/** Speeds 7.5 to 30 turn the reels by speed / 15 frames per step. */
constexpr float reelDivisor = 15.0f;

/** The reel phase one step on at speed: speed / 15 frames, wrapped once past 11. */
float reelAdvance(float phase, float speed);
/** The reel frame of a phase: its whole frames, 0..10. */
int reelFrame(float phase);

/** The limiter ladder holds 20 lamps, whatever count the meter gives. */
constexpr int limiterLamps = 20;
/** Lamps of the ladder drawn for a count: none below 1, never more than 20. */
int limiterLampsDrawn(int count);
} // namespace graphs::mastering
