// Benchmarks of the insert pages: one 100 ms tick on a pre insert showing its model's page (the POP OUT refresh),
// and one meter tick on a post insert in automix with sixteen columns, from the tick's delivery to the last meter
// read. Needs a display for the meters to be showing: run under xvfb-run.
#include "BenchTree.h"
#include "ae/AudioEngineMeterTargets.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "support/AppWindows.h"
#include "support/ConnectedScope.h"
#include "views/ChannelViews.h"
#include "views/InsertView.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <string>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int hallStep = 2;

struct InsertViewRig
{
    explicit InsertViewRig(bool pre)
    {
        keepToolkitRunning();
        zarn::test::internWindowManagerAtoms();
        gui_modules::setPaletteGamma(1.0f);
        std::string commands = "/ch.1.preins.ins=FX3";
        for (int ch = 1; ch <= 20; ++ch)
            commands += ",/ch." + std::to_string(ch) + ".postins.on=1,/ch." + std::to_string(ch) +
                        ".postins.mode=" + (ch % 2 == 0 ? "AUTO_X" : "AUTO_Y");
        tree.engine->execText(commands.c_str());
        tree.engine->waitIdle();
        tree.engine->fx->unit(2).model().setIndex(hallStep);
        local.selectedStrip->setIndex(0);
        view = std::make_unique<InsertView>(channelViewWidth, channelViewHeight, pre, InsertViewServices{});
        view->addToDesktop(0);
        view->setVisible(true);
        local.selectedStrip->notifyChange();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        connected.emplace(true);
    }

    ~InsertViewRig() { view->removeFromDesktop(); }

    BenchTree tree{BenchTree::programRoot};
    // Connected only once the inserts are allocated: a connected editor leaves that to the console.
    std::optional<zarn::test::ConnectedScope> connected;
    CcontrolEngine& local = *CcontrolEngine::getLocal();
    std::unique_ptr<InsertView> view;
};

/** One 100 ms tick of the editor-local engine on a pre insert whose model's page and POP OUT show. */
void BM_InsertViewLocalTick(benchmark::State& state)
{
    InsertViewRig rig(true);
    if (!rig.view->popOut->isVisible())
    {
        state.SkipWithError("POP OUT does not show");
        return;
    }
    auto& tick = *rig.local.tickTrigger;
    for (auto _ : state)
    {
        tick.notifyChange();
        tick.dispatchPendingMessages();
    }
}
BENCHMARK(BM_InsertViewLocalTick)->Unit(benchmark::kMicrosecond);

/** One meter tick on a post insert in automix: sixteen columns, each with a level and a gain meter. */
void BM_InsertViewMeterTickSixteenColumns(benchmark::State& state)
{
    InsertViewRig rig(false);
    if (rig.view->getColumnsInUse() != insertview::maxAutomixColumns)
    {
        state.SkipWithError("the automix page does not show sixteen columns");
        return;
    }
    ae::AudioEngineMeterTargets targets(*rig.tree.engine);
    int frame = 0;
    double tickMicroseconds = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        ++frame;
        for (int ch = 0; ch < insertview::maxAutomixColumns; ++ch)
        {
            const int level = -((frame * 977 + ch * 1553) % (40 * 256));
            targets.setStripMeters(ch, 0, level, level - 256);
            targets.setInsertMeter(ch, (frame + ch) % 12);
        }
        targets.meterTick();
        state.ResumeTiming();
        const auto start = Clock::now();
        rig.tree.engine->meterTrigger->dispatchPendingMessages();
        tickMicroseconds += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    state.counters["tick_us"] = benchmark::Counter(tickMicroseconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InsertViewMeterTickSixteenColumns)->Unit(benchmark::kMicrosecond);
} // namespace
