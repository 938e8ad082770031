// Benchmarks of the meters: one meter tick over the 76 strip meters of the mixer with the changed segments painted
// offscreen, and one meter datagram from its arrival at the link to the last repaint request it causes. Both need a
// display for the meters to be showing: run under xvfb-run.
#include "BenchTree.h"
#include "ae/AudioEngineMeterTargets.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "gui_modules/Meter.h"
#include "gui_modules/Palette.h"
#include "link/Link.h"
#include "link/MeterHandler.h"
#include "ncl/Cpar.h"
#include "support/AppWindows.h"
#include "support/ConnectedScope.h"
#include "support/RepaintRecorder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace
{
constexpr int strips = CaudioEngine::stripCount;
constexpr int meterHeight = 37 * 7;
/** Level frames the strips cycle through: each tick moves most meters, as music does. */
constexpr int frames = 64;

/** The editor's state with the meters of the 76 strips showing in a window, connected to a console. */
struct MeterRig
{
    MeterRig()
    {
        zarn::test::internWindowManagerAtoms();
        connected = std::make_unique<zarn::test::ConnectedScope>(true);
        gui_modules::setPaletteGamma(1.0f);

        window.setBounds(0, 0, strips * 14, meterHeight);
        for (int i = 0; i < strips; ++i)
        {
            auto& meter = *meters.emplace_back(std::make_unique<gui_modules::Meter>(
                12, meterHeight, graphs::meters::level37, graphs::meters::stripOutput,
                gui_modules::Meter::verticalMeter, ae::MeterReadings(engine.get())));
            meter.sourceIndex = i;
            meter.setTopLeftPosition(i * 14, 0);
            recorders.push_back(new zarn::test::RepaintRecorder(meter));
            meter.setCachedComponentImage(recorders.back());
            window.addAndMakeVisible(meter);
        }
        window.addToDesktop(0);
        window.setVisible(true);
        canvas = juce::Image(juce::Image::ARGB, window.getWidth(), window.getHeight(), true);

        for (int f = 0; f < frames; ++f)
            for (int i = 0; i < strips; ++i)
                levels[f][i] = (int16_t) - ((f * 977 + i * 1553) % (48 * 256));
    }

    ~MeterRig()
    {
        window.removeFromDesktop();
        meters.clear();
        connected.reset();
    }

    /** Delivers the tick's notices now, as the message loop would. */
    void deliverTick() { engine->meterTrigger->dispatchPendingMessages(); }

    /** Paints every area the meters asked for into the offscreen canvas; returns the pixels painted. */
    int64_t paintRequested()
    {
        int64_t pixels = 0;
        juce::Graphics g(canvas);
        for (int i = 0; i < strips; ++i)
        {
            auto& areas = recorders[(size_t) i]->areas;
            for (const auto& area : areas)
            {
                const juce::Graphics::ScopedSaveState state(g);
                g.setOrigin(meters[(size_t) i]->getPosition());
                g.reduceClipRegion(area);
                meters[(size_t) i]->paint(g);
                pixels += (int64_t) area.getWidth() * area.getHeight();
            }
            areas.clear();
        }
        return pixels;
    }

    int requestsPending() const
    {
        int n = 0;
        for (auto* recorder : recorders)
            n += (int) recorder->areas.size();
        return n;
    }

    /** The next frame's levels on every strip's output pair, and the tick that follows a meter datagram. */
    void tick(int frame)
    {
        const auto* level = levels[frame % frames];
        for (int i = 0; i < strips; ++i)
            engine->strips[i]->setMeters(level[i], level[i], 1);
        engine->meterTrigger->notifyChange();
        deliverTick();
    }

    void forgetRequests()
    {
        for (auto* recorder : recorders)
            recorder->areas.clear();
    }

    BenchTree tree;
    std::unique_ptr<CaudioEngine>& engine = tree.engine;
    std::unique_ptr<zarn::test::ConnectedScope> connected;
    juce::Component window;
    std::vector<std::unique_ptr<gui_modules::Meter>> meters;
    std::vector<zarn::test::RepaintRecorder*> recorders;
    juce::Image canvas;
    int16_t levels[frames][strips] = {};
};

/** One meter tick: every strip's output pair gets a new level, the tick reaches the 76 meters, each reads its
    getter and asks to repaint the segments that changed, and those areas are painted offscreen. */
void BM_MeterTick76StripMeters(benchmark::State& state)
{
    MeterRig rig;
    int frame = 0;
    int64_t pixels = 0;
    int64_t requests = 0;
    for (auto _ : state)
    {
        rig.tick(frame++);
        requests += rig.requestsPending();
        pixels += rig.paintRequested();
    }
    state.counters["repaint_rects"] = benchmark::Counter((double) requests, benchmark::Counter::kAvgIterations);
    state.counters["painted_px"] = benchmark::Counter((double) pixels, benchmark::Counter::kAvgIterations);
    state.counters["all_px"] = (double) (strips * 12 * meterHeight);
}
BENCHMARK(BM_MeterTick76StripMeters)->Unit(benchmark::kMicrosecond);

/** The same tick without the painting: what the message thread spends before the window repaints. */
void BM_MeterTick76StripMetersToRepaintRequests(benchmark::State& state)
{
    MeterRig rig;
    int frame = 0;
    for (auto _ : state)
    {
        rig.tick(frame++);
        rig.forgetRequests();
    }
}
BENCHMARK(BM_MeterTick76StripMetersToRepaintRequests)->Unit(benchmark::kMicrosecond);

/**
    One meter datagram of the 76 strips (11 values each) from its arrival on the message thread to the last repaint
    request: the link parses it into the meter setters, fires the tick (and, as the link does after every datagram,
    pauses 1 ms before it checks the subscription), and the tick reaches the meters. tick_us is the part from the
    tick's delivery to the last repaint request.
*/
void BM_MeterDatagramToLastRepaintRequest(benchmark::State& state)
{
    MeterRig rig;
    ae::AudioEngineMeterTargets targets(*rig.engine);
    LinkSetup setup;
    setup.audioEngine = rig.engine.get();
    setup.meters = &targets;
    setup.udpBindAddress = "127.0.0.1";
    linkCreate(setup);
    auto* handler = linkMeterHandler();

    // The meters on screen ask for their strips; the subscription then carries all of them.
    rig.engine->meterTrigger->notifyChange();
    rig.deliverTick();
    handler->sendSubscription(0, true);
    std::vector<uint8_t> datagram(4 + 2 * strips * 11);

    int frame = 0;
    double tickMicroseconds = 0.0;
    for (auto _ : state)
    {
        const auto id = handler->getSubscriptionId();
        datagram[0] = (uint8_t) (id >> 24);
        datagram[1] = (uint8_t) (id >> 16);
        datagram[2] = (uint8_t) (id >> 8);
        datagram[3] = (uint8_t) id;
        const auto* level = rig.levels[frame++ % frames];
        for (int i = 0; i < strips * 11; ++i)
        {
            const auto v = (uint16_t) level[i / 11];
            datagram[4 + 2 * (size_t) i] = (uint8_t) (v >> 8);
            datagram[5 + 2 * (size_t) i] = (uint8_t) v;
        }
        handler->parseDatagram(datagram.data(), (int) datagram.size());
        const auto tickStart = std::chrono::steady_clock::now();
        rig.deliverTick();
        tickMicroseconds +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - tickStart).count();

        state.PauseTiming();
        rig.forgetRequests();
        state.ResumeTiming();
    }
    state.counters["tick_us"] = benchmark::Counter(tickMicroseconds, benchmark::Counter::kAvgIterations);
    linkDestroy();
}
BENCHMARK(BM_MeterDatagramToLastRepaintRequest)->Unit(benchmark::kMicrosecond);
} // namespace
