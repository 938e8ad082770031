// The Hollin page: bypass and auto switches with their lamps, seven knobs, and the compressor and peak ladders.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class CompH241 final : public DynTablePage
{
public:
    enum Row : int
    {
        bypassSwitch,
        bypassLamp,
        autoSwitch,
        autoLamp,
        thresholdKnob,
        ratioKnob,
        attackKnob,
        releaseKnob,
        gainKnob,
        peakThresholdKnob,
        peakReleaseKnob
    };
    static constexpr int ladderLamps = 8;
    static inline const juce::Rectangle<int> compressorArea{32, 68, 280, 24};
    static inline const juce::Rectangle<int> peakArea{800, 68, 280, 24};

    explicit CompH241(ncl::Cnode* meterTick);

    /** Both ladders grow from right to left. */
    static juce::Point<int> compressorLamp(int k) { return {268 - 32 * k, 68}; }
    static juce::Point<int> peakLamp(int k) { return {1036 - 32 * k, 68}; }

    int getCompressorCount() const { return compressorCount; }
    int getPeakCount() const { return peakCount; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int compressorCount = 0;
    int peakCount = 0;
};
