// The Kelm 560 page.
#include "pages/dynamics/CompKelm560.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::lampLit;

constexpr const char* yellowLamp = "BrisaLED1_2X12Y12H24_png";
constexpr const char* redLamp = "KelmLED1_2X12Y12H24_png";
constexpr const char* greenLamp = "HollinLED1_2X12Y12H24_png";
constexpr const char* keySwitch = "KelmSwitch1_2X24Y24H48_png";
constexpr int easy = 6;

// Each lamp row carries the same number as the switch before it, and the order must match
// CompKelm560::Row.
constexpr WidgetRow rows[] = {
    toggle(72, 72, keySwitch, flagOff, clickable, 98, 256, easy),
    toggle(24, 24, yellowLamp, flagOn, lampOnly, 122, 226, easy),
    toggle(72, 72, keySwitch, flagOn, clickable, 98, 62, 0),
    toggle(24, 24, redLamp, flagOff, lampOnly, 122, 34, 0),
    knob(148, 148, "KelmKnob5_65X40Y40H80_png", 65, 1, 254, 158, 4),
    knob(148, 148, "KelmKnob6_65X40Y40H80_png", 65, 1, 550, 158, 5),
    knob(148, 148, "KelmKnob7_65X40Y40H80_png", 65, 1, 846, 158, 2),
};
} // namespace

CompKelm560::CompKelm560(ncl::Cnode* meterTick) : DynTablePage("KELM_560RGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void CompKelm560::onMeterTick(ae::Cdynamics& dyn)
{
    gainCount = graphs::dynmeters::kelm560GainCount(20.0f * dyn.getGainReduction());
    levelCount = graphs::dynmeters::kelm560LevelCount(dyn.getKeyLevel());
    // The widget rows address EASY as 6, while getParam() is given 6 - 4 = 2. Its state is read
    // afresh on each tick, so a change of the switch reaches the threshold lamps with the next
    // one.
    thresholdState = graphs::dynmeters::kelm560ThresholdState(dyn.getMeterState(), dyn.getParam(easy - 4).isOn());
    repaint(laddersArea);
    repaint(thresholdArea);
}

void CompKelm560::paintMeters(juce::Graphics& g)
{
    for (int i = 0; i < levelLamps; ++i)
    {
        const auto at = levelLamp(i);
        // Lamps 0 to 11 are yellow and 12 to 18 red; the first red one lies at x = 356 + 32 * 12 =
        // 740.
        drawLamp(g, i < firstRedLevelLamp ? yellowLamp : redLamp, at.x, at.y, lampLit(levelCount, i));
    }
    // This ladder grows leftwards, from x = 708 down to 356, where the level ladder above it
    // begins.
    for (int i = 0; i < gainLamps; ++i)
    {
        const auto at = gainLamp(i);
        drawLamp(g, redLamp, at.x, at.y, lampLit(gainCount, i));
    }
    // The order is fixed by the state numbers: strip k belongs to state k + 1, so state 0 lights
    // none of the three.
    const char* thresholdStrips[] = {greenLamp, yellowLamp, redLamp};
    for (int k = 0; k < 3; ++k)
    {
        const auto at = thresholdLamp(k);
        drawLamp(g, thresholdStrips[k], at.x, at.y, thresholdState == k + 1);
    }
}
