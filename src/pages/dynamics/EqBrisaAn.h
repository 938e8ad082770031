// The BRISA ANALOGUE equaliser page: gain, frequency and Q knobs of four bands, the two range switches with
// their lamps, the EQ switch with its lamp and the mix knob.
#pragma once

#include "pages/dynamics/EqTablePage.h"

class EqBrisaAn final : public EqTablePage
{
public:
    enum Row : int
    {
        lmDivideSwitch,
        lmDivideLamp,
        hmTimesSwitch,
        hmTimesLamp,
        eqSwitch,
        eqLamp,
        mixKnob,
        loGainKnob,
        loFreqKnob,
        lmGainKnob,
        lmQKnob,
        lmFreqKnob,
        hmGainKnob,
        hmQKnob,
        hmFreqKnob,
        hfGainKnob,
        hfFreqKnob
    };
    /** Band parameters the model defines. */
    static constexpr int bandCount = 12;

    EqBrisaAn();
};
