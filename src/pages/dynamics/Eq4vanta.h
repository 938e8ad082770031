// The VANTA EQ4 equaliser page: six band knobs in a zig-zag, the air mode selector, the AUTO switch and the EQ
// switch, each switch with its green lamp. It has no mix control.
#pragma once

#include "pages/dynamics/EqTablePage.h"

class Eq4vanta final : public EqTablePage
{
public:
    enum Row : int
    {
        eqSwitch,
        eqLamp,
        autoSwitch,
        autoLamp,
        subKnob,
        knob40,
        knob160,
        knob650,
        knob2k5,
        airKnob,
        airModeSelector
    };
    /** Band parameters the model defines. */
    static constexpr int bandCount = 8;

    Eq4vanta();
};
