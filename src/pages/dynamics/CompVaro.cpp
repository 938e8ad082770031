// The Varo leveler page.
#include "pages/dynamics/CompVaro.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::fixedColour;
using graphs::dynmeters::paletteGrey;

constexpr const char* leverSwitch = "LuskSwitch1_2X24Y24H48_png";
constexpr const char* levelKnob = "LevelKnob1_57X56Y56H112_png";

// Rows follow the Row enum, not the panel from left to right: the power switch is row 0 at x 936,
// the mode switch row 1 at x 64.
constexpr WidgetRow rows[] = {
    toggle(64, 64, leverSwitch, flagOn, clickable, 936, 168, 0),
    toggle(64, 64, leverSwitch, flagOn, clickable, 64, 168, 6),
    knob(180, 180, levelKnob, 57, 2, 206, 110, 4),
    knob(180, 180, levelKnob, 57, 2, 718, 110, 5),
};
} // namespace

// The pivot is the second line's: the first line ends one pixel lower right, at (554, 259).
const graphs::dynmeters::NeedleMeter CompVaro::meter{442,
                                                     87,
                                                     223,
                                                     136,
                                                     553,
                                                     258,
                                                     124,
                                                     500,
                                                     2040,
                                                     {paletteGrey(6), paletteGrey(4)},
                                                     {fixedColour(0xffc06a1f, 0.5f), paletteGrey(0, 0.5f)},
                                                     2,
                                                     {paletteGrey(5), paletteGrey(2)}};

// The page adds no tick or paint code: it hands DynNeedlePage the rows, the meter geometry, the
// function that places the needle and the tick to follow. The combo page uses the same needle
// function with a meter of the same size, 223 by 136, and the same pivot offset of (111, 171), so
// a change to auxComboNeedle affects both pages.
CompVaro::CompVaro(ncl::Cnode* meterTick)
    : DynNeedlePage("Leveling_AmpRGB_png", rows, meter, graphs::dynmeters::auxComboNeedle, meterTick)
{
}
