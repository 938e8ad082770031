// The Brisa 9000 gate page: on, expand and attack switches with their lamps, four knobs and a five-lamp column.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class GateBrisa9k final : public DynTablePage
{
public:
    enum Row : int
    {
        onSwitch,
        expandSwitch,
        attackSwitch,
        onLamp,
        expandLamp,
        attackLamp,
        releaseKnob,
        thresholdKnob,
        rangeKnob,
        holdKnob
    };
    static constexpr int columnLamps = 5;
    static inline const juce::Rectangle<int> columnArea{140, 120, 48, 180};

    explicit GateBrisa9k(ncl::Cnode* meterTick);

    /** Lamp k (1..5) of the column, from the bottom: the three lower ones yellow, the two upper ones red. */
    static juce::Point<int> columnLamp(int k) { return {140, 268 - 32 * (k - 1)}; }
    static const char* columnStrip(int k);
    /** Draws the five-lamp column with its left edge at x, lit up to count from the bottom: the gate's and the
        compressor's column. */
    static void paintColumn(juce::Graphics& g, int x, int count);

    int getCount() const { return count; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int count = 0;
};
