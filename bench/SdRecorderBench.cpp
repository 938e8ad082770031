// Benchmark of the SD recorder's tape machine: one meter tick with a linked machine recording, which moves its 64
// meters (both cards' outputs) and paints the segments that changed. Needs a display for the meters to be showing:
// run under xvfb-run.
#include "BenchTree.h"
#include "ae/Ccards.h"
#include "ae/Cio.h"
#include "gui_modules/Palette.h"
#include "recorder/BandMaschine.h"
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
constexpr int metersShown = 2 * SDMeterBox::meterCount;

void BM_SdTapeMachineMeterTickLinked64Meters(benchmark::State& state)
{
    keepToolkitRunning();
    zarn::test::internWindowManagerAtoms();
    BenchTree tree;
    const zarn::test::ConnectedScope connected(true);
    gui_modules::setPaletteGamma(1.0f);
    auto& engine = *tree.engine;
    auto& cards = *engine.cards;
    cards.meters.setIndex(1);
    cards.stat(0).state.setIndex(sdrec::stateRec);
    engine.waitIdle();

    juce::Component window;
    BandMaschine machine(1244, 204, 0, true, SdRecorderNodes::of(engine));
    cards.meters.dispatchPendingMessages();
    cards.stat(0).state.dispatchPendingMessages();
    window.setBounds(0, 0, machine.getWidth(), machine.getHeight());
    window.addAndMakeVisible(machine);
    window.addToDesktop(0);
    window.setVisible(true);

    std::vector<gui_modules::Meter*> meters;
    std::vector<zarn::test::RepaintRecorder*> recorders;
    for (int box = 0; box < 2; ++box)
        for (int i = 0; i < SDMeterBox::meterCount; ++i)
        {
            auto& meter = machine.getMeterBox(box)->meter(i);
            meters.push_back(&meter);
            recorders.push_back(new zarn::test::RepaintRecorder(meter));
            meter.setCachedComponentImage(recorders.back());
        }
    if (meters.front()->sourceIndex != 240 || meters.back()->sourceIndex != 303)
    {
        state.SkipWithError("the machine does not meter the cards' outputs");
        return;
    }

    juce::Image canvas(juce::Image::ARGB, machine.getWidth(), machine.getHeight(), true);
    auto& tick = *engine.meterTrigger;
    int frame = 0;
    int64_t requests = 0;
    int64_t pixels = 0;
    for (auto _ : state)
    {
        ++frame;
        for (int m = 0; m < metersShown; ++m)
            engine.io->setOutputLevel(meters[(size_t) m]->sourceIndex,
                                      -(((frame % frames) * 977 + m * 1553) % (48 * 256)));
        tick.notifyChange();
        tick.dispatchPendingMessages();
        juce::Graphics g(canvas);
        for (int m = 0; m < metersShown; ++m)
        {
            auto& areas = recorders[(size_t) m]->areas;
            requests += (int64_t) areas.size();
            for (const auto& area : areas)
            {
                const juce::Graphics::ScopedSaveState saved(g);
                g.setOrigin(meters[(size_t) m]->getParentComponent()->getPosition() +
                            meters[(size_t) m]->getPosition());
                g.reduceClipRegion(area);
                meters[(size_t) m]->paint(g);
                pixels += (int64_t) area.getWidth() * area.getHeight();
            }
            areas.clear();
        }
    }
    state.counters["repaint_rects"] = benchmark::Counter((double) requests, benchmark::Counter::kAvgIterations);
    state.counters["painted_px"] = benchmark::Counter((double) pixels, benchmark::Counter::kAvgIterations);
    window.removeFromDesktop();
}
} // namespace

BENCHMARK(BM_SdTapeMachineMeterTickLinked64Meters)->Unit(benchmark::kMicrosecond);
