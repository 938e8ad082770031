// The meters of the MASTERING page as plain arithmetic.
#include "models/graphs/MasteringMeters.h"

#include "models/graphs/DynPageMeters.h"

#include <algorithm>
#include <cmath>

namespace graphs::mastering
{
// Stateless arithmetic that turns readings into drawing values: the level from tapeLevel feeds
// tapeVuTarget, while reelAdvance returns the next phase for its caller to keep and reelFrame
// reduces that phase to a strip index.
float tapeLevel(float drive, int inputLevel)
{
    return drive + (static_cast<float>(inputLevel) / 256.0f + 3.0f);
}

int tapeVuTarget(float e)
{
    float f;
    if (e >= -1.0f)
        f = ((e + 1.0f) * 0.25f) * 440.0f + 778.0f;
    else if (e >= -9.0f)
        f = ((e + 9.0f) * 0.125f) * 486.0f + 292.0f;
    else
        f = (e + 20.0f) / 11.0f * 156.0f + 136.0f;
    return std::clamp(dynmeters::truncateToInt(static_cast<double>(f)), tapeRest, tapeTop);
}

float reelAdvance(float phase, float speed)
{
    const float next = phase + speed / reelDivisor;
    // One subtraction is enough while phase is below 11 and the step is at most 11 frames: phase
    // 10.5 at speed 15 gives 11.5, then 0.5.
    return next >= static_cast<float>(reelFrames) ? next - static_cast<float>(reelFrames) : next;
}

int reelFrame(float phase)
{
    const int whole = dynmeters::truncateToInt(static_cast<double>(phase)) % reelFrames;
    // The C++ remainder keeps the sign of its dividend, so -1 has to be moved up to frame 10.
    return whole < 0 ? whole + reelFrames : whole;
}

int limiterLampsDrawn(int count)
{
    return std::clamp(count, 0, limiterLamps);
}
} // namespace graphs::mastering
