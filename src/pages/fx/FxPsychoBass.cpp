// The PSYCHO BASS page.
#include "pages/fx/FxPsychoBass.h"

#include "models/fx/Cfxunit.h"
#include "models/graphs/FxPageMeters.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::paletteGrey;

constexpr const char* knob2 = "PsychoBassKnob2_65X36Y36H72_png";

// The order must match Row, whose values index these rows. The first strip has 60 frames and the
// others 65, so the frame count has to change together with the image.
constexpr WidgetRow rows[] = {
    knob(128, 128, "PsychoBassKnob1_60X36Y36H72_png", 60, 2, 72, 200, 0),
    knob(128, 128, knob2, 65, 2, 216, 200, 1),
    knob(128, 128, knob2, 65, 2, 360, 200, 2),
    toggle(88, 88, "PsychoBassSwitch1_2X36Y36H72_png", flagOff, clickable, 506, 220, 3),
};

// Both needles share one window; their pivots lie below it.
constexpr graphs::dynmeters::NeedleMeter needle(int pivotX)
{
    return {148,
            57,
            945,
            112,
            pivotX,
            233,
            172,
            668,
            2040,
            {paletteGrey(6), paletteGrey(4)},
            {},
            0,
            {paletteGrey(6), paletteGrey(4)}};
}
} // namespace

// The needles differ only in their pivot, at x 281 and x 812.
const graphs::dynmeters::NeedleMeter FxPsychoBass::needles[2] = {needle(281), needle(281 + 531)};

FxPsychoBass::FxPsychoBass() : FxTablePage("PsychoBassRGB_png", rows)
{
    listenToMeterTick();
}

void FxPsychoBass::onMeterTick(ae::Cfxunit& unit)
{
    // Zeroed so that a level the unit doesn't write reads as 0.
    int raw[2] = {};
    unit.getOutputMeters(&raw[0], &raw[1]);
    for (int i = 0; i < 2; ++i)
    {
        // The previous peak goes back in with the new reading, so peaks is the state carried from
        // tick to tick. It stays a float because positions drops the fraction: a peak of 10.6 is
        // drawn at 10, yet the next tick continues from 10.6.
        peaks[i] = graphs::fxmeters::psychoBassPeak(peaks[i], graphs::fxmeters::psychoBassNeedle(raw[i]));
        positions[i] = static_cast<int>(peaks[i]);
    }
    for (const auto& n : needles)
        repaint(windowOf(n));
}

void FxPsychoBass::paintOver(juce::Graphics& g)
{
    for (int i = 0; i < 2; ++i)
        drawNeedleMeter(g, needles[i], positions[i], true);
}
