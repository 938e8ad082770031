// Benchmarks of the EQ page: a selection change while it is shown (channel and bus in turn, so every change rebinds
// across kinds), and one step of the gain encoder's parameter until the EQ graph asks to be repainted.
#include "BenchTree.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "models/eq/Cequalizer.h"
#include "support/RepaintRecorder.h"
#include "views/ChannelViews.h"
#include "views/EqView.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;

struct EqViewRig
{
    EqViewRig()
    {
        gui_modules::setPaletteGamma(1.0f);
        local.selectedStrip->setIndex(0);
        view = std::make_unique<EqView>(channelViewWidth, channelViewHeight);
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
    std::unique_ptr<EqView> view;
};

/** From the write of "selidx" to the view bound to the new strip's EQ, its bands, encoders and graphs rebuilt. */
void BM_EqViewSelectionChange(benchmark::State& state)
{
    EqViewRig rig;
    int k = 0;
    for (auto _ : state)
    {
        const int strip = ++k % 2 == 0 ? 0 : console::strips::buses.first;
        auto* target = rig.tree.engine->strips[strip]->eq;
        const auto start = Clock::now();
        rig.local.selectedStrip->setIndex(strip, ncl::noForce, ncl::editorSource);
        EqViewRig::dispatchUntil([&] { return rig.view->eqGraph->getEqNode() == target; });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_EqViewSelectionChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

/** From one step of the selected band's gain (as the encoder writes it) to the EQ graph's repaint request. */
void BM_EqViewGainStepToGraphRepaint(benchmark::State& state)
{
    EqViewRig rig;
    auto* recorder = new zarn::test::RepaintRecorder(*rig.view->eqGraph);
    rig.view->eqGraph->setCachedComponentImage(recorder);
    auto* gain = rig.view->gainEncoder->getParameter();
    int k = 0;
    for (auto _ : state)
    {
        recorder->areas.clear();
        const auto start = Clock::now();
        gain->stepBy(++k % 2 == 0 ? -1 : 1);
        EqViewRig::dispatchUntil([&] { return !recorder->areas.empty(); });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_EqViewGainStepToGraphRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
