// Benchmarks of the audio-engine root: building the whole tree, starting it, and the reset with its hooks drained.
#include "ae/CaudioEngine.h"
#include "ae/CdummyAudioEngine.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <juce_events/juce_events.h>
#include <memory>

namespace
{
/** A simulated driver installed as the process-wide one, and a message manager for the root's timer. */
struct EngineBenchEnvironment
{
    EngineBenchEnvironment()
    {
        juce::MessageManager::getInstance();
        previous = audioEngineDriver;
        audioEngineDriver = &driver;
    }
    ~EngineBenchEnvironment() { audioEngineDriver = previous; }

    CdummyAudioEngine driver;
    CaudioEngineDriver* previous = nullptr;
};

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/**
    Waits until both tree queues are empty. waitIdle gives up after about a second, so a call that took that long
    is repeated; the result is the whole time the drain took.
*/
double drainMs(CaudioEngine& engine)
{
    const auto start = Clock::now();
    for (;;)
    {
        const auto call = Clock::now();
        engine.waitIdle();
        if (millisecondsSince(call) < 900.0)
            return millisecondsSince(start);
    }
}

void BM_BuildTree(benchmark::State& state)
{
    EngineBenchEnvironment env;
    for (auto _ : state)
    {
        auto engine = std::make_unique<CaudioEngine>();
        benchmark::DoNotOptimize(engine.get());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond);

void BM_StartTree(benchmark::State& state)
{
    EngineBenchEnvironment env;
    int nodes = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto engine = std::make_unique<CaudioEngine>();
        state.ResumeTiming();
        engine->start();
        state.PauseTiming();
        nodes = engine->getNodeCount();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_StartTree)->Unit(benchmark::kMillisecond);

void BM_ResetAndDrain(benchmark::State& state)
{
    EngineBenchEnvironment env;
    double drain = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto engine = std::make_unique<CaudioEngine>();
        engine->start();
        state.ResumeTiming();
        engine->execText("@");
        drain = drainMs(*engine);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["drain_ms"] = drain;
}
BENCHMARK(BM_ResetAndDrain)->Unit(benchmark::kMillisecond);
} // namespace
