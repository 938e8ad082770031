// Designs matched to their analog prototype up to the Nyquist frequency.
//
// A plain bilinear design squeezes its prototype towards Nyquist; these keep the digital response close to the
// analog one there. Frequencies at or above Nyquist are pulled just below it.
#pragma once

/** Bell with gain G at freq and the analog bell's gain at Nyquist; q is the Q of the poles for a boost and of the
    zeros for a cut. Gains closer to 0 than 0.001 dB design a -0.001 dB bell. */
void designPeakingMatched(float* s, float freq, float gainDb, float q, int layout);
/** Listening filter for one EQ band: 0 dB at freq, -40 dB far from it. */
void designPeakingSoloBandPass(float* s, float freq, float q, unsigned layout);
/** First-order low-pass: unity at DC and the analog gain at Nyquist. */
void designLowPass1Matched(float* s, float freq, unsigned layout);
/** Second-order low-pass: unity at DC, the analog gain at Nyquist, matched at two more frequencies. */
void designLowPass2Matched(float* s, float freq, float q, unsigned layout);
