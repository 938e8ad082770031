// The TAVI 560 GEQ equaliser page: ten band faders, the output gain and mix knobs, the EQ switch with its lamp.
#pragma once

#include "pages/dynamics/EqTablePage.h"

class EqTavi560 final : public EqTablePage
{
public:
    enum Row : int
    {
        eqSwitch,
        eqLamp,
        firstFader,
        lastFader = firstFader + 9,
        gainKnob,
        mixKnob
    };
    /** Band parameters the model defines: the gain, then the ten bands from 31 Hz to 16 kHz. */
    static constexpr int bandCount = 11;

    EqTavi560();

    /** Binds as every table page does, then gives each fader the middle step of its band as double-click value. */
    void bind(ncl::Cpar* on, ncl::Cpar* mix, ncl::Cpar** bandParams) override;
};
