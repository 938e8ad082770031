// The page of the RVX3 REVERB: a panel taller than the page that slides between its parameter screen and its
// faders and preset browser as the unit's VIEW changes.
#pragma once

#include "gui_modules/BindingSet.h"
#include "ncl/Cpar.h"
#include "pages/fx/FxModelBase.h"
#include "pages/fx/FxRvx3Frame.h"

/**
    VIEW on shows the screen with the selected tab's page, VIEW off the lower half of the frame; a change of view
    slides the frame 48 pixels every 50 ms. The selected tab is the page's own (never saved or sent). The page draws
    nothing itself: the frame covers it.

    The slide timer keeps ticking once the frame rests, each tick returning at once without a repaint.
*/
class FxRvx3Reverb final : public FxModelBase, private juce::Timer
{
public:
    static constexpr int slideIntervalMs = 50;

    FxRvx3Reverb();
    ~FxRvx3Reverb() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    /** One step of the slide toward the view's resting place. */
    void timerCallback() override;

    FxRvx3Frame& getFrame() { return frame; }
    ncl::CparInt& getTabIndex() { return tabIndex; }
    int getViewOffset() const { return viewOffset; }
    int getViewTarget() const { return viewTarget; }
    bool isSliding() const { return isTimerRunning(); }
    /** The slide steps taken so far, at rest too: how many of its own periods the page has seen. */
    int getSlideSteps() const { return slideSteps; }

private:
    void viewOrTabChanged();

    ncl::CparInt tabIndex{nullptr};
    FxRvx3Frame frame;
    int viewOffset = rvx3rules::startOffset(pageHeight);
    int viewTarget = rvx3rules::lowerViewOffset(pageHeight);
    int slideSteps = 0;
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxRvx3Reverb)
};
