// The one-knob page.
#include "pages/dynamics/DynOneKnob.h"

namespace
{
using namespace dynpages;

// The lamp's strip holds its lit frame second, so it is built with the flag off; it lies inside the switch and
// lets presses through to it.
constexpr WidgetRow rows[] = {
    toggle(88, 64, "TaviSwitch1_2X24Y24H48_png", flagOff, clickable, 542, 218, 5),
    toggle(24, 24, "ONCbuttonledX7Y7H14_png", flagOff, lampOnly, 574, 228, 5),
    knob(128, 128, "DynamicEqualizerKnob2_65X28Y28H56_png", 65, 0, 523, 52, 4),
};
} // namespace

DynOneKnob::DynOneKnob() : DynTablePage("ONComp2_png", rows) {}
