// The SHIMMER REVERB page: bypass switch and lamp on the insert, a pre-delay readout, seven knobs and a key that
// opens both cut filters.
#pragma once

#include "gui_modules/Fx7Segment.h"
#include "gui_modules/ZarnButton.h"
#include "pages/fx/FxTablePage.h"

#include <memory>

/**
    The knobs, the bypass switch and lamp (on the insert) and the filter key come from the page's rows; the
    pre-delay readout is a control of its own on PRE DLY, so dragging it edits the delay like its knob. The filter
    key binds nothing and always shows its second frame; it opens LO CUT and HI CUT as far as their ranges let.
*/
class FxShimmer final : public FxTablePage, public juce::Button::Listener
{
public:
    enum Row : int
    {
        bypassLampRow,
        bypassSwitchRow,
        resetRow,
        preDelayRow,
        decayRow,
        sizeRow,
        dampingRow,
        lowCutRow,
        highCutRow
    };

    FxShimmer();
    ~FxShimmer() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void buttonClicked(juce::Button* button) override;

    gui_modules::Fx7Segment& getPreDelayDisplay() { return *preDelayDisplay; }
    juce::Button& getResetKey() { return *pageWidgets().buttonAt(resetRow); }

private:
    void placeOthers() override;

    std::unique_ptr<gui_modules::Fx7Segment> preDelayDisplay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxShimmer)
};
