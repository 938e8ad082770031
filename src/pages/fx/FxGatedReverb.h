// The GATED REVERB page: nine knobs, a readout of the knob pressed last and eight output lamps.
#pragma once

#include "pages/fx/FxLampReverbPage.h"

/** Shows DECAY after every bind; its meter level is worked in single precision. */
class FxGatedReverb final : public FxLampReverbPage
{
public:
    enum Row : int
    {
        preDelayRow,
        attackRow,
        decayRow,
        densityRow,
        diffusionRow,
        spreadRow,
        lowCutRow,
        highFreqRow,
        highGainRow
    };

    FxGatedReverb();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxGatedReverb)
};
