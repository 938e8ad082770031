// Tests of the root: start-up walk and hash index, change sinks, update hooks, waiting and the lock order.
#include "ncl/Croot.h"

#include "ncl/Console.h"
#include "ncl/Cpar.h"
#include "ncl/Cstr.h"
#include "ncl/TextHash.h"
#include "support/ConsoleLines.h"
#include "support/PlainWait.h"
#include "support/TestTime.h"
#include "support/ThreadWakeups.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace ncl;
using zarn::test::ConsoleLines;

/** A plain node whose child-updated hook records the codes and may run an extra action. */
class UpdateNode : public Cnode
{
public:
    UpdateNode(Cnode* parent, int index) : Cnode(parent, index, nullptr, 0) {}

    void onUpdate(uint16_t codes) override
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            updates.push_back(codes);
        }
        if (action)
            action();
    }

    std::vector<uint16_t> takeUpdates()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(updates, {});
    }

    std::function<void()> action;

private:
    std::mutex mutex;
    std::vector<uint16_t> updates;
};

/** Records every call a sink receives as "slot:path". */
struct SinkLog
{
    struct Slot
    {
        SinkLog* log;
        int slot;
    };

    static void sink(void* context, Cnode* node)
    {
        auto* s = static_cast<Slot*>(context);
        Cstr<128> path;
        node->writePath(path, false);
        const std::lock_guard<std::mutex> lock(s->log->mutex);
        s->log->calls.push_back(std::to_string(s->slot) + ":" + path.getText());
    }

    void registerAll(Croot& root, std::initializer_list<int> slots)
    {
        for (int s : slots)
        {
            contexts.push_back(std::make_unique<Slot>(Slot{this, s}));
            EXPECT_EQ(root.registerSink(s, contexts.back().get(), &SinkLog::sink), statusOk);
        }
    }

    std::vector<std::string> take()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(calls, {});
    }

    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<Slot>> contexts;
};

/** root "ae" { ch { 1 { gain (code 1), mute (code 4) }, 2 { gain } }, ~x, $stat { time } } */
struct Tree
{
    Tree()
    {
        gain1.defineLin("gain", nullptr, 1, -10.0f, 10.0f, 0.5f, "%.1f");
        mute1.defineInt("mute", nullptr, 4, 0, 1);
        gain2.defineLin("gain", nullptr, 1, -10.0f, 10.0f, 0.5f, "%.1f");
        hiddenTrigger.defineInt("~x", nullptr, 0, 0, 100);
        time.defineInt("time", nullptr, 0, 0, 1000000);
    }

    ~Tree() { root.stop(); }

    Croot root{"ae"};
    Cnode ch{&root, "ch", nullptr, 0};
    UpdateNode ch1{&ch, 1};
    Cpar gain1{&ch1};
    Cpar mute1{&ch1};
    Cnode ch2{&ch, 2, nullptr, 0};
    Cpar gain2{&ch2};
    Cpar hiddenTrigger{&root};
    Cnode stat{&root, "$stat", nullptr, 0};
    Cpar time{&stat};
};

uint32_t hashOfPath(const Cnode& node)
{
    Cstr<64> path;
    node.writePath(path, false);
    return hashText(path.getText() + 1, path.getLength() - 1, true, pathHashSeed);
}

/** Every log flag a test turns on is off again when it ends, however it ends. */
struct LogFlagsCleared
{
    ~LogFlagsCleared() { clearLogFlags(); }
};

std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}
} // namespace

TEST(CrootTest, StartWalkGivesRootsAndHashesAndFindsEveryNode)
{
    Croot root("ae");
    Cnode a(&root, "a", nullptr, 0);
    Cnode b(&a, 3, nullptr, 0);
    Cnode c(&root, "c", nullptr, 0);
    EXPECT_EQ(root.getNodeCount(), 0);

    root.start();
    root.start();

    EXPECT_EQ(root.getNodeCount(), 4);
    EXPECT_EQ(root.getIndexCount(), 4);
    EXPECT_EQ(root.getPathHash(), 0u);
    EXPECT_EQ(b.getRoot(), &root);
    EXPECT_EQ(b.getPathHash(), hashText("a.3", 3, true, pathHashSeed));

    for (Cnode* node : {(Cnode*) &root, &a, &b, &c})
    {
        EXPECT_EQ(node->getPathHash(), hashOfPath(*node));
        EXPECT_EQ(root.findByHash(node->getPathHash()), node);
    }
    EXPECT_EQ(root.findByHash(hashText("nope", 4, true, pathHashSeed)), nullptr);

    Cnode late(&root, "late", nullptr, 0);
    EXPECT_EQ(late.getRoot(), nullptr);
    EXPECT_EQ(late.getPathHash(), 0u);
    root.stop();
}

