// The OVETA CHANNEL effects page: gate, four-band equaliser and compressor-limiter, with a gate ladder and a needle.
#pragma once

#include "pages/fx/FxChannelStrip.h"

/**
    Model 60. Sections GATE, EQ and DYN; the gate (extra meter 0) lights up to nine green LEDs, the compressor
    (extra meter 2) moves a needle whose pivot lies below its window.
*/
class FxOvetaChannel final : public FxChannelStrip
{
public:
    explicit FxOvetaChannel(ncl::Cnode* meterTrigger = FxModelBase::meterTrigger());

    int gateLeds() const { return meterState(0); }
    int compNeedle() const { return meterState(2); }

private:
    void paintMeter(juce::Graphics& g, int s, int state) override;
};
