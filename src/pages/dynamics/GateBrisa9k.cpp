// The Brisa 9000 gate page.
#include "pages/dynamics/GateBrisa9k.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;

// Describes the page's switches, lamps and knobs as one row table and adds a lamp column driven by
// the meter tick. A tick turns the gain reduction into a stored count and repaints the column
// alone; painting then works from that count and reads no meter.
constexpr const char* yellowLamp = "BrisaLED1_2X12Y12H24_png";
constexpr const char* redLamp = "KelmLED1_2X12Y12H24_png";
constexpr const char* knobStrip = "BrisaKnob1_65X36Y36H72_png";
constexpr int yellowLamps = 3;

// The rows stand in the order of the header's Row names. A switch and its lamp share a parameter
// index, as rows 0 and 3 share 0.
constexpr WidgetRow rows[] = {
    toggle(88, 64, "BrisaSwitch1_2X44Y32H88_png", flagOff, clickable, 108, 62, 0),
    toggle(88, 64, "BrisaSwitch2_2X44Y32H88_png", flagOff, clickable, 508, 206, 9),
    toggle(88, 64, "BrisaSwitch3_2X44Y32H88_png", flagOff, clickable, 908, 206, 8),
    toggle(24, 24, yellowLamp, flagOn, lampOnly, 188, 84, 0),
    toggle(24, 24, yellowLamp, flagOn, lampOnly, 588, 228, 9),
    toggle(24, 24, yellowLamp, flagOn, lampOnly, 988, 228, 8),
    knob(128, 128, knobStrip, 65, 1, 288, 152, 7),
    knob(128, 128, knobStrip, 65, 1, 488, 56, 4),
    knob(128, 128, knobStrip, 65, 1, 688, 152, 5),
    knob(128, 128, knobStrip, 65, 1, 888, 56, 6),
};
} // namespace

GateBrisa9k::GateBrisa9k(ncl::Cnode* meterTick) : DynTablePage("Brisa_9000_GateExpanderRGB_png", rows)
{
    listenToMeterTick(meterTick);
}

const char* GateBrisa9k::columnStrip(int k)
{
    return k <= yellowLamps ? yellowLamp : redLamp;
}

void GateBrisa9k::onMeterTick(ae::Cdynamics& dyn)
{
    // The column shows the gain reduction whatever the on switch holds.
    count = graphs::dynmeters::brisa9kCount(20.0f * dyn.getGainReduction());
    // The area spans y 120 to 300, which holds the lamps' top edges from 140 to 268.
    repaint(columnArea);
}

void GateBrisa9k::paintColumn(juce::Graphics& g, int x, int count)
{
    // A count of 2 lights lamps 1 and 2; 0 lights none.
    for (int k = 1; k <= columnLamps; ++k)
        drawLamp(g, columnStrip(k), x, columnLamp(k).y, count >= k);
}

void GateBrisa9k::paintMeters(juce::Graphics& g)
{
    paintColumn(g, columnLamp(1).x, count);
}
