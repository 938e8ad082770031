// The tests' time scale from the environment: what it takes, and what it refuses rather than let a deadline overflow.
#include "support/TestTime.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace
{
using zarn::test::environmentTimeScale;
using zarn::test::maxTimeScale;

TEST(TestTime, TheEnvironmentsScaleIsANumberOfOneOrMoreThatEveryDeadlineCanHoldAtEachBuildsFactor)
{
    // The plain build's factor, AddressSanitizer's and ThreadSanitizer's: each build checks all three, so a refusal
    // that forgot the factor fails in the plain build too, whose own factor of 1 would hide it.
    for (const double buildFactor : {1.0, 5.0, 10.0})
    {
        SCOPED_TRACE(buildFactor);
        // A tenth of the largest scale is left to the environment at each of these factors.
        const double room = maxTimeScale / 10;
        struct Case
        {
            std::string text;
            double expected;
        };
        const Case cases[] = {
            {"", 1.0},    {"1", 1.0},   {"2.5", 2.5},   {"0.5", 1.0},
            {"0", 1.0},   {"-3", 1.0},  {"two", 1.0},   {"3x", 1.0},
            {"nan", 1.0}, {"inf", 1.0}, {"1e300", 1.0}, {std::to_string(maxTimeScale * 1.01), 1.0},
        };
        for (const auto& c : cases)
            EXPECT_EQ(environmentTimeScale(c.text.c_str(), buildFactor), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(environmentTimeScale(nullptr, buildFactor), 1.0);
        EXPECT_NEAR(environmentTimeScale(std::to_string(room * 0.99).c_str(), buildFactor), room * 0.99, room * 1e-6);

        // An hour of waiting, the longest the tests ask for, still fits in an int at the largest scale taken, times
        // the build's factor; a scale just beyond that is refused.
        const double hourFits = INT_MAX / 3600000.0 / buildFactor;
        EXPECT_EQ(environmentTimeScale(std::to_string(hourFits * 1.001).c_str(), buildFactor), 1.0);
        EXPECT_NEAR(environmentTimeScale(std::to_string(hourFits * 0.999).c_str(), buildFactor), hourFits * 0.999,
                    hourFits * 1e-6);
    }
}
} // namespace
