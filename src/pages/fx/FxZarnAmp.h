// The RACK AMP page: six amp knobs, two EQ knobs, and insert and cabinet switches drawn by the background with a
// lamp each.
#pragma once

#include "pages/fx/FxTablePage.h"

/**
    Every widget from its row. The two switches have no image of their own (the background shows them): they are
    click areas that draw nothing. The insert lamp and the cabinet lamp share one strip with opposite invert
    settings, so equal states show opposite frames.
*/
class FxZarnAmp final : public FxTablePage
{
public:
    enum Row : int
    {
        insertLampRow,
        insertSwitchRow,
        cabinetLampRow,
        cabinetSwitchRow
    };

    FxZarnAmp();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxZarnAmp)
};
