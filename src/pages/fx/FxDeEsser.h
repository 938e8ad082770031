// The 2-BAND DEESSER page: the band and side-chain knobs, the gender as a pair of keys, the stereo/mid-side
// switch and four activity lamps cross-faded from the unit's extra meters.
#pragma once

#include "pages/fx/FxTablePage.h"

#include <array>

/**
    Both gender keys show GENDER, one inverted: the key of the current gender shows its first frame, and a press on a
    key sets its own gender. On each meter tick the page asks for the unit's meters (the extra meter words arrive
    only while someone does) and turns extra meters 0 to 3 into the lamps' brightness.
*/
class FxDeEsser final : public FxTablePage
{
public:
    enum Row : int
    {
        lowKnob,
        highKnob,
        lowSideKnob,
        highSideKnob,
        femaleKey,
        maleKey,
        modeSwitch
    };
    static constexpr int lampCount = 4;
    static constexpr const char* lampStrip = "DualDeEsserLEDGreen1_2X12Y12H24_png";
    /** The top left of lamp i (extra meter i), 24 x 24. */
    static constexpr juce::Point<int> lampPlaces[lampCount] = {{214, 238}, {822, 110}, {502, 238}, {974, 110}};

    FxDeEsser();

    int getLampLevel(int i) const { return levels[(size_t) i]; }

protected:
    void onMeterTick(ae::Cfxunit& unit) override;
    void paintOver(juce::Graphics& g) override;

private:
    std::array<int, lampCount> levels{};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxDeEsser)
};
