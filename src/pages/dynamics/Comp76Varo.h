// The limiter-amplifier page: input, output, attack and release knobs, four ratio keys with "ALL", and a needle.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class Comp76Varo final : public DynTablePage
{
public:
    /** The widget rows, in table order. */
    enum Row : int
    {
        ratio4,
        ratio8,
        ratio12,
        ratio20,
        allArea,
        inputKnob,
        outputKnob,
        attackKnob,
        releaseKnob
    };
    static const graphs::dynmeters::NeedleMeter needle;

    explicit Comp76Varo(ncl::Cnode* meterTick);

    int getNeedlePosition() const { return needlePosition; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int needlePosition = 0;
};
