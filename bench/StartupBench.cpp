// Benchmarks of start-up: the program from its start to its main window on screen, and state snapshots.
#include "ae/CaudioEngine.h"
#include "app/MainComponent.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "engine/StateSnapshot.h"
#include "support/AppWindows.h"
#include "support/ConsoleLines.h"
#include "support/ScopedHome.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <juce_core/juce_core.h>
#include <vector>

namespace
{
using zarn::test::ConsoleLines;
using zarn::test::ScopedHome;

/** The engine started on a home folder of its own, its periodic snapshots held off, and stopped afterwards. */
struct QuietEngine
{
    QuietEngine()
    {
        EngineStartOptions options;
        options.snapshotPeriodMs = 1000000;
        startEngine(options);
    }
    ~QuietEngine() { stopEngine(); }

    juce::ScopedJuceInitialiser_GUI juce;
    ScopedHome home;
    ConsoleLines quiet{ConsoleLines::discard};
};

// A whole snapshot of the three trees built and written into its slot file; a value changes each time, so that
// every write goes to disk.
void BM_SnapshotWrite(benchmark::State& state)
{
    const QuietEngine engine;
    auto* storage = CcontrolEngine::getLocal()->stateStorage;
    auto* name = audioEngine->resolvePath("/ch.1.name")->asPar();
    int n = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        name->setFromText(juce::String(++n).toRawUTF8());
        state.ResumeTiming();
        benchmark::DoNotOptimize(storage->write());
    }
}
BENCHMARK(BM_SnapshotWrite)->Unit(benchmark::kMillisecond);

// A whole snapshot of the three trees built, without the file write: what the idle editor pays every period to learn
// that nothing changed.
void BM_SnapshotBuild(benchmark::State& state)
{
    const QuietEngine engine;
    const auto trees = CcontrolEngine::getLocal()->stateStorage->getTrees();
    std::vector<uint8_t> buffer(ce::snapshot::bufferSize);
    uint32_t number = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ce::buildStateSnapshot(trees, buffer.data(), ++number));
    state.counters["bytes"] = (double) ce::snapshot::readWord(buffer.data() + ce::snapshot::sizeOffset);
}
BENCHMARK(BM_SnapshotBuild)->Unit(benchmark::kMillisecond);

// The main window's content built and painted once with the engine already running: the share of the start-up that
// the sections, the top bar and the page column take.
void BM_MainComponentBuildAndPaint(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ScopedHome home;
    ConsoleLines quiet(ConsoleLines::discard);
    juce::ApplicationCommandManager commands;
    juce::DocumentWindow window("ZARN-Edit", juce::Colours::black, 0, false);
    {
        MainComponent warm(window, commands);
    }
    for (auto _ : state)
    {
        MainComponent content(window, commands);
        benchmark::DoNotOptimize(content.createComponentSnapshot(content.getLocalBounds()));
    }
    stopEngine();
}
BENCHMARK(BM_MainComponentBuildAndPaint)->Unit(benchmark::kMillisecond);

// The program started until its main window is on screen at full size; argument 0 a first run with an empty
// application-data folder, 1 a run that restores a saved state. Needs a display (run under xvfb-run).
void BM_ProcessStartToWindowShown(benchmark::State& state)
{
    zarn::test::XDisplay display;
    if (!display.isOpen())
    {
        state.SkipWithError("no display");
        return;
    }
    juce::ScopedJuceInitialiser_GUI juce;
    for (auto _ : state)
    {
        state.PauseTiming();
        ScopedHome home;
        if (state.range(0) == 1)
        {
            ConsoleLines quiet(ConsoleLines::discard);
            startEngine();
            writeStateSnapshotNow();
            stopEngine();
        }
        juce::ChildProcess process;
        state.ResumeTiming();
        process.start(juce::StringArray{ZARN_APP_PATH}, 0);
        const auto window = display.waitForViewable("ZARN-Edit", 20000, ZARN_APP_PATH);
        state.PauseTiming();
        if (window.id == 0 || window.width != 1400)
            state.SkipWithError("no window");
        process.kill();
        process.waitForProcessToFinish(5000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProcessStartToWindowShown)->Arg(0)->Arg(1)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
} // namespace
