// High-pass and shelving designs corrected from per-rate tables above their threshold frequency.
//
// Above 2.5 kHz (200 Hz for the first-order low shelf) the bilinear design is handed not the requested corner, gain
// and Q but values read from the correction tables of the current sample-rate family, so that the digital
// response follows the analog one where prewarping alone would not. None takes a Q.
#pragma once

#include "models/filters/CorrectionTables.h"

/** First-order high-pass; requests above 50 kHz count as 50 kHz. */
void designHighPass1Corrected(float* s, float freq, unsigned layout);
/** Second-order high-pass with nominal Q 0.70710677; requests above 50 kHz count as 50 kHz. */
void designHighPass2Corrected(float* s, float freq, unsigned layout);
/** First-order low shelf keeping gainDb at DC; requests above 20 kHz count as 20 kHz. */
void designLowShelf1Corrected(float* s, float freq, float gainDb, unsigned layout);
/** Second-order low shelf, nominal Q 0.70710677, keeping gainDb at DC. */
void designLowShelf2Corrected(float* s, float freq, float gainDb, unsigned layout);
/** First-order high shelf; requests above 20 kHz count as 20 kHz. */
void designHighShelf1Corrected(float* s, float freq, float gainDb, unsigned layout);
/** Second-order high shelf, nominal Q 0.70710677. */
void designHighShelf2Corrected(float* s, float freq, float gainDb, unsigned layout);
/** Second-order high shelf, nominal Q 0.4, gain limited to +-12 dB and frequency to 15 kHz. */
void designHighShelf2Tabled(float* s, float freq, float gainDb, unsigned layout);

/** The values a corrected design hands to its underlying design: corner in Hz, damping 1/Q (0 for first order)
    and gain in dB. */
struct CorrectionValues
{
    float fc;
    float d;
    float gainDb;
};

/** Table lookup of a high-pass correction at f (2500..50000 Hz) for the family of fs; gainDb is the section gain. */
CorrectionValues lookUpHighPassCorrection(bool secondOrder, float f, float fs);
/** Table lookup of a shelf correction at f above the threshold for the family of fs; the gain carries the sign of
    the request. */
CorrectionValues lookUpShelfCorrection(ShelfCorrection design, float f, float gainDb, float fs);
