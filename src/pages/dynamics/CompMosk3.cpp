// The Mosk3 page.
#include "pages/dynamics/CompMosk3.h"

#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::paletteGrey;

constexpr const char* moskSwitch = "MoskSwitch2_2X32Y32H64_png";
constexpr const char* moskKnob = "MoskKnob1_65X44Y44H88_png";

// The order follows CompMosk3::Row, not the layout: attack and release, in the lower line (y =
// 175), come before ratio and threshold in the upper one (y = 31).
constexpr WidgetRow rows[] = {
    toggle(64, 64, moskSwitch, flagOn, clickable, 944, 240, 0),
    toggle(64, 64, moskSwitch, flagOn, clickable, 652, 240, 8),
    knob(128, 128, moskKnob, 65, 1, 296, 175, 6),
    knob(128, 128, moskKnob, 65, 1, 504, 175, 7),
    knob(128, 128, moskKnob, 65, 1, 296, 31, 5),
    knob(128, 128, moskKnob, 65, 1, 504, 31, 4),
    knob(128, 128, moskKnob, 65, 1, 88, 175, 2),
};
} // namespace

// The pivot is the second line's: the first line ends one pixel lower right, at (835, 221).
const graphs::dynmeters::NeedleMeter CompMosk3::meter{713,
                                                      36,
                                                      238,
                                                      131,
                                                      834,
                                                      220,
                                                      128,
                                                      500,
                                                      2020,
                                                      {paletteGrey(6), paletteGrey(4)},
                                                      {},
                                                      0,
                                                      {paletteGrey(2), paletteGrey(1)}};

// The rectangle repeats the meter's corner and width but is 164 high instead of 131. It thus
// reaches y = 200, where darkStrip ends (169 + 31), and encloses both window and strip. Its
// literals must be changed along with those of the meter.
CompMosk3::CompMosk3(ncl::Cnode* meterTick)
    : DynNeedlePage("Mosk_CompressorRGB_png", rows, meter, graphs::dynmeters::kelm160Needle, meterTick,
                    juce::Rectangle<int>{713, 36, 238, 164})
{
}

void CompMosk3::paintDarkOverlay(juce::Graphics& g)
{
    // The image has to come before setColour(): JUCE draws images with the context's current
    // opacity, so the 0.75 alpha set below would make it translucent.
    g.drawImageAt(resources::getImage("Mosk_Compressor_off_png"), meter.x, meter.y);
    g.setColour(gui_modules::paletteColour(gui_modules::grey0).withAlpha(0.75f));
    // At 0.75 alpha a quarter of the background still shows through. The strip starts at y = 169,
    // two pixels below the window's lower edge (36 + 131 = 167).
    g.fillRect(darkStrip);
}
