// Benchmark of the external effect page's send walk: one editor tick reaches the page of every effects container the
// program can hold at once (the two insert views' and sixteen effects windows'), each walking the 374 outputs.
#include "BenchTree.h"
#include "ae/Cio.h"
#include "ae/Ciooutnode.h"
#include "gui_modules/Palette.h"
#include "pages/fx/FxExternal.h"
#include "pages/fx/FxModel.h"
#include "support/AppWindows.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace
{
constexpr int external = 1;
constexpr int insertViews = 2;
constexpr int effectsWindows = 16;
constexpr int sendGroup = 17;

/** refreshSends of every page once, as one tick of the editor's 100 ms trigger runs them; the last output of the
    list carries unit 0's right send, so at least that walk reads every output. */
void BM_FxExternalRefreshSendsOneTick(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    auto* last = tree.engine->io->outputs[ae::ioOutputCount - 1];
    last->group->setIndex(sendGroup, ncl::noForce, ncl::editorSource);
    last->input->setIndex(1, ncl::noForce, ncl::editorSource);
    tree.engine->waitIdle();

    std::vector<std::unique_ptr<FxModel>> containers;
    std::vector<FxExternal*> pages;
    for (int i = 0; i < insertViews + effectsWindows; ++i)
    {
        const bool insert = i < insertViews;
        containers.push_back(
            std::make_unique<FxModel>(1096, 380, insert ? FxModel::insertModeOn : FxModel::insertModeOff));
        auto* page = dynamic_cast<FxExternal*>(containers.back()->pageOf(external));
        if (page == nullptr)
        {
            state.SkipWithError("no external page");
            return;
        }
        if (!insert)
            page->setSlot(i - insertViews);
        pages.push_back(page);
    }
    for (auto _ : state)
        for (auto* page : pages)
            page->refreshSends();
    state.counters["pages"] = (double) pages.size();
}
BENCHMARK(BM_FxExternalRefreshSendsOneTick)->Unit(benchmark::kMicrosecond);
} // namespace
