// The eight-lamp output meter of the gated and reverse reverb pages: the level the louder channel gives and the
// lamps it lights.
#pragma once

namespace graphs::reverblamps
{
constexpr int lampCount = 8;

/**
    The meter's level x = m / 256 + 3.5 of the louder raw word m (1/256 dB), worked in single precision, as the
    gated reverb page does.
*/
float gatedLevel(int rawLeft, int rawRight);

/** The same level worked in double precision and kept as a float, as the reverse reverb page does; the two can
    part by one ulp near a threshold. */
float reverseLevel(int rawLeft, int rawRight);

/**
    Lit lamps for a level, truncated toward zero: (x + 6) / 9 x 3 + 5 from -6 up, (x + 20) / 14 x 3 + 2 from -20,
    1 from -30, 0 below; worked in float. Above 8 from x = 6 (all lamps lit).
*/
int litLamps(float x);
} // namespace graphs::reverblamps
