// The STEREO PITCH page: semitones, cents and delay each as a number with its unit, six knobs.
#pragma once

#include "gui_modules/Fx13Segment.h"
#include "gui_modules/Fx7Segment.h"
#include "pages/fx/FxTablePage.h"

#include <array>
#include <memory>

/**
    The knobs come from the page's rows; three number displays show unit parameters 0 to 2 as whole numbers, each
    with a fixed unit text beside it, which the page writes at every bind after the display is bound (blank before
    the first bind).
*/
class FxStereoPitch final : public FxTablePage
{
public:
    static constexpr int readoutCount = 3;

    FxStereoPitch();

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;

    gui_modules::Fx7Segment& getNumber(int i) { return *numbers[(size_t) i]; }
    gui_modules::Fx13Segment& getUnitText(int i) { return *unitTexts[(size_t) i]; }

private:
    void placeOthers() override;
    juce::Component* childAt(int child, int n) const;

    std::array<std::unique_ptr<gui_modules::Fx7Segment>, readoutCount> numbers;
    std::array<std::unique_ptr<gui_modules::Fx13Segment>, readoutCount> unitTexts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxStereoPitch)
};
