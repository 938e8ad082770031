// The tests' time scale: the build's own factor and the environment's.
#include "support/TestTime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zarn::test
{
namespace
{
// This build's own factor, set with its sanitizer.
constexpr double ownBuildFactor = ZARN_TEST_TIME_FACTOR;
} // namespace

double environmentTimeScale(const char* text, double buildFactor)
{
    if (text == nullptr || *text == 0)
        return 1.0;
    char* end = nullptr;
    const double factor = std::strtod(text, &end);
    // A leftover character refuses "3x", and "two" as well, since strtod then leaves end at the
    // start. NaN needs isfinite because it compares false with 1.0.
    if (*end != 0 || !std::isfinite(factor) || factor < 1.0)
    {
        std::fprintf(stderr, "ZARN_TEST_TIME_SCALE=\"%s\" is not a number of 1 or more; it is ignored.\n", text);
        return 1.0;
    }
    // The product is what counts: with a build factor of 10, about 59.6 is the most accepted.
    if (factor * buildFactor > maxTimeScale)
    {
        std::fprintf(stderr,
                     "ZARN_TEST_TIME_SCALE=\"%s\" is more than the tests' deadlines can hold (%g in this build); "
                     "it is ignored.\n",
                     text, maxTimeScale / buildFactor);
        return 1.0;
    }
    return factor;
}

double timeScale()
{
    // Read once, on the first call; later changes to the environment have no effect.
    static const double scale =
        ownBuildFactor * environmentTimeScale(std::getenv("ZARN_TEST_TIME_SCALE"), ownBuildFactor);
    return scale;
}

int scaledMs(int ms)
{
    // The cast holds for ms up to an hour: 3600000 times about 596.5 just reaches the int limit.
    return (int) std::lround(ms * timeScale());
}

std::chrono::milliseconds scaled(std::chrono::milliseconds duration)
{
    // Rounds to whole milliseconds in 64 bits, so the int limit doesn't apply.
    return std::chrono::milliseconds(std::llround((double) duration.count() * timeScale()));
}
} // namespace zarn::test
