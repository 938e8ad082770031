// The CIRRA AMP page.
#include "pages/fx/FxCirra.h"

namespace
{
using namespace dynpages;
using namespace fxpages;

constexpr const char* knobStrip = "CirraAmpKnob1_65X30Y30H60_png";
constexpr const char* switchStrip = "CirraAmpSwitch1_2X9Y18H18_png";
// Frames of 30 x 30 in a 24 x 24 lamp: 3 pixels of each side stay outside.
constexpr const char* lampStrip = "CirraAmpLED1_2X15Y15H30_png";

constexpr WidgetRow knobAt(int x, int par)
{
    return knob(80, 80, knobStrip, 65, bottomLabel, x, 234, par);
}

constexpr WidgetRow rows[] = {
    toggle(88, 88, "CirraAmpPower1_2X22Y27H44_png", flagOff, clickable, 974, 231, insertOnEntry),
    knobAt(34, 6),  // OUT GAIN
    knobAt(113, 7), // SAG
    knobAt(198, 0), // GAIN
    knobAt(276, 1), // BASS
    knobAt(355, 2), // MIDDLE
    knobAt(434, 3), // TREBLE
    knobAt(512, 5), // MASTER
    knobAt(592, 4), // PRESENCE
    // Each switch shows its first frame while its parameter is on; its lamp lights from its second.
    toggle(88, 88, switchStrip, flagOn, clickable, 683, 235, 9),  // MID BOOST
    toggle(88, 88, switchStrip, flagOn, clickable, 764, 235, 10), // BRIGHT
    toggle(88, 88, switchStrip, flagOn, clickable, 841, 235, 11), // BOTTOM
    toggle(88, 88, switchStrip, flagOn, clickable, 920, 235, 8),  // CAB SIM
    toggle(24, 24, lampStrip, flagOff, lampOnly, 715, 235, 9),
    toggle(24, 24, lampStrip, flagOff, lampOnly, 796, 235, 10),
    toggle(24, 24, lampStrip, flagOff, lampOnly, 873, 235, 11),
    toggle(24, 24, lampStrip, flagOff, lampOnly, 952, 235, 8),
};
} // namespace

FxCirra::FxCirra() : FxTablePage("CirraAmpRGB_png", rows) {}
