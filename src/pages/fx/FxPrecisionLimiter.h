// The PRECISION LIMITER page: gains, squeeze, knee, attack and release, the auto-gain and on pairs, and the
// 20-lamp gain-reduction ladder.
#pragma once

#include "pages/fx/FxTablePage.h"

class FxPrecisionLimiter final : public FxTablePage
{
public:
    enum Row : int
    {
        autoGainLamp,
        autoGainButton,
        inGainKnob,
        outGainKnob,
        squeezeKnob,
        kneeKnob,
        attackKnob,
        releaseKnob,
        onLamp,
        onButton
    };
    static constexpr const char* ladderLamp = "PrecisionLED1_1X16Y7_png";
    /** Lamp k (from 0) of the ladder has its top left at (ladderX, ladderTop + ladderPitch k). */
    static constexpr int ladderX = 483;
    static constexpr int ladderTop = 63;
    static constexpr int ladderPitch = 11;
    static inline const juce::Rectangle<int> ladderArea{ladderX, ladderTop, 32, 19 * ladderPitch + 14};

    FxPrecisionLimiter();

    int getLadderCount() const { return count; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;

private:
    int count = 0;
};
