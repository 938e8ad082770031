// Pumping the JUCE message loop headless, for tests and for the programs that share their helpers.
#include "support/TestEnvironment.h"

#include <chrono>
#include <juce_events/juce_events.h>
#include <memory>

namespace zarn::test
{
bool pumpMessagesUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + scaled(std::chrono::milliseconds(timeoutMs));
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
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
