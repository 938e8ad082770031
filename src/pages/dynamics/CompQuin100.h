// The Quin100 page: five knobs, a power lamp that only shows the on switch, and a needle.
#pragma once

#include "pages/dynamics/DynNeedlePage.h"

class CompQuin100 final : public DynNeedlePage
{
public:
    enum Row : int
    {
        attackKnob,
        releaseKnob,
        gainKnob,
        gainReductionKnob,
        mixKnob,
        powerLamp
    };
    static const graphs::dynmeters::NeedleMeter meter;
    static constexpr juce::Point<int> darkOverlay{437, 63};

    explicit CompQuin100(ncl::Cnode* meterTick);

protected:
    void paintDarkOverlay(juce::Graphics& g) override;
};
