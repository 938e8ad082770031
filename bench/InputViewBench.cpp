// Benchmark of the channel editor's input page: a selection change between two channels with head-amp sources, which
// rebinds the source tiles, the head amp controls, the delay block and the meters, timed from the write of "selidx"
// to the last repaint request it causes.
#include "BenchTree.h"
#include "RepaintClock.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "views/InputView.h"

#include <benchmark/benchmark.h>

namespace
{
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
    // Two channels in turn: a stereo local input and a mono remote one.
    timeSelectionChanges(state, view, *local.selectedStrip);
}
BENCHMARK(BM_InputViewSelection)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
