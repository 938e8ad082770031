// The CORVIN AMP page.
#include "pages/fx/FxCorvin.h"

namespace
{
using namespace dynpages;
using namespace fxpages;

constexpr WidgetRow knobAt(int x, int par)
{
    return knob(96, 96, "CORVIN_Knob_65X45Y45H90_png", 65, noLabel, x, 44, par);
}

constexpr WidgetRow rows[] = {
    knobAt(137, 3), // OUT GAIN
    knobAt(245, 4), // SAG
    knobAt(435, 0), // VOLUME
    knobAt(544, 2), // TREBLE
    knobAt(650, 1), // BASS
    toggle(88, 88, "CORVIN_Switch1_2X9Y18H18_png", flagOn, clickable, 55, 52, 5),
    toggle(24, 24, "CORVIN_LED1_2X15Y15H30_png", flagOff, lampOnly, 87, 54, 5),
    // The page cannot switch the insert: the lamp only shows it.
    toggle(88, 88, "CORVIN_LED2_2X24Y24H48_png", flagOn, lampOnly, 974, 25, insertOnEntry),
};
} // namespace

FxCorvin::FxCorvin() : FxTablePage("CORVINRGB_png", rows) {}
