// The Lusk Kid page.
#include "pages/dynamics/CompLusk.h"

#include "gui_modules/FxRotary.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::fixedColour;
using graphs::dynmeters::paletteGrey;

constexpr const char* bigKnob = "LuskKnob2_65X48Y48H96_png";

constexpr WidgetRow rows[] = {
    toggle(64, 64, "LuskSwitch1_2X24Y24H48_png", flagOn, clickable, 32, 40, 0),
    toggle(64, 64, "LuskLED1_2X20Y20H40_png", flagOff, lampOnly, 32, 232, 0),
    knob(136, 136, bigKnob, 65, 2, 420, 100, 2),
    knob(136, 136, bigKnob, 65, 2, 588, 100, 4),
    knob(136, 136, bigKnob, 65, 2, 756, 100, 5),
    knob(136, 136, "LuskKnob3_26X36Y36H72_png", 26, 2, 924, 100, 6),
    knob(64, 64, "LuskKnob4_65X16Y16H32_png", 65, 2, 540, 240, 7),
};
} // namespace

// The pivot is the second line's: the first line ends one pixel lower right, at (248, 231).
const graphs::dynmeters::NeedleMeter CompLusk::meter{139,
                                                     60,
                                                     222,
                                                     121,
                                                     247,
                                                     230,
                                                     124,
                                                     500,
                                                     2040,
                                                     {paletteGrey(6), paletteGrey(4)},
                                                     {fixedColour(0xff101010, 0.75f), paletteGrey(0)},
                                                     1,
                                                     {paletteGrey(2), paletteGrey(0)}};

CompLusk::CompLusk(ncl::Cnode* meterTick)
    : DynNeedlePage("LuskkidRGB_png", rows, meter, graphs::dynmeters::auxComboNeedle, meterTick)
{
    // The bias knob's top position is the calibrated setting, which the unit names rather than numbers.
    if (auto* bias = pageWidgets().rotaryAt(biasKnob))
        bias->setTopText("CAL");
}
