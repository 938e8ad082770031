// Counts the heap allocations the calling thread makes while a counter is alive (core test program only).
#pragma once

namespace zarn::test
{
/** While one exists, every operator new (of any form) on the constructing thread is counted; counters do not nest. */
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    /** Allocations so far. */
    int count() const;
};
} // namespace zarn::test
