// The fader-layer page's scroll thumb.
#include "surface/pages/FrameSlots.h"

#include "gui_modules/Palette.h"

// Drags a box sideways and hands its final x to the release callback, if one is set.
FrameSlots::FrameSlots(Released released) : onRelease(std::move(released)) {}

void FrameSlots::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::paletteBlue).withAlpha(0.5f));
}

void FrameSlots::mouseDown(const juce::MouseEvent&)
{
    downX = getX();
    toFront(false);
}

void FrameSlots::mouseDrag(const juce::MouseEvent& e)
{
    // The distance counts from the press, so adding it to the current x would count earlier
    // movement again.
    setTopLeftPosition(downX + e.getDistanceFromDragStartX(), getY());
}

void FrameSlots::mouseUp(const juce::MouseEvent&)
{
    if (onRelease)
        onRelease(getX());
}
