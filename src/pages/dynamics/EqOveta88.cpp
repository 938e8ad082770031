// The OVETA 88 FORMANT equaliser page.
#include "pages/dynamics/EqOveta88.h"

namespace
{
using namespace dynpages;
using namespace eqpages;

// Describes the whole page as one constant table of switches and knobs for the shared table page.
// The knobs form two rows with a step of 192 pixels, the upper one shifted by half a step: 18 + 96
// = 114. They do not overlap, since the upper row ends at y 58 + 108 = 166 and the lower starts at
// 170.
constexpr WidgetRow rows[] = {
    toggle(64, 64, "OvetaSwitch7_2X40Y32H80_png", flagOn, clickable, 40, 32, onEntry),
    toggle(64, 64, "OvetaSwitch9_2X40Y32H80_png", flagOn, clickable, 40, 112, 3),
    toggle(64, 64, "OvetaSwitch4_2X40Y32H80_png", flagOn, clickable, 136, 204, 2),
    toggle(64, 64, "OvetaSwitch8_2X40Y32H80_png", flagOn, clickable, 1000, 112, 13),
    toggle(64, 64, "OvetaSwitch4_2X40Y32H80_png", flagOn, clickable, 904, 204, 12),
    knob(108, 108, "OvetaKnob1_65X36Y36H72_png", 65, noLabel, 18, 170, 0),
    knob(108, 108, "OvetaKnob1_65X36Y36H72_png", 65, noLabel, 210, 170, 1),
    knob(108, 108, "OvetaKnob9_65X36Y36H72_png", 65, noLabel, 402, 170, 5),
    knob(108, 108, "OvetaKnob10_65X36Y36H72_png", 65, noLabel, 594, 170, 8),
    knob(108, 108, "OvetaKnob3_65X36Y36H72_png", 65, noLabel, 786, 170, 11),
    knob(108, 108, "OvetaKnob3_65X36Y36H72_png", 65, noLabel, 978, 170, 10),
    knob(108, 108, "OvetaKnob12_65X36Y36H72_png", 65, noLabel, 114, 58, 6),
    knob(108, 108, "OvetaKnob9_65X36Y36H72_png", 65, noLabel, 306, 58, 4),
    knob(108, 108, "OvetaKnob10_65X36Y36H72_png", 65, noLabel, 498, 58, 7),
    knob(108, 108, "OvetaKnob13_65X36Y36H72_png", 65, noLabel, 690, 58, 9),
    knob(108, 108, "OvetaKnob2_65X36Y36H72_png", 65, topLabel, 882, 58, mixEntry),
};
} // namespace

// The rows use each band entry from 0 to 13 once, so bind needs at least 14 band parameters.
EqOveta88::EqOveta88() : EqTablePage("Oveta88_FormantRGB_png", bandCount, rows) {}
