// The Hollin page.
#include "pages/dynamics/CompH241.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::lampLit;

constexpr const char* keySwitch = "HollinSwitch1_2X20Y20H40_png";
constexpr const char* knobStrip = "HollinKnob1_65X36Y36H72_png";
constexpr const char* redLamp = "KelmLED1_2X12Y12H24_png";
// The auto switch and its lamp both use this number, which keeps the lamp in step with the switch.
constexpr int autoOn = 10;

// Rows follow CompH241::Row, not the numbers in the last argument: the fifth compressor knob uses
// 2, after 4 to 7.
constexpr WidgetRow rows[] = {
    toggle(64, 64, keySwitch, flagOn, clickable, 712, 246, 0),
    toggle(24, 24, redLamp, flagOff, lampOnly, 732, 218, 0),
    toggle(64, 64, keySwitch, flagOff, clickable, 424, 246, autoOn),
    toggle(24, 24, "HollinLED1_2X12Y12H24_png", flagOn, lampOnly, 444, 218, autoOn),
    // The five compressor knobs stand 144 pixels apart.
    knob(128, 128, knobStrip, 65, 1, 32, 104, 4),
    knob(128, 128, knobStrip, 65, 1, 176, 104, 5),
    knob(128, 128, knobStrip, 65, 1, 320, 104, 6),
    knob(128, 128, knobStrip, 65, 1, 464, 104, 7),
    knob(128, 128, knobStrip, 65, 1, 608, 104, 2),
    knob(128, 128, knobStrip, 65, 1, 800, 104, 8),
    knob(128, 128, knobStrip, 65, 1, 944, 104, 9),
};
} // namespace

CompH241::CompH241(ncl::Cnode* meterTick) : DynTablePage("HollinRGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void CompH241::onMeterTick(ae::Cdynamics& dyn)
{
    compressorCount = graphs::dynmeters::hollinCompressorCount(20.0f * dyn.getGainReduction());
    peakCount = graphs::dynmeters::hollinPeakCount(dyn.getMeterState());
    // Two rectangles are marked instead of one wide one, which leaves the 488 pixels between the
    // ladders (x 312 to 800) out of the repaint.
    repaint(compressorArea);
    repaint(peakArea);
}

void CompH241::paintMeters(juce::Graphics& g)
{
    // One loop serves both ladders because they have the same number of lamps; each is tested
    // against its own count. Lamp 0 is the rightmost (x = 268 and 1036) and lamp 7 the leftmost (x
    // = 44 and 812).
    for (int k = 0; k < ladderLamps; ++k)
    {
        const auto comp = compressorLamp(k);
        drawLamp(g, redLamp, comp.x, comp.y, lampLit(compressorCount, k));
        const auto peak = peakLamp(k);
        drawLamp(g, redLamp, peak.x, peak.y, lampLit(peakCount, k));
    }
}
