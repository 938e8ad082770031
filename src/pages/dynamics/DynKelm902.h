// The Kelm 902 de-esser page: in, solo and HF-only switches with their lamps, frequency and range knobs and a
// ten-lamp gain-reduction ladder.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class DynKelm902 final : public DynTablePage
{
public:
    enum Row : int
    {
        inSwitch,
        soloSwitch,
        hfSwitch,
        inLamp,
        soloLamp,
        hfLamp,
        frequencyKnob,
        rangeKnob
    };
    static constexpr int ladderLamps = 10;
    static inline const juce::Rectangle<int> ladderArea{324, 84, 316, 24};

    explicit DynKelm902(ncl::Cnode* meterTick);

    /** Binds the table's widgets, then SOLO to the side-chain's solo switch (unbound when the node has none). */
    void bind(ae::Cdynamics* node) override;

    /** Lamp k (0..9) of the ladder, from the right (mark "1") to the left (mark "20"). */
    static juce::Point<int> ladderLamp(int k) { return {612 - 32 * k, 84}; }

    int getLevel() const { return level; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int level = 0;
};
