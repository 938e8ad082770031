// The Vesper page: four switches, six knobs, a slanted gain-reduction column and the GR-limit lamp.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class CompVesper final : public DynTablePage
{
public:
    enum Row : int
    {
        limitSwitch,
        activeSwitch,
        autoFastSwitch,
        antiLogSwitch,
        attackKnob,
        releaseKnob,
        ratioKnob,
        thresholdKnob,
        gainKnob,
        limitKnob
    };
    static constexpr int gainLamps = 13;
    static constexpr juce::Point<int> limitLamp{68, 286};
    /** The area a tick repaints: the column and the GR-limit lamp. */
    static inline const juce::Rectangle<int> meterArea{0, 0, 118, 308};

    explicit CompVesper(ncl::Cnode* meterTick);

    /** Lamp i of the column, each 2 pixels left of the one above. */
    static juce::Point<int> gainLamp(int i) { return {94 - 2 * i, 26 + 20 * i}; }

    int getGainCount() const { return gainCount; }
    int getMeterState() const { return meterState; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int gainCount = 0;
    int meterState = 0;
};
