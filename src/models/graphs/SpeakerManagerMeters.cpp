// The speaker manager page's limiter section as plain arithmetic.
#include "models/graphs/SpeakerManagerMeters.h"

#include <algorithm>
#include <cmath>

namespace graphs::speakermeters
{
namespace
{
/** Extra meters at or below this share of unity carry no level: they never reach the logarithm. */
constexpr float silence = 5e-7f;
constexpr float unity = 2048.0f;
constexpr float barOffsetDb = 0.3f;
constexpr float levelFloorDb = -126.7f;
constexpr float reductionFloorDb = -127.3f;
constexpr float outputUnitsPerDb = 256.0f;
} // namespace

int pointerOffset(float t)
{
    // The thresholds land on 0.1 dB steps; a step stored a hair off its value must not move the pointer a pixel.
    const double db = std::round((double) t * 10.0) / 10.0;
    double offset;
    if (db >= -6.0)
        offset = -61.0 * db / 6.0;
    else if (db >= -18.0)
        offset = 61.0 - 61.0 * (db + 6.0) / 12.0;
    else
        offset = 122.0 - 61.0 * (db + 18.0) / 24.0;
    return (int) offset;
}

float levelDb(int raw)
{
    const float v = (float) raw / unity;
    return v <= silence ? levelFloorDb : 20.0f * std::log10(v) + barOffsetDb;
}

float reductionDb(int raw)
{
    const float v = (float) raw / unity;
    return v <= silence ? reductionFloorDb : 20.0f * std::log10(v) - barOffsetDb;
}

float outputDb(int raw)
{
    return (float) raw / outputUnitsPerDb + barOffsetDb;
}

int levelLeds(float l)
{
    if (l <= -18.0f)
        return (int) (11.0f + 10.0f * (l + 18.0f) / 24.0f);
    if (l <= -6.0f)
        return (int) (21.0f + 10.0f * (l + 6.0f) / 12.0f);
    return (int) (31.0f + 10.0f * l / 6.0f);
}

int reductionLeds(float g)
{
    if (g >= -6.0f)
        return (int) (-11.0f * g / 6.0f);
    if (g >= -18.0f)
        return (int) (11.0f - 10.0f * (g + 6.0f) / 12.0f);
    return (int) (21.0f - 10.0f * (g + 18.0f) / 24.0f);
}

int ledsDrawn(int count)
{
    return std::clamp(count, 0, ledCount);
}
} // namespace graphs::speakermeters
