// Benchmarks of the setup pages: one refresh of the audio page's 48 input-select dots and 6 AES50 counters with the
// areas it asks to repaint painted, and one change of the GREY COLORS preference until the main window's content
// has repainted. Both paint offscreen, as the window would.
#include "BenchTree.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Ciostat.h"
#include "ae/Cstat.h"
#include "app/MainComponent.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "gui_modules/Palette.h"
#include "setup/SetupAudio.h"
#include "support/ConsoleLines.h"
#include "support/RepaintRecorder.h"
#include "support/ScopedHome.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
using zarn::test::ConsoleLines;
using zarn::test::ScopedHome;

/** Paints area of the component into g as the window would: the component, then its children over it. */
void paintArea(juce::Graphics& g, juce::Component& component, juce::Rectangle<int> area)
{
    const juce::Graphics::ScopedSaveState whole(g);
    g.reduceClipRegion(area);
    component.paint(g);
    for (auto* child : component.getChildren())
    {
        if (!child->isVisible() || !child->getBounds().intersects(area))
            continue;
        const juce::Graphics::ScopedSaveState one(g);
        g.setOrigin(child->getPosition());
        g.reduceClipRegion(child->getLocalBounds());
        child->paintEntireComponent(g, false);
    }
}

/**
    The audio page refreshed from the tree as its tick does, and the areas it asked to repaint painted. Argument 0:
    nothing changed since the last refresh; 1: every strip's input and every counter changed, so that all 48 dots
    and 6 counters repaint.
*/
void BM_AudioPageRefresh(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ScopedHome home;
    ConsoleLines quiet(ConsoleLines::discard);
    startEngine();
    {
        SetupAudio page;
        page.setSize(1098, 388);
        page.setVisible(true);
        auto* recorder = new zarn::test::RepaintRecorder(page);
        page.setCachedComponentImage(recorder);
        juce::Image canvas(juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
        juce::Graphics g(canvas);

        const bool changing = state.range(0) == 1;
        int n = 0;
        int64_t requests = 0;
        for (auto _ : state)
        {
            if (changing)
            {
                state.PauseTiming();
                ++n;
                for (int strip = 0; strip < console::strips::inputs.count; ++strip)
                    audioEngine->strips[strip]->input->altsrc->setIndex(n % 2);
                for (auto* port : audioEngine->stat->portStatus)
                {
                    auto& counters = *dynamic_cast<ae::Ciostat*>(port);
                    counters.correctedErrors->setInt(n % 2, ncl::force, 1);
                    counters.uncorrectedErrors->setInt(n % 2, ncl::force, 1);
                }
                recorder->areas.clear();
                state.ResumeTiming();
            }
            page.refresh();
            requests += (int64_t) recorder->areas.size();
            for (const auto& area : recorder->areas)
                paintArea(g, page, area);
            recorder->areas.clear();
        }
        state.counters["repaint_rects"] = benchmark::Counter((double) requests, benchmark::Counter::kAvgIterations);
    }
    stopEngine();
}
BENCHMARK(BM_AudioPageRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/**
    GREY COLORS changed: from the preference's change notice, through the palette's new greys, until the whole of
    the main window's content, 1400 x 1000, has repainted.
*/
void BM_GammaChangeUntilTheMainWindowRepainted(benchmark::State& state)
{
    keepToolkitRunning();
    ScopedHome home;
    ConsoleLines quiet(ConsoleLines::discard);
    juce::ApplicationCommandManager commands;
    {
        juce::DocumentWindow window("ZARN-Edit", juce::Colours::black, 0, false);
        MainComponent content(window, commands);
        auto& gamma = *CcontrolEngine::getLocal()->localPrefs->gamma;
        juce::Image canvas(juce::Image::ARGB, content.getWidth(), content.getHeight(), true);
        juce::Graphics g(canvas);

        const auto greyAt = [&gamma](float value)
        {
            gamma.setValue(value);
            gamma.dispatchPendingMessages();
            return gui_modules::paletteColour(gui_modules::grey2);
        };
        if (greyAt(0.9f) == greyAt(1.1f))
            state.SkipWithError("the palette does not follow the preference");

        int n = 0;
        for (auto _ : state)
        {
            gamma.setValue(++n % 2 == 0 ? 0.9f : 1.1f);
            gamma.dispatchPendingMessages();
            content.paintEntireComponent(g, true);
        }
        gamma.setValue(1.0f);
    }
    stopEngine();
}
BENCHMARK(BM_GammaChangeUntilTheMainWindowRepainted)->Unit(benchmark::kMillisecond);
} // namespace
