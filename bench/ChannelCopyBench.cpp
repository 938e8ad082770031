// Benchmarks of the channel tool box's operations: every section of channel 1 (its inserts on effects units) copied
// onto the other 39 channels, and every section of all 40 channels initialised; each reports the changes it queued
// for the console link.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cinsert.h"
#include "ce/Cscopes.h"
#include "engine/EngineStart.h"
#include "engine/FactoryDocuments.h"
#include "models/eq/Cequalizer.h"
#include "shell/ChannelCopy.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <string>

namespace
{
constexpr int countingSlot = 31;
std::atomic<int64_t> queued{0};

void countChange(void*, ncl::Cnode*)
{
    queued.fetch_add(1, std::memory_order_relaxed);
}

/** A started engine whose changes for the link are counted. */
class BenchEngine
{
public:
    BenchEngine()
    {
        EngineStartOptions options;
        options.snapshotPeriodMs = 1000000;
        startEngine(options);
        audioEngine->registerSink(countingSlot, nullptr, &countChange);
    }

    ~BenchEngine()
    {
        audioEngine->registerSink(countingSlot, nullptr, nullptr);
        stopEngine();
    }

    /** The factory state, then channel 1 set away from it, with its inserts on units 1 and 2 and channel k's pre
        insert on unit k + 1 for the first 14 others. */
    static void prepare()
    {
        applyFactoryDefaults(nullptr);
        auto& source = *audioEngine->strips[0];
        source.name->setFromText("KICK");
        source.fdr->setValue(-6.0f);
        source.pan->setValue(-30.0f);
        source.input->trim->setValue(6.0f);
        source.eq->band(4)->setIndex(40);
        source.preInsert->ins->setIndex(1);
        source.postInsert->ins->setIndex(2);
        for (int k = 1; k <= 14; ++k)
            audioEngine->strips[k]->preInsert->ins->setIndex(k + 2);
        audioEngine->waitIdle();
    }

    static channeltool::Choices all(int source)
    {
        channeltool::Choices c;
        c.source = source;
        c.destKind = channeltool::channel;
        c.selected.fill(true);
        c.sections = std::string(channeltool::sectionCount, '+');
        c.mainSends = "++++";
        c.sends = std::string(channeltool::sendCount, '+');
        c.feeds = std::string(channeltool::feedCount, '+');
        return c;
    }

    /** Times fn, after prepare (untimed), and counts what it queued for the link. */
    template <typename Fn> static void run(benchmark::State& state, Fn&& fn)
    {
        int64_t changes = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            prepare();
            const auto before = queued.load();
            state.ResumeTiming();
            fn();
            state.PauseTiming();
            audioEngine->waitIdle();
            changes = queued.load() - before;
            state.ResumeTiming();
        }
        state.counters["queued_changes"] = (double) changes;
    }
};

void BM_CopyChannelOneOntoAllChannels(benchmark::State& state)
{
    BenchEngine engine;
    BenchEngine::run(state,
                     [] { benchmark::DoNotOptimize(channeltool::copyChannel(*audioEngine, BenchEngine::all(0))); });
}
BENCHMARK(BM_CopyChannelOneOntoAllChannels)->Unit(benchmark::kMillisecond);

void BM_InitialiseAllChannels(benchmark::State& state)
{
    BenchEngine engine;
    ce::Cscopes work(nullptr, false, 0);
    // Each pass first spreads channel 1 everywhere (untimed), so that the initialise has every channel to reset.
    int64_t changes = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        BenchEngine::prepare();
        channeltool::copyChannel(*audioEngine, BenchEngine::all(0));
        audioEngine->waitIdle();
        const auto before = queued.load();
        state.ResumeTiming();
        channeltool::initChannels(*audioEngine, work, BenchEngine::all(0), applyFactoryDefaults);
        state.PauseTiming();
        audioEngine->waitIdle();
        changes = queued.load() - before;
        state.ResumeTiming();
    }
    state.counters["queued_changes"] = (double) changes;
}
BENCHMARK(BM_InitialiseAllChannels)->Unit(benchmark::kMillisecond);
} // namespace
