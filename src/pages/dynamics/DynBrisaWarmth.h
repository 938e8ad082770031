// The Brisa warmth page: an on switch with its lamp and five knobs; it shows no meter.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class DynBrisaWarmth final : public DynTablePage
{
public:
    enum Row : int
    {
        onSwitch,
        onLamp,
        harmonicsKnob,
        driveKnob,
        trimKnob,
        colorKnob,
        mixKnob
    };

    DynBrisaWarmth();
};
