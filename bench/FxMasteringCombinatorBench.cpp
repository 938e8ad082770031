// Benchmarks of the MASTERING and COMBINATOR pages: one meter trigger on the mastering page's enhancer section
// (which repaints the whole page) and on the combinator (its curves, the selected band filled), each timed from the
// trigger's notice through painting what it asked to repaint; and the mastering timer's step while the page is
// hidden. Counters give the pixels repainted per trigger and the repaint requests of the hidden page.
#include "BenchTree.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cpar.h"
#include "pages/fx/FxCombinator.h"
#include "pages/fx/FxMastering.h"
#include "support/RepaintRecorder.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;

void chooseModel(ae::Cfxunit& fx, int model)
{
    for (int row = 0; row < fx.model().getSteps(); ++row)
        if (fx.modelId(row) == model)
            fx.model().setIndex(row);
}

/** Holds the page, so the page paints without a cached image while its repaint requests land in the recorder. */
struct Holder
{
    explicit Holder(juce::Component& page)
    {
        holder.setSize(page.getWidth(), page.getHeight());
        holder.addAndMakeVisible(page);
        recorder = new zarn::test::RepaintRecorder(holder);
        holder.setCachedComponentImage(recorder);
        holder.setVisible(true);
    }
    ~Holder()
    {
        holder.setCachedComponentImage(nullptr);
        holder.removeAllChildren();
    }

    juce::Component holder;
    zarn::test::RepaintRecorder* recorder = nullptr;
};

/** Times each trigger from its notice until the page has painted every area it asked for. */
void timeTriggers(benchmark::State& state, ncl::Cnode& trigger, juce::Component& page, Holder& held)
{
    juce::Image canvas(juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    double pixels = 0;
    for (auto _ : state)
    {
        held.recorder->areas.clear();
        const auto start = Clock::now();
        trigger.notifyChange();
        while (held.recorder->areas.empty())
            juce::MessageManager::getInstance()->runDispatchLoopUntil(0);
        pixels = 0;
        for (const auto& area : held.recorder->areas)
        {
            juce::Graphics g(canvas);
            g.reduceClipRegion(area);
            page.paintEntireComponent(g, false);
            pixels += (double) area.getWidth() * area.getHeight();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["pixelsPerTrigger"] = pixels;
}

void BM_MasteringEnhancerMeterTrigger(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree(BenchTree::programRoot);
    gui_modules::setPaletteGamma(1.0f);
    auto& fx = tree.engine->fx->unit(0);
    chooseModel(fx, 64);
    tree.engine->waitIdle();
    FxMastering page(tree.engine->meterTrigger);
    page.setSlot(0);
    page.bind(nullptr, fx.genericParams());
    page.getSection().setIndex(FxMastering::enhancer);
    page.showSection();
    page.resized();
    Holder held(page);
    timeTriggers(state, *tree.engine->meterTrigger, page, held);
}
BENCHMARK(BM_MasteringEnhancerMeterTrigger)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CombinatorMeterTrigger(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree(BenchTree::programRoot);
    gui_modules::setPaletteGamma(1.0f);
    auto& fx = tree.engine->fx->unit(0);
    chooseModel(fx, 47);
    tree.engine->waitIdle();
    fx.param(4)->setIndex(2);
    tree.engine->waitIdle();
    FxCombinator page(tree.engine->meterTrigger);
    page.setSlot(0);
    page.bind(nullptr, fx.genericParams());
    page.resized();
    Holder held(page);
    timeTriggers(state, *tree.engine->meterTrigger, page, held);
}
BENCHMARK(BM_CombinatorMeterTrigger)->UseManualTime()->Unit(benchmark::kMicrosecond);

/** The reels' timer step of a page that does not show, offline with T-ON on: it turns the reels and paints nothing. */
void BM_MasteringTimerHidden(benchmark::State& state)
{
    keepToolkitRunning();
    BenchTree tree(BenchTree::programRoot);
    auto& fx = tree.engine->fx->unit(0);
    chooseModel(fx, 64);
    tree.engine->waitIdle();
    fx.param(4)->setIndex(1);
    tree.engine->waitIdle();
    FxMastering page(tree.engine->meterTrigger);
    page.setSlot(0);
    page.bind(nullptr, fx.genericParams());
    page.resized();
    Holder held(page);
    held.holder.setVisible(false);
    held.recorder->areas.clear();
    for (auto _ : state)
        page.timerCallback();
    state.counters["repaintRequests"] = (double) held.recorder->areas.size();
    state.counters["timerRunning"] = page.isTimerRunning() ? 1.0 : 0.0;
}
BENCHMARK(BM_MasteringTimerHidden)->Unit(benchmark::kNanosecond);
} // namespace
