// The eight-lamp output meter of the gated and reverse reverb pages.
#include "models/graphs/ReverbLampMeter.h"

#include <algorithm>

namespace graphs::reverblamps
{
float gatedLevel(int rawLeft, int rawRight)
{
    return (float) std::max(rawLeft, rawRight) / 256.0f + 3.5f;
}

float reverseLevel(int rawLeft, int rawRight)
{
    return (float) ((double) std::max(rawLeft, rawRight) / 256.0 + 3.5);
}

int litLamps(float x)
{
    if (x >= -6.0f)
        return (int) ((x + 6.0f) / 9.0f * 3.0f + 5.0f);
    if (x >= -20.0f)
        return (int) ((x + 20.0f) / 14.0f * 3.0f + 2.0f);
    return x >= -30.0f ? 1 : 0;
}
} // namespace graphs::reverblamps
