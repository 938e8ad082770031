// The DELAY/REVERB page: delay and reverb knobs and keys, and two displays that show the control touched last.
#pragma once

#include "pages/fx/FxPanelReverb.h"

/**
    Six knobs from the page table, five keys that light while their parameter's control is the selected one, and
    two displays (value, name, unit) that start on TIME and DLY->REV at every bind and then show the page's
    parameter whose control was pressed last.
*/
class FxDelayReverb final : public FxPanelReverb
{
public:
    FxDelayReverb();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxDelayReverb)
};
