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

/** The component alone, painted into a transparent image of its size. */
inline juce::Image paintOf(juce::Component& component)
{
    juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g(image);
    component.paintEntireComponent(g, true);
    return image;
}

/** Whether any pixel of image has exactly colour. */
inline bool hasPixel(const juce::Image& image, juce::Colour colour)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt(x, y) == colour)
                return true;
    return false;
}
} // namespace zarn::test
