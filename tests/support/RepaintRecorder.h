// Stands in for a component's cached image and keeps the areas it asks to repaint, for tests and benchmarks that
// check what a change repaints without a screen.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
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
} // namespace zarn::test
