// Helpers shared by all tests: pumping the JUCE message loop headless.
#pragma once

#include <functional>

namespace zarn::test
{
/** Runs the message loop until done() is true; false when timeoutMs passed first. */
bool pumpMessagesUntil(const std::function<bool()>& done, int timeoutMs = 2000);

/** Runs the message loop for about forMs milliseconds. */
void pumpMessages(int forMs);

/** Runs the message loop until every message posted before the call has been handled, however slow the machine;
    false when timeoutMs passed first. Messages posted by those handlers come after it and may still wait. */
bool pumpPostedMessages(int timeoutMs = 10000);
} // namespace zarn::test
