// One scale for every deadline of the tests: how much longer than on a quiet machine a wait may take before it is
// taken for a hang.
#pragma once

#include <chrono>

namespace zarn::test
{
/**
    The factor every deadline and every time bound of the tests is multiplied by: 1 in a plain build, larger in a
    sanitizer build (which runs several times slower), and raised further by the environment variable
    ZARN_TEST_TIME_SCALE (a number above 1) on a slow or busy machine. A deadline only guards against a hang: a wait
    still ends as soon as its condition holds, so a large scale costs nothing while the tests pass.
*/
double timeScale();

/**
    The largest scale the tests can hold: their longest wait before the scale is under an hour, and an hour times this
    is the most milliseconds an int holds.
*/
constexpr double maxTimeScale = 2147483647.0 / 3600000.0;

/**
    The factor a value of ZARN_TEST_TIME_SCALE asks for in a build whose own factor is buildFactor: a number of 1 or
    more that, times buildFactor, stays within maxTimeScale. Anything else is ignored with a warning, and gives 1; so
    does no value, quietly.
*/
double environmentTimeScale(const char* text, double buildFactor);

/** ms multiplied by timeScale(). */
int scaledMs(int ms);

/** The same for a duration. */
std::chrono::milliseconds scaled(std::chrono::milliseconds duration);

/** What a wait that has no reason of its own to be short allows before the scale: it only guards against a hang. */
constexpr int hangGuardMs = 10000;
} // namespace zarn::test
