// Benchmark of the effects overview page: one meter datagram of the sixteen effects units, from its arrival at the
// link to the last repaint request of the page's 32 meters. Needs a display for the meters to be showing: run under
// xvfb-run.
#include "BenchTree.h"
#include "ae/AudioEngineMeterTargets.h"
#include "ae/CaudioEngine.h"
#include "gui_modules/Meter.h"
#include "gui_modules/Palette.h"
#include "link/Link.h"
#include "link/MeterHandler.h"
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
constexpr int fxValues = 10;
constexpr int stripValues = 11;
constexpr int frames = 64;

/**
    One meter datagram carrying what the overview subscribes to (the sixteen units, with channel 1, which is always
    subscribed), parsed by the link into the units' meter setters; the tick it fires reaches the 32 meters, and each
    asks to repaint the segments that changed. tick_us is the part from the tick's delivery to the last request.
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

    ae::AudioEngineMeterTargets targets(engine);
    LinkSetup setup;
    setup.audioEngine = &engine;
    setup.meters = &targets;
    setup.udpBindAddress = "127.0.0.1";
    linkCreate(setup);
    auto* handler = linkMeterHandler();
    engine.meterTrigger->notifyChange();
    engine.meterTrigger->dispatchPendingMessages();
    handler->sendSubscription(0, true);

    std::vector<uint8_t> datagram(4 + 2 * (stripValues + units * fxValues));
    auto fill = [&](int frame)
    {
        const auto id = handler->getSubscriptionId();
        datagram[0] = (uint8_t) (id >> 24);
        datagram[1] = (uint8_t) (id >> 16);
        datagram[2] = (uint8_t) (id >> 8);
        datagram[3] = (uint8_t) id;
        for (int u = 0; u < units; ++u)
            for (int k = 0; k < fxValues; ++k)
            {
                const auto v = (uint16_t) (int16_t) (k < 4 ? -((frame * 977 + u * 1553 + k * 311) % (40 * 256)) : 0);
                const size_t at = 4 + 2 * (size_t) (stripValues + u * fxValues + k);
                datagram[at] = (uint8_t) (v >> 8);
                datagram[at + 1] = (uint8_t) v;
            }
    };
    fill(1);
    handler->parseDatagram(datagram.data(), (int) datagram.size());
    int left = 0;
    int right = 0;
    engine.fx->unit(units - 1).getOutputMeters(&left, &right);
    if (left != -((977 + (units - 1) * 1553 + 2 * 311) % (40 * 256)))
    {
        state.SkipWithError("the datagram does not reach the units' meters");
        linkDestroy();
        return;
    }

    int frame = 2;
    double tickMicroseconds = 0.0;
    int64_t requests = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        fill(frame++ % frames);
        for (auto* recorder : recorders)
            recorder->areas.clear();
        state.ResumeTiming();

        handler->parseDatagram(datagram.data(), (int) datagram.size());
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
    linkDestroy();
}
BENCHMARK(BM_EffectsOverviewMeterDatagramToLastRepaintRequest)->Unit(benchmark::kMicrosecond);
} // namespace
