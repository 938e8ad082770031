// Benchmarks of the audio-engine root: building the whole tree, starting it, and the reset with its hooks drained
// (from the reset tree, and with every dynamics slot on another model).
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/CdummyAudioEngine.h"
#include "engine/AudioEngineTree.h"
#include "models/dynamics/Cdynamics.h"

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
        auto engine = makeAudioEngine();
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
        auto engine = makeAudioEngine();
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

/** The start-up reset with its hooks drained, timed over a started tree that prepare has brought into a state. */
void runResetAndDrain(benchmark::State& state, void (*prepare)(CaudioEngine&))
{
    EngineBenchEnvironment env;
    double drain = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto engine = makeAudioEngine();
        engine->start();
        if (prepare != nullptr)
        {
            prepare(*engine);
            drainMs(*engine);
        }
        state.ResumeTiming();
        engine->execText("@");
        drain = drainMs(*engine);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["drain_ms"] = drain;
}

void BM_ResetAndDrain(benchmark::State& state)
{
    runResetAndDrain(state, nullptr);
}
BENCHMARK(BM_ResetAndDrain)->Unit(benchmark::kMillisecond);

/** Puts every gate and dynamics slot of every strip on a model other than the first, cycling through the lists. */
void spreadDynamicsModels(CaudioEngine& engine)
{
    int next = 0;
    for (auto* strip : engine.strips)
        for (auto* slot : strip->dynamicsSlots)
            if (slot != nullptr)
            {
                const int count = ae::dynModelList(slot->getSlotType()).count;
                slot->getModel().setIndex(1 + next++ % (count - 1));
            }
}

// The start-up reset when the state had every dynamics slot on another model: each reset re-types the slot's
// parameters, runs the first model's preset, loads its program and computes its words.
void BM_ResetWithEveryDynamicsSlotOnAnotherModel(benchmark::State& state)
{
    runResetAndDrain(state, spreadDynamicsModels);
}
BENCHMARK(BM_ResetWithEveryDynamicsSlotOnAnotherModel)->Unit(benchmark::kMillisecond);
} // namespace
