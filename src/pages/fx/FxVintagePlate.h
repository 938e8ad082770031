// The VINTAGE PLATE page: LO CUT, DECAY and PRE DLY faders with small needles and step keys, the COLOR knob, the
// insert's switch and a VU needle on the unit's input level.
#pragma once

#include "gui_modules/FxButton.h"
#include "models/graphs/DynPageMeters.h"
#include "pages/fx/FxTablePage.h"

#include <array>
#include <memory>

class FxVintagePlate final : public FxTablePage
{
public:
    enum Row : int
    {
        insertSwitch,
        lowCutFader,
        decayFader,
        preDelayFader,
        colorKnob,
        decayNeedle,
        preDelayNeedle
    };
    /** The step keys, drawn by the background: each steps its parameter by a fixed number of steps. */
    enum Key : int
    {
        decayUp,
        decayDown,
        preDelayUp,
        preDelayDown,
        keyCount
    };

    static const graphs::dynmeters::NeedleMeter needle;

    FxVintagePlate();

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    gui_modules::FxPushButton& getKey(int k) { return *keys[(size_t) k]; }
    int getNeedle() const { return position; }
    float getHeld() const { return held; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;
    void placeOthers() override;

private:
    std::array<std::unique_ptr<gui_modules::FxPushButton>, keyCount> keys;
    int position = 0;
    float held = 0.0f;
};
