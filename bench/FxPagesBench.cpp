// Benchmarks of the effects pages' container: building one (its 64 pages, with the heap it takes), showing each
// model's page for a unit on that model, and opening and closing a unit's effects window. The window needs a
// display: run under xvfb-run.
#include "BenchTree.h"
#include "app/FloatingWindowSlots.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "models/fx/FxModelInfo.h"
#include "pages/fx/FxModel.h"
#include "support/AppWindows.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace
{
/** The unit 0..15 whose list offers model id, put on it; -1 when none does. */
int unitOn(CaudioEngine& engine, int id)
{
    for (int u = 0; u < console::fxUnitCount; ++u)
    {
        auto& unit = engine.fx->unit(u);
        for (int row = 0; row < unit.model().getSteps(); ++row)
            if (unit.modelId(row) == id)
            {
                unit.model().setIndex(row, ncl::noForce, ncl::editorSource);
                engine.waitIdle();
                return u;
            }
    }
    return -1;
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

/** One container outside an insert, as an effects window builds it; heap_bytes is what one container holds once the
    image cache is warm (the strips are shared by every container). */
void BM_FxModelConstruct(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    // The first container decodes the strips into the image cache; the ones timed find them there.
    std::make_unique<FxModel>(1096, 380, FxModel::insertModeOff).reset();
    double bytes = 0;
    for (auto _ : state)
    {
        const size_t before = heapInUse();
        auto container = std::make_unique<FxModel>(1096, 380, FxModel::insertModeOff);
        bytes = (double) (heapInUse() - before);
        state.PauseTiming();
        container.reset();
        state.ResumeTiming();
    }
    state.counters["heap_bytes"] = bytes;
}
BENCHMARK(BM_FxModelConstruct)->Unit(benchmark::kMillisecond);

/** showSlot for a unit on each model 1..64: bind, lay out, show, and the tap-target search. */
void BM_FxModelShowSlot(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    FxModel container(1096, 380, FxModel::insertModeOff);
    ncl::CparBool insertOn{nullptr};
    insertOn.defineInt("on", nullptr, 0, 0, 1);
    const int id = (int) state.range(0);
    const int unit = unitOn(*tree.engine, id);
    if (unit < 0)
    {
        state.SkipWithError("no unit offers the model");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(container.showSlot(&insertOn, unit));
    if (const auto* info = fxModelOfId(id))
        state.SetLabel(info->longName);
}
BENCHMARK(BM_FxModelShowSlot)->DenseRange(1, 64)->Unit(benchmark::kMicrosecond);

/** Opening a unit's effects window on HALL REVERB and closing it again; the window's content is made at the first
    opening and kept. */
void BM_EffectsWindowOpenAndClose(benchmark::State& state)
{
    keepToolkitRunning();
    zarn::test::internWindowManagerAtoms();
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    constexpr int hallReverb = 2;
    const int unit = unitOn(*tree.engine, hallReverb);
    juce::Component owner;
    for (auto _ : state)
    {
        toggleEffectsWindow(owner, unit, true);
        toggleEffectsWindow(owner, unit, true);
    }
    closeAllWindows();
}
BENCHMARK(BM_EffectsWindowOpenAndClose)->Unit(benchmark::kMillisecond);
} // namespace
