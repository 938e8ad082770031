// The Brisa bus page: power switch, five knobs and a needle that rests at the left.
#pragma once

#include "pages/dynamics/DynNeedlePage.h"

class CompBrisaG final : public DynNeedlePage
{
public:
    enum Row : int
    {
        powerSwitch,
        attackKnob,
        releaseKnob,
        ratioKnob,
        thresholdKnob,
        gainKnob
    };
    static const graphs::dynmeters::NeedleMeter meter;

    explicit CompBrisaG(ncl::Cnode* meterTick);
};
