// The Mosk3 page: power and auto switches, five knobs, and a needle that the dark state covers.
#pragma once

#include "pages/dynamics/DynNeedlePage.h"

class CompMosk3 final : public DynNeedlePage
{
public:
    enum Row : int
    {
        powerSwitch,
        autoSwitch,
        attackKnob,
        releaseKnob,
        ratioKnob,
        thresholdKnob,
        gainKnob
    };
    static const graphs::dynmeters::NeedleMeter meter;
    /** The strip under the window that the dark state shades. */
    static inline const juce::Rectangle<int> darkStrip{715, 169, 140, 31};

    explicit CompMosk3(ncl::Cnode* meterTick);

protected:
    void paintDarkOverlay(juce::Graphics& g) override;
};
