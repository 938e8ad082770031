// The OVETA 84 equaliser page.
#include "pages/dynamics/EqOveta84.h"

namespace
{
using namespace dynpages;
using namespace eqpages;

constexpr const char* gainKnob = "OvetaKnob9_65X36Y36H72_png";

constexpr WidgetRow rows[] = {
    toggle(64, 64, "OvetaSwitch7_2X40Y32H80_png", flagOn, clickable, 968, 136, onEntry),
    toggle(64, 64, "OvetaSwitch4_2X40Y32H80_png", flagOn, clickable, 396, 136, 5),
    knob(128, 128, "OvetaKnob8_61X36Y36H72_png", 61, noLabel, 80, 104, 0),
    // Each gain knob comes after its selector, so it lies above it and takes the presses on its own square.
    knob(160, 160, "OvetaKnob16_5X52Y52H104_png", 5, bottomLabel, 224, 88, 1),
    knob(72, 72, gainKnob, 65, noLabel, 268, 132, 2),
    knob(160, 160, "OvetaKnob15_7X52Y52H104_png", 7, bottomLabel, 480, 88, 3),
    knob(72, 72, gainKnob, 65, noLabel, 524, 132, 4),
    knob(160, 160, "OvetaKnob14_4X52Y52H104_png", 4, bottomLabel, 640, 88, 6),
    knob(72, 72, gainKnob, 65, noLabel, 684, 132, 7),
    knob(128, 128, "OvetaKnob2_65bX36Y36H72_png", 65, bottomLabel, 816, 104, mixEntry),
};
} // namespace

EqOveta84::EqOveta84() : EqTablePage("Oveta84RGB_png", bandCount, rows) {}
