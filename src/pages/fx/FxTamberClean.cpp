// The TAMBER CLEAN AMP page.
#include "pages/fx/FxTamberClean.h"

namespace
{
using dynpages::clickable;
using dynpages::flagOff;
using dynpages::flagOn;
using dynpages::knob;
using dynpages::lampOnly;
using dynpages::toggle;
using fxpages::bottomLabel;
using fxpages::insertOnEntry;
using fxpages::knobFrames;

// Supplies the widget table for a page without behaviour of its own; the base binds each row to
// the parameter its entry names. Switches and lamps work in pairs on one entry, so a lamp follows
// its switch without any code here.
constexpr int brightEntry = 5;
constexpr int cabinetEntry = 6;
constexpr const char* amberSwitch = "TamberCleanSwitch1_2X9Y18H18_png";
constexpr const char* amberLamp = "TamberCleanLED1_2X15Y15H30_png";
constexpr const char* knobStrip = "TamberCleanKnob1_65X34Y34H68_png";

// The first six rows must keep the order of the header's Row enum. The knobs are listed by screen
// position, not by parameter: from left to right they bind 0, 3, 2, 1 and 4.
constexpr dynpages::WidgetRow rows[] = {
    toggle(88, 88, "TamberCleanPowerSwitch1_2X23Y29H46_png", flagOff, clickable, 900, 99, insertOnEntry),
    toggle(88, 88, "TamberCleanPowerLED1_2X12Y12H24_png", flagOn, lampOnly, 799, 88, insertOnEntry),
    toggle(88, 88, amberSwitch, flagOn, clickable, 242, 84, brightEntry),
    toggle(88, 88, amberSwitch, flagOn, clickable, 171, 84, cabinetEntry),
    toggle(24, 24, amberLamp, flagOff, lampOnly, 274, 78, brightEntry),
    toggle(24, 24, amberLamp, flagOff, lampOnly, 203, 78, cabinetEntry),
    knob(96, 96, knobStrip, knobFrames, bottomLabel, 316, 76, 0),
    knob(96, 96, knobStrip, knobFrames, bottomLabel, 407, 76, 3),
    knob(96, 96, knobStrip, knobFrames, bottomLabel, 501, 76, 2),
    knob(96, 96, knobStrip, knobFrames, bottomLabel, 594, 76, 1),
    knob(96, 96, knobStrip, knobFrames, bottomLabel, 704, 76, 4),
};
} // namespace

FxTamberClean::FxTamberClean() : FxTablePage("TamberCleanRGB_png", rows) {}
