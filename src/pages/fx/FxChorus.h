// The STEREO CHORUS page: speed, waveform, spread, phase, delay, depth and mix knobs, the two cut filters with the
// key that opens both, and the insert switch.
#pragma once

#include "gui_modules/ZarnButton.h"
#include "pages/fx/FxTablePage.h"

/**
    Eleven knobs on unit parameters 0 to 10, the insert switch, and a key that binds nothing (so it always shows its
    second frame): a press opens the filters its LO CUT and HI CUT knobs are bound to at the time.
*/
class FxChorus final : public FxTablePage, public juce::Button::Listener
{
public:
    enum Row : int
    {
        insertSwitch,
        filterKey,
        lowCutKnob,
        highCutKnob
    };

    FxChorus();
    ~FxChorus() override;

    void buttonClicked(juce::Button* button) override;

    juce::Button& getFilterKey() { return *pageWidgets().buttonAt(filterKey); }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxChorus)
};
