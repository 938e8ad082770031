// Benchmark of the two dynamic-EQ pages' meter tick: both bound (channel 1's dynamics on the dynamic EQ, channel 2's
// on the dual one, each with a bell and a shelf set), hidden as most of the time, since the graph's live response is
// recomputed on every tick whether the page shows or not. One iteration is one tick handled by both pages.
#include "BenchTree.h"
#include "ae/Cchannel.h"
#include "models/dynamics/Cdynamics.h"
#include "pages/dynamics/DynDeq.h"
#include "pages/dynamics/DynDeq2.h"

#include <benchmark/benchmark.h>

namespace
{
void putOnRow(BenchTree& tree, ae::Cdynamics& node, int row, const char* settings)
{
    const auto& list = ae::dynModelList(node.getSlotType());
    for (int k = 0; k < list.count; ++k)
        if (list.rows[k] == row)
            node.getModel().setIndex(k);
    tree.engine->waitIdle();
    node.execText(settings);
    tree.engine->waitIdle();
}

void BM_DynDeqPagesMeterTick(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree(BenchTree::programRoot);
    auto& single = *tree.engine->channels[0]->dynamics;
    auto& dual = *tree.engine->channels[1]->dynamics;
    putOnRow(tree, single, ae::dynRowDynamicEq, "filt=BP,g=9,f=1000,q=2");
    putOnRow(tree, dual, ae::dynRowDualDynamicEq, "1-filt=BP,1-g=9,1-f=300,2-filt=HP12,2-g=-9,2-f=5000");

    DynDeq deq(tree.engine->meterTrigger);
    DynDeq2 deq2(tree.engine->meterTrigger);
    deq.bind(&single);
    deq2.bind(&dual);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);

    for (auto _ : state)
    {
        deq.listenCallback(DynModelBase::meterTickTag, tree.engine->meterTrigger);
        deq2.listenCallback(DynModelBase::meterTickTag, tree.engine->meterTrigger);
    }
    deq.release();
    deq2.release();
}
BENCHMARK(BM_DynDeqPagesMeterTick)->Unit(benchmark::kMicrosecond);
} // namespace
