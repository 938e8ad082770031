// The BLUE PLATE page: a plate reverb's front panel with six knobs, five selector keys and two displays that show the
// control touched last.
#pragma once

#include "pages/fx/FxPanelReverb.h"

/**
    The left display shows DECAY, PRE DLY, SIZE and DIFFUSION, the right one the remaining parameters; every bind
    starts them on DECAY and DAMPING.
*/
class FxPlateReverb final : public FxPanelReverb
{
public:
    enum Param : int
    {
        preDelayParam = 0,
        sizeParam = 1,
        decayParam = 2,
        bassMultParam = 3,
        dampingParam = 4,
        lowCutParam = 5,
        highCutParam = 6,
        crossoverParam = 7,
        modDepthParam = 8,
        modSpeedParam = 9,
        diffusionParam = 10
    };
    /** The unit text of DECAY, which shows seconds without the parameter's own spacing. */
    static constexpr const char* secondsUnit = "s";

    FxPlateReverb();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxPlateReverb)
};
