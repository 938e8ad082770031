// The GRAVO 110 equaliser page: the two parametric mids with their range switches, the shelving bands with their
// selectors, the section and EQ switches, the output gain and the mix knob.
#pragma once

#include "pages/dynamics/EqTablePage.h"

class EqGravo110 final : public EqTablePage
{
public:
    enum Row : int
    {
        eqSwitch,
        peqSwitch,
        lmTimesSwitch,
        hmTimesSwitch,
        shelvingSwitch,
        lmGainKnob,
        lmFreqKnob,
        lmQKnob,
        hmGainKnob,
        hmFreqKnob,
        hmQKnob,
        lfFreqSelector,
        lfGainKnob,
        hfFreqSelector,
        hfGainKnob,
        mixKnob,
        gainKnob
    };
    /** Band parameters the model defines. */
    static constexpr int bandCount = 15;

    EqGravo110();
};
