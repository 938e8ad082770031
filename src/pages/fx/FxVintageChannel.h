// The VINTAGE CHANNEL effects page: limiting amplifier, two passive equalisers and leveling amplifier, each amplifier
// with a gain-reduction needle that is dimmed while it is switched off.
#pragma once

#include "pages/fx/FxChannelStrip.h"

/**
    Model 62. Sections DYN, EQ and LVL; the limiting amplifier (extra meter 0) and the leveling amplifier (extra
    meter 2) each move a needle by the cubic needle law, drawn dimmed while the section's on switch is off or before
    the first bind.
*/
class FxVintageChannel final : public FxChannelStrip
{
public:
    explicit FxVintageChannel(ncl::Cnode* meterTrigger = FxModelBase::meterTrigger());

    int limNeedle() const { return meterState(0); }
    int levNeedle() const { return meterState(2); }

private:
    void paintMeter(juce::Graphics& g, int s, int state) override;
};
