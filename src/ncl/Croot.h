// Root of a tree that takes part in the console traffic: path-hash index, change and update threads, record counts.
#pragma once

#include "ncl/Cnode.h"
#include "ncl/Cparser.h"

#include <atomic>
#include <memory>

namespace ncl
{
/** A change sink: called on the change thread once per queued parameter, and once more with the root as node at the
    end of every batch in which it received something. */
using ChangeSink = void (*)(void* context, Cnode* node);

/**
    The top node of a tree that reaches the change sinks and the child-updated hooks.

    Who calls whom, on which thread, under which lock:
    - Writers (message thread, link reader, MIDI input, and hooks on the tree threads) call enqueueChange from the
      parameter setters and enqueueUpdate from Cnode::notifyChange. Both only append under the tree spin lock and
      wake the thread; they never wait for the tree critical section, so a writer may hold any lock of its own.
      The threads sleep until woken: an idle tree costs no processor time.
    - The change thread hands each queued parameter to the sinks its pending mask names, then calls every sink that
      received something once more with the root. The update thread runs each queued node's onUpdate with the
      change codes gathered from its children. Each thread holds the recursive tree critical section for a whole
      batch, so sinks and child-updated hooks never run at the same time; they may write parameters themselves.
    - The tree spin lock (not recursive) guards every flags word, both queues' links and pending bits, and the
      sink table. The hash index is built once by start and read without a lock.
*/
class Croot : public Cnode
{
public:
    /** Number of change-sink slots; slot s (1..31) is bit s - 1 of a parameter's pending mask. */
    static constexpr int maxSinks = 31;
    /** The change source of the root's own console parser: it reaches no sink. */
    static constexpr int consoleSource = 32;
    /** Bit of the pending mask that marks a change the "nclchg" log flag may trace. */
    static constexpr uint32_t traceBit = 0x80000000u;

    explicit Croot(const char* key);
    /** Stops both threads before the tree goes. */
    ~Croot() override;

    /**
        The first call gives every node its root pointer and path hash and builds the sorted hash index (printing
        the node count and any duplicated hash on the console stream); every call starts both threads.
    */
    void start();

    /** Stops both threads; what is still queued stays queued. A subclass whose members are nodes of the tree calls
        it first in its destructor, before those nodes go. */
    void stop();

    /** The node whose path hash is hash (one of them when several share it), or null. */
    Cnode* findByHash(uint32_t hash) const;

    /**
        Stores a sink in slot 1..31, or frees the slot when fn is null. Returns statusOk, or statusValueError for a
        slot outside 1..31 (nothing is stored then).
    */
    int registerSink(int slot, void* context, ChangeSink fn);

    /** The highest slot that holds a sink, 0 when none. */
    int getSlotsInUse() const { return slotsInUse.load(std::memory_order_relaxed); }

    /** Queues a parameter for the sinks: source 0 every sink, s > 0 sink s alone, -s every sink but s. A parameter
        still queued only gets the new sinks or-ed in. */
    void enqueueChange(Cpar* par, int source);

    /** Queues a node for its child-updated hook, gathering the change codes until the hook runs. */
    void enqueueUpdate(Cnode* node, uint16_t code);

    /** Waits, up to about one second, until both queues are empty and the batches they started have finished. */
    void waitIdle();

    /** Nodes found by the start-up walk (0 before start) and entries in the hash index. */
    int getNodeCount() const { return nodeCount; }
    int getIndexCount() const { return indexCount; }

    /** The number of parameters in record focus (focus) or recorded. */
    int getRecordCount(bool focus) const;
    /** Clears the record focus marks (focus) or the recorded marks of the whole tree. */
    void clearRecord(bool focus);
    /** Moves the focus count (focus) or the recorded count by delta; called by the nodes' record marks. */
    void addToRecordCount(bool focus, int delta);

    /**
        The root's console command (offered; nothing registers it): "?" names the root and leaves the line to
        others; a line starting with ":" is taken: ":" shows the current node's path, ":=path" copies the values of
        the node at path into the current node, anything else runs through the root's own parser, where "#" lists
        the current node with values, "?" without, and "*" dumps it. Returns true when the line was taken.
    */
    bool handleConsoleLine(Ctextstream& line, Ctextstream& out);

    /** The parser of the console command (source 32, text mode); its current node stays from line to line. */
    Cparser& getConsoleParser() { return consoleParser; }

    /** The tree spin lock: guards the flags words, the queue links and the sink table. Not recursive. */
    static juce::SpinLock& getSpinLock();
    /** The recursive tree critical section held by each tree thread for a whole batch. */
    static juce::CriticalSection& getCriticalSection();

private:
    template <typename Item, Item* Item::*link, uint32_t Item::*pending> class QueueThread;
    class Cupdate_thread;
    class Cchange_thread;

    void countAndAdopt(Cnode& node);
    void indexAll(Cnode& node);
    void addToIndex(Cnode& node);
    void sortIndex();
    void traceChange(Cpar& par);
    bool callSink(int slot, Cnode* node);

    std::unique_ptr<Cupdate_thread> updateThread;
    std::unique_ptr<Cchange_thread> changeThread;
    int nodeCount = 0;
    int indexCount = 0;
    int indexCapacity = 0;
    std::unique_ptr<uint32_t[]> hashes;
    std::unique_ptr<Cnode*[]> nodes;
    Cparser consoleParser;
    std::atomic<int> recordedCount{0};
    std::atomic<int> focusCount{0};

    // Sink table, guarded by the spin lock; slot s lives at index s - 1.
    ChangeSink sinkFunctions[maxSinks] = {};
    void* sinkContexts[maxSinks] = {};
    std::atomic<int> slotsInUse{0};

    // Entries queued or batches running on either thread; waitIdle waits for it to reach 0.
    std::atomic<int> outstanding{0};
};
} // namespace ncl
