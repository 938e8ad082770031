// The Varo leveler page: power and mode switches, gain and peak knobs, and a needle.
#pragma once

#include "pages/dynamics/DynNeedlePage.h"

class CompVaro final : public DynNeedlePage
{
public:
    enum Row : int
    {
        powerSwitch,
        modeSwitch,
        gainKnob,
        peakKnob
    };
    static const graphs::dynmeters::NeedleMeter meter;

    explicit CompVaro(ncl::Cnode* meterTick);
};
