// The Ordo page: a transient shaper and a compressor, each switched in with its lamp, and five knobs.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class DynOrdoPlus final : public DynTablePage
{
public:
    enum Row : int
    {
        shaperSwitch,
        shaperLamp,
        compressorSwitch,
        compressorLamp,
        speedKnob,
        transientsKnob,
        shaperGainKnob,
        compressionKnob,
        compressorGainKnob
    };

    DynOrdoPlus();
};
