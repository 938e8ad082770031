// The Vesper page.
#include "pages/dynamics/CompVesper.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;

constexpr const char* keySwitch = "VesperSwitch2_2X32Y32H64_png";
constexpr const char* knobStrip = "VesperKnob1_65X36Y36H72_png";

// Row order follows the Row enum, not the entries: thresholdKnob is row 7 on entry 4, attackKnob
// row 4 on entry 6.
constexpr WidgetRow rows[] = {
    toggle(64, 64, keySwitch, flagOn, clickable, 767, 216, 10),
    toggle(64, 64, keySwitch, flagOn, clickable, 197, 192, 0),
    toggle(64, 64, keySwitch, flagOn, clickable, 527, 88, 8),
    toggle(64, 64, keySwitch, flagOn, clickable, 767, 88, 9),
    knob(148, 148, knobStrip, 65, 2, 382, 30, 6),
    knob(148, 148, knobStrip, 65, 2, 622, 30, 7),
    knob(148, 148, knobStrip, 65, 2, 862, 30, 5),
    knob(148, 148, knobStrip, 65, 2, 142, 30, 4),
    knob(148, 148, knobStrip, 65, 2, 862, 158, 2),
    knob(148, 148, knobStrip, 65, 2, 622, 158, 11),
};
} // namespace

CompVesper::CompVesper(ncl::Cnode* meterTick) : DynTablePage("VesperRGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void CompVesper::onMeterTick(ae::Cdynamics& dyn)
{
    gainCount = graphs::dynmeters::vesperGainCount(20.0f * dyn.getGainReduction());
    // Kept as reported; paintMeters lights the limit lamp for values above 0 and leaves it dark
    // otherwise.
    meterState = dyn.getMeterState();
    repaint(meterArea);
}

void CompVesper::paintMeters(juce::Graphics& g)
{
    for (int i = 0; i < gainLamps; ++i)
    {
        // Lamp 0 is at (94, 26) and lamp 12 at (70, 266). The limit lamp at (68, 286) sits exactly
        // where a lamp 13 would, so a longer column would run into it.
        const auto at = gainLamp(i);
        drawLamp(g, "VesperLED2_2X12Y12H24_png", at.x, at.y, graphs::dynmeters::lampLit(gainCount, i));
    }
    drawLamp(g, "VesperLED1_2X12Y12H24_png", limitLamp.x, limitLamp.y, meterState > 0);
}
