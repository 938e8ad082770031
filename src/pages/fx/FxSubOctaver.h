// The SUB OCTAVER page: range and two octave knobs, and the insert's lamp.
#pragma once

#include "pages/fx/FxTablePage.h"

/** Every widget from its row. */
class FxSubOctaver final : public FxTablePage
{
public:
    enum Row : int
    {
        rangeRow,
        octave1Row,
        octave2Row,
        insertLampRow
    };

    FxSubOctaver();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxSubOctaver)
};
