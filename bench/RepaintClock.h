// The benchmarks' stand-in for a view's cached image: it notes when the last repaint request of the view or a child
// came, so that a selection change is timed to the last repaint it causes; and the timing loop of a view's selection
// changes.
#pragma once

#include "ncl/Cpar.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <juce_gui_basics/juce_gui_basics.h>

struct RepaintClock : juce::CachedComponentImage
{
    using Clock = std::chrono::steady_clock;

    void paint(juce::Graphics&) override {}
    bool invalidateAll() override { return note(); }
    bool invalidate(const juce::Rectangle<int>&) override { return note(); }
    void releaseResources() override {}

    bool note()
    {
        last = Clock::now();
        ++requests;
        return false;
    }

    Clock::time_point last;
    int requests = 0;
};

/**
    Times each iteration of state as one selection change of a shown view: "selidx" turns between channels 1 and 2,
    and the time runs from the write to the last repaint request it causes. Notes the repaints of the last change.
*/
inline void timeSelectionChanges(benchmark::State& state, juce::Component& view, ncl::Cpar& selection)
{
    using Clock = RepaintClock::Clock;
    view.setVisible(true);
    auto* clock = new RepaintClock;
    view.setCachedComponentImage(clock);
    const auto settle = []
    {
        for (int k = 0; k < 3; ++k)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
    };
    settle();
    int k = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        clock->requests = 0;
        selection.setIndex(++k % 2, ncl::noForce, ncl::editorSource);
        settle();
        state.SetIterationTime(std::chrono::duration<double>(clock->last - start).count());
    }
    state.counters["repaints"] = (double) clock->requests;
}
