// The ULTRA ENHANCER page.
#include "pages/fx/FxEnhancer.h"

#include "models/fx/Cfxunit.h"
#include "models/graphs/FxPageMeters.h"
#include "ncl/Cpar.h"

#include <algorithm>

namespace
{
using namespace dynpages;
using graphs::dynmeters::paletteGrey;

// Lays out the page's knobs and solo switch as a table and draws two level needles over it. On
// each meter tick the louder output channel is combined with a level parameter for each needle,
// smoothed and stored as a position, which paintOver then draws.
constexpr const char* knob1 = "EnhancerKnob1_65X32Y32H64_png";
// Named because the meter tick reads these two entries as well as the knobs, so table and needles
// must agree on them.
constexpr int stereoLevel = 0;
constexpr int monoLevel = 2;

constexpr WidgetRow rows[] = {
    knob(104, 104, knob1, 65, 1, 532, 188, stereoLevel),
    knob(104, 104, knob1, 65, 1, 420, 188, 1),
    knob(104, 104, knob1, 65, 1, 764, 188, monoLevel),
    knob(104, 104, knob1, 65, 1, 644, 188, 3),
    knob(104, 104, knob1, 65, 1, 868, 188, 4),
    knob(104, 104, knob1, 65, 1, 100, 188, 5),
    knob(104, 104, knob1, 65, 1, 204, 188, 6),
    knob(104, 104, knob1, 65, 1, 308, 188, 7),
    knob(104, 104, knob1, 65, 1, 980, 188, 8),
    toggle(104, 104, "PsychoBassSwitch1_2X36Y36H72_png", flagOff, clickable, 980, 68, 9),
    toggle(24, 24, "DualPitchLEDYellow1_2X12Y12H24_png", flagOff, lampOnly, 1019, 52, 9),
    knob(104, 104, knob1, 65, 1, 100, 60, 10),
    knob(104, 104, knob1, 65, 1, 204, 60, 11),
    knob(104, 104, knob1, 65, 1, 308, 60, 12),
};

// The two needles differ only in x and pivot. Both callers put the pivot 55 to the right of x, as
// in 530 and 585.
constexpr graphs::dynmeters::NeedleMeter needle(int x, int pivotX)
{
    return {x,
            80,
            110,
            40,
            pivotX,
            144,
            64,
            graphs::fxmeters::enhancerCentre,
            2040,
            {paletteGrey(6), paletteGrey(4)},
            {},
            0,
            {paletteGrey(6), paletteGrey(4)}};
}
} // namespace

const graphs::dynmeters::NeedleMeter FxEnhancer::needles[2] = {needle(530, 585), needle(810, 865)};

FxEnhancer::FxEnhancer() : FxTablePage("EnhancerRGB_png", rows)
{
    listenToMeterTick();
}

void FxEnhancer::onMeterTick(ae::Cfxunit& unit)
{
    int left = 0;
    int right = 0;
    unit.getOutputMeters(&left, &right);
    // Without bound parameters there are no levels to read, so the needles keep their positions.
    if (params == nullptr)
        return;
    const int m = std::max(left, right);
    const int levels[2] = {stereoLevel, monoLevel};
    for (int i = 0; i < 2; ++i)
    {
        const int target = graphs::fxmeters::enhancerNeedle(m, params[levels[i]]->getValue());
        // The smoothed value is kept as a float and fed back on the next tick. Feeding back the
        // truncated position instead would lose the fractions of slow movements.
        smoothed[i] = graphs::fxmeters::enhancerSmooth(smoothed[i], target);
        positions[i] = static_cast<int>(smoothed[i]);
    }
    for (const auto& n : needles)
        repaint(windowOf(n));
}

void FxEnhancer::paintOver(juce::Graphics& g)
{
    for (int i = 0; i < 2; ++i)
        drawNeedleMeter(g, needles[i], positions[i], true);
}
