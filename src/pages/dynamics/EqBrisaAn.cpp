// The BRISA ANALOGUE equaliser page.
#include "pages/dynamics/EqBrisaAn.h"

namespace
{
using namespace dynpages;
using namespace eqpages;

// Lays out a four-band equaliser page as a constant table and passes it to the shared table page,
// which does the rest. The last value in a row picks the parameter it shows, so a switch and its
// lamp carry the same one and stay in step.
constexpr const char* lamp = "KelmLED1_2X12Y12H24_png";
constexpr const char* knobLow = "BrisaKnob4_65X36Y36H72_png";
constexpr const char* knobLowMid = "BrisaKnob5_65X36Y36H72_png";
constexpr const char* knobHighMid = "BrisaKnob6_65X36Y36H72_png";
constexpr const char* knobHigh = "BrisaKnob7_65X36Y36H72_png";

// Rows must keep the order of the Row enum. Each lamp is centred under its switch: 472 + 64 / 2
// and 492 + 24 / 2 both give 504.
constexpr WidgetRow rows[] = {
    toggle(64, 88, "BrisaSwitch8_2X32Y44H64_png", flagOff, clickable, 472, 52, 3),
    toggle(24, 24, lamp, flagOn, lampOnly, 492, 132, 3),
    toggle(64, 88, "BrisaSwitch9_2X32Y44H64_png", flagOff, clickable, 568, 52, 7),
    toggle(24, 24, lamp, flagOn, lampOnly, 588, 132, 7),
    toggle(64, 88, "BrisaSwitch11_2X32Y44H64_png", flagOff, clickable, 960, 52, onEntry),
    toggle(24, 24, lamp, flagOn, lampOnly, 980, 132, onEntry),
    knob(128, 128, knobLow, 65, bottomLabel, 16, 32, mixEntry),
    knob(128, 128, knobLow, 65, noLabel, 176, 32, 1),
    knob(128, 128, knobLow, 65, noLabel, 104, 176, 0),
    knob(128, 128, knobLowMid, 65, noLabel, 336, 32, 5),
    knob(128, 128, knobLowMid, 65, noLabel, 264, 176, 4),
    knob(128, 128, knobLowMid, 65, noLabel, 408, 176, 2),
    knob(128, 128, knobHighMid, 65, noLabel, 640, 32, 9),
    knob(128, 128, knobHighMid, 65, noLabel, 568, 176, 8),
    knob(128, 128, knobHighMid, 65, noLabel, 712, 176, 6),
    knob(128, 128, knobHigh, 65, noLabel, 800, 32, 11),
    knob(128, 128, knobHigh, 65, noLabel, 872, 176, 10),
};
} // namespace

// The rows use band entries 0 to 11, which is why bandCount must be at least 12.
EqBrisaAn::EqBrisaAn() : EqTablePage("Brisa_Analog_EQRGB_png", bandCount, rows) {}
