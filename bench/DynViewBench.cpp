// Benchmarks of the dynamics page: a model change on the shown view, the built-in compressor to a model with its
// own page and back, and a selection change between a channel and a bus.
#include "BenchTree.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "views/ChannelViews.h"
#include "views/DynModelPage.h"
#include "views/DynView.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int compressorEntry = 13;
constexpr int ownPageEntry = 15;

struct DynViewRig
{
    DynViewRig()
    {
        gui_modules::setPaletteGamma(1.0f);
        local.selectedStrip->setIndex(0);
        tree.engine->strips[0]->dynamics->getModel().setIndex(compressorEntry);
        tree.engine->strips[console::strips::buses.first]->dynamics->getModel().setIndex(compressorEntry);
        view = std::make_unique<DynView>(channelViewWidth, channelViewHeight, false);
        host.setSize(1230, 440);
        host.addAndMakeVisible(*view);
        local.selectedStrip->notifyChange();
        settle();
    }

    static void settle() { juce::MessageManager::getInstance()->runDispatchLoopUntil(5); }

    template <typename Done> static void dispatchUntil(Done&& done)
    {
        while (!done())
            juce::MessageManager::getInstance()->runDispatchLoopUntil(0);
    }

    BenchTree tree{BenchTree::programRoot};
    CcontrolEngine& local = *CcontrolEngine::getLocal();
    juce::Component host;
    std::unique_ptr<DynView> view;
};

/** From the write of "mdl" to the view showing the other editor: the model page, or the own editor again. */
void BM_DynViewModelChange(benchmark::State& state)
{
    DynViewRig rig;
    auto& model = rig.tree.engine->strips[0]->dynamics->getModel();
    int k = 0;
    for (auto _ : state)
    {
        const bool toPage = ++k % 2 == 1;
        const auto start = Clock::now();
        model.setIndex(toPage ? ownPageEntry : compressorEntry, ncl::noForce, ncl::editorSource);
        DynViewRig::dispatchUntil([&] { return rig.view->modelPage->isVisible() == toPage; });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_DynViewModelChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

/** From the write of "selidx" to the view bound to the new strip's dynamics. */
void BM_DynViewSelectionChange(benchmark::State& state)
{
    DynViewRig rig;
    int k = 0;
    for (auto _ : state)
    {
        const int strip = ++k % 2 == 0 ? 0 : console::strips::buses.first;
        auto* target = &rig.tree.engine->strips[strip]->dynamics->getOn();
        const auto start = Clock::now();
        rig.local.selectedStrip->setIndex(strip, ncl::noForce, ncl::editorSource);
        DynViewRig::dispatchUntil([&] { return rig.view->onSwitch->getParameter() == target; });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_DynViewSelectionChange)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
