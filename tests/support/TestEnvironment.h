// Helpers shared by all tests: pumping the JUCE message loop headless.
#pragma once

#include <functional>

namespace zarn::test
{
/** Runs the message loop until done() is true; false when timeoutMs passed first. */
bool pumpMessagesUntil(const std::function<bool()>& done, int timeoutMs = 2000);

/** Runs the message loop for about forMs milliseconds. */
void pumpMessages(int forMs);
} // namespace zarn::test
