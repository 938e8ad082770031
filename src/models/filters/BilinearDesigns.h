// Bilinear filter designs with prewarping at the engine's current sample rate.
//
// Each design writes all five coefficients of one section into s at the positions of layout. Frequencies are in
// Hz, gains in dB, angles in degrees. Frequencies at or above Nyquist are pulled just below it.
#pragma once

void designLowPass1(float* s, float freq, unsigned layout);
void designHighPass1(float* s, float freq, unsigned layout);
/** First-order all-pass, -90 degrees at freq. */
void designAllPass1(float* s, float freq, unsigned layout);

void designLowPass2(float* s, float freq, float q, unsigned layout);
void designHighPass2(float* s, float freq, float q, unsigned layout);
/** Band-pass with 0 dB at the centre. */
void designBandPass2(float* s, float freq, float q, unsigned layout);
/** Band-pass output of a state-variable filter with damping 1/q; not prewarped. */
void designSvfBandPass(float* s, float freq, float q, unsigned layout);
/** Second-order all-pass centred at freq with bandwidth freq / q Hz, limited to 0.49 fs. */
void designAllPass2(float* s, float freq, float q, unsigned layout);

/** Gain at DC, unity at Nyquist; a cut is the exact inverse of the equal boost. */
void designLowShelf1(float* s, float freq, float gainDb, unsigned layout);
/** Gain at Nyquist, unity at DC; a cut is the exact inverse of the equal boost. */
void designHighShelf1(float* s, float freq, float gainDb, unsigned layout);

/** Bell: q is the Q of the poles for a boost and of the zeros for a cut, so a cut inverts the equal boost. */
void designPeaking(float* s, float freq, float gainDb, float q, unsigned layout);
void designLowShelf2(float* s, float freq, float gainDb, float q, unsigned layout);
void designHighShelf2(float* s, float freq, float gainDb, float q, unsigned layout);

/** Second-order shelves with separate Q for the poles (always the denominator) and the zeros (always the
    numerator); with equal Q they are designLowShelf2 / designHighShelf2, otherwise a cut does not invert a boost. */
void designLowShelfTwoQ(float* s, float freq, float gainDb, float poleQ, float zeroQ, int layout);
void designHighShelfTwoQ(float* s, float freq, float gainDb, float poleQ, float zeroQ, int layout);

/** The fixed-shape section of the tool filter's MAXER type from its two variable parameters; not prewarped. */
void designMaxer(float* s, float p1, float p2, unsigned layout);

/** First-order all-pass placed so that it turns the phase by degrees at freq; 0 degrees is an identity. */
void designPhaseRotator(float* s, float freq, float degrees, unsigned layout);
