// The GRAVO 110 equaliser page.
#include "pages/dynamics/EqGravo110.h"

namespace
{
using namespace dynpages;
using namespace eqpages;

// Describes a page of two mid bands, two shelving bands and the common controls as one constant
// table, which the base page receives together with the background and band count. Every band
// entry from 0 to 14 appears in exactly one row.
constexpr const char* onSwitch = "MoskSwitch1_2X32Y32H64_png";
constexpr const char* rangeSwitch = "GravoSwitch1_2X32Y32H64_png";
constexpr const char* bigKnob = "GravoKnob2_65X36Y36H72_png";
constexpr const char* smallKnob = "GravoKnob1_65X24Y24H48_png";
constexpr const char* selector = "GravoKnob3_6X24Y24H48_png";

// The second mid band repeats the first 256 pixels to the right and four entries on: the big knob
// goes from x 32, entry 2, to x 288, entry 6. Move or renumber both together.
constexpr WidgetRow rows[] = {
    toggle(64, 64, onSwitch, flagOn, clickable, 1008, 72, onEntry),
    toggle(64, 64, onSwitch, flagOn, clickable, 24, 72, 0),
    toggle(64, 64, rangeSwitch, flagOn, clickable, 104, 72, 4),
    toggle(64, 64, rangeSwitch, flagOn, clickable, 360, 72, 8),
    toggle(64, 64, onSwitch, flagOn, clickable, 544, 72, 9),
    knob(128, 128, bigKnob, 65, noLabel, 32, 152, 2),
    knob(96, 96, smallKnob, 65, noLabel, 168, 64, 1),
    knob(96, 96, smallKnob, 65, noLabel, 168, 184, 3),
    knob(128, 128, bigKnob, 65, noLabel, 288, 152, 6),
    knob(96, 96, smallKnob, 65, noLabel, 424, 64, 5),
    knob(96, 96, smallKnob, 65, noLabel, 424, 184, 7),
    knob(96, 96, selector, 6, noLabel, 568, 184, 10),
    knob(128, 128, bigKnob, 65, noLabel, 656, 48, 11),
    knob(96, 96, selector, 6, noLabel, 744, 184, 12),
    knob(128, 128, bigKnob, 65, noLabel, 832, 48, 13),
    knob(96, 96, smallKnob, 65, topLabel, 888, 184, mixEntry),
    knob(96, 96, smallKnob, 65, topLabel, 992, 184, 14),
};
} // namespace

EqGravo110::EqGravo110() : EqTablePage("Gravo110RGB_png", bandCount, rows) {}
