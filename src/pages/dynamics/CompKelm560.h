// The Kelm 560 page: EASY and bypass switches with their lamps, three knobs, a level ladder, a gain-reduction
// ladder and three threshold lamps.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class CompKelm560 final : public DynTablePage
{
public:
    enum Row : int
    {
        easySwitch,
        easyLamp,
        bypassSwitch,
        bypassLamp,
        thresholdKnob,
        ratioKnob,
        gainKnob
    };
    static constexpr int levelLamps = 19;
    static constexpr int gainLamps = 12;
    /** The level ladder's first red lamp. */
    static constexpr int firstRedLevelLamp = 12;
    /** The two areas a tick repaints: both ladders, and the threshold lamps. */
    static inline const juce::Rectangle<int> laddersArea{356, 20, 956, 88};
    static inline const juce::Rectangle<int> thresholdArea{90, 172, 88, 24};

    explicit CompKelm560(ncl::Cnode* meterTick);

    /** Where lamp i of each ladder lies. */
    static juce::Point<int> levelLamp(int i) { return {356 + 32 * i, 20}; }
    static juce::Point<int> gainLamp(int i) { return {708 - 32 * i, 84}; }
    /** Threshold lamp 0 (green, state 1), 1 (yellow, state 2) or 2 (red, state 3). */
    static juce::Point<int> thresholdLamp(int k) { return {90 + 32 * k, 172}; }

    int getLevelCount() const { return levelCount; }
    int getGainCount() const { return gainCount; }
    int getThresholdState() const { return thresholdState; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int levelCount = 0;
    int gainCount = 0;
    int thresholdState = 0;
};
