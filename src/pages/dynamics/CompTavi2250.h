// The Tavi 2250 page: four knobs, knee, type and power switches, the power lamp and five reduction lamps.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class CompTavi2250 final : public DynTablePage
{
public:
    enum Row : int
    {
        thresholdKnob,
        ratioKnob,
        attackKnob,
        releaseKnob,
        kneeSwitch,
        typeSwitch,
        powerSwitch
    };
    static constexpr int reductionLamps = 5;
    static constexpr juce::Point<int> powerLamp{328, 46};
    static inline const juce::Rectangle<int> powerLampArea{320, 35, 40, 40};
    static inline const juce::Rectangle<int> reductionArea{489, 35, 116, 40};

    explicit CompTavi2250(ncl::Cnode* meterTick);

    /** Reduction lamp k: the right-most (k = 0) lights from 1 dB, the left-most from 12 dB. */
    static juce::Point<int> reductionLamp(int k) { return {573 - 19 * k, 46}; }

    float getReduction() const { return reduction; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    float reduction = 0.0f;
};
