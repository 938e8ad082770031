// Benchmarks of the source editor: the once-a-second connection search over the 48 input strips, 16 effects units
// and 374 outputs, and a change of the edited source, which rebinds the settings, icon and colour, and tag panels.
#include "BenchTree.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "gui_modules/Palette.h"
#include "routing/SourceEdit.h"
#include "shell/SourceEditRules.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_SourceConnectionSearch(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree;
    // Every output patched, so the search reads a busy table; source 3 is used by its last ones only.
    for (int o = 0; o < ae::ioOutputCount; ++o)
    {
        tree.engine->io->outputs[o]->group->setIndex(1);
        tree.engine->io->outputs[o]->input->setIndex(o >= 370 ? 2 : 5);
    }
    tree.engine->waitIdle();
    for (auto _ : state)
    {
        const auto uses = source_edit::findUses(source_edit::usageTableOf(*tree.engine), 3, true);
        benchmark::DoNotOptimize(uses.count);
    }
}
BENCHMARK(BM_SourceConnectionSearch);

void BM_SourceEditRebind(benchmark::State& state)
{
    // The icon selector's page parameter lives until the toolkit shuts down.
    keepToolkitRunning();
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    ncl::CparInt group{nullptr};
    ncl::CparInt input{nullptr};
    ncl::CparInt output{nullptr};
    group.defineInt("srcgrp", nullptr, 0, 1, 13);
    input.defineInt("srcin", nullptr, 0, 1, 64);
    output.defineInt("outidx", nullptr, 0, 1, 374);
    SourceEdit page(SourceEditNodes::of(tree.engine.get(), &group, &input, &output));
    int k = 0;
    for (auto _ : state)
    {
        // Two sources of different groups in turn: every panel and copy listener rebinds.
        const int number = ++k % 2 == 0 ? 3 : 395;
        auto* wanted = tree.engine->io->source(number);
        page.sourceNumber.setIndex(number, ncl::noForce, ncl::editorSource);
        while (page.settings.getSource() != wanted)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(0);
    }
}
BENCHMARK(BM_SourceEditRebind)->Unit(benchmark::kMicrosecond);
} // namespace
