// The RESOBOX page.
#include "pages/fx/FxResobox.h"

namespace
{
using namespace dynpages;
using namespace fxpages;

// The lamp uses insertOnEntry in place of a parameter number, so it follows the insert while the
// knob takes parameter 0.
constexpr WidgetRow rows[] = {
    toggle(104, 104, "ResoboxLEDX51Y49H103_png", flagOff, lampOnly, 774, 28, insertOnEntry),
    knob(180, 180, "OvResoboxKnob1_65X76Y76H152_png", knobFrames, topLabel, 592, 76, 0),
};
} // namespace

FxResobox::FxResobox() : FxTablePage("OvResoboxRGB_png", rows) {}
