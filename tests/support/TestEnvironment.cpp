// Pumping the JUCE message loop headless, for tests and for the programs that share their helpers.
#include "support/TestEnvironment.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <juce_events/juce_events.h>
#include <memory>

namespace zarn::test
{
bool pumpMessagesUntil(const std::function<bool()>& done, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + scaled(std::chrono::milliseconds(timeoutMs));
    Clock::duration longestTurn{};
    // done() is asked between turns of the toolkit's loop, and a turn ends only once its message queue has run
    // empty: a state that holds only for a moment while the message thread is busy can pass unseen, so a wait asks
    // for a state that lasts; and a message thread that never catches up (a loaded sanitizer build) holds the wait
    // far past its deadline, which is said, so that such a late failure is not read as a hang in the program.
    while (!done())
    {
        const auto now = Clock::now();
        if (now > deadline)
        {
            if (now - deadline > std::chrono::seconds(1))
                std::fprintf(stderr,
                             "pumpMessagesUntil: gave up %.1f s past its deadline; the longest turn of the message "
                             "loop took %.1f s\n",
                             std::chrono::duration<double>(now - deadline).count(),
                             std::chrono::duration<double>(longestTurn).count());
            return false;
        }
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
        longestTurn = std::max(longestTurn, Clock::now() - now);
    }
    return true;
}

void pumpMessages(int forMs)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil(forMs);
}

bool pumpPostedMessages(int timeoutMs)
{
    // The queue is first in, first out: the marker runs once everything ahead of it has. Shared, because a marker
    // left behind by a timeout still runs later.
    auto reached = std::make_shared<bool>(false);
    juce::MessageManager::callAsync([reached] { *reached = true; });
    return pumpMessagesUntil([&] { return *reached; }, timeoutMs);
}
} // namespace zarn::test
