// Benchmarks of the custom-controls assignment page: a change of the selected element (the lists rebound and
// refreshed) and a change of layer (the four blocks rebound). Run under xvfb-run with the others.
#include "BenchTree.h"
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "ce/user/CuserControls.h"
#include "gui_modules/Palette.h"
#include "surface/pages/AssignEdit.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{
constexpr int layer1 = 6;

/** The reset tree with LAYER 1 assigned: faders on the encoders, FSND, SPILL and FX PAR on the buttons. */
struct AssignEditRig
{
    AssignEditRig()
    {
        gui_modules::setPaletteGamma(1.0f);
        auto& engine = *tree.engine;
        auto& user = *engine.controlEngine->userControls;
        const char* types[4][3] = {{"FDR", "MUTE", "SPILL"},
                                   {"FSND", "FXPAR", "MGRP"},
                                   {"FX", "SCENES", "FDRPAGE"},
                                   {"PAN", "SOLO", "DAWBTN"}};
        for (int b = 0; b < 4; ++b)
            for (int e = 0; e < 3; ++e)
                user.getElement(layer1, b, e)->mode->setFromText(types[b][e]);
        engine.waitIdle();
        blockSelect.defineInt("", nullptr, 0, 0, 3);
        elementSelect.defineInt("", nullptr, 0, 0, 2);
        auto& local = *engine.localControlEngine;
        local.viewValueA->setIndex(layer1);
        page = std::make_unique<AssignEdit>(AssignEdit::Sources{
            engine, *engine.controlEngine, local,
            AssignSelection{*local.viewValueA, blockSelect, elementSelect, local.localPrefs->consoleModel}});
    }

    BenchTree tree{BenchTree::programRoot};
    ncl::CparInt blockSelect{nullptr};
    ncl::CparInt elementSelect{nullptr};
    std::unique_ptr<AssignEdit> page;
};

/** Selecting another element: the function list and the lists of its type rebound and refilled. */
void BM_AssignPageSelectElement(benchmark::State& state)
{
    keepToolkitRunning();
    AssignEditRig rig;
    int n = 0;
    for (auto _ : state)
    {
        ++n;
        rig.blockSelect.setIndex(n % 4);
        rig.elementSelect.setIndex((n / 4) % 3);
        rig.page->refreshTables(true);
    }
}
BENCHMARK(BM_AssignPageSelectElement)->Unit(benchmark::kMicrosecond);

/** Stepping the layer: the four blocks rebound to the new layer and refreshed, and the lists with them. */
void BM_AssignPageChangeLayer(benchmark::State& state)
{
    keepToolkitRunning();
    AssignEditRig rig;
    auto& layer = *rig.tree.engine->localControlEngine->viewValueA;
    int n = 0;
    for (auto _ : state)
    {
        layer.setIndex(layer1 + (++n % 16));
        for (int b = 0; b < 4; ++b)
            rig.page->block(b).rebind();
    }
}
BENCHMARK(BM_AssignPageChangeLayer)->Unit(benchmark::kMicrosecond);
} // namespace
