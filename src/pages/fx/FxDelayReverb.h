// The DELAY/REVERB page: delay and reverb knobs and keys, and two displays that show the control touched last.
#pragma once

#include "gui_modules/Fx13Segment.h"
#include "gui_modules/Fx7Segment.h"
#include "gui_modules/FxActiveButton.h"
#include "pages/fx/FxSelectionDisplay.h"
#include "pages/fx/FxTablePage.h"

#include <array>
#include <memory>

namespace fxdelayreverb
{
/** The left display belongs to the delay controls, the right one to the reverb controls. */
constexpr int leftDisplay = 0;
constexpr int rightDisplay = 1;
constexpr int displayCount = 2;
constexpr int keyCount = 5;
} // namespace fxdelayreverb

/**
    Six knobs from the page table, five keys that light while their parameter's control is the selected one, and
    two displays (value, name, unit) that start on TIME and DLY->REV at every bind and then show the page's
    parameter whose control was pressed last.
*/
class FxDelayReverb final : public FxTablePage
{
public:
    FxDelayReverb();
    ~FxDelayReverb() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    void resized() override;

    gui_modules::Fx7Segment& getValueField(int display) { return *valueFields[(size_t) display]; }
    gui_modules::Fx13Segment& getNameField(int display) { return *nameFields[(size_t) display]; }
    gui_modules::Fx13Segment& getUnitField(int display) { return *unitFields[(size_t) display]; }
    gui_modules::FxActiveButton& getKey(int k) { return *keys[(size_t) k]; }
    const FxSelectionDisplay& getSelectionDisplay() const { return *selection; }

private:
    juce::Component* childAt(int child, int n) const;

    std::array<std::unique_ptr<gui_modules::Fx7Segment>, fxdelayreverb::displayCount> valueFields;
    std::array<std::unique_ptr<gui_modules::Fx13Segment>, fxdelayreverb::displayCount> nameFields;
    std::array<std::unique_ptr<gui_modules::Fx13Segment>, fxdelayreverb::displayCount> unitFields;
    std::array<std::unique_ptr<gui_modules::FxActiveButton>, fxdelayreverb::keyCount> keys;
    // After the fields it shows on, so it stops following the selection before they go.
    std::unique_ptr<FxSelectionDisplay> selection;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxDelayReverb)
};
