// The ROTARY SPEAKER page: the three-position speed lever, rotor speeds, balance, distance, mix and accelerations.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxRotarySpeaker final : public FxTablePage
{
public:
    enum Row : int
    {
        speedSwitch,
        loSpeedKnob,
        hiSpeedKnob,
        balanceKnob,
        mixKnob,
        distanceKnob,
        drumAccelKnob,
        hornAccelKnob
    };

    FxRotarySpeaker();
};
