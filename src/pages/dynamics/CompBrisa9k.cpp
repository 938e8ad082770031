// The Brisa 9000 compressor page.
#include "pages/dynamics/CompBrisa9k.h"

#include "models/dynamics/Cdynamics.h"
#include "pages/dynamics/GateBrisa9k.h"

namespace
{
using namespace dynpages;

constexpr const char* yellowLamp = "BrisaLED1_2X12Y12H24_png";
constexpr const char* knobStrip = "BrisaKnob1_65X36Y36H72_png";

// Each lamp lies over its switch's right edge and lets the presses through to it.
constexpr WidgetRow rows[] = {
    toggle(88, 64, "BrisaSwitch4_2X44Y32H88_png", flagOff, clickable, 148, 62, 0),
    toggle(88, 64, "BrisaSwitch5_2X44Y32H88_png", flagOff, clickable, 628, 206, 6),
    toggle(88, 64, "BrisaSwitch6_2X44Y32H88_png", flagOff, clickable, 868, 62, 8),
    toggle(24, 24, yellowLamp, flagOn, lampOnly, 228, 84, 0),
    toggle(24, 24, yellowLamp, flagOn, lampOnly, 708, 228, 6),
    toggle(24, 24, "KelmLED1_2X12Y12H24_png", flagOn, lampOnly, 948, 84, 8),
    knob(128, 128, knobStrip, 65, 1, 368, 152, 4),
    knob(128, 128, knobStrip, 65, 1, 608, 56, 7),
    knob(128, 128, knobStrip, 65, 1, 848, 152, 5),
};
} // namespace

CompBrisa9k::CompBrisa9k(ncl::Cnode* meterTick) : DynTablePage("Brisa_9000_Channel_ComRGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void CompBrisa9k::onMeterTick(ae::Cdynamics& dyn)
{
    // Like the gate's, the column shows the gain reduction whatever the on switch holds.
    count = graphs::dynmeters::brisa9kCount(20.0f * dyn.getGainReduction());
    repaint(columnArea);
}

void CompBrisa9k::paintMeters(juce::Graphics& g)
{
    GateBrisa9k::paintColumn(g, columnX, count);
}
