// The TINPOT DELAY page.
#include "pages/fx/FxTinpot.h"

namespace
{
using namespace dynpages;

// Gives the base class its widget table: a lamp on the insert's switch and four knobs on unit
// parameters 0 to 3, in the header's Row order.
constexpr const char* knob1 = "TinpotKnob1_65X44Y44H88_png";

constexpr WidgetRow rows[] = {
    toggle(24, 24, "BBDLEDred1_2X12Y12H24_png", flagOn, lampOnly, 536, 44, FxTablePage::insertOnEntry),
    knob(160, 160, knob1, 65, 2, 116, 104, 0),
    knob(160, 160, knob1, 65, 2, 368, 104, 1),
    knob(160, 160, knob1, 65, 2, 572, 104, 2),
    knob(160, 160, knob1, 65, 2, 824, 104, 3),
};
} // namespace

FxTinpot::FxTinpot() : FxTablePage("TinpotRGB_png", rows) {}
