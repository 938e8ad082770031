// Crossover halves of the eleven crossover types and the two-section cut-filter cascades.
#pragma once

/** Crossover types in the order of the crossover type list. */
enum CrossoverType
{
    crossoverFlat = 0,
    crossoverBw6,
    crossoverBw12,
    crossoverBs12,
    crossoverLr12,
    crossoverBw18,
    crossoverBw24,
    crossoverBs24,
    crossoverLr24,
    crossoverBw48,
    crossoverLr48,
    crossoverTypeCount
};

/** Short display name of a crossover type ("FLAT", "BW6", ...), or nullptr outside 0..10. */
const char* crossoverShortName(int type);
/** Long display name of a crossover type ("BUTTERWORTH 6 dB/Oct", ...), or nullptr outside 0..10. */
const char* crossoverLongName(int type);

/** Sections a crossover type uses (0 for FLAT and for any value above 10). */
int crossoverSectionCount(unsigned type);

/** Writes the four sections (20 floats, layout 0x34021) of the low-pass or high-pass half of type at freq Hz into
    s and returns s; sections beyond the type's count, and every section of a type outside 1..10, are identities. */
float* designCrossover(float* s, int type, bool lowPass, float freq);

/** Two identity sections: cut filter off. */
void biquadPairSetIdentity(float* s, unsigned layout);
/** Low cut 6 dB/oct: corrected first-order high-pass, then identity. */
void designHighPass1Pair(float* s, float freq, unsigned layout);
/** Low cut 12 dB/oct: corrected second-order high-pass, then identity. */
void designHighPass2Pair(float* s, float freq, unsigned layout);
/** Low cut 18 dB/oct: corrected first-order high-pass, then a second-order one with Q 1. */
void designHighPass3(float* s, float freq, unsigned layout);
/** Fourth-order Butterworth high-pass as two sections. */
void designHighPass4(float* s, float freq, unsigned layout);
/** Fourth-order Butterworth low-pass as two matched sections. */
void designLowPass4(float* s, float freq, unsigned layout);
