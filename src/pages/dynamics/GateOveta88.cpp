// The Oveta 88 gate page.
#include "pages/dynamics/GateOveta88.h"

#include "pages/dynamics/Oveta88Column.h"

namespace
{
using namespace dynpages;

// Lays out the gate page from a row table and leaves its gain-reduction column to the functions
// shared with the compressor page. A meter tick stores the lamp count and repaints the column's
// area; paintMeters later draws from the stored count.
constexpr const char* redLamp = "KelmLED1_2X12Y12H24_png";
constexpr const char* outerKnob = "OvetaKnob1_65X36Y36H72_png";

// The last two toggles are the lamps for 9 and then 8, the reverse of their switches; the header's
// Row names follow the same order.
constexpr WidgetRow rows[] = {
    toggle(88, 64, "BrisaSwitch1_2X44Y32H88_png", flagOff, clickable, 80, 48, 0),
    toggle(24, 24, "BrisaLED1_2X12Y12H24_png", flagOn, lampOnly, 160, 70, 0),
    toggle(88, 64, "Oveta88Switch3_2X44Y32H88_png", flagOff, clickable, 172, 214, 8),
    toggle(88, 64, "Oveta88Switch2_2X44Y32H88_png", flagOff, clickable, 445, 214, 9),
    toggle(24, 24, redLamp, flagOn, lampOnly, 528, 235, 9),
    toggle(24, 24, redLamp, flagOn, lampOnly, 255, 235, 8),
    knob(148, 148, outerKnob, 65, 1, 280, 76, 5),
    knob(148, 148, "OvetaKnob2_65X36Y36H72_png", 65, 1, 480, 76, 4),
    knob(148, 148, "OvetaKnob3_65X36Y36H72_png", 65, 1, 680, 76, 6),
    knob(148, 148, outerKnob, 65, 1, 880, 76, 7),
};
} // namespace

GateOveta88::GateOveta88(ncl::Cnode* meterTick) : DynTablePage("OVETA88_GateRGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void GateOveta88::onMeterTick(ae::Cdynamics& dyn)
{
    // The count is 0 while the dynamics is off, so the column goes dark at the next tick.
    count = oveta88ColumnCount(dyn);
    repaint(oveta88ColumnArea);
}

void GateOveta88::paintMeters(juce::Graphics& g)
{
    paintOveta88Column(g, count);
}
