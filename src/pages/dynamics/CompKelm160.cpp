// The Kelm 160 page.
#include "pages/dynamics/CompKelm160.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::fixedColour;
using graphs::dynmeters::paletteGrey;

constexpr const char* lamp = "KelmLED1_2X12Y12H24_png";

// The three knobs differ in size but share the centre line y = 168 (104 + 64, 94 + 74), with
// centres at x = 168, 368 and 568. A resized knob therefore needs a new corner as well. The power
// switch is centred under the first knob (132 + 36 = 168).
constexpr WidgetRow rows[] = {
    toggle(72, 72, "KelmSwitch2_2X36Y36H72_png", flagOn, clickable, 132, 236, 0),
    knob(128, 128, "KelmKnob3_51X36Y36H72_png", 51, 1, 104, 104, 4),
    knob(148, 148, "KelmKnob4_65X44Y44H88_png", 65, 1, 294, 94, 5),
    knob(128, 128, "KelmKnob3_65X36Y36H72_png", 65, 1, 504, 104, 2),
};
} // namespace

// The pivot's x is the middle of the window (742 + 110 = 852), and its y lies 36 pixels below the
// lower edge at 210.
const graphs::dynmeters::NeedleMeter CompKelm160::needle{742,
                                                         77,
                                                         221,
                                                         133,
                                                         852,
                                                         246,
                                                         130,
                                                         500,
                                                         2040,
                                                         {paletteGrey(6), paletteGrey(4)},
                                                         {fixedColour(0xffc06a1f, 0.5f), paletteGrey(0, 0.5f)},
                                                         2,
                                                         {paletteGrey(5), paletteGrey(2)}};

CompKelm160::CompKelm160(ncl::Cnode* meterTick) : DynTablePage("KELM_160RGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void CompKelm160::onMeterTick(ae::Cdynamics& dyn)
{
    needlePosition = graphs::dynmeters::kelm160Needle(dyn.getGainReduction());
    // This is a state number, not a lamp count, so paintMeters() compares it for equality.
    lampState = graphs::dynmeters::thresholdLampState(dyn.getMeterState());
    repaint(windowOf(needle));
    repaint(lampArea);
}

void CompKelm160::paintMeters(juce::Graphics& g)
{
    // State 1 lights the left lamp and state 3 the right one, so they are never lit together. Any
    // other state, including the initial 0, lights neither.
    drawLamp(g, lamp, belowLamp.x, belowLamp.y, lampState == 1);
    drawLamp(g, lamp, aboveLamp.x, aboveLamp.y, lampState == 3);
    drawNeedleMeter(g, needle, needlePosition, dynamicsOn());
}
