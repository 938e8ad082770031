// What the tape machine's reel timer costs an idle editor that is not connected, with the page shown in its effects
// window and with the window closed (the page kept, its timer running); and the cost of one meter tick on each level
// page of the delay, tape and vintage reverb pages, the tick and the repaint of the rectangles it marks. The window
// needs a display: run under xvfb-run.
#include "BenchTree.h"
#include "WindowBench.h"
#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "app/FloatingWindowSlots.h"
#include "engine/EngineStart.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxStereoDelay.h"
#include "pages/fx/FxTapeDelay.h"
#include "pages/fx/FxTapeMachine.h"
#include "pages/fx/FxVintagePlate.h"
#include "pages/fx/FxVintageRoom.h"
#include "support/AppWindows.h"
#include "support/ConnectedScope.h"
#include "support/ThreadWakeups.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>

namespace
{
constexpr int tapeMachine = 40;
constexpr int settleMs = 1000;
constexpr int measureMs = 4000;

/** Puts unit u on model id; false when its list does not offer it. */
bool putOn(ae::Cfxunit& unit, int id)
{
    for (int row = 0; row < unit.model().getSteps(); ++row)
        if (unit.modelId(row) == id)
        {
            unit.model().setIndex(row, ncl::noForce, ncl::editorSource);
            return true;
        }
    return false;
}

/** Runs the message loop for measureMs and reports the wake-ups and the processor time of every thread under name. */
void measureIdle(benchmark::State& state, const std::string& name)
{
    const auto before = zarn::test::threadCounters();
    const auto begin = std::chrono::steady_clock::now();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(measureMs);
    const auto counted = zarn::test::countersSince(before, zarn::test::threadCounters());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    int64_t wakeups = 0;
    int64_t runNs = 0;
    for (const auto& [thread, counters] : counted)
    {
        wakeups += counters.wakeups;
        runNs += counters.runNs;
        if (counters.wakeups > 0)
            state.counters[name + " wake-ups/s " + thread] = (double) counters.wakeups / seconds;
    }
    state.counters[name + " wake-ups/s all"] = (double) wakeups / seconds;
    state.counters[name + " % of one core"] = 100.0 * (double) runNs / 1e9 / seconds;
}

// The effects window showing the page, then the same window closed again with the page kept hidden. Both in one run:
// the engine starts once per process.
void BM_TapeMachineIdleWakeups(benchmark::State& state)
{
    const WindowBench bench(state, "zarn-tape-bench");
    if (!bench.ready())
        return;
    EngineStartOptions options;
    options.snapshotPeriodMs = 1000000;
    options.setPaletteGamma = &gui_modules::setPaletteGamma;
    startEngine(options);
    {
        constexpr int u = 1;
        auto& insert = *audioEngine->strips[0]->postInsert;
        if (!putOn(audioEngine->fx->unit(u), tapeMachine))
            state.SkipWithError("no row offers the tape machine");
        insert.ins->setIndex(u + 1, ncl::noForce, ncl::editorSource);
        insert.on->setIndex(1, ncl::noForce, ncl::editorSource);
        audioEngine->waitIdle();
        juce::Component owner;
        for (auto _ : state)
        {
            toggleEffectsWindow(owner, u, true);
            juce::MessageManager::getInstance()->runDispatchLoopUntil(settleMs);
            const auto begin = std::chrono::steady_clock::now();
            measureIdle(state, "shown");
            toggleEffectsWindow(owner, u, true);
            juce::MessageManager::getInstance()->runDispatchLoopUntil(settleMs);
            measureIdle(state, "hidden");
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        }
        closeAllWindows();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(100);
        // The window's content binds the unit: it goes before the engine's trees.
        destroyWindowsOfMainComponent();
    }
    stopEngine();
}
BENCHMARK(BM_TapeMachineIdleWakeups)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

/** One meter tick on a level page of unit 0 at a level that moves its needles, then the painting of what it marked
    for repainting (the page's meter rectangles), into an image of the page's size. */
template <typename Page> void timeMeterTick(benchmark::State& state, juce::Rectangle<int> marked)
{
    keepToolkitRunning();
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    const zarn::test::ConnectedScope connected;
    auto& unit = tree.engine->fx->unit(0);
    ncl::CparBool insertOn{nullptr};
    insertOn.defineInt("on", nullptr, 0, 0, 1);
    insertOn.setIndex(1, ncl::noForce, ncl::editorSource);
    Page page;
    page.setSlot(0);
    page.bind(&insertOn, unit.genericParams());
    page.resized();
    juce::Image canvas(juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    int k = 0;
    for (auto _ : state)
    {
        // Alternating levels keep the needles moving and the held values rising.
        const int level = (++k % 2) != 0 ? -6 * 256 : 0;
        unit.setInputMeters(level, level);
        unit.setOutputMeters(level, level);
        page.listenCallback(FxTablePage::meterTickTag, nullptr);
        juce::Graphics g(canvas);
        g.reduceClipRegion(marked);
        page.paintEntireComponent(g, false);
    }
}
void BM_StereoDelayMeterTick(benchmark::State& state)
{
    timeMeterTick<FxStereoDelay>(state, FxStereoDelay::pointerStrip());
}
void BM_TapeDelayMeterTick(benchmark::State& state)
{
    timeMeterTick<FxTapeDelay>(state, FxTapeDelay::needleWindow().getUnion(FxTapeDelay::tapeArea()));
}
void BM_TapeMachineMeterTick(benchmark::State& state)
{
    const auto reels = FxTapeMachine::reelArea(0).getUnion(FxTapeMachine::reelArea(1));
    timeMeterTick<FxTapeMachine>(state, reels.getUnion(dynpages::windowOf(FxTapeMachine::needle)));
}
void BM_VintagePlateMeterTick(benchmark::State& state)
{
    timeMeterTick<FxVintagePlate>(state, dynpages::windowOf(FxVintagePlate::needle));
}
void BM_VintageRoomMeterTick(benchmark::State& state)
{
    timeMeterTick<FxVintageRoom>(state, FxVintageRoom::barArea());
}
BENCHMARK(BM_StereoDelayMeterTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapeDelayMeterTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapeMachineMeterTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VintagePlateMeterTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VintageRoomMeterTick)->Unit(benchmark::kMicrosecond);
} // namespace
