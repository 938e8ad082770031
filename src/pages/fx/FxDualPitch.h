// The DUAL PITCH page: two voices of semitones, cents, delay, pan and level, the cuts, and two six-lamp level columns.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxDualPitch final : public FxTablePage
{
public:
    enum Row : int
    {
        powerLamp,
        powerSwitch,
        semitones1Knob,
        cents1Knob,
        delay1Knob,
        pan1Knob,
        level1Knob,
        semitones2Knob,
        cents2Knob,
        delay2Knob,
        pan2Knob,
        level2Knob,
        lowCutKnob,
        highCutKnob
    };
    /** The columns' lamps: lamp k (1 bottom .. 6 top) of a column at x has its top at lampTop - lampPitch (k - 1). */
    static constexpr int leftColumnX = 576;
    static constexpr int rightColumnX = 604;
    static constexpr int lampTop = 299;
    static constexpr int lampPitch = 20;
    static constexpr int lampsPerColumn = 6;
    static inline const juce::Rectangle<int> meterArea{572, 195, 60, 132};

    FxDualPitch();

    int getLeftLeds() const { return leds[0]; }
    int getRightLeds() const { return leds[1]; }
    /** The strip of lamp k (1..6): green, yellow or red. */
    static const char* lampStrip(int k);

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;

private:
    int leds[2] = {};
};
