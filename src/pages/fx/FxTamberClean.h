// The TAMBER CLEAN AMP page: power switch and lamp on the insert, bright and cabinet switches with their lamps, and
// five knobs.
#pragma once

#include "pages/fx/FxTablePage.h"

/** Every widget from its row; the page listens to nothing of its own. */
class FxTamberClean final : public FxTablePage
{
public:
    enum Row : int
    {
        powerSwitchRow,
        powerLampRow,
        brightSwitchRow,
        cabinetSwitchRow,
        brightLampRow,
        cabinetLampRow
    };

    FxTamberClean();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxTamberClean)
};
