// Benchmark of the channel editor's sends page: a selection change, with its sixteen columns of eight listeners
// each, timed from the write of "selidx" to the last repaint request it causes.
#include "BenchTree.h"
#include "RepaintClock.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "views/SendView.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;

void BM_SendViewSelection(benchmark::State& state)
{
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    auto& local = *CcontrolEngine::getLocal();
    local.sendPage->setIndex(0);
    SendView view(1206, 438, *local.selectedStrip, *local.sendPage, *local.pageIndex);
    view.setVisible(true);
    auto* clock = new RepaintClock;
    view.setCachedComponentImage(clock);
    const auto settle = []
    {
        for (int k = 0; k < 3; ++k)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
    };
    settle();
    int k = 0;
    for (auto _ : state)
    {
        // Two channels in turn: every column rebinds all of its listeners.
        const auto start = Clock::now();
        clock->requests = 0;
        local.selectedStrip->setIndex(++k % 2, ncl::noForce, ncl::editorSource);
        settle();
        state.SetIterationTime(std::chrono::duration<double>(clock->last - start).count());
    }
    state.counters["repaints"] = (double) clock->requests;
}
BENCHMARK(BM_SendViewSelection)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
