// The periods of the state storage's thread, counted in its own wake-ups rather than timed.
#pragma once

#include "support/ThreadWakeups.h"

#include <cstdint>

namespace zarn::test
{
/** The wake-ups so far of the storage thread, which sleeps a whole period between its looks at the state: each one
    more is one more period gone by, however late a loaded machine wakes it. */
inline int64_t storageThreadWakeups()
{
    const auto counters = threadCounters();
    const auto it = counters.find("state storage");
    return it != counters.end() ? it->second.wakeups : 0;
}
} // namespace zarn::test
