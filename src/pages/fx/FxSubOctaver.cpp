// The SUB OCTAVER page.
#include "pages/fx/FxSubOctaver.h"

namespace
{
using dynpages::flagOff;
using dynpages::knob;
using dynpages::lampOnly;
using dynpages::toggle;
using fxpages::bottomLabel;
using fxpages::knobFrames;
using fxpages::noLabel;

// Describes a page that is nothing but a widget table; the base class binds, places and paints it.
constexpr const char* bigKnob = "Suboctaver_KnobBIG_65X46Y46H92_png";

// Keep the rows in the order of the header's Row enum. The knobs bind unit parameters 0 to 2, and
// the lamp follows the insert's switch.
constexpr dynpages::WidgetRow rows[] = {
    knob(128, 128, "Suboctaver_KnobSmall_65X30Y30H60_png", knobFrames, noLabel, 566, 111, 0),
    knob(140, 140, bigKnob, knobFrames, bottomLabel, 408, 21, 1),
    knob(140, 140, bigKnob, knobFrames, bottomLabel, 408, 184, 2),
    toggle(24, 24, "SuboctaverLED1_2X20Y20H40_png", flagOff, lampOnly, 383, 159, fxpages::insertOnEntry),
};
} // namespace

FxSubOctaver::FxSubOctaver() : FxTablePage("SubOctaverRGB_png", rows) {}
