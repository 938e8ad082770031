// The EXCITER page: tune, peak, zero fill, timbre, harmonics and mix, the power and dry-off switches.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxExciter final : public FxTablePage
{
public:
    enum Row : int
    {
        powerSwitch,
        tuneKnob,
        peakKnob,
        zeroFillKnob,
        timbreKnob,
        harmonicsKnob,
        mixKnob,
        dryOffSwitch
    };

    FxExciter();
};
