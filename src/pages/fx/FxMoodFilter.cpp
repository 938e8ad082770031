// The MOOD FILTER page.
#include "pages/fx/FxMoodFilter.h"

namespace
{
using namespace dynpages;

constexpr const char* knob1 = "MoodFilter_Knob01_65X28Y28H56_png";
constexpr const char* lamp = "MoodFilterLED1_2X7Y7H14_png";
constexpr int slope = 2;

// The switch and the two lamps show one parameter of two items: "12" lights the left lamp, "24" the right one.
constexpr WidgetRow rows[] = {
    toggle(64, 48, "MoodFilterSwitch1_2X25Y9H50_png", flagOn, clickable, 328, 221, slope),
    toggle(14, 14, lamp, flagOn, lampOnly, 328, 259, slope),
    toggle(14, 14, lamp, flagOff, lampOnly, 379, 259, slope),
    knob(120, 96, knob1, 65, 1, 305, 69, 0),
    knob(120, 96, "MoodFilter_Knob02_04X28Y28H56_png", 4, 0, 411, 69, 1),
    knob(120, 96, knob1, 65, 1, 411, 218, 3),
    knob(120, 96, knob1, 65, 1, 536, 172, 4),
    knob(120, 96, knob1, 65, 1, 74, 69, 5),
    knob(120, 96, knob1, 65, 1, 183, 69, 6),
    knob(120, 96, knob1, 65, 1, 74, 218, 7),
    knob(120, 96, knob1, 65, 1, 183, 218, 8),
    knob(120, 96, knob1, 65, 1, 666, 172, 9),
    knob(120, 96, knob1, 65, 1, 789, 69, 10),
    knob(120, 96, knob1, 65, 1, 903, 69, 11),
    knob(120, 96, knob1, 65, 1, 789, 218, 12),
    knob(120, 96, "MoodFilter_Knob03_07X28Y28H56_png", 7, 0, 895, 218, 13),
};
} // namespace

FxMoodFilter::FxMoodFilter() : FxTablePage("MoodFilterRGB_png", rows) {}
