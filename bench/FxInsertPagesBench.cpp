// The cost of one meter tick on the imager, pitch correction and sub-bass pages: the tick with levels that change on
// every round, and the painting of the rectangles it marks, into an image of the page's size.
#include "BenchTree.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "pages/fx/FxPitchFix.h"
#include "pages/fx/FxSubMonster.h"
#include "pages/fx/FxVelvetImg.h"
#include "support/ConnectedScope.h"

#include <benchmark/benchmark.h>

namespace
{
/** What a round sets in the unit's meters: loud or quiet, so every count, arc and bar moves each time. */
void setLevels(ae::Cfxunit& unit, bool loud)
{
    const int level = loud ? 0 : -30 * 256;
    unit.setInputMeters(level, level);
    unit.setOutputMeters(level, level);
    unit.setExtraMeter(0, loud ? 2060 : 2036);
    unit.setExtraMeter(1, loud ? 2048 : 5 * 2048);
    unit.setExtraMeter(2, loud ? 6400 : 6327);
    unit.setExtraMeter(3, loud ? 2048 : 64);
    unit.setExtraMeter(4, loud ? 2048 : 0);
}

/** One meter tick on a page of unit 0, then the painting of what it marked for repainting. */
template <typename Page> void timeMeterTick(benchmark::State& state, const juce::RectangleList<int>& marked)
{
    keepToolkitRunning();
    BenchTree tree{BenchTree::programRoot};
    gui_modules::setPaletteGamma(1.0f);
    const zarn::test::ConnectedScope connected;
    auto& unit = tree.engine->fx->unit(0);
    Page page;
    page.setSlot(0);
    page.bind(nullptr, unit.genericParams());
    page.resized();
    juce::Image canvas(juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    bool loud = false;
    for (auto _ : state)
    {
        setLevels(unit, loud = !loud);
        page.listenCallback(FxTablePage::meterTickTag, nullptr);
        juce::Graphics g(canvas);
        g.reduceClipRegion(marked);
        page.paintEntireComponent(g, false);
    }
}

void BM_VelvetImagerMeterTick(benchmark::State& state)
{
    juce::RectangleList<int> marked;
    for (const auto& area :
         {FxVelvetImg::inputArea, FxVelvetImg::outputArea, FxVelvetImg::extraArea, FxVelvetImg::correlationArea})
        marked.add(area);
    timeMeterTick<FxVelvetImg>(state, marked);
}
void BM_PitchFixMeterTick(benchmark::State& state)
{
    juce::RectangleList<int> marked(FxPitchFix::arcArea);
    marked.add(FxPitchFix::markerArea);
    timeMeterTick<FxPitchFix>(state, marked);
}
void BM_SubMonsterMeterTick(benchmark::State& state)
{
    juce::RectangleList<int> marked;
    for (int k = 0; k < FxSubMonster::bands; ++k)
        marked.add(FxSubMonster::barArea(k));
    timeMeterTick<FxSubMonster>(state, marked);
}
BENCHMARK(BM_VelvetImagerMeterTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PitchFixMeterTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubMonsterMeterTick)->Unit(benchmark::kMicrosecond);
} // namespace
