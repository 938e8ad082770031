// How soon the running editor does something, counted in ticks of its own clock rather than in milliseconds, which a
// loaded machine or a sanitizer build stretches.
#pragma once

#include "ncl/Cnode.h"
#include "support/ReferenceTimer.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <optional>

namespace zarn::test
{
/** One tick of a trigger, heard at once by every binding of the trigger; no other message is handled meanwhile. */
inline void tickNow(ncl::Cnode& trigger)
{
    trigger.notifyChange();
    trigger.dispatchPendingMessages();
}

/**
    Counts ticks on the message thread from its making: either the notices of a tick trigger (the audio-engine root's
    50 ms one or the editor-local control engine's 100 ms one) or the periods of a toolkit timer of the test's own.
    It hears a trigger's notices in the same delivery as every binding of the trigger, so when a slow message thread
    merges two ticks into one, it counts them as the editor's pages do. A tick already on its way when the counting
    starts is counted too: a page that acts on its next tick acts within two counted ones.
*/
class TickCounter final : private juce::ChangeListener
{
public:
    /** Counts the notices of a tick trigger. */
    explicit TickCounter(ncl::Cnode& triggerIn) : trigger(&triggerIn) { trigger->addChangeListener(this); }

    /** Counts a toolkit timer of its own, started now at periodMs: a clock beside the toolkit's other timers. */
    struct OwnTimer
    {
        int periodMs;
    };
    explicit TickCounter(OwnTimer timer) : reference(std::in_place, timer.periodMs) {}

    ~TickCounter() override
    {
        if (trigger != nullptr)
            trigger->removeChangeListener(this);
    }
    TickCounter(const TickCounter&) = delete;
    TickCounter& operator=(const TickCounter&) = delete;

    /** The ticks heard so far. */
    int count() const { return reference ? reference->count() : ticks; }

    /** How a watch over some ticks ended. */
    enum class Outcome
    {
        happened,    ///< done() held within the ticks
        ticksPassed, ///< every tick came and done() never held
        clockStopped ///< the wall clock's guard ran out first: the ticks did not come
    };

    /**
        Runs the message loop until done() holds or tickCount more ticks have come. The wait lasts as long as the
        editor's clock takes, whatever the machine; the wall clock only guards against a stopped clock, which is told
        apart from ticks that came.
    */
    Outcome watch(int tickCount, const std::function<bool()>& done)
    {
        const int until = count() + tickCount;
        // done() is asked once a turn, and its first yes is the answer, in the turn the last tick came too: it may take
        // what it looks at.
        bool held = false;
        pumpMessagesUntil(
            [&]
            {
                held = done();
                return held || count() >= until;
            },
            hangGuardMs + tickCount * guardPerTickMs);
        if (held)
            return Outcome::happened;
        return count() >= until ? Outcome::ticksPassed : Outcome::clockStopped;
    }

    /** Whether done() holds within tickCount ticks. */
    bool holdsWithin(int tickCount, const std::function<bool()>& done)
    {
        return watch(tickCount, done) == Outcome::happened;
    }

    /**
        That tickCount ticks came and done() held after none of them: what rules something out. A clock that stopped
        fails it too, since then nothing was ruled out.
    */
    ::testing::AssertionResult neverWithin(int tickCount, const std::function<bool()>& done)
    {
        const int from = count();
        switch (watch(tickCount, done))
        {
            case Outcome::ticksPassed:
                return ::testing::AssertionSuccess();
            case Outcome::happened:
                return ::testing::AssertionFailure()
                       << "it happened after " << count() - from << " of " << tickCount << " ticks";
            case Outcome::clockStopped:
                break;
        }
        return ::testing::AssertionFailure() << "the clock stopped after " << count() - from << " of " << tickCount
                                             << " ticks, so nothing was ruled out";
    }

    /** Runs the message loop until tickCount more ticks have come; false only when the clock stopped. */
    bool await(int tickCount)
    {
        const int until = count() + tickCount;
        return pumpMessagesUntil([&] { return count() >= until; }, hangGuardMs + tickCount * guardPerTickMs);
    }

private:
    /** Ten times the slower tick's period, before the scale. */
    static constexpr int guardPerTickMs = 1000;

    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++ticks; }

    ncl::Cnode* trigger = nullptr;
    std::optional<ReferenceTimer> reference;
    int ticks = 0;
};
} // namespace zarn::test
