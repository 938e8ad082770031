// The OVETA 84 equaliser page: the input gain, three bands of a frequency selector with its gain knob inside, the
// mid Q switch, the EQ switch and the mix knob.
#pragma once

#include "pages/dynamics/EqTablePage.h"

class EqOveta84 final : public EqTablePage
{
public:
    enum Row : int
    {
        eqSwitch,
        midQSwitch,
        inputGainKnob,
        lfFreqSelector,
        lfGainKnob,
        midFreqSelector,
        midGainKnob,
        hfFreqSelector,
        hfGainKnob,
        mixKnob
    };
    /** Band parameters the model defines. */
    static constexpr int bandCount = 8;

    EqOveta84();
};
