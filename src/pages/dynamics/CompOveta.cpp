// The Oveta page.
#include "pages/dynamics/CompOveta.h"

#include "models/dynamics/Cdynamics.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;
using graphs::dynmeters::paletteGrey;

constexpr const char* tallSwitch = "OvetaSwitch2_2X24Y44H48_png";
constexpr const char* recoveryKnob = "OvetaKnob5_6X36Y36H72_png";
constexpr const char* thresholdKnob = "OvetaKnob4_65X36Y36H72_png";

// Rows stand in the order of the Row enum, so a row's index is its enumerator and both must change
// together. The last number is the entry the control is bound to, and it does not follow row
// order: ratioKnob is row 8 but sits on entry 10.
constexpr WidgetRow rows[] = {
    toggle(64, 64, "OvetaSwitch3_2X28Y32H56_png", flagOn, clickable, 864, 216, 0),
    toggle(64, 64, tallSwitch, flagOff, clickable, 384, 64, 8),
    toggle(64, 64, tallSwitch, flagOff, clickable, 624, 64, 4),
    toggle(64, 64, tallSwitch, flagOff, clickable, 384, 208, 12),
    toggle(64, 64, tallSwitch, flagOff, clickable, 624, 208, 7),
    // The stepped knobs have one frame per step.
    knob(128, 128, recoveryKnob, 6, 1, 88, 32, 11),
    knob(128, 128, thresholdKnob, 65, 1, 88, 176, 9),
    knob(128, 128, "OvetaKnob6_7X36Y36H72_png", 7, 1, 248, 32, 13),
    knob(128, 128, "OvetaKnob7_5X36Y36H72_png", 5, 1, 248, 176, 10),
    knob(128, 128, recoveryKnob, 6, 1, 488, 32, 6),
    knob(128, 128, thresholdKnob, 65, 1, 488, 176, 5),
};
} // namespace

// The window comes first (left 786, top 36, 222 by 102), then the needle's pivot at (897, 186).
// The pivot is centred on the window, 786 + 111 = 897, and lies 48 pixels below its lower edge at
// 138, so the two must be moved together.
const graphs::dynmeters::NeedleMeter CompOveta::needle{786,
                                                       36,
                                                       222,
                                                       102,
                                                       897,
                                                       186,
                                                       128,
                                                       500,
                                                       2040,
                                                       {paletteGrey(4), paletteGrey(6)},
                                                       {paletteGrey(0, 0.75f), paletteGrey(0)},
                                                       1,
                                                       {paletteGrey(1), paletteGrey(4)}};

CompOveta::CompOveta(ncl::Cnode* meterTick) : DynTablePage("Oveta_CompressorRGB_png", rows)
{
    listenToMeterTick(meterTick);
}

// Stores the needle position for paintMeters and repaints only the needle's window. The power
// picture starts at y 198, below that window, and needs no redraw per tick.
void CompOveta::onMeterTick(ae::Cdynamics& dyn)
{
    needlePosition = graphs::dynmeters::ovetaNeedle(dyn.getGainReduction());
    repaint(windowOf(needle));
}

void CompOveta::paintMeters(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage("Oveta_Compressor_PowerRGB_png"), powerPicture.x, powerPicture.y);
    drawNeedleMeter(g, needle, needlePosition, dynamicsOn());
}
