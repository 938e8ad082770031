// The fader of the effects pages: a cap image riding along its travel, with an optional value label.
#pragma once

#include "gui_modules/Fader.h"
#include "gui_modules/FxLabelModes.h"
#include "gui_modules/TextLabel.h"

namespace gui_modules
{
/**
    A Fader of type 7 (no parameter, no value box, mouse enabled) that draws a cap image instead of a track. Pages
    bind it with setParameter. Orientation 0 moves the cap vertically over height - 2 x margin pixels; orientation 1
    horizontally over width - 2 x margin and drags horizontally; any other orientation draws no cap (travel 100).

    Label modes: 0 none; 1 at the top and 2 at the bottom, shown while highlighted; 3 at the top and 4 at the
    bottom, always shown. The label shows the formatted value, with its unit when the fader is 49 or more wide.
*/
class FxFader : public Fader, public FxLabelModes
{
public:
    /** How the cap rides; every code from noCap on draws none (travel 100). */
    enum Orientation : int
    {
        verticalCap = 0,
        horizontalCap = 1,
        noCap = 2
    };

    FxFader(int width, int height, juce::Image cap, int margin, int orientation, int reserved, int labelMode,
            int labelOffsetY);
    ~FxFader() override;

    void listenCallback(int tag, ncl::Cnode* node) override;
    void setHighlighted(bool on) override;
    void paint(juce::Graphics& g) override;

    /** Position of the cap in pixels along its travel, 0 to capTravel - 1. */
    int getCapPosition() const { return capPositionPixels; }
    int getCapTravel() const { return capTravel; }
    /** The value label, or null in label mode 0. */
    TextLabel* getLabel() const { return label.get(); }

    /** Replaces the cap the fader draws (a page that shares one fader between parameters marks them so); repaints. */
    void setCapImage(juce::Image image);
    const juce::Image& getCapImage() const { return cap; }

    const int orientation;
    const int margin;
    const int labelMode;
    juce::Colour highlightColour;

private:
    juce::Image cap;
    int capPositionPixels = 0;
    int capTravel = 0;
    std::unique_ptr<TextLabel> label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxFader)
};
} // namespace gui_modules
