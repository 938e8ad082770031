// Benchmark of the channel editor's sends page: a selection change, with its sixteen columns of eight listeners
// each, timed from the write of "selidx" to the last repaint request it causes.
#include "BenchTree.h"
#include "RepaintClock.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "views/SendView.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_SendViewSelection(benchmark::State& state)
{
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    auto& local = *CcontrolEngine::getLocal();
    local.sendPage->setIndex(0);
    SendView view(1206, 438, *local.selectedStrip, *local.sendPage, *local.pageIndex);
    // Two channels in turn: every column rebinds all of its listeners.
    timeSelectionChanges(state, view, *local.selectedStrip);
}
BENCHMARK(BM_SendViewSelection)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
