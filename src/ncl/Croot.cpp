// Root of a tree that takes part in the console traffic: path-hash index, change and update threads, record counts.
#include "ncl/Croot.h"

#include "ncl/Console.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"
#include "ncl/Ctextstream.h"
#include "ncl/TextHash.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace ncl
{
namespace
{
constexpr int threadStopTimeoutMs = 2000;
constexpr int waitForWork = -1;
constexpr int pathTextSize = 64;

} // namespace

/**
    A tree thread and its queue of items linked through linkField, each carrying its gathered bits in pendingField (not
    0 while queued). Appends and pops take only the spin lock; a batch runs under the tree critical section.

    The thread sleeps until an append finds the queue empty and wakes it. The wake-up is an event that stays set
    until the thread waits, so one given while a batch is still running is not lost: the thread looks again at once.
    Appends to a queue that is not empty need no wake-up, since the running batch takes items until none is left.
*/
template <typename Item, Item* Item::*linkField, uint32_t Item::*pendingField>
class Croot::QueueThread : public juce::Thread
{
public:
    QueueThread(const char* name, Croot& rootIn) : juce::Thread(name), root(rootIn) {}

    ~QueueThread() override { stopThread(threadStopTimeoutMs); }

    /** Queues item with bits, or ors them in when it is queued already. */
    void enqueue(Item* item, uint32_t bits)
    {
        bool wasEmpty = false;
        {
            const juce::SpinLock::ScopedLockType lock(getSpinLock());
            if (item->*pendingField != 0)
            {
                item->*pendingField |= bits;
                return;
            }
            item->*pendingField = bits;
            item->*linkField = nullptr;
            wasEmpty = head == nullptr;
            if (wasEmpty)
                head = item;
            else
                tail->*linkField = item;
            tail = item;
            root.outstanding.fetch_add(1, std::memory_order_acq_rel);
        }

        // Waking takes no tree lock: the writer may hold a lock that a running batch is waiting for.
        if (wasEmpty)
        {
            signal.store(1, std::memory_order_release);
            notify();
        }
    }

    void run() override
    {
        while (!threadShouldExit())
        {
            if (signal.exchange(0, std::memory_order_acq_rel) != 0 || hasWork())
            {
                const juce::ScopedLock batch(getCriticalSection());
                runBatch();
            }
            wait(waitForWork);
        }
    }

protected:
    /** Handles every queued item; called under the tree critical section. */
    virtual void runBatch() = 0;

    /** Takes the head item and its bits, clearing them; null when the queue is empty. */
    Item* pop(uint32_t& bits)
    {
        const juce::SpinLock::ScopedLockType lock(getSpinLock());
        Item* item = head;
        if (item == nullptr)
            return nullptr;
        head = item->*linkField;
        if (head == nullptr)
            tail = nullptr;
        item->*linkField = nullptr;
        bits = item->*pendingField;
        item->*pendingField = 0;
        return item;
    }

    /** Items queued or being handled count as outstanding until their batch is done with them. */
    void done(int count) { root.outstanding.fetch_sub(count, std::memory_order_acq_rel); }

    Croot& root;

private:
    bool hasWork()
    {
        const juce::SpinLock::ScopedLockType lock(getSpinLock());
        return head != nullptr;
    }

    std::atomic<int> signal{0};
    Item* head = nullptr;
    Item* tail = nullptr;
};

/** Runs the child-updated hooks of queued nodes. */
class Croot::Cupdate_thread : public QueueThread<Cnode, &Cnode::nextInUpdateQueue, &Cnode::pendingUpdateBits>
{
public:
    explicit Cupdate_thread(Croot& rootIn) : QueueThread("update", rootIn) {}

private:
    void runBatch() override
    {
        uint32_t bits = 0;
        while (auto* node = pop(bits))
        {
            if (node->isVisible())
                node->onUpdate((uint16_t) (bits & codeMask));
            done(1);
        }
    }
};

/** Hands queued parameters to the change sinks. */
class Croot::Cchange_thread : public QueueThread<Cpar, &Cpar::nextInChangeQueue, &Cpar::pendingChangeMask>
{
public:
    explicit Cchange_thread(Croot& rootIn) : QueueThread("change", rootIn) {}

private:
    void runBatch() override
    {
        uint32_t called = 0;
        int handled = 0;
        uint32_t mask = 0;

        while (auto* par = pop(mask))
        {
            ++handled;
            const int inUse = root.getSlotsInUse();
            for (int i = 0; i < inUse; ++i)
                if ((mask & (1u << i)) != 0 && root.callSink(i + 1, par))
                    called |= 1u << i;

            if ((mask & traceBit) != 0 && isLogOn(logNclchg))
                root.traceChange(*par);
        }

        // The end-of-batch mark lets each sink send what it gathered (the link flushes its buffer here).
        for (int i = 0; i < maxSinks; ++i)
            if ((called & (1u << i)) != 0)
                root.callSink(i + 1, &root);

        done(handled);
    }
};

Croot::Croot(const char* key)
    : Cnode(nullptr, key, nullptr, 0), updateThread(std::make_unique<Cupdate_thread>(*this)),
      changeThread(std::make_unique<Cchange_thread>(*this)), consoleParser(this, consoleSource, false, false)
{
    setRootOf(*this, this);
}

Croot::~Croot()
{
    stop();
}

void Croot::start()
{
    if (nodeCount == 0)
    {
        countAndAdopt(*this);
        indexCapacity = nodeCount;
        hashes = std::make_unique<uint32_t[]>((size_t) indexCapacity);
        nodes = std::make_unique<Cnode*[]>((size_t) indexCapacity);
        nodeCount = 0;
        indexAll(*this);

        if (consoleStream != nullptr)
            consoleStream->printf(" %d nodes in %s\n", nodeCount, getName() != nullptr ? getName() : "");

        sortIndex();
    }

    changeThread->startThread();
    updateThread->startThread();
}

void Croot::stop()
{
    changeThread->stopThread(threadStopTimeoutMs);
    updateThread->stopThread(threadStopTimeoutMs);
}

void Croot::countAndAdopt(Cnode& node)
{
    ++nodeCount;
    setRootOf(node, this);
    forEachChild(node, [this](Cnode& child) { countAndAdopt(child); });
}

void Croot::indexAll(Cnode& node)
{
    ++nodeCount;
    addToIndex(node);
    forEachChild(node, [this](Cnode& child) { indexAll(child); });
}

void Croot::addToIndex(Cnode& node)
{
    Cstr<pathTextSize> path;
    node.writePath(path, false);

    if (path.getLength() >= pathTextSize - 1 && consoleStream != nullptr)
        consoleStream->printf("Path to node %s too long\n", path.getText());

    // The leading "/" is not hashed, so the root's own "/" gives 0.
    node.pathHash = hashText(path.getText() + 1, path.getLength() - 1, true, pathHashSeed);

    if (indexCount < indexCapacity)
    {
        hashes[(size_t) indexCount] = node.pathHash;
        nodes[(size_t) indexCount] = &node;
        ++indexCount;
    }
}

void Croot::sortIndex()
{
    std::vector<int> order((size_t) indexCount);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return hashes[(size_t) a] < hashes[(size_t) b]; });

    std::vector<uint32_t> sortedHashes((size_t) indexCount);
    std::vector<Cnode*> sortedNodes((size_t) indexCount);
    for (size_t i = 0; i < order.size(); ++i)
    {
        sortedHashes[i] = hashes[(size_t) order[i]];
        sortedNodes[i] = nodes[(size_t) order[i]];
    }
    std::copy(sortedHashes.begin(), sortedHashes.end(), hashes.get());
    std::copy(sortedNodes.begin(), sortedNodes.end(), nodes.get());

    if (consoleStream == nullptr)
        return;

    for (int i = 1; i < indexCount; ++i)
    {
        if (hashes[(size_t) i] != hashes[(size_t) i - 1])
            continue;
        consoleStream->printf("Duplicated hash: ");
        nodes[(size_t) i - 1]->writePath(*consoleStream, false);
        consoleStream->printf(", ");
        nodes[(size_t) i]->writePath(*consoleStream, false);
        consoleStream->printf("\n");
    }
}

