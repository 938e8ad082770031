// Benchmarks of the rooted tree: a burst of writes through the change thread, and lookups by path hash.
#include "ncl/Cpar.h"
#include "ncl/Croot.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <deque>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace
{
using namespace ncl;

/** A root with groups x perGroup integer parameters below indexed nodes. */
struct BenchTree
{
    BenchTree(int groups, int perGroup)
    {
        for (int g = 0; g < groups; ++g)
        {
            auto& node = nodes.emplace_back(&root, g + 1, nullptr, 0);
            for (int i = 0; i < perGroup; ++i)
            {
                auto& par = pars.emplace_back(&node, i + 1);
                par.defineInt("v", nullptr, 0, 0, 1000);
            }
        }
        // Started only once the tree is complete, so no node is added while the root is running.
        root.start();
    }

    // Runs before the members are destroyed, so the root is stopped while its nodes still exist.
    ~BenchTree() { root.stop(); }

    Croot root{"bench"};
    // A deque keeps its elements in place as it grows, so the parent pointers handed to children
    // stay valid.
    std::deque<Cnode> nodes;
    std::deque<Cpar> pars;
};

std::atomic<int64_t> sinkCalls{0};

// Counts parameters only; calls for the group nodes or the root would end the wait in the burst
// benchmark early.
void countingSink(void*, Cnode* node)
{
    if (!node->isNode())
        sinkCalls.fetch_add(1, std::memory_order_relaxed);
}

void BM_ChangeBurst100k(benchmark::State& state)
{
    BenchTree tree(100, 1000);
    tree.root.registerSink(1, nullptr, &countingSink);
    int value = 0;

    for (auto _ : state)
    {
        ++value;
        // Taken before the first write, because calls may arrive during the loop. The counter is
        // never reset: from 100,000 the target is 200,000.
        const auto target = sinkCalls.load() + (int64_t) tree.pars.size();
        // Successive passes always write different values, even at the wrap from 999 to 0.
        for (auto& par : tree.pars)
            par.setValue((float) (value % 1000));
        while (sinkCalls.load(std::memory_order_relaxed) < target)
            std::this_thread::yield();
    }

    state.SetItemsProcessed(state.iterations() * (int64_t) tree.pars.size());
    tree.root.registerSink(1, nullptr, nullptr);
}
BENCHMARK(BM_ChangeBurst100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindByHash50k(benchmark::State& state)
{
    BenchTree tree(50, 999); // 50 + 49,950 parameters + the root = 50,001 nodes
    std::vector<uint32_t> hashes;
    for (auto& par : tree.pars)
        hashes.push_back(par.getPathHash());
    // The fixed seed repeats the same shuffled order, unrelated to creation order, in each run.
    std::shuffle(hashes.begin(), hashes.end(), std::mt19937(7));

    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(tree.root.findByHash(hashes[i]));
        if (++i == hashes.size())
            i = 0;
    }
    state.counters["nodes"] = tree.root.getNodeCount();
}
BENCHMARK(BM_FindByHash50k);
} // namespace
