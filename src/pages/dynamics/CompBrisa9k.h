// The Brisa 9000 compressor page: three switches with their lamps, three knobs and the five-lamp column of the gate.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class CompBrisa9k final : public DynTablePage
{
public:
    enum Row : int
    {
        powerSwitch,
        fastAttackSwitch,
        peakSwitch,
        powerLamp,
        fastAttackLamp,
        peakLamp,
        thresholdKnob,
        releaseKnob,
        ratioKnob
    };
    /** The column's left edge: the gate's column, 40 pixels further right. */
    static constexpr int columnX = 180;
    static inline const juce::Rectangle<int> columnArea{168, 120, 48, 180};

    explicit CompBrisa9k(ncl::Cnode* meterTick);

    int getCount() const { return count; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int count = 0;
};
