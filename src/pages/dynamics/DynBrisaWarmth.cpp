// The Brisa warmth page.
#include "pages/dynamics/DynBrisaWarmth.h"

namespace
{
using namespace dynpages;

constexpr const char* plainKnob = "BrisaKnob1_65X36Y36H72_png";

// The knobs are listed from left to right, x 128 to 843, so their entries run 5, 4, 7, 6, 8. The
// lamp overlaps its switch by 8 pixels, 148 + 88 = 236 against 228.
constexpr WidgetRow rows[] = {
    toggle(88, 64, "BrisaSwitch4_2X44Y32H88_png", flagOff, clickable, 148, 64, 0),
    toggle(24, 24, "BrisaLED1_2X12Y12H24_png", flagOn, lampOnly, 228, 84, 0),
    knob(128, 128, plainKnob, 65, 1, 128, 152, 5),
    knob(128, 128, "BrisaKnob2_65X36Y36H72_png", 65, 1, 307, 56, 4),
    knob(128, 128, "BrisaKnob3_65X36Y36H72_png", 65, 1, 486, 152, 7),
    knob(128, 128, plainKnob, 65, 1, 664, 56, 6),
    knob(128, 128, "BrisaKnob4_65X36Y36H72_png", 65, 1, 843, 152, 8),
};
} // namespace

DynBrisaWarmth::DynBrisaWarmth() : DynTablePage("Brisa_WarmthRGB_png", rows) {}
