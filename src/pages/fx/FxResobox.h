// The RESOBOX page: one large knob and the lamp of the insert that hosts the effect.
#pragma once

#include "pages/fx/FxTablePage.h"

/** The lamp only shows the insert's on switch; a press on it writes nothing. */
class FxResobox final : public FxTablePage
{
public:
    enum Row : int
    {
        insertLamp,
        resonanceKnob
    };

    FxResobox();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxResobox)
};
