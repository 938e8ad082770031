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
    static constexpr int columnLamps = 9;
    static inline const juce::Rectangle<int> columnArea{102, 121, 48, 160};

    explicit CompOveta88(ncl::Cnode* meterTick);

    /** Lamp k (1..9) of the column for a strip of w x h (two frames side by side): half a lamp apart. */
    static juce::Point<int> columnLamp(int k, int w, int h) { return {126 - w / 4, 265 - 16 * (k - 1) - h / 2}; }

    int getCount() const { return count; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int count = 0;
};
