// The BBD DELAY page.
#include "pages/fx/FxBBD.h"

namespace
{
using namespace dynpages;
using namespace fxpages;

// Defines the page wholly by its row table: the lamp and the switch share the insert's on entry,
// and the two knobs take unit parameters 1 and 0.
constexpr const char* knobStrip = "BBDKnob1_65X48Y48H96_png";

constexpr WidgetRow rows[] = {
    toggle(24, 24, "BBDLEDred1_2X12Y12H24_png", flagOn, lampOnly, 924, 156, insertOnEntry),
    toggle(88, 88, "BBDSwitch2_2X36Y36H72_png", flagOff, clickable, 948, 124, insertOnEntry),
    knob(128, 128, knobStrip, 65, bottomLabel, 544, 104, 1), // FEED
    knob(128, 128, knobStrip, 65, bottomLabel, 704, 104, 0), // DELAY
};
} // namespace

FxBBD::FxBBD() : FxTablePage("BBDRGB_png", rows) {}
