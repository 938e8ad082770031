// The one-knob page: one gain-reduction knob and an auto-gain switch with its lamp.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class DynOneKnob final : public DynTablePage
{
public:
    enum Row : int
    {
        autoGainSwitch,
        autoGainLamp,
        gainReductionKnob
    };

    DynOneKnob();
};
