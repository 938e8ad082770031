// Benchmark of the channel-strip effects pages' meter update: the four pages bound to four effects units, each with
// a metered section shown and a repaint recorder; from the meter trigger's notice until every page has asked for its
// repaint. Counters give the areas one trigger asked for and how many of them were not the pages' meter rectangles.
#include "BenchTree.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxBrisaChannel.h"
#include "pages/fx/FxBusChannel.h"
#include "pages/fx/FxOvetaChannel.h"
#include "pages/fx/FxVintageChannel.h"
#include "support/RepaintRecorder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// Pairs a page with the model and section to put it on and the one rectangle its repaint requests
// are compared with.
struct Metered
{
    std::unique_ptr<FxChannelStrip> page;
    int model;
    int section;
    juce::Rectangle<int> area;
    // Not owned here: the page owns the recorder once it is set as its cached image, so this
    // pointer is valid until that image is replaced.
    zarn::test::RepaintRecorder* recorder = nullptr;
};

// Selects the row of the unit's own model list that carries this id; the selection stays as it was
// when no row matches.
void chooseModel(ae::Cfxunit& fx, int model)
{
    for (int row = 0; row < fx.model().getSteps(); ++row)
        if (fx.modelId(row) == model)
            fx.model().setIndex(row);
}

void BM_FxChannelStripMeterTrigger(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree(BenchTree::programRoot);
    gui_modules::setPaletteGamma(1.0f);
    auto* trigger = tree.engine->meterTrigger;
    // Declared after the tree, so the pages are destroyed before the engine they are bound to.
    std::vector<Metered> pages;
    pages.push_back({std::make_unique<FxOvetaChannel>(trigger), 60, 2, {786, 80, 222, 102}});
    pages.push_back({std::make_unique<FxBrisaChannel>(trigger), 61, 2, {180, 164, 48, 180}});
    pages.push_back({std::make_unique<FxVintageChannel>(trigger), 62, 0, {778, 116, 220, 107}});
    pages.push_back({std::make_unique<FxBusChannel>(trigger), 63, 2, {144, 96, 220, 132}});
    for (size_t k = 0; k < pages.size(); ++k)
    {
        auto& m = pages[k];
        auto& fx = tree.engine->fx->unit((int) k);
        chooseModel(fx, m.model);
        tree.engine->waitIdle();
        m.page->setSlot((int) k);
        m.page->bind(nullptr, fx.genericParams());
        m.page->getSection().setIndex(m.section);
        m.page->showSection();
        m.page->resized();
        m.page->setVisible(true);
        m.recorder = new zarn::test::RepaintRecorder(*m.page);
        m.page->setCachedComponentImage(m.recorder);
    }

    // An empty recorder means that page has not asked for a repaint since the last clear.
    auto allRepainted = [&]
    {
        for (const auto& m : pages)
            if (m.recorder->areas.empty())
                return false;
        return true;
    };

    size_t areas = 0;
    size_t unnamed = 0;
    for (auto _ : state)
    {
        // Requests left from setup or the previous round would end the wait below at once.
        for (auto& m : pages)
            m.recorder->areas.clear();
        const auto start = Clock::now();
        trigger->notifyChange();
        // The loop ends only when each page has asked at least once, so every page needs a section
        // that repaints on the trigger.
        while (!allRepainted())
            juce::MessageManager::getInstance()->runDispatchLoopUntil(0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

        // Reset each round, so the counters describe the last trigger alone; this counting falls
        // outside the measured time.
        areas = 0;
        unnamed = 0;
        for (const auto& m : pages)
            for (const auto& area : m.recorder->areas)
            {
                ++areas;
                // Only an exact match counts as named: one exact rectangle from each page gives 4
                // areas and 0 unnamed.
                if (area != m.area)
                    ++unnamed;
            }
    }
    state.counters["repaintAreasPerTrigger"] = (double) areas;
    state.counters["unnamedAreas"] = (double) unnamed;
    // Deletes the recorders, so their areas must not be read after this.
    for (auto& m : pages)
        m.page->setCachedComponentImage(nullptr);
}
BENCHMARK(BM_FxChannelStripMeterTrigger)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
