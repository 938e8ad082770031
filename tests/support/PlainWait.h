// Waiting for a condition another thread brings about, on a thread that must not run the message loop meanwhile.
#pragma once

#include "support/TestTime.h"

#include <chrono>
#include <functional>
#include <thread>

namespace zarn::test
{
/**
    Looks every millisecond until done() holds; false when timeoutMs (multiplied by the time scale) passed first. For
    a test that waits for another thread while a message posted meanwhile must stay undelivered; otherwise
    pumpMessagesUntil. The deadline only guards against a hang.
*/
inline bool waitWithoutMessages(const std::function<bool()>& done, int timeoutMs = hangGuardMs)
{
    const auto deadline = std::chrono::steady_clock::now() + scaled(std::chrono::milliseconds(timeoutMs));
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
} // namespace zarn::test
