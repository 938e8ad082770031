// Benchmark of the dynamics pages' meter tick: both containers built (gate and dynamics slot), every page bound to
// its slot, the seven metered pages of each shown with a repaint recorder; from the meter trigger's notice until
// every metered page has asked for its repaints. Counters give the areas a tick asked for and how many of them were
// not the pages' named meter rectangles.
#include "BenchTree.h"
#include "ae/Cchannel.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "pages/dynamics/DynModel.h"
#include "support/RepaintRecorder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// The metered pages by model id and the rectangles each tick may repaint on them.
const std::map<int, std::vector<juce::Rectangle<int>>> namedAreas = {
    {22, {{778, 72, 220, 107}}},
    {15, {{742, 77, 221, 133}, {112, 72, 128, 48}}},
    {16, {{356, 20, 956, 88}, {90, 172, 88, 24}}},
    {25, {{0, 0, 118, 308}}},
    {17, {{32, 68, 280, 24}, {800, 68, 280, 24}}},
    {18, {{786, 36, 222, 102}}},
    {29, {{102, 121, 48, 160}}},
};

void selectRow(ae::Cdynamics& node, int row)
{
    const auto& list = ae::dynModelList(node.getSlotType());
    for (int k = 0; k < list.count; ++k)
        if (list.rows[k] == row)
            node.getModel().setIndex(k);
}

void BM_DynPagesMeterTick(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree(BenchTree::programRoot);
    gui_modules::setPaletteGamma(1.0f);
    auto& channel = *tree.engine->channels[0];
    ae::Cdynamics* slots[] = {channel.gate, channel.dynamics};
    std::vector<std::unique_ptr<DynModel>> containers;
    std::vector<std::pair<int, zarn::test::RepaintRecorder*>> recorders;
    for (auto* slot : slots)
    {
        auto container = std::make_unique<DynModel>(1206, 380, tree.engine->meterTrigger);
        for (int row = 0; row < ae::dynModelRowCount - 1; ++row)
        {
            selectRow(*slot, row);
            tree.engine->waitIdle();
            container->setModel(slot);
        }
        for (const auto& [id, areas] : namedAreas)
        {
            auto* page = container->pageOf(id);
            page->setVisible(true);
            auto* recorder = new zarn::test::RepaintRecorder(*page);
            page->setCachedComponentImage(recorder);
            recorders.emplace_back(id, recorder);
        }
        containers.push_back(std::move(container));
    }

    auto allRepainted = [&]
    {
        for (const auto& [id, recorder] : recorders)
            if (recorder->areas.size() < namedAreas.at(id).size())
                return false;
        return true;
    };

    size_t areas = 0;
    size_t unnamed = 0;
    for (auto _ : state)
    {
        for (auto& entry : recorders)
            entry.second->areas.clear();
        const auto start = Clock::now();
        tree.engine->meterTrigger->notifyChange();
        while (!allRepainted())
            juce::MessageManager::getInstance()->runDispatchLoopUntil(0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

        areas = 0;
        unnamed = 0;
        for (const auto& [id, recorder] : recorders)
            for (const auto& area : recorder->areas)
            {
                ++areas;
                // The toolkit clips each request to the page.
                bool isNamed = false;
                for (const auto& named : namedAreas.at(id))
                    isNamed = isNamed || area == named.getIntersection({0, 0, 1096, 336});
                if (!isNamed)
                    ++unnamed;
            }
    }
    state.counters["repaintAreasPerTick"] = (double) areas;
    state.counters["unnamedAreas"] = (double) unnamed;
    for (auto& container : containers)
        for (const auto& entry : namedAreas)
            container->pageOf(entry.first)->setCachedComponentImage(nullptr);
}
BENCHMARK(BM_DynPagesMeterTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
