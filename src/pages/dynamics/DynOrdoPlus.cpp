// The Ordo page.
#include "pages/dynamics/DynOrdoPlus.h"

namespace
{
using namespace dynpages;

constexpr const char* sectionSwitch = "BrisaSwitch4_2X44Y32H88_png";
constexpr const char* sectionLamp = "BrisaLED1_2X12Y12H24_png";
constexpr const char* plainKnob = "BrisaKnob1_65X36Y36H72_png";

// Each lamp overlaps its switch's right edge and lets the presses there reach the switch.
constexpr WidgetRow rows[] = {
    toggle(88, 64, sectionSwitch, flagOff, clickable, 504, 229, 7),
    toggle(24, 24, sectionLamp, flagOn, lampOnly, 584, 249, 7),
    toggle(88, 64, sectionSwitch, flagOff, clickable, 904, 229, 10),
    toggle(24, 24, sectionLamp, flagOn, lampOnly, 984, 249, 10),
    knob(128, 128, plainKnob, 65, 0, 84, 158, 4),
    knob(128, 128, "BrisaKnob6_65X36Y36H72_png", 65, 0, 284, 158, 5),
    knob(128, 128, plainKnob, 65, 0, 484, 58, 6),
    knob(128, 128, "BrisaKnob4_65X36Y36H72_png", 65, 0, 684, 158, 8),
    knob(128, 128, plainKnob, 65, 0, 884, 58, 9),
};
} // namespace

DynOrdoPlus::DynOrdoPlus() : DynTablePage("OrdoPlusComp_png", rows) {}
