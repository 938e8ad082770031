// A virtual display of a test's own, for checks that count the events a window handles: on the display the tests
// share, other programs' windows cover, expose and focus it, and each of those is an event it must handle.
#pragma once

#include <juce_core/juce_core.h>
#include <set>
#include <string>

namespace zarn::test
{
/** An X server of its own for as long as the object lives. The name is empty when the server could not start. */
class OwnDisplay
{
public:
    OwnDisplay();
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    juce::String name;

private:
    void start(int number);

    juce::ChildProcess server;
};

/**
    The test suites whose windows run on a display of their own when the test program runs nothing else (CTest runs
    each test alone). A test program opens one display for all its windows, so the choice is made before the first
    test, in the program's main.
*/
std::set<std::string>& suitesOnOwnDisplay();

/** Adds suite to suitesOnOwnDisplay(); call it from an initialiser at namespace scope in the suite's file. */
inline bool runSuiteOnOwnDisplay(const char* suite)
{
    return suitesOnOwnDisplay().insert(suite).second;
}
} // namespace zarn::test
