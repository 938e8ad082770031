// The ULTRA ENHANCER page: band gains and frequencies, stereo and mono levels and pans, solo, and two level needles.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxEnhancer final : public FxTablePage
{
public:
    enum Row : int
    {
        stereoLevelKnob,
        spreadKnob,
        monoLevelKnob,
        stereoPanKnob,
        monoPanKnob,
        bassGainKnob,
        midGainKnob,
        highGainKnob,
        gainKnob,
        soloSwitch,
        soloLamp,
        bassFrequencyKnob,
        midQKnob,
        highFrequencyKnob
    };
    /** The left needle follows ST LVL, the right one MONO LVL. */
    static const graphs::dynmeters::NeedleMeter needles[2];

    FxEnhancer();

    int getNeedle(int i) const { return positions[i]; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;

private:
    int positions[2] = {};
    float smoothed[2] = {};
};
