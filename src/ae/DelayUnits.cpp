// Delay ranges per unit and the conversion of a delay value to samples.
#include "ae/DelayUnits.h"

#include "ncl/Cpar.h"

namespace ae
{
// The long name of mode m stands at m + 4.
const char* const delayModeNames[8] = {"M", "FT", "MS", "SMP", "METERS", "FEET", "MS", "SAMPLES"};

namespace
{
struct DelayRange
{
    const char* label;
    uint32_t unit;
    float minimum;
    float maximum;
    float step;
    const char* format;
};

// Indexed by DelayMode, so the rows must keep the order of that enum.
constexpr DelayRange delayRanges[4] = {
    {"DIST", ncl::unitMeter, 0.1f, 150.0f, 0.1f, "%.1f"},
    {"DIST", ncl::unitFeet, 0.5f, 500.0f, 0.5f, "%.1f"},
    {"DELAY", ncl::unitMs, 0.5f, 500.0f, 0.1f, "%.1f"},
    {"SAMPLES", ncl::unitNone, 16.0f, 500.0f, 1.0f, "%.0f"},
};

// Speed of sound in m/s, and metres per foot.
constexpr double speedOfSound = 343.0;
constexpr double metresPerFoot = 0.3048;
} // namespace

// A mode outside 0..3 gets the metre range, so the table is never read out of bounds.
void defineDelayForMode(ncl::Cpar& dly, int mode, uint16_t code)
{
    const auto& r = delayRanges[mode >= 0 && mode < 4 ? mode : 0];
    dly.defineLin("dly", r.label, code | r.unit, r.minimum, r.maximum, r.step, r.format);
}

// Distances become time through the speed of sound. At 48000 Hz, 10 m gives 1399.4 and so 1399
// samples, 100 ft gives 4265, and 500 ms gives 24000. In sample mode v is already the count and fs
// plays no part.
int delayInSamples(int mode, float v, float fs)
{
    switch (mode)
    {
        case delayMeters:
            return (int) ((double) fs * ((double) v / speedOfSound));
        case delayFeet:
            return (int) ((double) fs * ((double) v * metresPerFoot / speedOfSound));
        case delayMs:
            return (int) (v / 1000.0f * fs);
        default:
            return (int) v;
    }
}
} // namespace ae
