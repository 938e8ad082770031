// The TINPOT DELAY page: time, sustain, wobble and tone, and the lamp of the insert's on switch.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxTinpot final : public FxTablePage
{
public:
    enum Row : int
    {
        onLamp,
        timeKnob,
        sustainKnob,
        wobbleKnob,
        toneKnob
    };

    FxTinpot();
};
