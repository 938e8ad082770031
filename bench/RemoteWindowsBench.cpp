// Benchmarks of the floating remote windows: one 50 ms tick reaching four custom-control windows whose eight keys
// all flash, and one update of the vector scope (its two block copies and the painting of its 1800 dots). Run under
// xvfb-run with the others.
#include "BenchTree.h"
#include "ae/CaudioEngine.h"
#include "app/CustomControl.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "popups/GonioScope.h"
#include "support/AppWindows.h"
#include "support/UserControlRuntimeStandIn.h"

#include <array>
#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace
{
constexpr int windows = 4;

/** The editor's reset tree with the four custom-control contents on LAYER 1, shown in a window of their own. */
struct CustomControlRig
{
    CustomControlRig()
    {
        zarn::test::internWindowManagerAtoms();
        gui_modules::setPaletteGamma(1.0f);
        auto& engine = tree.engine;
        auto& local = *engine->localControlEngine;
        // ON: a tapped key flashes without end.
        local.globals->tapFlash->setIndex(2);
        for (int i = 0; i < windows; ++i)
        {
            local.localPrefs->customControls[i]->setIndex(6);
            runtimes.push_back(std::make_unique<sfc::UserControlRuntimeStandIn>(*local.localPrefs->customControls[i],
                                                                                engine->controlEngine->userControls));
            for (int b = 0; b < CustomControl::blockCount; ++b)
                for (int k = 1; k <= CCBlock::buttonCount; ++k)
                    runtimes.back()->standIn(b, k)->setFlashPeriod(200);
            contents.push_back(std::make_unique<CustomControl>(i, *runtimes.back()));
            auto& content = *contents.back();
            content.setTopLeftPosition(0, i * CustomControl::height);
            desk.addAndMakeVisible(content);
        }
        desk.setSize(CustomControl::width, windows * CustomControl::height);
        desk.addToDesktop(0);
        desk.setVisible(true);
        deliver(*local.globals->tapFlash);
        for (auto& content : contents)
            for (int b = 0; b < CustomControl::blockCount; ++b)
            {
                auto& block = content->getBlock(b);
                block.setClock([this] { return now; });
                // The flash periods arrive with the lights' notices; then every key flashes.
                block.refresh();
            }
        deliver(*local.globals->tapFlash);
        local.globals->tapFlash->setIndex(1);
        local.globals->tapFlash->setIndex(2);
        deliver(*local.globals->tapFlash);
    }

    ~CustomControlRig()
    {
        desk.removeFromDesktop();
        contents.clear();
        runtimes.clear();
    }

    /** Delivers the change notices of node and its ancestors now, as the message loop would. */
    static void deliver(ncl::Cnode& node)
    {
        for (auto* n = &node; n != nullptr; n = n->getParent())
            n->dispatchPendingMessages();
    }

    int flashingBlocks() const
    {
        int flashing = 0;
        for (const auto& content : contents)
            for (int b = 0; b < CustomControl::blockCount; ++b)
                flashing += content->getBlock(b).isTicking() ? 1 : 0;
        return flashing;
    }

    BenchTree tree{BenchTree::programRoot};
    std::vector<std::unique_ptr<sfc::UserControlRuntimeStandIn>> runtimes;
    std::vector<std::unique_ptr<CustomControl>> contents;
    juce::Component desk;
    int64_t now = 0;
};

/** The audio engine's 50 ms tick, from its notice to every block's flashing step (keys lit and darkened). */
void BM_TickOfFourCustomControlWindowsAllFlashing(benchmark::State& state)
{
    // The contents bind to view parameters kept until the toolkit shuts down.
    keepToolkitRunning();
    CustomControlRig rig;
    if (rig.flashingBlocks() != windows * CustomControl::blockCount)
    {
        state.SkipWithError("not every block flashes");
        return;
    }
    auto& tick = *rig.tree.engine->tickTrigger;
    // At a period of 200 ms each key is lit for three ticks of four: check that the ticks reach the blocks.
    auto& key = rig.contents[3]->getBlock(3).button(1);
    int lit = 0;
    for (int t = 0; t < 20; ++t)
    {
        rig.now += 50;
        tick.notifyChange();
        CustomControlRig::deliver(tick);
        lit += key.customColour == juce::Colour(CCBlock::flashColour) ? 1 : 0;
    }
    if (lit == 0)
    {
        state.SkipWithError("the ticks do not reach the blocks");
        return;
    }
    for (auto _ : state)
    {
        rig.now += 50;
        tick.notifyChange();
        CustomControlRig::deliver(tick);
    }
    state.counters["flashing blocks"] = rig.flashingBlocks();
}
BENCHMARK(BM_TickOfFourCustomControlWindowsAllFlashing)->Unit(benchmark::kMicrosecond);

/** One scope update: the two block copies, then the painting of the 1800 dots it asks for. */
void BM_VectorScopeUpdateAndRepaint(benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    std::array<uint8_t, graphs::VectorScopeHistory::blockBytes> source{};
    GonioScope scope(0xffe69b10, false, source.data(), nullptr);
    juce::Image image(juce::Image::ARGB, GonioScope::size, GonioScope::size, true);
    uint8_t phase = 0;
    for (auto _ : state)
    {
        for (size_t i = 0; i < source.size(); ++i)
            source[i] = (uint8_t) (phase + i * 7);
        ++phase;
        scope.listenCallback(GonioScope::updateTag, nullptr);
        juce::Graphics g(image);
        scope.paintEntireComponent(g, false);
    }
}
BENCHMARK(BM_VectorScopeUpdateAndRepaint)->Unit(benchmark::kMicrosecond);
} // namespace
