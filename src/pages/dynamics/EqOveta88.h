// The OVETA 88 FORMANT equaliser page: two rows of band knobs, the shape and Q switches of the outer bands, the
// EQ switch and the mix knob.
#pragma once

#include "pages/dynamics/EqTablePage.h"

class EqOveta88 final : public EqTablePage
{
public:
    enum Row : int
    {
        eqSwitch,
        lfTypeSwitch,
        lfQSwitch,
        hfTypeSwitch,
        hfQSwitch,
        lfFreqKnob,
        lfGainKnob,
        lmGainKnob,
        hmGainKnob,
        hfGainKnob,
        hfFreqKnob,
        lmQKnob,
        lmFreqKnob,
        hmFreqKnob,
        hmQKnob,
        mixKnob
    };
    /** Band parameters the model defines. */
    static constexpr int bandCount = 14;

    EqOveta88();
};
