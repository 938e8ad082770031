// The Quin100 page.
#include "pages/dynamics/CompQuin100.h"

#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::paletteGrey;

constexpr const char* speedKnob = "LuskKnob3_26X36Y36H72_png";
constexpr const char* bigKnob = "LuskKnob2_65X48Y48H96_png";

constexpr WidgetRow rows[] = {
    knob(128, 128, speedKnob, 26, 0, 64, 29, 6),
    knob(128, 128, speedKnob, 26, 0, 64, 175, 7),
    knob(156, 156, bigKnob, 65, 1, 247, 104, 4),
    knob(156, 156, bigKnob, 65, 1, 753, 104, 5),
    knob(128, 128, "LuskKnob1_65X36Y36H72_png", 65, 1, 934, 175, 1),
    // The model has no power switch: the lamp's 64-pixel frame is cut to its 48-pixel button.
    toggle(48, 48, "StereoDelayLED1_2X32Y32H64_png", flagOn, lampOnly, 975, 51, 0),
};
} // namespace

// The pivot is the second line's: the first line ends one pixel lower right, at (574, 230).
const graphs::dynmeters::NeedleMeter CompQuin100::meter{436,
                                                        62,
                                                        283,
                                                        118,
                                                        573,
                                                        229,
                                                        156,
                                                        600,
                                                        2500,
                                                        {paletteGrey(6), paletteGrey(4)},
                                                        {},
                                                        0,
                                                        {paletteGrey(4), paletteGrey(2)}};

CompQuin100::CompQuin100(ncl::Cnode* meterTick)
    : DynNeedlePage("QUIN100RGB_png", rows, meter, graphs::dynmeters::quin100Needle, meterTick)
{
}

void CompQuin100::paintDarkOverlay(juce::Graphics& g)
{
    // The overlay is one row taller than the window, which clips it.
    juce::Graphics::ScopedSaveState saved(g);
    g.reduceClipRegion(windowOf(meter));
    g.drawImageAt(resources::getImage("QUIN100_offRGB_png"), darkOverlay.x, darkOverlay.y);
}
