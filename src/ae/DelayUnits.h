// The four units of a delay parameter (metres, feet, milliseconds, samples): their ranges and the sample count.
#pragma once

#include <cstdint>

namespace ncl
{
class Cpar;
}

namespace ae
{
/** Delay modes in the order of the "M", "FT", "MS", "SMP" lists. */
enum DelayMode : int
{
    delayMeters = 0,
    delayFeet = 1,
    delayMs = 2,
    delaySamples = 3
};

/** Short names followed by long names of the delay mode list ("M" .. "SMP", "METERS" .. "SAMPLES"). */
extern const char* const delayModeNames[8];

/** Redefines dly (key "dly", no default, position kept) for mode, with the given change code. */
void defineDelayForMode(ncl::Cpar& dly, int mode, uint16_t code);

/** The delay of value v in mode at sample rate fs as whole samples, truncated toward zero. */
int delayInSamples(int mode, float v, float fs);
} // namespace ae
