// A virtual display of its own, for a GUI test program and for a program a test starts: on a display shared with
// other programs, their windows cover, expose and take the focus from its windows, each an event it must handle.
#pragma once

#include <juce_core/juce_core.h>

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
} // namespace zarn::test
