// Benchmark of the effects overview page: one meter datagram of the sixteen effects units, from the meter setters it
// runs to the last repaint request of the page's 32 meters. Needs a display for the meters to be showing: run under
// xvfb-run.
#include "BenchTree.h"
#include "ae/AudioEngineMeterTargets.h"
#include "ae/CaudioEngine.h"
#include "gui_modules/Meter.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "support/AppWindows.h"
#include "support/ConnectedScope.h"
#include "support/RepaintRecorder.h"
#include "views/EffectView.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace
{
constexpr int units = console::fxUnitCount;
constexpr int frames = 64;

/**
    One meter datagram of the sixteen units as the link applies it: each unit's meter setters, then the tick, which
    reaches the 32 meters, each of which asks to repaint the segments that changed. tick_us is the part from the
    tick's delivery to the last request; repaint_rects counts the requests.
*/
void BM_EffectsOverviewMeterDatagramToLastRepaintRequest(benchmark::State& state)
{
    keepToolkitRunning();
    zarn::test::internWindowManagerAtoms();
    BenchTree tree{BenchTree::programRoot};
    auto& engine = *tree.engine;
    zarn::test::ConnectedScope connected(true);
    gui_modules::setPaletteGamma(1.0f);

    EffectView view([](int, bool) {});
    view.addToDesktop(0);
    view.setVisible(true);
    std::vector<zarn::test::RepaintRecorder*> recorders;
    for (int slot = 0; slot < units; ++slot)
        for (int side = 0; side < 2; ++side)
        {
            auto& meter = *view.getFrame(slot).getMeter(side);
            recorders.push_back(new zarn::test::RepaintRecorder(meter));
            meter.setCachedComponentImage(recorders.back());
        }

    // What the link does with one meter datagram of the sixteen units: each entry's ten values go to the unit's
    // meter setters, then the tick fires. (The subscription and the byte parsing before it are the link's own and
    // are timed by the link's benchmarks.)
    ae::AudioEngineMeterTargets targets(engine);
    auto apply = [&](int frame)
    {
        for (int u = 0; u < units; ++u)
        {
            const int level = -((frame * 977 + u * 1553) % (40 * 256));
            targets.setFxInputMeters(u, level, level - 256);
            targets.setFxOutputMeters(u, level, level - 512);
            for (int k = 0; k < 6; ++k)
                targets.setFxExtraMeter(u, k, 0);
        }
        targets.meterTick();
    };
    apply(1);
    engine.meterTrigger->dispatchPendingMessages();
    int left = 0;
    int right = 0;
    engine.fx->unit(units - 1).getOutputMeters(&left, &right);
    if (left != -((977 + (units - 1) * 1553) % (40 * 256)) || recorders.back()->areas.empty())
    {
        state.SkipWithError("the levels do not reach the overview's meters");
        view.removeFromDesktop();
        return;
    }

    int frame = 2;
    double tickMicroseconds = 0.0;
    int64_t requests = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        for (auto* recorder : recorders)
            recorder->areas.clear();
        state.ResumeTiming();

        apply(frame++ % frames);
        const auto tickStart = std::chrono::steady_clock::now();
        engine.meterTrigger->dispatchPendingMessages();
        tickMicroseconds +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - tickStart).count();

        state.PauseTiming();
        for (auto* recorder : recorders)
            requests += (int64_t) recorder->areas.size();
        state.ResumeTiming();
    }
    state.counters["tick_us"] = benchmark::Counter(tickMicroseconds, benchmark::Counter::kAvgIterations);
    state.counters["repaint_rects"] = benchmark::Counter((double) requests, benchmark::Counter::kAvgIterations);
    view.removeFromDesktop();
}
BENCHMARK(BM_EffectsOverviewMeterDatagramToLastRepaintRequest)->Unit(benchmark::kMicrosecond);
} // namespace
