// A timer of the test's own beside the editor's clocks: how long something took, counted in its periods, which a
// loaded machine stretches as it stretches the editor's own timers.
#pragma once

#include <juce_events/juce_events.h>

namespace zarn::test
{
/**
    Counts its own callbacks on the message thread, every periodMs from its making. The toolkit serves it with the
    same timers and message loop as the editor's, so a loaded machine that delivers those late delivers
    this one late too: its count over a stretch of another clock says that clock's period against periodMs, whatever
    the machine, where the wall clock would measure the machine.
*/
class ReferenceTimer final : private juce::Timer
{
public:
    explicit ReferenceTimer(int periodMs) { startTimer(periodMs); }
    ~ReferenceTimer() override { stopTimer(); }
    ReferenceTimer(const ReferenceTimer&) = delete;
    ReferenceTimer& operator=(const ReferenceTimer&) = delete;

    /** The periods counted so far. */
    int count() const { return periods; }

private:
    void timerCallback() override { ++periods; }

    int periods = 0;
};
} // namespace zarn::test
