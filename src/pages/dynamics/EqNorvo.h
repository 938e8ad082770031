// The NORVO equaliser page: the two sections of the unit, each with its on switch and lamp, boost, cut and
// frequency controls. It has no EQ switch and no mix control of its own.
#pragma once

#include "pages/dynamics/EqTablePage.h"

class EqNorvo final : public EqTablePage
{
public:
    enum Row : int
    {
        eq5Switch,
        eq5Lamp,
        eq1Switch,
        eq1Lamp,
        eq5LfFreqSelector,
        midFreqSelector,
        eq5HfFreqSelector,
        lfAttKnob,
        eq1LfFreqSelector,
        hfWidthKnob,
        eq1HfFreqSelector,
        hfAttKnob,
        lmBoostKnob,
        midDipKnob,
        hmBoostKnob,
        lfBoostKnob,
        hfBoostKnob,
        hfAttFreqSelector
    };
    /** Band parameters the model defines. */
    static constexpr int bandCount = 16;

    EqNorvo();
};
