// The PRECISION LIMITER page.
#include "pages/fx/FxPrecisionLimiter.h"

#include "models/fx/Cfxunit.h"
#include "models/graphs/FxPageMeters.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;

constexpr const char* knob3 = "PrecisionKnob3_65X44Y44H88_png";
constexpr const char* button = "PrecisionButton1_2X24Y24H48_png";
constexpr const char* lamp = "BBDLEDred1_2X12Y12H24_png";
constexpr int autoGain = 4;
constexpr int on = FxTablePage::insertOnEntry;

// Each lamp sits above the button that switches its parameter.
constexpr WidgetRow rows[] = {
    toggle(48, 48, lamp, flagOn, lampOnly, 251, 188, autoGain),
    toggle(64, 64, button, flagOn, clickable, 244, 223, autoGain),
    knob(128, 128, knob3, 65, 2, 108, 178, 0),
    knob(128, 128, knob3, 65, 2, 318, 178, 1),
    knob(128, 128, knob3, 65, 2, 540, 38, 2),
    knob(128, 128, knob3, 65, 2, 720, 38, 3),
    knob(128, 128, knob3, 65, 2, 630, 178, 5),
    knob(128, 128, knob3, 65, 2, 810, 178, 6),
    toggle(48, 48, lamp, flagOn, lampOnly, 938, 50, on),
    toggle(64, 64, button, flagOn, clickable, 931, 85, on),
};
} // namespace

FxPrecisionLimiter::FxPrecisionLimiter() : FxTablePage("PrecisionLimiterRGB_png", rows)
{
    listenToMeterTick();
}

void FxPrecisionLimiter::onMeterTick(ae::Cfxunit& unit)
{
    // The extra meters arrive only while someone asks for the unit's meter group, and the ladder may be the only
    // meter on screen: reading the levels is what asks for the group.
    int left = 0;
    int right = 0;
    unit.getOutputMeters(&left, &right);
    count = graphs::fxmeters::limiterLadderCount(unit.getExtraMeter(0));
    repaint(ladderArea);
}

void FxPrecisionLimiter::paintOver(juce::Graphics& g)
{
    const auto image = resources::getImage(ladderLamp);
    for (int k = 0; k < graphs::fxmeters::limiterLadderLamps; ++k)
        if (graphs::dynmeters::lampLit(count, k))
            g.drawImageAt(image, ladderX, ladderTop + ladderPitch * k);
}
