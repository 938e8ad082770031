// Benchmark of the channel editor's input page: a selection change between two channels with head-amp sources, which
// rebinds the source tiles, the head amp controls, the delay block and the meters, timed from the write of "selidx"
// to the last repaint request it causes.
#include "BenchTree.h"
#include "RepaintClock.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "views/InputView.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
using Clock = RepaintClock::Clock;

void BM_InputViewSelection(benchmark::State& state)
{
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    auto& local = *CcontrolEngine::getLocal();
    local.popupIndex->setIndex(0);
    tree.engine->execText("/ch.1.in.conn.grp=LCL,/ch.1.in.conn.in=1,/ch.2.in.conn.grp=A,/ch.2.in.conn.in=3,"
                          "/io.in.LCL.1.mode=ST");
    tree.engine->waitIdle();
    InputView view(1206, 438, *local.selectedStrip, *local.popupIndex, *local.pageIndex);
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
        // Two channels in turn: a stereo local input and a mono remote one.
        const auto start = Clock::now();
        clock->requests = 0;
        local.selectedStrip->setIndex(++k % 2, ncl::noForce, ncl::editorSource);
        settle();
        state.SetIterationTime(std::chrono::duration<double>(clock->last - start).count());
    }
    state.counters["repaints"] = (double) clock->requests;
}
BENCHMARK(BM_InputViewSelection)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
