// Benchmarks of the SD recorder window: one meter tick with both card fields shown, each with its meter box (64
// meters), painting the segments that changed; and one second of the lists' re-requests (ten control-engine ticks)
// with both card fields' session lists and the sessions panel's lists on screen, connected. Needs a display for the
// parts to be showing: run under xvfb-run.
#include "BenchTree.h"
#include "ae/Ccards.h"
#include "ae/Cio.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "ncl/Clistener.h"
#include "recorder/RecorderControl.h"
#include "shell/SdRecorderRules.h"
#include "support/AppWindows.h"
#include "support/ConnectedScope.h"
#include "support/RepaintRecorder.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace
{
/** Level frames the outputs cycle through: each tick moves most meters, as music does. */
constexpr int frames = 64;

/** Both slots ready with a session open, stopped, and the meters on. */
void readyCards(CaudioEngine& engine)
{
    auto& cards = *engine.cards;
    cards.type.setIndex(1);
    cards.meters.setIndex(1);
    for (int card = 0; card < 2; ++card)
    {
        auto& stat = cards.stat(card);
        stat.sdstate.setIndex(1);
        stat.sessionlist.setCount(20);
        stat.snamelist.setCount(20);
        stat.markerlist.setCount(12);
        for (unsigned i = 0; i < 20; ++i)
            stat.sessionlist.setItem(i, "2026-03-11 18:05:59 +11");
        for (unsigned i = 0; i < 12; ++i)
            stat.markerlist.setItem(i, "00:01:10.00");
        stat.sessions.setIndex(20);
        stat.markers.setIndex(12);
        stat.sessionpos.setIndex(3);
        stat.state.setIndex(sdrec::stateStop);
    }
    engine.waitIdle();
}

/** Counts the re-announces of the lists (the "sessions" writes that ask for them again). */
struct AnnounceCounter : ncl::ClistenCallbackHandler
{
    void listenCallback(int, ncl::Cnode*) override { ++count; }
    int64_t count = 0;
};

/** The window's content on a desktop window of its own, its pending notifications delivered. */
struct ShownWindow
{
    explicit ShownWindow(CaudioEngine& engine)
        : control(RecorderControl::width, RecorderControl::height, SdRecorderNodes::of(engine))
    {
        window.setBounds(0, 0, control.getWidth(), control.getHeight());
        window.addAndMakeVisible(control);
        window.addToDesktop(0);
        window.setVisible(true);
        for (int k = 0; k < 5; ++k)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
    }
    ~ShownWindow() { window.removeFromDesktop(); }

    juce::Component window;
    RecorderControl control;
};

void BM_SdRecorderWindowMeterTickBothFields64Meters(benchmark::State& state)
{
    keepToolkitRunning();
    zarn::test::internWindowManagerAtoms();
    BenchTree tree;
    const zarn::test::ConnectedScope connected(true);
    gui_modules::setPaletteGamma(1.0f);
    auto& engine = *tree.engine;
    readyCards(engine);
    ShownWindow shown(engine);

    std::vector<gui_modules::Meter*> meters;
    std::vector<zarn::test::RepaintRecorder*> recorders;
    for (int card = 0; card < 2; ++card)
    {
        auto* box = shown.control.getField(card).getPlayerField().getMachine().getMeterBox(0);
        if (box == nullptr || !box->isShowing())
        {
            state.SkipWithError("a card field shows no meter box");
            return;
        }
        for (int i = 0; i < SDMeterBox::meterCount; ++i)
        {
            auto& meter = box->meter(i);
            meters.push_back(&meter);
            recorders.push_back(new zarn::test::RepaintRecorder(meter));
            meter.setCachedComponentImage(recorders.back());
        }
    }

    juce::Image canvas(juce::Image::ARGB, shown.control.getWidth(), shown.control.getHeight(), true);
    auto& tick = *engine.meterTrigger;
    int frame = 0;
    int64_t requests = 0;
    int64_t pixels = 0;
    for (auto _ : state)
    {
        ++frame;
        for (size_t m = 0; m < meters.size(); ++m)
            engine.io->setOutputLevel(meters[m]->sourceIndex,
                                      -(((frame % frames) * 977 + (int) m * 1553) % (48 * 256)));
        tick.notifyChange();
        tick.dispatchPendingMessages();
        juce::Graphics g(canvas);
        for (size_t m = 0; m < meters.size(); ++m)
        {
            auto& areas = recorders[m]->areas;
            requests += (int64_t) areas.size();
            for (const auto& area : areas)
            {
                const juce::Graphics::ScopedSaveState saved(g);
                g.setOrigin(meters[m]->getScreenPosition() - shown.control.getScreenPosition());
                g.reduceClipRegion(area);
                meters[m]->paint(g);
                pixels += (int64_t) area.getWidth() * area.getHeight();
            }
            areas.clear();
        }
    }
    state.counters["meters"] = (double) meters.size();
    state.counters["repaint_rects"] = benchmark::Counter((double) requests, benchmark::Counter::kAvgIterations);
    state.counters["painted_px"] = benchmark::Counter((double) pixels, benchmark::Counter::kAvgIterations);
}

void BM_SdRecorderWindowOneSecondOfReRequests(benchmark::State& state)
{
    keepToolkitRunning();
    zarn::test::internWindowManagerAtoms();
    BenchTree tree;
    gui_modules::setPaletteGamma(1.0f);
    auto& engine = *tree.engine;
    auto& local = *engine.localControlEngine;
    readyCards(engine);
    ShownWindow shown(engine);
    // The sessions panel on card 2 shows its session and marker lists beside both fields' session lists.
    shown.control.getField(1).pressAt(20);
    for (int k = 0; k < 3; ++k)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
    if (!shown.control.getPanel().isShowing() || !shown.control.getField(0).getSessionList().isShowing())
    {
        state.SkipWithError("the lists are not on screen");
        return;
    }
    const bool wasConnected = local.isConnected();
    local.setConnected(true);
    local.recorderMessageIndex->setIndex(0);
    auto& cards = *engine.cards;
    AnnounceCounter counter;
    const ncl::Clistener first(&counter, &cards.stat(0).sessions, 0);
    const ncl::Clistener second(&counter, &cards.stat(1).sessions, 1);
    for (auto _ : state)
    {
        for (int t = 0; t < 10; ++t)
        {
            local.tickTrigger->notifyChange();
            local.tickTrigger->dispatchPendingMessages();
            for (int card = 0; card < 2; ++card)
            {
                cards.stat(card).sessions.dispatchPendingMessages();
                cards.stat(card).markers.dispatchPendingMessages();
            }
        }
    }
    local.setConnected(wasConnected);
    state.counters["announces"] = benchmark::Counter((double) counter.count, benchmark::Counter::kAvgIterations);
}
} // namespace

BENCHMARK(BM_SdRecorderWindowMeterTickBothFields64Meters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdRecorderWindowOneSecondOfReRequests)->Unit(benchmark::kMicrosecond);
