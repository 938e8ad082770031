// The state-storage thread: every few seconds a snapshot of the three trees into one of four rotating slot files.
#pragma once

#include "engine/StateSnapshot.h"

#include <atomic>
#include <functional>
#include <juce_core/juce_core.h>
#include <memory>

namespace ncl
{
class Cpar;
}

namespace ce
{
/**
    Keeps the whole state across runs in four slot files. The thread wakes every period and, unless the no-autosave
    switch is on, writes a snapshot into the first empty slot or else the oldest one, and only when its checksum
    differs from the newest slot's. Start-up restores the newest valid slot with load(); the thread writes nothing
    until load() has run, so a slow start never overwrites the saved state with an unrestored one.

    Threads: write() runs on this thread and, at shut-down, on the message thread; load() on the message thread.
    Both hold the process-wide snapshot lock for their whole run; it guards the buffer and the slot records.
*/
class Cstatestorage : public juce::Thread
{
public:
    static constexpr int slotCount = 4;
    static constexpr int defaultPeriodMs = 5000;

    /** One slot file as last read or written. */
    struct Slot
    {
        bool valid = false;
        uint32_t number = 0;
        /** Bytes of the snapshot, not rounded to the file size. */
        uint32_t size = 0;
        uint32_t checksum = 0;
    };

    /** Writes one slot file as writeStateSlotFile() does; true only when the whole file is in place. */
    using SlotWriter = std::function<bool(const void* data, int slot, int offset, unsigned size)>;

    /**
        Allocates the buffer and starts the thread; its first write comes at least one period after load(). The slot
        files are written through writeSlot, by default the application-data folder's writeStateSlotFile().
    */
    explicit Cstatestorage(int periodMs = defaultPeriodMs, SlotWriter writeSlot = {});
    /** Asks the thread to end and waits, however long, for a write in progress to finish; it is never killed. */
    ~Cstatestorage() override;

    /** Names the trees that snapshots are made of and applied to, and the switch that stops the periodic writes. */
    void setTrees(const StateTrees& trees, ncl::Cpar* noAutoSave);

    /**
        Builds a snapshot numbered one above the newest slot and writes it into the target slot, unless its
        checksum equals the newest slot's. True when a slot file was written.
    */
    bool write();

    /**
        Reads the slot headers and restores the newest valid snapshot, falling back to older ones when one cannot
        be read or applied; true when one was read (and, with apply, applied). Opens the gate of the periodic writes.
    */
    bool load(bool apply);

    /** Writes 4096 zero bytes as the whole content of each slot file. */
    void clearSlots();

    Slot getSlot(int slot) const;
    /** The trees named by the last setTrees(). */
    StateTrees getTrees() const;
    /** True once load() has run. */
    bool hasLoaded() const { return loaded.load(); }

    /** The newest valid slot by serial number, or -1 when none is valid. */
    static int findNewestSlot(const Slot (&slots)[slotCount]);
    /** The first invalid slot, or else the oldest by serial number (ties to the lower slot). */
    static int findTargetSlot(const Slot (&slots)[slotCount]);

    /** The process-wide lock held by write() and load(). */
    static juce::CriticalSection& getSnapshotLock();

private:
    void run() override;

    const int periodMs;
    const SlotWriter writeSlot;
    std::unique_ptr<uint8_t[]> buffer;
    Slot slots[slotCount];
    StateTrees trees;
    ncl::Cpar* noAutoSave = nullptr;
    std::atomic<bool> loaded{false};

    JUCE_DECLARE_NON_COPYABLE(Cstatestorage)
};
} // namespace ce

/** Writes a snapshot now on the editor-local engine's storage, whatever the no-autosave switch says (shut-down). */
void writeStateSnapshotNow();