Cnode* Croot::findByHash(uint32_t hash) const
{
    if (hashes == nullptr)
        return nullptr;

    const auto* first = hashes.get();
    const auto* last = first + indexCount;
    const auto* found = std::lower_bound(first, last, hash);
    if (found == last || *found != hash)
        return nullptr;
    return nodes[(size_t) (found - first)];
}

int Croot::registerSink(int slot, void* context, ChangeSink fn)
{
    if (slot < 1 || slot > maxSinks)
        return statusValueError;

    const juce::SpinLock::ScopedLockType lock(getSpinLock());
    sinkFunctions[slot - 1] = fn;
    sinkContexts[slot - 1] = context;

    int inUse = slotsInUse.load(std::memory_order_relaxed);
    if (fn != nullptr)
    {
        inUse = std::max(inUse, slot);
    }
    else
    {
        inUse = 0;
        for (int s = maxSinks; s > 0; --s)
        {
            if (sinkFunctions[s - 1] != nullptr)
            {
                inUse = s;
                break;
            }
        }
    }
    slotsInUse.store(inUse, std::memory_order_relaxed);
    return statusOk;
}

bool Croot::callSink(int slot, Cnode* node)
{
    ChangeSink fn = nullptr;
    void* context = nullptr;
    {
        const juce::SpinLock::ScopedLockType lock(getSpinLock());
        fn = sinkFunctions[slot - 1];
        context = sinkContexts[slot - 1];
    }
    if (fn == nullptr)
        return false;
    fn(context, node);
    return true;
}

