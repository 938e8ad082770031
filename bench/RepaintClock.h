// The benchmarks' stand-in for a component's cached image: it notes when the last repaint request came, so that a
// benchmark can time a change up to the last repaint it causes.
#pragma once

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
