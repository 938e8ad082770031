// The BUS CHANNEL effects page: warmth stage, three-band equaliser on dual-concentric knobs and bus compressor.
#pragma once

#include "pages/fx/FxChannelStrip.h"

/**
    Model 63. Sections WARM, EQ and DYN; only the compressor (extra meter 0, shown in DYN) has a meter, a needle
    drawn dimmed while D-ON is off or before the first bind. Each equaliser band's gain knob lies on top of the
    centre of its frequency knob and takes the clicks there.
*/
class FxBusChannel final : public FxChannelStrip
{
public:
    explicit FxBusChannel(ncl::Cnode* meterTrigger = FxModelBase::meterTrigger());

    int compNeedle() const { return meterState(2); }

private:
    void paintMeter(juce::Graphics& g, int s, int state) override;
};
