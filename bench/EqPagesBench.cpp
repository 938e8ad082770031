// Benchmarks of the equaliser pages' container: update (bind, lay out, show) for each model with a page, the
// selected strip holding that model; and update after a change of the selected strip, two channels on one model in
// turn.
#include "BenchTree.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "pages/dynamics/EqModel.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int bus1 = 48;

struct EqPagesRig
{
    EqPagesRig() { gui_modules::setPaletteGamma(1.0f); }

    /** Puts a strip's EQ on a model id (7 is the last row of the bus list) and selects it. */
    void select(int strip, int modelId)
    {
        const int row = strip >= bus1 && modelId == 7 ? 6 : modelId;
        tree.engine->strips[strip]->eq->modelParam()->setIndex(row, ncl::noForce, ncl::editorSource);
        tree.engine->waitIdle();
        local.selectedStrip->setIndex(strip, ncl::noForce, ncl::editorSource);
    }

    BenchTree tree{BenchTree::programRoot};
    CcontrolEngine& local = *CcontrolEngine::getLocal();
    EqModel container{1206, 380};
};

void BM_EqModelUpdate(benchmark::State& state)
{
    keepToolkitRunning();
    EqPagesRig rig;
    const int modelId = (int) state.range(0);
    rig.select(modelId == 7 ? bus1 : 0, modelId);
    for (auto _ : state)
        rig.container.update();
    static constexpr const char* pages[] = {"",           "EqBrisaAn", "EqOveta88", "EqOveta84",
                                            "EqGravo110", "EqNorvo",   "Eq4vanta",  "EqTavi560"};
    state.SetLabel(pages[modelId]);
}
BENCHMARK(BM_EqModelUpdate)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);

void BM_EqModelStripChange(benchmark::State& state)
{
    keepToolkitRunning();
    EqPagesRig rig;
    rig.select(1, 3);
    rig.select(0, 3);
    int k = 0;
    for (auto _ : state)
    {
        rig.local.selectedStrip->setIndex(++k % 2, ncl::noForce, ncl::editorSource);
        rig.container.update();
    }
}
BENCHMARK(BM_EqModelStripChange)->Unit(benchmark::kMicrosecond);
} // namespace
