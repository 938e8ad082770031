// Benchmark of APPLY on the mix assignment page: every row set, over a matrix's 68 tiles of a reset tree.
#include "BenchTree.h"
#include "engine/EngineSeams.h"
#include "shell/MixAssignRules.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int matrix1 = 68;

/** The writes of one APPLY, each queued for the tree's threads; the tree is reset between the runs, untimed. */
void BM_MixAssignApplyOverAMatrix(benchmark::State& state)
{
    BenchTree tree;
    const EngineSeams seams(*tree.engine);
    using C = mixassign::Choices;
    const C all{C::tapOrPreMode, C::ignoreOn, C::panFromStrip, C::levelMinus10, C::enableOn};
    int changes = 0;
    for (auto _ : state)
    {
        changes = 0;
        for (int t = 0; t < mixassign::tileCount; ++t)
            changes += mixassign::apply(all, mixassign::tileTarget(*tree.engine, matrix1, t));
        state.PauseTiming();
        tree.engine->waitIdle();
        tree.engine->execText("@");
        tree.engine->waitIdle();
        state.ResumeTiming();
    }
    state.counters["changes"] = changes;
    tree.engine->stop();
}
BENCHMARK(BM_MixAssignApplyOverAMatrix)->Unit(benchmark::kMicrosecond);
} // namespace
