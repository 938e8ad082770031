// Root of a tree that takes part in the console traffic: the change and update queues, record counts and locks.
#pragma once

#include "ncl/Cnode.h"

#include <atomic>

namespace ncl
{
/**
    The top node of a tree that reaches the change sinks and the child-updated hooks.

    Who calls whom: parameter setters call enqueueChange (for the change sinks) and Cnode::notifyChange calls
    enqueueUpdate (for the parent's child-updated hook), both on the writer's thread. The tree spin lock guards
    every flags word and the queue links; the recursive tree critical section is held by a thread for each batch.
*/
class Croot : public Cnode
{
public:
    explicit Croot(const char* key);
    ~Croot() override;

    /** Gives every node below the root its root pointer (first call only). */
    void start();

    /** Queues a parameter for the sinks: source 0 every sink, s > 0 sink s alone, -s every sink but s. */
    void enqueueChange(Cpar* par, int source);
    /** Queues a node for its child-updated hook with the change code of the child that changed. */
    void enqueueUpdate(Cnode* node, uint16_t code);

    /** The number of parameters in record focus (focus) or recorded. */
    int getRecordCount(bool focus) const;
    /** Clears the record focus marks (focus) or the recorded marks of the whole tree. */
    void clearRecord(bool focus);
    /** Moves the focus count (focus) or the recorded count by delta. */
    void addToRecordCount(bool focus, int delta);

    /** The tree spin lock: guards the flags words, the queue links and the sink table. Not recursive. */
    static juce::SpinLock& getSpinLock();
    /** The recursive tree critical section held by each tree thread for a whole batch. */
    static juce::CriticalSection& getCriticalSection();

private:
    void walk(Cnode& node);

    int nodeCount = 0;
    std::atomic<int> recordedCount{0};
    std::atomic<int> focusCount{0};
};
} // namespace ncl
