// Delivering what earlier writes still have on their way to the message thread, however slow the machine: a check
// of what a window shows, or that nothing more follows, runs after it.
#pragma once

#include "ae/CaudioEngine.h"
#include "support/TestEnvironment.h"

namespace zarn::test
{
/**
    Lets the tree's threads finish their batches and then runs every message posted so far, rounds times: the notices
    of the writes made so far arrive, and each further round delivers what the previous one's listeners, hooks and
    clicks posted in turn. Ends as soon as that is done, without a fixed pause.
*/
inline void deliverNotices(int rounds = 2)
{
    for (int round = 0; round < rounds; ++round)
    {
        if (audioEngine != nullptr)
            audioEngine->waitIdle();
        pumpPostedMessages();
    }
}
} // namespace zarn::test
