// A name rewritten in a loop on a thread of its own while this thread reads it: counts the reads that are not one
// of the whole names.
#pragma once

#include "support/TestTime.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace zarn::test
{
/** What the reads saw: how many there were, how many were torn, and the first torn text. */
struct TornReads
{
    long reads = 0;
    long torn = 0;
    std::string firstTorn;
};

/**
    Calls rename with names[0] and names[1] in turn on another thread, for span times the time scale, while read()
    runs here again and again; a read that gives neither name counts as torn. The renaming thread has written at
    least once before the first read.
*/
template <typename Rename, typename Read>
TornReads countTornReads(const std::string (&names)[2], Rename&& rename, Read&& read, std::chrono::milliseconds span)
{
    std::atomic<bool> stop{false};
    std::atomic<bool> started{false};
    std::thread renamer(
        [&]
        {
            for (int n = 0; !stop.load(std::memory_order_relaxed); ++n)
            {
                rename(names[n % 2]);
                started.store(true);
            }
        });
    while (!started.load())
        std::this_thread::yield();

    TornReads seen;
    const auto end = std::chrono::steady_clock::now() + scaled(span);
    while (std::chrono::steady_clock::now() < end)
    {
        const std::string text = read();
        ++seen.reads;
        if (text != names[0] && text != names[1] && seen.torn++ == 0)
            seen.firstTorn = text;
    }
    stop.store(true);
    renamer.join();
    return seen;
}
} // namespace zarn::test
