// Benchmarks of record marking by scope: REC with the whole record focus (focus over the whole tree), CLEAR ALL of
// a tree with every parameter recorded, ADD ITEMS of every strip, and filling a scope (its notifying writes).
#include "ae/CaudioEngine.h"
#include "engine/EngineStart.h"
#include "library/ScopeMarking.h"
#include "support/ConsoleLines.h"
#include "support/ScopedHome.h"

#include <benchmark/benchmark.h>

namespace
{
struct MarkingEngine
{
    MarkingEngine()
    {
        EngineStartOptions options;
        options.snapshotPeriodMs = 1000000;
        startEngine(options);
        library::setScopeAll(&full, true);
    }
    ~MarkingEngine()
    {
        audioEngine->clearRecord(true);
        audioEngine->clearRecord(false);
        stopEngine();
    }

    zarn::test::ScopedHome home{"zarn-marking-bench"};
    zarn::test::ConsoleLines quiet{zarn::test::ConsoleLines::discard};
    ce::Cscopes full{nullptr, false, 0};
};

void BM_RecordWithTheWholeFocus(benchmark::State& state)
{
    MarkingEngine engine;
    for (auto _ : state)
    {
        audioEngine->clearRecord(true);
        library::markScope(&engine.full, library::RecordMark::focus);
    }
    state.counters["focused"] = audioEngine->getRecordCount(true);
}
BENCHMARK(BM_RecordWithTheWholeFocus)->Unit(benchmark::kMillisecond);

void BM_ClearAllOfEverythingRecorded(benchmark::State& state)
{
    MarkingEngine engine;
    for (auto _ : state)
    {
        state.PauseTiming();
        library::markScope(&engine.full, library::RecordMark::add);
        state.ResumeTiming();
        audioEngine->clearRecord(false);
    }
}
BENCHMARK(BM_ClearAllOfEverythingRecorded)->Unit(benchmark::kMillisecond);

void BM_AddItemsOfEveryStrip(benchmark::State& state)
{
    MarkingEngine engine;
    ce::Cscopes strips{nullptr, false, 0};
    library::setScopeAll(&strips, false);
    for (auto* text : {strips.channels, strips.aux, strips.buses, strips.mains, strips.matrices, strips.contents,
                       strips.mainSends, strips.busSends})
        text->setFromText(std::string(64, '+').c_str(), -1, ncl::noForce, ncl::editorSource, false);
    for (auto _ : state)
    {
        state.PauseTiming();
        audioEngine->clearRecord(false);
        state.ResumeTiming();
        library::markScope(&strips, library::RecordMark::add);
    }
    state.counters["recorded"] = audioEngine->getRecordCount(false);
}
BENCHMARK(BM_AddItemsOfEveryStrip)->Unit(benchmark::kMillisecond);

void BM_SetScopeAll(benchmark::State& state)
{
    MarkingEngine engine;
    ce::Cscopes scope{nullptr, false, 0};
    bool in = false;
    for (auto _ : state)
    {
        library::setScopeAll(&scope, in);
        in = !in;
    }
}
BENCHMARK(BM_SetScopeAll)->Unit(benchmark::kMillisecond);
} // namespace
