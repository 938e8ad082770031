// The STEREO FLANGER page: delay, depth, phase and speed knobs, input and feedback filters each with a reset key.
#pragma once

#include "gui_modules/ZarnButton.h"
#include "pages/fx/FxTablePage.h"

/**
    Twelve knobs on unit parameters 0 to 11 and two keys that bind nothing (so they always show their second frame):
    each opens its pair of filters, the input pair (LO CUT, HI CUT) or the feedback pair (FEED LC, FEED HC), on the
    parameters its knobs are bound to at the time of the press.
*/
class FxFlanger final : public FxTablePage, public juce::Button::Listener
{
public:
    /** Rows of the page's table that the tests and the keys reach. */
    enum Row : int
    {
        feedbackResetRow,
        inputResetRow,
        lowCutRow,
        highCutRow,
        feedbackLowCutRow,
        feedbackHighCutRow
    };

    FxFlanger();
    ~FxFlanger() override;

    void buttonClicked(juce::Button* button) override;

    juce::Button& getResetKey(int row) { return *pageWidgets().buttonAt(row); }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxFlanger)
};
