// Magnitude responses of section cascades and parallel sums, and sections built from analog transfer functions.
//
// s points at consecutive five-float sections in the given layout; frequencies are in Hz. Analog polynomials hold
// their coefficients in ascending powers of s.
#pragma once

/** Magnitude in dB of a cascade of sections at freq, limited to -48..+48; 0 dB without sections. */
float cascadeResponseDb(float freq, const float* s, int sections, unsigned layout);

/** Magnitude in dB of the complex sum of sections at freq, limited to -48..+48; -48 without sections. */
float parallelResponseDb(float freq, const float* s, int sections, unsigned layout);

/** Bilinear transform without prewarp (s = 2c (1 - z^-1) / (1 + z^-1)) of a first- or second-order analog
    transfer function times gain; out receives b2, b0, b1, a2, a1. */
void analogToBiquad(bool secondOrder, float gain, float c, const float num[3], const float den[3], float out[5]);

/** Frequency, level and Q of the bell that a second-order analog section makes when transformed at rate. */
void analogBiquadPeak(float gain, float rate, const float num[3], const float den[3], float* freq, float* levelDb,
                      float* q);

/** Third-order analog tone stack to two sections in out (each b2, b0, b1, a2, a1). The caller places a first-order
    section in out[1] (b0), out[2] (b1) and out[4] (a1) first; it is folded into the second section with the third
    pole and a zero at DC. Returns the second section's a1. */
float designThirdOrderFromAnalog(float gain, const float num[4], const float den[4], float out[10]);