void Croot::enqueueChange(Cpar* par, int source)
{
    if (par == nullptr)
        return;

    uint32_t mask = 0xffffffffu;
    if (source > 0)
        mask = 1u << ((source - 1) & 31);
    else if (source < 0)
        mask = ~(1u << ((-source - 1) & 31));

    changeThread->enqueue(par, mask);
}

void Croot::enqueueUpdate(Cnode* node, uint16_t code)
{
    // The top bit marks the node as queued even for a change code of 0.
    if (node != nullptr)
        updateThread->enqueue(node, 0x80000000u | code);
}

void Croot::waitIdle()
{
    for (int i = 0; i < 1000; ++i)
    {
        if (outstanding.load(std::memory_order_acquire) == 0)
            return;
        juce::Thread::sleep(1);
    }
}

void Croot::traceChange(Cpar& par)
{
    if (consoleStream == nullptr)
        return;

    Cstr<256> path;
    par.writePath(path, false);
    if (path.equals("/$stat.time"))
        return;

    consoleStream->printf("%s: %s", getName() != nullptr ? getName() : "", path.getText());
    if (par.getNodeIndex() > 0 && par.getName() != nullptr && par.getName()[0] != 0)
        consoleStream->printf("(%s)", par.getName());
    consoleStream->printf(" = ");
    par.formatValue(*consoleStream, false, false, false);
    consoleStream->printf("\n");
}

bool Croot::handleConsoleLine(Ctextstream& line, Ctextstream& out)
{
    char first = 0;
    if (!line.get(first))
        return false;

    if (first == '?' && line.atEnd())
    {
        out.printf("NCL root '%s'.\n", getName() != nullptr ? getName() : "");
        return false;
    }

    if (first != ':')
        return false;

    auto& parser = consoleParser;
    char c = 0;
    if (!line.get(c))
    {
        if (parser.current != nullptr)
        {
            parser.current->writePath(out, false);
            out.put('\n');
        }
        else
        {
            out.printf("undefined\n");
        }
        return true;
    }

    if (c == '=')
    {
        Cstr<256> path;
        while (line.get(c))
            path.appendChar(c);
        Cnode* source = parser.current != nullptr ? parser.current->resolvePath(path.getText()) : nullptr;
        if (source != nullptr)
            parser.current->copyValues(*source, noForce);
        else
            out.printf("Path not found\n");
        return true;
    }

    do
    {
        if (ncl_text(&parser, c, false) || parser.current == nullptr)
            continue;
        if (c == '#' || c == '?')
            parser.current->describeText(out, c == '#');
        else if (c == '*')
        {
            parser.current->dumpText(out, true);
            out.put('\n');
        }
    } while (line.get(c));

    if (const auto status = parser.finish(); status != 0)
        out.printf("NCL error %s\n", statusText((int) status));
    return true;
}

int Croot::getRecordCount(bool focus) const
{
    return focus ? focusCount.load() : recordedCount.load();
}

void Croot::clearRecord(bool focus)
{
    if (focus)
    {
        setRecordFocus(false);
        focusCount = 0;
    }
    else
    {
        setRecorded(false);
        recordedCount = 0;
    }
}

void Croot::addToRecordCount(bool focus, int delta)
{
    (focus ? focusCount : recordedCount) += delta;
}

juce::SpinLock& Croot::getSpinLock()
{
    static juce::SpinLock lock;
    return lock;
}

juce::CriticalSection& Croot::getCriticalSection()
{
    static juce::CriticalSection section;
    return section;
}
} // namespace ncl
