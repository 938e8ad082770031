// The delay block's texts shared by the input and main sends views.
#include "views/DelayTexts.h"

#include <algorithm>
#include <cstdio>

namespace delaytexts
{
namespace
{
// Metres per second of sound, and metres per foot.
constexpr double speedOfSound = 343.0;
constexpr double metresPerFoot = 0.3048;
constexpr double leastSamplesInMetres = 16.0;

std::string format(const char* pattern, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

/** One decimal for lengths and times given in metres, feet or ms; two where they come from whole samples. */
std::array<std::string, unitCount> lines(double metres, double samples, bool fromSamples)
{
    const char* const m = fromSamples ? "%.2f m" : "%.1f m";
    const char* const ft = fromSamples ? "%.2f ft" : "%.1f ft";
    const char* const ms = fromSamples ? "%.2f ms" : "%.1f ms";
    return {format(m, metres), format(ft, metres / metresPerFoot), format(ms, metres / speedOfSound * 1000.0),
            format("%.0f", samples)};
}
} // namespace

std::array<std::string, unitCount> unitLines(int unit, double v, double fs)
{
    switch (unit)
    {
        case 0:
            return lines(v, std::max(fs * v / speedOfSound, leastSamplesInMetres), false);
        case 1:
            return lines(metresPerFoot * v, fs * metresPerFoot * v / speedOfSound, false);
        case 2:
            return lines(speedOfSound * v / 1000.0, v / 1000.0 * fs, false);
        case 3:
            return lines(speedOfSound * v / fs, v, true);
        default:
            return {};
    }
}

const char* const* scaleLabelsOf(int unit)
{
    return scaleLabels[unit >= 0 && unit < unitCount ? unit : 0];
}
} // namespace delaytexts
