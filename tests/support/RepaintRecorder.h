// Stands in for a component's cached image and keeps the areas it asks to repaint, for tests and benchmarks that
// check what a change repaints without a screen.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <set>
#include <tuple>
#include <vector>

namespace zarn::test
{
/**
    Installed with component.setCachedComponentImage(new RepaintRecorder(component)) (the component owns it; the
    installation itself asks for one whole repaint). Every repaint request lands in areas and goes no further.
*/
struct RepaintRecorder : juce::CachedComponentImage
{
    explicit RepaintRecorder(juce::Component& c) : component(c) {}

    void paint(juce::Graphics&) override {}
    bool invalidateAll() override
    {
        areas.push_back(component.getLocalBounds());
        return false;
    }
    bool invalidate(const juce::Rectangle<int>& area) override
    {
        areas.push_back(area);
        return false;
    }
    void releaseResources() override {}

    juce::Component& component;
    std::vector<juce::Rectangle<int>> areas;
};

/** Repainted areas as a set, for comparing what a change repaints regardless of order and repeats. */
struct AreaOrder
{
    bool operator()(const juce::Rectangle<int>& a, const juce::Rectangle<int>& b) const
    {
        return std::make_tuple(a.getX(), a.getY(), a.getWidth(), a.getHeight()) <
               std::make_tuple(b.getX(), b.getY(), b.getWidth(), b.getHeight());
    }
};
using AreaSet = std::set<juce::Rectangle<int>, AreaOrder>;
} // namespace zarn::test
