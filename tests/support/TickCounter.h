// How soon the running editor does something, counted in ticks of its own clock rather than in milliseconds, which a
// loaded machine or a sanitizer build stretches.
#pragma once

#include "ncl/Cnode.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <juce_events/juce_events.h>

namespace zarn::test
{
/**
    Counts the notices of a tick trigger from its making, on the message thread: the audio-engine root's 50 ms one
    or the editor-local control engine's 100 ms one. It hears them in the same delivery as every binding of the
    trigger, so when a slow message thread merges two ticks into one, it counts them as the editor's pages do. A
    tick already on its way when the counting starts is counted too: a page that acts on its next tick acts within
    two counted ones.
*/
class TickCounter final : private juce::ChangeListener
{
public:
    explicit TickCounter(ncl::Cnode& triggerIn) : trigger(triggerIn) { trigger.addChangeListener(this); }
    ~TickCounter() override { trigger.removeChangeListener(this); }
    TickCounter(const TickCounter&) = delete;
    TickCounter& operator=(const TickCounter&) = delete;

    /** The ticks heard so far. */
    int count() const { return ticks; }

    /**
        Runs the message loop until done() holds or ticks more ticks have come; done() then. A check that something
        happens within so many ticks expects true, one that it does not happen expects false: either way the wait
        lasts as long as the editor's clock takes, whatever the machine. The wall clock only guards against a
        stopped clock.
    */
    bool holdsWithin(int tickCount, const std::function<bool()>& done)
    {
        const int until = ticks + tickCount;
        pumpMessagesUntil([&] { return done() || ticks >= until; }, hangGuardMs + tickCount * guardPerTickMs);
        return done();
    }

    /** Runs the message loop until ticks more ticks have come; false only when the clock stopped. */
    bool await(int tickCount)
    {
        const int until = ticks + tickCount;
        return pumpMessagesUntil([&] { return ticks >= until; }, hangGuardMs + tickCount * guardPerTickMs);
    }

private:
    /** Ten times the slower tick's period, before the scale. */
    static constexpr int guardPerTickMs = 1000;

    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++ticks; }

    ncl::Cnode& trigger;
    int ticks = 0;
};
} // namespace zarn::test
