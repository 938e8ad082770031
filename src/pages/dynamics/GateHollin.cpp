// The Hollin gate page.
#include "pages/dynamics/GateHollin.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;

constexpr const char* keySwitch = "HollinSwitch1_2X20Y20H40_png";
constexpr const char* redLamp = "KelmLED1_2X12Y12H24_png";

// The BYPASS key shows its pressed frame, and its red lamp lights, while the gate is off.
constexpr WidgetRow rows[] = {
    toggle(48, 48, keySwitch, flagOn, clickable, 816, 196, 0),
    toggle(48, 48, keySwitch, flagOff, clickable, 672, 196, 5),
    toggle(24, 24, redLamp, flagOff, lampOnly, 828, 156, 0),
    toggle(24, 24, "HollinLED1_2X12Y12H24_png", flagOn, lampOnly, 684, 156, 5),
    knob(128, 128, "KelmKnob1_65X40Y40H80_png", 65, 2, 488, 104, 4),
};
} // namespace

GateHollin::GateHollin(ncl::Cnode* meterTick) : DynTablePage("Hollin_GateRGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void GateHollin::onMeterTick(ae::Cdynamics& dyn)
{
    // The meter-state word alone does not keep the strip's meters subscribed; without this the lamp would freeze
    // whenever nothing else on screen asks for them.
    dyn.wantMeters();
    idle = !dyn.getOn().isOn() || ae::dynamicsMeterState(&dyn) == 0 ? 1 : 0;
    repaint(gateLampArea);
}

void GateHollin::paintMeters(juce::Graphics& g)
{
    drawLamp(g, redLamp, gateLampArea.getX(), gateLampArea.getY(), idle == 0);
}
