// Timings of the response graphs: a full equaliser graph repaint at 1080 columns from the equaliser's cached curve,
// one dynamic-EQ response update, and one RTA repaint, each on a whole audio-engine tree.
#include "BenchTree.h"
#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cmoncfg.h"
#include "ae/Crtacfg.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/DynEqGraph.h"
#include "gui_modules/EqGraph.h"
#include "gui_modules/Palette.h"
#include "gui_modules/RtaGraph.h"
#include "models/dynamics/Cdynamics.h"
#include "models/eq/Cequalizer.h"
#include "models/fx/Cfx.h"
#include "support/ConnectedScope.h"
#include "support/RtaSources.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace
{
/** The toolkit, a simulated driver and a started, reset audio-engine tree, once. */
struct GraphBenchEnvironment
{
    GraphBenchEnvironment() { gui_modules::setPaletteGamma(1.0f); }

    static GraphBenchEnvironment& get()
    {
        static GraphBenchEnvironment environment;
        return environment;
    }

    BenchTree tree;
    std::unique_ptr<CaudioEngine>& engine = tree.engine;
};

/** Paints the component into an image of its size, as the window does on a repaint. */
void paintInto(juce::Component& component, juce::Image& image)
{
    juce::Graphics g(image);
    g.fillAll(juce::Colours::black);
    component.paintEntireComponent(g, true);
}

void eqGraphRepaintFromCache(benchmark::State& state)
{
    auto& environment = GraphBenchEnvironment::get();
    // The monitor EQ view's graph: 1080 columns, eight bands with handles, the grid and markers.
    auto* eq = environment.engine->config->monitor[0]->eq;
    eq->onSwitch().setIndex(1);
    eq->execText("1g=6,1f=120,2g=-4,2f=800,4g=5,4f=3k5,6g=-8,6f=9k");
    environment.engine->waitIdle();
    gui_modules::EqGraph graph(1080, 364, eq, 1, nullptr);
    graph.setBandCount(8);
    juce::Image image(juce::Image::ARGB, 1080, 364, true);
    paintInto(graph, image);
    for (auto _ : state)
    {
        paintInto(graph, image);
        benchmark::DoNotOptimize(image.getPixelAt(540, 182));
    }
}
BENCHMARK(eqGraphRepaintFromCache)->Unit(benchmark::kMicrosecond);

void dynEqGraphResponseUpdate(benchmark::State& state)
{
    auto& environment = GraphBenchEnvironment::get();
    // The dual dynamic EQ: two live bands redesigned and the live curve evaluated over 407 columns.
    auto* dyn = environment.engine->strips[50]->dynamics;
    dyn->execText("on=1,mdl=DEQ2");
    dyn->execText("1-filt=LP12,1-g=6,1-f=120,2-filt=BP,2-g=-8,2-f=4k,2-q=3");
    environment.engine->waitIdle();
    gui_modules::DynEqGraph graph(408, 220);
    graph.showGrid = true;
    graph.setDynDeq2Node(dyn, 1);
    for (auto _ : state)
    {
        graph.updateResponse();
        benchmark::DoNotOptimize(graph.getCurves().liveCurve().data());
    }
}
BENCHMARK(dynEqGraphResponseUpdate)->Unit(benchmark::kMicrosecond);

void rtaGraphRepaint(benchmark::State& state)
{
    auto& environment = GraphBenchEnvironment::get();
    auto& engine = *environment.engine;
    auto* local = engine.localControlEngine;
    const zarn::test::ConnectedScope connected(true);
    local->config->rta->eqDisplay->setIndex(2);
    auto* bands = engine.fx->rtaBuffer();
    for (int i = 0; i < ae::Cfx::rtaBandCount; ++i)
        bands[i] = (int16_t) ((-22.0 - 0.15 * i + 8.0 * std::sin(i * 0.4)) * 128.0);
    engine.fx->updateRtaDisplay();

    // A meter tick's repaint of the EQ view's analyser: 119 bars, the keyboard strip and the message test.
    gui_modules::RtaGraph graph(840, 364, local->config->rta->eqDisplay, local->config->rta->eqColour,
                                zarn::test::rtaSourcesOf(engine, &connected));
    juce::Image image(juce::Image::ARGB, 840, 364, true);
    for (auto _ : state)
    {
        paintInto(graph, image);
        benchmark::DoNotOptimize(image.getPixelAt(420, 363));
    }
}
BENCHMARK(rtaGraphRepaint)->Unit(benchmark::kMicrosecond);
} // namespace
