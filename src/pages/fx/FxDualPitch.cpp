// The DUAL PITCH page.
#include "pages/fx/FxDualPitch.h"

#include "models/fx/Cfxunit.h"
#include "models/graphs/FxPageMeters.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;

// Lays out the page's switches and knobs as a table and adds painted captions and two columns of
// level lamps. A meter tick turns the unit's left and right output levels into two lamp counts and
// repaints the meter area, and paintOver draws the columns from those counts.
constexpr const char* yellowLamp = "DualPitchLEDYellow1_2X12Y12H24_png";
constexpr const char* knob1 = "DualPitchKnob1_65X32Y32H64_png";
constexpr const char* knob3 = "DualPitchKnob3_65X28Y28H56_png";
constexpr int on = FxTablePage::insertOnEntry;

// The rows stand in the order of the Row enum, so the two must change together. The last column is
// the unit's parameter entry and differs from the row number: the first knob is row 2 but entry 0.
constexpr WidgetRow rows[] = {
    toggle(24, 24, yellowLamp, flagOn, lampOnly, 64, 212, on),
    toggle(88, 44, "DualPitchSwitch1_2X40Y16H80_png", flagOn, clickable, 32, 232, on),
    knob(80, 104, knob1, 65, 2, 180, 208, 0),
    knob(80, 104, knob1, 65, 2, 298, 208, 1),
    knob(80, 104, knob1, 65, 2, 181, 61, 2),
    knob(80, 104, knob1, 65, 2, 421, 61, 3),
    knob(80, 104, knob1, 65, 2, 420, 208, 4),
    knob(80, 104, knob1, 65, 2, 710, 208, 5),
    knob(80, 104, knob1, 65, 2, 834, 208, 6),
    knob(80, 104, knob1, 65, 2, 710, 64, 7),
    knob(80, 104, knob1, 65, 2, 952, 64, 8),
    knob(80, 104, knob1, 65, 2, 952, 208, 9),
    knob(92, 104, knob3, 65, 2, 559, 94, 10),
    knob(92, 104, knob3, 65, 2, 559, 4, 11),
};

struct Caption
{
    const char* image;
    int x, y;
};
constexpr Caption captions[] = {
    {"DualPitch_DelayX34Y16_png", 186, 39},      {"DualPitch_DelayX34Y16_png", 716, 39},
    {"DualPitch_PanX23Y16_png", 437, 39},        {"DualPitch_PanX23Y16_png", 969, 39},
    {"DualPitch_SemitonesX61Y16_png", 169, 181}, {"DualPitch_SemitonesX61Y16_png", 699, 181},
    {"DualPitch_CentsX34Y16_png", 304, 181},     {"DualPitch_CentsX34Y16_png", 840, 181},
    {"DualPitch_LevelX34Y16_png", 426, 181},     {"DualPitch_LevelX34Y16_png", 958, 181},
};
} // namespace

FxDualPitch::FxDualPitch() : FxTablePage("DualPitchRGB_png", rows)
{
    listenToMeterTick();
}

// From the bottom, lamps 1 to 3 are green, 4 and 5 yellow, and 6 red.
const char* FxDualPitch::lampStrip(int k)
{
    if (k <= 3)
        return "DualDeEsserLEDGreen1_2X12Y12H24_png";
    return k <= 5 ? yellowLamp : "DimensionLEDred1_2X12Y12H24_png";
}

void FxDualPitch::onMeterTick(ae::Cfxunit& unit)
{
    int left = 0;
    int right = 0;
    unit.getOutputMeters(&left, &right);
    leds[0] = graphs::fxmeters::dualPitchLeds(left);
    leds[1] = graphs::fxmeters::dualPitchLeds(right);
    // The lamp tops run from y 199 to 299, inside this area, so the rest of the page needs no
    // repaint.
    repaint(meterArea);
}

void FxDualPitch::paintOver(juce::Graphics& g)
{
    for (const auto& c : captions)
        g.drawImageAt(resources::getImage(c.image), c.x, c.y);
    // Dark lamps are drawn too. A count of 4 lights lamps 1 to 4, and lamp 4 has its top at 299 -
    // 20 * 3 = 239.
    for (int column = 0; column < 2; ++column)
        for (int k = 1; k <= lampsPerColumn; ++k)
            drawLamp(g, lampStrip(k), column == 0 ? leftColumnX : rightColumnX, lampTop - lampPitch * (k - 1),
                     leds[column] >= k);
}
