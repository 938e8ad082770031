// The MOOD FILTER page: filter base, type, slope with its two lamps, resonance and drive, the envelope and the LFO.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxMoodFilter final : public FxTablePage
{
public:
    enum Row : int
    {
        slopeSwitch,
        slope12Lamp,
        slope24Lamp,
        baseKnob,
        typeKnob,
        resoKnob,
        driveKnob,
        envKnob,
        attackKnob,
        holdKnob,
        releaseKnob,
        mixKnob,
        lfoKnob,
        speedKnob,
        phaseKnob,
        waveKnob
    };

    FxMoodFilter();
};
