// The switches, lamps and selector keys of the effects pages, drawn from two-frame film strips of the page images.
#pragma once

#include "gui_modules/ZarnButton.h"

namespace gui_modules
{
/**
    Where frame 0 or 1 of a two-frame strip lies: side by side in a horizontal strip, one above the other in a
    vertical one (whole-number halves).
*/
juce::Rectangle<int> twoFrameStripFrame(const juce::Image& strip, int frame, bool vertical);

/** Copies frame 0 or 1 of a strip unscaled, centred in a w x h area; a larger frame overlaps both edges equally. */
void drawTwoFrameStrip(juce::Graphics& g, const juce::Image& strip, int frame, bool vertical, int w, int h);

/**
    An on/off switch or lamp: frame 1 while the parameter is not at step 0 (frame 0 with invert), frame 0 otherwise.
    A press cycles the parameter. A lamp (clickable false) neither writes nor takes clicks: they reach the component
    below it.
*/
class FxButton : public ZarnButton
{
public:
    FxButton(int width, int height, juce::Image strip, bool invert, bool clickable, bool vertical);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    /** The frame shown now. */
    int shownFrame() const { return getToggleState() == invert ? 0 : 1; }

    juce::Image strip;
    bool invert;
    bool vertical;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxButton)
};

/**
    One key of a row of selector keys on one parameter: lit while the parameter stands at valueIndex (or at the
    index it was built with), drawn from a horizontal two-frame strip. A press writes valueIndex, or releaseIndex
    when the parameter already stands there.
*/
class FxRadioButton : public ZarnButton
{
public:
    FxRadioButton(int width, int height, int valueIndex, juce::Image strip, bool invert, bool clickable);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void paint(juce::Graphics& g) override;

    int shownFrame() const { return getToggleState() == invert ? 0 : 1; }

    juce::Image strip;
    bool invert;
    int ownValueIndex;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxRadioButton)
};

/**
    A key that steps a parameter by a fixed number of steps on every press (no repeat while held), stopping at the
    ends. The owner assigns stepPar directly; until then presses do nothing. It never listens to the parameter.
*/
class FxPushButton : public juce::Component
{
public:
    FxPushButton(int width, int height, juce::Image image, int step);

    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    juce::Image image;
    ncl::Cpar* stepPar = nullptr;
    int step;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxPushButton)
};
} // namespace gui_modules
