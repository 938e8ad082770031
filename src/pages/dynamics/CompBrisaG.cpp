// The Brisa bus page.
#include "pages/dynamics/CompBrisaG.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::paletteGrey;

constexpr const char* steppedKnob = "OvetaKnob5_6X36Y36H72_png";
constexpr const char* smoothKnob = "OvetaKnob4_65X36Y36H72_png";

constexpr WidgetRow rows[] = {
    toggle(88, 64, "BrisaSwitch7_2X36Y24H72_png", flagOn, clickable, 908, 200, 0),
    knob(136, 136, steppedKnob, 6, 1, 484, 36, 6),
    knob(136, 136, steppedKnob, 6, 1, 684, 36, 7),
    knob(136, 136, steppedKnob, 6, 1, 884, 36, 5),
    // These two lie over the lower edge of the stepped knobs above them.
    knob(136, 136, smoothKnob, 65, 1, 484, 164, 4),
    knob(136, 136, smoothKnob, 65, 1, 684, 164, 2),
};
} // namespace

// The pivot is the second line's: the first line ends one pixel lower right, at (255, 229).
const graphs::dynmeters::NeedleMeter CompBrisaG::meter{144,
                                                       52,
                                                       220,
                                                       132,
                                                       254,
                                                       228,
                                                       126,
                                                       500,
                                                       2020,
                                                       {paletteGrey(4), paletteGrey(6)},
                                                       {paletteGrey(0, 0.75f)},
                                                       1,
                                                       {paletteGrey(1), paletteGrey(4)}};

CompBrisaG::CompBrisaG(ncl::Cnode* meterTick)
    : DynNeedlePage("Brisa_G_Bus_ComRGB_png", rows, meter, graphs::dynmeters::ovetaNeedle, meterTick)
{
}
