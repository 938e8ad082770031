// Helpers shared by all tests: pumping the JUCE message loop headless.
#pragma once

#include "support/TestTime.h"

#include <functional>

namespace zarn::test
{
/**
    Runs the message loop until done() is true; false when timeoutMs (multiplied by the time scale) passed first.
    The deadline only guards against a hang: how soon something happens is counted in the editor's ticks
    (support/TickCounter.h), never in this deadline.
*/
bool pumpMessagesUntil(const std::function<bool()>& done, int timeoutMs = hangGuardMs);

/** Runs the message loop for about forMs milliseconds, as a program runs idle; no check may rely on what happens
    meanwhile: a check waits for its condition. */
void pumpMessages(int forMs);

/** Runs the message loop until every message posted before the call has been handled, however slow the machine;
    false when timeoutMs (scaled) passed first. Messages posted by those handlers come after it and may still wait. */
bool pumpPostedMessages(int timeoutMs = hangGuardMs);
} // namespace zarn::test
