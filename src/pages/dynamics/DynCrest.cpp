// The crest designer page.
#include "pages/dynamics/DynCrest.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;

constexpr const char* smallKnob = "CrestKnob1_65X48Y48H96_png";

constexpr WidgetRow rows[] = {
    toggle(72, 72, "CrestSwitch1_2X36Y36H72_png", flagOn, clickable, 612, 168, 0),
    knob(124, 124, smallKnob, 65, 2, 154, 106, 4),
    knob(124, 124, smallKnob, 65, 2, 370, 106, 5),
    knob(168, 168, "CrestKnob2_65X72Y72H144_png", 65, 2, 788, 84, 6),
};
} // namespace

// Rows are bound by index in the Row enum's order, with the on key first on entry 0.
DynCrest::DynCrest(ncl::Cnode* meterTick) : DynTablePage("Crest_DesignerRGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void DynCrest::onMeterTick(ae::Cdynamics& dyn)
{
    // The reading is scaled by 20 before the test, and only the yes or no is kept for painting.
    signal = graphs::dynmeters::crestSignal(20.0f * dyn.getGainReduction());
    // Leaves out the overload lamp at y 104, since this area starts at y 200 and that lamp never
    // changes.
    repaint(signalArea);
}

void DynCrest::paintMeters(juce::Graphics& g)
{
    // The model reports no overload: its lamp stays dark.
    drawLamp(g, "CrestLED1_2X8Y8H16_png", overloadLamp.x, overloadLamp.y, false);
    drawLamp(g, "CrestLED2_2X8Y8H16_png", signalLamp.x, signalLamp.y, signal);
}
