// The HARROW AMP page: gain, tone stack, master, output and sag knobs, the power switch on the insert and the CAB SIM
// switch with its lamp.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxHarrow final : public FxTablePage
{
public:
    enum Row : int
    {
        powerSwitch,
        cabSwitch,
        cabLamp,
        outGainKnob,
        sagKnob,
        gainKnob,
        bassKnob,
        middleKnob,
        trebleKnob,
        presenceKnob,
        masterKnob
    };

    FxHarrow();
};
