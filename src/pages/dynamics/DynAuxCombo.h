// The combo page: a source extractor (threshold, depth, fast and peak switches, active lamp) beside a leveling
// amplifier (gain and peak-reduction knobs, compress/limit lever, gain-reduction needle).
#pragma once

#include "pages/dynamics/DynTablePage.h"

class DynAuxCombo final : public DynTablePage
{
public:
    enum Row : int
    {
        fastSwitch,
        peakSwitch,
        thresholdKnob,
        depthKnob,
        modeLever,
        gainKnob,
        peakReductionKnob
    };
    static const graphs::dynmeters::NeedleMeter needle;
    static inline const juce::Rectangle<int> activeLampArea{290, 28, 36, 32};
    static inline const juce::Point<int> activeLamp{295, 32};

    explicit DynAuxCombo(ncl::Cnode* meterTick);

    int getNeedlePosition() const { return needlePosition; }
    int getActive() const { return active; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int needlePosition = 0;
    int active = 0;
};
