// The Hollin gate page: bypass and slow-release switches with their lamps, the threshold knob and the gate lamp.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class GateHollin final : public DynTablePage
{
public:
    enum Row : int
    {
        bypassSwitch,
        slowSwitch,
        bypassLamp,
        slowLamp,
        thresholdKnob
    };
    static inline const juce::Rectangle<int> gateLampArea{396, 100, 24, 24};

    explicit GateHollin(ncl::Cnode* meterTick);

    /** 0 while the gate works (also before the first tick), 1 while it is off or idle. */
    int getIdle() const { return idle; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int idle = 0;
};
