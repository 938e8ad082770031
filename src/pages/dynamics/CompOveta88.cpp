// The Oveta 88 page.
#include "pages/dynamics/CompOveta88.h"

#include "pages/dynamics/Oveta88Column.h"

namespace
{
using namespace dynpages;

// Shared by the lamps of the three lower switches, on entries 6, 4 and 8. Each lamp overlaps the
// right edge of its switch, for instance 191 + 88 = 279 against a lamp starting at 274, so a lamp
// that took presses would steal them there.
constexpr const char* redLamp = "KelmLED1_2X12Y12H24_png";
constexpr const char* knobStrip2 = "OvetaKnob2_65X36Y36H72_png";

// Each two-state control is a switch with its lamp on one parameter; the lamps let presses through to the switch.
constexpr WidgetRow rows[] = {
    toggle(88, 64, "BrisaSwitch1_2X44Y32H88_png", flagOff, clickable, 80, 48, 0),
    toggle(24, 24, "BrisaLED1_2X12Y12H24_png", flagOn, lampOnly, 160, 70, 0),
    toggle(88, 64, "Oveta88Switch_m20X44Y32H88_png", flagOff, clickable, 191, 214, 6),
    toggle(24, 24, redLamp, flagOn, lampOnly, 274, 235, 6),
    toggle(88, 64, "Oveta88Switch_hardX44Y32H88_png", flagOff, clickable, 411, 214, 4),
    toggle(24, 24, redLamp, flagOn, lampOnly, 494, 235, 4),
    toggle(88, 64, "Oveta88Switch3_2X44Y32H88_png", flagOff, clickable, 711, 214, 8),
    toggle(24, 24, redLamp, flagOn, lampOnly, 794, 235, 8),
    knob(148, 148, knobStrip2, 65, 1, 231, 76, 5),
    knob(148, 148, "OvetaKnob3_65X36Y36H72_png", 65, 1, 531, 76, 7),
    knob(148, 148, "OvetaKnob1_65X36Y36H72_png", 65, 1, 831, 76, 9),
};
} // namespace

CompOveta88::CompOveta88(ncl::Cnode* meterTick) : DynTablePage("Oveta88Comp_png", rows)
{
    listenToMeterTick(meterTick);
}

// The count is worked out here and kept, so a repaint between ticks draws the last count again;
// before the first tick it is 0.
void CompOveta88::onMeterTick(ae::Cdynamics& dyn)
{
    count = oveta88ColumnCount(dyn);
    repaint(oveta88ColumnArea);
}

void CompOveta88::paintMeters(juce::Graphics& g)
{
    paintOveta88Column(g, count);
}