TEST(CrootTest, StartReportsCountLongPathsAndDuplicatedHashes)
{
    ConsoleLines console;
    const std::string longKey(70, 'k');
    Croot root("ae");
    Cnode a(&root, "a", nullptr, 0);
    Cnode ab(&a, "ab", nullptr, 0);
    Cnode AB(&a, "A B", nullptr, 0);
    Cnode longNode(&root, longKey.c_str(), nullptr, 0);
    root.start();
    root.stop();

    EXPECT_EQ(console.take(), "Path to node /" + std::string(62, 'k') +
                                  " too long\n"
                                  " 5 nodes in ae\n"
                                  "Duplicated hash: /a.ab, /a.A B\n");
    // Case and blanks do not count, so both names find one of the two nodes.
    const auto* found = root.findByHash(hashText("a.ab", 4, true, pathHashSeed));
    EXPECT_TRUE(found == &ab || found == &AB);
    EXPECT_EQ(longNode.getPathHash(), hashText(longKey.c_str(), 62, true, pathHashSeed));
}

TEST(CrootTest, TracedChangesPrintTheirPathAndValue)
{
    LogFlagsCleared cleared;
    ConsoleLines console;
    Tree t;
    Cpar indexed(&t.ch1, 3);
    indexed.defineInt("x", nullptr, 0, 0, 9);
    t.root.start();
    EXPECT_EQ(console.take(), " 11 nodes in ae\n");
    logFlags[logNclchg] = 1;

    {
        const juce::ScopedLock hold(Croot::getCriticalSection());
        t.gain1.setValue(2.0f);
        indexed.setValue(7.0f);
        t.time.setValue(5.0f);
        t.gain2.setValue(1.0f, ncl::noForce, 32); // the console parser's writes leave the trace bit clear
    }
    t.root.waitIdle();

    EXPECT_EQ(console.take(), "ae: /ch.1.gain = 2.0\nae: /ch.1.3(x) = 7\n");

    logFlags[logNclchg] = 0;
    t.gain1.setValue(3.0f);
    t.root.waitIdle();
    EXPECT_EQ(console.take(), "");
}

TEST(CrootTest, FindByHashOnAnUnstartedRootFindsNothing)
{
    Croot root("ae");
    EXPECT_EQ(root.findByHash(0), nullptr);
}

TEST(CrootTest, RegisterSinkKeepsSlotsInUseAndRefusesSlotsOutsideTheTable)
{
    Croot root("ae");
    auto fn = [](void*, Cnode*) {};

    EXPECT_EQ(root.registerSink(3, nullptr, fn), statusOk);
    EXPECT_EQ(root.registerSink(5, nullptr, fn), statusOk);
    EXPECT_EQ(root.getSlotsInUse(), 5);
    EXPECT_EQ(root.registerSink(5, nullptr, nullptr), statusOk);
    EXPECT_EQ(root.getSlotsInUse(), 3);
    EXPECT_EQ(root.registerSink(31, nullptr, fn), statusOk);
    EXPECT_EQ(root.getSlotsInUse(), 31);

    for (int slot : {0, 32, -1, 1000})
        EXPECT_EQ(root.registerSink(slot, nullptr, fn), statusValueError) << slot;
    EXPECT_EQ(root.getSlotsInUse(), 31);

    root.registerSink(31, nullptr, nullptr);
    root.registerSink(3, nullptr, nullptr);
    EXPECT_EQ(root.getSlotsInUse(), 0);
}

TEST(CrootTest, ChangeFromSinkOneReachesEveryOtherSinkThenOneEndOfBatch)
{
    Tree t;
    t.root.start();
    SinkLog log;
    log.registerAll(t.root, {1, 2, 5});

    {
        // Holding the batch lock keeps both writes in one batch.
        const juce::ScopedLock hold(Croot::getCriticalSection());
        t.gain1.setValue(2.0f, ncl::noForce, 1);
        t.gain2.setValue(3.0f, ncl::noForce, 1);
    }
    t.root.waitIdle();

    EXPECT_EQ(log.take(),
              (std::vector<std::string>{"2:/ch.1.gain", "5:/ch.1.gain", "2:/ch.2.gain", "5:/ch.2.gain", "2:/", "5:/"}));
}

