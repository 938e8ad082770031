// The Tavi 2250 page.
#include "pages/dynamics/CompTavi2250.h"

#include "models/dynamics/Cdynamics.h"

namespace
{
using namespace dynpages;

constexpr const char* twoWay = "TAVI_2wayX19Y17H38_png";
// Both lamp strips hold their lit frame second.
constexpr bool litSecond = true;

// The attack knob's strip has 3 frames where the other knobs have 61, so strip and frame count
// must be changed together.
constexpr WidgetRow rows[] = {
    knob(128, 128, "TAVI_knob_black_61X45Y50H91_png", 61, 0, 268, 97, 4),
    knob(128, 128, "TAVI_knob_green_61X45Y50H91_png", 61, 0, 400, 97, 5),
    knob(128, 128, "TAVI_knob_white_3X45Y50H91_png", 3, 0, 569, 97, 6),
    knob(128, 128, "TAVI_knob_white_61X45Y50H91_png", 61, 1, 698, 97, 7),
    toggle(80, 80, twoWay, flagOn, clickable, 432, 236, 8),
    toggle(80, 80, twoWay, flagOn, clickable, 585, 236, 9),
    toggle(80, 80, "TAVI_onoffX22Y22H45_png", flagOn, clickable, 268, 15, 0),
};
} // namespace

CompTavi2250::CompTavi2250(ncl::Cnode* meterTick) : DynTablePage("TAVI2250RGB_png", rows)
{
    listenToMeterTick(meterTick);
}

void CompTavi2250::onMeterTick(ae::Cdynamics& dyn)
{
    // Scales the reading to the decibels the lamps are set in: 0.1 gives 2 dB, past the first
    // lamp's 1 dB.
    reduction = 20.0f * dyn.getGainReduction();
    // The power lamp is painted from dynamicsOn(), not from a stored field, so this repaint lets
    // it follow the on switch.
    repaint(powerLampArea);
    repaint(reductionArea);
}

void CompTavi2250::paintMeters(juce::Graphics& g)
{
    // With no node the power lamp is left out, while the reduction lamps are still drawn.
    if (node != nullptr)
        drawLamp(g, "TAVILEDgreenX12Y9H25_png", powerLamp.x, powerLamp.y, dynamicsOn(), litSecond);
    const int count = graphs::dynmeters::tavi2250Count(reduction);
    for (int k = 0; k < reductionLamps; ++k)
    {
        const auto at = reductionLamp(k);
        drawLamp(g, "TAVILEDredX12Y9H25_png", at.x, at.y, graphs::dynmeters::lampLit(count, k), litSecond);
    }
}
