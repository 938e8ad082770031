// The EXCITER page.
#include "pages/fx/FxExciter.h"

namespace
{
using namespace dynpages;

// Describes the page entirely as a table of switches and knobs, which the constructor hands to the
// table base.
constexpr const char* knob1 = "ExciterKnob1_65X40Y40H80_png";

// In the order of the Row enum. The power switch takes the insert's own entry, the others the
// unit's entries 0 to 6.
constexpr WidgetRow rows[] = {
    toggle(88, 88, "ExciterSwitch1_2X22Y22H44_png", flagOff, clickable, 28, 132, FxTablePage::insertOnEntry),
    knob(128, 128, knob1, 65, 2, 150, 110, 0),
    knob(128, 128, knob1, 65, 2, 278, 110, 1),
    knob(128, 128, knob1, 65, 2, 406, 110, 2),
    knob(128, 128, knob1, 65, 2, 534, 110, 3),
    knob(128, 128, knob1, 65, 2, 662, 110, 4),
    knob(112, 112, "StereoChorusKnob3_65X32Y32H64_png", 65, 2, 883, 115, 5),
    toggle(88, 88, "ExciterSwitch2_2X27Y22H54_png", flagOn, clickable, 812, 132, 6),
};
} // namespace

FxExciter::FxExciter() : FxTablePage("ExciterRGB_png", rows) {}
