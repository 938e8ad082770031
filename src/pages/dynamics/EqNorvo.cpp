// The NORVO equaliser page.
#include "pages/dynamics/EqNorvo.h"

namespace
{
using namespace dynpages;
using namespace eqpages;

// Sets out two independent equaliser sections in one constant table for the shared table page.
// Band entries 9 to 15 belong to the section on the left and 0 to 8 to the one on the right. No
// row uses the on or mix parameter, so those two arguments of bind have no control here.
constexpr const char* sectionSwitch = "LuskSwitch1_2X24Y24H48_png";
constexpr const char* sectionLamp = "NorvoLED1_2X40Y40H80_png";
constexpr const char* fiveSteps = "NorvoKnob1_5X44Y44H88_png";
constexpr const char* levelKnob = "NorvoKnob3_53X36Y36H72_png";

// On the left, each selector stands above the level knob whose entry is one lower: at x 144, entry
// 11 is above entry 10. Keep the rows in the order of the Row enum.
constexpr WidgetRow rows[] = {
    // Each lamp lies 56 pixels left of its switch; its strip holds the lit frame second.
    toggle(64, 64, sectionSwitch, flagOn, clickable, 88, 208, 9),
    toggle(64, 64, sectionLamp, flagOff, lampOnly, 32, 208, 9),
    toggle(64, 64, sectionSwitch, flagOn, clickable, 568, 208, 0),
    toggle(64, 64, sectionLamp, flagOff, lampOnly, 512, 208, 0),
    knob(128, 128, fiveSteps, 5, noLabel, 144, 32, 11),
    knob(128, 128, "NorvoKnob2_11X44Y44H88_png", 11, noLabel, 256, 32, 13),
    knob(128, 128, fiveSteps, 5, noLabel, 368, 32, 15),
    knob(128, 128, levelKnob, 53, topLabel, 512, 32, 2),
    knob(128, 128, "NorvoKnob4_4X44Y44H88_png", 4, noLabel, 624, 32, 3),
    knob(128, 128, levelKnob, 53, topLabel, 736, 32, 4),
    knob(128, 128, "NorvoKnob5_7X44Y44H88_png", 7, noLabel, 848, 32, 6),
    knob(128, 128, levelKnob, 53, topLabel, 960, 32, 7),
    knob(128, 128, levelKnob, 53, topLabel, 144, 176, 10),
    knob(128, 128, levelKnob, 53, topLabel, 256, 176, 12),
    knob(128, 128, levelKnob, 53, topLabel, 368, 176, 14),
    knob(128, 128, levelKnob, 53, topLabel, 624, 176, 1),
    knob(128, 128, levelKnob, 53, topLabel, 792, 176, 5),
    knob(128, 128, "NorvoKnob6_3X44Y44H88_png", 3, noLabel, 960, 176, 8),
};
} // namespace

EqNorvo::EqNorvo() : EqTablePage("NorvoRGB_png", bandCount, rows) {}
