// The crest designer page: the ON key, attack, sustain and output knobs, and the OVL and SIG lamps.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class DynCrest final : public DynTablePage
{
public:
    enum Row : int
    {
        onKey,
        attackKnob,
        sustainKnob,
        outputKnob
    };
    static constexpr juce::Point<int> overloadLamp{136, 104};
    static constexpr juce::Point<int> signalLamp{136, 216};
    static inline const juce::Rectangle<int> signalArea{120, 200, 48, 48};

    explicit DynCrest(ncl::Cnode* meterTick);

    bool getSignal() const { return signal; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    bool signal = false;
};
