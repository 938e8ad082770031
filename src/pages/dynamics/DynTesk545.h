// The source extractor page: the POWER and ACTIVE lamps, FAST and PEAK switches, threshold and depth knobs.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class DynTesk545 final : public DynTablePage
{
public:
    enum Row : int
    {
        powerLamp,
        fastSwitch,
        peakSwitch,
        thresholdKnob,
        depthKnob
    };
    /** The ACTIVE lamp, centred on (153, 76). */
    static constexpr juce::Point<int> activeLamp{141, 64};
    static inline const juce::Rectangle<int> activeArea{141, 64, 24, 24};

    explicit DynTesk545(ncl::Cnode* meterTick);

    bool isActive() const { return active; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    bool active = false;
};
