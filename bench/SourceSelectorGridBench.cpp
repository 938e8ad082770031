// Benchmarks of the source selector's grid on the EXP CARD page, 64 tiles each with its meter: a meter tick heard by
// every tile followed by a repaint of the whole selector, and a page change (the page parameter and the grid).
#include "BenchTree.h"
#include "gui_modules/Palette.h"
#include "popups/SourceSelector.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int expCardPage = 7;
constexpr int otherPage = 2;

/** The selector on the program's tree, shown on the EXP CARD page; its page parameter lives until shut-down. */
struct SelectorRig
{
    SelectorRig()
    {
        keepToolkitRunning();
        gui_modules::setPaletteGamma(1.0f);
        selector = std::make_unique<SourceSelector>(selector::inputSourceOverlay);
        selector->setVisible(true);
        selector->getPageParameter().setIndex(expCardPage, ncl::force, ncl::editorSource);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    }

    BenchTree tree{BenchTree::programRoot};
    std::unique_ptr<SourceSelector> selector;
};

void BM_SourceSelectorMeterTickAndRepaint(benchmark::State& state)
{
    SelectorRig rig;
    auto& selector = *rig.selector;
    juce::Image canvas(juce::Image::ARGB, selector.getWidth(), selector.getHeight(), true);
    for (auto _ : state)
    {
        auto& grid = selector.getGrid();
        for (int p = 0; p < selector::maxTiles; ++p)
            grid.tile(p).meter.listenCallback(0, nullptr);
        juce::Graphics g(canvas);
        selector.paintEntireComponent(g, true);
    }
    state.counters["tiles"] = selector::maxTiles;
}
BENCHMARK(BM_SourceSelectorMeterTickAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_SourceSelectorPageChange(benchmark::State& state)
{
    SelectorRig rig;
    auto& selector = *rig.selector;
    int k = 0;
    for (auto _ : state)
    {
        const int page = ++k % 2 == 0 ? expCardPage : otherPage;
        selector.getPageParameter().setIndex(page, ncl::force, ncl::editorSource);
        selector.getGrid().showPage(page);
    }
}
BENCHMARK(BM_SourceSelectorPageChange)->Unit(benchmark::kMicrosecond);
} // namespace
