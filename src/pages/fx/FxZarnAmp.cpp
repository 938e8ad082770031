// The RACK AMP page.
#include "pages/fx/FxZarnAmp.h"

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
using fxpages::topLabel;

// Describes a whole page as one table, which the constructor hands to FxTablePage together with
// the background's name; no method is overridden here. A lamp and the switch below it name the
// same entry, which is what ties them together.
constexpr int cabinetEntry = 8;
constexpr const char* redLamp = "BBDLEDred1_2X12Y12H24_png";
/** The switches are part of the background: a null strip builds a button over an empty image, which draws nothing. */
constexpr const char* drawnByBackground = nullptr;
constexpr const char* ampKnob = "ZarnAmpKnob2_65X24Y24H48_png";
constexpr const char* eqKnob = "StereoChorusKnob4_65X32Y32H64_png";

// The first four rows must stay in the order of the Row enum, which names them by index. Each lamp
// is centred over its switch: 432 + 12 and 400 + 44 both give 444. The knobs follow in the order
// of their entries 0 to 7, not from left to right: entry 5 is the leftmost at x 148.
constexpr dynpages::WidgetRow rows[] = {
    toggle(24, 24, redLamp, flagOff, lampOnly, 432, 172, insertOnEntry),
    toggle(88, 88, drawnByBackground, flagOff, clickable, 400, 236, insertOnEntry),
    toggle(24, 24, redLamp, flagOn, lampOnly, 598, 172, cabinetEntry),
    toggle(88, 88, drawnByBackground, flagOff, clickable, 566, 236, cabinetEntry),
    knob(88, 88, ampKnob, knobFrames, bottomLabel, 332, 36, 0),
    knob(88, 88, ampKnob, knobFrames, bottomLabel, 412, 60, 1),
    knob(88, 88, ampKnob, knobFrames, bottomLabel, 492, 60, 2),
    knob(88, 88, ampKnob, knobFrames, bottomLabel, 572, 60, 3),
    knob(88, 88, ampKnob, knobFrames, bottomLabel, 252, 36, 4),
    knob(88, 88, ampKnob, knobFrames, bottomLabel, 148, 36, 5),
    knob(88, 88, eqKnob, knobFrames, topLabel, 868, 124, 6),
    knob(88, 88, eqKnob, knobFrames, topLabel, 868, 20, 7),
};
} // namespace

FxZarnAmp::FxZarnAmp() : FxTablePage("ZarnAmpRGB_png", rows) {}
