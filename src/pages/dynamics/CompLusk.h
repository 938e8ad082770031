// The Lusk Kid page: power switch and lamp, four film-strip knobs, a small bias knob and a needle.
#pragma once

#include "pages/dynamics/DynNeedlePage.h"

class CompLusk final : public DynNeedlePage
{
public:
    enum Row : int
    {
        powerSwitch,
        powerLamp,
        gainKnob,
        inputKnob,
        thresholdKnob,
        timeKnob,
        biasKnob
    };
    static const graphs::dynmeters::NeedleMeter meter;

    explicit CompLusk(ncl::Cnode* meterTick);
};
