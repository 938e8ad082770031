// The HARROW AMP page.
#include "pages/fx/FxHarrow.h"

namespace
{
using namespace dynpages;
using namespace fxpages;

constexpr const char* knobStrip = "HARROW_Knob_65X23Y23H46_png";
// Switch and lamp both take this parameter, so the lamp shows what the switch sets without any
// code of its own.
constexpr int cabParam = 8;

constexpr WidgetRow knobAt(int x, int par)
{
    return knob(80, 80, knobStrip, knobFrames, bottomLabel, x, 213, par);
}

// The rows follow the Row enum and not the parameter order: from left to right the knobs work
// parameters 6 and 7, then 0 to 5.
constexpr WidgetRow rows[] = {
    toggle(88, 88, "HARROW_PowerSwitch1_2X20Y25H40_png", flagOff, clickable, 47, 211, insertOnEntry),
    toggle(88, 88, "HARROW_Switch1_2X16Y25H32_png", flagOff, clickable, 110, 210, cabParam),
    toggle(24, 24, "HARROW_LED1_2X20Y20H40_png", flagOff, lampOnly, 143, 201, cabParam),
    knobAt(212, 6),
    knobAt(297, 7),
    knobAt(530, 0),
    knobAt(610, 1),
    knobAt(690, 2),
    knobAt(771, 3),
    knobAt(853, 4),
    knobAt(935, 5),
};
} // namespace

FxHarrow::FxHarrow() : FxTablePage("HARROWRGB_png", rows) {}
