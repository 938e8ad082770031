// The state-storage thread: every few seconds a snapshot of the three trees into one of four rotating slot files.
#include "engine/Cstatestorage.h"

#include "ce/CcontrolEngine.h"
#include "docs/AppDataFiles.h"
#include "ncl/Console.h"
#include "ncl/Cpar.h"

#include <cstring>

namespace ce
{
namespace
{
// Rotates snapshots of the state trees through the slot files and restores the newest one that can
// be read and applied. The slot records in memory steer both ways: their serial numbers pick the
// file to overwrite and the file to restore, and load() fills them from the file headers. One
// process-wide lock covers the trees, the buffer and the records, so no load or other write comes
// between building a snapshot and storing it. The thread's loop decides when to try; write()
// decides whether and where.
bool notOlder(uint32_t a, uint32_t b)
{
    // The signed distance keeps the order across the wrap of the counter: 1 against 0xFFFFFFFF
    // gives 2, so 1 is the newer. Equal numbers count as not older.
    return (int32_t) (a - b) >= 0;
}

void print(const char* fmt, int a, int b = 0)
{
    if (consoleStream != nullptr)
        consoleStream->printf(fmt, a, b);
}
} // namespace

juce::CriticalSection& Cstatestorage::getSnapshotLock()
{
    // Never destroyed: a storage thread may still be winding down while the process exits.
    static auto* lock = new juce::CriticalSection();
    return *lock;
}

Cstatestorage::Cstatestorage(int period, SlotWriter writer)
    : juce::Thread("state storage"), periodMs(period),
      writeSlot(writer != nullptr ? std::move(writer) : SlotWriter(writeStateSlotFile)),
      buffer(new uint8_t[snapshot::bufferSize]())
{
    startThread();
}

Cstatestorage::~Cstatestorage()
{
    // No time limit: a thread killed in a write (a loaded machine has taken over ten seconds for one) would leave
    // the slot file half made and the buffer freed under it. An idle thread ends at once.
    stopThread(-1);
}

void Cstatestorage::setTrees(const StateTrees& newTrees, ncl::Cpar* newNoAutoSave)
{
    const juce::ScopedLock sl(getSnapshotLock());
    trees = newTrees;
    noAutoSave = newNoAutoSave;
}

Cstatestorage::Slot Cstatestorage::getSlot(int slot) const
{
    const juce::ScopedLock sl(getSnapshotLock());
    // The index is not checked: callers pass 0 to slotCount - 1.
    return slots[slot];
}

StateTrees Cstatestorage::getTrees() const
{
    const juce::ScopedLock sl(getSnapshotLock());
    return trees;
}

int Cstatestorage::findNewestSlot(const Slot (&s)[slotCount])
{
    int newest = -1;
    uint32_t best = 0;
    if (s[0].valid && (int32_t) s[0].number >= 0)
    {
        newest = 0;
        if (s[0].number > 0)
            best = s[0].number;
    }
    for (int k = 1; k < slotCount; ++k)
    {
        // On equal numbers the higher slot wins. With 5, 6, 3, 4 in slots 0 to 3, best goes from 5
        // to 6 and slot 1 is returned.
        if (s[k].valid && notOlder(s[k].number, best))
        {
            newest = k;
            best = s[k].number;
        }
    }
    return newest;
}

int Cstatestorage::findTargetSlot(const Slot (&s)[slotCount])
{
    // A slot that could not be read or applied is reused before a good snapshot is given up.
    for (int k = 0; k < slotCount; ++k)
        if (!s[k].valid)
            return k;
    int oldest = 0;
    // With 5, 6, 3, 4 this ends at slot 2, which then receives number 7.
    for (int k = 1; k < slotCount; ++k)
        if (!notOlder(s[k].number, s[oldest].number))
            oldest = k;
    return oldest;
}

bool Cstatestorage::write()
{
    const juce::ScopedLock sl(getSnapshotLock());
    if (trees.audioEngine == nullptr)
        return false;

    const int target = findTargetSlot(slots);
    const int newest = findNewestSlot(slots);
    const uint32_t number = newest >= 0 ? slots[newest].number + 1 : 1;
    if (!buildStateSnapshot(trees, buffer.get(), number))
    {
        print("SNAP: state does not fit in the snapshot buffer, snapshot #%d not written\n", target);
        return false;
    }

    const uint32_t checksum = snapshot::readWord(buffer.get() + snapshot::checksumOffset);
    // Only the newest slot is compared: a state that returns to what an older slot holds is
    // written again, so that it becomes the newest.
    if (newest >= 0 && slots[newest].checksum == checksum)
        return false;

    if (isLogOn(logFileio))
        print("SNAP: writing state #%d, %08x\n", target, (int) number);

    const uint32_t size = snapshot::readWord(buffer.get() + snapshot::sizeOffset);
    // Rounds up to whole blocks; the mask needs a power of two. With a block of 4096, 5000 bytes
    // would become 8192 and 4096 would stay.
    const uint32_t fileSize = (size + snapshot::fileBlockSize - 1) & ~(uint32_t) (snapshot::fileBlockSize - 1);
    if (!writeSlot(buffer.get(), target, 0, fileSize))
    {
        print("SNAP: failed writing snapshot #%d\n", target);
        return false;
    }
    // Recorded only after success. A failed write leaves the records alone, so the next attempt
    // picks the same slot and number.
    slots[target] = {true, number, size, checksum};
    return true;
}

bool Cstatestorage::load(bool apply)
{
    const juce::ScopedLock sl(getSnapshotLock());
    for (int k = 0; k < slotCount; ++k)
    {
        // Reset first, so a slot whose header cannot be read stays invalid.
        slots[k] = {};
        uint8_t header[snapshot::headerSize];
        if (!readStateSlotFile(header, (unsigned) k, 0, sizeof header))
            continue;
        slots[k].number = snapshot::readWord(header + snapshot::numberOffset);
        slots[k].size = snapshot::readWord(header + snapshot::sizeOffset);
        slots[k].checksum = snapshot::readWord(header + snapshot::checksumOffset);
        // The size becomes the byte count of the full read below, so it must fit the buffer.
        slots[k].valid = slots[k].size <= (uint32_t) snapshot::bufferSize &&
                         snapshot::readWord(header + snapshot::countOffset) <= (uint32_t) snapshot::maxBlobs;
    }

    bool restored = false;
    // Each failed round invalidates one slot, which bounds the loop. With numbers 7 and 8, a
    // failure of 8 leads to 7.
    for (;;)
    {
        const int newest = findNewestSlot(slots);
        if (newest < 0)
            break;
        const bool read = readStateSlotFile(buffer.get(), (unsigned) newest, 0, slots[newest].size);
        if (read && (!apply || applyStateSnapshot(trees, buffer.get())))
        {
            restored = true;
            break;
        }
        print(read ? "SNAP: failed loading snapshot #%d\n" : "SNAP: failed reading snapshot #%d\n", newest);
        slots[newest].valid = false;
    }
    // Set even when nothing was restored, or a first run would never start saving.
    loaded = true;
    return restored;
}

void Cstatestorage::clearSlots()
{
    const juce::ScopedLock sl(getSnapshotLock());
    std::memset(buffer.get(), 0, 4096);
    for (int k = 0; k < slotCount; ++k)
        writeSlot(buffer.get(), k, 0, 4096);
}

void Cstatestorage::run()
{
    while (!threadShouldExit())
    {
        // Sampled before the wait: with a 5 s period and load() at 3 s, the wake-up at 5 s is
        // skipped and the first write comes at 10 s.
        const bool loadedBefore = loaded.load();
        wait(periodMs);
        // stopThread() also ends the wait early; this test keeps that wake-up from starting a
        // write.
        if (threadShouldExit())
            break;
        // Nothing is written before the saved state has been restored, and not in the wait during which it was:
        // the first write comes at least one whole period after load().
        if (!loadedBefore)
            continue;
        ncl::Cpar* sw = nullptr;
        {
            const juce::ScopedLock sl(getSnapshotLock());
            sw = noAutoSave;
        }
        // The result is dropped: after a failure the next period simply tries again.
        if (!ncl::isOn(sw))
            write();
    }
}
} // namespace ce

void writeStateSnapshotNow()
{
    if (auto* local = CcontrolEngine::getLocal(); local != nullptr && local->stateStorage != nullptr)
        local->stateStorage->write();
}
