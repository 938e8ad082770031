// The Oveta 88 page: four switches each with its lamp, three knobs and a nine-lamp gain-reduction column.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class CompOveta88 final : public DynTablePage
{
public:
    enum Row : int
    {
        powerSwitch,
        powerLamp,
        thresholdShiftSwitch,
        thresholdShiftLamp,
        kneeSwitch,
        kneeLamp,
        attackSwitch,
        attackLamp,
        thresholdKnob,
        ratioKnob,
        releaseKnob
    };

    explicit CompOveta88(ncl::Cnode* meterTick);

    int getCount() const { return count; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int count = 0;
};
