// Benchmarks of the "LAYER EDIT" page: binding its 96 slots to a full layer, one drag step's repaint of the whole page,
// 48 sources inserted one after another at the front of a full layer until the tree's change queue has drained, and
// each selector pop-up opened the first time (building its elements) and again.
#include "BenchTree.h"
#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "gui_modules/Palette.h"
#include "shell/FaderAssignLayout.h"
#include "surface/pages/FaderAssign.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{
/** The EDIT layer "ALL": 92 faders assigned, 96 in all. */
constexpr int allLayer = 8;

/** The reset tree installed as the program's, its EDIT layers at their factory assignment, and the page on "ALL". */
struct FaderAssignRig
{
    FaderAssignRig()
    {
        gui_modules::setPaletteGamma(1.0f);
        auto& engine = *tree.engine;
        for (int l = 0; l < Clocal::editLayers; ++l)
            engine.controlEngine->resetEditLayer(l);
        engine.waitIdle();
        sourcePage.defineInt("", nullptr, 0, 1, 8);
        sendDest.defineEnum("", nullptr, 0, app::layeredit::sendDestChoiceCount, app::layeredit::sendDestChoiceNames,
                            false);
        fxUnit.defineEnum("", nullptr, 0, app::layeredit::fxUnitChoiceCount, app::layeredit::fxUnitChoiceNames, false);
        auto& local = *engine.localControlEngine;
        local.localState->areaId->setIndex(ce::editArea);
        local.localState->layerId->setIndex(allLayer);
        page = std::make_unique<FaderAssign>(FaderAssign::Sources{
            *engine.controlEngine, local, FaderAssign::Selectors{sourcePage, sendDest, fxUnit}, FaderLayerFiles{}});
        page->updateSlots(false);
        settle();
    }

    static void settle()
    {
        for (int k = 0; k < 3; ++k)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
    }

    /** A fresh page on the rig's layer; binding it opens the selector of the current source page. */
    void newPage()
    {
        auto& engine = *tree.engine;
        page.reset();
        page = std::make_unique<FaderAssign>(FaderAssign::Sources{*engine.controlEngine, *engine.localControlEngine,
                                                                  FaderAssign::Selectors{sourcePage, sendDest, fxUnit},
                                                                  FaderLayerFiles{}});
        page->updateSlots(false);
        settle();
    }

    BenchTree tree{BenchTree::programRoot};
    ncl::CparInt sourcePage{nullptr};
    ncl::CparEnum sendDest{nullptr};
    ncl::CparEnum fxUnit{nullptr};
    std::unique_ptr<FaderAssign> page;
};

/** The page re-bound to the shown layer: 96 slots bound and refreshed, the row laid out, the thumb placed. */
void BM_FaderAssignUpdateSlots(benchmark::State& state)
{
    keepToolkitRunning();
    FaderAssignRig rig;
    for (auto _ : state)
        rig.page->updateSlots(false);
}
BENCHMARK(BM_FaderAssignUpdateSlots)->Unit(benchmark::kMicrosecond);

/** One drag step over the row: the new target found and the whole 1240 x 440 page with its slots painted again. */
void BM_FaderAssignDragStepRepaint(benchmark::State& state)
{
    keepToolkitRunning();
    FaderAssignRig rig;
    juce::Image image(juce::Image::ARGB, FaderAssign::width, FaderAssign::height, true);
    int n = 0;
    for (auto _ : state)
    {
        rig.page->trackDrag(20 + 43 * (++n % 24), 360);
        juce::Graphics g(image);
        rig.page->paintEntireComponent(g, true);
    }
}
BENCHMARK(BM_FaderAssignDragStepRepaint)->Unit(benchmark::kMicrosecond);

/**
    48 channels dropped one after another on the gap before column 0 of the full layer: each drop shifts the 95
    faders behind it (three writes each) and writes the new one; timed until the tree has sent every change.
*/
void BM_FaderAssignInsert48AtFront(benchmark::State& state)
{
    keepToolkitRunning();
    FaderAssignRig rig;
    auto& engine = *rig.tree.engine;
    for (auto _ : state)
    {
        for (int k = 0; k < 48; ++k)
        {
            rig.page->trackDrag(10, 350);
            rig.page->dropSource(true, ce::faderChannel, k + 1);
        }
        engine.waitIdle();
        state.PauseTiming();
        engine.controlEngine->resetEditLayer(allLayer);
        engine.waitIdle();
        FaderAssignRig::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FaderAssignInsert48AtFront)->Unit(benchmark::kMillisecond);

/** A selector page (the argument) opened the first time: its pop-up and every element built, bound and shown. */
void BM_FaderSelectorFirstOpening(benchmark::State& state)
{
    keepToolkitRunning();
    FaderAssignRig rig;
    rig.sourcePage.setIndex(7);
    const int p = (int) state.range(0);
    for (auto _ : state)
    {
        state.PauseTiming();
        rig.newPage();
        state.ResumeTiming();
        rig.page->showSelector(p);
    }
}
BENCHMARK(BM_FaderSelectorFirstOpening)->DenseRange(0, FaderAssign::selectorPages - 1)->Unit(benchmark::kMicrosecond);

/** The same selector opened again after another page hid it: shown and refreshed, nothing built. */
void BM_FaderSelectorReopening(benchmark::State& state)
{
    keepToolkitRunning();
    FaderAssignRig rig;
    const int p = (int) state.range(0);
    rig.page->showSelector(p);
    for (auto _ : state)
    {
        state.PauseTiming();
        rig.page->showSelector(FaderAssign::selectorPages);
        state.ResumeTiming();
        rig.page->showSelector(p);
    }
}
BENCHMARK(BM_FaderSelectorReopening)->DenseRange(0, FaderAssign::selectorPages - 1)->Unit(benchmark::kMicrosecond);
} // namespace
