// Benchmarks of the channel editor page with all fourteen views built as plain panels, so that the page's own cost
// shows: a selection change and a page change, each timed from the write to the last view's selection callback.
#include "BenchTree.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "views/HomeView.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;

/** A plain channel view that notes when its selection callback last ran. */
class TimedView : public juce::Component
{
public:
    explicit TimedView(ncl::Cpar& selection)
    {
        setSize(channelViewWidth, channelViewHeight);
        bindings.bindQuietly(0, &selection, [this] { last = Clock::now(); });
    }

    Clock::time_point last;

private:
    gui_modules::BindingSet bindings;
};

/** The page with every view built; argument 0 times a selection change, 1 a page change. */
void BM_HomeViewChange(benchmark::State& state)
{
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    auto& local = *CcontrolEngine::getLocal();
    std::vector<TimedView*> views;
    juce::Component main;
    HomeView home(main,
                  [&](int, juce::Component&) -> std::unique_ptr<juce::Component>
                  {
                      auto view = std::make_unique<TimedView>(*local.selectedStrip);
                      views.push_back(view.get());
                      return view;
                  });
    const auto settle = [] { juce::MessageManager::getInstance()->runDispatchLoopUntil(5); };
    for (int p = 0; p < channelViewCount; ++p)
    {
        local.pageIndex->setIndex(p);
        settle();
    }
    const bool pageChange = state.range(0) == 1;
    int k = 0;
    for (auto _ : state)
    {
        ++k;
        const auto start = Clock::now();
        if (pageChange)
            local.pageIndex->setIndex(k % 2 == 0 ? 4 : 0, ncl::noForce, ncl::editorSource);
        else
            local.selectedStrip->setIndex(k % 76, ncl::noForce, ncl::editorSource);
        const auto reached = [&]
        {
            for (auto* view : views)
                if (view->last < start)
                    return false;
            return true;
        };
        while (!reached())
            juce::MessageManager::getInstance()->runDispatchLoopUntil(0);
        Clock::time_point last = start;
        for (auto* view : views)
            last = std::max(last, view->last);
        state.SetIterationTime(std::chrono::duration<double>(last - start).count());
    }
    state.counters["views"] = (double) views.size();
}
BENCHMARK(BM_HomeViewChange)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