TEST(CrootTest, MasksOfRepeatedWritesMergeIntoOneDelivery)
{
    Tree t;
    t.root.start();
    SinkLog log;
    log.registerAll(t.root, {1, 2});

    {
        const juce::ScopedLock hold(Croot::getCriticalSection());
        t.root.enqueueChange(&t.gain1, ncl::editorSource);
        t.root.enqueueChange(&t.gain1, -1);
        t.root.enqueueChange(&t.mute1, 32);
        t.root.enqueueChange(&t.gain2, 2);
    }
    t.root.waitIdle();

    // Source 32 names no sink; sink 2 alone gets gain2.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"1:/ch.1.gain", "2:/ch.1.gain", "2:/ch.2.gain", "1:/", "2:/"}));
}

TEST(CrootTest, SinksThatReceivedNothingGetNoEndOfBatch)
{
    Tree t;
    t.root.start();
    SinkLog log;
    log.registerAll(t.root, {1, 2});

    t.gain1.setValue(1.0f, ncl::noForce, 2);
    t.root.waitIdle();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"1:/ch.1.gain", "1:/"}));

    // A key beginning with "~" never reaches the sinks.
    t.hiddenTrigger.setValue(5.0f);
    t.root.waitIdle();
    EXPECT_TRUE(log.take().empty());
}

TEST(CrootTest, ChildUpdatedHooksGetTheGatheredCodes)
{
    Tree t;
    t.root.start();

    {
        const juce::ScopedLock hold(Croot::getCriticalSection());
        t.gain1.setValue(1.0f);
        t.mute1.setValue(1.0f);
    }
    t.root.waitIdle();
    EXPECT_EQ(t.ch1.takeUpdates(), std::vector<uint16_t>{5});

    t.root.enqueueUpdate(&t.ch1, 0);
    t.root.waitIdle();
    EXPECT_EQ(t.ch1.takeUpdates(), std::vector<uint16_t>{0});

    // Hidden nodes are skipped.
    t.ch1.setVisible(false);
    t.root.enqueueUpdate(&t.ch1, 8);
    t.root.waitIdle();
    EXPECT_TRUE(t.ch1.takeUpdates().empty());
}

TEST(CrootTest, HookWritesAreHandledAndWaitIdleCoversThem)
{
    Tree t;
    t.root.start();
    SinkLog log;
    log.registerAll(t.root, {1});
    t.ch1.action = [&t] { t.gain2.setValue(4.0f); };

    t.mute1.setValue(1.0f, ncl::noForce, 1);
    t.root.waitIdle();

    EXPECT_EQ(t.gain2.getValue(), 4.0f);
    EXPECT_EQ(sorted(log.take()), (std::vector<std::string>{"1:/", "1:/ch.2.gain"}));
}

TEST(CrootTest, WaitIdleGivesUpAfterAboutOneSecond)
{
    Tree t;
    // Never started: the queue never empties.
    t.root.enqueueChange(&t.gain1, ncl::editorSource);

    const auto begin = std::chrono::steady_clock::now();
    t.root.waitIdle();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_GE(ms, 900);
    // Well short of a wait for the queue, which never ends.
    EXPECT_LT(ms, zarn::test::scaledMs(3000));
}

