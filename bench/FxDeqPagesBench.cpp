// Benchmark of the TRIPLE DEQ and SPEAKER MANAGER pages' meter tick: each page bound to its own effects unit with
// bands set and live gains received, the speaker manager showing its LIMITER section. One iteration is one tick
// handled by the page: the graph's live response recomputed (DynEqGraph::updateResponse) and, for the speaker
// manager, its three bars recounted.
#include "BenchTree.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxSpeakerPro.h"
#include "pages/fx/FxTripleDeq.h"
#include "support/ConnectedScope.h"

#include <benchmark/benchmark.h>
#include <type_traits>

namespace
{
void chooseModel(BenchTree& tree, ae::Cfxunit& fx, int model)
{
    for (int row = 0; row < fx.model().getSteps(); ++row)
        if (fx.modelId(row) == model)
            fx.model().setIndex(row);
    tree.engine->waitIdle();
}

template <typename Page> void tickPage(benchmark::State& state, int model, int section)
{
    keepToolkitRunning();
    BenchTree tree(BenchTree::programRoot);
    auto& fx = tree.engine->fx->unit(0);
    chooseModel(tree, fx, model);
    fx.param(4)->setIndex(1);
    fx.param(13)->setIndex(3);
    fx.param(22)->setIndex(5);
    tree.engine->waitIdle();
    {
        zarn::test::ConnectedScope online;
        for (int i = 0; i < ae::Cfxunit::extraMeterCount; ++i)
            fx.setExtraMeter(i, 600 - 300 * i);
        fx.setOutputMeters(-6 * 256, -7 * 256);
    }
    Page page;
    page.setSlot(0);
    page.bind(nullptr, fx.genericParams());
    if constexpr (std::is_same_v<Page, FxSpeakerPro>)
        page.getSection().setIndex(section);
    page.resized();
    page.setVisible(true);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);

    for (auto _ : state)
        page.listenCallback(FxTablePage::meterTickTag, tree.engine->meterTrigger);
}

void BM_FxTripleDeqMeterTick(benchmark::State& state)
{
    tickPage<FxTripleDeq>(state, 52, 0);
}
BENCHMARK(BM_FxTripleDeqMeterTick)->Unit(benchmark::kMicrosecond);

void BM_FxSpeakerProMeterTick(benchmark::State& state)
{
    tickPage<FxSpeakerPro>(state, 51, FxSpeakerPro::limiterSection);
}
BENCHMARK(BM_FxSpeakerProMeterTick)->Unit(benchmark::kMicrosecond);
} // namespace
