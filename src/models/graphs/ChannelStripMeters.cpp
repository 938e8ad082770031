// The meters of the channel-strip effects pages as plain arithmetic.
#include "models/graphs/ChannelStripMeters.h"

#include "models/graphs/DynPageMeters.h"

#include <algorithm>
#include <cmath>

namespace graphs::stripmeters
{
namespace
{
// Converts a raw meter value to dB, then maps a level in dB to a count of lit LEDs or to a needle
// value. The functions keep no state, so a level can be passed to whichever rule a page uses.
constexpr double noSignalGain = 5e-7;
constexpr float lowestMark = -20.0f;
constexpr float limitingTop = 3.0f;
constexpr int limitingCap = 1100;
} // namespace

float extraMeterDb(int raw)
{
    const double gain = static_cast<double>(raw) / unityRaw;
    // Tested before the logarithm, which has no finite value at 0; raw 1 still passes and gives
    // about -66.2 dB.
    if (gain <= noSignalGain)
        return noSignalDb;
    return static_cast<float>(20.0 * std::log10(gain));
}

int brisaLeds(float dB)
{
    struct Step
    {
        float upTo;
        int leds;
    };
    // Must stay in ascending order, since the first match wins: -12 dB skips two steps and lights
    // 3.
    constexpr Step steps[] = {{-19.0f, 5}, {-14.0f, 4}, {-10.0f, 3}, {-6.0f, 2}, {-3.0f, 1}};
    for (const auto& s : steps)
        if (dB <= s.upTo)
            return s.leds;
    return 0;
}

int ovetaGateLeds(float dB)
{
    if (dB <= -49.0f)
        return 9;
    if (dB <= -35.0f)
        return 8;
    if (dB <= -25.0f)
        return 7;
    if (dB <= -18.0f)
        return 6;
    // The cast drops the fraction: -7.5 dB gives 3.5, so 3 LEDs.
    if (dB <= -0.5f)
        return static_cast<int>(dB / -3.0f + 1.0f);
    return 0;
}

int compressorNeedle(float dB)
{
    if (dB < lowestMark)
        return 1000;
    return dynmeters::truncateToInt(static_cast<double>(-50.0f * dB));
}

int limitingNeedle(float dB)
{
    const float h = std::min(limitingTop, std::max(lowestMark, dB));
    return std::min(dynmeters::needlePosition(h, 1.0f), limitingCap);
}

int levelingNeedle(float dB)
{
    return dynmeters::needlePosition(std::max(lowestMark, dB), 1.0f);
}
} // namespace graphs::stripmeters
