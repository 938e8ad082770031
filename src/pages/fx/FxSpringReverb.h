// The SPRING REVERB page: four knobs under the tank's window, highlighted in amber.
#pragma once

#include "pages/fx/FxTablePage.h"

/** Four knobs on unit parameters 0 to 3; the page draws the tank's window over its background. */
class FxSpringReverb final : public FxTablePage
{
public:
    /** The colour of a highlighted knob's corner marks and label bar. */
    static constexpr juce::uint32 highlightColour = 0xfffac536;

    FxSpringReverb();

private:
    void paintOver(juce::Graphics& g) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxSpringReverb)
};
