// The DOUBLE VOCAL page: the MODE film-strip knob and the MIX and SPREAD arc knobs.
#pragma once

#include "pages/fx/FxDoubleVocalRotary.h"
#include "pages/fx/FxTablePage.h"

// Combines one film-strip knob, drawn from the page's row table, with two arc knobs that the page
// owns as child components. bind passes the parameter array to the table base first and then gives
// entries 1 and 2 to MIX and SPREAD, while placeOthers puts them at the fixed positions below.
class FxDoubleVocal final : public FxTablePage
{
public:
    enum Row : int
    {
        modeKnob
    };
    static constexpr juce::Point<int> mixPosition{450, 140};
    static constexpr juce::Point<int> spreadPosition{769, 140};
    static constexpr int arcKnobWidth = 200;
    static constexpr int arcKnobHeight = 140;

    FxDoubleVocal();

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    FxDoubleVocalRotary& getMixKnob() { return mix; }
    FxDoubleVocalRotary& getSpreadKnob() { return spread; }

protected:
    void placeOthers() override;

private:
    FxDoubleVocalRotary mix{arcKnobWidth, arcKnobHeight, FxDoubleVocalRotary::arcStyle};
    FxDoubleVocalRotary spread{arcKnobWidth, arcKnobHeight, FxDoubleVocalRotary::arcStyle};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxDoubleVocal)
};
