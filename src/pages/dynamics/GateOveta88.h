// The Oveta 88 gate page: on, attack and THR -40 switches with their lamps, four knobs and the nine-lamp column.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class GateOveta88 final : public DynTablePage
{
public:
    enum Row : int
    {
        onSwitch,
        onLamp,
        fastSwitch,
        minus40Switch,
        minus40Lamp,
        fastLamp,
        hysteresisKnob,
        thresholdKnob,
        rangeKnob,
        releaseKnob
    };

    explicit GateOveta88(ncl::Cnode* meterTick);

    int getCount() const { return count; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int count = 0;
};
