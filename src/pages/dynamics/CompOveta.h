// The Oveta page: power, compress and limit switches, six stepped or film-strip knobs, the power picture and a needle.
#pragma once

#include "pages/dynamics/DynTablePage.h"

class CompOveta final : public DynTablePage
{
public:
    enum Row : int
    {
        powerSwitch,
        compressSwitch,
        limitSwitch,
        compressAttackSwitch,
        limitAttackSwitch,
        compressRecoveryKnob,
        compressThresholdKnob,
        gainKnob,
        ratioKnob,
        limitRecoveryKnob,
        limitThresholdKnob
    };
    static const graphs::dynmeters::NeedleMeter needle;
    /** The power picture, drawn whatever the on switch. */
    static constexpr juce::Point<int> powerPicture{873, 198};

    explicit CompOveta(ncl::Cnode* meterTick);

    int getNeedlePosition() const { return needlePosition; }

protected:
    void onMeterTick(ae::Cdynamics& node) override;
    void paintMeters(juce::Graphics& g) override;

private:
    int needlePosition = 0;
};
