// A virtual display of its own, for a GUI test program and for a program a test starts: on a display shared with
// other programs, their windows cover, expose and take the focus from its windows, each an event it must handle.
#pragma once

#include <juce_core/juce_core.h>

namespace zarn::test
{
/**
    An X server of its own for as long as the object lives, and no longer than the thread that made it: a program
    that crashes or is killed takes its server with it. The name is empty when the server could not start.
*/
class OwnDisplay
{
public:
    OwnDisplay();
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    juce::String name;
    /** The server's process id; 0 when it could not start. */
    int pid = 0;

private:
    void start(int number);

    int output = -1;
};

/** The display the running GUI test program started for itself (its test main holds it), or null. */
const OwnDisplay* programDisplay();
} // namespace zarn::test
