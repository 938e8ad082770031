// The Calmo page.
#include "pages/dynamics/CompCalmo.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;

constexpr const char* redLamp = "CalmoLED3_2X12Y12H24_png";
constexpr const char* greenLamp = "CalmoLED1_2X12Y12H24_png";
constexpr const char* amberLamp = "CalmoLED2_2X12Y12H24_png";
constexpr const char* calmoKnob = "CalmoKnob1_65X60Y60H120_png";
constexpr int ratioParameter = 8;

/** A ratio lamp lit at its own value; pressed there it sends the ratio back to "1.5:1". */
constexpr WidgetRow ratioLamp(int value, const char* strip)
{
    // The second value argument names a further setting that also lights the lamp; repeating the
    // lamp's own value adds none. Lamps stand 48 pixels apart: value 3 gives x = 92 + 144 = 236,
    // value 7 gives 428.
    return radio(24, 24, value, strip, flagOn, clickable, value, 92 + 48 * value, 220, ratioParameter);
}

// The eight ratio lamps must stay consecutive and in value order, because CompCalmo::Row derives
// ratioLamp7 as ratioLamp0 + 7 (rows 3 to 10).
constexpr WidgetRow rows[] = {
    toggle(64, 64, "CalmoSwitch1_2X32Y24H64_png", flagOn, clickable, 216, 136, 0),
    toggle(24, 24, "HollinLED2_2X12Y12H24_png", flagOff, lampOnly, 332, 156, 0),
    toggle(64, 64, "CalmoSwitch2_2X32Y24H64_png", flagOn, clickable, 472, 176, ratioParameter),
    ratioLamp(0, redLamp),
    ratioLamp(1, greenLamp),
    ratioLamp(2, greenLamp),
    ratioLamp(3, greenLamp),
    ratioLamp(4, amberLamp),
    ratioLamp(5, redLamp),
    ratioLamp(6, redLamp),
    ratioLamp(7, "CalmoLED4_2X12Y12H24_png"),
    knob(128, 128, calmoKnob, 65, 0, 560, 104, 4),
    knob(128, 128, calmoKnob, 65, 0, 688, 104, 6),
    knob(128, 128, calmoKnob, 65, 0, 816, 104, 7),
    knob(128, 128, calmoKnob, 65, 0, 944, 104, 5),
};
} // namespace

CompCalmo::CompCalmo(ncl::Cnode* meterTick) : DynTablePage("No_CalmoRGB_png", rows)
{
    bindKnobsTo(channelOneDynamics());
    listenToMeterTick(meterTick);
}

const char* CompCalmo::ladderStrip(int i)
{
    // Counting from the right, lamps 0 to 5 are green, 6 to 9 amber and 10 to 15 red.
    if (i < 6)
        return greenLamp;
    return i < 10 ? amberLamp : redLamp;
}

void CompCalmo::onMeterTick(ae::Cdynamics& dyn)
{
    level = graphs::dynmeters::kelm560GainCount(20.0f * dyn.getGainReduction());
    // The area runs from lamp 15 (x = 44) to 24 pixels past lamp 0's left edge (524 + 24 = 548),
    // so it must change with ladderLamp() or moved lamps would keep stale pixels.
    repaint(ladderArea);
}

void CompCalmo::paintMeters(juce::Graphics& g)
{
    // The ladder shows the last level whatever the on switch holds.
    for (int i = 0; i < ladderLamps; ++i)
    {
        const auto at = ladderLamp(i);
        drawLamp(g, ladderStrip(i), at.x, at.y, graphs::dynmeters::lampLit(level, i));
    }
}
