// The BRISA CHANNEL effects page: gate, equaliser and compressor of one console channel, with two five-LED ladders.
#pragma once

#include "pages/fx/FxChannelStrip.h"

/**
    Model 61. Sections GATE, EQ and DYN; the gate (extra meter 0) and the compressor (extra meter 2) each light up to
    five gain-reduction LEDs, yellow from the bottom and red at the top.
*/
class FxBrisaChannel final : public FxChannelStrip
{
public:
    explicit FxBrisaChannel(ncl::Cnode* meterTrigger = FxModelBase::meterTrigger());

    int gateLeds() const { return meterState(0); }
    int compLeds() const { return meterState(2); }

private:
    void paintMeter(juce::Graphics& g, int s, int state) override;
};
