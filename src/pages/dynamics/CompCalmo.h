// The Calmo page: power switch and lamp, the ratio switch with its eight lamps, four knobs and a sixteen-lamp ladder.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class CompCalmo final : public DynTablePage
{
public:
    enum Row : int
    {
        powerSwitch,
        powerLamp,
        ratioSwitch,
        ratioLamp0,
        ratioLamp7 = ratioLamp0 + 7,
        inputKnob,
        attackKnob,
        releaseKnob,
        outputKnob
    };
    static constexpr int ladderLamps = 16;
    static inline const juce::Rectangle<int> ladderArea{44, 44, 504, 24};

    /** The knobs show channel 1's dynamics slot until the first bind. */
    explicit CompCalmo(ncl::Cnode* meterTick);

    /** Lamp i of the ladder (0 at the right, 15 at the left) and its strip. */
    static juce::Point<int> ladderLamp(int i) { return {524 - 32 * i, 44}; }
    static const char* ladderStrip(int i);

    int getLevel() const { return level; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int level = 0;
};