TEST(CrootTest, WriterHoldingItsOwnLockNeverWaitsForARunningBatch)
{
    Tree t;
    t.root.start();
    std::mutex outsideLock;
    std::atomic<bool> hookEntered{false};
    std::atomic<bool> hookGotLock{false};

    // The hook of a running batch wants the lock that the writer holds; it gives up after 2 s (scaled) instead of
    // hanging. It polls try_lock: a timed wait on the mutex is invisible to ThreadSanitizer, which then flags the
    // unlock.
    const auto hookGivesUpAfter = zarn::test::scaled(std::chrono::seconds(2));
    t.ch1.action = [&]
    {
        if (hookEntered.exchange(true))
            return;
        const auto deadline = std::chrono::steady_clock::now() + hookGivesUpAfter;
        while (std::chrono::steady_clock::now() < deadline)
        {
            if (outsideLock.try_lock())
            {
                hookGotLock = true;
                outsideLock.unlock();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };

    outsideLock.lock();
    t.hiddenTrigger.setValue(1.0f);  // reaches no sink, so the change queue stays empty
    t.root.enqueueUpdate(&t.ch1, 1); // the update batch now blocks in the hook
    ASSERT_TRUE(zarn::test::waitWithoutMessages([&] { return hookEntered.load(); }));

    // Both queues are empty here, so these writes have to wake the threads.
    const auto begin = std::chrono::steady_clock::now();
    t.gain2.setValue(-2.0f);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
    outsideLock.unlock();
    t.root.waitIdle();

    // A writer that waited for the batch would have waited for the hook to give up.
    EXPECT_LT(ms, hookGivesUpAfter.count() / 4);
    EXPECT_TRUE(hookGotLock);
}

TEST(CrootTest, RecordCountsFollowTheMarks)
{
    Tree t;
    t.root.start();

    t.root.setRecordFocus(true);
    // Focus reaches every parameter; only keys beginning with "$" or "~" are left out of the count.
    EXPECT_EQ(t.root.getRecordCount(true), 4);
    t.gain1.setValue(1.0f);
    t.mute1.setValue(1.0f);
    EXPECT_EQ(t.root.getRecordCount(false), 2);

    t.root.clearRecord(false);
    EXPECT_EQ(t.root.getRecordCount(false), 0);
    EXPECT_EQ(t.gain1.getFlags() & flagRecorded, 0u);
    t.root.clearRecord(true);
    EXPECT_EQ(t.root.getRecordCount(true), 0);
    EXPECT_EQ(t.gain1.getFlags() & flagRecordFocus, 0u);
}

/** A strip whose child-updated hook keeps the last values it saw of its parameters. */
class LatestSeen : public Cnode
{
public:
    static constexpr int parameterCount = 4;

    LatestSeen(Cnode* parent, int index) : Cnode(parent, index, nullptr, 0)
    {
        for (int i = 0; i < parameterCount; ++i)
        {
            pars[i] = std::make_unique<Cpar>(this, i + 1);
            pars[i]->defineInt("", nullptr, 1, 0, 1000000);
        }
    }

    void onUpdate(uint16_t) override
    {
        for (int i = 0; i < parameterCount; ++i)
            seen[i] = pars[i]->getIndex();
    }

    std::unique_ptr<Cpar> pars[parameterCount];
    std::atomic<int> seen[parameterCount] = {};
};

TEST(CrootTest, EveryWriteOfManyWritersReachesTheSinkAndTheHook)
{
    constexpr int writers = 6;
    constexpr int rounds = 3000;
    Croot root{"ae"};
    std::vector<std::unique_ptr<LatestSeen>> strips;
    for (int w = 0; w < writers; ++w)
        strips.push_back(std::make_unique<LatestSeen>(&root, w + 1));

    // The sink keeps the last value it was handed of each parameter; it runs on the change thread only.
    static std::mutex sunkMutex;
    static std::map<const Cnode*, int> sunk;
    sunk.clear();
    root.registerSink(1, nullptr,
                      [](void*, Cnode* node)
                      {
                          if (auto* par = node->asPar())
                          {
                              const std::lock_guard<std::mutex> lock(sunkMutex);
                              sunk[par] = par->getIndex();
                          }
                      });
    root.start();

    // Writers pause now and then so that the queues often run empty and have to be woken again.
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w)
        threads.emplace_back(
            [&strips, w]
            {
                for (int r = 1; r <= rounds; ++r)
                {
                    for (auto& p : strips[(size_t) w]->pars)
                        p->setIndex(r);
                    if (r % (17 + w) == 0)
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
            });
    for (auto& t : threads)
        t.join();

    const auto delivered = [&]
    {
        const std::lock_guard<std::mutex> lock(sunkMutex);
        for (const auto& strip : strips)
            for (int i = 0; i < LatestSeen::parameterCount; ++i)
                if (sunk[strip->pars[i].get()] != rounds || strip->seen[i] != rounds)
                    return false;
        return true;
    };
    EXPECT_TRUE(zarn::test::waitWithoutMessages(delivered)) << "a queued change was left undelivered";
    root.stop();
}

TEST(CrootTest, IdleTreeThreadsSleepUntilWoken)
{
    Tree t;
    t.root.start();
    t.gain1.setValue(1.0f);
    t.root.waitIdle();

    const auto before = zarn::test::threadCounters();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto idle = zarn::test::countersSince(before, zarn::test::threadCounters());
    // A thread that looked every millisecond would have woken about a thousand times.
    EXPECT_LE(idle.at("change").wakeups, 2);
    EXPECT_LE(idle.at("update").wakeups, 2);

    // And a write still wakes them at once.
    t.gain1.setValue(2.0f);
    t.root.waitIdle();
    EXPECT_EQ(t.gain1.getPendingChangeMask(), 0u);
}
