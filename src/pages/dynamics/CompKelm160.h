// The Kelm 160 page: threshold, compression and output knobs, the power switch, a needle and two threshold lamps.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class CompKelm160 final : public DynTablePage
{
public:
    enum Row : int
    {
        powerSwitch,
        thresholdKnob,
        compressionKnob,
        gainKnob
    };
    static const graphs::dynmeters::NeedleMeter needle;
    /** The two threshold lamps and their area. */
    static constexpr juce::Point<int> belowLamp{124, 84};
    static constexpr juce::Point<int> aboveLamp{188, 84};
    static inline const juce::Rectangle<int> lampArea{112, 72, 128, 48};

    explicit CompKelm160(ncl::Cnode* meterTick);

    int getNeedlePosition() const { return needlePosition; }
    int getLampState() const { return lampState; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int needlePosition = 0;
    int lampState = 0;
};
