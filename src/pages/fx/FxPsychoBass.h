// The PSYCHO BASS page: intensity, bass gain, crossover and solo, and two level needles with a held peak.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxPsychoBass final : public FxTablePage
{
public:
    enum Row : int
    {
        intensityKnob,
        bassGainKnob,
        crossoverKnob,
        soloSwitch
    };
    static const graphs::dynmeters::NeedleMeter needles[2];

    FxPsychoBass();

    int getNeedle(int i) const { return positions[i]; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;

private:
    int positions[2] = {};
    float peaks[2] = {};
};
