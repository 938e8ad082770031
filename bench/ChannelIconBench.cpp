// Benchmarks of the channel icons: 1,000 icons drawn at 32, 48 and 64 pixels from the warm image cache, as a page
// of strips or the icon selector draws them, and the first icon of a category, which draws its picture strip.
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
using DrawIcon = void (*)(juce::Graphics&, int, int, int, juce::Colour);

constexpr int callsPerIteration = 1000;

DrawIcon drawingOf(int pixels)
{
    return pixels == 32   ? strips::drawChannelIcon
           : pixels == 48 ? strips::drawChannelIconLarge
                          : strips::drawChannelIcon64;
}

/** Icon n of the 125 in catalogue order. */
int iconNumber(int n)
{
    for (int category = 0; category < strips::iconCategoryCount; ++category)
    {
        if (n < strips::iconCategorySize(category))
            return category * 100 + n;
        n -= strips::iconCategorySize(category);
    }
    return 0;
}

/** 1,000 calls over every icon in turn, each into its own square of a canvas, after every strip is drawn once. */
void BM_DrawChannelIconWarm(benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    const int pixels = (int) state.range(0);
    const auto draw = drawingOf(pixels);
    juce::Image canvas(juce::Image::ARGB, pixels * 10, pixels * 10, true);
    juce::Graphics g(canvas);
    for (int category = 0; category < strips::iconCategoryCount; ++category)
        draw(g, 0, 0, category * 100, juce::Colours::white);

    const juce::Colour colour(0xffe0e0e0);
    for (auto _ : state)
        for (int k = 0; k < callsPerIteration; ++k)
            draw(g, pixels * (k % 10), pixels * (k / 10 % 10), iconNumber(k % resources::channelIconCount), colour);
    benchmark::DoNotOptimize(canvas.getPixelAt(0, 0));
    state.SetItemsProcessed(state.iterations() * callsPerIteration);
}
BENCHMARK(BM_DrawChannelIconWarm)->Arg(32)->Arg(48)->Arg(64)->Unit(benchmark::kMicrosecond);

/** The first call for a category's strip after the cache is emptied: the strip is drawn, then one cell copied. */
void BM_DrawChannelIconFirstCallPerStrip(benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    const int pixels = (int) state.range(0);
    const int category = (int) state.range(1);
    const auto draw = drawingOf(pixels);
    juce::Image canvas(juce::Image::ARGB, pixels, pixels, true);
    juce::Graphics g(canvas);
    for (auto _ : state)
    {
        state.PauseTiming();
        resources::releaseImages();
        state.ResumeTiming();
        draw(g, 0, 0, category * 100 + 1, juce::Colours::white);
    }
    benchmark::DoNotOptimize(canvas.getPixelAt(0, 0));
}
BENCHMARK(BM_DrawChannelIconFirstCallPerStrip)
    ->ArgsProduct({{32, 48, 64}, {0, 1, 2, 3, 4, 5, 6}})
    ->ArgNames({"px", "category"})
    ->Unit(benchmark::kMillisecond);
} // namespace
