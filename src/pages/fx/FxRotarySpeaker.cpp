// The ROTARY SPEAKER page.
#include "pages/fx/FxRotarySpeaker.h"

namespace
{
using namespace dynpages;

constexpr const char* knob3 = "KelmKnob3_65X36Y36H72_png";

// The lever is a short vertical fader over SPD CTL's three items: STOP at the bottom, FAST at the top.
constexpr WidgetRow rows[] = {
    fader(32, 90, "RotaryKnob1_1X12Y16_png", 16, 0, 192, 59, 0),
    knob(112, 112, knob3, 65, 2, 88, 48, 1),
    knob(112, 112, knob3, 65, 2, 256, 48, 2),
    knob(128, 128, knob3, 65, 2, 648, 24, 3),
    knob(128, 128, knob3, 65, 2, 872, 24, 4),
    knob(128, 128, knob3, 65, 2, 760, 24, 5),
    knob(112, 112, knob3, 65, 2, 400, 48, 6),
    knob(112, 112, knob3, 65, 2, 512, 48, 7),
};
} // namespace

FxRotarySpeaker::FxRotarySpeaker() : FxTablePage("RotarySpeakerRGB_png", rows) {}
