// The REVERSE REVERB page: eight knobs, a readout of the knob pressed last and eight output lamps.
#pragma once

#include "pages/fx/FxLampReverbPage.h"

/** Shows RISE after every bind; its meter level is worked in double precision and kept as a float. */
class FxReverseReverb final : public FxLampReverbPage
{
public:
    enum Row : int
    {
        lowCutRow,
        highFreqRow,
        highGainRow,
        preDelayRow,
        decayRow,
        riseRow,
        spreadRow,
        diffusionRow
    };

    FxReverseReverb();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxReverseReverb)
};
