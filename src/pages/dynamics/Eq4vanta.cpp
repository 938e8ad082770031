// The VANTA EQ4 equaliser page.
#include "pages/dynamics/Eq4vanta.h"

namespace
{
using namespace dynpages;
using namespace eqpages;

constexpr const char* switchStrip = "KelmSwitch1_2X24Y24H48_png";
constexpr const char* lamp = "HollinLED1_2X12Y12H24_png";

constexpr WidgetRow rows[] = {
    toggle(64, 64, switchStrip, flagOff, clickable, 72, 216, onEntry),
    toggle(24, 24, lamp, flagOn, lampOnly, 140, 236, onEntry),
    toggle(64, 64, switchStrip, flagOff, clickable, 968, 216, 7),
    toggle(24, 24, lamp, flagOn, lampOnly, 938, 236, 7),
    // Band knob j sits at x 114 + 128 j, in the upper row for even j and the lower one for odd j.
    knob(108, 108, "VantaKnob1_65X36Y36H72_png", 65, topLabel, 114, 50, 0),
    knob(108, 108, "VantaKnob5_65X36Y36H72_png", 65, topLabel, 242, 178, 1),
    knob(108, 108, "VantaKnob2_65X36Y36H72_png", 65, topLabel, 370, 50, 2),
    knob(108, 108, "VantaKnob6_65X36Y36H72_png", 65, topLabel, 498, 178, 3),
    knob(108, 108, "VantaKnob3_65X36Y36H72_png", 65, topLabel, 626, 50, 4),
    knob(108, 108, "VantaKnob7_65X36Y36H72_png", 65, topLabel, 754, 178, 5),
    knob(108, 108, "VantaKnob4_6X36Y36H72_png", 6, noLabel, 882, 50, 6),
};
} // namespace

Eq4vanta::Eq4vanta() : EqTablePage("Vanta_Eq4RGB_png", bandCount, rows) {}
