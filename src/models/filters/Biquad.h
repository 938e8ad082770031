// Second-order section format, its layout word and the elementary operations on a section.
//
// A section stands for H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 - a1 z^-1 - a2 z^-2): the feedback terms are stored
// with their sign folded in. A cascade lies five floats per section, each section in the same layout.
#pragma once

/** Five 4-bit fields giving the float index of b0 (bits 0-3), b1, b2, a1 and a2 (bits 16-19); bits 20-31 ignored. */
using BiquadLayout = unsigned;

/** Floats 0..4 hold b2, b0, b1, a2, a1: the equaliser, cut, crossover sections and the response graphs. */
constexpr BiquadLayout layoutB2B0B1A2A1 = 0x34021u;
/** Floats 0..4 hold a1, a2, b1, b0, b2: the key filter, pre-EQ sections and parts of some effects programs. */
constexpr BiquadLayout layoutA1A2B1B0B2 = 0x10423u;

/** The five coefficients of one section, feedback signs folded in. */
struct Biquad
{
    float b0 = 1.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    float a1 = 0.0f;
    float a2 = 0.0f;
};

/** Writes the five coefficients to their positions in s; touches no other float. */
void biquadStore(float* s, const Biquad& c, unsigned layout);
/** Reads the five coefficients from their positions in s. */
Biquad biquadLoad(const float* s, unsigned layout);

/** s[0..4] = 0, a silent section. */
void biquadSetZero(float* s);
void biquadSetIdentity(float* s, unsigned layout);
/** b0 = lin(gainDb), the rest 0. */
void biquadSetGainDb(float* s, float gainDb, unsigned layout);
/** Turns H into 1 - H. */
void biquadComplement(float* s, unsigned layout);
/** Turns H into 1 + H. */
void biquadAddUnity(float* s, unsigned layout);
/** Multiplies b0, b1, b2 by lin(gainDb); reads only bits 0-11 of the layout. */
void biquadScaleDb(float* s, float gainDb, unsigned layout);
/** Multiplies b0, b1, b2 by gain; reads only bits 0-11 of the layout. */
void biquadScale(float* s, float gain, unsigned layout);
